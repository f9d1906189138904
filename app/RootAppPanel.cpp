/*
 * Runs the main window: fixed menus, the MDI area, and the archive and dictionary menus filled by
 * the plug-ins. The constructor builds the menus; the first show then runs FormShow, which applies
 * the user's rights and opens an archive. SwitchDatabase closes the windows, changes the
 * connection, and again applies rights and opens an archive. Applying rights can delete menu
 * entries, so code has to read a menu's entries after that step, not before. Closing saves the
 * placement and, except from the exit entry, the session, then closes the other windows.
 */
#include "app/RootAppPanel.h"

#include "app/ProcessContext.h"
#include "app/ThisApp.h"
#include "app/mainwindow/DBListDlg.h"
#include "app/mainwindow/ExamRun.h"
#include "app/mainwindow/PabulonConfDlg.h"
#include "app/mainwindow/PluginList.h"
#include "app/mainwindow/Splash.h"
#include "app/reports/ReportEditor.h"
#include "app/security/ACLMemberList.h"
#include "app/security/DocumentAccess.h"
#include "app/security/SecDM.h"
#include "app/security/SecurityMemberUI.h"
#include "app/security/SecurityMembers.h"
#include "core/AttributesList.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/database/DatabaseList.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/AppDlg.h"
#include "core/forms/FormSupport.h"
#include "core/forms/HelpViewer.h"
#include "core/forms/LogMessagesViewer.h"
#include "dictionaries/raw/forms/BookBrowser.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "localisation/LCStrings.h"
#include "localisation/TransUIMgr.h"
#include "localisation/forms/LangSettingDlg.h"
#include "localisation/forms/TransEditorDB.h"
#include "localisation/forms/TransEditorUI.h"
#include "platform/grid/GridTypes.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"
#include "platform/base/ScreenCursor.h"
#include "platform/ui/WindowFit.h"
#include "platform/ui/AppImages.h"
#include "platform/system/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

namespace {

// The configuration variable that carries the class name of the last active archive window from
// one session to the next.
const QString kLastActiveArchiveClass = QStringLiteral("LastActiveArchiveClass");

// The menu item names that stay when the user has no security manager.
const QStringList& AlwaysShownItems()
{
    // HideAllMenuItems compares object names with this list, so an entry renamed in the
    // constructor has to be renamed here as well.
    static const QStringList names = {
        QStringLiteral("miSysSettings"),   QStringLiteral("miDBAdministration"), QStringLiteral("miManageDB"),
        QStringLiteral("miManageReports"), QStringLiteral("miLangSetting"),      QStringLiteral("miShowLogMessages"),
        QStringLiteral("miTransDB"),       QStringLiteral("miTransUI"),          QStringLiteral("miHelp"),
        QStringLiteral("miHelpHelp"),      QStringLiteral("miVersionHistory"),   QStringLiteral("miCheckForUpdate"),
        QStringLiteral("miHelpAbout"),     QStringLiteral("miLogin"),            QStringLiteral("miExit")};
    return names;
}

// The entries of a menu, depth first, a submenu before its own entries.
void WalkMenu(const QMenu* menu, const std::function<bool(QAction*)>& visit)
{
    for (QAction* a : menu->actions()) {
        if (!visit(a))
            return;
        if (a->menu())
            WalkMenu(a->menu(), visit);
    }
}

// Separators and hidden entries do not count: a menu left with two separators and one denied entry
// is empty, and ApplyUserRights then hides the menu itself.
bool HasItems(const QMenu* menu)
{
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            return true;
    return false;
}

// What the language windows have the program do after a change of
// language or of a database text.
void ReloadAppDictionaries()
{
    if (ThisApp)
        ThisApp->ReloadDictionaries(nullptr);
}

} // namespace

TfmRootAppPanel::TfmRootAppPanel(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fmRootAppPanel"));
    setMinimumSize(600, 400);
    // Without version data the title is the bare program name.
    if (ThisApp && ThisApp->AppVersion)
        setWindowTitle(Fmt(LC("ПАБУЛОН v.%d.%d"), ThisApp->AppVersion->Major(), ThisApp->AppVersion->Minor()));
    else
        setWindowTitle(LC("ПАБУЛОН"));
    // The owner of the plug-in entries. ClearPluginMenu and HideAllMenuItems recognise such an
    // entry by this parent and delete it, while fixed entries have other parents and survive.
    alRootPanel = new QObject(this);
    alRootPanel->setObjectName(QStringLiteral("alRootPanel"));

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mmApp"));
    // The object names given from here on are more than labels: AlwaysShownItems lists some of
    // them and FindMenuItem matches privilege names against them. Changing one changes which
    // entries a user's rights reach.
    miSysSettings = AddMenu(nullptr, "miSysSettings", LC("Система"));
    miSysSettingDlg = AddMenu(miSysSettings, "miSysSettingDlg", LC("Настройки"));
    miGeneralStng = AddItem(miSysSettingDlg, "miGeneralStng", LC("Общие настройки"));
    acUserGroup = AddItem(miSysSettingDlg, "miTfmSecurityMember", LC("Настройка безопасности"));
    miManageReports = AddItem(miSysSettingDlg, "miManageReports", LC("Настройка отчётов"));
    miLangSetting = AddItem(miSysSettingDlg, "miLangSetting", LC("Настройки языка"));
    acShowLogMessages = AddItem(miSysSettingDlg, "miShowLogMessages", LC("Журнал событий"));
    miDBAdministration = AddMenu(miSysSettings, "miDBAdministration", LC("Администрирование БД"));
    miManageDB = AddItem(miDBAdministration, "miManageDB", LC("Редактирование реестра БД"));
    miSysSettings->addSeparator()->setObjectName(QStringLiteral("miSettingsSeparator1"));
    miTransDB = AddItem(miSysSettings, "miTransDB", LC("Перевод базы данных"));
    miTransUI = AddItem(miSysSettings, "miTransUI", LC("Перевод интерфейса"));
    acLogin = AddItem(miSysSettings, "miLogin", LC("Войти под другим пользователем"));
    miExit = AddItem(miSysSettings, "miExit", LC("Выход"));
    miArchiveList = AddMenu(nullptr, "miArchiveList", LC("Архив"));
    miDictionariesList = AddMenu(nullptr, "miDictionariesList", LC("Справочники"));
    miHotRawList = bar->addAction(LC("Прайс-листы"));
    miHotRawList->setObjectName(QStringLiteral("miHotRawList"));
    miStorage = AddMenu(nullptr, "miStorage", LC("Склад"));
    miStorageRemainders = AddItem(miStorage, "miStorageRemainders", LC("Остатки"));
    miStorageMovement = AddItem(miStorage, "miStorageMovement", LC("Движение сырья"));
    miProcessProduction = AddItem(miStorage, "miProcessProduction", LC("Выработка продукции"));
    miWindowList = AddMenu(nullptr, "miWindowList", LC("Окна"));
    miHelp = AddMenu(nullptr, "miHelp", LC("Помощь"));
    miHelpHelp = AddItem(miHelp, "miHelpHelp", LC("Помощь"));
    acExamTestist = AddItem(miHelp, "miExamTestist", LC("Экзаменационное тестирование (рецепты комбикормов)"));
    acRacionExamTestist =
        AddItem(miHelp, "miRacionExamTestist", LC("Экзаменационное тестирование (рационы кормления КРС)"));
    miHelp->addSeparator()->setObjectName(QStringLiteral("miHelpSeparator2"));
    miRawProperties = AddItem(miHelp, "miRawProperties", LC("Компоненты комбикормов"));
    miQltProperties = AddItem(miHelp, "miQltProperties", LC("Компоненты премиксов"));
    miHelp->addSeparator()->setObjectName(QStringLiteral("miHelpSeparator1"));
    acWhatsNew = AddItem(miHelp, "miVersionHistory", LC("Что нового в каждой версии программы"));
    acCheckForUpdate = AddItem(miHelp, "miCheckForUpdate", LC("Проверить обновления..."));
    miHelpAbout = AddItem(miHelp, "miHelpAbout", LC("О программе"));

    // The pictures of the fixed entries, from the program's image list.
    acUserGroup->setIcon(TAppImages::Image(160));
    acLogin->setIcon(TAppImages::Image(159));
    for (const auto& [item, name] : {std::pair{miGeneralStng, "preferences-system"}, std::pair{miManageReports, "document-edit"},
                                     std::pair{miExit, "application-exit"}, std::pair{miHelpHelp, "help-contents"},
                                     std::pair{acShowLogMessages, "view-list"}, std::pair{acCheckForUpdate, "view-refresh"}})
        item->setIcon(TAppImages::Named(QString::fromLatin1(name)));

    // Hidden commands: the keys that show the exam entries.
    acActivateExamTesting = new QAction(this);
    acActivateExamTesting->setObjectName(QStringLiteral("acActivateExamTesting"));
    acActivateExamTesting->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_E));
    acActivateRacionExamTesting = new QAction(this);
    acActivateRacionExamTesting->setObjectName(QStringLiteral("acActivateRacionExamTesting"));
    acActivateRacionExamTesting->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_R));
    // These actions sit in no menu; adding them to the window itself is what makes their shortcuts
    // work.
    addAction(acActivateExamTesting);
    addAction(acActivateRacionExamTesting);
    auto* acWindowListDlg = new QAction(this);
    acWindowListDlg->setObjectName(QStringLiteral("acWindowListDlg"));
    acWindowListDlg->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
    addAction(acWindowListDlg);

    connect(acExamTestist, &QAction::triggered, this, [this] {
        if (!MainDBFailed())
            ExamRun::RunMixedFeedExam();
    });
    connect(acRacionExamTestist, &QAction::triggered, this, [this] {
        if (!MainDBFailed())
            ExamRun::RunRacionExam();
    });

    // The price lists: their window, modal, on no list and no client.
    connect(miHotRawList, &QAction::triggered, this, [this] {
        if (MainDBFailed())
            return;
        TParamStore params;
        params.SetVar(QStringLiteral("SelKey"), 0);
        params.SetVar(QStringLiteral("ClientID"), 0);
        ::ShowModalBrowser<TfmPriceList>(AppContext(), &params, bm4Browse);
    });
    // The reference books of the components.
    connect(miRawProperties, &QAction::triggered, this, [this] { TfmBookBrowser::ShowBook(AppContext(), 1, -1, this); });
    connect(miQltProperties, &QAction::triggered, this, [this] { TfmBookBrowser::ShowBook(AppContext(), 2, -1, this); });
    connect(miExit, &QAction::triggered, this, [this] {
        // Set before close(), because close() runs closeEvent before it returns and the flag is
        // read there.
        FClosingByMenu = true;
        close();
    });
    connect(miLangSetting, &QAction::triggered, this, [] {
        TTransUIMgr* files = ThisApp ? ThisApp->TransUIMgr.get() : nullptr;
        TfmLangSettingDlg::THasFile hasUIFile, hasReportFile;
        // Without the translation file manager both checks stay unset, and the dialog is handed
        // them that way.
        if (files) {
            hasUIFile = [files](int id) { return QFileInfo::exists(files->GetUILngFileName(id)); };
            hasReportFile = [files](int id) { return QFileInfo::exists(files->GetReportLngFileName(id)); };
        }
        TfmLangSettingDlg dialog(nullptr, ThisApp ? ThisApp->LangDct.get() : nullptr,
                                 ThisApp ? ThisApp->WindowList.get() : nullptr, hasUIFile, hasReportFile,
                                 ReloadAppDictionaries);
        dialog.ShowDlg(nullptr, {});
    });
    connect(acShowLogMessages, &QAction::triggered, this, [] {
        if (ThisApp)
            TLogMessagesViewerForm::ShowDialog(nullptr, ThisApp->LogViewerSession());
    });
    connect(miTransDB, &QAction::triggered, this, [] {
        TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
        // The editor gets a null database when the connection is missing or not open, so it is not
        // handed a closed one.
        TfmTransEditorDB::ShowTransEditor(main && main->Connected() ? main->fdbApp.get() : nullptr,
                                          ThisApp ? ThisApp->LangDct.get() : nullptr,
                                          InstallationTranslationServices(ThisApp ? ThisApp->AppSignature() : QString()),
                                          ReloadAppDictionaries);
    });
    connect(miTransUI, &QAction::triggered, this, [] {
        if (ThisApp)
            TfmTransEditorUI::ShowTransEditor(ThisApp->LangDct.get(),
                                              ThisApp->TransUIMgr ? ThisApp->TransUIMgr->PathLngFiles() : QString(),
                                              ThisApp->VList.get(), InstallationTranslationServices(ThisApp->AppSignature()));
    });
    connect(acLogin, &QAction::triggered, this, &TfmRootAppPanel::LoginAgain);
    connect(miManageDB, &QAction::triggered, this, &TfmRootAppPanel::ShowDatabaseList);
    connect(acUserGroup, &QAction::triggered, this, &TfmRootAppPanel::ShowUsersAndGroups);
    connect(miGeneralStng, &QAction::triggered, this, [this] {
        ShowDialog<TfmPabulonConfDlg>(nullptr);
        // Asked again after the settings dialog, so the storage menu follows the plug-ins as they
        // stand once it has closed.
        UpdateStorageMenu();
    });
    connect(miHelpHelp, &QAction::triggered, this, &TfmRootAppPanel::ShowHelp);
    connect(miManageReports, &QAction::triggered, this, [this] {
        // WorkArea is made further down in this constructor; the lambda reads the member only when
        // the command runs. With no window open the editor gets a null one.
        QMdiSubWindow* active = WorkArea->activeSubWindow();
        TfmReportEditor::ShowEditor(this, active ? active->widget() : nullptr);
    });
    connect(acCheckForUpdate, &QAction::triggered, this, &TfmRootAppPanel::CheckForUpdate);
    connect(miHelpAbout, &QAction::triggered, this, [] { TfmSplash::ShowSplash(ThisApp, false); });
    connect(acWhatsNew, &QAction::triggered, this, [] { TfmNewAppVersionDlg::OpenWhatsNewPage(); });
    // The maker's pages need the site the installation names.
    acWhatsNew->setEnabled(!TfmNewAppVersionDlg::MakerPage(QStringLiteral("/whats-new/")).isEmpty());
    connect(acWindowListDlg, &QAction::triggered, this, [] {
        if (ThisApp && ThisApp->WindowList)
            TfmWindowListDlg::ChooseWindow(*ThisApp->WindowList);
    });
    // Each hidden key shows and enables its exam until the program ends.
    connect(acActivateExamTesting, &QAction::triggered, this, [this] { ShowExamEntry(acExamTestist, true); });
    connect(acActivateRacionExamTesting, &QAction::triggered, this, [this] { ShowExamEntry(acRacionExamTestist, true); });
    // A click on the Archive menu that holds one entry runs it.
    connect(miArchiveList->menuAction(), &QAction::triggered, this, [this] {
        // With two or more entries a click runs nothing and the menu just opens; with none there
        // is nothing to run.
        const QList<QAction*> items = miArchiveList->actions();
        if (items.size() == 1)
            items.front()->trigger();
    });

    // The banner of a build meant for the developers.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlDebugWarning = new QLabel(LC("ОТЛАДОЧНАЯ ВЕРСИЯ! ОБРАТИТЕСЬ К РАЗРАБОТЧИКУ!"), central);
    pnlDebugWarning->setObjectName(QStringLiteral("pnlDebugWarning"));
    pnlDebugWarning->setAlignment(Qt::AlignCenter);
    pnlDebugWarning->setStyleSheet(QStringLiteral("background: white; color: red; font-weight: bold;"));
    pnlDebugWarning->hide();
    layout->addWidget(pnlDebugWarning);
    WorkArea = new QMdiArea(central);
    // AppBrowserHost finds the area by this name, so a change here without one there would leave
    // the list windows with no work area.
    WorkArea->setObjectName(QStringLiteral("MDIClientArea"));
    layout->addWidget(WorkArea);
    setCentralWidget(central);

    // Comes after the fixed menus and the banner are made, so that they exist when the form is
    // translated. The plug-in entries are added later, by RebuildMenus.
    TranslateForm(this);
    TAppForms::SetMainForm(this);
    if (ThisApp) {
        // The application keeps a plain pointer to this menu bar, and the destructor takes it
        // back.
        ThisApp->MainWindowMenu = bar;
        if (ThisApp->WindowList)
            ThisApp->WindowList->ConnectToMenu(miWindowList, [](QWidget* form) { SwitchToWindow(form); });
    }
    RebuildMenus();
    UpdateStorageMenu();
    // The exam entries show with "-exam" / "-exam_racion" on the command line.
    const TCmdLine& cmd = ThisApp ? ThisApp->Start.CommandLine : ProgramCmdLine();
    // Only a position above 0 counts as found. Without the switch the entry is hidden and disabled
    // until its key combination is pressed.
    ShowExamEntry(acExamTestist, cmd.FindSwitchIndex(QStringLiteral("exam"), true, true) > 0);
    ShowExamEntry(acRacionExamTestist, cmd.FindSwitchIndex(QStringLiteral("exam_racion"), true, true) > 0);

    FNewVersionTimer = new QTimer(this);
    FNewVersionTimer->setObjectName(QStringLiteral("tmNewVersion"));
    // One shot, 2000 ms after construction: NewVersionTimerTick runs at most once for each main
    // window, and only once an event loop is running.
    FNewVersionTimer->setSingleShot(true);
    FNewVersionTimer->setInterval(2000);
    connect(FNewVersionTimer, &QTimer::timeout, this, &TfmRootAppPanel::NewVersionTimerTick);
    FNewVersionTimer->start();
}

TfmRootAppPanel::~TfmRootAppPanel()
{
    // The entries go while the menus and alRootPanel still exist; Qt deletes these children only
    // after this body has ended.
    ClearPluginMenu(miArchiveList);
    ClearPluginMenu(miDictionariesList);
    // Each link is undone only if it still points at this window, so a main window made in the
    // meantime keeps its own.
    if (ThisApp && ThisApp->WindowList && ThisApp->WindowList->RootItem == miWindowList)
        ThisApp->WindowList->ConnectToMenu(nullptr, nullptr);
    if (ThisApp && ThisApp->MainWindowMenu == menuBar())
        ThisApp->MainWindowMenu = nullptr;
    if (TAppForms::MainForm() == this)
        TAppForms::SetMainForm(nullptr);
}

QMenu* TfmRootAppPanel::AddMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    // A QMenu and the action that stands for it are separate objects. Code that walks the menus
    // sees the action, so it needs the name too.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TfmRootAppPanel::AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void TfmRootAppPanel::ShowExamEntry(QAction* entry, bool shown)
{
    entry->setVisible(shown);
    entry->setEnabled(shown);
}

// True also when there is no application or no connection object, so a false result means ThisApp
// and its main connection can be used without further null checks.
bool TfmRootAppPanel::MainDBFailed() const
{
    return !ThisApp || !ThisApp->MainDBConnection() || ThisApp->MainDBConnection()->DBFailed();
}

// ---- Menus -----------------------------------------------------------------------

void TfmRootAppPanel::ClearPluginMenu(QMenu* menu)
{
    // actions() returns a copy of the list, which lets the loop remove and delete entries while it
    // runs.
    const QList<QAction*> items = menu->actions();
    for (QAction* a : items) {
        menu->removeAction(a);
        // The plug-in entries are the action list's; separators the menu's.
        if (a->parent() == alRootPanel || a->parent() == menu)
            delete a;
    }
}

void TfmRootAppPanel::RebuildMenus()
{
    // Plug-ins are not loaded at start-up when the database fails. Once a later switch gives a
    // working connection, this is where they are made up for.
    if (!MainDBFailed() && ThisApp && !ThisApp->Plugins())
        ThisApp->LoadPlugins();
    miGeneralStng->setEnabled(!MainDBFailed());
    miRawProperties->setEnabled(!MainDBFailed());
    miQltProperties->setEnabled(!MainDBFailed());
    // Both menus are cleared even when nothing can be built afterwards, so no entry of the former
    // database stays behind.
    ClearPluginMenu(miArchiveList);
    ClearPluginMenu(miDictionariesList);
    if (MainDBFailed() || !ThisApp || !ThisApp->Plugins())
        return;
    ThisApp->Plugins()->BuildArchivesMenu(miArchiveList, alRootPanel);
    ThisApp->Plugins()->BuildDctMenu(miDictionariesList, alRootPanel);
}

// The storage menu shows only when there is a storage plug-in, and the first one alone decides
// about the remainders entry: it shows if the verb answers exactly 1. With no plug-in that entry
// is left as it was, inside the hidden menu.
void TfmRootAppPanel::UpdateStorageMenu()
{
    const std::vector<TAbstAppPlugin*> storage = ThisApp ? ThisApp->StoragePlugins() : std::vector<TAbstAppPlugin*>();
    miStorage->menuAction()->setVisible(!storage.empty());
    if (!storage.empty())
        miStorageRemainders->setVisible(storage.front()->InvokeVerb(QStringLiteral("isSAcct4FeedPlant")) == 1);
}

// ---- Rights ----------------------------------------------------------------------

void TfmRootAppPanel::ApplySecurity()
{
    if (SecDM) {
        ApplyUserRights();
        return;
    }
    HideAllMenuItems();
    if (ThisApp && ThisApp->WindowList)
        ThisApp->WindowList->CloseAllWindows(this);
}

// Hides an entry instead of deleting it, because members of this class point to the fixed entries
// and the next user may have the right again.
void TfmRootAppPanel::SetMenuItemDenied(QAction* item, bool denied)
{
    if (!item)
        return;
    item->setVisible(!denied);
    // An entry marked NotBuilt stays disabled even when it is allowed: it shows, but cannot be
    // run. An entry without the property reads as false and is enabled.
    item->setEnabled(!denied && !item->property("NotBuilt").toBool());
}

// Goes through the privileges the security manager knows. The named ones switch their fixed entry
// on or off each time; any other has an effect only when it is denied, and then its entry is
// deleted. A denied "report_setting", for example, hides miManageReports, and a later call with
// the right granted shows it again.
void TfmRootAppPanel::ApplyUserRights()
{
    for (int i = 0; i < SecDM->PrivelegesCount(); ++i) {
        const QString name = SecDM->GetPrivileges(i)->Name();
        const bool denied = IsAccessHidden(SecDM->GetPrivilegeAccessType(name));
        if (name == QLatin1String("program_settings"))
            SetMenuItemDenied(miGeneralStng, denied);
        else if (name == QLatin1String("db_administration"))
            ; // the database list window applies it
        else if (name == QLatin1String("report_setting"))
            SetMenuItemDenied(miManageReports, denied);
        else if (name == QLatin1String("TfmSecurityMember"))
            SetMenuItemDenied(acUserGroup, denied);
        else if (name == QLatin1String("TfmPriceList"))
            SetMenuItemDenied(miHotRawList, denied);
        else if (denied)
            FreeMenuItem(FindMenuItem(name));
    }
    TAppForms::ProcessMessages();
    // Has to come before the HasItems tests below: it may delete the last archive entry, and the
    // menu must then be hidden as well.
    ApplyArchiveAccessLists();
    // The settings submenu follows these three entries alone: if all three are denied it
    // disappears, together with the language and event log entries inside it.
    miSysSettingDlg->menuAction()->setVisible(miGeneralStng->isVisible() || acUserGroup->isVisible()
                                              || miManageReports->isVisible());
    miArchiveList->menuAction()->setVisible(HasItems(miArchiveList));
    miDictionariesList->menuAction()->setVisible(HasItems(miDictionariesList));
    miWindowList->menuAction()->setVisible(true);
    miHelp->menuAction()->setVisible(true);
    UpdateLoginAction();
    // A user without a single archive keeps no window open from before, apart from this one.
    if (!miArchiveList->menuAction()->isVisible() && ThisApp && ThisApp->WindowList)
        ThisApp->WindowList->CloseAllWindows(this);
}

// Deletes the archive entries whose root folder the user may not see. An entry without an access
// list kind, or whose kind has no list, stays.
void TfmRootAppPanel::ApplyArchiveAccessLists()
{
    if (!SecDM)
        return;
    // A copy of the list, since FreeMenuItem deletes entries during the loop.
    const QList<QAction*> items = miArchiveList->actions();
    for (QAction* item : items) {
        const TPluginWindowClass cls = TPluginList::WindowClassOf(item);
        if (cls.ACLType == aclNone)
            continue;
        TDocumentAccessList* list = TdmACLMemberList::GetDocAccessList(cls.ACLType);
        // The check is made on the root folder of the archive's own group, so two archives that
        // share a list kind can get different answers.
        if (list && IsAccessHidden(list->CheckRootAccess(cls.GroupRootID)))
            FreeMenuItem(item);
    }
}

// Looks for a privilege's name inside the object names, not in the captions, so the "mi" prefix
// does not matter: "ManageDB" matches miManageDB. Gives null when no name contains the text.
QAction* TfmRootAppPanel::FindMenuItem(const QString& text) const
{
    QAction* found = nullptr;
    for (QAction* top : menuBar()->actions()) {
        const auto visit = [&](QAction* a) {
            if (a->objectName().contains(text))
                found = a;
            return found == nullptr;
        };
        if (!visit(top))
            break;
        if (top->menu()) {
            WalkMenu(top->menu(), visit);
            if (found)
                break;
        }
    }
    return found;
}

// Accepts null, so the result of FindMenuItem can be passed straight in. A deleted plug-in entry
// returns only when RebuildMenus builds the menus again.
void TfmRootAppPanel::FreeMenuItem(QAction* item)
{
    if (!item)
        return;
    if (QMenu* sub = item->menu())
        delete sub; // takes its entry with it
    else
        delete item;
}

// Leaves only the entries named in AlwaysShownItems, and separators, as they are.
void TfmRootAppPanel::HideAllMenuItems()
{
    const QStringList& keep = AlwaysShownItems();
    std::function<void(QMenu*)> hideIn = [&](QMenu* menu) {
        // Taken as a copy, because plug-in entries are deleted inside the loop. A submenu is
        // worked through before its own entry is handled.
        const QList<QAction*> items = menu->actions();
        for (QAction* a : items) {
            if (a->menu())
                hideIn(a->menu());
            if (keep.contains(a->objectName()) || a->isSeparator())
                continue;
            // A plug-in entry goes with its action; a fixed one is hidden.
            if (a->parent() == alRootPanel)
                delete a;
            else
                a->setVisible(false);
        }
    };
    for (QAction* top : menuBar()->actions()) {
        if (top->menu())
            hideIn(top->menu());
        if (!keep.contains(top->objectName()))
            top->setVisible(false);
    }
}

// Signing in as another user makes sense only where a login is in use; this is the same test that
// AppBrowserHost uses for UseACL.
void TfmRootAppPanel::UpdateLoginAction()
{
    const bool on = ThisApp && ThisApp->CheckLogin() != 0;
    acLogin->setEnabled(on);
    acLogin->setVisible(on);
}

// ---- Title, archives, database switch ---------------------------------------------

void TfmRootAppPanel::UpdateTitle()
{
    if (!ThisApp || !ThisApp->DBList || ThisApp->DBList->DefIdx() < 0 || ThisApp->DBList->DefIdx() >= ThisApp->DBList->Count())
        return;
    setWindowTitle(FStartTitle + Fmt(QStringLiteral(" [%s]"), LC("База данных") + QStringLiteral(": ")
                                                                 + ThisApp->DBList->DefaultDB().Name));
}

// An empty result means that no archive is remembered: the variable is missing, holds nothing, or
// there are no settings.
QString TfmRootAppPanel::GetLastActiveArchiveClass()
{
    TAbstAttributesList* vars = ThisApp ? ThisApp->VList.get() : nullptr;
    if (!vars || !vars->VarByName(kLastActiveArchiveClass))
        return {};
    return vars->GetVarValues(kLastActiveArchiveClass).toString();
}

namespace {

// Declares the variable where it does not exist yet. SaveSession stores a value only in an
// existing variable, so without this step the last archive would not be remembered. An existing
// one is left alone and keeps its value.
void BindLastActiveArchiveClass()
{
    TAbstAttributesList* vars = ThisApp ? ThisApp->VList.get() : nullptr;
    TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
    if (vars && main && !main->DBFailed() && !vars->VarByName(kLastActiveArchiveClass))
        vars->BindUserVar(kLastActiveArchiveClass, CFGVT_STRING, QString());
}

} // namespace

void TfmRootAppPanel::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends show events again, for example when a minimised window is restored. The flag keeps
    // the first-show work from being repeated.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

// The work of the first show: title, splash, rights and the first archive.
void TfmRootAppPanel::FormShow()
{
    BindLastActiveArchiveClass();
    // Has to be read before UpdateTitle adds the database name, since each later title is built on
    // this text.
    FStartTitle = windowTitle();
    UpdateTitle();
    const QString stored = GetLastActiveArchiveClass();
    // The start-up picture goes as the main window comes.
    if (ThisApp && ThisApp->Splash) {
        delete ThisApp->Splash;
        // ProgramMain deletes the splash at its end if this pointer is still set, so clearing it
        // prevents a second delete.
        ThisApp->Splash = nullptr;
    }
    // Nothing remembered, but archives on offer: the first entry is run as if clicked, and only if
    // it stands for a window class.
    if (stored.isEmpty() && !miArchiveList->actions().isEmpty()) {
        ApplySecurity();
        // Read after ApplySecurity, which may have deleted entries; a list taken before it could
        // hold dangling pointers.
        const QList<QAction*> items = miArchiveList->actions();
        if (!items.isEmpty() && !TPluginList::WindowClassOf(items.front()).ClassName.isEmpty())
            items.front()->trigger();
        return;
    }
    if (ThisApp)
        ThisApp->TriggerStartupEvent(LC("Открытие архива"));
    OpenLastArchive(stored);
    if (ThisApp && ThisApp->RunInDebugMode)
        pnlDebugWarning->show();
}

// Opens the archive window of the given class, or the first in the menu when the class is empty or
// no longer there.
void TfmRootAppPanel::OpenLastArchive(const QString& className)
{
    // Rights come first and are applied even when the database has failed. An archive the user has
    // lost access to is then already out of the menu, and the choice falls to the first one left.
    ApplySecurity();
    if (MainDBFailed())
        return;
    const QList<QAction*> items = miArchiveList->actions();
    QAction* chosen = nullptr;
    if (!className.isEmpty())
        for (QAction* a : items)
            if (TPluginList::WindowClassOf(a).ClassName == className) {
                chosen = a;
                break;
            }
    if (!chosen && !items.isEmpty())
        chosen = items.front();
    if (!chosen)
        return;
    if (QWidget* window = TPluginList::ShowAppForm(chosen, TPluginList::WindowClassOf(chosen), true))
        window->showMaximized();
}

// Moves the program to the database at dbIndex; the present index connects again, which is how
// LoginAgain uses it. False means that a window refused to close and nothing was changed. True
// means the switch was carried out, not that the new connection works: MainDBFailed tells that.
bool TfmRootAppPanel::SwitchDatabase(int dbIndex)
{
    const auto hourGlass = HourGlassScope();
    // The windows go before StopDB, while the connection they work on is still there.
    if (ThisApp && ThisApp->WindowList && !ThisApp->WindowList->CloseAllWindows(this))
        return false;
    if (ThisApp) {
        ThisApp->StopDB();
        ThisApp->SwitchToNewDB(dbIndex);
    }
    if (!MainDBFailed())
        RebuildMenus();
    UpdateTitle();
    BindLastActiveArchiveClass();
    OpenLastArchive(GetLastActiveArchiveClass());
    return true;
}

// Remembers the active archive and saves the settings. Does nothing when the database has failed.
void TfmRootAppPanel::SaveSession()
{
    if (MainDBFailed() || !ThisApp)
        return;
    // The archive active now is the one the user finds next time.
    if (QMdiSubWindow* active = WorkArea->activeSubWindow(); active && active->widget()) {
        // The Qt class name of the active window is compared with the classes of the archive
        // entries. A dictionary window matches none of them, so the archive stored earlier stays.
        const QString className = QString::fromLatin1(active->widget()->metaObject()->className());
        for (QAction* a : miArchiveList->actions())
            if (TPluginList::WindowClassOf(a).ClassName == className && ThisApp->VList->VarByName(kLastActiveArchiveClass))
                ThisApp->VList->SetVarValues(kLastActiveArchiveClass, className);
    }
    ThisApp->VList->Save();
}

// ---- Commands ----------------------------------------------------------------------

void TfmRootAppPanel::ShowUsersAndGroups()
{
    if (!ThisApp || !SecDM)
        return;
    // With no window open the question is skipped. With some open, both a "no" and a window that
    // refuses to close end the command before the rights editor opens.
    if (ThisApp->WindowList && ThisApp->WindowList->Count() > 0) {
        if (AppMessageBox(LC("Для редактирования прав пользователей\r\nбудут закрыты все окна программы.\r\nВы действительно хотите продолжить?"),
                          CONFMSG_QUESTION, TMsgButtons::YesNo)
            != TMsgAnswer::Yes)
            return;
        if (!ThisApp->WindowList->CloseAllWindows(this))
            return;
    }
    TfmSecurityMember::Open(this);
}

void TfmRootAppPanel::ShowDatabaseList()
{
    if (!ThisApp || !ThisApp->DBList)
        return;
    // Saved before the dialog, which can change or stop the connection; afterwards SaveSession
    // might find no working database to save for.
    SaveSession();
    bool changedInPlace = false;
    if (TfmDBListDlg::ShowModalBrowser(this, &changedInPlace))
        ShowOutcome(ThisApp->DBList->Flush());
    // Another database chosen, the current one upgraded or anonymised, or
    // the connection left stopped by a maintenance command: connect again.
    TdmAbstApp* main = ThisApp->MainDBConnection();
    // Read after the dialog, which may have moved the default. With index 2 of 3 the third entry's
    // connect string is compared with the open database; if they are equal, nothing was changed in
    // place and the connection is open, no switch is made.
    const int idx = ThisApp->DBList->DefIdx();
    const QString chosen = idx >= 0 && idx < ThisApp->DBList->Count() ? ThisApp->DBList->Items(idx).ConnectString() : QString();
    if (main && (main->fdbApp->DatabaseName() != chosen || changedInPlace || !main->Connected()))
        SwitchDatabase(idx);
}

// Signs in again by switching to the database already in use. The user is asked only when windows
// are open, since those are what would be closed.
void TfmRootAppPanel::LoginAgain()
{
    if (ThisApp && ThisApp->WindowList && ThisApp->WindowList->Count() > 0
        && AppMessageBox(LC("Все окна программы будут закрыты.\r\nВы действительно хотите продолжить?"), CONFMSG_QUESTION,
                         TMsgButtons::YesNo)
               != TMsgAnswer::Yes)
        return;
    SwitchDatabase(ThisApp && ThisApp->DBList ? ThisApp->DBList->DefIdx() : -1);
}

void TfmRootAppPanel::ShowHelp()
{
    // The program's HTML help, at its contents, in the program's help window.
    ShowHelpForForm(ThisApp ? ThisApp->StartupDir : QString(), this);
}

// Answers a direct request, so it reports a newer version even if the user has been told of it
// before, which NewVersionTimerTick does not.
void TfmRootAppPanel::CheckForUpdate()
{
    if (ThisApp && ThisApp->ExistNewAppVersion()) {
        TfmNewAppVersionDlg::ShowModalDialog();
        return;
    }
    AppMessageBox(LC("У вас установлена последняя версия программы!"), CONFMSG_INFO);
}

// Tells the user of a newer version once, and says nothing when there is none, the database has
// failed or the user has already been notified.
void TfmRootAppPanel::NewVersionTimerTick()
{
    FNewVersionTimer->stop();
    if (!ThisApp || !ThisApp->ExistNewAppVersion() || MainDBFailed() || ThisApp->NewAppVersionUserNotified())
        return;
    // Marked and saved before the dialog opens: the dialog is modal, and the notice should count
    // as given while it is still on screen.
    ThisApp->SetNewAppVersionUserNotified(true);
    if (ThisApp->VList)
        ThisApp->VList->Save();
    TfmNewAppVersionDlg::ShowModalDialog();
}

// ---- Closing ----------------------------------------------------------------------

bool TfmRootAppPanel::event(QEvent* event)
{
    // A change in the security module arrives as an event of this type. The event still goes on to
    // QMainWindow, as every other does.
    if (event->type() == QEvent::Type(WM_SECURITY_CHANGED))
        UpdateLoginAction();
    return QMainWindow::event(event);
}

// ShowAsLeft and SavePlacement both take the key from here, so they read and write the same place.
// An empty grid layout key falls back to a fixed root.
QString TfmRootAppPanel::PlacementKey()
{
    const QString root = GridLayoutKey();
    return (!root.isEmpty() ? root : QStringLiteral("Software\\Pabulon\\PropStorage")) + QStringLiteral("\\TfmRootAppPanel\\Placement");
}

// Shows the window where it was left, or maximised when nothing is stored.
void TfmRootAppPanel::ShowAsLeft()
{
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    // The default is nine tenths of the free screen area, set in by a twentieth. For 1366 x 768 at
    // 0,0 integer division gives position 68,38 and size 1229 x 691.
    QRect normal(avail.x() + avail.width() / 20, avail.y() + avail.height() / 20, avail.width() * 9 / 10,
                 avail.height() * 9 / 10);
    bool maximized = true;
    if (reg.OpenKeyReadOnly(PlacementKey())) {
        const QRect stored(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")),
                           reg.ReadInteger(QStringLiteral("Width")), reg.ReadInteger(QStringLiteral("Height")));
        // A stored size below the minimum of 600 x 400 is ignored and the default kept. A usable
        // one is fitted into the present screen, which may be smaller than the one it was saved
        // on.
        if (stored.width() >= minimumWidth() && stored.height() >= minimumHeight())
            normal = FitRectInto(stored, avail);
        // 2 stands for maximised, as SavePlacement writes it; any other value opens the window at
        // its normal size.
        maximized = reg.ReadInteger(QStringLiteral("WindowState")) == 2;
    }
    setGeometry(normal);
    if (!maximized) {
        show();
        return;
    }
    // Without a window manager to maximise it, the window takes the screen itself.
    setGeometry(avail);
    showMaximized();
}

void TfmRootAppPanel::SavePlacement() const
{
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(PlacementKey(), true))
        return;
    // A maximised window stores the size it would return to, not the full screen, so that leaving
    // the maximised state later still has a smaller size to go to.
    const QRect g = isMaximized() && normalGeometry().isValid() ? normalGeometry() : geometry();
    reg.WriteInteger(QStringLiteral("Left"), g.left());
    reg.WriteInteger(QStringLiteral("Top"), g.top());
    reg.WriteInteger(QStringLiteral("Width"), g.width());
    reg.WriteInteger(QStringLiteral("Height"), g.height());
    reg.WriteInteger(QStringLiteral("WindowState"), isMaximized() ? 2 : 0);
}

void TfmRootAppPanel::closeEvent(QCloseEvent* event)
{
    // The placement is written on each attempt to close, even one that a window then refuses.
    SavePlacement();
    // "Выход" ends the program directly; the title bar saves the session
    // first, and a window that refuses to close keeps the program running.
    if (!FClosingByMenu)
        SaveSession();
    // Cleared before the windows are asked: if one refuses, the program runs on, and a later close
    // by the title bar must save the session again.
    FClosingByMenu = false;
    if (ThisApp && ThisApp->WindowList && !ThisApp->WindowList->CloseAllWindows(this)) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends the event loop started in ProgramMain, which then closes what is left and frees the
    // application object.
    QApplication::quit();
}
