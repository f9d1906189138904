// The operation sheet's rows from a premix's components: the quantities
// per tonne, per mixer load and for the batch, the groups by their rules
// in order, the sorting, the packaging apart, the first mix's answer.
#include "quality/analyses/OperSheet.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Builds small premixes in memory and checks the rows BuildOperSheet makes of them. The components
// come from one helper with a fixed activity of 0.5 and the recipe flag set, and a test then
// changes the flags its rule depends on. The raw's ID also goes into both names, so a row can be
// traced back to its component by number or by text. The parsing of the first mix's number needs
// no premix and is checked directly.
TOperSheetComponent Component(int id, double pct, int seq)
{
    TOperSheetComponent c;
    c.RawID = id;
    c.ShortName = QStringLiteral("R%1").arg(id);
    c.Name = QStringLiteral("Raw %1").arg(id);
    c.RawPct = pct;
    c.Activity = 0.5;
    c.PrimaryInRecipe = true;
    c.SequenceID = seq;
    return c;
}

TEST(OperSheet, QuantitiesPerTonnePerMixAndForTheBatch)
{
    TOperSheetPremix premix;
    premix.MixerCapacity = 250;
    premix.Components = {Component(1, 2, 1)};
    const TOperSheetRows rows = BuildOperSheet(premix, 500);
    ASSERT_EQ(rows.Raws.size(), 1u);
    const TOperSheetRawRow& r = rows.Raws[0];
    // The three quantities take 2 % of three different bases: 10 of the 500 batch, 20 of a 1000 kg
    // tonne and 5 of the 250 mixer load. Distinct bases make a mix-up between the columns visible.
    EXPECT_DOUBLE_EQ(r.KolVoPart, 10);
    EXPECT_DOUBLE_EQ(r.KolVoV, 20);
    EXPECT_DOUBLE_EQ(r.Naves, 5);
    EXPECT_DOUBLE_EQ(r.Pct, 2);
    EXPECT_DOUBLE_EQ(r.NormaVvoda, 2 * 0.5 * 10);
    // The component holds activity as a fraction and the row shows it as a percentage: 0.5 becomes
    // 50.
    EXPECT_DOUBLE_EQ(r.Activity, 50);
    EXPECT_DOUBLE_EQ(r.CoefByV, 1);
}

TEST(OperSheet, GroupsByTheirRulesInOrder)
{
    struct TCase {
        const char* What;
        bool Filler, InRecipe, Vitamins, Trace;
        TOperSheetGroup Group;
        const char* Name;
    };
    // The flags overlap on purpose: the filler is also under the vitamins and missing from the
    // recipe, so the case passes only if the filler rule is tried first.
    const TCase cases[] = {
        {"a filler whatever its group", true, false, true, false, osgFiller, "Наполнитель"},
        {"a nutrient the recipe lacks, even in the vitamins", false, false, true, false, osgAdditional,
         "Дополнительные компоненты"},
        {"under the vitamins", false, true, true, false, osgVitamins, "Витамины"},
        {"under the trace elements", false, true, false, true, osgTraceElements, "Микроэлементы"},
        {"any other", false, true, false, false, osgMacroElements, "Макроэлементы"},
    };
    for (const TCase& c : cases) {
        TOperSheetComponent x = Component(1, 1, 1);
        x.IsFiller = c.Filler;
        x.PrimaryInRecipe = c.InRecipe;
        x.UnderVitamins = c.Vitamins;
        x.UnderTraceElements = c.Trace;
        // Set for every case, but a filler alone is expected to show it. Without that rule the
        // activity of 0.5 would give 50, not 70.
        x.RawRatio = 70;
        EXPECT_EQ(OperSheetGroupOf(x), c.Group) << c.What;
        TOperSheetPremix premix;
        premix.Components = {x};
        const TOperSheetRows rows = BuildOperSheet(premix, 100);
        EXPECT_EQ(rows.Raws.at(0).GroupName, QString::fromUtf8(c.Name)) << c.What;
        if (c.Filler)
            EXPECT_DOUBLE_EQ(rows.Raws.at(0).Activity, 70) << "a filler shows its ratio";
    }
}

TEST(OperSheet, RowsSortedByGroupThenSequenceAndPackagingApart)
{
    TOperSheetPremix premix;
    // The filler has the lowest sequence number and still must come last, which shows that the
    // group outranks the sequence.
    TOperSheetComponent filler = Component(1, 80, 1);
    filler.IsFiller = true;
    TOperSheetComponent vitaminLate = Component(2, 1, 9);
    vitaminLate.UnderVitamins = true;
    TOperSheetComponent vitaminEarly = Component(3, 1, 2);
    vitaminEarly.UnderVitamins = true;
    TOperSheetComponent bag = Component(4, 0, 5);
    bag.IsTara = true;
    TOperSheetComponent macro = Component(5, 18, 3);
    premix.Components = {filler, vitaminLate, bag, vitaminEarly, macro};
    const TOperSheetRows rows = BuildOperSheet(premix, 1000);
    // An assertion, not an expectation, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(rows.Raws.size(), 4u);
    EXPECT_EQ(rows.Raws[0].RawID, 3);
    EXPECT_EQ(rows.Raws[1].RawID, 2);
    EXPECT_EQ(rows.Raws[2].RawID, 5);
    EXPECT_EQ(rows.Raws[3].RawID, 1);
    ASSERT_EQ(rows.Tara.size(), 1u);
    EXPECT_EQ(rows.Tara[0].RawName, QStringLiteral("Raw 4")) << "the packaging's full name";
}

TEST(OperSheet, TheFirstMixIsTheAnswersIntegerElseOne)
{
    EXPECT_EQ(OperSheetFirstMix(QStringLiteral("7")), 7);
    // Blanks around the number are ignored, while text that is no integer falls back to mix 1.
    EXPECT_EQ(OperSheetFirstMix(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(OperSheetFirstMix(QStringLiteral("abc")), 1);
    EXPECT_EQ(OperSheetFirstMix(QString()), 1);
    EXPECT_EQ(OperSheetFirstMix(std::nullopt), 1) << "cancelled";
}

} // namespace
