// The worksheet on screen, driven as a user drives it: a formula typed into
// a cell and into the edit line, a block copied and pasted with its
// formulas following, cut and pasted, cells inserted and deleted with the
// neighbours moving, cleared, all undone and redone by keys; text from
// another program pasted; the economy dialog choosing an animal kind.
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"
#include "recipes/editing/forms/economics/SheetView.h"
#include "tests/support/Shots.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SheetView : public ::testing::Test {
protected:
    void SetUp() override
    {
        View = std::make_unique<TSheetView>(Sheet);
        View->resize(700, 400);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        View->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(View.get()));
    }
    QTableView& Grid() const { return *View->grdSheet; }
    // A click into the cell.
    void Click(int row, int col)
    {
        const QRect cell = Grid().visualRect(Grid().model()->index(row, col));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    // A click into the first cell and a shift-click into the last: the block selected.
    void Select(int top, int left, int bottom, int right)
    {
        Click(top, left);
        const QRect cell = Grid().visualRect(Grid().model()->index(bottom, right));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, cell.center());
        QApplication::processEvents();
    }
    // Typed into the current cell and committed with Enter.
    void Type(const QString& text)
    {
        // The first key opens the cell's editor, the others go into it.
        QTest::keyClicks(&Grid(), text.left(1));
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &Grid()) << "typing opens the cell's editor";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&Grid(), key, modifiers);
        QApplication::processEvents();
    }
    QString Shown(int row, int col) const { return Grid().model()->index(row, col).data().toString(); }

    TSheetDocument Sheet;
    std::unique_ptr<TSheetView> View;
};

TEST_F(SheetView, AFormulaTypedIntoACellAndIntoTheEditLineRecalculatesAndUndoes)
{
    Click(0, 0);
    Type(QStringLiteral("12.5"));
    EXPECT_EQ(Sheet.Value(0, 0).Number, 12.5);
    EXPECT_EQ(View->CurrentCell(), (TSheetPos{1, 0})) << "Enter goes to the cell below";
    Type(QStringLiteral("=A1*2"));
    EXPECT_EQ(Shown(1, 0), QStringLiteral("25"));
    // The edit line shows the formula of the cell.
    Click(1, 0);
    EXPECT_EQ(View->lblCell->text(), QStringLiteral("A2"));
    EXPECT_EQ(View->edtFormula->text(), QStringLiteral("=A1*2"));
    // A formula of its own through the edit line.
    Click(0, 1);
    View->edtFormula->setFocus();
    View->edtFormula->selectAll();
    QTest::keyClicks(View->edtFormula, QStringLiteral("=A2/0"));
    QTest::keyClick(View->edtFormula, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Shown(0, 1), QStringLiteral("#DIV/0!")) << "the cell shows the error value";
    Click(1, 1);
    Type(QStringLiteral("=SUM(A1:A2;"));
    EXPECT_EQ(Shown(1, 1), QStringLiteral("#NAME?")) << "a formula that does not parse";
    Click(1, 1);
    EXPECT_EQ(View->edtFormula->text(), QStringLiteral("=SUM(A1:A2;")) << "kept as typed";
    // The value changes, its users follow; undone and redone by keys.
    Click(0, 0);
    Type(QStringLiteral("4"));
    EXPECT_EQ(Shown(1, 0), QStringLiteral("8"));
    testing_support::SaveShot(View.get(), "economic-sheet-view");
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(1, 0), QStringLiteral("25"));
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sheet.EditText(1, 1), QString());
    Keys(Qt::Key_Y, Qt::ControlModifier);
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(1, 0), QStringLiteral("8"));
}

TEST_F(SheetView, ABlockIsCopiedCutPastedInsertedDeletedAndCleared)
{
    Sheet.SetNumber(0, 0, 1);
    Sheet.SetNumber(1, 0, 2);
    Sheet.SetFormula(0, 1, QStringLiteral("A1*10"));
    Sheet.SetFormula(1, 1, QStringLiteral("A2*10"));
    Sheet.SetFormula(2, 3, QStringLiteral("SUM(B1:B2)"));
    // Copy A1:B2 and paste it at A4: the pasted formulas refer to their own rows.
    Select(0, 0, 1, 1);
    Keys(Qt::Key_C, Qt::ControlModifier);
    Click(3, 0);
    Keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sheet.EditText(3, 1), QStringLiteral("=A4*10"));
    EXPECT_EQ(Shown(4, 1), QStringLiteral("20"));
    // Cut B1:B2 and paste at C1: the total follows the moved cells.
    Select(0, 1, 1, 1);
    Keys(Qt::Key_X, Qt::ControlModifier);
    Click(0, 2);
    Keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sheet.Cell(0, 1).Kind, TSheetCell::ckEmpty);
    EXPECT_EQ(Sheet.EditText(0, 2), QStringLiteral("=A1*10"));
    EXPECT_EQ(Sheet.EditText(2, 3), QStringLiteral("=SUM(C1:C2)"));
    EXPECT_EQ(Shown(2, 3), QStringLiteral("30"));
    // Cells inserted at A1:A2 with a shift right: the row's cells move on.
    Select(0, 0, 1, 0);
    View->acInsertRight->trigger();
    EXPECT_EQ(Sheet.Value(0, 1).Number, 1);
    EXPECT_EQ(Sheet.EditText(0, 3), QStringLiteral("=B1*10"));
    EXPECT_EQ(Shown(2, 3), QStringLiteral("30")) << "row 3 stays where it was";
    // And deleted again, the neighbours moving back.
    View->acDeleteLeft->trigger();
    EXPECT_EQ(Sheet.EditText(0, 2), QStringLiteral("=A1*10"));
    // Delete clears the block; Ctrl+Z brings it back.
    Select(3, 0, 4, 1);
    Keys(Qt::Key_Delete);
    EXPECT_EQ(Sheet.Cell(3, 1).Kind, TSheetCell::ckEmpty);
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sheet.EditText(3, 1), QStringLiteral("=A4*10"));
}

TEST_F(SheetView, TextFromAnotherProgramIsTypedIntoTheCells)
{
    QApplication::clipboard()->setText(QStringLiteral("Heads\t100\r\nDays\t=B1*2\r\n"));
    Click(5, 1);
    Keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(5, 1), QStringLiteral("Heads"));
    EXPECT_EQ(Sheet.Value(5, 2).Number, 100);
    EXPECT_EQ(Sheet.EditText(6, 2), QStringLiteral("=B1*2"));
    EXPECT_EQ(Sheet.Cell(7, 1).Kind, TSheetCell::ckEmpty);
}

TEST_F(SheetView, HiddenRowsAndColumnsAndTheHeadersStayHidden)
{
    Sheet.SetText(0, 0, QStringLiteral("KEY"));
    Sheet.SetColumnHidden(0, true);
    Sheet.SetRowHidden(2, true);
    EXPECT_TRUE(Grid().isColumnHidden(0));
    EXPECT_TRUE(Grid().isRowHidden(2));
    View->SetHeadersVisible(false);
    EXPECT_FALSE(Grid().horizontalHeader()->isVisible());
    EXPECT_FALSE(Grid().verticalHeader()->isVisible());
    View->SetReadOnly(true);
    Click(1, 1);
    QTest::keyClicks(&Grid(), QStringLiteral("5"));
    QApplication::processEvents();
    EXPECT_EQ(Sheet.Cell(1, 1).Kind, TSheetCell::ckEmpty) << "read only";
    EXPECT_FALSE(View->acPaste->isEnabled());
}

TEST(BeastEconomyDlg, OffersTheAllowedKindsAndGivesTheOneChosen)
{
    const struct {
        const char* name;
        TEconomicTypes types;
        QVariant given;
        const char* click;
        int result;
    } cases[] = {
        {"the given kind chosen", {etLayer, etBroiler, etPig, etCow}, etBroiler, nullptr, etBroiler},
        {"another kind clicked", {etLayer, etBroiler, etPig, etCow}, etBroiler, "rbEconomicType3", etPig},
        {"a kind not offered: the first", {etCow}, etLayer, nullptr, etCow},
        {"none given: the first", {etLayer, etPig}, QVariant(), nullptr, etLayer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TParamStore params;
        params.SetVar(QStringLiteral("BeastEconomy"), c.given);
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfmBeastEconomyDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Создать экономику"));
            for (QRadioButton* item : dialog->rgBeastEconomy->findChildren<QRadioButton*>())
                offered << item->text();
            if (c.click)
            {
                // On its round mark: a radio button answers to its mark and its text only.
                QRadioButton* item = dialog->findChild<QRadioButton*>(QLatin1String(c.click));
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
            }
            QTest::mouseClick(dialog->bbOK, Qt::LeftButton);
        });
        EXPECT_EQ(TfmBeastEconomyDlg::ShowDialog(c.types, &params), 1);
        EXPECT_EQ(params.GetVar(QStringLiteral("BeastEconomy")).toInt(), c.result);
        EXPECT_EQ(offered.size(), static_cast<int>(c.types.size()));
    }
    EXPECT_EQ(TfmBeastEconomyDlg::EconomicTypeName(etCow), QStringLiteral("КРС"));
    EXPECT_EQ(TfmBeastEconomyDlg::EconomicTypeName(etNone), QString());
}

} // namespace
