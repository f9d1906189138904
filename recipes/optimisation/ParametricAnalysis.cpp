#include "recipes/optimisation/ParametricAnalysis.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbQuery.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/SOptimizer.h"

#include <algorithm>
#include <cmath>

const TParametricRcp* TParametricRcpList::ByParamValue(double value) const
{
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if (it->ParamValue == value)
            return &*it;
    return nullptr;
}

std::vector<double> TSweepRange::Points(int digits) const
{
    if (Min > Max)
        return {};
    if (Min == Max)
        throw EInputRefused(LC("Минимальная и максимальная границы анализа должны отличаться!"));
    if (!(Step > 0))
        throw EInputRefused(LC("Шаг анализа должен быть больше нуля."));
    const double steps = std::floor((Max - Min) / Step + 1e-6);
    if (!std::isfinite(steps) || steps + 1 > MaxPoints)
        throw EInputRefused(
            Fmt(LC("Шаг анализа слишком мал: диапазон даёт более %d точек."), MaxPoints));
    const int count = static_cast<int>(steps) + 1;
    std::vector<double> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double v = Min + i * Step;
        points.push_back(digits >= 0 ? RoundToDigits(v, digits) : v);
    }
    return points;
}

namespace {

// The recipe's lines with a share, the concentrate line left out.
TParametricRcp TakeRecipe(TMixedFeedRcpData& rcp, double paramValue)
{
    TParametricRcp found;
    found.ParamValue = paramValue;
    for (const auto& line : rcp.RawList())
        if (TAbstRcpData::NotExcludedRaw(line->RawID()) && line->RawPct() > 0)
            found.Raws.push_back({line->RawName(), line->RawPct(), line->RcpRawSequenceID()});
    return found;
}

} // namespace

double SweepFeedPrice(TMixedFeedRcpData& rcp)
{
    // A recipe without a price sheet sells at its raw cost.
    TOVPCalculator& sheet = rcp.OVPCalculator();
    return sheet.Count() > 0 ? sheet.Upsize(rcp.RawCost()) : rcp.RawCost();
}

std::vector<TQltSweepRow> CalcQltParametricAnalysis(TSOptimizer& opt, TRcpQlt& qlt, const TSweepRange& range,
                                                    TParametricRcpList& list)
{
    const std::vector<double> points = range.Points();
    std::vector<TQltSweepRow> rows;
    if (points.empty())
        return rows;
    list.Clear();
    TMixedFeedRcpData& rcp = opt.Rcp();
    // The selling price is asked for at each point, not kept up to date.
    rcp.LockPrice();
    const auto unlock = ScopeExit([&] { rcp.UnLockPrice(); });
    rows.reserve(points.size());
    for (const double a : points) {
        opt.AssignTempLimits();
        const bool wasBalanced = qlt.Balanced();
        auto restore = ScopeExit([&] {
            if (qlt.Balanced() != wasBalanced)
                qlt.SetBalanced(wasBalanced);
        });
        if (!wasBalanced)
            qlt.SetBalanced(true);
        qlt.SetTempQltMin(a);
        qlt.SetTempQltMax(RoundToDigits(a * 1.05, 2));
        opt.BeginOptimization();
        const int result = opt.FindSolution(opt.TempPBlock());
        TQltSweepRow row;
        row.ParamValue = a;
        if (result == OptResults::Optimal) {
            row.Visible = true;
            row.FeedPrice = SweepFeedPrice(rcp);
            row.FeedConsumption = rcp.FeedConsumption();
            list.Add(TakeRecipe(rcp, a));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TRawSweepRow> CalcRawParametricAnalysis(TSOptimizer& opt, TRawSweepKind kind, TRcpRaw& raw,
                                                    const TSweepRange& range, TParametricRcpList& list)
{
    const std::vector<double> points = range.Points(2);
    std::vector<TRawSweepRow> rows;
    if (points.empty())
        return rows;
    TMixedFeedRcpData& rcp = opt.Rcp();
    // The selling price is asked for at each point, not kept up to date.
    rcp.LockPrice();
    const auto unlock = ScopeExit([&] { rcp.UnLockPrice(); });
    rows.reserve(points.size());
    for (const double v : points) {
        opt.AssignTempLimits();
        TRawSweepRow row;
        if (kind == rskPrice) {
            int result = OptResults::NoSolution;
            {
                const double oldPrice = raw.RawPrice();
                auto restore = ScopeExit([&] { raw.SetRawPrice(oldPrice); });
                raw.SetRawPrice(v);
                opt.BeginOptimization();
                result = opt.FindSolution(opt.TempPBlock());
            }
            row.RawPrice = v;
            if (result != OptResults::NoSolution) {
                row.Visible = true;
                row.ParamValue = raw.RawPct();
                row.FeedPrice = SweepFeedPrice(rcp);
                row.IsOptimalRecipe = true;
            }
            list.Add(TakeRecipe(rcp, v));
        } else {
            raw.SetTempRawMin(v * 0.99);
            raw.SetTempRawMax(v * 1.01);
            opt.BeginOptimization();
            const int result = opt.FindSolution(opt.TempPBlock());
            row.Visible = true;
            row.ParamValue = v;
            row.RawPrice = raw.RawPrice();
            row.FeedPrice = SweepFeedPrice(rcp);
            row.IsOptimalRecipe = result == OptResults::Optimal;
            if (row.IsOptimalRecipe)
                list.Add(TakeRecipe(rcp, v));
        }
        rows.push_back(row);
    }
    return rows;
}

TSweepRange DefaultQltRange(const TRcpQlt& qlt)
{
    const double value = qlt.Value() * qlt.BaseToCurrent();
    TSweepRange range{0.8 * value, 1.2 * value, 0};
    const TMeasure* base = qlt.RcpBaseMeasure();
    if (base && base->ID() == RcpIDs::PercentMeasure) {
        if (range.Min > 100)
            range.Min = 80;
        if (range.Max > 100)
            range.Max = 100;
    }
    range.Step = (range.Max - range.Min) / 20;
    return range;
}

double QltNormValue(double a, double b)
{
    if (b == 0)
        return a;
    if (a == 0)
        return b;
    if (RoundToDigits(std::fabs(a + b) / a, 2) > 3)
        return (a + b) / 2;
    return a;
}

std::optional<std::pair<double, double>> ReadQltNorm(TFbDatabase* db, TFbTransaction* tran, int rcpID, int qltID)
{
    TFbQuery q(db, tran);
    q.SetSQL(QStringLiteral("select pq.qlt_min, pq.qlt_max from prodqreq pq, rcplist rl, rcpcorrq rq "
                            "where pq.prod_id = rl.prod_id and pq.qlt_id = rq.qlt_id and rl.rcp_id = rq.rcp_id "
                            "and rq.rcp_id = ?r and rq.qlt_id = ?q"));
    q.SetParam(0, rcpID);
    q.SetParam(1, qltID);
    q.ExecQuery();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("QLT_MIN")).AsDouble(),
                          q.FieldByName(QStringLiteral("QLT_MAX")).AsDouble());
}

double EdgeRawPrice(const TRcpRaw& raw)
{
    return raw.ShadowPrice() > 0 ? raw.ShadowPrice() : 5 * raw.RawPrice();
}

TSweepRange DefaultRawRange(const TRcpRaw& raw, TRawSweepKind kind)
{
    TSweepRange range = kind == rskPrice ? TSweepRange{0, 1.3 * EdgeRawPrice(raw), 0}
                                         : TSweepRange{raw.RawMin(), 1.5 * raw.RawMax(), 0};
    range.Step = (range.Max - range.Min) / 40;
    return range;
}
