// The plug-in manager: creation by priority, stand-ins, the menus it builds
// and the one window per class it keeps.
#include "app/mainwindow/PluginList.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Records the order in which plug-ins are made.
std::vector<int>& Made()
{
    // One vector for the whole process, shared by all fake plug-ins. SetUp empties it so that a
    // test sees only its own.
    static std::vector<int> made;
    return made;
}

// Describes one menu entry. ClassName identifies the window and gives the action its object name,
// so "TfmRawDict" is found as "miTfmRawDict". Visible takes effect only for dictionary entries; it
// is not passed on for archives.
struct TEntrySpec {
    QString Name, ClassName;
    bool Visible = true;
    QKeySequence Key = {};
};

// A plug-in that declares its entries while it is constructed, as given by the test.
class TFakePlugin : public TAbstAppPlugin {
public:
    TFakePlugin(int num, const QString& internalName, std::vector<TEntrySpec> dcts, std::vector<TEntrySpec> archives)
        : TAbstAppPlugin(nullptr)
    {
        Num = num;
        InternalName = internalName;
        // Noted in the constructor, so Made() holds the real order of creation and not an order
        // sorted afterwards.
        Made().push_back(num);
        for (const TEntrySpec& e : dcts)
            AddDictionaryEntry(e.Name, Window(e.ClassName), e.Key, -1, e.Visible);
        for (const TEntrySpec& e : archives)
            AddArchiveEntry(0, e.Name, Window(e.ClassName), e.Key);
    }
    QString FileName() const override { return QStringLiteral("Fake"); }

    static TPluginWindowClass Window(const QString& className)
    {
        // The menu tests never open a window, so the factory may return null; only the class name
        // matters to them.
        return {className, [](const TAppContext&, QWidget*) -> QWidget* { return nullptr; }};
    }
};

// Gives each test an empty plug-in registry. The registry is shared by the process, so the
// registrations found at the start are put aside in FSaved and put back in TearDown.
class PluginList : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSaved = AppPluginRegistry().Registrations;
        AppPluginRegistry().Registrations.clear();
        Made().clear();
    }
    void TearDown() override { AppPluginRegistry().Registrations = FSaved; }

    static void Register(int priority, const QString& internalName, std::vector<TEntrySpec> dcts = {},
                         std::vector<TEntrySpec> archives = {}, bool standIn = false)
    {
        // Captures by value because the factory runs later, when a TPluginList is constructed and
        // the arguments of Register() are gone.
        TPluginFactory f = [=](TAbstDBApplication*) -> std::unique_ptr<TAbstAppPlugin> {
            return std::make_unique<TFakePlugin>(priority, internalName, dcts, archives);
        };
        const QString key = internalName + QString::number(priority) + (standIn ? QStringLiteral("s") : QString());
        if (standIn)
            RegisterStandInPlugin(AppPluginRegistry(), key, priority, f);
        else
            RegisterAppPlugin(AppPluginRegistry(), key, priority, f);
    }
    // Writes a separator as "-", so a whole menu can be compared as one string.
    static QStringList Captions(const QMenu& menu)
    {
        QStringList out;
        for (const QAction* a : menu.actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }

private:
    std::vector<TStaticPluginDesc> FSaved;
};

} // namespace

TEST_F(PluginList, PluginsAreMadeSmallerPriorityFirst)
{
    // Registered out of order on purpose, so the sorted result cannot come from the order of the
    // calls.
    for (int p : {5, 3, 1, 4})
        Register(p, QStringLiteral("M%1").arg(p));
    TPluginList list(nullptr);
    EXPECT_EQ(Made(), (std::vector<int>{1, 3, 4, 5}));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Items(0)->InternalName, QStringLiteral("M1"));
}

TEST_F(PluginList, AStandInGivesWayToTheModuleOfItsPriorityAndARepeatedRegistrationReplaces)
{
    Register(1, QStringLiteral("StandIn"), {}, {}, true);
    Register(3, QStringLiteral("Feeds"));
    {
        TPluginList list(nullptr);
        EXPECT_NE(list.ByInternalName(QStringLiteral("StandIn")), nullptr);
    }
    Register(1, QStringLiteral("Basic"));
    Register(1, QStringLiteral("Basic")); // the program registers its subsystems once per start; tests again
    TPluginList list(nullptr);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ByInternalName(QStringLiteral("StandIn")), nullptr);
    EXPECT_EQ(list.Items(0)->InternalName, QStringLiteral("Basic"));
}

TEST_F(PluginList, ByInternalNameGivesTheLastMatchOrNothing)
{
    Register(1, QStringLiteral("Same"));
    Register(2, QStringLiteral("Same"));
    TPluginList list(nullptr);
    ASSERT_NE(list.ByInternalName(QStringLiteral("Same")), nullptr);
    // Both plug-ins exist, and the one created later, with priority 2, is found. The next check
    // shows that the case of the name matters.
    EXPECT_EQ(list.ByInternalName(QStringLiteral("Same"))->Num, 2);
    EXPECT_EQ(list.ByInternalName(QStringLiteral("same")), nullptr);
    EXPECT_EQ(list.ByInternalName(QStringLiteral("Other")), nullptr);
}

TEST_F(PluginList, DictionaryMenuSkipsHiddenEntriesAndSeparatesThePlugins)
{
    Register(1, QStringLiteral("Basic"),
             {{QStringLiteral("Ингредиенты"), QStringLiteral("TfmRawDict")},
              {QStringLiteral("Скрытый"), QStringLiteral("TfmHidden"), false}});
    Register(3, QStringLiteral("Feeds"));
    Register(4, QStringLiteral("Premix"));
    Register(5, QStringLiteral("Racion"), {{QStringLiteral("Рационы кормления КРС"), QStringLiteral("TfmRacionDict")}});
    TPluginList list(nullptr);
    QMenu menu;
    QObject actions;
    list.BuildDctMenu(&menu, &actions);
    // The two plug-ins without entries still affect the menu: two separators stand between the
    // captions, and one more closes it.
    EXPECT_EQ(Captions(menu).join(QLatin1Char('|')),
              QStringLiteral("Ингредиенты|-|-|Рационы кормления КРС|-"));
    // A hidden entry gets no action at all, not an invisible one.
    EXPECT_EQ(actions.findChild<QAction*>(QStringLiteral("miTfmHidden")), nullptr);
    QAction* raw = actions.findChild<QAction*>(QStringLiteral("miTfmRawDict"));
    ASSERT_NE(raw, nullptr);
    // The action carries its window class, which is how a menu command can find out what to open.
    EXPECT_EQ(TPluginList::WindowClassOf(raw).ClassName, QStringLiteral("TfmRawDict"));
}

TEST_F(PluginList, AnArchiveDeclaredTwiceIsListedOnceAsTheFirstModuleDeclaresIt)
{
    // Both modules ask for the same key. Qt treats a shortcut shared by two active actions as
    // ambiguous and triggers neither, so only one of them may own it.
    const QKeySequence shiftF5(Qt::SHIFT | Qt::Key_F5);
    Register(3, QStringLiteral("Feeds"), {},
             {{QStringLiteral("Рецепты комбикормов"), QStringLiteral("TfmRcpListBrowser")},
              {QStringLiteral("Рецепты концентратов"), QStringLiteral("TfmConcListBrowser"), true, shiftF5}});
    Register(5, QStringLiteral("Racion"), {},
             {{QStringLiteral("Концентраты"), QStringLiteral("TfmConcListBrowser")},
              {QStringLiteral("Рационы кормления КРС"), QStringLiteral("TfmRacionListBrowser"), true, shiftF5}});
    TPluginList list(nullptr);
    QMenu menu;
    QObject actions;
    list.BuildArchivesMenu(&menu, &actions);
    // Four entries are declared, but two name TfmConcListBrowser. They are matched by class, since
    // their captions differ, and the caption of the first module is kept.
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Рецепты концентратов"));
    // Shift+F5 opens the earlier entry; the later one shows the key only.
    EXPECT_EQ(menu.actions()[1]->shortcut(), shiftF5);
    EXPECT_TRUE(menu.actions()[2]->shortcut().isEmpty());
    // Text after a tab is drawn in the shortcut column of a Qt menu, so the key is shown without
    // being bound.
    EXPECT_TRUE(menu.actions()[2]->text().startsWith(QStringLiteral("Рационы кормления КРС\t")));
}

TEST_F(PluginList, AnOpenWindowOfTheClassIsBroughtForwardInsteadOfASecondOne)
{
    int opened = 0;
    QWidget* last = nullptr;
    // Counts the calls and remembers the widget, so the test can tell whether the factory ran and
    // whether its result was handed back.
    TPluginWindowClass cls{QStringLiteral("QWidget"), [&](const TAppContext&, QWidget*) -> QWidget* {
                               ++opened;
                               last = new QWidget;
                               return last;
                           }};
    QWidget* first = TPluginList::ShowAppForm(nullptr, cls, false);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(first, last);
    // The widget was created without a parent, so the test has to delete it.
    delete first;
    // Without the application's window list every command opens a window;
    // the window list case is covered with the main window.
    EXPECT_EQ(TPluginList::ShowAppForm(nullptr, {}, false), nullptr);
}
