/*
 * Builds and runs the window that lists one dictionary and lets its rows be chosen or edited. The
 * constructor creates the widgets and actions; Initialize then opens the search, starts the
 * transaction and, for a non-modal window, prepares the data, while a modal one prepares itself at
 * its first showEvent. Data, commands, search, layout, marking, window list and grid focus are
 * delegated to helper parts that each hold a reference to this window. BrowseMode, Params and
 * MResult carry the user's decision from the buttons to the closing. RunModal and the non-modal
 * closeEvent both end in FinishBrowser, which settles the transaction and tells the other windows
 * after a commit.
 */
#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include "dictionaries/framework/AppContext.h"
#include "core/AbstApplication.h"
#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "core/forms/WidgetKit.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/forms/AppDlg.h"
#include "core/forms/HelpViewer.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/browsers/BrowserCommands.h"
#include "dictionaries/framework/browsers/BrowserData.h"
#include "dictionaries/framework/browsers/BrowserGrids.h"
#include "dictionaries/framework/browsers/BrowserLayout.h"
#include "dictionaries/framework/browsers/BrowserSearch.h"
#include "dictionaries/framework/browsers/BrowserSelection.h"
#include "dictionaries/framework/browsers/BrowserWindowLink.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/storage/DctQueries.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBControls.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/ui/AppForms.h"
#include "platform/ui/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Needs the action to be on the bar already: widgetForAction gives null for an action that was not
// added, and then null is returned and nothing is named or tagged.
QToolButton* ButtonOf(QToolBar* bar, QAction* action, const char* name, int tag)
{
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (button) {
        button->setObjectName(QString::fromLatin1(name));
        SetControlTag(button, tag);
    }
    return button;
}

} // namespace

// ---------------------------------------------------------------- construction

TfmAbstDctBrowser::TfmAbstDctBrowser(const TBrowserArgs& args)
    : QDialog(args.Owner), FContext(args.Context),
      FData(std::make_unique<TBrowserData>(*this, args.UsedTransaction)),
      FCommands(std::make_unique<TBrowserCommands>(*this)), FSearch(std::make_unique<TBrowserSearch>(*this)),
      FLayout(std::make_unique<TBrowserLayout>(*this)), FSelection(std::make_unique<TBrowserSelection>(*this)),
      FWindowLink(std::make_unique<TBrowserWindowLink>(*this)), FGrids(std::make_unique<TBrowserGrids>(*this))
{
    // The steps of construction that need no override: parameters and transaction.
    if (args.Params)
        InParams.Add(args.Params);
    // A missing SelKey parameter becomes 0, which stands for "no row chosen" in the rest of the
    // class; ApplyXSelect, for one, does nothing with 0.
    Params.SelKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    FModal = args.UseAsModalWindow;
    setObjectName(QStringLiteral("fmAbstDctBrowser"));
    setWindowTitle(LCKey(QStringLiteral("DICTIONARY")));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    resize(620, 440);
    // The actions come first because BuildForm puts them into the menu, the toolbar and the
    // context menu.
    BuildActions();
    BuildForm();
}

TfmAbstDctBrowser::~TfmAbstDctBrowser()
{
    // The focus no longer reaches a window on its way out.
    FGrids->StopFollowingFocus();
    // A window deleted without closing keeps nothing of its work: its own
    // transaction rolls back when it goes.
    if (!FFinished)
        FWindowLink->RemoveFromWindowList();
}

void TfmAbstDctBrowser::BuildActions()
{
    // A plain object that serves as the group of the browser's actions. SetBrowserReadOnly
    // disables an action only when its parent is alDct, so an action created under another parent
    // escapes the read-only lock.
    alDct = new QObject(this);
    alDct->setObjectName(QStringLiteral("alDct"));
    acAdd = NewAction(this, "acAdd", LC("Добавить"), {.Key = QKeySequence(Qt::Key_Insert), .Icon = "list-add"}, alDct);
    acDelete = NewAction(this, "acDelete", LC("Удалить (Del)"), {.Icon = "list-remove"}, alDct);
    acDelSelRecords = NewAction(this, "acDelSelRecords", LC("Удалить выбранные записи"), {}, alDct);
    acDelSelRecords->setVisible(false);
    acEdit = NewAction(this, "acEdit", LC("Изменить"), {.Icon = "document-edit"}, alDct);
    acCopy = NewAction(this, "acCopy", LC("Копировать"), {.Key = QKeySequence(Qt::Key_F2), .Icon = "edit-copy"}, alDct);
    // Copying starts hidden and disabled; UpdateActions shows it once the active grid has a row to
    // copy.
    acCopy->setEnabled(false);
    acCopy->setVisible(false);
    acPrint = NewAction(this, "acPrint", LC("Печать"), {.Key = QKeySequence(Qt::Key_F9), .Icon = "document-print"}, alDct);
    acPrint->setVisible(false);
    acExpand = NewAction(this, "acExpand", QStringLiteral("Expand"), {.Key = QKeySequence(Qt::Key_F11)}, alDct);
    acExpand->setCheckable(true);
    acExpand->setVisible(false);
    acFind = NewAction(this, "acFind", LC("Поиск"), {.Key = QKeySequence(Qt::Key_F7), .Icon = "edit-find"}, alDct);
    acExit = NewAction(this, "acExit", LC("Закрыть "), {}, alDct);
    acWhatIsThis = NewAction(this, "acWhatIsThis", LC("Комментарий"), {}, alDct);
    acWhatIsThis->setEnabled(false);
    acWhatIsThis->setVisible(false);
    for (QAction* a : alDct->findChildren<QAction*>())
        a->setProperty("Category", QStringLiteral("Основные"));

    // Each handler runs inside RunUserOperation because an exception must not leave a Qt slot and
    // travel through the event loop; there it becomes a log line and a message box.
    connect(acAdd, &QAction::triggered, this, [this] { RunUserOperation([this] { AddRecord(acAdd); }); });
    connect(acDelete, &QAction::triggered, this, [this] { RunUserOperation([this] { DeleteRecord(acDelete); }); });
    connect(acDelSelRecords, &QAction::triggered, this, [this] { RunUserOperation([this] { FSelection->DeleteSelectedRecords(); }); });
    connect(acEdit, &QAction::triggered, this, [this] { RunUserOperation([this] { EditCurrentRecord(); }); });
    connect(acCopy, &QAction::triggered, this, [this] { RunUserOperation([this] { FCommands->Copy(); }); });
    connect(acExpand, &QAction::triggered, this, [this] { RunUserOperation([this] { FCommands->Expand(); }); });
    connect(acFind, &QAction::triggered, this, [this] { RunUserOperation([this] { FSearch->Find(); }); });
    // Closes the frame rather than the browser itself. No RunUserOperation here: the closing ends
    // in FinishBrowser, which catches and shows errors on its own.
    connect(acExit, &QAction::triggered, this, [this] { FrameWindow()->close(); });
    connect(acWhatIsThis, &QAction::triggered, this, [this] { RunUserOperation([this] { WhatIsThis(acWhatIsThis); }); });
}

// Stacks the window from top to bottom: menu, toolbar, TopPanel, the row of left, main and right
// panels, BottomPanel, buttons, status bar. The side panels get a layout but no content here, so a
// widget can be added to them without rearranging the window.
void TfmAbstDctBrowser::BuildForm()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    mmWindowMenu = new QMenuBar(this);
    mmWindowMenu->setObjectName(QStringLiteral("mmWindowMenu"));
    miEdit = mmWindowMenu->addMenu(LC("Правка"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miEdit->menuAction()->setProperty("GroupIndex", 2);
    // Its parent is miEdit and not alDct, so resetting the layout stays available in a read-only
    // browser.
    acResetLayout = new QAction(LC("Сброс настройки интерфейса"), miEdit);
    acResetLayout->setObjectName(QStringLiteral("miResetLayout"));
    connect(acResetLayout, &QAction::triggered, this, [this] { RunUserOperation([this] { FLayout->Reset(); }); });
    miEdit->addActions({acAdd, acDelete, acEdit});
    miEdit->addSeparator();
    miEdit->addActions({acCopy, acFind, acExpand, acPrint, acResetLayout});
    miEdit->addSeparator();
    miEdit->addAction(acExit);
    root->setMenuBar(mmWindowMenu);

    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrMain->addAction(acAdd);
    tbrMain->addAction(acDelete);
    tbrMain->addAction(acEdit);
    tbSep1 = tbrMain->addSeparator();
    tbSep1->setObjectName(QStringLiteral("tbSep1"));
    tbSep1->setVisible(false);
    tbrMain->addAction(acCopy);
    tbrMain->addAction(acPrint);
    tbrMain->addAction(acExpand);
    tbrMain->addAction(acFind);
    // The buttons can be looked up only now, after their actions were added to the bar. Each keeps
    // following its action's text, icon, visibility and enabled state.
    tbIns = ButtonOf(tbrMain, acAdd, "tbIns", 1);
    tbDel = ButtonOf(tbrMain, acDelete, "tbDel", 2);
    tbEdit = ButtonOf(tbrMain, acEdit, "tbEdit", 4);
    tbClone = ButtonOf(tbrMain, acCopy, "tbClone", 0);
    tbPrint = ButtonOf(tbrMain, acPrint, "tbPrint", 0);
    tbExpand = ButtonOf(tbrMain, acExpand, "tbExpand", 0);
    tbFind = ButtonOf(tbrMain, acFind, "tbFind", 0);
    root->addWidget(tbrMain);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setLayout(new QVBoxLayout);
    TopPanel->layout()->setContentsMargins(0, 0, 0, 0);
    root->addWidget(TopPanel);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    LeftPanel = new QWidget(this);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setLayout(new QVBoxLayout);
    LeftPanel->layout()->setContentsMargins(0, 0, 0, 0);
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    dgrDDB = new TDBGridEh(MainPanel);
    dgrDDB->setObjectName(QStringLiteral("dgrDDB"));
    dgrDDB->SetReadOnly(true);
    dgrDDB->SetOption(dgRowSelect, true);
    dgrDDB->SetOption(dgConfirmDelete, true);
    dgrDDB->SetOptionEh(dghIncSearch, true);
    dgrDDB->SetOptionEh(dghRowHighlight, true);
    dgrDDB->SetOptionEh(dghColumnMove, true);
    dgrDDB->SetOption(dgColumnResize, true);
    dgrDDB->SetAutoFitColWidths(true);
    dgrDDB->setContextMenuPolicy(Qt::CustomContextMenu);
    mainLayout->addWidget(dgrDDB);
    RightPanel = new QWidget(this);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    RightPanel->setLayout(new QVBoxLayout);
    RightPanel->layout()->setContentsMargins(0, 0, 0, 0);
    RightPanel->hide();
    middle->addWidget(LeftPanel);
    // The stretch factor of 1 gives the spare width to the main panel, while the left and right
    // panels stay at the width their content asks for.
    middle->addWidget(MainPanel, 1);
    middle->addWidget(RightPanel);
    root->addLayout(middle, 1);

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setLayout(new QVBoxLayout);
    BottomPanel->layout()->setContentsMargins(0, 0, 0, 0);
    root->addWidget(BottomPanel);

    ButtonsPanel = new QWidget(this);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(4, 3, 4, 3);
    lblFindFilter = new QLabel(LC("Искать:"), ButtonsPanel);
    lblFindFilter->setObjectName(QStringLiteral("lblFindFilter"));
    QFont bold = lblFindFilter->font();
    bold.setBold(true);
    lblFindFilter->setFont(bold);
    edFindText = new QLineEdit(ButtonsPanel);
    edFindText->setObjectName(QStringLiteral("edFindText"));
    lblFindFilter->setBuddy(edFindText);
    lblFindFilter->hide();
    edFindText->hide();
    bbOk = new QPushButton(LC("Сохранить"), ButtonsPanel);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancel = new QPushButton(LC("Отмена"), ButtonsPanel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbHelp = new QPushButton(LC("Помощь"), ButtonsPanel);
    bbHelp->setObjectName(QStringLiteral("bbHelp"));
    // F1 and "Помощь" go through the window's own help command.
    setProperty(kOwnHelpKeyProperty, true);
    // Push buttons in a QDialog are auto-default, so Enter pressed in the grid or the search field
    // would click one of them. Switching this off leaves Enter to the control that has the focus.
    for (QPushButton* b : {bbOk, bbCancel, bbHelp}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttons->addWidget(lblFindFilter);
    buttons->addWidget(edFindText, 1);
    buttons->addStretch();
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    buttons->addWidget(bbHelp);
    root->addWidget(ButtonsPanel);

    stbDctStatus = new QStatusBar(this);
    stbDctStatus->setObjectName(QStringLiteral("stbDctStatus"));
    stbDctStatus->setSizeGripEnabled(false);
    root->addWidget(stbDctStatus);

    // The grid reads fdsDct through this source, so the data set can be opened later, in
    // PrepareData, without touching the grid.
    dsDDB = new TDataSource(&fdsDct, this);
    dsDDB->setObjectName(QStringLiteral("dsDDB"));
    dgrDDB->SetDataSource(dsDDB);

    pmDefault = new QMenu(this);
    pmDefault->setObjectName(QStringLiteral("pmDefault"));
    // These are the same action objects as in the menu and toolbar, so hiding or disabling one
    // takes effect in all three places.
    pmDefault->addActions({acAdd, acDelete, acDelSelRecords, acEdit, acCopy, acExpand, acFind, acPrint});
    pmDefault->addSeparator();
    pmDefault->addAction(acWhatIsThis);
    connect(dgrDDB, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmDefault->popup(dgrDDB->mapToGlobal(pos)); });

    // Starting a running timer restarts it, so a burst of starts leads to one call. With starts at
    // 0, 200 and 400 ms, NavigationTimerFired runs once, at about 900 ms. DoCloseBrowser stops the
    // timer before the transaction is settled.
    tmNavigationDelay = new QTimer(this);
    tmNavigationDelay->setObjectName(QStringLiteral("tmNavigationDelay"));
    tmNavigationDelay->setInterval(500);
    tmNavigationDelay->setSingleShot(true);
    connect(tmNavigationDelay, &QTimer::timeout, this, [this] { RunUserOperation([this] { NavigationTimerFired(); }); });

    connect(bbOk, &QPushButton::clicked, this, [this] { RunUserOperation([this] { bbOkClick(); }); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { RunUserOperation([this] { bbCancelClick(); }); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(0); });
    connect(edFindText, &QLineEdit::textChanged, this, [this] { RunUserOperation([this] { FSearch->FindTextChanged(); }); });
    edFindText->installEventFilter(this);
}

// Must be called after the constructor has returned: it relies on methods that derived browsers
// override, and during the base constructor a virtual call would still reach the base version.
void TfmAbstDctBrowser::Initialize()
{
    // A window of its own that prepares its data on creation lives in the
    // main window's work area.
    QMdiArea* area = !FModal && PrepareDataOnCreate() ? Host().WorkAreaOrNull() : nullptr;
    // Remembers whether the window goes into the work area. It does not when it is modal, when its
    // data is not prepared on creation, or when the host has no work area.
    FMdiChild = area != nullptr;
    InitBrowser();
    TranslateForm();
    if (!FModal) {
        // A non-modal window deletes itself when it closes, so a pointer to it must not be kept
        // past that. A modal one stays alive for its caller, who still needs the answer.
        setAttribute(Qt::WA_DeleteOnClose);
        if (PrepareDataOnCreate())
            PrepareData();
    }
    if (area) {
        // The browser is wrapped after PrepareData, so the title is copied here: when PrepareData
        // set the caption there was no subwindow yet. The subwindow deletes itself on closing and
        // takes the browser, its child, with it.
        QMdiSubWindow* sub = area->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(windowTitle());
    }
}

void TfmAbstDctBrowser::ShowNonModal(TAbstDctBrowseMode bm)
{
    // Read again because InParams may have been filled after the constructor took its first look
    // at it.
    Params.SelKey = InParams.CheckExists(QStringLiteral("SelKey")) ? InParams.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    BrowseMode = bm;
    FrameWindow()->show();
}

// Runs the dialog and returns its choice by value. The answer is filled from Params only on mrOk;
// after any other result the caller gets a fresh structure with Canceled set and none of the
// window's values.
TAbstDctBrowserParams TfmAbstDctBrowser::RunModal(TAbstDctBrowseMode bm)
{
    BrowseMode = bm;
    setWindowModality(Qt::ApplicationModal);
    const int result = ExecModal(*this);
    TAbstDctBrowserParams answer;
    if (result == mrOk) {
        // Canceled has to be settled before FinishBrowser, because DoCloseBrowser reads it to
        // decide whether AfterOkClose runs.
        Params.Canceled = false;
        answer = Params;
    } else {
        Params.Canceled = true;
        answer.Canceled = true;
    }
    FinishBrowser();
    return answer;
}

// Shows an existing browser as a picker with new parameters. Unlike RunModal it does not call
// FinishBrowser, so the transaction and the prepared data survive and the same window can be shown
// again.
TAbstDctBrowserParams TBrowserOpening::ShowInstanceModal(TfmAbstDctBrowser& browser, const TParamStore* params,
                                                         TAbstDctBrowseMode bm)
{
    browser.FrameWindow()->hide();
    // The parameters of the previous showing are dropped first; otherwise an old SelKey or
    // FindText would remain when the new set lacks one.
    browser.InParams.Clear();
    if (params)
        browser.InParams.Add(params);
    const TParamStore& in = browser.InParams;
    browser.Params.SelKey = in.CheckExists(QStringLiteral("SelKey")) ? in.GetVar(QStringLiteral("SelKey")).toInt() : 0;
    browser.BrowseMode = bm;
    // From here on the buttons and closeEvent take the modal way and end the dialog instead of
    // finishing the browser.
    browser.FModal = true;
    // An earlier showing whose PrepareData failed has left FShownOnce set and FPrepared unset.
    // Clearing the flag lets showEvent try the preparation again.
    if (!browser.FPrepared)
        browser.FShownOnce = false;
    const int result = ExecModal(browser);
    // A refused choice is reported as key 0, so a key passed in for positioning does not come back
    // as if it had been picked.
    if (result != mrOk)
        browser.Params.SelKey = 0;
    return browser.Params;
}

TAbstDctBrowserParams TfmAbstDctBrowser::ShowOwnClassModalBrowser(const TParamStore* params, TAbstDctBrowseMode bm) const
{
    // Without a registered opener for the class the request ends as a cancelled choice, so callers
    // need no separate check.
    if (!FOwnClassModal) {
        TAbstDctBrowserParams none;
        none.Canceled = true;
        return none;
    }
    return FOwnClassModal(FContext, params, bm, nullptr);
}

// Writes the picked key into a row of the caller's data set, either a new row or the current one.
// A duplicate or forbidden key changes no row and is reported through Canceled and
// CancelByDuplicate.
void TBrowserOpening::ApplyXSelect(TAbstDctBrowserParams& result, TDataSet* dataSet, const QString& keyField,
                                     bool forInsert, bool isDataSetUnique, int violKey)
{
    if (result.SelKey == 0)
        return;
    // Taken before SetValue overwrites the field; when a row is edited, this is the key handed to
    // the refresh for finding the position again.
    const QVariant previous = dataSet->FieldByName(keyField).Value();
    // Lookup yields a null value when no row has the key. With rows 3 and 7 and SelKey 7, a unique
    // data set gives present = true and the pick is refused; without isDataSetUnique no lookup is
    // made and 7 may occur twice. A SelKey equal to violKey is refused in both cases; a violKey of
    // 0 forbids nothing, since SelKey 0 has already returned.
    const bool present = isDataSetUnique && !dataSet->Lookup(keyField, result.SelKey, keyField).isNull();
    if (present || result.SelKey == violKey) {
        result.Canceled = true;
        result.CancelByDuplicate = true;
        CancelIfEditing(dataSet);
        return;
    }
    if (forInsert)
        dataSet->Insert();
    else
        dataSet->Edit();
    dataSet->FieldByName(keyField).SetValue(result.SelKey);
    dataSet->Post();
    // An in-memory table keeps its rows only while it stays open.
    RefreshDataSetKeepPosition(dataSet, keyField, forInsert ? QVariant(result.SelKey) : previous,
                               dynamic_cast<TpFIBDataSet*>(dataSet) != nullptr);
}

// ---------------------------------------------------------------- initialisation

TFbDatabase* TfmAbstDctBrowser::Database() const { return Host().DatabaseOrNull(); }

const TBrowserHost& TfmAbstDctBrowser::Host() const { return BrowserHostOf(FContext); }

// Gives the name of the actual derived class, not of this base. It is the key for the access
// rights and part of the name of the saved row position, so renaming a browser class changes both
// lookups.
QString TfmAbstDctBrowser::ClassName() const { return QString::fromLatin1(metaObject()->className()); }

// Prepares everything that does not need open data: hints, the search, the setting for the row
// position, the data set handlers and the transaction. It has to run before PrepareData, which
// opens the data set.
void TfmAbstDctBrowser::InitBrowser()
{
    Flag = 0;
    FCommands->SetActionHints();
    TFbDatabase* db = Database();
    // Without a database or a table name the check is skipped and isSequenced keeps its former
    // value.
    if (db && !TblName().isEmpty())
        isSequenced = DctTableHasField(db, TblName().toUpper(), QStringLiteral("SEQUENCE_ID"));
    FSearch->Open();
    if (db)
        BindRowPosVar();
    // A handler is put in only where none is set, so one that a derived browser installed earlier
    // is kept. That browser must then call DataScrolled or FilterRecord itself if it wants their
    // effect.
    if (TDataSet* ds = GetDefaultDataSet()) {
        if (!ds->AfterScroll)
            ds->AfterScroll = [this](TDataSet*) { DataScrolled(); };
        if (!ds->Filtering().OnFilterRecord)
            ds->Filtering().OnFilterRecord = [this](TDataSet* d, bool& accept) { FilterRecord(d, accept); };
    }
    // The transaction is started first and the data sets are bound to it afterwards; PrepareData
    // opens them later.
    FData->StartTransaction(db);
    BindTransaction();
}

// The leading :: picks the free function; without it the method would call itself without end.
void TfmAbstDctBrowser::TranslateForm() { ::TranslateForm(this); }

void TfmAbstDctBrowser::BindTransaction() { FData->BindTransaction(Database()); }

TFbTransaction* TfmAbstDctBrowser::fibtDct() const { return FData->Transaction(); }

// ---------------------------------------------------------------- preparation

void TfmAbstDctBrowser::PrepareData()
{
    // Opens the data and brings the window into its working state. The order matters: the data set
    // must be open before a row can be located, the grids are prepared before the saved layout is
    // restored on them, and the actions are updated after the active control is known.
    EnsureFormOnWorkArea(this);
    if (IsMultiSelect())
        FSelection->StartMarking();
    FWindowLink->AddToWindowList();
    TDataSet* ds = GetDefaultDataSet();
    // A data set that is already open is left alone. A memory table has no query to run, so its
    // structure is created instead of being opened.
    if (AutoOpenDataSet() && ds && !ds->Active()) {
        if (auto* table = dynamic_cast<TMemTableEh*>(ds))
            table->CreateDataSet();
        else
            ds->Open();
    }
    FLayout->LocateInitialRow();
    FGrids->PrepareGrids();
    FLayout->Restore();
    TDBGridEh* main = GetMainGrid();
    // Asks isHidden and not isVisible because the window may not be on screen yet: isVisible would
    // be false for every widget, while isHidden is true only for one hidden on purpose.
    if (main && OwnsWidget(main) && !main->isHidden())
        SetActiveControl(main);
    setWindowTitle(GetWindowCaption());
    // A picker saves nothing: it confirms the choice.
    if (BrowserIsSelectionMode())
        bbOk->setText(TfmAppDlg::PickerOKCaption());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(windowTitle());
    // The window joined the list above, before it had its caption, so the list is refreshed now
    // that the title is final.
    if (TAppWindowList* list = Host().WindowListOrNull())
        list->RefreshList();
    if (HideWindowMenu())
        mmWindowMenu->hide();
    lblFindFilter->setVisible(ShowFindFilter());
    edFindText->setVisible(ShowFindFilter());
    if (auto* grid = qobject_cast<TDBGridEh*>(ActiveControl()))
        SetupGridEditing(grid);
    UpdateActions(ActiveControl());
    FPrepared = true;
    // Comes last because setText emits textChanged, which starts the search; by now the data is
    // open and the grids are ready. An empty text changes nothing and emits nothing.
    if (InParams.CheckExists(QStringLiteral("FindText")))
        edFindText->setText(InParams.GetVar(QStringLiteral("FindText")).toString());
}

void TfmAbstDctBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FShownOnce)
        return;
    // Set before the work starts, so a further show event, for example after hiding and showing
    // again, does not repeat it.
    FShownOnce = true;
    RunUserOperation([this] {
        // True for a modal window, which Initialize leaves unprepared, and for a non-modal one
        // whose data is not prepared on creation.
        if (!FPrepared)
            PrepareData();
        // A picker is locked like a read-only browser. The locking waits until after PrepareData,
        // so that it also catches controls created during the preparation.
        if (BrowserReadOnly() || BrowserIsSelectionMode())
            SetBrowserReadOnly();
        ApplyPrivileges();
        UpdateActions(ActiveControl());
        FLayout->GiveMainGridItsWidth();
    });
}

void TfmAbstDctBrowser::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow
    // keeps only the gain. Before the preparation the window is not put in the list from here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FPrepared)
        FWindowLink->AddToWindowList();
}

// ---------------------------------------------------------------- actions

bool TfmAbstDctBrowser::IsDeleteDisabled(QObject*) const { return !(acDelete->isVisible() && acDelete->isEnabled()); }
bool TfmAbstDctBrowser::IsAddDisabled(QObject*) const { return !acAdd->isEnabled(); }
bool TfmAbstDctBrowser::IsEditDisabled(QObject*) const { return !acEdit->isEnabled(); }

// Works out again which actions are available for the given control. Adding depends only on the
// read-only state; deleting, editing and copying are also decided by the grid's data set. For a
// control that is not a grid with a data set, their disabled states stay as they were, apart from
// the read-only rule.
void TfmAbstDctBrowser::UpdateActions(QWidget* control)
{
    TBrowserCommands& commands = *FCommands;
    // This can hide the search action but not bring it back, since an invisible acFind keeps the
    // condition false.
    commands.ShowAction(acFind, acFind->isVisible() && FSearch->FindWindow() != nullptr);
    // Copying is hidden first and shown again below only when the grid has records and copying is
    // not disabled.
    commands.ShowAction(acCopy, false);
    commands.ShowAction(acPrint, false);
    const bool readOnly = BrowserReadOnly();
    if (readOnly)
        commands.SetCopyDisabled(true);
    commands.SetAddDisabled(readOnly);
    auto* grid = qobject_cast<TDBGridEh*>(control);
    if (TDataSet* ds = grid ? GetGridDataSet(grid) : nullptr) {
        commands.SetAddDisabled(readOnly);
        commands.SetDeleteDisabled(readOnly || !DataSetHasRecords(ds));
        // Editing follows deleting: while acDelete is disabled, the edit action is disabled too.
        commands.SetEditDisabled(readOnly || !acDelete->isEnabled());
        const bool copy = !commands.CopyDisabled() && DataSetHasRecords(ds);
        commands.ShowAction(acCopy, copy);
    }
    commands.UpdateActionStates();
}

// ---------------------------------------------------------------- active control

QWidget* TfmAbstDctBrowser::ActiveControl() const
{
    // The focus changes reach the grids part; before the first, the
    // window's focus control stands for it.
    if (QWidget* active = FGrids->ActiveControl())
        return active;
    // focusWidget may be null in a window that has had no focus; OwnsWidget answers false for
    // null, so the result is null as well.
    QWidget* focus = focusWidget();
    return OwnsWidget(focus) ? FGrids->OwningControl(focus) : nullptr;
}

bool TfmAbstDctBrowser::OwnsWidget(const QWidget* widget) const
{
    // A window of the main window's work area is no window of its own: a
    // widget is the browser's when the browser comes before any window on
    // the way up (a dialog the browser opened is a window of its own).
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // Has to be tested before isWindow: a browser outside the work area is a window itself,
        // and the other order would deny it its own widgets.
        if (w == this)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

void TfmAbstDctBrowser::SetActiveControl(QWidget* control)
{
    if (!control)
        return;
    // In a window that is not shown yet, setFocus is only remembered and brings no focus event, so
    // the change is passed on directly in the next step.
    control->setFocus(Qt::OtherFocusReason);
    OnActiveControlChange(control);
}

// Makes the sender, or for null the current control, the active one and updates the actions for
// it. When that is the main grid over an open database data set, its AfterScroll handler is run as
// well, so whatever depends on the current row catches up with it.
void TfmAbstDctBrowser::OnActiveControlChange(QWidget* sender)
{
    FGrids->SetActiveControl(sender ? sender : ActiveControl());
    QWidget* control = FGrids->ActiveControl();
    UpdateActions(control);
    if (control && control == GetMainGrid()) {
        auto* fds = dynamic_cast<TpFIBDataSet*>(GetDefaultDataSet());
        if (fds && fds->Database() && fds->Active() && fds->AfterScroll)
            fds->AfterScroll(fds);
    }
}

bool TfmAbstDctBrowser::GridIsActive() const
{
    QWidget* control = ActiveControl();
    // The null check matters when a browser has no main grid: two null pointers would otherwise
    // compare equal and count as an active grid.
    return control && control == GetMainGrid();
}

// ---------------------------------------------------------------- read-only and rights

bool TfmAbstDctBrowser::IsLockedInReadOnly(QObject* component) const
{
    // Nothing is locked while the browser is writable. In read-only mode everything is locked
    // except finding, printing, the edit action and the search field. A derived browser that adds
    // a harmless control has to exempt it here.
    if (!BrowserReadOnly())
        return false;
    return !(component == acFind || component == acPrint || component == acEdit || component == edFindText);
}

void TfmAbstDctBrowser::SetBrowserReadOnly()
{
    FBrowserReadOnly = true;
    const QList<QObject*> all = findChildren<QObject*>();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QObject* c = *it;
        if (auto* w = qobject_cast<QWidget*>(c); w && !OwnsWidget(w))
            continue; // the search window and editors keep their own state
        if (!IsLockedInReadOnly(c))
            continue;
        if (auto* action = qobject_cast<QAction*>(c)) {
            // Actions outside alDct, such as the layout reset, are passed over and stay as they
            // are.
            if (action->parent() == alDct)
                DisableAction(action);
        } else if (auto* grid = qobject_cast<TDBGridEh*>(c)) {
            grid->SetReadOnly(true);
            grid->SetEditing(false);
        } else if (auto* tree = qobject_cast<TDBTreeView*>(c)) {
            tree->SetReadOnly(true);
        } else if (auto* control = dynamic_cast<TDBFieldControl*>(c)) {
            // Checked before the plain line edit, so an edit bound to a field is locked through
            // its own SetReadOnly.
            control->SetReadOnly(true);
        } else if (auto* edit = qobject_cast<QLineEdit*>(c); edit && !qobject_cast<TDBGridEh*>(edit->parentWidget())) {
            // A line edit placed directly in a grid is skipped by the condition, because the grid
            // itself has been made read-only above.
            edit->setReadOnly(true);
        }
    }
    // Disabling actions can leave two separators side by side in the menus, so they are tidied
    // once at the end.
    FCommands->HideDoubleSeparators();
}

void TfmAbstDctBrowser::ApplyPrivileges()
{
    // No value means that no right is recorded for this class, and the window stays as it is. A
    // right can only take editing away here; it does not unlock a browser that is already
    // read-only.
    const std::optional<TAccessType> access = Host().PrivilegeAccessOf(ClassName());
    if (access && IsAccessReadOnly(*access) && !BrowserReadOnly())
        SetBrowserReadOnly();
}

// ---------------------------------------------------------------- choosing and closing

void TfmAbstDctBrowser::ChooseCurrent(bool aEdit)
{
    // A single pick takes the current row and ends the dialog; on an empty list nothing happens
    // and the window stays open. A multiple choice goes the way of the OK button. Outside
    // selection, the row is opened for editing only if the caller asked for that and the main grid
    // is active.
    if (BrowseMode == bm4Select) {
        TDataSet* ds = GetDefaultDataSet();
        if (!DataSetHasRecords(ds))
            return;
        Params.SelKey = ds->FieldByName(KeyField()).AsInteger();
        Params.SelName = NamingField().isEmpty() ? QString() : ds->FieldByName(NamingField()).AsString();
        done(mrOk);
    } else if (IsMultiSelect()) {
        bbOkClick();
    } else if (aEdit && GridIsActive()) {
        EditCurrentRecord();
    }
}

void TfmAbstDctBrowser::bbOkClick()
{
    if (BrowserIsSelectionMode()) {
        TDataSet* ds = GetDefaultDataSet();
        // With no records or no key field, Params keeps what it had, and the window closes all the
        // same.
        if (!KeyField().isEmpty() && DataSetHasRecords(ds)) {
            Params.SelKey = ds->FieldByName(KeyField()).AsInteger();
            Params.SelName = NamingField().isEmpty() ? QString() : ds->FieldByName(NamingField()).AsString();
        }
        if (IsMultiSelect())
            FSelection->FillSelectedRecords();
    } else {
        // Marks an ordinary browser as confirmed; DoCloseBrowser reads 1 as the reason to run
        // AfterOkClose.
        MResult = 1;
    }
    // A modal window only ends its dialog and leaves the finishing to the code that ran it. A
    // non-modal one is closed, and closeEvent finishes it.
    if (FModal)
        done(mrOk);
    else
        FrameWindow()->close();
}

void TfmAbstDctBrowser::bbCancelClick()
{
    // The value 2 makes DoCloseBrowser drop the changes, so it must be set before the window
    // closes.
    MResult = 2;
    if (FModal)
        done(mrCancel);
    else
        FrameWindow()->close();
}

void TfmAbstDctBrowser::done(int result)
{
    // Leaving the list posts what is being typed first, so that the choice
    // and the commit see it.
    if (result == mrOk)
        if (TDataSet* ds = GetDefaultDataSet(); ds && ds->IsEditing())
            ds->Post();
    // If Post throws, this line is not reached: the dialog stays open with the row still being
    // edited, and the error goes to the caller.
    QDialog::done(result);
}

// The window to show, hide or close in place of the browser. In the work area that is the
// surrounding subwindow; closing only the browser would leave its empty frame behind.
QWidget* TfmAbstDctBrowser::FrameWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

TCloseAction TfmAbstDctBrowser::CloseForm()
{
    if (FModal) {
        done(mrCancel);
        return caHide;
    }
    // Closing can be refused: when FinishBrowser fails, the event is ignored, close returns false
    // and the caller gets caNone.
    return FrameWindow()->close() ? caFree : caNone;
}

void TfmAbstDctBrowser::closeEvent(QCloseEvent* event)
{
    // A modal window is finished by RunModal after its dialog loop, so here the dialog is merely
    // ended.
    if (FModal) {
        QDialog::closeEvent(event);
        return;
    }
    // The window stays open when the finishing failed, so the user can correct the data and close
    // again.
    if (!FinishBrowser()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Runs the closing work at most once with success; later calls return true at once. EAbort stops
// the closing silently, any other error is shown, and both return false.
bool TfmAbstDctBrowser::FinishBrowser()
{
    if (FFinished)
        return true;
    try {
        DoCloseBrowser();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
        return false;
    }
    // Set only after success, so a failed closing can be repeated. It also tells the destructor
    // that the window has already left the window list.
    FFinished = true;
    emit BrowserClosed();
    return true;
}

void TfmAbstDctBrowser::DoCloseBrowser()
{
    // The position is read while the data set is still open and before the settings are saved
    // below.
    StoreRowPosition();
    // Two ways count as confirmed: the OK button of an ordinary browser (MResult 1) and a choice
    // that RunModal accepted (Canceled false).
    if (MResult == 1 || !Params.Canceled)
        AfterOkClose();
    TFbDatabase* db = Database();
    if (db)
        if (TAbstAttributesList* settings = Host().SettingsOrNull())
            settings->Save();
    // A pending navigation call must not touch the data while the transaction is being settled.
    tmNavigationDelay->stop();
    FLayout->Save();
    // Changes are dropped after Cancel or Escape and in a read-only browser. Closing by the window
    // frame does not set MResult, so in a writable browser it does not drop them.
    const bool dropChanges = MResult == 2 || BrowserReadOnly();
    // Other windows are told only when Finish reports success, because before the commit they
    // would read the old data. An exception here leaves the method before the steps below, so the
    // window stays in the list and its search stays open for another try.
    if (FData->Finish(dropChanges, BrowserReadOnly())) {
        AfterCommit();
        FWindowLink->BroadcastDocListChange();
    }
    FWindowLink->RemoveFromWindowList();
    FSelection->Reset();
    FSearch->Close();
}

// ---------------------------------------------------------------- row position

QString TfmAbstDctBrowser::RowPosVarName(const QString& suffix) const { return ClassName() + suffix; }

void TfmAbstDctBrowser::BindRowPosVar()
{
    // Binds an integer setting with the default 0. Its name joins class name and suffix, so
    // browsers of different classes do not share a position. Without settings nothing is bound.
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->BindUserVar(RowPosVarName(RowPosVarSuffix()), CFGVT_INT, 0);
}

void TfmAbstDctBrowser::StoreRowPosition()
{
    TDataSet* ds = FLayout->RowPosDataSet();
    // An empty list leaves the position stored earlier untouched, and so does a data set without
    // the key field.
    if (!DataSetHasRecords(ds))
        return;
    if (TField* key = ds->FindField(GetRowPosKeyField()))
        FLayout->SetLastRowPos(key->AsInteger());
}

// ---------------------------------------------------------------- accessors

TDataSet* TfmAbstDctBrowser::GetDefaultDataSet() const { return FData->DefaultDataSet(); }

QString TfmAbstDctBrowser::GetWindowCaption() const
{
    // A caption given by the opener wins over the general one.
    if (InParams.CheckExists(QStringLiteral("WindowCaption")))
        return InParams.GetVar(QStringLiteral("WindowCaption")).toString();
    return LCKey(QStringLiteral("DICTIONARY"));
}

QString TfmAbstDctBrowser::GetDefaultNewObjectName() const { return LCKey(QStringLiteral("NEW_OBJECT")); }

TEntryEditorFactory TfmAbstDctBrowser::GetEntryEditorClass() const
{
    // Returns a maker and not an editor, so each call produces a new editor owned by the caller. A
    // derived browser that needs another editor returns its own maker.
    return [](TfmAbstDctBrowser& owner) -> std::unique_ptr<TfmAbstDctEditor> {
        return std::make_unique<TfmAbstDctEntryEditor>(owner);
    };
}

// ---------------------------------------------------------------- messages, keys, help

bool TfmAbstDctBrowser::event(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    if (type >= WM_DOCLIST_CHANGED && type <= 1040) {
        // The number alone is not enough: an event of another class with a type in this range goes
        // on to QDialog.
        if (auto* message = dynamic_cast<TAppMessageEvent*>(event)) {
            RunUserOperation([&] {
                // A change of the document lists is first handed to OnDocListChanged; the refresh
                // comes second and only for the messages the browser wants to refresh on.
                if (type == WM_DOCLIST_CHANGED)
                    OnDocListChanged(*message);
                if (RefreshesOnMessage(type))
                    RefreshList();
            });
            return true;
        }
    }
    // Help opens through F1 and the help button only.
    if (event->type() == QEvent::WhatsThis || event->type() == QEvent::EnterWhatsThisMode)
        return true;
    return QDialog::event(event);
}

void TfmAbstDctBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_0 && (event->modifiers() & Qt::AltModifier)) {
        if (TAppWindowList* list = Host().WindowListOrNull())
            TfmWindowListDlg::ChooseWindow(*list);
        return;
    }
    if (event->key() == Qt::Key_F1 && !(event->modifiers() & Qt::AltModifier)) {
        QWidget* control = ActiveControl();
        // The tag of the active control serves as its help topic: a tag of 120 opens topic 120,
        // while 0, a negative tag or no active control opens topic 0.
        const int context = control ? ControlTag(control) : 0;
        ShowHelpTopic(context > 0 ? context : 0);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // QDialog would treat Escape as a plain reject. Going through bbCancelClick also sets
        // MResult, so the changes are dropped, and it closes a non-modal browser through its
        // frame.
        RunUserOperation([this] { bbCancelClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfmAbstDctBrowser::ShowHelpTopic(int helpContext) { return Host().ShowHelp(this, helpContext); }

// ---------------------------------------------------------------- shared helpers

void TfmAbstDctBrowser::RunUserOperation(const std::function<void()>& operation)
{
    // The error is logged before the message box opens, so the log entry does not wait for the
    // user to dismiss the box.
    RunReported(operation, [this](const std::exception& e) {
        WriteTo(Context().Log, ExceptionMessage(e), CONFMSG_ERROR, LF_TIMESTAMP);
        AppMessageBox(ExceptionMessage(e), CONFMSG_ERROR);
    });
}
