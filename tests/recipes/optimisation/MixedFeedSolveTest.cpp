// A compound feed on a copy of the distribution database: checked, its
// least-cost problem solved through the solver block, its shares rounded to
// their digits, its own columns stored and read back.
#include "tests/recipes/model/RecipeDbCopy.h"

#include "recipes/optimisation/RcpBlockResult.h"
#include "solver/SimplexPBlock.h"

#include <gtest/gtest.h>

namespace {

// Columns are the lines' mass fractions; the rows: the mass, each
// balanced nutrient's minimum and the lines' limits.
void FillBlock(TMixedFeedRcpData& rcp, TSimplexPBlock& block)
{
    // Column c stands for line c of RawList in the objective and in every row below, so all the
    // loops index the lines the same way.
    const int n = rcp.RawList().Count();
    block.SetColumns(n);
    for (int c = 0; c < n; ++c) {
        block.Objective()[c] = rcp.RawList().Items(c)->RawPrice();
        block.ObjectiveNames()[c] = rcp.RawList().Items(c)->RawName().toStdString();
    }
    // The shares must add up to the whole: a coefficient of 1 in each column and both limits at 1
    // make this row an equality on fractions, not on percent.
    auto mass = std::make_unique<TSimplexConstraintRow>(rcp.RcpID(), n);
    for (int c = 0; c < n; ++c) {
        mass->SetMin(c, 1);
        mass->SetMax(c, 1);
    }
    mass->SetMinLimit(1);
    mass->SetMaxLimit(1);
    mass->SetIsMinLimitMandatory(true);
    mass->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(mass));
    for (TRcpQlt* qlt : rcp.BalancedQltList()) {
        auto row = std::make_unique<TSimplexConstraintRow>(rcp.RcpID(), n);
        row->SetConstrName(qlt->QltName().toStdString());
        row->SetRelatedObject(qlt, true);
        // Contents and limits are percentages and are both divided by 100 to match the fractional
        // columns: protein of 45 becomes the coefficient 0.45, and a minimum of 18 becomes 0.18.
        // Unlike the mass and line rows, these rows do not mark their limits mandatory.
        for (int c = 0; c < n; ++c) {
            const double value = rcp.RawList().Items(c)->RcpRawQltList().GetByID(qlt->ID())->Value();
            row->SetMin(c, value / 100);
            row->SetMax(c, value / 100);
        }
        row->SetMinLimit(qlt->QltMin() / 100);
        row->SetMaxLimit(qlt->QltMax() / 100);
        block.AddConstraintRow(std::move(row));
    }
    // One row per line with a single coefficient of 1 in its own column, which turns the line's
    // percent limits into bounds on its fraction: a maximum of 60 gives 0.6.
    for (int c = 0; c < n; ++c) {
        const TRcpRaw* line = rcp.RawList().Items(c);
        auto row = std::make_unique<TSimplexConstraintRow>(rcp.RcpID(), n);
        row->SetConstrName(line->RawName().toStdString());
        row->SetMin(c, 1);
        row->SetMax(c, 1);
        row->SetMinLimit(line->RawMin() / 100);
        row->SetMaxLimit(line->RawMax() / 100);
        row->SetIsMinLimitMandatory(true);
        row->SetIsMaxLimitMandatory(true);
        block.AddConstraintRow(std::move(row));
    }
}

TEST(MixedFeedSolve, IsCheckedSolvedRoundedAndStored)
{
    // Locals are destroyed in reverse order, so the recipes go before the transaction, and the
    // transaction before the database copy and the context they were made with.
    TMemoryRcpContext ctx;
    TRecipeDbCopy copy;
    ASSERT_TRUE(copy.Open(ctx, QStringLiteral("solve.fdb")));
    TFbDatabase* db = copy.Db.get();
    TFbTransaction tran(db);
    tran.StartTransaction();

    ctx.Raw.AddQlt(7, 4);
    struct TRawSpec {
        int ID;
        double Protein, Price, Max;
    };
    const TRawSpec raws[] = {{-1, 12, 200, 80}, {-2, 11, 180, 60}, {-3, 45, 450, 30}};
    for (const TRawSpec& r : raws)
        ctx.AddRaw(r.ID, {{18, 88}, {7, r.Protein}})->SetRawName(QStringLiteral("Raw%1").arg(-r.ID));
    ctx.AddProd(-50);
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(ctx, &tran, -50, 21);
    for (const TRawSpec& r : raws) {
        TRcpRaw* line = rcp->AddIngredient(r.ID, 0, 0);
        line->SetRoundDigits(2);
        line->SetRawPrice(r.Price);
        line->SetRawMax(r.Max);
        line->SetRawMin(0);
    }
    TRcpQlt* protein = rcp->AddQltConstraint(7);
    protein->SetQltMin(18);
    // FillBlock takes its nutrient rows from BalancedQltList, so protein has to be balanced before
    // the block is filled.
    protein->SetBalanced(true);
    rcp->RebuildQltLists();
    rcp->SetMinPrice(150);
    rcp->SetRawDisplayMode(rdmConcentrateShort);

    rcp->Calc().ClearCalcError();
    ASSERT_NO_THROW(rcp->CheckOptConstraints());

    TSimplexPBlock block(nullptr, {});
    FillBlock(*rcp, block);
    // A failed solve ends the test here, so no shares are applied from it.
    ASSERT_EQ(block.Simplex(), TSimplexStatus::Solved);
    block.FetchFromBasis(false);
    ApplyBlockResult(*rcp, block, true);
    EXPECT_TRUE(rcp->Is100Pct());
    // Raw2 at 60 gives 6.6 of protein, and the other 40 must bring 11.4: 20 of Raw1 gives 2.4 and
    // 20 of Raw3 gives 9, exactly 18 together. Swapping a point of Raw1 for Raw2 saves 20 and
    // costs about 7.6 in extra Raw3 to restore the protein, so Raw2 stops only at its maximum.
    EXPECT_NEAR(rcp->GetRawByID(-2)->RawPct(), 60, 1e-9) << "the cheapest raw at its maximum";
    EXPECT_NEAR(rcp->GetRawByID(-1)->RawPct(), 20, 1e-9);
    EXPECT_NEAR(rcp->GetRawByID(-3)->RawPct(), 20, 1e-9);
    // The minimum is binding, so the tolerance absorbs floating-point error in a sum that equals
    // 18.
    EXPECT_GE(rcp->GetQltByID(7)->Value(), 18 - 1e-9);
    EXPECT_TRUE(rcp->Calc().StatusMsg().isEmpty()) << "the rounding placed its remainder";

    // The values set before the solve pass to a second recipe object through the columns object
    // alone; the test then rolls its transaction back.
    TRcpKindColumns columns;
    rcp->WriteKindColumns(columns);
    auto loaded = TAbstRcpData::Create<TMixedFeedRcpData>(ctx, &tran, rcp->RcpID(), 21);
    loaded->ReadKindColumns(columns);
    EXPECT_EQ(loaded->MinPrice(), 150);
    EXPECT_EQ(loaded->RawDisplayMode(), rdmConcentrateShort);
    tran.Rollback();
}

} // namespace
