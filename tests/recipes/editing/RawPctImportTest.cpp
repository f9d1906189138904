// Shares of the active recipe from workbooks written in the test: a good
// sheet (codes in another letter case, a stop at the first empty code,
// ranges starting in different rows), the adding mode, and bad sheets (text
// or no finite number for a share, an unknown code, a legacy .xls file)
// that write nothing; an
// import is one undo step.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "recipes/editing/RawPctImport.h"
#include "recipes/model/RcpRaw.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <variant>
#include <xlsxwriter.h>

using namespace multiblend_test;

namespace {

using TCell = std::variant<std::monostate, double, const char*>;

// Each test writes a workbook into a temporary folder, turns it into a plan with Plan() and hands
// the plan to ApplyRawPctImport. Planning reads the sheet and gathers its errors, and applying
// changes the recipe as one undo step or throws if the plan holds an error. The module has two
// recipes, so the tests can also see what an import into the active one does to the other.
class RawPctImport : public TMultiBlendFixture {
protected:
    void SetUp() override
    {
        TMultiBlendFixture::SetUp();
        // The workbooks spell these codes in other letter cases, soy-46 or SOY-46 for Soy-46, so a
        // match has to ignore case on both sides.
        const std::pair<int, const char*> codes[] = {{-1, "WHEAT"}, {-2, "Soy-46"}, {-3, "BARLEY"}};
        for (const auto& [id, code] : codes)
            Ctx.Raw.Raws.GetByID(id)->SetExternalID(QString::fromLatin1(code));
        Dm = ModuleOf(2);
        // Points into the module, which keeps the recipe alive; it must not be used once Dm is
        // gone.
        Rcp = Dm->ActiveRcp();
    }
    // Codes in column A from row 3, shares in column B from row `valueRow`.
    QString Workbook(const char* name, const std::vector<TCell>& codes, const std::vector<TCell>& shares,
                     int valueRow = 3)
    {
        const QString file = Dir.filePath(QString::fromLatin1(name));
        lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "Рецепт", nullptr);
        // An empty variant writes nothing, so the cell stays blank. That is how a test puts a gap
        // into the column of codes.
        const auto write = [ws](lxw_row_t row, lxw_col_t col, const TCell& cell) {
            if (const double* v = std::get_if<double>(&cell))
                worksheet_write_number(ws, row, col, *v, nullptr);
            else if (const char* const* s = std::get_if<const char*>(&cell))
                worksheet_write_string(ws, row, col, *s, nullptr);
        };
        // The library counts rows from 0, so index 2 is row 3 of the sheet.
        for (size_t i = 0; i < codes.size(); ++i)
            write(lxw_row_t(2 + i), 0, codes[i]);
        // valueRow is counted as in the sheet, from 1: row 5 becomes index 4, which is cell B5.
        for (size_t i = 0; i < shares.size(); ++i)
            write(lxw_row_t(valueRow - 1 + i), 1, shares[i]);
        // Closing is what writes the file and frees the workbook, so the path is of no use to a
        // reader before this.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return file;
    }
    // The codes are always read from A3. A test that moves the shares must give the same place
    // twice, as valueRow to Workbook() and as valueCell here.
    TRawPctImportPlan Plan(const QString& file, bool addMissing, const char* valueCell = "B3")
    {
        return PlanRawPctImport(file, QStringLiteral("A3"), QString::fromLatin1(valueCell), *Rcp, &Ctx.Raw.Raws,
                                addMissing);
    }
    TMixedFeedRcpData* Other() const { return Dm->GetRcp(0) == Rcp ? Dm->GetRcp(1) : Dm->GetRcp(0); }
    // Returns -1 for a raw without a line, which keeps a missing line apart from one with a share
    // of 0.
    double Pct(int rawID) const
    {
        const TRcpRaw* line = Rcp->GetRawByID(rawID);
        return line ? line->RawPct() : -1;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    TMixedFeedRcpData* Rcp = nullptr;
};

TEST_F(RawPctImport, SetsTheSharesOfTheRecipesRawsAsOneUndoStep)
{
    // BARLEY is not in the recipe: ignored; the row after the empty code too.
    const QString file = Workbook("good.xlsx", {"wheat", "BARLEY", "soy-46", {}, "WHEAT"}, {70.5, 12.0, 29.5, 1.0, 5.0});
    const TRawPctImportPlan plan = Plan(file, false);
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Report().toStdString();
    ASSERT_EQ(plan.Lines.size(), 2u);
    const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
    EXPECT_EQ(ApplyRawPctImport(*Dm, *Rcp, plan, false), 2);
    // The row after the gap holds 5 for the same raw, so 70.5 also proves that reading stopped at
    // the empty code.
    EXPECT_EQ(Pct(-1), 70.5);
    EXPECT_EQ(Pct(-2), 29.5);
    // Barley is known to the raws but has no line here, and without the adding mode the import
    // does not give it one.
    EXPECT_FALSE(Rcp->GetRawByID(-3));
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore + 1);
    EXPECT_EQ(Other()->GetRawByID(-1)->RawPct(), 60) << "the other recipe is left alone";

    Dm->History().Undo();
    // One undo takes back both shares, which shows that the lines were not recorded one by one.
    EXPECT_EQ(Pct(-1), 60);
    EXPECT_EQ(Pct(-2), 40);
    Dm->History().Redo();
    EXPECT_EQ(Pct(-1), 70.5);
}

TEST_F(RawPctImport, PairsTheRangesByPlaceAndZeroesTheLinesNotListed)
{
    // Shares from B5: two rows lower than the codes.
    const QString file = Workbook("shifted.xlsx", {"WHEAT", "SOY-46", "BARLEY"}, {100.0}, 5);
    const TRawPctImportPlan plan = Plan(file, false, "B5");
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Report().toStdString();
    ASSERT_EQ(plan.Lines.size(), 1u) << "the shorter range counts";
    ApplyRawPctImport(*Dm, *Rcp, plan, false);
    EXPECT_EQ(Pct(-1), 100);
    // Soy had 40 and has no pair in the sheet. Applying the plan sets such a line to 0 instead of
    // leaving its old share.
    EXPECT_EQ(Pct(-2), 0);
}

TEST_F(RawPctImport, AddingModeBringsTheMissingRawIntoEveryRecipe)
{
    const QString file = Workbook("add.xlsx", {"WHEAT", "barley", "SOY-46"}, {50.0, 20.0, 30.0});
    const TRawPctImportPlan plan = Plan(file, true);
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Report().toStdString();
    const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
    EXPECT_EQ(ApplyRawPctImport(*Dm, *Rcp, plan, true), 3);
    EXPECT_EQ(Pct(-3), 20);
    EXPECT_TRUE(Other()->GetRawByID(-3)) << "every recipe holds the same raws";
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore + 1) << "the additions are part of the one step";
    Dm->History().Undo();
    // The undo has to remove the added line from both recipes, not just from the one that received
    // the shares.
    EXPECT_FALSE(Rcp->GetRawByID(-3));
    EXPECT_FALSE(Other()->GetRawByID(-3));
    EXPECT_EQ(Pct(-1), 60);
}

TEST_F(RawPctImport, ABadSheetIsListedAndWritesNothing)
{
    struct TCase {
        const char* Name;
        std::vector<TCell> Codes, Shares;
        bool AddMissing;
        const char* Listed;
    };
    // A code that no raw has is an error in both modes, unlike a known raw that is merely absent
    // from the recipe. It is reported in capitals even where the sheet says oats. Row numbers are
    // those of the sheet, so a fault in the second pair is reported for row 4.
    const TCase cases[] = {
        {"text.xlsx", {"WHEAT", "SOY-46"}, {"много", 30.0}, false, "строка 3 (WHEAT): % ввода не число: \"много\""},
        {"unknown.xlsx", {"WHEAT", "OATS"}, {70.0, 30.0}, true, "OATS;"},
        {"unknown-existing.xlsx", {"WHEAT", "oats"}, {70.0, 30.0}, false, "OATS;"},
        {"range.xlsx", {"WHEAT", "SOY-46"}, {170.0, 30.0}, false, "строка 3 (WHEAT): % ввода вне пределов от 0 до 100"},
        // A number cell holding no finite number, as a spreadsheet writes it, or typed.
        {"nan.xlsx", {"WHEAT", "SOY-46"}, {std::nan(""), 30.0}, false, "строка 3 (WHEAT): % ввода не число: \"NAN\""},
        {"inf.xlsx", {"WHEAT", "SOY-46"}, {70.0, INFINITY}, false, "строка 4 (SOY-46): % ввода не число: \"INF\""},
        {"nan-text.xlsx", {"WHEAT", "SOY-46"}, {"nan", 30.0}, false, "строка 3 (WHEAT): % ввода не число: \"nan\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRawPctImportPlan plan = Plan(Workbook(c.Name, c.Codes, c.Shares), c.AddMissing);
        EXPECT_FALSE(plan.Error.isEmpty());
        EXPECT_TRUE(plan.Report().contains(QString::fromUtf8(c.Listed))) << plan.Report().toStdString();
        const int undoBefore = Dm->History().UndoRedoMgr().UndoItemCount();
        // The plan still carries its error here, and applying it has to refuse by itself without
        // relying on the caller to look first.
        EXPECT_THROW(ApplyRawPctImport(*Dm, *Rcp, plan, c.AddMissing), EMultiBlendError);
        EXPECT_EQ(Pct(-1), 60);
        // Most of these sheets hold a valid 30 for soy; it is not applied either, as one bad row
        // rejects the whole sheet.
        EXPECT_EQ(Pct(-2), 40);
        EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), undoBefore);
    }
}

TEST_F(RawPctImport, OnlyXlsxWorkbooksAreRead)
{
    const QString file = Dir.filePath(QStringLiteral("legacy.xls"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    // Closed before planning, so the buffered bytes are on disk when the import opens the file.
    f.close();
    const TRawPctImportPlan plan = Plan(file, false);
    EXPECT_FALSE(plan.Error.isEmpty());
    EXPECT_TRUE(plan.Lines.empty());
    // The workbook itself is good, so the error can come from the cell name alone.
    const QString good = Workbook("cells.xlsx", {"WHEAT"}, {100.0});
    EXPECT_TRUE(Plan(good, false, "B").Error.contains(QStringLiteral("ячейки"))) << "a cell name without a row";
}

} // namespace
