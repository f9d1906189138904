// A nutrient's unit changed across the recipes of the editing module (the
// limits converted and rounded to the new unit's digits, one undo step), the
// sections grid's edits reaching the rations' sections, the refusals of the
// recomposition and of the enzyme matrix.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

using namespace multiblend_test;

namespace {

constexpr int kDryMatter = 18;
constexpr int kPercent = 4;
constexpr int kGramsPerKg = 12;

class MultiBlendQltMeasure : public TMultiBlendFixture {
protected:
    static TRcpQlt* Limit(TAbstMultiBlendDM& dm, int index, int qltID = kDryMatter)
    {
        return TAbstMultiBlendDM::GetRcpQltByID(dm.GetRcp(index), qltID, 0);
    }
};

TEST_F(MultiBlendQltMeasure, AUnitChangeConvertsTheLimitsOfEveryRecipeAsOneUndoStep)
{
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        auto dm = ModuleOf(n);
        for (int i = 0; i < n; ++i) {
            TRcpQlt* q = Limit(*dm, i);
            ASSERT_NE(q, nullptr);
            q->SetCurrentMeasureID(kPercent);
            q->SetQltMin(80.5 + i);
            q->SetQltMax(90.25);
        }
        const int steps = dm->UndoRedoMgr().Count();

        dm->ChangeQltMeasureID(kGramsPerKg, kDryMatter);

        for (int i = 0; i < n; ++i) {
            const TRcpQlt* q = Limit(*dm, i);
            EXPECT_EQ(q->CurrentMeasureID(), kGramsPerKg);
            EXPECT_DOUBLE_EQ(q->QltMin(), 805 + 10 * i);
            EXPECT_DOUBLE_EQ(q->QltMax(), 902.5);
            EXPECT_EQ(q->RoundDigits(), 2);
        }
        ASSERT_EQ(dm->UndoRedoMgr().Count(), steps + 1);
        EXPECT_EQ(dm->UndoRedoMgr().CurrentItem()->PropertyTag(), 44);

        dm->Undo();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Limit(*dm, i)->CurrentMeasureID(), kPercent);
            EXPECT_DOUBLE_EQ(Limit(*dm, i)->QltMin(), 80.5 + i);
        }
        EXPECT_EQ(dm->UndoRedoMgr().Count(), steps + 1) << "the undo records nothing";
    }
}

TEST_F(MultiBlendQltMeasure, NoUnitOrNoConstraintChangesNothing)
{
    auto dm = ModuleOf(2);
    dm->ChangeQltMeasureID(0, kDryMatter);
    dm->ChangeQltMeasureID(kGramsPerKg, 987654);
    EXPECT_EQ(dm->UndoRedoMgr().Count(), 0);
    EXPECT_NE(Limit(*dm, 0)->CurrentMeasureID(), kGramsPerKg);
}

TEST_F(MultiBlendQltMeasure, TheSectionsGridNamesSectionsAndCountsTheirHeads)
{
    auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
    ration->AddIngredient(-1, 0, 0)->SetRawPct(5);
    const int id = ration->RcpID();
    Store.Stored[id] = std::move(ration);
    auto dm = NewDM();
    dm->Load(id);
    auto& racion = dynamic_cast<TRacionRcpData&>(*dm->GetRcp(0));
    TSection* section = dm->AddSection(racion, QStringLiteral("Группа 1"));
    ASSERT_NE(section, nullptr);
    TMemTableEh& t = dm->mdsSections;
    ASSERT_TRUE(t.Locate(QStringLiteral("SECTION_ID"), section->ID()));
    const int row = t.CurrentDisplayRow();

    EXPECT_TRUE(TypeIntoCell(dm->dsSections, row, QStringLiteral("NAME"), QStringLiteral("Несушки")));
    EXPECT_EQ(section->Name(), QStringLiteral("Несушки"));
    EXPECT_TRUE(TypeIntoCell(dm->dsSections, row, QStringLiteral("RCP_%1").arg(id), 1200));
    EXPECT_EQ(section->HeadNumber(), 1200);
}

TEST_F(MultiBlendQltMeasure, RecomposingFromPriceListsTheProgramDoesNotKnowChangesNothing)
{
    auto dm = ModuleOf(2);
    const int lines = dm->GetRcp(0)->RawList().Count();
    EXPECT_THROW(dm->ReloadRawFromPrice(), ENoActivePriceList);
    EXPECT_EQ(dm->GetRcp(0)->RawList().Count(), lines);
    EXPECT_EQ(dm->UndoRedoMgr().Count(), 0) << "no undo step for nothing";
}

TEST_F(MultiBlendQltMeasure, ALineWhoseValuesPassTheCheckIsNotOfferedForTheEnzymeMatrix)
{
    int asked = 0;
    Host.ConvertRawQltToTensor = [&](TRaw&, int, double&) {
        ++asked;
        return false;
    };
    auto dm = ModuleOf(1);
    TRcpRaw* line = dm->ActiveRcp()->GetRawByID(-1);
    ASSERT_NE(line, nullptr);
    line->SetRawMax(0.05);
    EXPECT_FALSE(dm->ConvertRawQltToTensor(-1)) << "values that pass the check";
    EXPECT_EQ(asked, 0);
}

} // namespace
