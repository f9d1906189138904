// The compound-feed archive of a signed-in application, opened from the
// main menu on the demo recipes, searched as a user does: F8 asks for a
// recipe number with the cursor in its field, F7 finds a recipe by a word
// of its product as well as by its number.
#include "tests/app/ArchiveRoadSupport.h"

#include "app/RootAppPanel.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/AbstSearch.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class RcpArchiveFind : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo recipes";
        Start();
        ASSERT_TRUE(Online());
        ShowMainWindow({1200, 800});
        ASSERT_NE(OpenArchiveFromMenu(), nullptr);
        ASSERT_GT(Archive->DefaultDataSet()->RecordCount(), 1) << "the demo recipes";
    }
    // The key pressed in the archive's list, as the user does.
    void Press(Qt::Key key)
    {
        // The main window is the active one (again, after a dialog).
        Panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
        Archive->dgrDDB->setFocus();
        QApplication::processEvents();
        QTest::keyClick(Archive->dgrDDB, key);
        QApplication::processEvents();
    }
    QString Current(const char* field) const
    {
        return Archive->DefaultDataSet()->FieldByName(QString::fromLatin1(field)).AsString();
    }
    // Moves the list to its first row.
    void ToFirstRow()
    {
        Archive->DefaultDataSet()->First();
        QApplication::processEvents();
    }
};

TEST_F(RcpArchiveFind, F8AsksForTheRecipeNumberWithTheCursorInItsField)
{
    // The number of a recipe other than the current one.
    TDataSet* ds = Archive->DefaultDataSet();
    ds->Last();
    const QString wanted = Current("DOC_NUM");
    const int wantedID = ds->FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    ToFirstRow();
    ASSERT_NE(Current("DOC_NUM"), wanted);

    QString hint, caption;
    bool focused = false;
    TDialogDriver<TfmDlgPrompt> prompt([&](TfmDlgPrompt& dlg) {
        QApplication::processEvents();
        hint = dlg.lblPrompt->text();
        caption = dlg.windowTitle();
        focused = dlg.focusWidget() == dlg.edPrompt;
        Shot(&dlg, "find-recipe-dialog");
        // The user types the number and presses Enter.
        QTest::keyClicks(dlg.focusWidget(), wanted);
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
    });
    Press(Qt::Key_F8);
    ASSERT_EQ(prompt.Count, 1);
    EXPECT_EQ(hint, QStringLiteral("Укажите номер рецепта"));
    EXPECT_EQ(caption, QStringLiteral("Найти рецепт"));
    EXPECT_TRUE(focused) << "the cursor stands in the number field";
    EXPECT_EQ(ds->FieldByName(QStringLiteral("RCP_ID")).AsInteger(), wantedID);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(RcpArchiveFind, F7FindsARecipeByAWordOfItsProductOrByItsNumber)
{
    TDataSet* ds = Archive->DefaultDataSet();
    ToFirstRow();
    QString found;
    const auto search = [&](const QString& text, bool next = false) {
        found.clear();
        TDialogDriver<TfmSimpleSearch> window([&](TfmSimpleSearch& dlg) {
            QApplication::processEvents();
            dlg.Edit1->setFocus();
            dlg.Edit1->clear();
            // Typed key by key (the letters are Russian).
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, dlg.Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::mouseClick(dlg.btFind, Qt::LeftButton);
            if (next)
                QTest::mouseClick(dlg.btFindNext, Qt::LeftButton);
            found = ds->FieldByName(QStringLiteral("PROD_NAME")).AsString();
            QTest::mouseClick(dlg.btClose, Qt::LeftButton);
        });
        Press(Qt::Key_F7);
        return window.Count;
    };
    // A word of the product's name, in small letters, from the number column.
    ASSERT_EQ(search(QStringLiteral("финиш")), 1);
    EXPECT_TRUE(found.contains(QStringLiteral("финиш"))) << found.toStdString();
    EXPECT_TRUE(Boxes.Boxes().empty());
    Shot(Panel.get(), "archive-found-finisher");
    // The number still finds its recipe.
    ds->Last();
    const QString lastNum = Current("DOC_NUM");
    const QString lastName = Current("PROD_NAME");
    ToFirstRow();
    ASSERT_EQ(search(lastNum), 1);
    EXPECT_EQ(Current("DOC_NUM"), lastNum);
    EXPECT_EQ(found, lastName);
    // A word no recipe has: said so, the list stays where it was.
    ToFirstRow();
    const QString first = Current("DOC_NUM");
    search(QStringLiteral("нетакогослова"));
    EXPECT_EQ(Current("DOC_NUM"), first);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Нет подходящих записей"));
}

} // namespace
