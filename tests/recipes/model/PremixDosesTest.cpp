// The doses of a premix as the technologist weighs them, against values
// worked out by hand: grams per tonne of premix and of feed, kilograms per
// mixer load and in the last load, dosing cycles, the filler making up the
// 100 %; and the edits that would break the premix, refused with a message
// and the premix left as it was.
#include "tests/recipes/model/PremixRaws.h"

#include "platform/base/Format.h"
#include "recipes/model/RcpValueChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace PremixRaws;

class PremixDoses : public ::testing::Test {
protected:
    void SetUp() override
    {
        PremixRaws::Add(Ctx);
        Fresh();
    }
    // A new premix of only the filler.
    void Fresh()
    {
        Warnings.clear();
        Rcp.reset();
        Rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        Rcp->Events().OnWarning = [this](const QString& text) { Warnings << text; };
        FillerLine = Rcp->PrmxAddIngredient(Filler, 100, 0, 0);
        FillerLine->SetIsFiller(true, true);
        FillerLine->SetRawRatio(100);
    }
    // The vitamin required at `content` mg/kg of premix; its carrier
    // (activity 0.5) takes content / 0.5 g/t.
    TPremixRaw* RequireVitamin(double content)
    {
        Rcp->AddQltConstraint(Vitamin)->SetQltMin(content);
        return Rcp->PrmxAddIngredient(Carrier, 100, 0, 0);
    }
    TPremixRaw* AddDirect() { return Rcp->PrmxAddIngredient(Direct, 100, 0, 0); }
    static QString RefusalOf(const std::function<void()>& edit)
    {
        try {
            edit();
        } catch (const ERcpEditRefused& e) {
            return e.Message();
        }
        return {};
    }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TPremixRcpData> Rcp;
    TPremixRaw* FillerLine = nullptr;
    QStringList Warnings;
};

TEST_F(PremixDoses, TheDosesOfEveryComponentAreThoseWorkedOutByHand)
{
    // A line's expected doses: g/t of premix, g/t of feed, kg in a full and
    // in the last mixer load.
    struct TDoses {
        double PerTonne, PerTonneOfFeed, PerMixer, InLastMixer;
    };
    struct TCase {
        const char* Name;
        double Vitamin, Concentration, Batch, Mixer;
        // The direct component: by its dose in the feed (g/t), or weighed
        // per mixer load (g) when that is not 0.
        double DirectInFeed, DirectPerMixer;
        int Loads;
        TDoses Carrier, DirectDoses, FillerDoses;
        double FillerPct;
    };
    const TCase cases[] = {
        // 1,000 / 0.5 = 2,000 g/t = 0.2 %; 50 g/t of feed at 1 % = 5,000 g/t
        // = 0.5 %; the filler 99.3 %; 1 t in two loads of 500 kg.
        {"1 % premix, whole loads", 1000, 1, 1, 500, 50, 0, 2,
         {2000, 20, 1, 0}, {5000, 50, 2.5, 0}, {993000, 9930, 496.5, 0}, 99.3},
        // 2,500 / 0.5 = 5,000 g/t = 0.5 %; 20 g/t of feed at 0.5 % = 4,000
        // g/t = 0.4 %; the filler 99.1 %; 1.23 t: two loads of 500 kg and
        // one of 230 kg.
        {"0.5 % premix, a last load", 2500, 0.5, 1.23, 500, 20, 0, 2,
         {5000, 25, 2.5, 1.15}, {4000, 20, 2, 0.92}, {991000, 4955, 495.5, 227.93}, 99.1},
        // 500 g in every 250 kg load = 2,000 g/t = 0.2 %; the carrier 0.2 %;
        // the filler 99.6 %; 1 t in four loads.
        {"a dose per mixer load", 1000, 1, 1, 250, 0, 500, 4,
         {2000, 20, 0.5, 0}, {2000, 20, 0.5, 0}, {996000, 9960, 249, 0}, 99.6},
        // 1,234.57 mg/kg / 0.5 = 2,469.14 g/t (0.246914 %): the filler takes
        // 99.253086 %, not that share cut to whole grams per tonne.
        {"a content of many digits", 1234.57, 1, 1, 500, 50, 0, 2,
         {2469.14, 24.6914, 1.23457, 0}, {5000, 50, 2.5, 0}, {992530.86, 9925.3086, 496.26543, 0}, 99.253086},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        Rcp->Header().SetProdQnt(c.Batch);
        Rcp->SetMixerCapacity(c.Mixer);
        Rcp->SetConcentration(c.Concentration);
        TPremixRaw* carrier = RequireVitamin(c.Vitamin);
        TPremixRaw* direct = AddDirect();
        if (c.DirectPerMixer != 0)
            Rcp->SetLineDosePerMixer(*direct, c.DirectPerMixer);
        else
            direct->SetDozeInFeed(c.DirectInFeed);
        EXPECT_EQ(Rcp->MixerDozeCount(), c.Loads);
        EXPECT_NEAR(Rcp->FillerQnt(), c.FillerPct, 1e-9);
        double sum = 0;
        for (const auto& line : Rcp->RawList())
            sum += line->RawPct();
        EXPECT_NEAR(sum, 100, 1e-9) << "the filler makes up the 100 %, not only to its rounding";
        for (const auto& [line, expected] :
             {std::pair{carrier, c.Carrier}, std::pair{direct, c.DirectDoses}, std::pair{FillerLine, c.FillerDoses}}) {
            SCOPED_TRACE(line->RawID());
            const TPremixLineDoses doses = Rcp->LineDoses(*line);
            EXPECT_NEAR(doses.GramsPerTonne, expected.PerTonne, 1e-6);
            EXPECT_NEAR(doses.GramsPerTonneOfFeed, expected.PerTonneOfFeed, 1e-6);
            EXPECT_NEAR(doses.KgPerMixer, expected.PerMixer, 1e-6);
            EXPECT_NEAR(doses.KgInLastMixer, expected.InLastMixer, 1e-6);
            EXPECT_EQ(doses.Quanta, 0);
        }
        EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(PremixDoses, AComponentDosedByCyclesComesInWholeCycles)
{
    // 0.63 g/t of feed at 1 % = 63 g/t, 126 g over 2 t: five cycles of 25 g
    // (125 g, 62.5 g/t) are nearer than six.
    Rcp->Header().SetProdQnt(2);
    TPremixRaw* direct = AddDirect();
    direct->SetDozeInFeed(0.63);
    Rcp->SetLineDosePerQuantum(*direct, 25);
    const TPremixLineDoses doses = Rcp->LineDoses(*direct);
    EXPECT_NEAR(doses.GramsPerTonne, 62.5, 1e-9);
    EXPECT_EQ(doses.Quanta, 5);
    Rcp->SetLineDosePerQuantum(*direct, 0);
    EXPECT_NEAR(Rcp->LineDoses(*direct).GramsPerTonne, 63, 1e-9) << "switched off: by its dose again";
    EXPECT_EQ(Rcp->LineDoses(*direct).Quanta, 0);
}

TEST_F(PremixDoses, EditsThatWouldBreakThePremixAreRefusedAndChangeNothing)
{
    Rcp->Header().SetProdQnt(1);
    Rcp->SetMixerCapacity(500);
    TPremixRaw* carrier = RequireVitamin(1000);
    TPremixRaw* direct = AddDirect();
    Rcp->SetLineDosePerMixer(*direct, 500); // 1,000 g/t
    const double fillerBefore = Rcp->FillerQnt();
    ASSERT_NEAR(fillerBefore, 99.7, 1e-9);
    struct TCase {
        const char* Name;
        std::function<void()> Edit;
        QString Says;
    };
    const TCase cases[] = {
        {"a concentration of 0", [&] { Rcp->SetConcentration(0); }, QStringLiteral("больше нуля")},
        {"a concentration above the whole feed", [&] { Rcp->SetConcentration(150); }, QStringLiteral("150")},
        {"no mixer under a dose per load", [&] { Rcp->SetMixerCapacity(0); },
         Fmt(TPremixRcpData::NoMixerVolumeText(), direct->RawName())},
        {"a dose per load beyond the load", [&] { Rcp->SetLineDosePerMixer(*direct, 600000); },
         QStringLiteral("наполнителя")},
        {"a negative dose per load", [&] { Rcp->SetLineDosePerMixer(*direct, -1); }, QStringLiteral("-1")},
        {"a negative dose per cycle", [&] { Rcp->SetLineDosePerQuantum(*direct, -5); }, QStringLiteral("-5")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message = RefusalOf(c.Edit);
        EXPECT_TRUE(message.contains(c.Says)) << message.toStdString();
        EXPECT_DOUBLE_EQ(Rcp->Concentration(), 1);
        EXPECT_DOUBLE_EQ(Rcp->MixerCapacity(), 500);
        EXPECT_DOUBLE_EQ(direct->DosePerMixer(), 500);
        EXPECT_DOUBLE_EQ(direct->DosePerQuantum(), 0);
        EXPECT_NEAR(Rcp->FillerQnt(), fillerBefore, 1e-9);
        EXPECT_NEAR(carrier->RawPct(), 0.2, 1e-9);
    }
    EXPECT_TRUE(Warnings.isEmpty()) << "refused, not warned of: " << Warnings.join(QLatin1Char('\n')).toStdString();

    // Without a mixer a dose per load has nothing to be a share of.
    Rcp->SetLineDosePerMixer(*direct, 0);
    Rcp->SetMixerCapacity(0);
    const QString message = RefusalOf([&] { Rcp->SetLineDosePerMixer(*direct, 100); });
    EXPECT_EQ(message, Fmt(TPremixRcpData::NoMixerVolumeText(), direct->RawName()));
    EXPECT_DOUBLE_EQ(direct->DosePerMixer(), 0);
}

TEST_F(PremixDoses, AFillerThatTheRoundingWouldMakeNegativeIsRefused)
{
    // 999.9942 g in a 1 kg load is 99.99942 %; the vitamin at 2.8 mg/kg
    // needs 5.6 g/t (0.00056 %: 99.99998 % in all), but its carrier is
    // weighed to whole grams per tonne: 6 g/t makes 100.00002 %.
    Rcp->Header().SetProdQnt(1);
    Rcp->SetMixerCapacity(1);
    TPremixRaw* direct = AddDirect();
    Rcp->SetLineDosePerMixer(*direct, 999.9942);
    TPremixRaw* carrier = Rcp->PrmxAddIngredient(Carrier, 100, 0, 0);
    carrier->SetRoundDigits(0);
    TRcpQlt* vitamin = Rcp->AddQltConstraint(Vitamin);
    ASSERT_NE(vitamin, nullptr);
    carrier->SetPrimaryQltID(Vitamin);
    const QString message =
        RefusalOf([&] { Rcp->RefuseFillerOutOfRange([&] { vitamin->SetQltMin(2.8); }, [&] { vitamin->SetQltMin(0); }); });
    EXPECT_EQ(message, Fmt(TPremixRcpData::FillerOutOfRangeText(), FormatFloat(QStringLiteral("0.######"), -0.00002)));
    EXPECT_DOUBLE_EQ(vitamin->QltMin(), 0);
    EXPECT_GE(Rcp->FillerQnt(), 0);
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(QLatin1Char('\n')).toStdString();

    // 2.2 mg/kg: 4.4 g/t, weighed as 4, leaves the filler its share, to
    // the components' digits.
    Rcp->RefuseFillerOutOfRange([&] { vitamin->SetQltMin(2.2); }, [&] { vitamin->SetQltMin(0); });
    EXPECT_NEAR(Rcp->LineDoses(*carrier).GramsPerTonne, 4, 1e-9);
    EXPECT_NEAR(Rcp->FillerQnt(), 0.00018, 1e-9);
}

} // namespace
