// What the analysis editor takes where a value, a weight or a date is
// typed, how a nutrient's unit is shown and read, the premix batch counts
// and who may open the editor.
#include "platform/base/Exceptions.h"
#include "quality/analyses/PremixBatchCounts.h"
#include "quality/analyses/QltAnalysisInput.h"
#include "quality/analyses/QltCertAccess.h"

#include <QString>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks the rules that stand between typed text and a stored analysis, with no editor window.
// Refused input must raise EInputRefused and not come back as a default number, whereas an empty
// text is accepted as zero. Unit factors are tested in both directions, since a shown value has to
// return to the same base value. The batch counts and the access rule are plain functions and are
// called directly.
TEST(QltAnalysisInput, ValuesAreFiniteNumbersAndAnEmptyTextIsZero)
{
    struct Case {
        const char* Text;
        bool Accepted;
        double Value;
    };
    // Both a point and a comma serve as the decimal separator. 1e400 is well formed but exceeds
    // the range of a double, so it is refused like a typed infinity. Value has no meaning in the
    // refused cases.
    const Case cases[] = {{"", true, 0.0},       {"  ", true, 0.0},  {"12.5", true, 12.5}, {"12,5", true, 12.5},
                          {"-3", true, -3.0},    {"abc", false, 0},  {"nan", false, 0},    {"inf", false, 0},
                          {"-inf", false, 0},    {"1e400", false, 0}, {"1.2.3", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        if (c.Accepted)
            EXPECT_DOUBLE_EQ(TQltAnalysisInput::ParseValue(QString::fromUtf8(c.Text)), c.Value);
        else
            EXPECT_THROW(TQltAnalysisInput::ParseValue(QString::fromUtf8(c.Text)), EInputRefused);
    }
}

TEST(QltAnalysisInput, WeightsAreNotNegativeAndDatesStayInTheirRange)
{
    EXPECT_DOUBLE_EQ(TQltAnalysisInput::ParseWeight(QStringLiteral("25")), 25.0);
    EXPECT_DOUBLE_EQ(TQltAnalysisInput::ParseWeight(QStringLiteral("0")), 0.0);
    EXPECT_THROW(TQltAnalysisInput::ParseWeight(QStringLiteral("-1")), EInputRefused);
    // NaN needs its own check: the comparison NaN < 0 is false, so a test for negative weights
    // alone would let it through.
    EXPECT_THROW(TQltAnalysisInput::CheckWeight(std::numeric_limits<double>::quiet_NaN()), EInputRefused);
    EXPECT_NO_THROW(TQltAnalysisInput::CheckDate(QDate(2025, 6, 1)));
    // The lower bound is inclusive, so the first date itself must pass.
    EXPECT_NO_THROW(TQltAnalysisInput::CheckDate(TQltAnalysisInput::FirstDate()));
    EXPECT_THROW(TQltAnalysisInput::CheckDate(QDate(1899, 12, 30)), EInputRefused);
    EXPECT_THROW(TQltAnalysisInput::CheckDate(QDate(2101, 1, 1)), EInputRefused);
    // A default QDate is null and invalid, and counts as out of range.
    EXPECT_THROW(TQltAnalysisInput::CheckDate(QDate()), EInputRefused);
}

TEST(QltUnitFactor, ShowsInTheRecipesUnitAndStoresTheBaseUnit)
{
    // A nutrient of base unit % shown in g/kg: 10 g/kg a percent.
    const TQltUnitFactor gPerKg(10.0);
    // Showing multiplies by the factor, 0.2 * 10 = 2, and storing divides by it, 2 / 10 = 0.2.
    EXPECT_EQ(gPerKg.Display(0.2), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(gPerKg.Stored(QStringLiteral("2")), 0.2);
    EXPECT_DOUBLE_EQ(gPerKg.Stored(QString()), 0.0);
    EXPECT_THROW(gPerKg.Stored(QStringLiteral("x")), EInputRefused);
    // A nutrient the recipe lacks: nothing shown.
    const TQltUnitFactor none(0.0);
    // A factor of zero means not shown, so Display gives an empty text even for a value of 5.
    EXPECT_FALSE(none.Shown());
    EXPECT_TRUE(none.Display(5).isEmpty());
}

TEST(PremixBatchCounts, CountsWholePartsAndRefusesAZeroDivisor)
{
    EXPECT_EQ(TPremixBatchCounts::Cycles(1000, 250), 4);
    // A started load counts as a whole one: 1001 / 250 is just over 4, hence 5 cycles.
    EXPECT_EQ(TPremixBatchCounts::Cycles(1001, 250), 5);
    EXPECT_EQ(TPremixBatchCounts::Bags(1000, 25), 40);
    // A zero quantity is valid and gives no bags; a zero or negative divisor and a negative
    // quantity are refused.
    EXPECT_EQ(TPremixBatchCounts::Bags(0, 25), 0);
    EXPECT_THROW(TPremixBatchCounts::Cycles(1000, 0), EInputRefused);
    EXPECT_THROW(TPremixBatchCounts::Bags(1000, 0), EInputRefused);
    EXPECT_THROW(TPremixBatchCounts::Bags(1000, -5), EInputRefused);
    EXPECT_THROW(TPremixBatchCounts::Bags(-1000, 25), EInputRefused);
}

TEST(QltCertAccess, RefusesNoneAndDenyAllAndOpensTheOthersReadOnlyOrForEditing)
{
    EXPECT_THROW(QltCertOpening(atNone), Exception);
    EXPECT_THROW(QltCertOpening(atDenyAll), Exception);
    EXPECT_EQ(QltCertOpening(atReadOnly), TQltCertOpening::ReadOnly);
    // Denied editing still opens the certificate, but read-only, whereas atBrowseList opens it for
    // editing just as full access does.
    EXPECT_EQ(QltCertOpening(atDenyEdit), TQltCertOpening::ReadOnly);
    EXPECT_EQ(QltCertOpening(atAllAccess), TQltCertOpening::Editing);
    EXPECT_EQ(QltCertOpening(atBrowseList), TQltCertOpening::Editing);
}

} // namespace
