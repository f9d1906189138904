// Rounding of raw shares to their lines' digits: tables of share vectors,
// digits and limits with the rounded vector and the warning they give.
#include "tests/support/MemoryRcpContext.h"

#include <gtest/gtest.h>

namespace {

// One line of the recipe with its share before rounding. The defaults describe an ordinary inner
// dose free to move between 0 and 100 %; equal Min and Max pin a line, so that it cannot take the
// remainder.
struct TLineSpec {
    double Share;
    int Digits;
    double Min = 0;
    double Max = 100;
    bool Outer = false;
    bool Concentrated = false;
};

// Warning is either empty, for no status line at all, or a short form of three parts divided by
// colons: the word single, the digits of the group and the words about where it lies. The test
// expands it to the full text.
struct TRoundingCase {
    const char* Name;
    std::vector<TLineSpec> Lines;
    std::vector<double> Expected;
    const char* Warning = ""; // the status line the rounding adds, if any
    double DesiredConcPct = 0; // a concentrate line of this share ahead of the lines
};

const QString Violation = QStringLiteral("Округление привело к нарушению баланса 100%\r\n");

// Builds the status text for a group with a single member. The place may be empty, and the gap it
// leaves in the text stays.
QString SingleMemberWarning(int digits, const char* where)
{
    return Violation
           + QStringLiteral("Ошибка округления произошла в связи с тем,\r\nчто в количество компонентов с настройкой "
                            "точности округления\r\n%1 знаков после запятой %2\r\nравно одному.")
                 .arg(digits)
                 .arg(QString::fromUtf8(where));
}

const TRoundingCase Cases[] = {
    {"ThirdsTakeTheRemainderOnTheLargestFromPositionOne",
     {{33.3333, 1}, {33.3333, 1}, {33.3334, 1}},
     {33.3, 33.4, 33.3}},
    {"TheGroupWithMostDigitsMakesTheTotalExact",
     {{50.4, 0}, {30.333, 2}, {19.267, 2}},
     {50, 30.73, 19.27}},
    {"ASingleMemberAtItsLimitWarnsWithTheExplanation",
     {{60.04, 1}, {39.96, 2, 39.96, 39.96}},
     {60.0, 39.96},
     "single:2:"},
    {"ANegativeRemainderNeverEmptiesAShareAndPositionZeroComesLast",
     {{99.96, 1}, {0.06, 1}},
     {99.9, 0.1}},
    {"AnOuterDoseKeepsFourMoreDigitsAndTakesNoRemainder",
     {{60, 0}, {40, 0}, {0.123456789, 1, 0, 100, true}},
     {60, 40, 0.12346}},
    {"AGroupOfZerosIsLeftAlone",
     {{50.04, 1}, {49.96, 1}, {0, 3}},
     {50.0, 50.0, 0}},
    {"TheConcentrateIsRoundedWithoutWarningTheRestWithIt",
     {{10.04, 1, 10.04, 10.04, false, true},
      {10.04, 1, 10.04, 10.04, false, true},
      {9.92, 1, 9.92, 9.92, false, true},
      {69.96, 2, 69.96, 69.96}},
     {10.0, 10.0, 9.9, 69.96},
     "single:2:вне концентрата",
     30},
};

class RoundingTest : public ::testing::TestWithParam<TRoundingCase> {
protected:
    TMemoryRcpContext Ctx;
};

TEST_P(RoundingTest, SharesMakeTheTotalWithTheirDigits)
{
    const TRoundingCase& c = GetParam();
    Ctx.AddRaw(100, {{18, 0}});
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    // The concentrate's line has to be added before the vector is made, so that it gets a value of
    // its own at the front.
    if (c.DesiredConcPct != 0) {
        TRcpRaw* conc = rcp->AddIngredient(100, 0, 0);
        conc->SetRawMax(100);
        conc->SetRawMin(c.DesiredConcPct);
    }
    // Holds a zero for the concentrate's line if there is one, and is empty otherwise. The
    // rounding wants a value for each line, in the order of the lines.
    std::vector<double> values(static_cast<size_t>(rcp->RawList().Count()), 0.0);
    int id = -1;
    for (const TLineSpec& spec : c.Lines) {
        Ctx.AddRaw(id, {{18, 88}});
        // The raw is registered under the same code just before, and the code moves on only after
        // this use: -1, -2, -3 and so on.
        TRcpRaw* line = rcp->AddIngredient(id--, 0, 0);
        line->SetRoundDigits(spec.Digits);
        line->SetRawMax(spec.Max);
        line->SetRawMin(spec.Min);
        line->SetIsOuterDoze(spec.Outer);
        line->SetConcentrated(spec.Concentrated);
        values.push_back(spec.Share);
    }
    rcp->RoundByVal(values, false);
    // Skips the leading value of the concentrate, which the expected vector does not contain: 1
    // with a concentrate, 0 without.
    const size_t first = values.size() - c.Lines.size();
    for (size_t i = 0; i < c.Expected.size(); ++i)
        EXPECT_NEAR(values[first + i], c.Expected[i], 1e-9) << "line " << i;

    QString warning = QString::fromUtf8(c.Warning);
    if (warning.startsWith(QStringLiteral("single:"))) {
        // Splitting keeps empty parts, so a short form that ends in a colon still gives three and
        // the last index is valid.
        const QStringList parts = warning.split(QLatin1Char(':'));
        warning = SingleMemberWarning(parts[1].toInt(), parts[2].toUtf8().constData());
    }
    // The whole list is compared, so a case without a warning also proves that the rounding added
    // nothing.
    EXPECT_EQ(rcp->Calc().StatusMsg(), warning.isEmpty() ? QStringList() : QStringList{warning});
}

INSTANTIATE_TEST_SUITE_P(Vectors, RoundingTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Rounding, AVectorWithoutAValuePerLineIsRefused)
{
    TMemoryRcpContext ctx;
    ctx.AddRaw(-1, {{18, 88}});
    ctx.AddRaw(-2, {{18, 88}});
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->AddIngredient(-1, 0, 0)->SetRawMax(100);
    rcp->AddIngredient(-2, 0, 0)->SetRawMax(100);
    // One value for two lines: both the rounding and the assignment refuse a vector that is too
    // short.
    std::vector<double> values{50};
    EXPECT_THROW(rcp->RoundByVal(values, false), EArgumentOutOfRangeException);
    EXPECT_THROW(rcp->AssignResultToRcp(values), EArgumentOutOfRangeException);
    // With two digits 49.996 and 50.004 both become 50.00 and make the total without a remainder.
    values = {49.996, 50.004, 7.5}; // a column more than lines, as a block with elastic columns has
    rcp->RoundByVal(values, false);
    rcp->AssignResultToRcp(values);
    EXPECT_DOUBLE_EQ(rcp->GetRawByID(-1)->RawPct(), 50);
    EXPECT_DOUBLE_EQ(rcp->GetRawByID(-2)->RawPct(), 50);
    EXPECT_EQ(values[2], 7.5) << "what lies beyond the lines stays";
}

// Of the five lines, the outer dose with two digits and the switched-off line with none form no
// group. What remains is a group for one digit and a group for three with two members, sorted by
// digits although a three-digit line was added first.
TEST(Rounding, GroupsAreTheInnerDosesThatAreSwitchedOnByAscendingDigits)
{
    TMemoryRcpContext ctx;
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    struct L {
        int Digits;
        bool Outer, Disabled;
    };
    int id = -1;
    for (const L& l : {L{3, false, false}, L{1, false, false}, L{3, false, false}, L{2, true, false}, L{0, false, true}}) {
        ctx.AddRaw(id, {{18, 88}});
        TRcpRaw* line = rcp->AddIngredient(id--, 0, 0);
        line->SetRoundDigits(l.Digits);
        line->SetIsOuterDoze(l.Outer);
        line->SetIsDisabledIngredient(l.Disabled);
    }
    // The groups are built from the lines as they are at this call, so it comes after all of them
    // are set up.
    rcp->DigitsList().Initialize(*rcp);
    ASSERT_EQ(rcp->DigitsList().Count(), 2);
    EXPECT_EQ(rcp->DigitsList().Items(0).FDigit, 1);
    EXPECT_EQ(rcp->DigitsList().Items(1).FDigit, 3);
    EXPECT_EQ(rcp->DigitsList().Items(1).Count(), 2);
    EXPECT_FALSE(rcp->DigitsList().Find(0));
}

} // namespace
