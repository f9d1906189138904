/*
 * Checks how the raws of a recipe are spread over the bunkers of a dosing line, and how that
 * loading is edited, checked, saved and read back. The fixture writes the demo line as schema
 * text, serves it from memory and builds the schema from it; Laid then makes a loading, calls
 * Prepare and, after it, Fill. Tests address rows by bunker number through RowOf, because a row's
 * index changes when weights or the order change. A saved loading travels as text: formatted from
 * the grid rows, parsed into a list and handed to Fill.
 */
#include "technology/loading/RcpTechLoading.h"

#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchema.h"
#include "tests/technology/schema/MemorySchemaSource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// A compound feed of the demo raw groups (parent group 2000).
std::vector<TLoadRcpRaw> DemoFeed()
{
    // The percents add up to 100. Each raw names its own group first and the parent 2000 after it.
    // Raws 107 and 108 together make 0.5, the percent expected of premix bunker 23.
    return {
        {101, QStringLiteral("Кукуруза"), 50, 2, {2001, 2000}},   {102, QStringLiteral("Пшеница"), 20, 2, {2001, 2000}},
        {103, QStringLiteral("Шрот соевый"), 20, 2, {2003, 2000}}, {109, QStringLiteral("Отруби"), 4, 2, {2002, 2000}},
        {105, QStringLiteral("Масло соевое"), 3, 2, {2005, 2000}}, {104, QStringLiteral("Известняк"), 1.5, 2, {2006, 2000}},
        {106, QStringLiteral("Премикс"), 1, 2, {2008, 2000}},      {107, QStringLiteral("Лизин"), 0.3, 2, {2007, 2000}},
        {108, QStringLiteral("Метионин"), 0.2, 2, {2007, 2000}},
    };
}

// The limits of the demo dosing-unit models (LIB_TOOLS_DOZATOR).
const std::map<int, TDozatorLimits> kLimits{{1, {0, 100}}, {2, {20, 2000}}, {3, {1, 200}}, {4, {1, 100}}, {5, {0.05, 50}}};

// Holds one line and one loading at a time; a test that needs a different recipe or a saved
// loading calls Laid again on the same schema.
class RcpTechLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Source.Put(1, TTechSchemaText::Write(TTechDemoLine::Parts()));
        Schema = std::make_unique<TTechSchema>(Source, 1);
    }

    // Called without arguments it gives the default loading of the demo feed. Each call replaces
    // the loading, so a reference or row taken from an earlier call is dead afterwards; copy what
    // has to be compared.
    TRcpTechLoading& Laid(std::vector<TLoadRcpRaw> raws = DemoFeed(), int read = TRcpTechLoadingText::kNoRow,
                          TListInfBunkerEx saved = {})
    {
        Loading = std::make_unique<TRcpTechLoading>(*Schema, std::move(raws));
        EXPECT_EQ(Loading->Prepare(), 0);
        Loading->Fill(read, std::move(saved));
        return *Loading;
    }
    // Looks the index up on each call, as rows move with their weights. The bunker must be one of
    // the line's, because the index goes straight into the vector.
    const TLoadingRow& Row(int bunker) const { return Loading->Rows()[static_cast<size_t>(Loading->RowOf(bunker))]; }

    // Declared in the order of dependence: members are destroyed in reverse, so the loading goes
    // before the schema and the schema before its source.
    TMemorySchemaSource Source;
    std::unique_ptr<TTechSchema> Schema;
    std::unique_ptr<TRcpTechLoading> Loading;
};

TEST_F(RcpTechLoadingTest, AssignsRawsToTheBunkersOfTheirGroups)
{
    TRcpTechLoading& l = Laid();
    EXPECT_TRUE(l.ByDefault());
    EXPECT_TRUE(l.Duplicates()); // several bunkers share a group
    struct TCase {
        int Bunker, Raw;
        double Percent;
    };
    // The first bunker of a raw takes its whole percent and the others hold the raw with 0: wheat
    // has 20 in bunker 2 and nothing in 3 and 6. Raw 0 is an empty bunker. Bunker 23 holds the
    // premix, raw -1, with 0.3 + 0.2 = 0.5 from bunkers 24 and 25.
    const TCase cases[] = {
        {1, 101, 50}, {2, 102, 20},  {3, 102, 0},   {6, 102, 0},   {7, 109, 4},  {8, 109, 0},   {9, 103, 20},
        {10, 103, 0}, {14, 0, 0},    {15, 0, 0},    {16, 104, 1.5}, {17, 104, 0}, {19, 105, 3},  {20, 105, 0},
        {21, 106, 1}, {22, 106, 0},  {23, -1, 0.5}, {24, 107, 0.3}, {25, 108, 0.2}, {26, 108, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bunker);
        EXPECT_EQ(Row(c.Bunker).RawID, c.Raw);
        // The fallback of -99 makes a missing percent fail even where 0 is expected.
        EXPECT_DOUBLE_EQ(Row(c.Bunker).RawPercent.value_or(-99), c.Percent);
    }
    EXPECT_TRUE(l.BugRcpPercent().empty());
    EXPECT_EQ(Row(19).NumBunker, QStringLiteral("Бункер (расходная емкость) №19"));
    EXPECT_EQ(Row(1).NumBunker, QStringLiteral("Бункер №1"));
    // An empty bunker has no shredded mark at all, which differs from a mark of 0.
    EXPECT_FALSE(Row(14).Shredded.has_value());
    EXPECT_EQ(Row(1).Shredded, 0);
    EXPECT_EQ(Row(9).Shredded, 1);
    EXPECT_EQ(l.Check(kLimits).Code, 0) << l.Check(kLimits).Text.toStdString();
}

TEST_F(RcpTechLoadingTest, CycleValuesAndLoadingOrderPerDosingUnit)
{
    Laid();
    struct TCase {
        int Bunker;
        double Cycle, Weight;
        int Order, Flag;
    };
    // Weights are shares of the mixer's capacity: 50 % of 2000 kg is 1000, 4 % is 80. In the
    // premix, raw 107 is 0.3 of 0.5, that is 60 % or 60 kg. The flag is 1 on the first row of a
    // block, -1 on its last and 0 between.
    const TCase cases[] = {
        {1, 50, 1000, 1, 1}, {2, 20, 400, 2, 0}, {7, 4, 80, 3, 0}, {8, 0, 0, 8, -1},
        {24, 60, 60, 1, 1},  {25, 40, 40, 2, 0}, {26, 0, 0, 3, -1}, // premix: shares of its dosing unit, 100 kg mixer
        {14, 0, 0, 5, 0},    {15, 0, 0, 5, -1}, // empty bunkers repeat the order above
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bunker);
        EXPECT_DOUBLE_EQ(Row(c.Bunker).PercentCycle, c.Cycle);
        EXPECT_DOUBLE_EQ(Row(c.Bunker).WeightCycle, c.Weight);
        EXPECT_EQ(Row(c.Bunker).OrderLoading, c.Order);
        EXPECT_EQ(Row(c.Bunker).FlagBunkerBlock, c.Flag);
    }
    // Blocks follow the dosing units: the first block ordered by weight.
    EXPECT_EQ(Loading->Rows()[0].RowID, 1);
    // Bunker 7 comes third with its 80 kg, ahead of bunker 3, which has a raw but no weight.
    EXPECT_EQ(Loading->Rows()[2].RowID, 7);
}

TEST_F(RcpTechLoadingTest, PercentBookkeeping)
{
    TRcpTechLoading& l = Laid();
    // This index holds only until a percent is stored, since storing one sorts the rows again; the
    // later calls ask RowOf anew.
    const int second = l.RowOf(10);
    // Bunker 9 already has all 20 % of the soybean meal, so 10 more would make 30. The refused
    // value is not kept, otherwise the 12 below would be refused as well.
    EXPECT_EQ(l.SetPercent(second, 10), TRcpTechLoading::poAboveRecipe);
    EXPECT_TRUE(l.PercentOutcomeText(second, TRcpTechLoading::poAboveRecipe, 10).contains(QStringLiteral("Шрот соевый")));
    // Too little is accepted, unlike too much: 12 of 20 is stored and the raw is marked until
    // bunker 10 brings the missing 8.
    EXPECT_EQ(l.SetPercent(l.RowOf(9), 12), TRcpTechLoading::poStored);
    EXPECT_TRUE(l.IsBug(103));
    EXPECT_NE(l.CheckRawPercentSums().Code, 0);
    EXPECT_EQ(l.SetPercent(l.RowOf(10), 8), TRcpTechLoading::poStored);
    EXPECT_FALSE(l.IsBug(103));
    EXPECT_EQ(l.SetPercent(l.RowOf(14), 1), TRcpTechLoading::poNoRaw);
    EXPECT_EQ(l.SetPercent(l.RowOf(23), 1), TRcpTechLoading::poPremixAutomatic);
    EXPECT_EQ(l.SetPercentText(l.RowOf(9), QStringLiteral("abc")), TRcpTechLoading::poNotANumber);
    // The order follows the weights at once.
    EXPECT_EQ(Row(9).OrderLoading, 1);
    // 8 % of 2000 kg.
    EXPECT_DOUBLE_EQ(Row(10).WeightCycle, 160);
    // Choosing a raw gives the bunker what is left of its percent.
    l.SetPercent(l.RowOf(16), 1);
    l.SetRaw(l.RowOf(14), 104);
    EXPECT_DOUBLE_EQ(Row(14).RawPercent.value_or(-1), 0.5);
    EXPECT_EQ(Row(14).Shredded, 1);
    // Emptying the bunker takes its 0.5 out of the loading; bunker 16 still has 1, so limestone is
    // short of its 1.5 until the correction below.
    l.SetRaw(l.RowOf(14), 0);
    EXPECT_DOUBLE_EQ(Row(14).RawPercent.value_or(-1), 0);
    EXPECT_FALSE(Row(14).Shredded.has_value());
    EXPECT_TRUE(l.IsBug(104));
    l.CorrectRcpPercent();
    EXPECT_FALSE(l.IsBug(104));
    EXPECT_EQ(l.CheckRawPercentSums().Code, 0);
}

TEST_F(RcpTechLoadingTest, ChecksRefuseWithTheirTexts)
{
    struct TCase {
        const char* What;
        int RawToChange;
        double Percent;
        int Code;
        const char* Text;
    };
    // Only the one percent is changed, so the feed no longer totals 100, yet the check still
    // answers with the dosing limit. Of 2000 kg, 6 % of oil is 120 kg where the usual 3 % is 60,
    // and 0.02 % of limestone is 0.4 kg.
    const TCase cases[] = {
        {"oil over the liquid unit's maximum", 105, 6, -6, "больше, чем НПД дозатора"},
        {"limestone under the weigher's minimum", 104, 0.02, 9, "НмПД больше"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TLoadRcpRaw> raws = DemoFeed();
        for (TLoadRcpRaw& r : raws)
            if (r.RawID == c.RawToChange)
                r.Percent = c.Percent;
        TRcpTechLoading& l = Laid(raws);
        const TLoadingCheck check = l.Check(kLimits);
        EXPECT_EQ(check.Code, c.Code);
        EXPECT_TRUE(check.Text.contains(QString::fromUtf8(c.Text))) << check.Text.toStdString();
    }
    // A raw in no bunker.
    TRcpTechLoading& l = Laid();
    // Both bunkers are emptied because both hold the premix raw 106; with one left the raw would
    // still count as loaded.
    l.SetRaw(l.RowOf(21), 0);
    l.SetRaw(l.RowOf(22), 0);
    const TLoadingCheck missing = l.CheckLoadedRaws();
    EXPECT_TRUE(missing.Text.contains(QStringLiteral("\"Премикс\" не засыпаны в бункер"))) << missing.Text.toStdString();
    // Without duplicates a raw twice is an excess.
    l.SetDuplicates(false);
    EXPECT_TRUE(l.CheckLoadedRaws().Text.contains(QStringLiteral("в избытке")));
}

TEST_F(RcpTechLoadingTest, RecipeLargerThanTheLineDoesNotOpen)
{
    std::vector<TLoadRcpRaw> raws;
    // All raws share one group, so their number alone decides: 26 are refused and the 25 left
    // after pop_back are accepted.
    for (int i = 0; i < 26; ++i)
        raws.push_back({1000 + i, QString::number(i), 100.0 / 26, 2, {2001}});
    TRcpTechLoading l(*Schema, raws);
    EXPECT_EQ(l.Prepare(), 1);
    EXPECT_TRUE(TRcpTechLoading::PrepareErrorText(1).contains(QStringLiteral("больше количества бункеров")));
    raws.pop_back();
    TRcpTechLoading fits(*Schema, raws);
    EXPECT_EQ(fits.Prepare(), 0);
}

TEST_F(RcpTechLoadingTest, SavedLoadingMatchedByBunkerNumber)
{
    TRcpTechLoading& first = Laid();
    // Lowering bunker 9 to 15 leaves 5 of the 20 % for bunker 14, so the saved loading still adds
    // up.
    first.SetPercent(first.RowOf(9), 15);
    first.SetRaw(first.RowOf(14), 103);
    // Square brackets enclose the place in the loading text. They are gone from the row before it
    // is saved, as the rows read back equal the earlier ones and show the name without them.
    first.SetPlace(first.RowOf(1), QStringLiteral("Силос[1]"));
    const QString text = TRcpTechLoadingText::FormatLoading(first.GridRows());
    TListInfBunkerEx saved;
    ASSERT_EQ(TRcpTechLoadingText::ParseLoading(text, saved), TRcpTechLoadingText::kRead);
    // Reversed: the rows find their bunkers by number.
    std::reverse(saved.begin(), saved.end());
    // A premix bunker keeps no value of another recipe.
    for (TInfBunkerEx& e : saved)
        if (e.Schema.NumBunker == 23)
            e.Percent = 7;
    // A copy, because the next Laid destroys the loading that first refers to.
    const std::vector<TLoadingRow> before = first.Rows();
    TRcpTechLoading& again = Laid(DemoFeed(), TRcpTechLoadingText::kRead, saved);
    EXPECT_FALSE(again.ByDefault());
    EXPECT_EQ(again.Rows(), before);
    EXPECT_EQ(Row(1).PlaceFenceRaw, QStringLiteral("Силос1"));
    // The 7 put into the saved list is ignored; the percent is worked out again from the premix's
    // components.
    EXPECT_DOUBLE_EQ(Row(23).RawPercent.value_or(-1), 0.5);

    // A bunker the line does not have: the default loading.
    saved.back().Schema.NumBunker = 99;
    // One unknown bunker number is enough to drop the whole saved loading, not just its own entry.
    EXPECT_TRUE(Laid(DemoFeed(), TRcpTechLoadingText::kRead, saved).ByDefault());
    // A removed raw's bunkers come back empty, and the change is told.
    std::vector<TLoadRcpRaw> fewer = DemoFeed();
    fewer.erase(fewer.begin() + 3); // the bran
    saved.back().Schema.NumBunker = 1;
    // Read again from the text, which still has raw 109 in bunker 7 while the recipe no longer
    // does.
    ASSERT_EQ(TRcpTechLoadingText::ParseLoading(text, saved), TRcpTechLoadingText::kRead);
    TRcpTechLoading& changed = Laid(fewer, TRcpTechLoadingText::kRead, saved);
    EXPECT_EQ(changed.RcpChanged(), -1);
    EXPECT_EQ(Row(7).RawID, 0);
}

TEST_F(RcpTechLoadingTest, RowsMoveOnlyInsideTheirBlock)
{
    TRcpTechLoading& l = Laid();
    // The second argument is true for up and false for down.
    EXPECT_FALSE(l.MoveRow(0, true)); // the block's first row
    const int last = l.RowOf(8);
    EXPECT_FALSE(l.MoveRow(last, false));
    // Order and flag belong to the position and not to the bunker: bunker 2 moves to the top and
    // takes order 1 and flag 1, though it weighs less than bunker 1. The order by weight returns
    // only with SortByDozator.
    ASSERT_TRUE(l.MoveRow(0, false));
    EXPECT_EQ(l.Rows()[0].RowID, 2);
    EXPECT_EQ(l.Rows()[1].RowID, 1);
    EXPECT_EQ(l.Rows()[0].OrderLoading, 1);
    EXPECT_EQ(l.Rows()[0].FlagBunkerBlock, 1);
    EXPECT_EQ(l.Rows()[1].FlagBunkerBlock, 0);
    l.SortByDozator();
    EXPECT_EQ(l.Rows()[0].RowID, 1);
}

TEST_F(RcpTechLoadingTest, BindingFilterByGroupsOfTheDosingUnit)
{
    TRcpTechLoading& l = Laid();
    // Gives the raw groups allowed for a dosing-unit model: grains for model 2 and an empty list
    // for the rest, which means no restriction.
    const auto allowed = [](int model) { return model == 2 ? TDynArrOfInt{2001} : TDynArrOfInt{}; };
    const std::vector<int> grains = l.RawsForBunker(l.RowOf(1), allowed);
    // The leading 0 is the choice of no raw.
    EXPECT_EQ(grains, (std::vector<int>{0, 101, 102}));
    EXPECT_EQ(l.RawsForBunker(l.RowOf(14), allowed).size(), l.RawList().size()); // an empty bunker
    EXPECT_EQ(l.RawsForBunker(l.RowOf(16), allowed).size(), l.RawList().size()); // no groups for its unit
}

TEST(RcpTechLoadingCycles, CyclesOfTheMixer)
{
    struct TCase {
        double Tonnes, Capacity;
        int Cycles;
    };
    // Tonnes are turned into kilograms and a part of a cycle counts as a whole one: 10500 / 2000 =
    // 5.25 gives 6. Without a positive capacity the answer is -1, while nothing to mix is 0
    // cycles.
    for (const TCase& c : {TCase{10, 2000, 5}, TCase{10.5, 2000, 6}, TCase{10, 0, -1}, TCase{1, -5, -1}, TCase{0, 2000, 0}})
        EXPECT_EQ(TRcpTechLoading::CycleCount(c.Tonnes, c.Capacity), c.Cycles) << c.Tonnes << " " << c.Capacity;
}

} // namespace

namespace {

TEST(RcpTechLoadingPremix, ADilutablePremixTakesShreddedWheatFromOutside)
{
    TSchemaTextParts parts = TTechDemoLine::Parts();
    // The parameter has to be set before the parts are written to text, since the schema is built
    // from that text.
    for (TInfEquipment& e : parts.Equipment)
        if (e.ClassEquipment == ecDozator && e.NumEquipment == 35)
            e.Params = QStringLiteral("Dilute=1");
    TMemorySchemaSource source;
    source.Put(1, TTechSchemaText::Write(parts));
    TTechSchema schema(source, 1);
    TRcpTechLoading l(schema, DemoFeed());
    ASSERT_EQ(l.Prepare(), 0);
    l.Fill(TRcpTechLoadingText::kNoRow, {});
    const auto row = [&](int bunker) { return l.RowOf(bunker); };
    double sum = 0;
    // Besides the answer it gives the sum of the components, 0.3 + 0.2, the lowest percent the
    // premix can take.
    ASSERT_TRUE(l.IsEditedPremix(23, &sum));
    EXPECT_DOUBLE_EQ(sum, 0.5);
    struct TCase {
        double Typed;
        TRcpTechLoading::TPercentOutcome Outcome;
    };
    // No component of the premix is shredded wheat yet; below the sum is refused.
    for (const TCase& c : {TCase{1.0, TRcpTechLoading::poNoWheatInPremix}, TCase{0.3, TRcpTechLoading::poBelowComponents}})
        EXPECT_EQ(l.SetPercent(row(23), c.Typed), c.Outcome) << c.Typed;
    // Either decimal sign is accepted, as the number may be written by the locale.
    EXPECT_TRUE(l.PercentOutcomeText(row(23), TRcpTechLoading::poBelowComponents, 0.3).contains(QStringLiteral("0.5%")) ||
                l.PercentOutcomeText(row(23), TRcpTechLoading::poBelowComponents, 0.3).contains(QStringLiteral("0,5%")));
    // Wheat in a premix bunker, marked shredded: raising the premix moves wheat in.
    l.SetRaw(row(26), 102);
    ASSERT_TRUE(l.SetShredded(row(26), 0));
    // Going from 0.5 to 1.0 needs 0.5 more wheat: bunker 2 falls from 20 to 19.5, bunker 26 rises
    // to 0.5, and the wheat still totals 20.
    EXPECT_EQ(l.SetPercent(row(23), 1.0), TRcpTechLoading::poStored);
    EXPECT_DOUBLE_EQ(l.Rows()[static_cast<size_t>(row(2))].RawPercent.value_or(-1), 19.5);
    EXPECT_DOUBLE_EQ(l.Rows()[static_cast<size_t>(row(26))].RawPercent.value_or(-1), 0.5);
    EXPECT_DOUBLE_EQ(l.Rows()[static_cast<size_t>(row(23))].RawPercent.value_or(-1), 1.0);
    // More than the wheat outside holds.
    EXPECT_EQ(l.SetPercent(row(23), 30), TRcpTechLoading::poNotEnoughWheat);
    EXPECT_EQ(l.CheckRawPercentSums().Code, 0);
}

} // namespace
