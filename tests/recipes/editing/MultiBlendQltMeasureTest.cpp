// A nutrient's unit changed across the recipes of the editing module (the
// limits converted and rounded to the new unit's digits, one undo step), a
// new energy level scaling the active recipe's limits, the sections grid's
// edits reaching the rations' sections, the refusals of the recomposition
// and of the enzyme matrix.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"

using namespace multiblend_test;

namespace {

// Changes units, energy levels and section cells through the module and compares the recipes'
// constraints, the grid cells and the undo history with worked numbers. Limits are first written
// straight into the recipes through Limit(), then one call on Qlts() or one typed cell does the
// edit under test. The step count is taken between the two, so it covers that edit only. Other
// tests check that a refused or pointless call leaves the recipes and the history as they were.
constexpr int kDryMatter = 18;
constexpr int kPercent = 4;
constexpr int kGramsPerKg = 12;

class MultiBlendQltMeasure : public TMultiBlendFixture {
protected:
    // The result points into the recipe, so its setters change the recipe directly. It can be null
    // when the recipe has no such constraint, and the tests fetch it anew after an undo or redo
    // instead of keeping it.
    static TRcpQlt* Limit(TAbstMultiBlendDM& dm, int index, int qltID = kDryMatter)
    {
        return TMultiBlendEdits::GetRcpQltByID(dm.GetRcp(index), qltID, 0);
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
            // The minimum differs by recipe (80.5, 81.5, 82.5), so copying one recipe's converted
            // limits to the others would be caught.
            q->SetQltMin(80.5 + i);
            q->SetQltMax(90.25);
        }
        const int steps = dm->History().UndoRedoMgr().Count();

        dm->Qlts().ChangeQltMeasureID(kGramsPerKg, kDryMatter);

        for (int i = 0; i < n; ++i) {
            const TRcpQlt* q = Limit(*dm, i);
            EXPECT_EQ(q->CurrentMeasureID(), kGramsPerKg);
            // Percent to grams per kilogram is a factor of 10: 80.5 becomes 805, the next recipe's
            // 81.5 becomes 815, and 90.25 becomes 902.5, which two digits hold without loss.
            EXPECT_DOUBLE_EQ(q->QltMin(), 805 + 10 * i);
            EXPECT_DOUBLE_EQ(q->QltMax(), 902.5);
            EXPECT_EQ(q->RoundDigits(), 2);
        }
        ASSERT_EQ(dm->History().UndoRedoMgr().Count(), steps + 1);
        EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), 44);

        dm->History().Undo();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Limit(*dm, i)->CurrentMeasureID(), kPercent);
            EXPECT_DOUBLE_EQ(Limit(*dm, i)->QltMin(), 80.5 + i);
        }
        // The count keeps the undone item, so it stays at steps + 1 and does not fall back to
        // steps.
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), steps + 1) << "the undo records nothing";
    }
}

TEST_F(MultiBlendQltMeasure, NoUnitOrNoConstraintChangesNothing)
{
    auto dm = ModuleOf(2);
    // A unit of 0 and a nutrient no recipe constrains are both passed over quietly: no exception,
    // no undo item.
    dm->Qlts().ChangeQltMeasureID(0, kDryMatter);
    dm->Qlts().ChangeQltMeasureID(kGramsPerKg, 987654);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
    EXPECT_NE(Limit(*dm, 0)->CurrentMeasureID(), kGramsPerKg);
}

TEST_F(MultiBlendQltMeasure, ANewEnergyLevelScalesTheLimitsOfTheActiveRecipeOnly)
{
    // Energy of kind 6 in kcal/100 g, whole numbers.
    constexpr int kEnergy = 5;
    Ctx.Raw.AddQlt(kEnergy, 2, 2, 0);
    auto dm = ModuleOf(2);
    // Both recipes start with equal limits, so the second shows what an untouched recipe looks
    // like.
    for (int i = 0; i < 2; ++i) {
        TMixedFeedRcpData& rcp = *dm->GetRcp(i);
        rcp.Header().SetBeastType(6);
        TRcpQlt* energy = rcp.AddQltConstraint(kEnergy);
        energy->SetQltMin(2800);
        energy->SetQltMax(3000);
        rcp.GetQltByID(7)->SetQltMax(20);
    }
    dm->SetActiveRcp(dm->GetRcp(0));
    // The limits were set past the grid, so its rows are built anew here, before the spy starts to
    // listen and the cursor is placed.
    dm->Grids().BuildData(false);
    TMemTableEh& grid = dm->Grids().mdsRcpQltData;
    // The cursor waits on a nutrient other than the energy, so a rewrite that walks the rows and
    // does not return would be noticed.
    ASSERT_TRUE(grid.Locate(QStringLiteral("QLT_ID"), 9));
    const int steps = dm->History().UndoRedoMgr().Count();
    TViewSpy view(dm->Grids().dsRcpQltData);
    view.Clear();

    dm->Qlts().CorrectMetabolizableEnergy(3000);

    // The factor is 3000 / 2800 = 15 / 14; each limit is rounded to its digits.
    const int active = dm->GetRcp(0)->RcpID(), other = dm->GetRcp(1)->RcpID();
    struct TLimit {
        int QltID;
        const char* Column;
        double Active, Other;
    };
    const TLimit limits[] = {
        {kEnergy, "MIN", 3000, 2800},   // the new level itself
        {kEnergy, "MAX", 3214, 3000},   // 3000 * 15 / 14 = 3214.29
        {7, "MIN", 17.14, 16},          // 16 * 15 / 14 = 17.142857
        {7, "MAX", 21.43, 20},          // 20 * 15 / 14 = 21.428571
        {9, "MIN", 0, 0},               // a limit of 0 stays 0
    };
    for (const TLimit& l : limits) {
        SCOPED_TRACE(testing::Message() << l.QltID << ' ' << l.Column);
        const int row = RowOfQlt(grid, l.QltID);
        ASSERT_GE(row, 0);
        // The tolerance is far below the rounding step: an unrounded 17.142857 misses 17.14 by
        // about 0.003 and fails.
        EXPECT_NEAR(Cell(grid, row, Col(active, l.Column)).toDouble(), l.Active, 1e-9);
        EXPECT_NEAR(Cell(grid, row, Col(other, l.Column)).toDouble(), l.Other, 1e-9);
        const TRcpQlt* q = Limit(*dm, 0, l.QltID);
        EXPECT_NEAR(std::string(l.Column) == "MIN" ? q->QltMin() : q->QltMax(), l.Active, 1e-9);
    }
    EXPECT_EQ(view.Resets.count(), 0) << "the rows are rewritten in place";
    EXPECT_EQ(grid.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 9) << "the cursor stays";
    ASSERT_EQ(dm->History().UndoRedoMgr().Count(), steps + 1) << "one undo step";
    dm->History().Undo();
    EXPECT_DOUBLE_EQ(Limit(*dm, 0, kEnergy)->QltMin(), 2800) << "undone";
    EXPECT_DOUBLE_EQ(Limit(*dm, 0, 7)->QltMin(), 16);
    dm->History().Redo();
    EXPECT_DOUBLE_EQ(Limit(*dm, 0, 7)->QltMin(), 17.14) << "redone";

    // Without an energy minimum nothing changes.
    Limit(*dm, 0, kEnergy)->SetQltMin(0);
    // With a minimum of 0 there is no factor to form (2000 / 0), so the 17.14 from the redo stays.
    dm->Qlts().CorrectMetabolizableEnergy(2000);
    EXPECT_DOUBLE_EQ(Limit(*dm, 0, 7)->QltMin(), 17.14);
}

TEST_F(MultiBlendQltMeasure, TheSectionsGridNamesSectionsAndCountsTheirHeads)
{
    auto dm = RationModule();
    const int id = dm->GetRcp(0)->RcpID();
    auto& racion = dynamic_cast<TRacionRcpData&>(*dm->GetRcp(0));
    TSection* section = dm->Qlts().AddSection(racion, QStringLiteral("Группа 1"));
    ASSERT_NE(section, nullptr);
    TMemTableEh& t = dm->Grids().mdsSections;
    ASSERT_TRUE(t.Locate(QStringLiteral("SECTION_ID"), section->ID()));
    const int row = t.Rows().CurrentDisplayRow();

    EXPECT_TRUE(TypeIntoCell(dm->Grids().dsSections, row, QStringLiteral("NAME"), QStringLiteral("Несушки")));
    EXPECT_EQ(section->Name(), QStringLiteral("Несушки"));
    // Head counts sit in a column named after the ration's ID, while the name is in a column of
    // its own.
    EXPECT_TRUE(TypeIntoCell(dm->Grids().dsSections, row, QStringLiteral("RCP_%1").arg(id), 1200));
    EXPECT_EQ(section->HeadNumber(), 1200);
    // A section without heads is refused in the program's words.
    for (const int heads : {0, -5}) {
        QString refusal;
        EXPECT_FALSE(TypeIntoCell(dm->Grids().dsSections, row, QStringLiteral("RCP_%1").arg(id), heads, &refusal));
        EXPECT_EQ(refusal, QStringLiteral("Количество голов секции должно быть не меньше 1."));
        EXPECT_EQ(section->HeadNumber(), 1200);
    }

    // Kept with the ration, each change is a step of the history.
    const int sectionID = section->ID();
    // The three steps are the adding, the name and the heads. The two refused entries recorded
    // nothing.
    ASSERT_EQ(dm->History().UndoRedoMgr().Count(), 3);
    // The steps come back in reverse: first the heads go from 1200 to 1, then the name returns to
    // the first one.
    dm->History().Undo();
    dm->History().Undo();
    // Looks the section up by its ID and casts the recipe again, so nothing relies on the section
    // pointer from before the undo. Null means the section is gone.
    const auto find = [&]() -> const TSection* {
        const TSections& sections = dynamic_cast<TRacionRcpData&>(*dm->GetRcp(0)).Sections();
        for (int i = 0; i < sections.Count(); ++i)
            if (sections.Items(i)->ID() == sectionID)
                return sections.Items(i);
        return nullptr;
    };
    ASSERT_NE(find(), nullptr);
    EXPECT_EQ(find()->Name(), QStringLiteral("Группа 1"));
    EXPECT_EQ(find()->HeadNumber(), 1) << "a new section feeds one head";
    dm->History().Undo();
    EXPECT_EQ(find(), nullptr) << "the added section leaves again";
}

TEST_F(MultiBlendQltMeasure, RecomposingFromPriceListsTheProgramDoesNotKnowChangesNothing)
{
    auto dm = ModuleOf(2);
    const int lines = dm->GetRcp(0)->RawList().Count();
    // The exception has to come before the recipe's lines are touched, which the line count and
    // the empty history confirm.
    EXPECT_THROW(dm->ReloadRawFromPrice(), ENoActivePriceList);
    EXPECT_EQ(dm->GetRcp(0)->RawList().Count(), lines);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0) << "no undo step for nothing";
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
    // False alone proves little, since the host's callback would answer false too. The counter at
    // 0 shows that the host was never asked.
    EXPECT_FALSE(dm->Raws().ConvertRawQltToTensor(-1)) << "values that pass the check";
    EXPECT_EQ(asked, 0);
}

} // namespace
