// The expected variation of a feed's nutrients: the four terms, each source
// of the raw materials' variation, a line with a premix sub-line, the
// guaranteed limits, the error codes and the break between nutrients.
#include "technology/variation/Dispersion.h"

#include "MemoryVariation.h"
#include "technology/schema/TechError.h"
#include "technology/schema/TechSchema.h"
#include "tests/technology/schema/MemorySchemaSource.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace variation_test;

namespace {

// Raw and nutrient ids are both plain int, and the maps keyed by a pair take the raw first. A
// swapped pair still compiles and simply finds nothing.
constexpr int kProtein = 7, kFat = 9, kFibre = 10;
constexpr int kA = 101, kB = 102, kC = 103;

class DispersionTest : public ::testing::Test {
public:
    // Also called by hand between table cases to undo edits to the dictionaries and the nutrients.
    // It leaves Avg, RawValues, Situations, Options, the loading and the component count alone, so
    // a loop that changes those must set them again itself.
    void SetUp() override
    {
        Source.Dozators = {{2, {20, 2000, 0.5, QStringLiteral("Многокомпонентный"), QStringLiteral("ДВМ-2000")}},
                           {3, {1, 200, 0.3, QStringLiteral("Однокомпонентный"), QStringLiteral("ДВК-200")}},
                           {5, {0.05, 50, 0.2, QStringLiteral("Порционный"), QStringLiteral("ДВП-50")}}};
        Source.Mixers = {{1, {100, 0.9}}, {2, {2000, 0.95}}};
        // No laboratory term unless a case sets one.
        Source.Methods = {{kProtein, {}}, {kFat, {}}, {kFibre, {}}};
        Rcp.Nutrients = {{kProtein, {kProtein, QStringLiteral("Сырой протеин"), 20, 19, 21}},
                         {kFat, {kFat, QStringLiteral("Сырой жир"), 4, 0, 6}},
                         {kFibre, {kFibre, QStringLiteral("Сырая клетчатка"), 5, 0, 0}}};
        Rcp.Balanced = {kProtein, kFat};
    }
    // Two components under one dosing unit of `type` and `model`.
    void OneBlock(double shareA = 60, double shareB = 40, int type = 5, int model = 2)
    {
        // The chain runs from the finished feed (10) up through the mixer (11) and the dosing unit
        // (12) to the bunkers. Mixer model 2 is the 2000 kg entry of Source.Mixers, so the default
        // 60 % is a mass of 1200 kg.
        TLineBuilder b;
        b.Add(ecBunker, 1, 2001, 1);
        b.Add(ecBunker, 1, 2003, 2);
        b.Add(ecFinishedFoods, 1, 0, 10);
        b.Add(ecAmalgamator, 3, 2, 11);
        b.Add(ecDozator, type, model, 12);
        b.Link(10, 11), b.Link(11, 12), b.Link(12, 1), b.Link(12, 2);
        Schemas.Put(1, b.Text());
        Source.Loading = LoadingOf({{1, kA, shareA}, {2, kB, shareB}});
        Source.Components = 2;
    }
    // A and a premix of B and C from a mixer of 100 kg.
    void WithPremix(double a = 60, double b = 30, double c = 10)
    {
        TLineBuilder l;
        for (int n : {1, 3, 4})
            l.Add(ecBunker, 1, 2001, n);
        l.Add(ecBunker, 1, kPremixBunkerModelID, 2);
        l.Add(ecFinishedFoods, 1, 0, 10);
        l.Add(ecAmalgamator, 3, 2, 11);
        l.Add(ecDozator, 5, 2, 12);
        l.Add(ecAmalgamator, 3, 1, 13);
        l.Add(ecDozator, 3, 5, 14);
        l.Link(10, 11), l.Link(11, 12), l.Link(12, 1), l.Link(12, 2), l.Link(2, 13), l.Link(13, 14), l.Link(14, 3),
            l.Link(14, 4);
        Schemas.Put(1, l.Text());
        // The premix row carries raw -1 and the sum of its parts, 30 + 10 = 40 %, while B and C
        // keep their shares of the whole feed. The premix bunker is not counted in Components.
        Source.Loading = LoadingOf({{1, kA, a}, {2, -1, b + c}, {3, kB, b}, {4, kC, c}});
        Source.Components = 3;
    }
    // The returned reference holds until the next Make, which replaces both objects. Var calls
    // Make too, so a reference kept across a Var call would dangle.
    TDispersion& Make(int schemaID = 1)
    {
        Schema = std::make_unique<TTechSchema>(Schemas, schemaID);
        Disp = std::make_unique<TDispersion>(*Schema, Source, Rcp, Options);
        return *Disp;
    }
    double Var(int qlt, int condition)
    {
        const TDispersionByQltID e = Make().GetDispersionByQltID(qlt, {condition});
        EXPECT_EQ(e.CodeError, 0) << TError::GetErrorMessage(e.CodeError).toStdString();
        // An empty list becomes -2, which no variance can equal and which differs from the -1
        // stored for a failed nutrient.
        return e.DispValueByCondition.empty() ? -2 : e.DispValueByCondition[0].ValueSqrSj;
    }

    // These members have to be public: the error-code cases change them through a DispersionTest&,
    // and a derived test class may not reach protected members through a reference to its base.
    TMemorySchemaSource Schemas;
    TMemoryVariationSource Source;
    TMemoryRecipe Rcp;
    int SchemaID = 1;
    TDispersionOptions Options{true, 0}; // dosing and mixing left out unless a case wants them
    // Declared before Disp because members are destroyed in reverse order: the calculation built
    // on this schema must go first.
    std::unique_ptr<TTechSchema> Schema;
    std::unique_ptr<TDispersion> Disp;
};

TEST_F(DispersionTest, EachSourceOfTheRawsVariationOnOneBlock)
{
    struct TCase {
        const char* Name;
        int Condition;
        TLabMethod Method;
        double Expected;
    };
    // Shares 0.6 and 0.4 weigh 0.36 and 0.16 (sum 0.52); contents A 10, B 20.
    const double s2 = 0.36 * (1 + 0.05 * 20), s3 = 0.36 * (0.5 + 0.02 * 20);
    // 0.1296 is 0.36 squared, so the deviation is 0.36 × 2 = 0.72 and the variance 0.5184. The 20
    // is the recipe's protein value, not B's content.
    const double lab = 0.1296 * std::pow(1 + 0.05 * 20, 2);
    // The figures work in pairs, a constant and a slope by content: 0.5 and 0.02 enter s3, 1 and
    // 0.05 enter s2 and the laboratory term, 1 and 0.1 the regression. The last pair gives 2 at
    // A's content of 10 and 3 at B's 20.
    const TLabMethod m{0.5, 0.02, 1, 0.05, 1, 0.1};
    const TCase cases[] = {
        {"table data: deviations 2 and 1", vcTable, {}, 0.36 * 4 + 0.16 * 1},
        {"table data and the laboratory", vcTable, m, 1.6 + lab},
        {"supplier data", vcSupplier, m, 0.52 * s2 * s2 + lab},
        {"own analyses", vcAnalysis, m, 0.52 * s3 * s3 + lab},
        {"the method's regression at each raw's content",
         vcRegression, m, 0.36 * std::pow(0.36 * 2, 2) + 0.16 * std::pow(0.36 * 3, 2) + lab},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OneBlock();
        Source.Avg = {{{kA, kProtein}, 2}, {{kB, kProtein}, 1}};
        Rcp.RawValues = {{{kA, kProtein}, 10}, {{kB, kProtein}, 20}};
        Source.Methods[kProtein] = c.Method;
        EXPECT_NEAR(Var(kProtein, c.Condition), c.Expected, 1e-12);
    }
    // The laboratory term alone: K1 0.2, K2 0.01 at 20.
    Source.Avg = {{{kA, kProtein}, 0}, {{kB, kProtein}, 0}};
    // 0.36 × (0.2 + 0.01 × 20) = 0.144, whose square is expected below. The deviations are stored
    // as zeros, not left out, because these raws carry protein and missing data would be an error.
    Source.Methods[kProtein] = {0, 0, 0.2, 0.01, 0, 0};
    EXPECT_NEAR(Var(kProtein, vcTable), 0.020736, 1e-12);
}

TEST_F(DispersionTest, RealDataTakesEachComponentsChosenSource)
{
    OneBlock();
    Source.Avg = {{{kA, kProtein}, 2}, {{kB, kProtein}, 1}};
    Source.Methods[kProtein] = {0, 0, 1, 0, 0, 0};
    const double lab = 0.1296;
    // B has no choice: table data. A by the supplier's figure.
    Source.Situations = {{{kA, kProtein}, vcSupplier}};
    // 0.046656 + 0.16 + 0.1296 = 0.336256: the laboratory term is added once, whichever source
    // each component uses.
    EXPECT_NEAR(Var(kProtein, vcReal), 0.36 * 0.1296 + 0.16 * 1 + lab, 1e-12);
    Source.Situations = {};
    EXPECT_NEAR(Var(kProtein, vcReal), 1.6 + lab, 1e-12);
}

TEST_F(DispersionTest, APremixSubLineEntersItsParentAsOneComponent)
{
    WithPremix();
    // Flattened into three components, the line would give 0.36 × 1 + 0.09 × 4 + 0.01 × 16 = 0.88
    // instead of 1.192, so these figures tell a nested calculation from a flat one.
    Source.Avg = {{{kA, kProtein}, 1}, {{kB, kProtein}, 2}, {{kC, kProtein}, 4}};
    // The sub-line: weights 0.75 and 0.25, R 3.25 over 0.625 gives 5.2 as
    // its variance; then A (0.6, 1) with the premix (0.4, 5.2).
    EXPECT_NEAR(Var(kProtein, vcTable), 0.36 * 1 + 0.16 * 5.2, 1e-12);
    // The supplier's figure is one for every component, the premix's too.
    Source.Methods[kProtein] = {0, 0, 1, 0, 0, 0};
    EXPECT_NEAR(Var(kProtein, vcSupplier), 0.52 * 0.1296 + 0.1296, 1e-12);
}

TEST_F(DispersionTest, DosingAndMixingTerms)
{
    Options = {};
    // Each raw's content is compared with this value: a dosing error counts by the squared gap
    // between the two, and the mixing term is scaled by 5² = 25.
    Rcp.Nutrients[kProtein].Value = 5;
    Rcp.RawValues = {{{kA, kProtein}, 10}, {{kB, kProtein}, 20}};
    Source.Avg = {{{kA, kProtein}, 0}, {{kB, kProtein}, 0}};
    struct TCase {
        const char* Name;
        int Type, Model;
        double A, B; // percents
        double Dosing;
    };
    auto sq = [](double x) { return x * x; };
    const double w = 2000;
    // Cumulative 0.5 %: 30 % weighed first (600 kg, below half the scale:
    // 1000 × e), then 10 % more (800 kg: the same), before and after.
    const double multi = (sq(0.3 * 20 - 5) * sq(1000 * 0.005) + sq(0.1 * 10 - 5) * 2 * sq(1000 * 0.005)) / 3;
    // Volumetric: 0.3 at 0.9 %, 0.2 at 1 % and 10 %, 0.1 above.
    const double vol1 = (sq(0.009 * 10 - 5) * sq(0.009 * w * 0.3) + sq(0.1 * 20 - 5) * sq(0.1 * w * 0.2)) / 3;
    // The band edges belong to the middle band: exactly 1 % and exactly 10 % both take 0.2. Here
    // 11 % is 220 kg with an error of 22 kg, and 1 % is 20 kg with an error of 4 kg.
    const double vol2 = (sq(0.11 * 10 - 5) * sq(0.11 * w * 0.1) + sq(0.01 * 20 - 5) * sq(0.01 * w * 0.2)) / 3;
    // Single-component 0.3 %, 200 kg at most: 5 % is 100 kg, half the scale.
    const double uni = (sq(0.05 * 10 - 5) * sq(100 * 0.003) + sq(0.04 * 20 - 5) * sq(100 * 0.003)) / 3;
    // In the first case B is weighed first although it sits in bunker 2: (1 × 25 + 16 × 50) / 3 =
    // 275. The shares do not add up to 100 in these cases and are used as given, not scaled up.
    const TCase cases[] = {
        {"a cumulative weigher, the larger share first", 5, 2, 10, 30, multi},
        {"volumetric at 0.9 % and 10 %", 2, 0, 0.9, 10, vol1},
        {"volumetric at 11 % and 1 %", 2, 0, 11, 1, vol2},
        {"a single-component weigher", 4, 3, 5, 4, uni},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OneBlock(c.A, c.B, c.Type, c.Model);
        // For 10 % and 30 % this is 0.0025 × 0.1 × 25 = 0.00625, about ninety times the dosing
        // term, so a loose tolerance below would hide a dosing error.
        const double mixing = sq(1 - 0.95) * (sq(c.A / 100) + sq(c.B / 100)) * 25;
        EXPECT_NEAR(Var(kProtein, vcTable), c.Dosing / (w * w) + mixing, 1e-15);
    }
    // Above the single-component scale's maximum: cannot be computed.
    OneBlock(60, 40, 4, 3);
    EXPECT_EQ(Make().GetDispersionByQltID(kProtein, {vcTable}).CodeError, -1);
    // The static setting: 2 % each for dosing and mixing.
    Options = {true, 2};
    OneBlock();
    EXPECT_NEAR(Var(kProtein, vcTable), 0.04, 1e-15);
}

TEST_F(DispersionTest, ConditionsComeInTheirOrderAndInvalidOnesAreDropped)
{
    OneBlock();
    Source.Avg = {{{kA, kProtein}, 2}, {{kB, kProtein}, 1}};
    TDispersion& d = Make();
    TDispersionByQltID e = d.GetDispersionByQltID(kProtein, {1, 6, 2, 0, 3, 5});
    ASSERT_EQ(e.CodeError, 0);
    ASSERT_EQ(e.DispValueByCondition.size(), 4u);
    const int order[] = {1, 2, 3, 5};
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(e.DispValueByCondition[j].Condition, order[j]);
    EXPECT_EQ(e.QLTValue.QLT_NAME, QStringLiteral("Сырой протеин"));
    EXPECT_EQ(e.QLTValue.ValueCj, 20);
    // An empty request keeps the conditions; one of invalid ones only is 12.
    EXPECT_EQ(d.GetDispersionByQltID(kProtein).DispValueByCondition.size(), 4u);
    EXPECT_EQ(d.GetDispersionByQltID(kProtein, {0, 6}).CodeError, 12);
    // The request just before left no valid condition to keep, so an empty request now fails for
    // fat as well. The order of these calls matters, since the conditions live on in the same
    // object.
    EXPECT_EQ(d.GetDispersionByQltID(kFat).CodeError, 12);
}

TEST_F(DispersionTest, ErrorCodesNameTheFailureAndLeaveTheOtherNutrients)
{
    struct TCase {
        const char* Name;
        std::function<void(DispersionTest&)> Arrange;
        // Codes 2, 8 and 9 are known as soon as the calculation is built and then repeat on each
        // nutrient. A 0 here beside a failing nutrient means the fault shows only when that
        // nutrient is counted.
        int Loading; // GetLastError
        int Protein, Fat;
    };
    const TCase cases[] = {
        {"no active schema", [](DispersionTest& t) { t.SchemaID = 0; }, 2, 2, 2},
        {"not loaded onto the line", [](DispersionTest& t) { t.Source.Loading.reset(); }, 8, 8, 8},
        {"the line changed since the loading: a bunker more",
         [](DispersionTest& t) { t.Source.Loading = LoadingOf({{1, kA, 100}}); }, 0, 11, 11},
        {"more components than bunkers", [](DispersionTest& t) { t.Source.Components = 3; }, 0, 1, 1},
        {"a recipe without components", [](DispersionTest& t) { t.Source.Components = 0; }, 0, 3, 3},
        {"a nutrient without a laboratory method", [](DispersionTest& t) { t.Source.Methods.erase(kFat); }, 0, 0, -1},
        {"a raw carrying the nutrient without variation data",
         [](DispersionTest& t) { t.Source.Avg.erase({kB, kFat}); }, 0, 0, 12},
        {"a dosing unit's minimum above its first mass",
         [](DispersionTest& t) { t.Source.Dozators[2].DozMin = 1500; }, 9, 9, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        SchemaID = 1;
        OneBlock();
        Source.Avg = {{{kA, kProtein}, 2}, {{kB, kProtein}, 1}, {{kA, kFat}, 1}, {{kB, kFat}, 1}};
        // Fat needs contents above zero: a raw with none of the nutrient may lack variation data
        // without an error, and the case that erases B's fat deviation would no longer give 12.
        Rcp.RawValues = {{{kA, kFat}, 3}, {{kB, kFat}, 5}};
        c.Arrange(*this);
        TDispersion& d = Make(SchemaID);
        EXPECT_EQ(d.GetLastError(), c.Loading);
        const TDispersionList list = d.GetDispByMemBalanceQltID({vcTable, vcSupplier});
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].CodeError, c.Protein);
        EXPECT_EQ(list[1].CodeError, c.Fat);
        for (const TDispersionByQltID& e : list)
            if (e.CodeError != 0)
                for (const TDispersionValue& v : e.DispValueByCondition)
                    EXPECT_EQ(v.ValueSqrSj, -1);
        // The minimum of 1500 kg exceeds the 1200 kg that A's 60 % makes of a 2000 kg batch. The
        // text joins the unit's names from Source.Dozators with each bunker's number and the
        // RawName set by TLineBuilder.
        if (c.Loading == 9) {
            EXPECT_EQ(d.DozatorMinimumText(),
                      QStringLiteral("Многокомпонентный - ДВМ-2000\r\nимеет НмПД больше массы компонентов рецепта в него "
                                     "засыпаемых.\r\n\r\nСписок подводимых бункеров:\r\nБункер №1 - \"Бункер 1\"\r\n"
                                     "Бункер №2 - \"Бункер 2\"\r\n"));
        }
    }
}

TEST_F(DispersionTest, ABadlyBuiltLineIsCode7)
{
    // A premix bunker with nothing under it.
    TLineBuilder b;
    b.Add(ecBunker, 1, 2001, 1);
    b.Add(ecBunker, 1, kPremixBunkerModelID, 2);
    b.Add(ecFinishedFoods, 1, 0, 10);
    b.Add(ecAmalgamator, 3, 2, 11);
    b.Add(ecDozator, 5, 2, 12);
    b.Link(10, 11), b.Link(11, 12), b.Link(12, 1), b.Link(12, 2);
    Schemas.Put(1, b.Text());
    Source.Loading = LoadingOf({{1, kA, 100}, {2, -1, 0}});
    Source.Components = 1;
    TDispersion& d = Make();
    // The fault may surface while the calculation is built or only when a nutrient is counted;
    // either place is accepted, but the code must be 7.
    const int code = d.GetLastError() != 0 ? d.GetLastError() : d.GetDispersionByQltID(kProtein, {1}).CodeError;
    EXPECT_EQ(code, 7);
}

TEST_F(DispersionTest, GuaranteedLimits)
{
    struct TCase {
        double QltMin, QltMax, Sd;
        double Min, Max;
    };
    // The margin is half the deviation, here 1, and a limit of 0 gives -1. In the second row 5.5 −
    // 1 = 4.5 falls below the lower limit 5, and the maximum becomes -1. In the third, 5.5 stays
    // above 5 but below the new minimum 6, and the maximum remains 6.5. In the fourth both meet at
    // 20, which is still accepted.
    const TCase cases[] = {
        {0, 10, 2, -1, 9},
        {5, 5.5, 2, 6, -1},
        {5, 6.5, 2, 6, 6.5},
        {19, 21, 2, 20, 20},
        {0, 0, 2, -1, -1},
    };
    for (const TCase& c : cases) {
        const TGuaranteedLimits l = TGuaranteedLimits::Of(c.QltMin, c.QltMax, c.Sd * c.Sd);
        EXPECT_DOUBLE_EQ(l.Min, c.Min) << c.QltMin << " " << c.QltMax;
        EXPECT_DOUBLE_EQ(l.Max, c.Max) << c.QltMin << " " << c.QltMax;
    }
    OneBlock();
    Source.Avg = {{{kA, kProtein}, 2}, {{kB, kProtein}, 1}};
    const TDispersionByQltIDEx ex = Make().GetDispersionByQltIDEx(kProtein, {vcTable});
    ASSERT_EQ(ex.CodeError, 0);
    const double d = std::sqrt(1.6) / 2;
    EXPECT_DOUBLE_EQ(ex.DispValueByConditionEx[0].Min, 19 + d);
    EXPECT_DOUBLE_EQ(ex.DispValueByConditionEx[0].Max, 21 - d);
}

TEST_F(DispersionTest, ABreakStopsBeforeTheNextNutrient)
{
    OneBlock();
    TListQltID ten;
    for (int q = 1; q <= 10; ++q) {
        ten.push_back(q);
        Source.Methods[q] = {};
    }
    TDispersion& d = Make();
    int counted = 0;
    // Runs after each counted nutrient. The third result is kept although the stop is requested
    // during its callback, and CountQltID still gives the ten requested, not the three done.
    d.OnDisprsnCounted = [&](TDispersion& sender) {
        if (++counted == 3)
            sender.SetTerminateWork(true);
    };
    const TDispersionList list = d.GetDispByAnyQltID({vcTable}, ten);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(d.CountQltID(), 10);
    // A nutrient the recipe lacks still has variances, with Cj 0 and no name.
    EXPECT_EQ(list[0].CodeError, 0);
    EXPECT_EQ(list[0].QLTValue.ValueCj, 0);
}

} // namespace
