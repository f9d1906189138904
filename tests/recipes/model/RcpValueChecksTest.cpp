// Numbers that are not finite (or beyond any amount) never enter a recipe
// through a setter: each refuses them with the recipe's own refusal and
// keeps its value; humidity normalisation couples its pair without coming
// back to itself; a premix refuses a mixer that would split its batch into
// more loads than a card holds; a ration's days and heads stay in range.
#include "tests/recipes/model/PremixRaws.h"
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpValueChecks.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// 1e300 is finite, so a test for NaN and infinity alone would let it through; it stands for
// numbers beyond any real amount.
const double kBad[] = {kNaN, kInf, -kInf, 1e300};

class RcpValueChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}})->SetRawName(QStringLiteral("Пшеница"));
        Ctx.AddRaw(-2, {{18, 90}, {7, 20}});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        A = Rcp->AddIngredient(-1, 0, 0);
        B = Rcp->AddIngredient(-2, 0, 0);
        A->SetRawPct(60);
        B->SetRawPct(40);
    }
    // The lookup is dereferenced unchecked, so the id must belong to a nutrient the recipe holds.
    TRcpQlt& Q(int id) { return *Rcp->GetQltByID(id); }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* A = nullptr;
    TRcpRaw* B = nullptr;
};

// Each setter a value from outside reaches, with the reading that must not
// change when it refuses.
struct TSetter {
    const char* Name;
    std::function<void(double)> Set;
    // The getter need not mirror the setter's name: three ways of setting a raw's value are read
    // back through ValueInBaseUnits.
    std::function<double()> Get;
};

TEST_F(RcpValueChecks, EverySetterRefusesANumberThatIsNotFinite)
{
    TRcpRawQlt* value = A->RcpRawQltList().GetByID(7);
    // The table's functions dereference this pointer, so the test stops here when the nutrient is
    // missing.
    ASSERT_TRUE(value);
    // The functions capture local variables by reference and must not outlive this test. A new
    // setter for amounts belongs here together with its getter.
    const TSetter setters[] = {
        {"share", [&](double v) { A->SetRawPct(v); }, [&] { return A->RawPct(); }},
        {"raw minimum", [&](double v) { A->SetRawMin(v); }, [&] { return A->RawMin(); }},
        {"raw maximum", [&](double v) { A->SetRawMax(v); }, [&] { return A->RawMax(); }},
        {"basic minimum", [&](double v) { A->SetBasicRawMin(v); }, [&] { return A->BasicRawMin(); }},
        {"basic maximum", [&](double v) { A->SetBasicRawMax(v); }, [&] { return A->BasicRawMax(); }},
        {"price", [&](double v) { A->SetRawPrice(v); }, [&] { return A->RawPrice(); }},
        {"currency price", [&](double v) { A->SetCurrencyPrice(v); }, [&] { return A->CurrencyPrice(); }},
        {"dry-matter amount", [&](double v) { A->SetDMValue(v); }, [&] { return A->DMValue(); }},
        {"dose per package", [&](double v) { A->SetDosePerQuantum(v); }, [&] { return A->DosePerQuantum(); }},
        {"dose per mixer", [&](double v) { A->SetDosePerMixer(v); }, [&] { return A->DosePerMixer(); }},
        {"loss coefficient", [&](double v) { A->SetCoeffLost(v); }, [&] { return A->CoeffLost(); }},
        {"nutrient minimum", [&](double v) { Q(7).SetQltMin(v); }, [&] { return Q(7).QltMin(); }},
        {"nutrient maximum", [&](double v) { Q(7).SetQltMax(v); }, [&] { return Q(7).QltMax(); }},
        {"content in feed", [&](double v) { Q(7).SetValueInFeed(v); }, [&] { return Q(7).ValueInFeed(); }},
        {"raw's value", [&](double v) { value->SetValueInBaseUnits(v); }, [&] { return value->ValueInBaseUnits(); }},
        {"raw's value as shown", [&](double v) { value->SetValueWOFerment(v); },
         [&] { return value->ValueInBaseUnits(); }},
        {"raw's value through the dictionary's setter", [&](double v) { value->SetValue(v); },
         [&] { return value->ValueInBaseUnits(); }},
        {"raw's native value", [&](double v) { value->SetValueNative(v); }, [&] { return value->ValueNative(); }},
        {"raw's premix value", [&](double v) { value->SetValuePremix(v); }, [&] { return value->ValuePremix(); }},
        {"quantity", [&](double v) { Rcp->Header().SetProdQnt(v); }, [&] { return Rcp->Header().ProdQnt(); }},
        {"currency rate", [&](double v) { Rcp->Prices().SetCurrencyRate(2, v); }, [&] { return Rcp->CurrencyRate(2); }},
        {"changed currency rate", [&](double v) { Rcp->Prices().ChangeCurrencyRate(2, v); },
         [&] { return Rcp->CurrencyRate(2); }},
        {"ration volume", [&](double v) { Rcp->SetRacionMin(v); }, [&] { return Rcp->RacionMin(); }},
        {"price bound", [&](double v) { Rcp->SetMaxPrice(v); }, [&] { return Rcp->MaxPrice(); }},
        {"concentrate share", [&](double v) { Rcp->SetConcentratePercent(v); },
         [&] { return Rcp->ConcentratePercent(); }},
    };
    for (const TSetter& s : setters) {
        // The reading is taken once, ahead of the whole series of bad numbers, so a change left by
        // an earlier one also shows at the later ones.
        const double before = s.Get();
        for (const double bad : kBad) {
            SCOPED_TRACE(std::string(s.Name) + " = " + std::to_string(bad));
            EXPECT_THROW(s.Set(bad), ERcpEditRefused);
            // The comparison is exact. NaN equals nothing, not even itself, so a stored NaN would
            // fail here as well.
            EXPECT_EQ(s.Get(), before);
        }
    }
    // The refusal says what and which value, in the program's words.
    try {
        A->SetRawPct(kNaN);
        // FAIL returns from the test instead of throwing, so the handler below does not catch it.
        FAIL() << "accepted";
    } catch (const ERcpEditRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Пшеница: недопустимое значение nan."));
    }
    EXPECT_DOUBLE_EQ(A->RawPct(), 60);
    EXPECT_DOUBLE_EQ(Q(7).Value(), 14) << "the recipe calculates as before";
}

// A NaN limit of humidity under normalisation once coupled its pair back
// and forth until the stack overflowed.
TEST_F(RcpValueChecks, HumidityNormalisationRefusesANaNLimitAndCouplesOnce)
{
    // The mode is set before the limits because it is what ties nutrients 17 and 18 together, so
    // that the limits of the two add up to 100.
    Rcp->Options().SetHumidityNormalisation(hnDrying);
    for (const double bad : kBad) {
        // Either nutrient can start the coupling, so both sides have to refuse. Neither may keep
        // the bad limit, and the two limits read below are still 0.
        EXPECT_THROW(Q(17).SetQltMax(bad), ERcpEditRefused) << bad;
        EXPECT_THROW(Q(18).SetQltMin(bad), ERcpEditRefused) << bad;
    }
    EXPECT_EQ(Q(17).QltMax(), 0);
    EXPECT_EQ(Q(18).QltMin(), 0);
    // 100 - (100 - 0.1) is not 0.1 in floating point: the limits are as
    // entered, the partner's from them, each written once.
    int refreshes = 0;
    Rcp->Events().OnRefreshRequired = [&](const void*) { ++refreshes; };
    // One entered limit settles four: the maximum of nutrient 17 also becomes its minimum, and
    // both limits of nutrient 18 become 100 - 0.1.
    Q(17).SetQltMax(0.1);
    EXPECT_EQ(Q(17).QltMin(), 0.1);
    EXPECT_EQ(Q(17).QltMax(), 0.1);
    // The expected value is written as the same subtraction, because the comparison is exact and a
    // literal 99.9 might differ in the last bit.
    EXPECT_EQ(Q(18).QltMin(), 100 - 0.1);
    EXPECT_EQ(Q(18).QltMax(), 100 - 0.1);
    EXPECT_EQ(refreshes, 2) << "the nutrient and its partner";
    // The coupling works from the other side too: 87.3 stays as entered and nutrient 17 gets 100 -
    // 87.3, about 12.7, in place of the earlier 0.1.
    Q(18).SetQltMin(87.3);
    EXPECT_EQ(Q(18).QltMax(), 87.3);
    EXPECT_EQ(Q(17).QltMin(), 100 - 87.3);
    EXPECT_EQ(Q(17).QltMax(), 100 - 87.3);
}

TEST_F(RcpValueChecks, DaysAndHeadsOfARationStayInRange)
{
    // One step past each end is tried first, then an extreme integer, which must be refused
    // without wrapping into the range.
    for (const int bad : {-1, kRcpMaxDaysOfFeeding + 1, std::numeric_limits<int>::max()})
        EXPECT_THROW(Rcp->Header().SetDaysOfFeeding(bad), ERcpEditRefused) << bad;
    for (const int bad : {-5, kRcpMaxHeadNumber + 1, std::numeric_limits<int>::min()})
        EXPECT_THROW(Rcp->Header().SetHeadNumber(bad), ERcpEditRefused) << bad;
    EXPECT_EQ(Rcp->Header().DaysOfFeeding(), 1);
    EXPECT_EQ(Rcp->Header().HeadNumber(), 1);
    // The upper bounds themselves are allowed, so the ranges include them.
    Rcp->Header().SetDaysOfFeeding(kRcpMaxDaysOfFeeding);
    Rcp->Header().SetHeadNumber(kRcpMaxHeadNumber);
    EXPECT_EQ(Rcp->Header().HeadNumber(), kRcpMaxHeadNumber);
}

TEST(RcpValueChecksRacion, TheEnginesParametersAndSectionsRefuseWhatTheyCannotHold)
{
    TMemoryRcpContext ctx;
    ctx.AddRaw(-1, {{18, 86}});
    auto racion = ctx.NewRecipe<TRacionRcpData>(24);
    TRacionFactorialEngine& engine = racion->FactorialEngine();
    // The weight is saved before the bad calls, so the check further down compares with the
    // engine's own starting value and needs no fixed number.
    const QVariant weight = engine.GetParams(fepBodyWeight);
    for (const double bad : kBad)
        EXPECT_THROW(engine.SetParams(fepBodyWeight, bad), ERcpEditRefused) << bad;
    // 1e12 is finite but does not fit a 32-bit integer, so a check for finite numbers alone would
    // not stop it.
    EXPECT_THROW(engine.SetParams(fepBeastWay, 1e12), ERcpEditRefused);
    EXPECT_EQ(engine.GetParams(fepBodyWeight), weight);
    TSection* section = racion->Sections().New(QStringLiteral("Коровник 1"));
    EXPECT_THROW(section->SetHeadNumber(-1), ERcpEditRefused);
    section->SetHeadNumber(120);
    EXPECT_EQ(section->HeadNumber(), 120);
    // 36,600 days of 100 million heads: the quantity in doubles, no
    // integer overflow on the way.
    racion->AddIngredient(-1, 0, 0)->SetRawPct(0.001);
    racion->Header().SetDaysOfFeeding(kRcpMaxDaysOfFeeding);
    racion->Header().SetHeadNumber(kRcpMaxHeadNumber);
    // The numbers trace as 36,600 x 100,000,000 = 3.66e12 head-days, times 0.001 = 3.66e9, divided
    // by 1000 = 3,660,000. The first product is already far beyond a 32-bit integer.
    racion->RecalcProdQnt();
    EXPECT_NEAR(racion->Header().ProdQnt(), 3660000, 1);
}

// 3,000 t in a 1 g mixer once made a dose count beyond the integers.
TEST(RcpValueChecksPremix, AMixerThatSplitsTheBatchIntoTooManyLoadsIsRefused)
{
    TMemoryRcpContext ctx;
    PremixRaws::Add(ctx);
    auto premix = ctx.NewRecipe<TPremixRcpData>(22);
    // The batch size is set first, because the mixer is judged against it: the number of loads is
    // the quantity divided by the capacity.
    premix->Header().SetProdQnt(3000);
    try {
        // 3,000 t are 3,000,000 kg, so a mixer of 0.001 kg would need 3,000,000,000 loads. That is
        // above the limit of 1,000,000 and above what a signed 32-bit integer holds.
        premix->SetMixerCapacity(0.001);
        FAIL() << "accepted";
    } catch (const ERcpEditRefused& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("больше 1000000 замесов"))) << e.Message().toStdString();
    }
    // The refused capacity must leave the earlier 500 in place; the same reading is repeated after
    // the next series of bad values.
    EXPECT_EQ(premix->MixerCapacity(), 500);
    // A mixer of 1e6 would need just 3 loads for this batch, so it is refused for its own size and
    // not for the number of loads.
    for (const double bad : {kNaN, kInf, -1.0, 1e6})
        EXPECT_THROW(premix->SetMixerCapacity(bad), ERcpEditRefused) << bad;
    for (const double bad : kBad) {
        EXPECT_THROW(premix->SetConcentration(bad), ERcpEditRefused) << bad;
    }
    EXPECT_EQ(premix->MixerCapacity(), 500);
    // 3,000,000 kg in loads of 3 kg gives exactly 1,000,000, so the limit itself is still
    // accepted.
    premix->SetMixerCapacity(3);
    EXPECT_EQ(premix->MixerDozeCount(), 1'000'000) << "3,000 t in 3 kg loads";
    // A batch raised afterwards leaves no card rather than a wrong count.
    premix->Header().SetProdQnt(1e9);
    // The larger quantity is accepted although 1e12 kg in 3 kg loads is about 3.3e11 loads. The
    // recalculation then reports a count of 0, so code that reads the count must expect zero even
    // with a mixer set.
    premix->CalcIntegrals();
    EXPECT_EQ(premix->MixerDozeCount(), 0);
    // The static check takes tonnes and kilograms and needs no recipe. A capacity of 0 passes, so
    // it must be handled before any division.
    EXPECT_FALSE(TPremixRcpData::MixerLoadsFit(1e9, 3));
    EXPECT_TRUE(TPremixRcpData::MixerLoadsFit(1e9, 0)) << "no mixer: no loads";
}

} // namespace
