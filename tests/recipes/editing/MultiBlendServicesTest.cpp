// The module's services around the edits, without a database: the enzyme
// matrix of every recipe with its undo, the nutrients' rounding digits
// carried to every recipe, the check of a picked raw's nutrient values,
// the calculation mode and economics flag typed into the header grid, and
// one customer's loss percentage taken from the quantity.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "dictionaries/reference/FermentAddMatrix.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpQlt.h"

namespace {

using namespace multiblend_test;

// Exercises module services that act on whole recipes: attributes, rounding digits, the check of a
// raw, and cells of the header grid. An edit enters through an attribute change, a recipe's
// callback or a typed cell, and the tests then read both the recipe and what the panel or grid is
// told. Row numbers in the header grid match recipe indices, so row 1 stands for the second
// recipe. The last test runs the same quantities through a single-recipe module for comparison.
class MultiBlendServices : public TMultiBlendFixture {};

TEST_F(MultiBlendServices, EveryRecipeTakesTheEnzymeMatrixWithUndo)
{
    TFermentAddMatrix matrix;
    matrix.SetID(5);
    // The context and the recipes work with this object's address. It is declared ahead of the
    // module and so outlives it.
    Ctx.Matrices[5] = &matrix;
    auto dm = ModuleOf(2);
    std::vector<QVariant> told;
    dm->Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) {
        if (a == paFmntAddMX)
            told.push_back(v);
    };
    struct TCase {
        const char* Name;
        int Value;
        TFermentAddMatrix* Matrix;
    };
    // The cases build on one another: each one starts from the matrix the case before left after
    // its redo.
    for (const TCase& c : {TCase{"the program's matrix", 5, &matrix}, TCase{"an unknown one is none", 9, nullptr},
                           TCase{"none", 0, nullptr}}) {
        const int old = dm->Attributes().FmntAddMatrixID();
        dm->AttributeChange(paFmntAddMX, c.Value);
        for (int i = 0; i < dm->RcpCount(); ++i) {
            EXPECT_EQ(dm->GetRcp(i)->FermentAddMatrix(), c.Matrix) << c.Name;
            // The stored ID follows the matrix that was found, not the number asked for: 5 is
            // stored as 5, while 9 finds nothing and is stored as 0.
            EXPECT_EQ(dm->GetRcp(i)->Doc().FermentAddMatrixID, c.Matrix ? c.Value : 0) << c.Name << " is stored";
        }
        const TAbstUndoRedoItem* item = dm->History().UndoRedoMgr().CurrentItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->PropertyTag(), 19);
        EXPECT_EQ(item->Description(), QStringLiteral("Изменение матрицы аддитивности ферментов"));
        dm->History().Undo();
        EXPECT_EQ(dm->Attributes().FmntAddMatrixID(), old) << c.Name;
        ASSERT_FALSE(told.empty());
        // Taking the change back in the recipes is not enough. The last value announced must be
        // the old one, or the panel would go on showing the undone matrix.
        EXPECT_EQ(told.back().toInt(), old) << "the panel shows the matrix again";
        dm->History().Redo();
        EXPECT_EQ(dm->GetRcp(1)->FermentAddMatrix(), c.Matrix) << c.Name;
    }
    // Emptied so that the refresh is judged alone: it must announce the matrix exactly once, with
    // the 0 the last case left.
    told.clear();
    dm->RefreshAttributes();
    EXPECT_EQ(told, std::vector<QVariant>{0});
}

TEST_F(MultiBlendServices, NutrientRoundingDigitsReachEveryRecipeAndRecheckTheHandMadeOnes)
{
    auto dm = ModuleOf(3);
    dm->GetRcp(1)->Calc().SetCalcMode(rcmManually);
    TMixedFeedRcpData& edited = *dm->GetRcp(0);
    // This changes the first recipe only. The callback called below carries the digits to the
    // others.
    edited.GetQltByID(7)->SetRoundDigits(3);
    ASSERT_TRUE(edited.OnQltRoundDigitsChange) << "bound when the recipe came in";
    edited.OnQltRoundDigitsChange(7);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(dm->GetRcp(i)->GetQltByID(7)->RoundDigits(), 3) << i;
    TMixedFeedRcpData& byHand = *dm->GetRcp(1);
    EXPECT_EQ(byHand.Calc().CalcState(), byHand.Sums().Validate() ? rcsRcpOptimalDelta : rcsRcpNotCalc);
    EXPECT_EQ(dm->GetRcp(2)->Calc().CalcState(), rcsRcpOptimal) << "an optimised recipe keeps its state";
    // The recheck has to reach the grid as well, so the state cell of row 1 is compared with the
    // recipe.
    EXPECT_EQ(Cell(dm->Grids().mdsRcpQntGridData, 1, "RCP_CALC_STATE").toInt(),
              static_cast<int>(byHand.Calc().CalcState()));
}

TEST_F(MultiBlendServices, APickedRawIsCheckedAgainstTheFirstRecipe)
{
    TRaw* wrong = Ctx.AddRaw(-9, {{18, 88}, {7, -5}});
    auto dm = ModuleOf(1);
    EXPECT_TRUE(dm->Raws().VerifyRawQlt(*Ctx.AddRaw(-8, {{18, 88}, {7, 5}}), true));
    // The flag chooses how a bad raw is reported: false gives a plain false back, true throws with
    // the text of the check.
    EXPECT_FALSE(dm->Raws().VerifyRawQlt(*wrong, false));
    try {
        dm->Raws().VerifyRawQlt(*wrong, true);
        // Reached only when no exception came.
        ADD_FAILURE() << "refused with the check's text";
    } catch (const EMultiBlendError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("R-9\r\nимеет ошибочную питательность:"))) << e.Message().toStdString();
    }
}

TEST_F(MultiBlendServices, TheHeaderGridSwitchesTheCalculationModeAndEconomics)
{
    auto dm = ModuleOf(2);
    TMixedFeedRcpData& second = *dm->GetRcp(1);
    int modeChanges = 0;
    dm->OnCalcModeChange = [&] { ++modeChanges; };
    std::vector<bool> economics;
    dm->Edits().OnIsEconomicsChange = [&](TAbstMultiBlendDM* sender, bool value) {
        EXPECT_EQ(sender, dm.get());
        economics.push_back(value);
    };
    ASSERT_TRUE(TypeIntoCell(dm->Grids().dsRcpQntGridData, 1, "RCP_CALC_MODE", 1));
    EXPECT_EQ(second.Calc().CalcMode(), rcmManually);
    EXPECT_EQ(dm->GetRcp(0)->Calc().CalcMode(), rcmOptimization) << "the row's recipe only";
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Режим оптимизации (100% или авто)"));
    // Undo has to restore the recipe and its cell alike, since the cell was changed by typing and
    // not by a rebuild.
    dm->History().Undo();
    EXPECT_EQ(second.Calc().CalcMode(), rcmOptimization);
    EXPECT_EQ(Cell(dm->Grids().mdsRcpQntGridData, 1, "RCP_CALC_MODE").toInt(), static_cast<int>(rcmOptimization));

    for (const int typed : {1, 0}) {
        ASSERT_TRUE(TypeIntoCell(dm->Grids().dsRcpQntGridData, 1, "RCP_IS_ECONOMICS", typed));
        EXPECT_EQ(second.Header().IsEconomics(), typed == 1);
        EXPECT_EQ(Cell(dm->Grids().mdsRcpQntGridData, 1, "RCP_IS_ECONOMICS").toInt(), typed);
    }
    // One report for each typed value and in that order; a second report for the same edit would
    // lengthen the list.
    EXPECT_EQ(economics, (std::vector<bool>{true, false}));
}

TEST_F(MultiBlendServices, OneCustomersLossPercentageFollowsTheQuantity)
{
    Ctx.RcpSettings.ClientSignature = QStringLiteral("Solvane");
    // Finds the flagged row or makes it, so it can be called on every pass without piling up rows.
    // A new sheet gets a value row first and then the percent row that carries the flag.
    const auto lossRow = [](TMixedFeedRcpData& rcp) {
        TOVPItem* row = rcp.Prices().OVPCalculator().FindByFlag(OVPFlags::PctLost);
        if (!row) {
            rcp.Prices().OVPCalculator().AddItem(oatValue);
            row = rcp.Prices().OVPCalculator().AddItem(oatPercent);
            row->SetFlag(OVPFlags::PctLost);
        }
        return row;
    };
    struct TCase {
        double Qnt;
        double Header;  // typed into the header grid
        double Setter;  // the single-recipe module's quantity
    };
    auto dm = ModuleOf(1);
    const int id = dm->GetRcp(0)->RcpID();
    const int rcpID = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    TSingleRcpDM single(Host, &Store, true);
    single.Load(rcpID);
    // Both ways agree on 0.7 for 1.5 and 0.2 for 3, and part at 25, where the header grid gives
    // 0.2 and the setter 0.1.
    for (const TCase& c : {TCase{1.5, 0.7, 0.7}, TCase{3, 0.2, 0.2}, TCase{25, 0.2, 0.1}}) {
        lossRow(*dm->GetRcp(0));
        ASSERT_TRUE(TypeIntoCell(dm->Grids().dsRcpQntGridData, 0, "RCP_QNT", c.Qnt));
        EXPECT_DOUBLE_EQ(lossRow(*dm->GetRcpByID(id))->Argument(), c.Header) << c.Qnt;
        // The flagged row must exist before the quantity is set, because the percentage is written
        // into it.
        lossRow(*single.ActiveRcp());
        single.SetProdQnt(c.Qnt);
        EXPECT_DOUBLE_EQ(lossRow(*single.ActiveRcp())->Argument(), c.Setter) << c.Qnt;
    }
    // Other installations keep the sheet as it is.
    Ctx.RcpSettings.ClientSignature.clear();
    // 5 is none of the percentages above, so any rewrite by the quantity rule would show.
    lossRow(*single.ActiveRcp())->SetArgument(5);
    single.SetProdQnt(1);
    EXPECT_DOUBLE_EQ(lossRow(*single.ActiveRcp())->Argument(), 5);
}

} // namespace
