// Conversion between units of measure, built from rows as the tables hold them.
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Measure.h"

#include "tests/dictionaries/framework/TestDct.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TMeasureRow Unit(int id, TMeasureType type, int digits = 2)
{
    return TMeasureRow{id, QStringLiteral("u%1").arg(id), QStringLiteral("r%1").arg(id), type, digits, QUuid()};
}

// 10 absolute; 20, 21, 22 relative with 20 -> 21 x1000 and 21 -> 22 x10;
// 30 relative without coefficients; type row 10 -> 20 x0.5.
class MeasureConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dct.Build({Unit(10, mtAbsolute), Unit(20, mtRelative), Unit(21, mtRelative), Unit(22, mtRelative),
                   Unit(30, mtRelative), Unit(40, mtUnknown), Unit(41, mtUnknown)},
                  {{20, 21, 1000}, {21, 22, 10}, {40, 41, 4}}, {{10, 20, 0.5}});
    }
    TMeasure& U(int id) { return *Dct.GetByID(id); }
    TAppContext App{}; // no database: the units are built in memory
    TMeasureDct Dct{&App};
};

TEST_F(MeasureConversion, CoefficientsFollowTheKindOfBothUnits)
{
    struct C {
        int From, To;
        double Expected;
        const char* Road;
    };
    for (const C& c : {C{20, 20, 1, "itself"}, C{20, 21, 1000, "direct"}, C{21, 20, 0.001, "inverse"},
                       C{22, 21, 0.1, "inverse of the second row"}, C{10, 20, 0.5, "type row"},
                       C{20, 10, 2, "inverse of the type row"}, C{10, 21, 500, "type row through the target's family"},
                       C{21, 10, 0.002, "back through the family"}, C{40, 41, 4, "unknown kind, direct"}}) {
        SCOPED_TRACE(c.Road);
        EXPECT_DOUBLE_EQ(U(c.From).ConvertTo(U(c.To)), c.Expected);
    }
}

TEST_F(MeasureConversion, UnitsWithoutAPathRaiseTheMessageAndNeverAnswerAValue)
{
    struct C {
        int From, To;
        const char* Why;
    };
    for (const C& c : {C{20, 22, "the direct map is not transitive"}, C{10, 22, "the target family is expanded from 20 only"},
                       C{30, 20, "no coefficient at all"}, C{40, 10, "unknown kind without a type row"}}) {
        SCOPED_TRACE(c.Why);
        try {
            U(c.From).ConvertTo(U(c.To));
            ADD_FAILURE() << "converted";
        } catch (const EMeasureConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Неприводимые единицы измерения %1 -> %2").arg(c.From).arg(c.To));
        }
    }
}

TEST_F(MeasureConversion, SameKindLinkedOnlyThroughTheTypeMapDoesNotConvert)
{
    // 21 and 10 are of different kinds, but a relative unit reached from
    // 10 through the type map is not convertible from 20's relatives that
    // way: CanConvertTo without the restriction sees the type pair only.
    Dct.Build({Unit(10, mtRelative), Unit(20, mtRelative), Unit(21, mtRelative)}, {{20, 21, 1000}}, {{10, 20, 0.5}});
    EXPECT_THROW(U(10).ConvertTo(U(21)), EMeasureConvertError);
    EXPECT_FALSE(U(10).CanConvertTo(21, true));
    EXPECT_TRUE(U(10).CanConvertTo(21, false));
    double k = 0;
    EXPECT_TRUE(U(10).TryConvertTo(21, false, k));
    EXPECT_DOUBLE_EQ(k, 500);
}

TEST_F(MeasureConversion, ConvertableListsInDictionaryOrder)
{
    std::vector<TMeasure*> list;
    EXPECT_EQ(U(21).GetConvertableList(list), 3);
    EXPECT_EQ((std::vector<int>{list[0]->ID(), list[1]->ID(), list[2]->ID()}), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(U(30).GetConvertableList(list), 1);
    EXPECT_EQ(list[0], &U(30));
    EXPECT_EQ(U(20).GetFullConvertableList(list), 3); // 10, 20, 21
    EXPECT_EQ(list.front()->ID(), 10);
}

TEST_F(MeasureConversion, RefusedCoefficientsAreLeftOutNotTurnedIntoInfinity)
{
    dct_test::TLogCapture log;
    App.Log = log.Log();
    struct C {
        double Coeff;
        bool Typed;
    };
    for (const C& c : {C{0, false}, C{-2, false}, C{std::numeric_limits<double>::quiet_NaN(), false},
                       C{std::numeric_limits<double>::infinity(), false}, C{0, true}, C{-1, true}}) {
        SCOPED_TRACE(testing::Message() << c.Coeff << (c.Typed ? " type row" : " direct row"));
        TMeasureDct dct(&App);
        const std::vector<TMeasureCoeffRow> rows{{20, 21, c.Coeff}};
        dct.Build({Unit(20, mtRelative), Unit(21, c.Typed ? mtAbsolute : mtRelative)}, c.Typed ? std::vector<TMeasureCoeffRow>{} : rows,
                  c.Typed ? rows : std::vector<TMeasureCoeffRow>{});
        EXPECT_THROW(dct.GetByID(21)->ConvertTo(*dct.GetByID(20)), EMeasureConvertError);
        EXPECT_FALSE(dct.GetByID(20)->CanConvertTo(21, false));
    }
    EXPECT_TRUE(log.Text().contains(QStringLiteral("Units of measure: the row 20 -> 21 of mea_conv_coeffs has a coefficient of 0")));
}

TEST_F(MeasureConversion, RowsNamingAMissingUnitAreLeftOut)
{
    dct_test::TLogCapture log;
    App.Log = log.Log();
    Dct.Build({Unit(20, mtRelative)}, {{20, 99, 2}}, {{98, 20, 3}});
    std::vector<TMeasure*> list;
    EXPECT_EQ(Dct.GetByID(20)->GetFullConvertableList(list), 1);
    EXPECT_TRUE(log.Text().contains(QStringLiteral("has an unknown unit")));
}

TEST_F(MeasureConversion, APairStoredTwiceFailsTheLoad)
{
    TMeasureDct dct(&App);
    EXPECT_THROW(dct.Build({Unit(20, mtRelative), Unit(21, mtRelative)}, {{20, 21, 2}, {21, 20, 0.5}}, {}), EListError);
    EXPECT_THROW(dct.Build({Unit(20, mtRelative), Unit(21, mtRelative)}, {{20, 20, 2}}, {}), EListError);
}

TEST_F(MeasureConversion, ABuildReplacesEveryUnit)
{
    Dct.Build({TMeasureRow{20, QStringLiteral("new"), QString(), mtRelative, 4, QUuid()}}, {}, {});
    EXPECT_EQ(Dct.Count(), 1);
    EXPECT_EQ(Dct.GetByID(20)->Name(), QStringLiteral("new"));
    EXPECT_EQ(Dct.GetByID(20)->RoundDigits(), 4);
    EXPECT_EQ(Dct.GetByID(21), nullptr);
}

} // namespace
