// Nutrients without a database: fixed keys, units named for rations, ratio limits.
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"

#include "tests/dictionaries/framework/TestDct.h"

#include <gtest/gtest.h>

namespace {

TEST(Qlt, VirtualNutrientsAreExactlyTheComputedOnes)
{
    for (int id : {98, 99, 100, 196, 230, 282, 283})
        EXPECT_TRUE(TQlt::IsVirtualNutrientID(id)) << id;
    for (int id : {0, 97, 101, 18, 229, 284})
        EXPECT_FALSE(TQlt::IsVirtualNutrientID(id)) << id;
}

TEST(Qlt, RationUnitNamesByNutrientAndBaseUnit)
{
    struct C {
        int QltID, MeasureID;
        const char* Name;
    };
    for (const C& c : {C{18, 6, "кг"}, C{18, 4, "кг"}, C{7, 3, "МДж"}, C{7, 4, "г"}, C{82, 5, "Тыс. МЕ"}, C{71, 6, "мг"}}) {
        TQltDctItem qlt;
        qlt.SetID(c.QltID);
        qlt.SetMeasureID(c.MeasureID);
        EXPECT_EQ(qlt.RacionMeasureName(), QString::fromUtf8(c.Name)) << c.QltID << "/" << c.MeasureID;
    }
}

TEST(Qlt, ItemsBelongOnlyToANutrientDictionary)
{
    dct_test::TTestDct other;
    try {
        TQltDctItem item(&other);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Owner of TQltDctItem must be a TQltDct"));
    }
    const TAppContext app{}; // no database: the nutrients are built in memory
    TQltDct nutrients(&app, nullptr);
    TQltDctItem item(&nutrients);
    EXPECT_FALSE(item.Modified());
}

TEST(Qlt, DecimalsAndTheirLargest)
{
    TQltDctItem qlt;
    qlt.SetRoundDigitsMF(2);
    qlt.SetRoundDigitsRacion(3);
    qlt.SetRoundDigitsPrmx(1);
    EXPECT_EQ(qlt.MaxRoundDigits(), 3);
    EXPECT_FALSE(qlt.Modified()) << "the decimals do not mark the nutrient";
    qlt.SetExternalID(QStringLiteral("CP"));
    EXPECT_TRUE(qlt.Modified());
}

TEST(Qlt, RatioBoundsFromTheLimitsOfBothNutrients)
{
    struct C {
        double A, B, C_, D, Min, Max;
    };
    for (const C& c : {C{2, 4, 1, 4, 0.5, 0.55}, C{2, 0, 3, 0, 0, 0}, C{1, 3, 2, 3, 0.33, 0.67}, C{1, 8, 3, 4, 0.13, 0.75}}) {
        double mn = -1, mx = -1;
        CalcRatioBounds(c.A, c.B, c.C_, c.D, mn, mx);
        EXPECT_DOUBLE_EQ(mn, c.Min) << c.A << "/" << c.B;
        EXPECT_DOUBLE_EQ(mx, c.Max) << c.C_ << "/" << c.D;
    }
}

TEST(Qlt, AssignCopiesThePropertiesUnmodified)
{
    TQltDctItem source;
    source.SetID(7);
    source.SetName(QStringLiteral("Сырой протеин"));
    source.SetMeasureID(4);
    source.SetExternalID(QStringLiteral("CP"));
    source.SetIsTraceElement(true);
    source.SetRoundDigitsPrmx(3);
    TQltDctItem copy;
    copy.Assign(source);
    EXPECT_EQ(copy.ID(), 7);
    EXPECT_EQ(copy.QltName(), QStringLiteral("Сырой протеин"));
    EXPECT_EQ(copy.MeasureID(), 4);
    EXPECT_EQ(copy.ExternalID(), QStringLiteral("CP"));
    EXPECT_TRUE(copy.IsTraceElement());
    EXPECT_EQ(copy.RoundDigitsPrmx(), 3);
    EXPECT_FALSE(copy.Modified());
}

} // namespace

TEST(Qlt, VirtualNutrientsWithoutADictionary)
{
    for (int id : {98, 99, 100, 196, 230, 282, 283})
        EXPECT_TRUE(IsVirtualNutrient(nullptr, id)) << id;
    for (int id : {1, 17, 18, 101})
        EXPECT_FALSE(IsVirtualNutrient(nullptr, id)) << id;
}
