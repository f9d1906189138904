// What a programme does over all its recipes at once, on a stored
// programme: the status of an optimisation from its recipes' states, the
// check of the raw lists when it opens, the active recipe's selling-price
// build-up and loss coefficients given to the others (with the one undo
// step of the caller), and the raws no recipe uses dropped after a reload.
#include "tests/programmes/FeedPrgDbFixture.h"

#include "localisation/LCStrings.h"
#include "recipes/model/OVPCalculator.h"

namespace {

class MultiBlendPrgCommandsTest : public TFeedPrgDbFixture {};

struct TStatusCase {
    std::vector<TCalcState> States;
    bool LimitsGivenUp;
    const char* Summary;
    bool RecipeLines;
};

TEST_F(MultiBlendPrgCommandsTest, TheStatusOfAnOptimisationSumsUpTheRecipesStates)
{
    auto open = Open(StoreProgramme());
    TMultiBlendDM& dm = open->DM;
    const TStatusCase cases[] = {
        {{rcsRcpOptimal, rcsRcpOptimal, rcsRcpOptimal}, false, "Получена оптимальная кормовая программа.", false},
        // The limits given up: no summary, and no recipe lines while all are optimal.
        {{rcsRcpOptimal, rcsRcpOptimal, rcsRcpOptimal}, true, "", false},
        {{rcsRcpNotCalc, rcsRcpNotCalc, rcsRcpNotCalc}, false, "Получение оптимальной кормовой программы невозможно.", true},
        {{rcsRcpOptimal, rcsRcpNotCalc, rcsRcpOptimalDelta}, false,
         "Часть из рецептов кормовой программы невозможно рассчитать!", true},
        {{rcsRcpOptimal, rcsRcpOptimalDelta, rcsRcpOptimal}, false,
         "Получена кормовая программа с отклонениями в питательности.", true},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(c.Summary);
        for (int i = 0; i < dm.RcpCount(); ++i) {
            dm.GetRcp(i)->Calc().SetCalcState(c.States[i], true);
            dm.GetRcp(i)->Calc().StatusMsg() = QStringList{QStringLiteral("строка %1").arg(i)};
        }
        dm.SetOptimizationStatus({QStringLiteral("ограничение снято")}, false, c.LimitsGivenUp);
        QString expected = QString::fromUtf8(c.Summary) + QStringLiteral("\r\nограничение снято\r\n");
        if (c.RecipeLines)
            expected += QStringLiteral("BR_START: строка 0\r\nBR_GROW: строка 1\r\nBR_FIN: строка 2\r\n");
        EXPECT_EQ(dm.GetStatusMsg(), expected);
    }
    // Only the active recipe optimised: its own lines and nothing else.
    dm.SetOptimizationStatus({QStringLiteral("ограничение снято")}, true, false);
    EXPECT_EQ(dm.GetStatusMsg(), QStringLiteral("строка 0"));
}

TEST_F(MultiBlendPrgCommandsTest, AProgrammeWithSoundRawsOpensWithoutAWarning)
{
    auto open = Open(StoreProgramme());
    EXPECT_EQ(open->DM.CheckOnOpen(), QString());
}

TEST_F(MultiBlendPrgCommandsTest, TheActiveRecipesPriceBuildUpGoesToTheOthersOnlyWhenAskedInOneStep)
{
    auto open = Open(StoreProgramme());
    TMultiBlendDM& dm = open->DM;
    TMixedFeedRcpData* active = dm.GetRcp(0);
    dm.SetActiveRcp(active);
    const auto rowsOf = [](const TMixedFeedRcpData& rcp) { return rcp.Prices().OVPCalculator().Count(); };
    const int before = rowsOf(*dm.GetRcp(1));
    active->Prices().OVPCalculator().AddItem(oatValue)->SetArgument(250);
    for (const bool forAll : {false, true}) {
        SCOPED_TRACE(forAll);
        dm.SetApplyOVPDataForAllRcps(forAll);
        TMultiobjectUndoRedoItem* step = dm.History().CreateRcpsUndoItem(QStringLiteral("build-up"), rutWholeRecipe);
        dm.OVPDataChange(step);
        for (int i = 1; i < dm.RcpCount(); ++i)
            EXPECT_EQ(rowsOf(*dm.GetRcp(i)), forAll ? rowsOf(*active) : before);
    }
    // The caller's one step takes every copied recipe back.
    dm.History().Undo();
    for (int i = 1; i < dm.RcpCount(); ++i)
        EXPECT_EQ(rowsOf(*dm.GetRcp(i)), before);
}

TEST_F(MultiBlendPrgCommandsTest, TheActiveRecipesLossCoefficientsGoToTheSameRawsOfTheOthers)
{
    auto open = Open(StoreProgramme());
    TMultiBlendDM& dm = open->DM;
    dm.SetActiveRcp(dm.GetRcp(1));
    dm.GetRcp(1)->GetRawByID(-1)->SetCoeffLost(1.05);
    dm.UpdateCoeffLost();
    for (const auto& rcp : dm.Recipes())
        EXPECT_DOUBLE_EQ(rcp->GetRawByID(-1)->CoeffLost(), 1.05);
    EXPECT_FALSE(dm.History().CanUndo());
}

TEST_F(MultiBlendPrgCommandsTest, ARawNoRecipeUsesLeavesTheProgrammeAfterAReload)
{
    auto open = Open(StoreProgramme());
    TMultiBlendDM& dm = open->DM;
    // -3 is used by BR_FIN alone; with no share there it is used by none.
    dm.GetRcpByID(Finisher)->GetRawByID(-3)->SetRawPct(0);
    dm.PruneUnusedRaws();
    for (const auto& rcp : dm.Recipes()) {
        SCOPED_TRACE(rcp->Doc().STRNUM.toStdString());
        EXPECT_EQ(rcp->RawList().Count(), 2);
        EXPECT_EQ(rcp->GetRawByID(-3), nullptr);
    }
    EXPECT_EQ(dm.FeedPrgRawList().count(-3), 0u);
    // A raw with a share somewhere stays, even with none in the other recipes.
    EXPECT_NE(dm.GetRcpByID(Finisher)->GetRawByID(-2), nullptr);
}

} // namespace
