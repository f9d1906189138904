// The module of the basic dictionaries on a signed-in application: its
// names, its entries in menu order with their keys and images, and every
// entry opening its window from the main window's Dictionaries menu.
#include "../AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "app/mainwindow/PluginList.h"
#include "app/plugins/BasicDctPlugin.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

// Checks the basic dictionaries module against a signed-in application, first as data and then
// through the main window. One test compares the plugin's entry list with a literal table, and the
// others trigger menu items or press a shortcut and look for the resulting window by its Qt class
// name. The fixture signs in before each test and holds the main panel, which stays null until a
// test creates it. Tests that open windows close them through the application's window list while
// the panel still exists. TearDown then destroys the panel before the base fixture is taken down.
class BasicDctPlugin : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    void TearDown() override
    {
        Panel.reset();
        AppDbTest::TearDown();
    }
    std::unique_ptr<TfmRootAppPanel> Panel;
};

// One row of the expected menu table. Caption is decoded as UTF-8 because it holds Cyrillic text,
// while ClassName is decoded as Latin-1. An empty Key means that the entry must have no shortcut.
struct TExpected {
    const char* Caption;
    const char* ClassName;
    QKeySequence Key;
    int Image;
};

} // namespace

TEST_F(BasicDctPlugin, IsFoundByItsInternalNameAndListsTheBuiltWindowsInTheModulesOrder)
{
    TPluginList plugins(App.get());
    TAbstAppPlugin* plugin = plugins.ByInternalName(QStringLiteral("Pabulon.Dct.Basic.V46"));
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugins.Items(0), plugin) << "priority 1: first";
    EXPECT_EQ(plugin->Num, 1);
    EXPECT_EQ(plugin->FileName(), QStringLiteral("BasicDct"));
    EXPECT_EQ(plugin->Name, QStringLiteral("Справочники"));
    EXPECT_EQ(plugin->Desc, QStringLiteral("Справочники"));

    // Rows are matched to the plugin's entries by position, so an entry inserted or moved in the
    // menu must be inserted or moved at the same place here.
    const std::vector<TExpected> expected = {
        {"Ингредиенты", "TfmRawDict", QKeySequence(Qt::Key_F5), 15},
        {"Нормативы кормления", "TfmRcpProdDict", QKeySequence(Qt::Key_F6), 16},
        {"Показатели питательности", "TfmQltDict", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), 17},
        {"Группы показателей питательности", "TfmAltQltGroupsDict", QKeySequence(Qt::CTRL | Qt::Key_F7), 17},
        {"Клиенты", "TfmClientsDct", QKeySequence(Qt::Key_F10), 20},
        {"Виды продукции", "TfmProdKindsDct", QKeySequence(Qt::Key_F11), 46},
        {"Рекомендации по вводу компонентов", "TfmRawInputNorms", QKeySequence(Qt::SHIFT | Qt::Key_F10), 59},
        {"Валюты", "TfmCurrencyDct", QKeySequence(Qt::SHIFT | Qt::Key_F11), -1},
        {"Технологическая схема ККЗ", "TfmTechEditor", QKeySequence(Qt::CTRL | Qt::Key_F10), 145},
        {"Виды упаковки продукции", "TfmPackingTypesDct", QKeySequence(), -1},
        // No key: Shift+F10 stays the input recommendations' alone.
        {"Виды комбикормовой продукции", "TfmRcpProdTypesDct", QKeySequence(), 67},
        {"Методы анализа показателей питательности", "TfmLibMethods", QKeySequence(Qt::CTRL | Qt::Key_F12), -1},
        {"Доступность питательных веществ в сырье", "TfmVariatNutDct", QKeySequence(Qt::CTRL | Qt::Key_F11), -1},
        {"Системы оценки питательной ценности сырья", "TfmQMBookEditor", QKeySequence(Qt::CTRL | Qt::Key_F8), 46},
        {"Системы оценки требований к питательности рациона", "TfmRacionEQSysEditor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), 198},
        // No key: Ctrl+F7 stays the nutrient groups' alone.
        {"Виды оборудования", "TfmTechViewEquipment", QKeySequence(), 147},
        {"Шаблоны кормовой программы", "TfmFeedPrgTplDict", QKeySequence(Qt::Key_F9), 156},
        {"Матрицы аддитивности ферментов", "TfmFermentAddMXDict", QKeySequence(), 183},
        {"Фитазная активность", "TfmPhytaseTensorDict", QKeySequence(), 184},
        {"Единицы измерения", "TfmMeasureDct", QKeySequence(), -1},
    };
    // Fatal, because the loop uses one index for both containers and a shorter entry list would be
    // read past its end.
    ASSERT_EQ(plugin->Dictionaries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TPluginEntry& entry = plugin->Dictionaries[i];
        // Adds the class name to a failure message; without it a failing check inside the loop
        // would not say which row it belongs to.
        SCOPED_TRACE(expected[i].ClassName);
        EXPECT_EQ(entry.Name, QString::fromUtf8(expected[i].Caption));
        EXPECT_EQ(entry.WindowClass.ClassName, QString::fromLatin1(expected[i].ClassName));
        EXPECT_EQ(entry.ShortCut, expected[i].Key);
        EXPECT_EQ(entry.ImageIndex, expected[i].Image);
        EXPECT_TRUE(entry.Visible);
    }

    // The whole table: the module's 19 windows in order, the units after them.
    const std::vector<TBasicDctEntry> all = BasicDctEntries();
    // Fatal, because the fixed indexes below reach up to 18. They count from zero in the same
    // order as the table above: index 13 is its fourteenth row, the one with Ctrl+F8.
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front().Caption, QStringLiteral("Ингредиенты"));
    EXPECT_EQ(all.front().ShortCut, QKeySequence(Qt::Key_F5));
    EXPECT_EQ(all[18].Caption, QStringLiteral("Фитазная активность"));
    EXPECT_EQ(all[13].ShortCut, QKeySequence(Qt::CTRL | Qt::Key_F8));
    EXPECT_EQ(all[14].ShortCut, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8));
}

TEST_F(BasicDctPlugin, EveryEntryOfTheMenuOpensItsWindow)
{
    Panel = std::make_unique<TfmRootAppPanel>();
    Panel->show();
    std::vector<QString> modal;
    // Some entries may open a modal dialog, which would hold up the trigger call until it is
    // closed. The driver records the dialog's class and rejects it, so the loop can go on. The
    // list is captured by reference and must outlive the driver.
    TModalDriverScope driver([&](QDialog& dialog) {
        modal.push_back(QString::fromLatin1(dialog.metaObject()->className()));
        dialog.reject();
    });
    for (const TBasicDctEntry& entry : BasicDctEntries()) {
        // An entry with no Open has no window to check here.
        if (!entry.Open)
            continue;
        SCOPED_TRACE(entry.ClassName.toStdString());
        QAction* item = Panel->FindMenuItem(entry.ClassName);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), entry.Caption);
        EXPECT_EQ(item->shortcut(), entry.ShortCut);
        // Remembers how many dialogs were seen before this trigger. With 2 recorded, the entry
        // passes as a dialog only if a third arrives and bears its class name, so an earlier
        // dialog cannot count for it.
        const size_t modalBefore = modal.size();
        item->trigger();
        QApplication::processEvents();
        bool found = modal.size() > modalBefore && modal.back() == entry.ClassName;
        // Otherwise the window must be a child of the work area. Windows of earlier entries are
        // not closed inside the loop, so the whole list is searched by class name.
        for (QMdiSubWindow* sub : Panel->WorkArea->subWindowList())
            found = found || QString::fromLatin1(sub->widget()->metaObject()->className()) == entry.ClassName;
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}

TEST_F(BasicDctPlugin, TheRationModulesPlaceOpensTheRationProducts)
{
    Panel = std::make_unique<TfmRootAppPanel>();
    Panel->show();
    QAction* item = Panel->FindMenuItem(QStringLiteral("TfmRacionProdDict"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Рационы кормления КРС"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
    // No dialog driver is set in this test: the window is accepted only as a child of the work
    // area.
    item->trigger();
    QApplication::processEvents();
    bool found = false;
    for (QMdiSubWindow* sub : Panel->WorkArea->subWindowList())
        found = found || QString::fromLatin1(sub->widget()->metaObject()->className()) == QStringLiteral("TfmRacionProdDict");
    EXPECT_TRUE(found);
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}

TEST_F(BasicDctPlugin, ShiftF10OpensTheInputRecommendationsAndTheProductTypesOpenFromTheMenu)
{
    Panel = std::make_unique<TfmRootAppPanel>();
    Panel->show();
    Panel->activateWindow();
    // Qt matches a window shortcut only while its window is active, so the key press below must
    // wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
    // True if the work area holds a child window of exactly this class, whatever else is open;
    // false when it is empty.
    const auto opened = [&](const QString& className) {
        for (QMdiSubWindow* sub : Panel->WorkArea->subWindowList())
            if (QString::fromLatin1(sub->widget()->metaObject()->className()) == className)
                return true;
        return false;
    };
    // One item answers the key: the recommendations open.
    QTest::keyClick(Panel.get(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    // Were Shift+F10 set on two enabled actions, Qt would treat the key as ambiguous and trigger
    // neither, so this check would fail.
    EXPECT_TRUE(opened(QStringLiteral("TfmRawInputNorms")));
    // Must be checked before the product types are opened from the menu below, since that window
    // then stays in the work area.
    EXPECT_FALSE(opened(QStringLiteral("TfmRcpProdTypesDct")));

    QAction* types = Panel->FindMenuItem(QStringLiteral("TfmRcpProdTypesDct"));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->text(), QStringLiteral("Виды комбикормовой продукции"));
    EXPECT_TRUE(types->shortcut().isEmpty());
    types->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(opened(QStringLiteral("TfmRcpProdTypesDct")));
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}
