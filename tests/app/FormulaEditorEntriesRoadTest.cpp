// The formula editors opened from the program's menu entries (its basic
// dictionaries' plug-in) on a signed-in application: the formula book
// editor with a button per book, the ration equation systems along the
// children of cattle.
#include "tests/app/AppRawDbFixture.h"

#include "app/plugins/BasicDctPlugin.h"
#include "formulas/forms/QMBookEditor.h"
#include "formulas/forms/RacionEQSysEditor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <climits>

namespace {

// The user's own book and system have negative ids, apart from the delivered ones. The same
// numbers stand as literals in the SQL below and have to change together with these.
constexpr int Delivered = 1, UserBook = -5;
constexpr int UserSystem = -7, Cattle = 4, Cows = 11, Calves = 16;

// Adds a second book that copies the formulas and global scripts of book 1, so the editor has more
// than one book to make buttons for. The book's own row goes in before the rows that carry its id.
class AppQMBookEntry : public AppRawDbTest {
protected:
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into LIB_QM_BOOKS (BOOK_ID, NAME, COMMENT) values (-5, 'Своя', 'копия')"),
                QStringLiteral("insert into LIB_QM_FORMULS (BOOK_ID, RAW_GROUP_ID, RAW_ID, SCRIPT) "
                               "select -5, RAW_GROUP_ID, RAW_ID, SCRIPT from LIB_QM_FORMULS where BOOK_ID = 1"),
                QStringLiteral("insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) select -5, RAW_ID, GS_NAME from LIB_QM_GLOB_SCRIPT where BOOK_ID = 1")};
    }
};

// Does the same for the equation systems: system -7 takes over the scripts and global scripts of
// system 1.
class AppRacionEQSysEntry : public AppRawDbTest {
protected:
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME) values (-7, 'Своя система')"),
                QStringLiteral("insert into RACION_SCRIPT_QLT (RSES_ID, BST_ID, SCRIPT) select -7, BST_ID, SCRIPT from RACION_SCRIPT_QLT where RSES_ID = 1"),
                QStringLiteral("insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) select -7, BST_ID, GS_NAME from RACION_GLOB_SCRIPT where RSES_ID = 1")};
    }
};

TEST_F(AppQMBookEntry, TheMenuEntryOpensTheEditorWithABookButtonPerBook)
{
    // If no entry has the class name, this one keeps an empty Open, and the assertion stops the
    // test before an empty function is called.
    TBasicDctEntry entry;
    for (const TBasicDctEntry& e : BasicDctEntries())
        if (e.ClassName == QStringLiteral("TfmQMBookEditor"))
            entry = e;
    ASSERT_TRUE(entry.Open) << "the entry has its window";
    QWidget* w = entry.Open(App->Context(), nullptr);
    // The entry returns a plain QWidget; qobject_cast gives null for a window of another class, so
    // this also checks which editor was opened.
    auto* editor = qobject_cast<TfmQMBookEditor*>(w);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Система оценки питательности ингредиентов"));
    ASSERT_TRUE(editor->BookButton(Delivered));
    ASSERT_TRUE(editor->BookButton(UserBook));
    EXPECT_EQ(editor->BookButton(UserBook)->text(), QStringLiteral("Своя"));
    EXPECT_NE(editor->CurrentBookID(), INT_MAX);
    EXPECT_TRUE(editor->GlobalScriptsRoot());
    editor->close();
    // A deletion put off by close() waits for the event loop, which a test does not run, so it is
    // carried out here while the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AppRacionEQSysEntry, TheMenuEntryOpensTheSystemsAlongTheChildrenOfCattle)
{
    TBasicDctEntry entry;
    for (const TBasicDctEntry& e : BasicDctEntries())
        if (e.ClassName == QStringLiteral("TfmRacionEQSysEditor"))
            entry = e;
    ASSERT_TRUE(entry.Open);
    auto* editor = qobject_cast<TfmRacionEQSysEditor*>(entry.Open(App->Context(), nullptr));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Системы оценки требований к питательности рациона"));
    for (int system : {1, 2, 3, UserSystem})
        EXPECT_TRUE(editor->BookButton(system)) << system;
    // Nodes are found by the id of the animal kind: cattle itself, then two kinds below it. Kind
    // 24 lies outside that branch and must give no node.
    EXPECT_TRUE(editor->FindNode(Cattle, true));
    EXPECT_TRUE(editor->FindNode(Cows, true));
    EXPECT_TRUE(editor->FindNode(Calves, true));
    EXPECT_FALSE(editor->FindNode(24, true)) << "laying hens are no cattle";
    ASSERT_TRUE(editor->GlobalScriptsRoot());
    EXPECT_EQ(editor->GlobalScriptsRoot()->text(0), QStringLiteral("Глобальные формулы"));
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
