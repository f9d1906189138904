/*
 * Works out a price range for one raw and re-optimises the whole programme at each price in it,
 * collecting cost and tonnes into a table. The default parameters come from the first recipe
 * holding the raw and can be passed straight to the sweep. The sweep changes the programme's live
 * recipes, so it copies them first and a scope guard puts them back on return or exception. The
 * table is built in a local and replaces FTable only at the end, so a failed sweep keeps the
 * former result.
 */
#include "programmes/RawParametricAnalysisFeedPrg.h"

#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/Multioptimizer.h"
#include "recipes/model/RcpRaw.h"

#include <cmath>

namespace {

const QString kRawID = QStringLiteral("RAW_ID");
const QString kRawName = QStringLiteral("RAW_NAME");
const QString kConcRcpID = QStringLiteral("CONC_RCPID");

// Counts decimal digits by repeated division: 460 gives 3, while 0 and negative numbers give 0.
int Digits(long long n)
{
    int d = 0;
    for (; n > 0; n /= 10)
        ++d;
    return d;
}

long long Pow10(int n)
{
    long long p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

TRawParametricAnalysysFeedPrg::TRawParametricAnalysysFeedPrg(TMultiBlendDM& dm, TMultioptimizer& optimizer)
    : FDM(dm), FOptimizer(optimizer)
{}

std::vector<TFeedPrgSweepRaw> TRawParametricAnalysysFeedPrg::RawList() const
{
    std::vector<TFeedPrgSweepRaw> raws;
    TMemTableEh& grid = FDM.Grids().mdsMultiBlendData;
    if (!grid.Active())
        return raws;
    // Reading the rows moves the grid's cursor, so the row is remembered and the controls are
    // disabled. The guard returns to the row before enabling them again, and does so on an
    // exception too.
    const TBookmark kept = grid.GetBookmark();
    grid.DisableControls();
    const auto back = ScopeExit([&] {
        if (grid.BookmarkValid(kept))
            grid.GotoBookmark(kept);
        grid.EnableControls();
    });
    // The concentrate column may be absent; its rows then get ConcRcpID 0.
    TField* conc = grid.FindField(kConcRcpID);
    for (grid.First(); !grid.Eof(); grid.Next())
        raws.push_back({grid.FieldByName(kRawID).AsInteger(), conc ? conc->AsInteger() : 0,
                        grid.FieldByName(kRawName).AsString()});
    return raws;
}

int TRawParametricAnalysysFeedPrg::CurrentRawID() const
{
    const TRcpRaw* raw = FDM.RcpCount() > 0 ? FDM.Grids().GetCurrentRaw() : nullptr;
    return raw ? raw->RawID() : 0;
}

// Keeps the leading digit d of 0.4 x price and turns the rest into a half-digit e of 0, 5 or 10.
// For a price of 1150: a = 460, d = 4, r = 60, c = 6, so e = 5 and the step is 45 x 100 / 100 =
// 45.
double TRawParametricAnalysysFeedPrg::DefaultPriceStep(double price)
{
    const long long a = static_cast<long long>(std::nearbyint(price * 0.4));
    if (a <= 0)
        return 0;
    const int b = Digits(a);
    const long long d = a / Pow10(b - 1);
    const long long r = a % Pow10(b - 1);
    const double c = r == 0 ? 0 : static_cast<double>(r) / static_cast<double>(Pow10(Digits(r) - 1));
    const int e = c < 2.5 ? 0 : c < 7.5 ? 5 : 10;
    return static_cast<double>((10 * d + e) * Pow10(b - 1)) / 100;
}

bool TRawParametricAnalysysFeedPrg::GetRawParametricAnalysysDefaultParams(int rawID, double& min, double& max,
                                                                           double& step) const
{
    if (rawID == 0)
        rawID = CurrentRawID();
    // The first recipe in list order decides, even if others hold the raw at another price. A
    // price of 1150 gives step 45 and the range 925 to 1375. A step of 0 makes min equal max,
    // which the sweep answers with 1.
    for (const auto& rcp : FDM.Recipes())
        if (const TRcpRaw* line = TAbstMultiBlendDM::GetRcpRawByID(rcp.get(), rawID)) {
            const double price = line->RawPrice();
            step = DefaultPriceStep(price);
            min = price - 5 * step;
            max = price + 5 * step;
            return true;
        }
    return false;
}

// For example, min 100, max 110, step 4 and current 105 give 100, 104, 105, 108.
std::vector<double> TRawParametricAnalysysFeedPrg::PriceSequence(double min, double max, double step, double current)
{
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(step > 0))
        throw EInputRefused(LC("Шаг анализа должен быть больше нуля."));
    // A range of n whole steps has n + 1 points, and the current price may add one more, hence
    // steps + 2. At 998 steps the limit of 1000 is just met; 999 are refused.
    const double steps = std::floor((max - min) / step);
    // A step that the range swallows whole adds nothing and would never end.
    if (!std::isfinite(steps) || steps + 2 > MaxColumns || min + step == min)
        throw EInputRefused(Fmt(LC("Шаг анализа слишком мал: диапазон даёт более %d точек."), MaxColumns));
    std::vector<double> prices;
    for (double v = min; v <= max; v += step)
        prices.push_back(v);
    // The comparison is exact. A current price at or below min, or above the last point, is not
    // inserted.
    if (current > min && std::find(prices.begin(), prices.end(), current) == prices.end()) {
        const auto above = std::find_if(prices.begin(), prices.end(), [&](double v) { return v > current; });
        if (above != prices.end())
            prices.insert(above, current);
    }
    return prices;
}

double TRawParametricAnalysysFeedPrg::TonnesOf(const TFeedPrgSweepRaw& raw) const
{
    // The recipe ID goes along because concentrate rows share one RAW_ID and are told apart only
    // by it.
    return FDM.Costs().GetRawTotalQnt(raw.RawID, raw.ConcRcpID);
}

int TRawParametricAnalysysFeedPrg::MakeRawParametricAnalysys(int rawID, double min, double max, double& step)
{
    if (rawID == 0)
        rawID = CurrentRawID();
    // This test precedes the others, so an empty range returns 1 even for an unknown raw or a bad
    // step.
    if (min >= max)
        return 1;
    if (step == 0)
        step = (max - min) / 40;
    double current = 0;
    bool held = false;
    for (const auto& rcp : FDM.Recipes())
        if (const TRcpRaw* line = TAbstMultiBlendDM::GetRcpRawByID(rcp.get(), rawID)) {
            current = line->RawPrice();
            held = true;
            break;
        }
    if (!held)
        throw EInputRefused(LC("Передан недействительный идентификатор ингредиента или группы"));
    TFeedPrgSweepTable table;
    table.RawID = rawID;
    // May throw, and therefore runs before any recipe is changed.
    table.Prices = PriceSequence(min, max, step, current);
    const size_t columns = table.Prices.size();
    table.StartCost = FDM.Costs().GetTotalCost(false);
    // These three rows must stay first and in this order: the sweep fills them as Rows[0] to
    // Rows[2] and the raws from Rows[3] on.
    table.Rows.push_back({TFeedPrgSweepRow::CostRow, LC("СТОИМОСТЬ КОРМОВОЙ ПРОГРАММЫ"), {}});
    table.Rows.push_back({TFeedPrgSweepRow::DiffRow, LC("РАЗНИЦА"), {}});
    table.Rows.push_back({TFeedPrgSweepRow::TonnesRow, LC("ТОННЫ"), {}});
    const std::vector<TFeedPrgSweepRaw> raws = RawList();
    for (const TFeedPrgSweepRaw& raw : raws)
        table.Rows.push_back({raw.RawID, raw.RawName, {}});
    for (TFeedPrgSweepRow& row : table.Rows)
        row.Values.assign(columns, 0.0);

    TMemTableEh& grid = FDM.Grids().mdsMultiBlendData;
    const TBookmark kept = grid.Active() ? grid.GetBookmark() : TBookmark();
    {
        // Every recipe goes back exactly as it was, however the sweep ends.
        std::vector<std::unique_ptr<TAbstRcpData>> copies;
        // The price before the last change is no part of a copy.
        std::vector<double> prevCosts;
        for (const auto& rcp : FDM.Recipes()) {
            copies.push_back(rcp->Duplicate());
            prevCosts.push_back(rcp->Prices().PrevOutCost());
        }
        const auto restore = ScopeExit([&] {
            // Copies and recipes are paired by index, so the recipes must keep their number and
            // order during the sweep.
            for (size_t r = 0; r < copies.size(); ++r) {
                TMixedFeedRcpData& rcp = *FDM.GetRcp(static_cast<int>(r));
                rcp.Header().SetStrongCopy(true);
                const auto weak = ScopeExit([&] { rcp.Header().SetStrongCopy(false); });
                rcp.Assign(*copies[r]);
                rcp.OutCost();
                // Set last, so that neither Assign nor OutCost can change it afterwards.
                rcp.Prices().SetPrevOutCost(prevCosts[r]);
            }
        });
        const auto hold = FDM.Grids().HoldShowing();
        for (size_t k = 0; k < columns; ++k) {
            // Each price starts from the recipes as the previous optimisation left them; they are
            // put back only after the last one.
            for (const auto& rcp : FDM.Recipes())
                if (TRcpRaw* line = TAbstMultiBlendDM::GetRcpRawByID(rcp.get(), rawID))
                    line->SetRawPrice(table.Prices[k]);
            FOptimizer.PerformMultiMixOptimize(opFast);
            const double cost = FDM.Costs().GetTotalCost(true);
            table.Rows[0].Values[k] = cost;
            table.Rows[1].Values[k] = cost - table.StartCost;
            table.Rows[2].Values[k] = FDM.Costs().GetRawTotalQnt(rawID, 0);
            for (size_t i = 0; i < raws.size(); ++i)
                table.Rows[3 + i].Values[k] = TonnesOf(raws[i]);
        }
    }
    // Rows that are 0 at every price say nothing.
    std::erase_if(table.Rows, [](const TFeedPrgSweepRow& row) {
        double sum = 0;
        for (const double v : row.Values)
            sum += v;
        return sum == 0;
    });
    FTable = std::move(table);
    if (grid.Active()) {
        // Both guards have run by now and the recipes hold their old values again, so the grid is
        // refreshed from them before its row is restored.
        FDM.Grids().ShowRecipeChanges();
        if (grid.BookmarkValid(kept))
            grid.GotoBookmark(kept);
    }
    return 0;
}
