// The solver block: which sides of its rows reach the model, the solve and
// its results, copies, sensitivity, and the debug dumps.

#include "solver/SimplexDump.h"
#include "solver/SimplexPBlock.h"
#include "solver/SolverError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A private folder of the test, removed with it.
class TTempDir {
public:
    TTempDir()
    {
        // mkdtemp writes the generated name over the X characters in place, so the pattern has to
        // be a modifiable string and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "pabulon-solver-XXXXXX").string();
        // When the constructor throws, the destructor does not run, and there is no folder yet
        // that would need removing.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        FPath = pattern;
    }
    // The owner's rights are given back first, because a folder without write permission cannot be
    // emptied. The overloads with an error code keep a failed clean-up from throwing out of the
    // destructor.
    ~TTempDir()
    {
        std::error_code ignored;
        fs::permissions(FPath, fs::perms::owner_all, ignored);
        fs::remove_all(FPath, ignored);
    }
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// The counters and stage of an optimiser.
class TFakeOwner : public TSimplexOwner {
public:
    int OptimizationCount() const override { return Optimizations; }
    int OptIterCount() const override { return Iterations; }
    std::string OptStage() const override { return Stage; }
    // The block calls this, so Iterations tells a test whether a solve was counted: an infeasible
    // one is, a refused problem is not.
    void IncIterCount() override { ++Iterations; }

    // Optimizations and Stage are set by the test and only read by the block; Iterations moves
    // with each counted solve.
    int Optimizations = 0;
    int Iterations = 0;
    std::string Stage;
};

// Binary mode keeps the byte order mark and the \r\n line ends for exact comparison. A file that
// cannot be opened gives an empty string, so the comparison fails with a readable difference.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Two raws of 10 % and 30 % protein at 200 and 400 per tonne: a protein
// row of at least 14 %, the mass row, and a raw row of the second raw with
// at most 70 % (a row that stands for no nutrient: its upper side counts
// only when mandatory).
void FillFeed(TSimplexPBlock& block)
{
    // Static, because the rows keep its address after this function returns. Only the address
    // serves, as the identity of the nutrient.
    static int nutrient = 0;
    // The width comes first: the objective, its names and each row's coefficients must agree with
    // it, or the solve is refused.
    block.SetColumns(2);
    block.Objective() = {200, 400};
    block.ObjectiveNames() = {"Wheat", "Soya meal"};
    auto protein = std::make_unique<TSimplexConstraintRow>(7, 2);
    protein->SetConstrName("Protein");
    protein->SetRelatedObject(&nutrient, true);
    // Both sides get the coefficients although only a minimum is set here. A test that later sets
    // a maximum then needs to change the limit alone.
    protein->SetMin(0, 0.1);
    protein->SetMin(1, 0.3);
    protein->SetMax(0, 0.1);
    protein->SetMax(1, 0.3);
    protein->SetMinLimit(0.14);
    block.AddConstraintRow(std::move(protein));
    auto mass = std::make_unique<TSimplexConstraintRow>(7, 2);
    mass->SetConstrName("Ration volume constraint");
    for (int c = 0; c < 2; ++c) {
        mass->SetMin(c, 1);
        mass->SetMax(c, 1);
    }
    // Equal limits make the mass exact, but they reach the model as two rows, >= 1 and <= 1, and
    // not as one equality. This is why model rows and block rows are numbered differently.
    mass->SetMinLimit(1);
    mass->SetMaxLimit(1);
    mass->SetIsMinLimitMandatory(true);
    mass->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(mass));
    auto soya = std::make_unique<TSimplexConstraintRow>(7, 2);
    soya->SetConstrName("Soya meal");
    soya->SetMin(1, 1);
    soya->SetMax(1, 1);
    soya->SetMaxLimit(0.7);
    // The minimum was never set and is 0; being mandatory, it still loads a row >= 0. Together
    // with protein >=, the mass pair and this row's maximum, the feed makes five model rows.
    soya->SetIsMinLimitMandatory(true);
    soya->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(soya));
}

TEST(SimplexConstraintRowTest, IndexOutsideTheColumnsRaisesTheRowsOwnText)
{
    TSimplexConstraintRow row(1, 3);
    struct TCase {
        std::function<void()> Call;
        const char* Text;
    };
    const TCase cases[] = {
        {[&] { row.SetMin(3, 1); }, "Index 3 is invalid in TSimplexConstraintRow.Min"},
        {[&] { (void)row.GetMin(-1); }, "Index -1 is invalid in TSimplexConstraintRow.Min"},
        {[&] { row.SetMax(5, 1); }, "Index 5 is invalid in TSimplexConstraintRow.Max"},
        {[&] { (void)row.GetMax(3); }, "Index 3 is invalid in TSimplexConstraintRow.Max"},
        {[&] { row.SetBothSides({1, 2, 3, 4}); }, "Index 3 is invalid in TSimplexConstraintRow.Min"},
    };
    for (const TCase& c : cases) {
        try {
            c.Call();
            // A non-fatal failure, so the remaining cases are still tried after one that did not
            // throw.
            ADD_FAILURE() << "no exception for " << c.Text;
        } catch (const ESolverIndexError& e) {
            EXPECT_STREQ(c.Text, e.what());
        }
    }
    // In the last case indexes 0 to 2 were valid, yet they still read 0: SetBothSides has to check
    // the width before it writes its first value.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0, row.GetMin(i)); // nothing was changed
        EXPECT_EQ(0, row.GetMax(i));
    }
}

TEST(SimplexConstraintRowTest, BothSidesTakeTheValuesOfTheFirstColumns)
{
    TSimplexConstraintRow row(1, 4);
    // A mark in the column beyond the three values given below; it shows whether the call clears
    // what it does not name.
    row.SetMax(3, 9);
    row.SetBothSides({1.5, 0, -2});
    EXPECT_EQ(row.MinCoefficients(), (std::vector<double>{1.5, 0, -2, 0}));
    EXPECT_EQ(row.MaxCoefficients(), (std::vector<double>{1.5, 0, -2, 9})) << "the columns after them stay";
}

TEST(SimplexConstraintRowTest, CopyTakesAllButTheRecipe)
{
    int object = 0;
    TSimplexConstraintRow row(42, 2);
    row.SetConstrName("Lysine");
    row.SetRelatedObject(&object, true);
    // The row is given values that differ from those of a new one, so a field left out of the copy
    // shows up. Only the minimum is made mandatory, which also tells the two flags apart.
    row.SetActive(false);
    row.SetMin(1, 2.5);
    row.SetMax(0, -1);
    row.SetMinLimit(3);
    row.SetMaxLimit(4);
    row.SetIsMinLimitMandatory(true);
    const TSimplexConstraintRow copy(row);
    EXPECT_EQ(0, copy.RcpID());
    EXPECT_EQ(42, row.RcpID());
    EXPECT_EQ("Lysine", copy.ConstrName());
    EXPECT_EQ(&object, copy.RelatedObject());
    EXPECT_TRUE(copy.IsQlt());
    EXPECT_FALSE(copy.Active());
    EXPECT_EQ(row.MinCoefficients(), copy.MinCoefficients());
    EXPECT_EQ(row.MaxCoefficients(), copy.MaxCoefficients());
    EXPECT_EQ(3, copy.MinLimit());
    EXPECT_EQ(4, copy.MaxLimit());
    EXPECT_TRUE(copy.IsMinLimitMandatory());
    EXPECT_FALSE(copy.IsMaxLimitMandatory());
    EXPECT_FALSE(copy.IsEquality());
}

// Which sides of a row the model receives.
struct TSideCase {
    const char* Name;
    // It also decides whether the row gets a related object: the test sets the two together.
    bool IsQlt;
    bool Active;
    double MinLimit, MaxLimit;
    bool MinMandatory, MaxMandatory;
    // The expected outcome: which of the two sides becomes a row of the built problem.
    bool LoadsMin, LoadsMax;
};

// In these cases a minimum is loaded when it is not 0 or is mandatory. A maximum other than 0 is
// loaded for a nutrient row, but for other rows only when mandatory: limits 0.05 and 0.2 give one
// model row without the flags and two with them. An inactive row loads nothing, whatever its
// flags.
const TSideCase SideCases[] = {
    {"MinZeroIsNoConstraint", false, true, 0, 0, false, false, false, false},
    {"MandatoryMinZeroIsGreaterOrEqualZero", false, true, 0, 0, true, false, true, false},
    {"NutrientMaxZeroIsNoMaximum", true, true, 5, 0, false, false, true, false},
    {"NutrientMaxIsLoaded", true, true, 5, 9, false, false, true, true},
    {"RawRowMaxOnlyWhenMandatory", false, true, 0.05, 0.2, false, false, true, false},
    {"RawRowMandatoryMax", false, true, 0.05, 0.2, true, true, true, true},
    {"InactiveRowIsAbsent", true, false, 5, 9, true, true, false, false},
};

class RowSidesTest : public testing::TestWithParam<TSideCase> {};

TEST_P(RowSidesTest, ReachTheModelAsTheFlagsSay)
{
    const TSideCase& c = GetParam();
    int object = 0;
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(1);
    block.Objective()[0] = 1;
    auto row = std::make_unique<TSimplexConstraintRow>(1, 1);
    row->SetRelatedObject(c.IsQlt ? &object : nullptr, c.IsQlt);
    row->SetActive(c.Active);
    // Both sides get the same nonzero coefficient, so only the limits and flags can decide which
    // side is loaded.
    row->SetMin(0, 1);
    row->SetMax(0, 1);
    row->SetMinLimit(c.MinLimit);
    row->SetMaxLimit(c.MaxLimit);
    row->SetIsMinLimitMandatory(c.MinMandatory);
    row->SetIsMaxLimitMandatory(c.MaxMandatory);
    block.AddConstraintRow(std::move(row));
    // The problem is built without being solved, so even a row set that no solver would find
    // interesting can be checked.
    const TLinearProblem p = block.BuildProblem();
    // The order is part of the check: the >= side of a block row comes before its <= side.
    std::vector<TRowSense> expected;
    if (c.LoadsMin)
        expected.push_back(TRowSense::GreaterOrEqual);
    if (c.LoadsMax)
        expected.push_back(TRowSense::LessOrEqual);
    // Fatal, because the loop below indexes p.Rows by the expected count.
    ASSERT_EQ(expected.size(), p.Rows.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i], p.Rows[i].Sense);
        // Compared exactly: the limit is expected to arrive in the model without any arithmetic on
        // it.
        EXPECT_EQ(expected[i] == TRowSense::GreaterOrEqual ? c.MinLimit : c.MaxLimit, p.Rows[i].Rhs);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowSidesTest, testing::ValuesIn(SideCases),
                         [](const testing::TestParamInfo<TSideCase>& info) { return std::string(info.param.Name); });

TEST(SimplexPBlockTest, SolvesAFeedAndFetchesPercentOrQuantities)
{
    TFakeOwner owner;
    TSimplexPBlock block(&owner, {});
    FillFeed(block);
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    EXPECT_EQ(1, owner.Iterations);
    // Four model rows: protein >=, mass >= and <=, soya >= 0 and <= 0.7.
    ASSERT_EQ(5u, block.ModelRows().size());
    EXPECT_EQ(0, block.ModelRows()[0].BlockRow);
    EXPECT_EQ(TRowSense::LessOrEqual, block.ModelRows()[4].Side);
    // False gives percent, true the model's own fractions. Both calls follow one solve, so the
    // second must read the model again and not rescale the first result: 0.8 becomes 80, then 0.8
    // again.
    block.FetchFromBasis(false);
    EXPECT_NEAR(80, block.ResultValues()[0], 1e-9);
    EXPECT_NEAR(20, block.ResultValues()[1], 1e-9);
    block.FetchFromBasis(true);
    EXPECT_NEAR(0.8, block.ResultValues()[0], 1e-9);
    EXPECT_NEAR(0.2, block.ResultValues()[1], 1e-9);
    const TLpSensitivity s = block.LPS().Sensitivity();
    // One dual per model row, not per block row: five here for three rows of the block.
    ASSERT_EQ(5u, s.Duals.size());
    // One more point of protein (0.01) moves 0.01 / 0.2 = 0.05 of the mix from the raw at 200 to
    // the one at 400. That costs 10, and 10 / 0.01 = 1000.
    EXPECT_NEAR(1000, s.Duals[0], 1e-6); // the protein row
}

TEST(SimplexPBlockTest, FractionBecomesPercentUnlessRation)
{
    // The block also solves without an owner; there is then simply no counter to move.
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(1);
    block.Objective()[0] = 1;
    auto row = std::make_unique<TSimplexConstraintRow>(1, 1);
    row->SetMin(0, 1);
    // An eighth is exact in binary, and so is 12.5, which allows the strict comparison of doubles
    // below.
    row->SetMinLimit(0.125);
    block.AddConstraintRow(std::move(row));
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    block.FetchFromBasis(false);
    EXPECT_DOUBLE_EQ(12.5, block.ResultValues()[0]);
    block.FetchFromBasis(true);
    EXPECT_DOUBLE_EQ(0.125, block.ResultValues()[0]);
}

TEST(SimplexPBlockTest, InfeasibleIsNotSolvedAndStillFetches)
{
    TFakeOwner owner;
    TSimplexPBlock block(&owner, {});
    FillFeed(block);
    block.Row(0).SetMinLimit(0.5); // no mix of 10 % and 30 % protein reaches 50 %
    EXPECT_EQ(TSimplexStatus::NotSolved, block.Simplex());
    // The block's own status says only that there is no solution; the reason has to be read from
    // the model.
    EXPECT_EQ(TSolveStatus::Infeasible, block.LPS().Status());
    EXPECT_EQ(1, owner.Iterations);
    block.FetchFromBasis(false);
    // Fetching after a failed solve must still leave one value per column. Only their number is
    // checked, as the figures are no optimum.
    EXPECT_EQ(2u, block.ResultValues().size());
}

TEST(SimplexPBlockTest, ProblemTheSolverWouldRejectIsRefusedNamingIt)
{
    struct TCase {
        const char* Name;
        // Applied to a complete feed, so the one change it makes is the only reason for a refusal.
        std::function<void(TSimplexPBlock&)> Spoil;
        const char* Named;
    };
    // The texts count columns and rows from 1 while the code counts from 0: Objective()[1] is
    // reported as column 2. A row of another width is accepted when it is added and refused only
    // at the solve.
    const TCase cases[] = {
        {"NanCost", [](TSimplexPBlock& b) { b.Objective()[1] = std::nan(""); }, "column 2 \"Soya meal\""},
        {"NanLimit", [](TSimplexPBlock& b) { b.Row(0).SetMinLimit(std::nan("")); }, "\"Protein\""},
        {"InfiniteCoefficient",
         [](TSimplexPBlock& b) { b.Row(0).SetMin(0, std::numeric_limits<double>::infinity()); },
         "column 1 \"Wheat\" in row 1 \"Protein\""},
        {"RowOfOtherWidth",
         [](TSimplexPBlock& b) { b.AddConstraintRow(std::make_unique<TSimplexConstraintRow>(1, 3)).SetConstrName("Fat"); },
         "the row \"Fat\" has 3 coefficients for 2 columns"},
        {"ObjectiveOfOtherWidth", [](TSimplexPBlock& b) { b.Objective().push_back(1); }, "its objective has 3"},
    };
    for (const TCase& c : cases) {
        TFakeOwner owner;
        TSimplexPBlock block(&owner, {});
        FillFeed(block);
        c.Spoil(block);
        try {
            block.Simplex();
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const ESolverProblemError& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.Named)) << c.Name << ": " << e.what();
        }
        // The refusal has to come before the owner's counter moves, so a refused problem uses up
        // no iteration number.
        EXPECT_EQ(0, owner.Iterations) << c.Name;
    }
}

TEST(SimplexPBlockTest, AssignCopiesRowsAndVectors)
{
    TSimplexPBlock source(nullptr, {});
    source.SetColumns(2);
    source.Objective() = {1, 2};
    source.ObjectiveNames() = {"a", "b"};
    for (int i = 0; i < 5; ++i) {
        auto row = std::make_unique<TSimplexConstraintRow>(9, 2);
        row->SetConstrName("row" + std::to_string(i));
        source.AddConstraintRow(std::move(row));
    }
    TSimplexPBlock target(nullptr, {});
    // The target starts wider and with more rows than the source, 4 columns and 8 rows against 2
    // and 5, so Assign has to shrink it and not merely overwrite.
    target.SetColumns(4);
    for (int i = 0; i < 8; ++i)
        target.AddConstraintRow(std::make_unique<TSimplexConstraintRow>(1, 4));
    target.Assign(source);
    ASSERT_EQ(5, target.Rows());
    EXPECT_EQ(2, target.Columns());
    EXPECT_EQ("row4", target.Row(4).ConstrName());
    // The source rows carry recipe 9; rows copied with a block lose it just as a single copied row
    // does.
    EXPECT_EQ(0, target.Row(4).RcpID());
    // The rows are copies of their own, so a later change to one block does not reach the other.
    EXPECT_NE(&source.Row(0), &target.Row(0));
    EXPECT_EQ(source.Objective(), target.Objective());
    EXPECT_EQ(source.ObjectiveNames(), target.ObjectiveNames());
    EXPECT_EQ(2u, target.ResultValues().size());
}

// A block built again makes its rows in the room of those it had: each
// comes back as a new row would be, of the block's width.
TEST(SimplexPBlockTest, NewRowsOfABlockBuiltAgainAreAsNew)
{
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(3);
    auto row = block.NewRow(5);
    row->SetConstrName("Protein");
    row->SetMin(2, 7);
    row->SetMax(1, 8);
    row->SetMinLimit(1);
    row->SetMaxLimit(2);
    row->SetIsMinLimitMandatory(true);
    row->SetActive(false);
    static int nutrient = 0;
    row->SetRelatedObject(&nutrient, true);
    // The address is kept only to be compared; the row is not read through it once the block is
    // cleared.
    const TSimplexConstraintRow* used = &block.AddConstraintRow(std::move(row));
    block.ClearRows();
    // Narrower than before, so the reused row must also drop its third column and the 7 written
    // there.
    block.SetColumns(2);
    const std::unique_ptr<TSimplexConstraintRow> again = block.NewRow(6);
    EXPECT_EQ(used, again.get()) << "the room of the removed row";
    EXPECT_EQ(2, again->Columns());
    EXPECT_EQ(6, again->RcpID());
    EXPECT_EQ("", again->ConstrName());
    EXPECT_EQ((std::vector<double>{0, 0}), again->MinCoefficients());
    EXPECT_EQ((std::vector<double>{0, 0}), again->MaxCoefficients());
    EXPECT_EQ(0, again->MinLimit());
    EXPECT_EQ(0, again->MaxLimit());
    EXPECT_FALSE(again->IsMinLimitMandatory());
    EXPECT_TRUE(again->Active());
    EXPECT_EQ(nullptr, again->RelatedObject());
    EXPECT_FALSE(again->IsQlt());
    // The single spare row is still held by again, so this call cannot hand out the same address.
    EXPECT_NE(used, block.NewRow(6).get()) << "a new row once the room is used";
}

// A row of a wide block is cleared and read over the columns it wrote
// only: taken again at the same width it reads 0 wherever the row before
// wrote (by one side, the other, or both), and the problem, also of a copy
// of the block, holds exactly the coefficients written.
TEST(SimplexPBlockTest, ARowTakenAgainAtTheSameWidthReadsZeroWhereverTheOneBeforeWrote)
{
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(6);
    block.ObjectiveNames() = {"a", "b", "c", "d", "e", "f"};
    auto row = block.NewRow(1);
    // Three kinds of writing: columns 0 and 1 on both sides, column 4 on the minimum side only,
    // column 5 on the maximum side only. A clearing that followed just one side would leave a
    // value behind.
    row->SetBothSides({1, 2});
    row->SetMin(4, 3);
    row->SetMax(5, -2);
    block.AddConstraintRow(std::move(row));
    block.ClearRows();
    auto again = block.NewRow(2);
    EXPECT_EQ(std::vector<double>(6, 0.0), again->MinCoefficients());
    EXPECT_EQ(std::vector<double>(6, 0.0), again->MaxCoefficients());
    // Columns the first row did not touch, one on each side. Anything left from before would
    // appear as an extra column in the problem.
    again->SetMax(3, 1.5);
    again->SetMin(2, 0.5);
    again->SetMinLimit(0.1);
    again->SetIsMinLimitMandatory(true);
    again->SetMaxLimit(1);
    again->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(again));
    const TLinearProblem problem = block.BuildProblem();
    ASSERT_EQ(2, problem.RowCount());
    // The >= row carries the minimum coefficients and the <= row the maximum ones, so one block
    // row gives two model rows with different columns.
    EXPECT_EQ((std::vector<int>{2}), problem.Rows[0].Columns);
    EXPECT_EQ((std::vector<double>{0.5}), problem.Rows[0].Values);
    EXPECT_EQ((std::vector<int>{3}), problem.Rows[1].Columns);
    EXPECT_EQ((std::vector<double>{1.5}), problem.Rows[1].Values);

    TSimplexPBlock copy(nullptr, {});
    copy.Assign(block);
    EXPECT_EQ(problem, copy.BuildProblem());
}

// A block that goes back and forth between two sets of rows (a limit that
// drops out of the model and comes back) solves each set in place, from its
// own last basis, as a block solving it afresh finds it; the sensitivity
// read through the block reads the model of its last solve.
TEST(SimplexPBlockTest, ABlockGoingBackToTheRowsBeforeSolvesThemInPlace)
{
    TSimplexPBlock block(nullptr, {});
    FillFeed(block);
    block.Row(0).SetMaxLimit(0.25);
    // Made once, before any solve, and used in every step, although the block changes between two
    // row sets meanwhile.
    TSimplexSensitivity sensitivity(block.LPS());
    const struct {
        double ProteinMax; // 0: the maximum drops out of the model
        bool InPlace;
    } steps[] = {{0.25, false}, {0, false}, {0.28, true}, {0, true}, {0.26, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.ProteinMax);
        block.Row(0).SetMaxLimit(step.ProteinMax);
        ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
        EXPECT_EQ(step.InPlace, block.LPS().LoadedInPlace());
        // The protein maximum is the sixth row; at 0 it is not loaded and five remain.
        EXPECT_EQ(block.ModelRows().size(), step.ProteinMax == 0 ? 5u : 6u);
        // A new block has no earlier basis, so its result is an independent measure for the one
        // reached in place.
        TSimplexPBlock fresh(nullptr, {});
        fresh.Assign(block);
        ASSERT_EQ(TSimplexStatus::Solved, fresh.Simplex());
        EXPECT_NEAR(fresh.LPS().ObjectiveValue(), block.LPS().ObjectiveValue(), 1e-9);
        block.FetchFromBasis(false);
        fresh.FetchFromBasis(false);
        EXPECT_NEAR(fresh.ResultValues()[0], block.ResultValues()[0], 1e-9);
        sensitivity.CalcSensitivity();
        EXPECT_EQ(block.LPS().ColumnCount(), 2);
        EXPECT_NO_THROW(sensitivity.GetSensitivity(1));
    }
}

TEST(SimplexPBlockTest, AFreshSolveStartsAtTheBasisAnotherBlockStoppedAt)
{
    // The feed beyond reach (50 % protein), then within it again on a block
    // of its own that goes on from where the first one stopped: the optimum
    // from scratch (the two mass rows' slacks, both 0, may end up basic in
    // each other's place).
    TSimplexPBlock failed(nullptr, {});
    FillFeed(failed);
    // The richer raw has 30 %, so 50 % cannot be reached and the solve ends on a basis that is not
    // an optimum.
    failed.Row(0).SetMinLimit(0.5);
    ASSERT_EQ(TSimplexStatus::NotSolved, failed.Simplex());
    const std::vector<int> stopped = failed.LPS().LastBasis();
    // A basis has one leading entry, then one for each model row and each column: 1 + 5 + 2 = 8.
    // Both feeds have the same shape, so it fits the other block.
    ASSERT_EQ(stopped.size(), 1u + 5 + 2);
    TSimplexPBlock cold(nullptr, {});
    FillFeed(cold);
    ASSERT_EQ(TSimplexStatus::Solved, cold.Simplex());
    TSimplexPBlock started(nullptr, {});
    FillFeed(started);
    // This has to be set before Simplex, as it concerns the next solve that loads the model
    // afresh.
    started.StartNextFreshSolveAt(stopped);
    ASSERT_EQ(TSimplexStatus::Solved, started.Simplex());
    EXPECT_FALSE(started.LPS().LoadedInPlace());
    EXPECT_NEAR(started.LPS().ObjectiveValue(), cold.LPS().ObjectiveValue(), 1e-9);
    started.FetchFromBasis(false);
    EXPECT_NEAR(80, started.ResultValues()[0], 1e-9);
    EXPECT_NEAR(20, started.ResultValues()[1], 1e-9);
    EXPECT_EQ(started.LPS().Basis().size(), cold.LPS().Basis().size());
    // A problem written in place goes on from its own last basis: the
    // basis given is not used, nor kept for a later solve.
    started.Row(0).SetMinLimit(0.16);
    // With 16 % protein the second raw's share is (0.16 - 0.1) / 0.2 = 0.3, hence 70 and 30 below.
    started.StartNextFreshSolveAt(stopped);
    ASSERT_EQ(TSimplexStatus::Solved, started.Simplex());
    EXPECT_TRUE(started.LPS().LoadedInPlace());
    started.FetchFromBasis(false);
    EXPECT_NEAR(70, started.ResultValues()[0], 1e-9);
    EXPECT_NEAR(30, started.ResultValues()[1], 1e-9);
}

TEST(SimplexPBlockTest, GetRowByRelObjectFindsTheFirst)
{
    int a = 0, b = 0;
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(1);
    // The second object stands on rows 1 and 2, so the search has two matches and must return the
    // earlier one.
    for (void* object : {static_cast<void*>(&a), static_cast<void*>(&b), static_cast<void*>(&b)}) {
        auto row = std::make_unique<TSimplexConstraintRow>(1, 1);
        row->SetRelatedObject(object, true);
        block.AddConstraintRow(std::move(row));
    }
    EXPECT_EQ(&block.Row(1), block.GetRowByRelObject(&b));
    // An address that no row was given; the answer is a null pointer and not an exception.
    EXPECT_EQ(nullptr, block.GetRowByRelObject(&block));
}

TEST(SimplexPBlockTest, ElasticPairReadsTwoNeighbours)
{
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(3);
    // No row asks for the two dear columns, so they stay at 0 and only x takes a value.
    block.Objective() = {1, 1000, 1000};
    block.ObjectiveNames() = {"x", "Elastic P", "-Elastic P"};
    auto row = std::make_unique<TSimplexConstraintRow>(1, 3);
    row->SetMin(0, 1);
    row->SetMinLimit(0.25);
    block.AddConstraintRow(std::move(row));
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    block.FetchFromBasis(false);
    // The pair is the given column and the one after it: 0.25 fetched as 25 percent, then 0. Index
    // 2 is the last column and has no neighbour, so it is refused below.
    EXPECT_EQ(std::make_pair(25.0, 0.0), GetElasticPair(block, 0));
    EXPECT_THROW(GetElasticPair(block, 2), ESolverIndexError);
}

TEST(SimplexSensitivityTest, ReadsRangingOfTheLastSolveOnlyWhenValid)
{
    // min 2x + 3y + 5z over x + y + z >= 4 and x + 3y + z >= 6: z stays out
    // (enters below a cost of 2, no upper end); x's range is [1, 3].
    TSimplexPBlock block(nullptr, {});
    block.SetColumns(3);
    block.Objective() = {2, 3, 5};
    // Three coefficients and then the minimum of the row.
    const double rows[2][4] = {{1, 1, 1, 4}, {1, 3, 1, 6}};
    for (const auto& r : rows) {
        auto row = std::make_unique<TSimplexConstraintRow>(1, 3);
        for (int c = 0; c < 3; ++c)
            row->SetMin(c, r[c]);
        row->SetMinLimit(r[3]);
        block.AddConstraintRow(std::move(row));
    }
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    TSimplexSensitivity sensitivity(block.LPS());
    // The solve alone is not enough: until CalcSensitivity has run, no index is valid, not even 0.
    EXPECT_THROW(sensitivity.GetSensitivity(0), ESolverIndexError); // nothing read yet
    sensitivity.CalcSensitivity();
    const TSimplexSensInfo x = sensitivity.GetSensitivity(0);
    EXPECT_NEAR(1, x.ObjFrom, 1e-9);
    EXPECT_NEAR(3, x.ObjTill, 1e-9);
    EXPECT_EQ(0, x.ObjFromValue); // unlimited for a column in the basis
    const TSimplexSensInfo z = sensitivity.GetSensitivity(2);
    // z has the same coefficients as x, 1 and 1, so it becomes worth using only when it costs less
    // than x's 2.
    EXPECT_NEAR(2, z.ObjFrom, 1e-9);
    // No upper limit is reported as 0, so a reader of these figures must take 0 as "no figure" and
    // not as a cost.
    EXPECT_EQ(0, z.ObjTill); // 1e30
    EXPECT_THROW(sensitivity.GetSensitivity(3), ESolverIndexError);
}

TEST(SimplexSensitivityTest, ValidityRuleKeepsOnlyValuesStrictlyBetweenZeroAndE27)
{
    // Both ends are excluded: 1e27 gives 0 while 9.9e26 is kept. Negative values, the solver's
    // 1e30 and NaN give 0 too, so the result does not tell them from a true 0.
    const std::pair<double, double> cases[] = {
        {-5, 0}, {1e30, 0}, {std::nan(""), 0}, {0, 0}, {3.7, 3.7}, {1e27, 0}, {9.9e26, 9.9e26},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(expected, SimplexSensitivityValue(value)) << value;
}

TEST(SimplexPBlockTest, DumpFolderFollowsTheOptimiserCounters)
{
    TFakeOwner owner;
    owner.Optimizations = 3;
    owner.Stage = "RelaxStep12.50";
    TSimplexPBlock block(&owner, {false, "/opt/pabulon", {}});
    FillFeed(block);
    for (int i = 0; i < 9; ++i)
        block.Simplex();
    // Nine solves end in folder 000008, because the folder takes the iteration count before the
    // solve raises it. The path is worked out even with debug off.
    EXPECT_EQ("/opt/pabulon/DebugSimplex/000003/000008-RelaxStep12.50/", block.TmpDir());
    EXPECT_EQ(9, owner.Iterations);
    EXPECT_FALSE(fs::exists(block.TmpDir())); // debug off: nothing written
    // An empty root gives a relative path, and a slash in the stage becomes an underscore so that
    // it does not open another folder level.
    EXPECT_EQ("DebugSimplex/000001/000000-a_b/", SimplexDumpFolder("", 1, 0, "a/b"));
}

TEST(SimplexPBlockTest, DebugModeWritesTheFourDumps)
{
    TTempDir dir;
    TFakeOwner owner;
    owner.Optimizations = 1;
    owner.Stage = "FirstTouch";
    TSimplexPBlock block(&owner, {true, dir.Path().string(), {}});
    FillFeed(block);
    // This row does not reach the model but is expected in the model dump, with its minimum side.
    auto inactive = std::make_unique<TSimplexConstraintRow>(7, 2);
    inactive->SetConstrName("Fat");
    inactive->SetActive(false);
    inactive->SetMin(0, 0.02);
    inactive->SetMinLimit(0.5);
    block.AddConstraintRow(std::move(inactive));
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    EXPECT_EQ("", block.LastDumpError());
    const fs::path folder = dir.Path() / "DebugSimplex" / "000001" / "000000-FirstTouch";
    EXPECT_EQ((folder.string() + "/"), block.TmpDir());
    // Compared byte for byte: the byte order mark, semicolons and \r\n belong to the format. A
    // block row with two loaded sides takes two lines, and the objective closes the table without
    // sense or limit.
    EXPECT_EQ("\xEF\xBB\xBF"
              ";Wheat;Soya meal;\r\n"
              "Protein;0.1;0.3;>=;0.14\r\n"
              "Ration volume constraint;1;1;>=;1\r\n"
              "Ration volume constraint;1;1;<=;1\r\n"
              "Soya meal;0;1;>=;0\r\n"
              "Soya meal;0;1;<=;0.7\r\n"
              "Fat;0.02;0;>=;0.5\r\n"
              "Objective;200;400;\r\n",
              ReadFile(folder / "1-model.csv"));
    // Names are right-aligned to 32 characters, and the values are the model's fractions, 0.8 and
    // not 80.
    EXPECT_EQ("\xEF\xBB\xBF"
              "                           Wheat = 0.8\r\n"
              "                       Soya meal = 0.2\r\n",
              ReadFile(folder / "4-results.tst"));
    EXPECT_NE(std::string::npos, ReadFile(folder / "2-matrix.tst").find("min:"));
    EXPECT_TRUE(fs::exists(folder / "3-log.tst"));
    for (const char* name : {"1-model.csv", "2-matrix.tst", "3-log.tst", "4-results.tst"}) {
        struct stat st {};
        ASSERT_EQ(0, ::stat((folder / name).c_str(), &st)) << name;
        // The dumps may be read and written by their owner alone; the mask leaves out the file
        // type bits that stat also returns.
        EXPECT_EQ(0600u, st.st_mode & 0777) << name;
    }
}

TEST(SimplexPBlockTest, FailedDumpNeverStopsTheSolve)
{
    TTempDir dir;
    const fs::path file = dir.Path() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file exists before the block
    // runs. As the dump root is now a file, no folder can be made under it.
    std::ofstream(file) << "x";
    TFakeOwner owner;
    TSimplexPBlock block(&owner, {true, file.string(), {}});
    FillFeed(block);
    ASSERT_EQ(TSimplexStatus::Solved, block.Simplex());
    // The failure is kept as a text for the caller, while status, results and the iteration count
    // come out as in a normal solve.
    EXPECT_NE("", block.LastDumpError());
    block.FetchFromBasis(false);
    EXPECT_NEAR(80, block.ResultValues()[0], 1e-9);
    EXPECT_EQ(1, owner.Iterations);
}

TEST(SimplexPBlockTest, DumpNumbersUseTheCallersFormat)
{
    TTempDir dir;
    // The caller's function writes the numbers of the dump. A decimal comma does not clash with
    // the columns, since those are separated by semicolons.
    TSimplexPBlockOptions options{true, dir.Path().string(), [](double v) {
                                      std::string s = FormatGeneral(v, ',');
                                      return s;
                                  }};
    TSimplexPBlock block(nullptr, options);
    FillFeed(block);
    block.Simplex();
    const std::string model = ReadFile(fs::path(block.TmpDir()) / "1-model.csv");
    EXPECT_NE(std::string::npos, model.find("Protein;0,1;0,3;>=;0,14\r\n")) << model;
}

} // namespace
