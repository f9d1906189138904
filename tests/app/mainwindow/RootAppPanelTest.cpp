// The main window on a real database: its menus from the plug-ins, cut down
// by the user's rights, its title, one window per class and the database
// switch.
#include "../AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "app/mainwindow/PluginList.h"
#include "core/database/DatabaseList.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "core/forms/HelpViewer.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/system/SettingsStore.h"
#include "platform/ui/WindowFit.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdKindsDct.h"
#include "localisation/LCStrings.h"
#include "dictionaries/raw/forms/BookBrowser.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "dictionaries/reference/forms/CurrencyDctBrowser.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QPushButton>
#include <QTextBrowser>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>

namespace {

// The ration module's dictionary without its archive.
class TRacionDictionaryOnly : public TAbstAppPlugin {
public:
    // Fills in the module's identity and one dictionary entry. The entry holds a window class name
    // beside a factory lambda, so no window is made here; ShowProdDict runs when the menu command
    // calls the factory.
    explicit TRacionDictionaryOnly(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        Num = 5;
        InternalName = QStringLiteral("Pabulon.Calc.Racion.V2008");
        Name = LC("Рационы кормления КРС");
        AddDictionaryEntry(LC("Рационы кормления КРС"),
                           {QStringLiteral("TfmRacionProdDict"),
                            [](const TAppContext& c, QWidget* o) -> QWidget* { return TfmRcpProdDict::ShowProdDict(c, o, 24); }},
                           QKeySequence(Qt::CTRL | Qt::Key_F9), 16, true);
    }
    QString FileName() const override { return QStringLiteral("Racion"); }
};

// The fixture does not build the main window in SetUp. Each test calls MakeWindow() when its own
// preparations are done, because the database list, the rights and the plug-in registrations have
// to be in place before the menus are made. Second stays empty until WriteDbList() has run.
class RootAppPanel : public AppDbTest {
protected:
    // The main window with the modules these tests register themselves (the
    // roads of the compound-feed, premix and ration archives have their own
    // tests): the ration module keeps its dictionary only.
    void SetUp() override
    {
        AppDbTest::SetUp();
        auto& list = AppPluginRegistry().Registrations;
        // remove_if keeps the remaining registrations in their relative order, which matters
        // because the menu test compares captions in order. If none of the three keys is present
        // it returns end(), and erase gets an empty range and changes nothing.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const TStaticPluginDesc& d) {
                                      return d.Key == QStringLiteral("TMixedFeedsPlugin")
                                             || d.Key == QStringLiteral("TPremixPlugin")
                                             || d.Key == QStringLiteral("TRacionPlugin");
                                  }),
                   list.end());
        // The replacement goes in under a key of its own, one that the filter above does not
        // match.
        RegisterStandInPlugin(AppPluginRegistry(), QStringLiteral("TRacionDictionaryOnly"), 5, PluginFactory<TRacionDictionaryOnly>());
    }
    // The database list: the copy as "Main", a second copy as "Second".
    void WriteDbList()
    {
        Second = Dir.filePath(QStringLiteral("second.fdb"));
        // QFile::copy returns false when the target exists, so the second database must not be
        // there yet. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(QFile::copy(DbFile, Second));
        QFile ini(Dir.filePath(QStringLiteral("db.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Main is Site0 and carries the default mark, Second is Site1; SwitchDatabase(1) in a
        // later test relies on this numbering. The two-argument arg() fills both places in one
        // pass, so a percent sign in a path is not taken for a placeholder. The file is flushed
        // and closed when ini leaves the scope, so call this before Create().Connect().
        ini.write(QStringLiteral("[Site0]\nDefault=1\nName=Main\nDBName=%1\n[Site1]\nName=Second\nDBName=%2\n")
                      .arg(DbFile, Second)
                      .toUtf8());
    }
    TfmRootAppPanel& MakeWindow()
    {
        // The new window is built first and the previous one is destroyed by the assignment, so
        // for a moment both exist and a reference from an earlier call is dead afterwards. A test
        // that needs the old window gone beforehand resets Panel itself, as the archive test does.
        Panel = std::make_unique<TfmRootAppPanel>();
        return *Panel;
    }
    // Gives the texts of the visible entries in menu order, without separators. Comparing the
    // result therefore checks order, completeness and visibility in one step; a hidden action
    // counts as absent.
    static QStringList Captions(const QMenu* menu)
    {
        QStringList out;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                out << a->text();
        return out;
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture takes down what was set up ahead of it,
        // the reverse of the order of construction.
        Panel.reset();
        AppDbTest::TearDown();
    }

    QString Second;
    std::unique_ptr<TfmRootAppPanel> Panel;
};

} // namespace

TEST_F(RootAppPanel, MenusListTheModulesWindowsAndTheTitleTheDatabase)
{
    WriteDbList();
    Create().Connect();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    EXPECT_EQ(Captions(w.miDictionariesList),
              (QStringList{QStringLiteral("Ингредиенты"), QStringLiteral("Нормативы кормления"), QStringLiteral("Показатели питательности"), QStringLiteral("Группы показателей питательности"),
                           QStringLiteral("Клиенты"), QStringLiteral("Виды продукции"), QStringLiteral("Рекомендации по вводу компонентов"),
                           QStringLiteral("Валюты"), QStringLiteral("Технологическая схема ККЗ"), QStringLiteral("Виды упаковки продукции"), QStringLiteral("Виды комбикормовой продукции"),
                           QStringLiteral("Методы анализа показателей питательности"), QStringLiteral("Доступность питательных веществ в сырье"),
                           QStringLiteral("Системы оценки питательной ценности сырья"), QStringLiteral("Системы оценки требований к питательности рациона"),
                           QStringLiteral("Виды оборудования"), QStringLiteral("Шаблоны кормовой программы"), QStringLiteral("Матрицы аддитивности ферментов"), QStringLiteral("Фитазная активность"),
                           QStringLiteral("Единицы измерения"), QStringLiteral("Рационы кормления КРС"), QStringLiteral("Планирование закупок сырья"),
                           QStringLiteral("Планирование закупок сырья для рационов"),
                           QStringLiteral("Планирование закупок сырья для рационов выбранных программ"),
                           QStringLiteral("Расчет потребности в кормах"), QStringLiteral("Шаблоны алгоритмов расчета цены"), QStringLiteral("Алгоритм расчета цены"),
                           QStringLiteral("Стоимостные показатели")}));
    EXPECT_TRUE(w.miArchiveList->actions().isEmpty());
    // menuAction() is the item by which a submenu hangs in its parent. Its visibility is separate
    // from the submenu's contents, so an empty menu and a hidden menu are two checks.
    EXPECT_FALSE(w.miArchiveList->menuAction()->isVisible());
    // The name in brackets is the Name of the default site in db.ini, not the file name. Start and
    // end of the title are checked apart, which leaves the version number between them free to
    // change.
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" [База данных: Main]"))) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("ПАБУЛОН v.")));
    // Sign-in with a name is off: "Войти под другим пользователем" is hidden.
    EXPECT_FALSE(w.acLogin->isVisible());
    // The fixed windows are reachable; the report designer is not built.
    for (const char* name : {"miLangSetting", "miShowLogMessages", "miTransDB", "miTransUI", "miExit"}) {
        // FindMenuItem() is asked here for fixed items by their own names and in other tests for
        // window classes. The null check must be fatal, as the next line uses the pointer.
        QAction* a = w.FindMenuItem(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    EXPECT_TRUE(w.miManageReports->isEnabled()); // the template editor
    // Building and showing the window on a working database must not raise a message box.
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(RootAppPanel, OpensMaximisedTheFirstTimeThenAsTheUserLeftIt)
{
    Start();
    ASSERT_TRUE(Online());
    // Without a stored placement ShowAsLeft() takes its first-time branch. The key is deleted
    // explicitly so that a placement left by an earlier run cannot decide the result.
    TSettingsStore(TRegRoot::CurrentUser).DeleteKey(TfmRootAppPanel::PlacementKey());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TfmRootAppPanel& w = MakeWindow();
        w.ShowAsLeft();
        EXPECT_TRUE(w.isMaximized());
        // The width is compared with nine tenths of the available screen, in whole numbers: for
        // 1366 pixels the bound is 12294 / 10 = 1229. This leaves room for the window's borders.
        EXPECT_GE(w.width(), avail.width() * 9 / 10);
        // The user makes it smaller and closes the program.
        // The window system takes the state and the size in its own time
        // (a loaded machine shows the steps in between).
        w.showNormal();
        // QTRY_VERIFY runs the event loop until the condition holds or its time is up. The window
        // must have left the maximised state before the size is set, otherwise the late change of
        // state could override the 800 by 500.
        QTRY_VERIFY(!w.isMaximized());
        w.setGeometry(40, 50, 800, 500);
        QTRY_COMPARE(w.size(), QSize(800, 500));
        // The placement is stored by a direct call, so this test does not depend on the close
        // event.
        w.SavePlacement();
    }
    // This call destroys the first window, which is why its reference was confined to the block
    // above. What the second window knows of size and state can only come from the stored
    // placement.
    TfmRootAppPanel& again = MakeWindow();
    again.ShowAsLeft();
    EXPECT_FALSE(again.isMaximized());
    QTRY_COMPARE(again.size(), QSize(800, 500));
}

// A plain TEST without the database fixture: the first two functions are pure arithmetic on
// rectangles and sizes, and the last part needs just a screen.
TEST(WindowFit, AWindowLargerThanTheScreenIsFittedAndAChildGetsAUsefulSize)
{
    const QRect screen(0, 0, 1366, 768);
    // The third case is moved but not resized: 900 + 600 = 1500 passes the right edge, so x
    // becomes 1366 - 600 = 766, and y becomes 768 - 400 = 368. The second is cut in width alone.
    // The last is too large both ways and starts outside, so it ends up as the whole screen. A
    // frame that already fits comes back unchanged.
    const struct {
        QRect Frame, Fitted;
    } cases[] = {{QRect(100, 100, 600, 400), QRect(100, 100, 600, 400)},
                 {QRect(0, 0, 1644, 700), QRect(0, 0, 1366, 700)},
                 {QRect(900, 500, 600, 400), QRect(766, 368, 600, 400)},
                 {QRect(-50, -20, 2000, 900), QRect(0, 0, 1366, 768)}};
    for (const auto& c : cases)
        EXPECT_EQ(FitRectInto(c.Frame, screen), c.Fitted) << c.Frame.x() << "," << c.Frame.width();
    // A small child is raised to four fifths of the room: 1000 gives 800 and 600 gives 480.
    EXPECT_EQ(UsefulChildSize(QSize(300, 200), QSize(1000, 600)), QSize(800, 480));
    // Width and height are treated separately. 950 lies between 800 and 1000 and is kept, while
    // 700 exceeds the room and is cut to 600.
    EXPECT_EQ(UsefulChildSize(QSize(950, 700), QSize(1000, 600)), QSize(950, 600));

    // A real window wider than the screen, as it shows.
    TWindowFitter::Install();
    QWidget wide;
    // 300 pixels more than the screen offers, so the check below fails if the fitter does nothing.
    wide.resize(QGuiApplication::primaryScreen()->availableGeometry().width() + 300, 300);
    wide.show();
    // frameGeometry() includes the window's frame, which width() leaves out; the frame too has to
    // fit on the screen.
    EXPECT_LE(wide.frameGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(RootAppPanel, AMenuCommandOpensOneWindowPerClassInTheWorkArea)
{
    Start();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    TWindowFitter::Install();
    w.ShowAsLeft();
    // The entry is found by the class name of the window it opens, so the test does not depend on
    // the caption or its place in the menu.
    QAction* currencies = w.FindMenuItem(QStringLiteral("TfmCurrencyDct"));
    ASSERT_NE(currencies, nullptr);
    currencies->trigger();
    ASSERT_EQ(w.WorkArea->subWindowList().size(), 1);
    // The work area holds QMdiSubWindow frames; the dictionary window itself is the widget inside
    // one. Its class is read through the meta object, which gives the run-time type.
    QWidget* opened = w.WorkArea->subWindowList()[0]->widget();
    EXPECT_STREQ(opened->metaObject()->className(), "TfmCurrencyDct");
    // The second command must find the window that is already open. The count is checked in the
    // work area and in the application's own window list, since the two are kept separately and
    // must agree.
    currencies->trigger();
    EXPECT_EQ(w.WorkArea->subWindowList().size(), 1);
    EXPECT_EQ(App->WindowList->Count(), 1);
    // The window menu lists it by its caption, and its entry brings it up.
    QApplication::processEvents();
    EXPECT_TRUE(w.miWindowList->menuAction()->isVisible());
    EXPECT_EQ(Captions(w.miWindowList), QStringList{opened->windowTitle()});
    // Two empty texts would also satisfy the comparison above, so an empty title is ruled out
    // here.
    ASSERT_FALSE(opened->windowTitle().isEmpty());
    // It opens at a size to work in, inside the work area.
    const QSize room = w.WorkArea->viewport()->size();
    const QRect frame = w.WorkArea->subWindowList()[0]->geometry();
    // Three quarters is a looser bound than the four fifths of UsefulChildSize: in a room 1000
    // wide the window should get 800 and the test asks for 750.
    EXPECT_GE(frame.width(), room.width() * 3 / 4);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(frame)) << frame.width() << "x" << frame.height();
    // Closing the windows for a switch of the database.
    EXPECT_TRUE(App->WindowList->CloseAllWindows(&w));
}

TEST_F(RootAppPanel, ChoosingAWindowInTheWindowsMenuBringsItToTheFront)
{
    Start();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    w.ShowAsLeft();
    w.FindMenuItem(QStringLiteral("TfmCurrencyDct"))->trigger();
    w.FindMenuItem(QStringLiteral("TfmProdKindsDct"))->trigger();
    // Two windows are required before the loop, which puts whatever is not the currency window
    // into kinds.
    ASSERT_EQ(w.WorkArea->subWindowList().size(), 2);
    QMdiSubWindow *currencies = nullptr, *kinds = nullptr;
    // The conditional expression yields one of the two pointer variables itself, and the
    // assignment stores the sub-window there. If both windows were of the same class one pointer
    // would stay null, which the checks after the loop catch.
    for (QMdiSubWindow* sub : w.WorkArea->subWindowList())
        (QString::fromLatin1(sub->widget()->metaObject()->className()) == QLatin1String("TfmCurrencyDct") ? currencies : kinds) = sub;
    ASSERT_NE(currencies, nullptr);
    ASSERT_NE(kinds, nullptr);
    // The currencies are put away to an icon; the user works in the product kinds.
    currencies->showMinimized();
    QApplication::processEvents();
    w.WorkArea->setActiveSubWindow(kinds);
    QApplication::processEvents();
    // Confirms the starting point. If the currencies were active already, the check after the
    // click would pass without the menu having done anything.
    ASSERT_EQ(w.WorkArea->activeSubWindow(), kinds);
    // The user opens "Окна" and clicks the currencies' entry.
    QAction* entry = nullptr;
    // The entry is matched by the window's title, so the two titles have to differ for the right
    // one to be found.
    for (QAction* a : w.miWindowList->actions())
        if (a->text() == currencies->widget()->windowTitle())
            entry = a;
    ASSERT_NE(entry, nullptr) << Captions(w.miWindowList).join(QLatin1Char('|')).toStdString();
    // popup() returns at once, whereas exec() would block the test until the menu closed. The
    // click needs the menu visible, because actionGeometry() is meaningful when the menu has been
    // laid out.
    w.miWindowList->popup(w.mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(w.miWindowList->isVisible());
    // A real mouse click in the menu's own coordinates takes the same path as the user's,
    // including the closing of the menu and its effect on the active window, which trigger() would
    // pass by.
    QTest::mouseClick(w.miWindowList, Qt::LeftButton, {}, w.miWindowList->actionGeometry(entry).center());
    QApplication::processEvents();
    EXPECT_EQ(w.WorkArea->activeSubWindow(), currencies);
    EXPECT_FALSE(currencies->isMinimized());
    // StackingOrder lists the windows from the bottom to the top, so the last one is in front.
    // Being active, restored and in front are three separate states and each is checked.
    EXPECT_EQ(w.WorkArea->subWindowList(QMdiArea::StackingOrder).last(), currencies) << "in front of the others";
    // The window list (Alt+0) brings a window forward the same way.
    SwitchToWindow(kinds->widget());
    EXPECT_EQ(w.WorkArea->activeSubWindow(), kinds);
    EXPECT_EQ(w.WorkArea->subWindowList(QMdiArea::StackingOrder).last(), kinds);
    EXPECT_TRUE(App->WindowList->CloseAllWindows(&w));
}

TEST_F(RootAppPanel, AWindowDeniedToTheUserLosesItsEntryAReadOnlyOneKeepsIt)
{
    // The rows of USER_PRIVILEGES refer to privileges by number. Looking the number up by class
    // name keeps the test independent of how the table was filled.
    const auto privilegeID = [&](const char* name) {
        return Scalar(QStringLiteral("select PRIVILEGE_ID from PRIVILEGES_DCT where PRIVILEGE_NAME = ?"),
                      {QString::fromLatin1(name)});
    };
    // The user and the rights are inserted before Start(), so they are in the database when the
    // application connects and the security data are first needed.
    Exec(QStringLiteral("insert into USERS (USER_ID, USER_NAME, IS_GROUP) values (50, 'ivan', 0)"));
    // In these rows the last value 14 belongs to the items expected to vanish, and 3 and 6 to
    // those expected to stay. The price lists get no row, which is a case of its own.
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9001, 50, ?, 14)"), {privilegeID("TfmCurrencyDct")});
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9002, 50, ?, 3)"), {privilegeID("TfmProdKindsDct")});
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9003, 50, 1, 14)"));
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9004, 50, 101, 14)"));
    Exec(QStringLiteral("insert into USER_PRIVILEGES values (9005, 50, 3, 6)")); // report_setting
    Start();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    SecDM->SetCurrentUser(SecDM->GetUser(50));
    // The window was built before user 50 became the current one, so its menus have to be cut down
    // again. SetCurrentUser() comes first because ApplySecurity() works from the current user.
    w.ApplySecurity();
    // For a denied window the lookup itself gives null. Code that triggers an entry by class name
    // has to expect this for a user with fewer rights.
    EXPECT_EQ(w.FindMenuItem(QStringLiteral("TfmCurrencyDct")), nullptr);
    EXPECT_NE(w.FindMenuItem(QStringLiteral("TfmProdKindsDct")), nullptr);
    EXPECT_FALSE(Captions(w.miDictionariesList).contains(QStringLiteral("Валюты")));
    EXPECT_TRUE(Captions(w.miDictionariesList).contains(QStringLiteral("Виды продукции")));
    // The settings and the users window are denied, the report settings
    // not: the Settings submenu stays for them; a privilege the user holds
    // no level of (the price lists) hides its entry too.
    EXPECT_FALSE(w.miGeneralStng->isVisible());
    EXPECT_FALSE(w.acUserGroup->isVisible());
    EXPECT_TRUE(w.miManageReports->isVisible());
    EXPECT_TRUE(w.miSysSettingDlg->menuAction()->isVisible());
    EXPECT_FALSE(w.miHotRawList->isVisible());
    // The report settings were what kept the submenu alive. With this row gone, nothing visible is
    // left in it and the submenu must hide as well.
    Exec(QStringLiteral("delete from USER_PRIVILEGES where USER_PRIVILEGE_ID = 9005"));
    // The change was made directly in the table, so the security data are read again and the user
    // is fetched anew before the rights are applied.
    SecDM->InitMembers();
    SecDM->SetCurrentUser(SecDM->GetUser(50));
    w.ApplySecurity();
    EXPECT_FALSE(w.miSysSettingDlg->menuAction()->isVisible());
}

TEST_F(RootAppPanel, WithoutADatabaseOnlyTheSystemAndHelpItemsRemain)
{
    // Create() without Connect(): the first connection attempted is the one to the missing file.
    Create();
    App->SwitchToNewDB(-1, Dir.filePath(QStringLiteral("missing.fdb")));
    // The failure is asserted before the window is built; with a working connection the
    // expectations below would test the wrong state.
    ASSERT_TRUE(App->MainDBConnection()->DBFailed());
    Boxes.Clear();
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    EXPECT_TRUE(w.miDictionariesList->actions().isEmpty());
    EXPECT_FALSE(w.miDictionariesList->menuAction()->isVisible());
    EXPECT_FALSE(w.miHotRawList->isVisible());
    // No window can have been opened yet, so the windows menu has nothing to list and is hidden
    // too.
    EXPECT_FALSE(w.miWindowList->menuAction()->isVisible());
    EXPECT_TRUE(w.miSysSettings->menuAction()->isVisible());
    EXPECT_TRUE(w.miTransUI->isVisible());
    EXPECT_TRUE(w.miExit->isVisible());
    EXPECT_FALSE(w.miGeneralStng->isVisible());
}

TEST_F(RootAppPanel, SwitchingTheDatabaseRebuildsTheMenusAndTheTitle)
{
    WriteDbList();
    Create().Connect();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    // The number of entries is kept for comparison after the switch. The second database is a copy
    // of the first, so the rebuilt menu must have the same size: fewer would mean lost entries,
    // more would mean entries added twice.
    const auto entries = Captions(w.miDictionariesList).size();
    ASSERT_GT(entries, 0);
    // An open window is needed to show that the switch closes the windows that belong to the old
    // database.
    w.FindMenuItem(QStringLiteral("TfmCurrencyDct"))->trigger();
    ASSERT_EQ(App->WindowList->Count(), 1);
    // The index counts from zero in the order of the sites in db.ini, so 1 is Second.
    ASSERT_TRUE(w.SwitchDatabase(1));
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->MainDBConnection()->fdbApp->DatabaseName(), Second);
    EXPECT_EQ(App->WindowList->Count(), 0);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" [База данных: Second]"))) << w.windowTitle().toStdString();
    EXPECT_EQ(Captions(w.miDictionariesList).size(), entries);
    // The choice is kept for the next start.
    TAppDataBasesList again(nullptr, HostInfo::UserConfigDir()); // the user's own list
    // A fresh list object sees what was stored, not what the running application remembers. In
    // db.ini the default mark still stands at Main, so the answer Second shows that the user's
    // choice takes precedence.
    EXPECT_EQ(again.DefaultDB().Name, QStringLiteral("Second"));
}

namespace {

// An archive module of the test: the currency list stands in for an archive window.
class TArchiveTestPlugin : public TAbstAppPlugin {
public:
    // Both archive entries use window classes that the dictionaries menu opens as well. The class
    // name is what gets stored at close, so ordinary dictionary windows are enough to test the
    // reopening.
    explicit TArchiveTestPlugin(TAbstDBApplication* app) : TAbstAppPlugin(app)
    {
        InternalName = QStringLiteral("Test.Archive");
        AddArchiveEntry(0, QStringLiteral("Валюты (архив)"), DctBrowserClass<TfmCurrencyDct>());
        AddArchiveEntry(1, QStringLiteral("Виды продукции (архив)"), DctBrowserClass<TfmProdKindsDct>());
    }
    QString FileName() const override { return QStringLiteral("Test"); }
};

} // namespace

TEST_F(RootAppPanel, TheArchiveActiveAtCloseIsReopenedAtTheNextStart)
{
    // Registered before Start(), so that the application finds the module when it sets up its
    // plug-ins.
    RegisterAppPlugin<TArchiveTestPlugin>(AppPluginRegistry(), 3);
    // The guard runs on leaving the test, also when an ASSERT returns early, so the module does
    // not reach the menus of later tests. It removes by priority, so no other registration may use
    // 3.
    const auto unregister = qScopeGuard([] {
        auto& list = AppPluginRegistry().Registrations;
        list.erase(std::remove_if(list.begin(), list.end(), [](const TStaticPluginDesc& d) { return d.Priority == 3; }),
                   list.end());
    });
    Start();
    ASSERT_TRUE(Online());
    {
        // No stored class: the first archive opens.
        TfmRootAppPanel& w = MakeWindow();
        w.show();
        // No command was given: showing the main window opened the archive by itself.
        ASSERT_EQ(w.WorkArea->subWindowList().size(), 1);
        EXPECT_STREQ(w.WorkArea->subWindowList()[0]->widget()->metaObject()->className(), "TfmCurrencyDct");
        // Opens the second window and makes it the active one, so the stored class must differ
        // from the one that opened by default.
        w.FindMenuItem(QStringLiteral("TfmProdKindsDct"))->trigger();
        EXPECT_TRUE(w.miArchiveList->menuAction()->isVisible());
        // close() sends the close event; deleting the window does not. Without this line the reset
        // below would destroy the window with no session saved.
        w.close(); // through the title bar: the session is saved
        EXPECT_EQ(TfmRootAppPanel::GetLastActiveArchiveClass(), QStringLiteral("TfmProdKindsDct"));
    }
    // The old window has to be gone before Start() sets up the application a second time, because
    // it was built on the earlier one.
    Panel.reset();
    Start();
    TfmRootAppPanel& again = MakeWindow();
    again.show();
    ASSERT_EQ(again.WorkArea->subWindowList().size(), 1);
    EXPECT_STREQ(again.WorkArea->subWindowList()[0]->widget()->metaObject()->className(), "TfmProdKindsDct");
    EXPECT_TRUE(again.WorkArea->subWindowList()[0]->isMaximized());
    App->WindowList->CloseAllWindows(&again);
}

TEST_F(RootAppPanel, TheHelpMenuOpensTheReferenceBooksOfTheComponents)
{
    WriteDbList();
    Create().Connect();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    for (const auto& [item, book] : {std::pair{w.miRawProperties, 1}, std::pair{w.miQltProperties, 2}}) {
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QApplication::processEvents();
        // The list is collected anew for each menu item, but the book opened by the first item may
        // still be there at the second. The test therefore looks for the number among those found
        // and does not compare the whole list.
        std::vector<int> books;
        // A book may stand alone or sit inside another window. findChildren() does not include the
        // object it is called on, so the top-level window is added separately; the cast gives null
        // for other classes, hence the check in the inner loop. Finding the same book twice does
        // no harm to the search.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QList<TfmBookBrowser*> found = top->findChildren<TfmBookBrowser*>();
            found << qobject_cast<TfmBookBrowser*>(top);
            for (TfmBookBrowser* b : found)
                if (b)
                    books.push_back(b->BookID());
        }
        EXPECT_NE(std::find(books.begin(), books.end(), book), books.end()) << book;
    }
    EXPECT_TRUE(App->WindowList->CloseAllWindows(&w));
}

TEST_F(RootAppPanel, HelpOpensTheContentsAndAWindowsHelpButtonItsOwnPage)
{
    Start();
    ASSERT_TRUE(Online());
    // The program folder of the test gets the shipped help.
    const QString helpDir = App->StartupDir + QStringLiteral("help");
    QDir().mkpath(helpDir);
    // The pages are copied before the help is first asked for. They go into the folder under
    // StartupDir, so the test reads its own copy.
    for (const QString& name : QDir(testing_support::ProgramDir() + QStringLiteral("/help")).entryList(QDir::Files))
        QFile::copy(testing_support::ProgramDir() + QStringLiteral("/help/") + name, helpDir + QLatin1Char('/') + name);
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    w.miHelpHelp->trigger();
    TfmHelpViewer* viewer = TfmHelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The file name alone is compared, since the folder differs from run to run. The text check
    // after it shows that the page was really loaded.
    EXPECT_EQ(QFileInfo(viewer->Browser()->source().toLocalFile()).fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("Ингредиенты")));

    // The currency window's "Помощь" shows the currency page in the same window.
    w.FindMenuItem(QStringLiteral("TfmCurrencyDct"))->trigger();
    ASSERT_EQ(w.WorkArea->subWindowList().size(), 1);
    auto* browser = qobject_cast<TfmAbstDctBrowser*>(w.WorkArea->subWindowList()[0]->widget());
    ASSERT_NE(browser, nullptr);
    browser->bbHelp->click();
    // The same object must serve both calls. A second viewer would leave the first one open with
    // an outdated page.
    EXPECT_EQ(TfmHelpViewer::Current(), viewer);
    EXPECT_EQ(QFileInfo(viewer->Browser()->source().toLocalFile()).fileName(), QStringLiteral("TfmCurrencyDct.html"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Валюты — справка Пабулона"));
    // A link goes to the contents.
    viewer->findChild<QAction*>(QStringLiteral("acContents"))->trigger();
    EXPECT_EQ(QFileInfo(viewer->Browser()->source().toLocalFile()).fileName(), QStringLiteral("index.html"));
    // Every window of the menus that is built has a page of its own.
    for (QAction* a : w.miDictionariesList->actions()) {
        // An action that opens no window has an empty class name and is skipped, as are hidden
        // ones. For the rest, the class name plus .html is the rule for the page's file name, so a
        // new dictionary window needs a page named after its class.
        const QString cls = TPluginList::WindowClassOf(a).ClassName;
        if (!cls.isEmpty() && a->isVisible()) {
            EXPECT_TRUE(QFileInfo::exists(helpDir + QLatin1Char('/') + cls + QStringLiteral(".html"))) << cls.toStdString();
        }
    }
    // Without the environment variable no picture is taken, so an ordinary run writes nothing
    // here.
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    if (!shots.isEmpty()) {
        TfmHelpViewer::ShowPage(helpDir, QStringLiteral("TfmRawDict.html"));
        // Gives the new page time to be laid out and painted before it is grabbed.
        QTest::qWait(100);
        viewer->grab().save(shots + QStringLiteral("/help-raw-materials.png"));
    }
    viewer->close();
    EXPECT_TRUE(App->WindowList->CloseAllWindows(&w));
}

TEST_F(RootAppPanel, ThePriceListsOpenModallyOnNoListAndNoClient)
{
    WriteDbList();
    Create().Connect();
    ASSERT_TRUE(Online());
    TfmRootAppPanel& w = MakeWindow();
    w.show();
    ASSERT_TRUE(w.miHotRawList->isVisible());
    ASSERT_TRUE(w.miHotRawList->isEnabled());
    int shown = 0;
    // The driver must exist before the command is triggered: a modal window holds trigger() until
    // it is closed, so the checks run in this callback. reject() at its end closes the window and
    // lets the test go on.
    TDialogDriver<TfmPriceList> driver([&](TfmPriceList& window) {
        ++shown;
        EXPECT_EQ(window.BrowseMode, bm4Browse);
        EXPECT_EQ(window.InParams.GetVar(QStringLiteral("ClientID")).toInt(), 0);
        window.reject();
    });
    w.miHotRawList->trigger();
    // Expectations in a callback that was not called cannot fail. The count shows that it ran, and
    // that it ran once.
    EXPECT_EQ(shown, 1);
}
