// Enzymes in a recipe: how the effects of several enzymes on one nutrient
// add up under the recipe's additivity matrix, enzymes nested in a line,
// and the virtual phytase line. The matrix and the effect rows take their
// keys from a copy of the distribution database.
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Raw ids: wheat (group 10) and enzymes (group 30).
constexpr int Wheat = -1;
constexpr int Cat1 = -11;    // category 1, +5 % phosphorus of grains
constexpr int Cat2 = -12;    // category 2, +3 %
constexpr int NoCat = -13;   // no category, +2 %
constexpr int TwoCats = -14; // categories 1 and 2, +6 %
constexpr int Premix = -20;  // carries enzymes as ingredients
// Holds 500 of nutrient 111, the activity the virtual phytase line is worked out from.
constexpr int PhytaseRaw = -30;
constexpr int Phosphorus = 50;

// The fixture builds a small world for enzyme effects: wheat in one group, enzymes in another, a
// dictionary of three categories and an additivity matrix with one filled column. The tests add
// enzymes to a recipe that already holds wheat and read how far its phosphorus rises above 3.
class RecipeEnzymes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("enzymes.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        // The function looks up the pointer when it is called, and the dictionaries and the raws
        // thus work on the same database copy.
        App.Database = [this] { return Db.get(); };
        auto categories = std::make_unique<TFermentCategoryDct>(&App);
        categories->Build({{1, QStringLiteral("c1"), QStringLiteral("c1")},
                           {2, QStringLiteral("c2"), QStringLiteral("c2")},
                           {3, QStringLiteral("c3"), QStringLiteral("c3")}});
        // The plain pointer is taken before ownership moves to the dictionaries two lines below;
        // Enzyme needs it to find categories.
        Categories = categories.get();
        Dictionaries = std::make_unique<TOwnedDictionaries>(App);
        Dictionaries->Set(OwnedDct::FermentCategoryDct, std::move(categories));
        App.Dictionaries = Dictionaries.get();

        Ctx.Raw.AddQlt(Phosphorus, 4);
        Ctx.Raw.AddQlt(111, 4);
        // The first two columns are the group and its parent. Grains are group 10, the group the
        // enzymes' effects are aimed at, and the enzymes themselves sit in group 30.
        Ctx.Raw.Raws.LoadGroupRows({{1, 0, 1, QStringLiteral("root"), {}},
                                    {10, 1, 1, QStringLiteral("grains"), {}},
                                    {30, 1, 2, QStringLiteral("additives"), {}}});
        Ctx.AddRaw(Wheat, {{18, 88}, {Phosphorus, 3}}, 10);
        // This enzyme also has phosphorus of its own, 100, so a test can see how the matrix scales
        // an enzyme's own content.
        Enzyme(Cat1, {1}, 5)->RawQltList().GetByID(Phosphorus)->SetValue(100);
        Enzyme(Cat2, {2}, 3);
        Enzyme(NoCat, {}, 2);
        Enzyme(TwoCats, {1, 2}, 6);
        Ctx.AddRaw(Premix, {{18, 90}}, 30);
        Ctx.AddRaw(PhytaseRaw, {{18, 90}, {111, 500}}, 30);
        Ctx.AddRaw(RcpIDs::VirtualPhytaseRaw, {{18, 100}}, 30);
        Ctx.Raw.Raws.FileLoadedObjects();
        // The effects reach the raws of their groups once the raws are filed.
        for (int id : {Cat1, Cat2, NoCat, TwoCats})
            Ctx.Raw.Raws.GetByID(id)->FmntAffection().RefreshAffValue();

        // Rows 1+2, 1+3, 2+3, 1+2+3; phosphorus counts 80 % for category 1
        // and 50 % for category 2 when both are present.
        // A matrix outside the dictionary, on the test's database.
        Matrix.WorkIn(App);
        // The categories come first, because the rows are their combinations and the coefficients
        // below are stored by row, column and category.
        Matrix.SetFermentCategoriesList({1, 2, 3});
        TFermentAddMatrixColumn* column = Matrix.NewColumn();
        column->SetMembers({{Phosphorus, 0}});
        // The row is found by its categories and its key read from it, since the keys come from
        // the database and are not known beforehand.
        const int row12 = Matrix.RowOfCategories({1, 2})->ID();
        Matrix.SetCoefficientValue(row12, column->ID(), 1, 80);
        Matrix.SetCoefficientValue(row12, column->ID(), 2, 50);
        Ctx.Matrix = &Matrix;
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Calc().SetCalcMode(rcmManually);
        // Wheat at 99 % leaves room for the small enzyme shares the tests add.
        Rcp->AddIngredient(Wheat, 0, 0)->SetRawPct(99);
    }
    // The recipe goes first, while the database is still open, and then the context lets go of the
    // pointer.
    void TearDown() override
    {
        Rcp.reset();
        Ctx.Raw.Db = nullptr;
    }
    // Makes an enzyme raw whose effect, in percent, applies to the phosphorus of group 10. It
    // needs the category dictionary in place and must run before the raws are filed and the
    // effects refreshed. An empty category list is valid and gives an uncategorised enzyme.
    TRaw* Enzyme(int id, std::vector<int> categories, double effect)
    {
        TRaw* raw = Ctx.AddRaw(id, {{18, 90}}, 30);
        raw->SetIsFerment(true);
        for (int c : categories)
            raw->FermentCategories().Add(Categories->GetByID(c));
        raw->FmntAffection().SetQltDiff(10, QVariant(), Phosphorus, effect);
        return raw;
    }
    // The returned line is used unchecked, so the raw must be one the recipe accepts.
    TRcpRaw* Add(int rawID, double pct)
    {
        TRcpRaw* line = Rcp->AddIngredient(rawID, 0, 0);
        line->SetRawPct(pct);
        return line;
    }
    // Reads the phosphorus of a line with enzyme effects applied. The raw must be in the recipe,
    // as neither lookup is checked.
    double P(int rawID) { return Rcp->GetRawByID(rawID)->RawQltByID(Phosphorus)->Value(); }

    QTemporaryDir Dir;
    // Declared ahead of the context, the matrix and the recipe, so it is destroyed after them.
    std::unique_ptr<TFbDatabase> Db;
    TAppContext App;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
    TFermentCategoryDct* Categories = nullptr;
    TMemoryRcpContext Ctx;
    TFermentAddMatrix Matrix{nullptr};
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(RecipeEnzymes, EffectsAddUpByTheMatrixRowOfTheCategoriesPresent)
{
    struct C {
        const char* What;
        bool WithMatrix;
        std::vector<int> Enzymes;
        double Wheat;
    };
    // In the second case 5 x 0.8 + 3 x 0.5 = 5.5 %, so 3 becomes 3.165. In the fourth the
    // uncategorised 2 % replaces that larger sum, and in the fifth 6 % beats 5 % without being
    // added to it.
    const C cases[] = {
        {"without a matrix the largest single effect counts", false, {Cat1, Cat2}, 3 * 1.05},
        {"categories 1 and 2: 5 x 80 % + 3 x 50 %", true, {Cat1, Cat2}, 3 * 1.055},
        {"category 1 alone has no row: in full", true, {Cat1}, 3 * 1.05},
        {"an uncategorised effect wins over the category sums", true, {Cat1, Cat2, NoCat}, 3 * 1.02},
        {"an enzyme of two categories counts in full, as the largest", true, {TwoCats, Cat1}, 3 * 1.06},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // A new recipe for each case keeps enzymes and cached state from leaking into the next,
        // which is why wheat has to be added again.
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Calc().SetCalcMode(rcmManually);
        Rcp->SetFermentAddMatrix(c.WithMatrix ? &Matrix : nullptr);
        Add(Wheat, 99);
        for (int enzyme : c.Enzymes)
            Add(enzyme, 0.01);
        EXPECT_NEAR(P(Wheat), c.Wheat, 1e-12);
        // The effect is applied on reading; the stored content stays 3 in each case.
        EXPECT_DOUBLE_EQ(Rcp->GetRawByID(Wheat)->RawQltByID(Phosphorus)->ValueWOFerment(), 3);
    }
}

TEST_F(RecipeEnzymes, TheRowValuesTakeTheEffectsAsTheGettersDo)
{
    // The mix covers a categorised enzyme, an uncategorised one and one nested in a premix, so the
    // two ways of calculating are compared on several kinds of effect at once.
    Add(Cat1, 0.01);
    Add(NoCat, 0.01);
    TRcpRaw* premix = Add(Premix, 0.5);
    premix->AddNestedIngredient(Cat2);
    premix->SetNestedIngredientPct(Cat2, 10);
    const std::vector<TRcpQltRowValues> rows = Rcp->QltList().RowValues();
    const TRcpQlt& p = *Rcp->GetQltByID(Phosphorus);
    // Rows match the nutrient list by position, so the index in the list finds the row.
    const TRcpQltRowValues& row = rows[static_cast<size_t>(Rcp->QltList().IndexOf(&p))];
    // Guards the comparisons below: if neither way applied the effects, they would agree and prove
    // nothing.
    EXPECT_NE(row.Value, row.PureValue) << "the effects raise the value";
    EXPECT_EQ(row.Value, p.Value());
    EXPECT_EQ(row.PureValue, p.PureValue());
    EXPECT_EQ(row.ValueNative, p.ValueNative());
    EXPECT_EQ(row.ValuePremix, p.ValuePremix());
}

TEST_F(RecipeEnzymes, AnEnzymesOwnValueCountsByItsCoefficient)
{
    Add(Cat1, 0.01);
    EXPECT_DOUBLE_EQ(P(Cat1), 100) << "no row for category 1 alone";
    Add(Cat2, 0.01);
    ASSERT_TRUE(Rcp->FermentAdditivityData().HasMatrixRow());
    // The matrix holds percentages and the coefficient is a fraction, 80 giving 0.8. Where no
    // column or category applies it falls back to 1, which leaves the value unchanged.
    EXPECT_DOUBLE_EQ(Rcp->FermentAdditivityData().GetCoefficient(Cat1, Phosphorus), 0.8);
    EXPECT_DOUBLE_EQ(Rcp->FermentAdditivityData().GetCoefficient(Cat1, 7), 1) << "no column holds the nutrient";
    EXPECT_DOUBLE_EQ(Rcp->FermentAdditivityData().GetCoefficient(Wheat, Phosphorus), 1) << "no category";
    // The enzyme's own phosphorus is scaled too: 100 x 0.8 = 80.
    EXPECT_DOUBLE_EQ(P(Cat1), 80);
    EXPECT_EQ(Rcp->FermentAdditivityData().FermentRawList(), (std::vector<int>{Cat1, Cat2}));
}

TEST_F(RecipeEnzymes, AShareRaisedFromZeroCountsOnlyAfterAReset)
{
    Add(Cat1, 0.01);
    // With a share of 0 the second enzyme does not count as present, so the state settles on
    // category 1 alone and wheat gets the full 5 %.
    TRcpRaw* second = Add(Cat2, 0);
    EXPECT_NEAR(P(Wheat), 3 * 1.05, 1e-12);
    second->SetRawPct(0.01);
    EXPECT_FALSE(Rcp->FermentAdditivityData().HasMatrixRow()) << "a share alone does not reset the state";
    EXPECT_NEAR(P(Wheat), 3 * 1.05, 1e-12);
    // A caller that raises an enzyme from zero has to reset the state before the row for
    // categories 1 and 2 applies and 5 % turns into 5.5 %.
    Rcp->FermentAdditivityData().Reset();
    EXPECT_NEAR(P(Wheat), 3 * 1.055, 1e-12);
}

TEST_F(RecipeEnzymes, AnEnzymeNestedInALineActsThroughItsCategory)
{
    Add(Cat1, 0.01);
    TRcpRaw* premix = Add(Premix, 0.5);
    premix->AddNestedIngredient(Cat2);
    premix->SetNestedIngredientPct(Cat2, 10);
    ASSERT_EQ(Rcp->RawList().FmntNestedIngList().size(), 1u);
    // The nested enzyme gets the coefficient of its own category from the same row, 50 % for
    // category 2.
    EXPECT_DOUBLE_EQ(Rcp->FermentAdditivityData().GetCoefficientNI(Premix, Cat2, Phosphorus), 0.5);
    // The sum is again 5 x 0.8 + 3 x 0.5 = 5.5 %. The nested share of 10 does not scale the effect
    // down.
    EXPECT_NEAR(P(Wheat), 3 * 1.055, 1e-12);
    EXPECT_TRUE(Rcp->Sums().FmntInclusion());
    premix->SetNestedIngredientPct(Cat2, 0); // resets: category 2 is gone
    // Unlike a line's share, a nested share set to 0 resets the state by itself, so the row is
    // gone without a further call.
    EXPECT_FALSE(Rcp->FermentAdditivityData().HasMatrixRow());
}

TEST_F(RecipeEnzymes, TheEnzymeCostLeavesTheOtherLinesOut)
{
    Rcp->GetRawByID(Wheat)->SetRawPrice(200);
    Add(Cat1, 0.01)->SetRawPrice(10000);
    // 0.01 % at a price of 10000 costs 1. Wheat would add 198 if it were counted.
    EXPECT_DOUBLE_EQ(Rcp->Sums().FmntCost(), 1);
    EXPECT_TRUE(Rcp->Sums().FmntInclusion());
}

// Adds to the enzyme fixture what the virtual phytase line needs: unit conversion and a table of
// the phosphorus released at each dose.
class RecipePhytase : public RecipeEnzymes {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it creates the raws, the database link and the recipe
        // used below.
        RecipeEnzymes::SetUp();
        // One percent is 10000 g/t, the factor that turns the line's dose of 100 g/t into a share
        // of 0.01 %.
        Ctx.Raw.Units.Build({{4, QStringLiteral("%"), QString(), 2, 2, QUuid()},
                             {20, QStringLiteral("g/t"), QString(), 2, 2, QUuid()}},
                            {{4, 20, 10000}}, {});
        // The phosphorus that phytase frees: 1.5 % of the feed from 0.02
        // units of activity per kilogram on.
        Tables = Ctx.AddRaw(-99, {}, 30);
        // Both points hold 1.5, so a dose between 0.02 and 0.1, such as the 0.05 in the test,
        // gives 1.5 without depending on interpolation.
        Tables->RawQltTensorList().SetCoefficient(5, Phosphorus, 0.02, 1.5);
        Tables->RawQltTensorList().SetCoefficient(5, Phosphorus, 0.1, 1.5);
        // The context gets a pointer to the list inside the raw, so that raw has to stay alive
        // while the tables are in use.
        Ctx.Phytase = &Tables->RawQltTensorList();
        // The kind matches the 5 used for the table entries.
        Rcp->Header().SetBeastType(5);
        Rcp->Options().SetPhytaseTensorListVersionID(1);
    }
    TRaw* Tables = nullptr;
};

TEST_F(RecipePhytase, TheVirtualLineFollowsThePhytaseDose)
{
    TRcpRaw* phytase = Add(PhytaseRaw, 0.01); // 500 x 0.01 x 10 / 1000 = 0.05
    ASSERT_TRUE(Rcp->CalcVirtualPhytase());
    TRcpRaw* line = Rcp->GetRawByID(RcpIDs::VirtualPhytaseRaw);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->RawMin(), 100);
    EXPECT_NEAR(line->RawPct(), 0.01, 1e-12) << "100 g/t";
    // The line is 0.01 % of the feed but has to bring 1.5 %, so its content is 1.5 / 0.0001 =
    // 15000. The content without enzymes stays 0.
    EXPECT_DOUBLE_EQ(line->RawQltByID(Phosphorus)->Value(), 15000);
    EXPECT_DOUBLE_EQ(line->RawQltByID(Phosphorus)->ValueWOFerment(), 0);
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(111)->ValueWOFerment(), 0) << "the line adds no activity of its own";
    TRcpQltValues values;
    Rcp->GetQltByID(Phosphorus)->CalcAllValues(values);
    EXPECT_NEAR(values.ValueWORounding, 0.99 * 3 + 1.5, 1e-9) << "only with enzyme effects";
    EXPECT_NEAR(values.PureValue, 2.97, 1e-9);
    EXPECT_TRUE(values.FmntAffected);
    // Calculating again must replace the line's value and not add to it.
    ASSERT_TRUE(Rcp->CalcVirtualPhytase()) << "again: the same dose";
    EXPECT_DOUBLE_EQ(Rcp->GetRawByID(RcpIDs::VirtualPhytaseRaw)->RawQltByID(Phosphorus)->Value(), 15000);

    // 500 x 0.001 x 10 / 1000 = 0.005 lies under the first point, 0.02. The call returns false and
    // the line from the earlier dose is removed.
    phytase->SetRawPct(0.001); // 0.005: below the tables
    EXPECT_FALSE(Rcp->CalcVirtualPhytase());
    EXPECT_FALSE(Rcp->GetRawByID(RcpIDs::VirtualPhytaseRaw));
    // The dose is restored so that a line exists again and the next step has something to remove.
    phytase->SetRawPct(0.01);
    ASSERT_TRUE(Rcp->CalcVirtualPhytase());
    phytase->SetRawPct(0); // no activity at all
    // A recipe without activity ends up without the line just like a dose below the tables, but
    // returns true; the result tells the two apart.
    EXPECT_TRUE(Rcp->CalcVirtualPhytase());
    EXPECT_FALSE(Rcp->GetRawByID(RcpIDs::VirtualPhytaseRaw));
    Ctx.Phytase = nullptr;
    EXPECT_TRUE(Rcp->CalcVirtualPhytase()) << "no tables: no line";
}

} // namespace
