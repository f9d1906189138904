// The worksheet in memory: typing, recalculation and its announcements,
// the error values of bad formulas, and the edits of blocks with the
// references that follow them.
#include "recipes/model/economics/SheetDocument.h"

#include "platform/base/Format.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The sheet as text: "A1=10 B1==A1*2" for what the cells hold.
QString EditTexts(const TSheetDocument& sheet, const TSheetRange& block)
{
    // Rows run in the outer loop and columns in the inner one, so the cells come out in reading
    // order and a whole block compares as one string. Expected strings must list their cells in
    // that order; an empty cell leaves no trace in them.
    QStringList cells;
    for (int row = block.Top; row <= block.Bottom; ++row)
        for (int col = block.Left; col <= block.Right; ++col)
            if (const QString t = sheet.EditText(row, col); !t.isEmpty())
                cells << SheetCellName(row, col) + QLatin1Char('=') + t;
    return cells.join(QLatin1Char(' '));
}

// The test framework builds a new fixture for each test, so each one starts with an empty Sheet.
// Cell positions are zero-based (row, column) throughout: B4 is (3, 1).
class SheetDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The decimal comma decides both how "12,5" is read when typed and how results are shown,
        // so the expected texts below depend on it.
        EditFormatSettings().DecimalSeparator = QLatin1Char(',');
        EditFormatSettings().ThousandSeparator = QChar(0xA0);
    }
    void TearDown() override
    {
        // These settings outlive the fixture, so they are put back to a point and a comma for the
        // tests that run afterwards.
        EditFormatSettings().DecimalSeparator = QLatin1Char('.');
        EditFormatSettings().ThousandSeparator = QLatin1Char(',');
    }
    // Cells by name: {"A1", "10"}, {"B1", "=A1*2"}.
    void Type(std::initializer_list<std::pair<const char*, const char*>> cells)
    {
        // Cells are entered one at a time in list order, so a formula may be typed before the
        // cells it reads are filled.
        for (const auto& [name, text] : cells) {
            const QString n = QString::fromLatin1(name);
            // Takes a single capital letter followed by a row number counted from 1: "C3" gives
            // column 2 and row 2. A name with two letters, such as "AB1", does not work here.
            const int col = n.at(0).unicode() - 'A';
            const int row = n.mid(1).toInt() - 1;
            Sheet.SetCellText(row, col, QString::fromUtf8(text));
        }
    }
    QString Shown(int row, int col) const { return Sheet.DisplayText(row, col); }

    TSheetDocument Sheet;
};

TEST_F(SheetDocument, TypedTextsBecomeNumbersFormulasOrTexts)
{
    Type({{"A1", "12,5"}, {"A2", "7.25"}, {"A3", "'12"}, {"A4", "привет"}, {"A5", "=A1+A2"}, {"A6", "=\"a\"&A4"}});
    EXPECT_EQ(Sheet.Cell(0, 0).Kind, TSheetCell::ckNumber);
    EXPECT_EQ(Sheet.Cell(0, 0).Number, 12.5);
    EXPECT_EQ(Sheet.Cell(1, 0).Number, 7.25) << "a point is a decimal point too, as the files write it";
    EXPECT_EQ(Sheet.Cell(2, 0).Kind, TSheetCell::ckText) << "a quote keeps a number as text";
    // The quote comes back in the edit text, so entering that text again keeps the cell a text
    // instead of turning it into the number 12.
    EXPECT_EQ(Sheet.EditText(2, 0), QStringLiteral("'12"));
    EXPECT_EQ(Sheet.Value(4, 0).Number, 19.75);
    EXPECT_EQ(Shown(4, 0), QStringLiteral("19,75")) << "numbers show in the program's number format";
    EXPECT_EQ(Sheet.EditText(4, 0), QStringLiteral("=A1+A2"));
    EXPECT_EQ(Sheet.EditText(0, 0), QStringLiteral("12,5"));
    EXPECT_EQ(Shown(5, 0), QStringLiteral("aпривет"));
    // An empty text empties the cell, and A5, which read 12.5 + 7.25, drops to 0 + 7.25 without
    // being typed again.
    Sheet.SetCellText(0, 0, QString());
    EXPECT_EQ(Sheet.Cell(0, 0).Kind, TSheetCell::ckEmpty);
    EXPECT_EQ(Sheet.Value(4, 0).Number, 7.25) << "an empty cell counts 0";
}

TEST_F(SheetDocument, AChangeRecalculatesItsDependentsAndAnnouncesOnlyWhatChanged)
{
    // C1 depends on A1 only through B1, which makes a chain of two steps. A3 and B3 form a
    // separate pair that must stay out of the announcements.
    Type({{"A1", "10"}, {"B1", "=A1*2"}, {"C1", "=B1+1"}, {"A3", "5"}, {"B3", "=A3"}});
    // The spy starts after the typing, so the signals of the setup are not counted.
    QSignalSpy changed(&Sheet, &TSheetDocument::CellsChanged);
    Sheet.SetNumber(0, 0, 20);
    EXPECT_EQ(Sheet.Value(0, 1).Number, 40);
    EXPECT_EQ(Sheet.Value(0, 2).Number, 41);
    QList<TSheetRange> blocks;
    for (const auto& args : changed)
        blocks << args.at(0).value<TSheetRange>();
    // One signal for each of A1, B1 and C1. The order in which they arrive is left open.
    EXPECT_EQ(blocks.size(), 3);
    EXPECT_TRUE(blocks.contains(TSheetRange::Cell(0, 0)));
    EXPECT_TRUE(blocks.contains(TSheetRange::Cell(0, 1)));
    EXPECT_TRUE(blocks.contains(TSheetRange::Cell(0, 2)));
    changed.clear();
    Sheet.SetNumber(0, 0, 20);
    EXPECT_EQ(changed.size(), 1) << "the same value: only the cell written, its dependents kept their results";
}

TEST_F(SheetDocument, AnUpdateRecalculatesOnceAtItsEnd)
{
    Type({{"B1", "=A1+A2"}});
    QSignalSpy changed(&Sheet, &TSheetDocument::CellsChanged);
    {
        // The closing brace destroys the scope object, and that ends the update. Until then the
        // writes send no signal, so the check for silence has to stand inside the block.
        TSheetUpdateScope update(Sheet);
        Sheet.SetNumber(0, 0, 1);
        Sheet.SetNumber(1, 0, 2);
        EXPECT_TRUE(changed.isEmpty());
    }
    EXPECT_EQ(Sheet.Value(0, 1).Number, 3);
    // The two written cells are neighbours and are announced as one block; the recalculated
    // formula is announced separately.
    EXPECT_EQ(changed.size(), 2) << "A1:A2 and B1";
}

struct TBadFormula {
    const char* Text;
    const char* Shows;
};

TEST_F(SheetDocument, ABadFormulaShowsTheErrorValueInItsCellAndTheSheetGoesOn)
{
    const TBadFormula cases[] = {
        {"=A1/A2", "#DIV/0!"},          // division by zero
        {"=SUM(", "#NUM!"},             // does not parse to the end
        {"=B4+1", "#REF!"},             // refers to itself (row 4 is its own)
        {"=FOO(1)", "#NAME?"},          // no such function
        {"=ROUND(A1,0)", "#NAME?"},     // a function the engine does not have
        {"=SUM()", "#VALUE!"},          // wrong arguments
        {"=SUM(A1:A2;3)", "#NAME?"},    // not a formula of the engine's grammar
    };
    // A1 = 10 and A2 = 0 give the first case its zero divisor; A1 also feeds the checks after the
    // loop.
    Sheet.SetNumber(0, 0, 10);
    Sheet.SetNumber(1, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Each case overwrites B4, and "=B4+1" is a reference to itself only because it is entered
        // in this very cell.
        Sheet.SetCellText(3, 1, QString::fromUtf8(c.Text));
        EXPECT_EQ(Sheet.Value(3, 1).Kind, TSheetValue::vkError);
        EXPECT_EQ(Shown(3, 1), QString::fromUtf8(c.Shows));
        EXPECT_EQ(Sheet.EditText(3, 1), QString::fromUtf8(c.Text)) << "the text stays as typed";
    }
    // B4 still holds the last bad formula here, so C1 takes over its error, while D1 reads only A1
    // and gives 10 * 3.
    Type({{"C1", "=B4+1"}, {"D1", "=A1*3"}});
    EXPECT_EQ(Sheet.Value(0, 2).Kind, TSheetValue::vkError) << "a cell using an error shows an error";
    EXPECT_EQ(Sheet.Value(0, 3).Number, 30) << "the other formulas are computed";
    // C1 is not typed again: B4 becomes 10 and the recalculation carries 10 + 1 into it.
    Type({{"B4", "=A1"}});
    EXPECT_EQ(Sheet.Value(0, 2).Number, 11) << "corrected, its users compute again";
}

TEST_F(SheetDocument, ACircleOfTwoCellsShowsErrorsInBoth)
{
    // When A1 is entered B1 is still empty, so the circle closes only with the second entry, and
    // the cell typed earlier must turn into an error too. D1 lies outside the circle.
    Type({{"A1", "=B1"}, {"B1", "=A1+1"}, {"C1", "5"}, {"D1", "=C1*2"}});
    EXPECT_EQ(Sheet.Value(0, 0).Kind, TSheetValue::vkError);
    EXPECT_EQ(Sheet.Value(0, 1).Kind, TSheetValue::vkError);
    EXPECT_EQ(Sheet.Value(0, 3).Number, 10);
}

// An edit of blocks and what the formulas read after it.
struct TBlockCase {
    // After is written in the form of EditTexts and describes the whole sheet, so cells that must
    // not move are checked as well.
    const char* Name;
    std::function<void(TSheetDocument&)> Edit;
    const char* After;
};

TEST_F(SheetDocument, FormulasFollowTheCellsOfABlockEdit)
{
    // B1..C1 values, D1 a total, A3 refers to both single cells.
    const char* start = "A1=1 B1=2 C1=3 D1==SUM(A1:C1) A3==B1*10+C1 B3==$C$1";
    // Blocks are given as top, left, bottom, right, and a move target as row, column: {0, 1, 0, 2}
    // is B1:C1 and {4, 1} is B5.
    const TBlockCase cases[] = {
        {"insert a cell in front of B1, shifting right", [](TSheetDocument& s) { s.InsertCells({0, 1, 0, 1}, TSheetShift::Horizontal); },
         "A1=1 C1=2 D1=3 E1==SUM(A1:D1) A3==C1*10+D1 B3==$D$1"},
        {"insert two cells at A1, the range moves", [](TSheetDocument& s) { s.InsertCells({0, 0, 0, 1}, TSheetShift::Horizontal); },
         "C1=1 D1=2 E1=3 F1==SUM(C1:E1) A3==D1*10+E1 B3==$E$1"},
        {"insert in row 3 only: row 1 stays", [](TSheetDocument& s) { s.InsertCells({2, 0, 2, 0}, TSheetShift::Horizontal); },
         "A1=1 B1=2 C1=3 D1==SUM(A1:C1) B3==B1*10+C1 C3==$C$1"},
        {"insert a row of cells above, shifting down", [](TSheetDocument& s) { s.InsertCells({0, 0, 0, 3}, TSheetShift::Vertical); },
         "A2=1 B2=2 C2=3 D2==SUM(A2:C2) A4==B2*10+C2 B4==$C$2"},
        {"delete B1, shifting left: the range shrinks, a reference to it is lost",
         [](TSheetDocument& s) { s.DeleteCells({0, 1, 0, 1}, TSheetShift::Horizontal); },
         "A1=1 B1=3 C1==SUM(A1:B1) A3==#REF!*10+B1 B3==$B$1"},
        {"move B1:C1 to B5: references follow, the range keeps its cells",
         [](TSheetDocument& s) { s.MoveCells({0, 1, 0, 2}, {4, 1}); }, "A1=1 D1==SUM(A1:C1) A3==B5*10+C5 B3==$C$5 B5=2 C5=3"},
        {"move D1 to F2: the moved formula keeps its cells", [](TSheetDocument& s) { s.MoveCells({0, 3, 0, 3}, {1, 5}); },
         "A1=1 B1=2 C1=3 F2==SUM(A1:C1) A3==B1*10+C1 B3==$C$1"},
        {"move A1 onto C1: a reference to the replaced cell is lost", [](TSheetDocument& s) { s.MoveCells({0, 0, 0, 0}, {0, 2}); },
         "B1=2 C1=1 D1==SUM(A1:C1) A3==B1*10+#REF! B3==#REF!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Sheet.Clear();
        Type({{"A1", "1"}, {"B1", "2"}, {"C1", "3"}, {"D1", "=SUM(A1:C1)"}, {"A3", "=B1*10+C1"}, {"B3", "=$C$1"}});
        // Confirms the common starting point before the edit, so a failure after it comes from the
        // edit itself. The block A1:G6 is large enough to hold the cells of each case after they
        // have moved.
        ASSERT_EQ(EditTexts(Sheet, {0, 0, 5, 6}), QString::fromLatin1(start));
        c.Edit(Sheet);
        EXPECT_EQ(EditTexts(Sheet, {0, 0, 5, 6}), QString::fromLatin1(c.After));
    }
}

TEST_F(SheetDocument, ValuesFollowABlockEditAndALostReferenceShowsRefError)
{
    Type({{"A1", "1"}, {"B1", "2"}, {"C1", "3"}, {"D1", "=SUM(A1:C1)"}, {"A3", "=B1*10+C1"}});
    // The row becomes 1, empty, 2, 3 with the total in E1, still 6. A3 now reads C1*10+D1, which
    // is 2 * 10 + 3.
    Sheet.InsertCells({0, 1, 0, 1}, TSheetShift::Horizontal);
    EXPECT_EQ(Sheet.Value(0, 4).Number, 6);
    EXPECT_EQ(Sheet.Value(2, 0).Number, 23);
    Sheet.SetNumber(0, 1, 100);
    EXPECT_EQ(Sheet.Value(0, 4).Number, 106) << "the widened range counts the new cell";
    // Removes the 2, now in C1, which A3 refers to directly. The total only shrinks its range and
    // moves back to D1: 1 + 100 + 3.
    Sheet.DeleteCells({0, 2, 0, 2}, TSheetShift::Horizontal);
    EXPECT_EQ(Shown(2, 0), QStringLiteral("#REF!"));
    EXPECT_EQ(Sheet.Value(0, 3).Number, 104);
}

TEST_F(SheetDocument, APastedFormulaMovesItsRelativeReferences)
{
    Type({{"A1", "2"}, {"A2", "3"}, {"B1", "=A1*$A$2+A$1"}, {"C1", "=A1"}});
    const TSheetClip clip = Sheet.CopyCells({0, 1, 0, 2});
    // B1 lands in C2, one row down and one column right, so A1 becomes B2 and A$1 becomes B$1,
    // while $A$2 stays fixed.
    Sheet.PasteCells(clip, {1, 2});
    EXPECT_EQ(Sheet.EditText(1, 2), QStringLiteral("=B2*$A$2+B$1"));
    EXPECT_EQ(Sheet.EditText(1, 3), QStringLiteral("=B2"));
    EXPECT_EQ(Sheet.EditText(0, 1), QStringLiteral("=A1*$A$2+A$1")) << "the source stays";
    // C1 goes two columns to the left, which would put its reference to A1 before the first
    // column.
    Sheet.PasteCells(Sheet.CopyCells({0, 2, 0, 2}), {0, 0});
    EXPECT_EQ(Sheet.EditText(0, 0), QStringLiteral("=#REF!")) << "left of column A there is nothing";
    EXPECT_EQ(Shown(0, 0), QStringLiteral("#REF!"));
}

TEST_F(SheetDocument, PastingReplacesTheTargetBlockEmptyCellsToo)
{
    Type({{"A1", "1"}, {"C1", "x"}, {"D1", "y"}});
    // The copied B1 is empty, and pasting it over D1 removes the "y" there.
    Sheet.PasteCells(Sheet.CopyCells({0, 0, 0, 1}), {0, 2});
    EXPECT_EQ(EditTexts(Sheet, {0, 0, 0, 5}), QStringLiteral("A1=1 C1=1"));
}

TEST_F(SheetDocument, ContentComesBackWithStylesAndColumns)
{
    Type({{"A1", "1,5"}, {"B2", "=A1*2"}, {"C3", "текст"}});
    Sheet.SetStyle(1, 1, {QStringLiteral("0.00"), true});
    Sheet.SetColumnWidth(2, 20);
    Sheet.SetColumnHidden(0, true);
    Sheet.SetRowHidden(2, true);
    // The format is written with a point, but the shown number takes the decimal comma of the
    // settings.
    EXPECT_EQ(Shown(1, 1), QStringLiteral("3,00"));
    const TSheetContent content = Sheet.Content();
    TSheetDocument copy;
    QSignalSpy reset(&copy, &TSheetDocument::ContentReset);
    copy.SetContent(content);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(EditTexts(copy, {0, 0, 5, 5}), EditTexts(Sheet, {0, 0, 5, 5}));
    EXPECT_EQ(copy.Value(1, 1).Number, 3);
    EXPECT_EQ(copy.Cell(1, 1).Style, (TSheetCellStyle{QStringLiteral("0.00"), true}));
    EXPECT_EQ(copy.ColumnWidth(2), 20);
    EXPECT_TRUE(copy.IsColumnHidden(0));
    EXPECT_TRUE(copy.IsRowHidden(2));
    // From A1 to C3: the hidden column A and the hidden row 3 still count as used.
    EXPECT_EQ(copy.UsedRange(), (TSheetRange{0, 0, 2, 2}));
}

// A new content computes each formula after those it reads, wherever they
// stand: the values are those of the same cells typed one by one.
TEST_F(SheetDocument, ANewContentComputesItsFormulasInTheOrderTheyReadEachOther)
{
    // Worked through: B2 = 5 + 1 = 6, A1 = 12, A3 = 12 + 6 = 18, E4 = 12 + 5 = 17, and D1 adds
    // column A (12 + 18) to E4, giving 47.
    Type({{"C1", "5"},
          {"A1", "=B2*2"},         // reads a formula to its right and below
          {"B2", "=C1+1"},
          {"A3", "=SUM(A1:B2)"},   // a range over formulas
          {"D1", "=SUM(A:A)+E4"},  // a whole column, and a formula further right
          {"E4", "=$A$1+C1"},
          {"F1", "=F2"},           // a circle
          {"F2", "=F1+1"},
          {"G1", "=F2"}});
    TSheetDocument copy;
    copy.SetContent(Sheet.Content());
    // A1:G4 covers each typed cell. Comparing shown texts also compares the errors of the circle
    // and of G1, which reads it.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            SCOPED_TRACE(SheetCellName(row, col).toStdString());
            EXPECT_EQ(copy.DisplayText(row, col), Shown(row, col));
        }
    EXPECT_EQ(copy.Value(0, 3).Number, 12 + 18 + 17);
    EXPECT_EQ(copy.Value(0, 5).Kind, TSheetValue::vkError);
}

TEST_F(SheetDocument, NamesCellsAsASpreadsheetDoes)
{
    EXPECT_EQ(SheetCellName(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(SheetCellName(11, 25), QStringLiteral("Z12"));
    EXPECT_EQ(SheetCellName(0, 27), QStringLiteral("AB1"));
    EXPECT_EQ(SheetColumnName(255), QStringLiteral("IV"));
}

} // namespace
