// The demo feed programme optimised in full (shadow and difference prices,
// the price effects of the programme-wide limits) by an optimiser whose
// probes re-solve the joint problem from the optimum on the model it has
// loaded, and by one that builds and solves every probe afresh: every share,
// price and status line the editor shows is the same. And by one that
// solves every probe against one that takes the optimum for a probe whose
// moved limit the optimum leaves slack: every figure the same to the bit.
#include "tests/programmes/DemoProgrammeFixture.h"

#include "programmes/Multioptimizer.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"

#include <gtest/gtest.h>

namespace {

// A programme-wide limit of a case, in tonnes over the programme.
struct TLimit {
    const char* Raw;
    double Min;
    double Max;
};

struct TCase {
    const char* Name;
    std::vector<TLimit> Limits;
};

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// A figure the solver's ranging or objective gives as it is, in kopecks as
// the grids show it: a re-solve from another basis may differ in its last
// bits.
QString Shown(double value)
{
    return QString::number(value, 'f', 2);
}

// Every figure of the run the grids show, line by line; `exact`: the
// shadow prices and the programme's cost to the bit as well.
QStringList Figures(TMultiBlendDM& dm, const TMultioptimizer& opt, bool exact = false)
{
    const auto Shown = [exact](double value) { return exact ? Number(value) : ::Shown(value); };
    QStringList out;
    for (const auto& rcp : dm.Recipes()) {
        out << QStringLiteral("%1 result %2 state %3 out %4 raw %5")
                   .arg(rcp->Doc().STRNUM)
                   .arg(rcp->OptResult())
                   .arg(rcp->Calc().CalcState())
                   .arg(Number(rcp->OutCost()), Number(rcp->RawCost()));
        for (const auto& line : rcp->RawList())
            out << QStringLiteral("  %1 pct %2 shadow %3 delta %4 %5 type %6")
                       .arg(line->RawShortName(), Number(line->RawPct()), Shown(line->ShadowPrice()),
                            Number(line->PriceDeltaMin()), Number(line->PriceDeltaMax()))
                       .arg(line->LimitType());
        const auto qlt = [&](const TRcpQlt& q) {
            out << QStringLiteral("  %1 value %2 delta %3 %4 type %5")
                       .arg(q.QltName(), Number(q.Value()), Number(q.PriceDeltaMin()), Number(q.PriceDeltaMax()))
                       .arg(q.LimitType());
        };
        for (const auto& q : rcp->QltList())
            qlt(*q);
        for (const auto& ratio : rcp->QltRelList())
            qlt(*ratio);
        for (const QString& line : rcp->Calc().StatusMsg())
            out << QStringLiteral("  status ") + line;
    }
    for (const auto& line : dm.GetRcp(0)->RawList())
        if (const TFeedPrgRawConstraint* limit = dm.GetFeedPrgRawConstraint(line->RawID()))
            out << QStringLiteral("limit %1 %2..%3 delta %4 %5 shadow %6 type %7")
                       .arg(line->RawShortName(), Number(limit->Min), Number(limit->Max),
                            Number(limit->PriceDeltaMin), Number(limit->PriceDeltaMax), Number(limit->ShadowPrice))
                       .arg(limit->LimitType);
    for (const QString& line : opt.StatusMsgList())
        out << QStringLiteral("status ") + line;
    out << QStringLiteral("programme %1").arg(Shown(opt.JointObjectiveValue()));
    return out;
}

class MultioptimizerWarmProbes : public TDemoProgrammeFixture, public ::testing::WithParamInterface<TCase> {
protected:
    // One full run by a new optimiser; warm or every solve from scratch.
    QStringList Run(bool warm)
    {
        TSimplexPBlockOptions options;
        options.WarmStart = warm;
        TMultioptimizer opt(*DM, options);
        EXPECT_TRUE(opt.PerformOptimize()) << opt.StatusMsgList().join('|').toStdString();
        return Figures(*DM, opt);
    }
    // One full run, every probe solved or the slack ones spared; the
    // probes spared.
    QStringList RunSparing(bool spare, int& spared)
    {
        TMultioptimizer opt(*DM);
        opt.SetEveryProbeSolved(!spare);
        EXPECT_TRUE(opt.PerformOptimize()) << opt.StatusMsgList().join('|').toStdString();
        spared = opt.SparedProbes();
        return Figures(*DM, opt, true);
    }
    void SetLimits()
    {
        for (const TLimit& limit : GetParam().Limits) {
            const int raw = RawOf(limit.Raw);
            ASSERT_NE(raw, 0) << limit.Raw;
            if (limit.Min > 0)
                DM->SetFeedPrgRawMin(raw, limit.Min);
            if (limit.Max > 0)
                DM->SetFeedPrgRawMax(raw, limit.Max);
        }
    }
};

TEST_P(MultioptimizerWarmProbes, ShowTheFiguresOfProbesSolvedAfresh)
{
    SetLimits();
    const QStringList cold = Run(false);
    const QStringList warm = Run(true);
    // The probes did price something: a binding limit has its effect.
    EXPECT_TRUE(warm.filter(QStringLiteral("limit ")).join(' ').contains(QStringLiteral(" type 2")))
        << warm.join('\n').toStdString();
    ASSERT_EQ(warm.size(), cold.size());
    for (qsizetype i = 0; i < warm.size(); ++i)
        EXPECT_EQ(warm[i].toStdString(), cold[i].toStdString());
    // A second warm run on the recipes the first left is the same again.
    EXPECT_EQ(Run(true), warm);
}

TEST_P(MultioptimizerWarmProbes, ShowTheFiguresOfEveryProbeSolvedWhenSlackProbesAreSpared)
{
    SetLimits();
    int none = -1, spared = 0;
    const QStringList solved = RunSparing(false, none);
    const QStringList sparing = RunSparing(true, spared);
    EXPECT_EQ(none, 0);
    EXPECT_GT(spared, 0) << "a probe of a slack limit takes the optimum";
    ASSERT_EQ(sparing.size(), solved.size());
    for (qsizetype i = 0; i < sparing.size(); ++i)
        EXPECT_EQ(sparing[i].toStdString(), solved[i].toStdString());
    // Sparing after a run that solved every probe, and again: the same.
    int again = 0;
    EXPECT_EQ(RunSparing(true, again), sparing);
    EXPECT_EQ(again, spared);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, MultioptimizerWarmProbes,
    ::testing::Values(TCase{"SunflowerAtMost40", {{"SFM", 0, 40}}},
                      TCase{"SunflowerAtMost40SoyAtMost60", {{"SFM", 0, 40}, {"SBM46", 0, 60}}},
                      TCase{"SunflowerAtMost30PeasAtLeast50", {{"SFM", 0, 30}, {"PEAS", 50, 0}}}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

} // namespace
