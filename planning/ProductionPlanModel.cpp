/*
 * Keeps one user's purchase plan in memory between reads and writes of the store, and turns
 * planned recipe quantities into raw-material requirements. Reading goes through the recipes
 * first, then their lines, the client requests and the stock; a separate calculation pass fills
 * the requirements, which reading leaves at zero. The day vectors of recipes and raw rows share
 * one index counted from the start date, and must be sized to the period before the calculation
 * walks them. Reloading replaces the rows in memory, so operations that have to keep typed
 * quantities save the plan first.
 */
#include "planning/ProductionPlanModel.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// IsRacion() in the header compares with the literal 24, so the two values have to change
// together.
constexpr int kRacionDocType = 24;

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

double TPlanRecipeRow::FactQnt() const { return Sum(Days); }
double TPlanRawRow::FactQnt() const { return Sum(Days); }

// The day is an index and is included: with Days {5, 0, 3}, day 1 gives 5 and day 2 gives 8. A
// negative day gives 0, and one past the end gives the whole sum.
double TPlanRawRow::CumulatedUpTo(int day) const
{
    double sum = 0;
    for (int i = 0; i <= day && i < static_cast<int>(Days.size()); ++i)
        sum += Days[static_cast<size_t>(i)];
    return sum;
}

TProductionPlanModel::TProductionPlanModel(std::unique_ptr<IProductionPlanStore> store, TPlanScope scope)
    : FStore(std::move(store)), FScope(scope)
{
    // The field starts as true, and only recipe plans can be planned by days.
    if (FScope.Kind != TPlanKind::pkRecipes)
        FDetailByDays = false;
}

TProductionPlanModel::~TProductionPlanModel() = default;

// ---------------------------------------------------------------- period

int TProductionPlanModel::WorkDaysBetween() const
{
    if (!FStart.isValid() || !FEnd.isValid())
        return 0;
    return static_cast<int>(FStart.daysTo(FEnd));
}

// Both ends count: 1 March to 31 March is 30 days apart and gives 31 day columns. A reversed
// period is caught here because the difference would be negative, and SizeDays casts the result to
// an unsigned size.
int TProductionPlanModel::DayCount() const
{
    if (!FStart.isValid() || !FEnd.isValid() || FEnd < FStart)
        return 0;
    return WorkDaysBetween() + 1;
}

// Turns a date into the index used by every Days vector; callers must test for -1 before they
// index with it.
int TProductionPlanModel::DayIndex(const QDate& day) const
{
    if (!day.isValid() || !FStart.isValid())
        return -1;
    const qint64 i = FStart.daysTo(day);
    return i >= 0 && i < DayCount() ? static_cast<int>(i) : -1;
}

// The limit is on the difference, not on the day count: a difference of 31 days passes as normal,
// 32 is long.
bool TProductionPlanModel::IsLongPeriod(const QDate& start, const QDate& end)
{
    return start.isValid() && end.isValid() && start.daysTo(end) >= 32;
}

// The length is fixed at 31 days whatever the month, so a start on 1 April ends on 1 May.
void TProductionPlanModel::DefaultPeriod(const QDate& today, QDate& start, QDate& end)
{
    start = QDate(today.year(), today.month(), 1);
    end = start.addDays(30);
}

// Values already present keep their index and new places are filled with 0. CalcRequirements
// indexes Days by DayCount() without a bounds check, so this has to run after the period or the
// rows change and before calculating.
void TProductionPlanModel::SizeDays()
{
    const size_t n = static_cast<size_t>(DayCount());
    for (auto& r : FRecipes)
        r.Days.resize(n, 0.0);
    for (auto& r : FRaws)
        r.Days.resize(n, 0.0);
}

// ---------------------------------------------------------------- reading

void TProductionPlanModel::Open(const QDate& start, const QDate& end, bool detailByDays)
{
    if (!start.isValid() || !end.isValid())
        throw EProductionPlan(LC("Не задан расчетный период."));
    FStart = start;
    FEnd = end;
    // Both the kind and the document type must allow days; a ration plan ignores the caller's
    // wish.
    FDetailByDays = FScope.Kind == TPlanKind::pkRecipes && FScope.DocType != kRacionDocType ? detailByDays : false;
    // A plan of ration programmes is not made from the user's plan selection, so there is nothing
    // to seed.
    if (FScope.Kind != TPlanKind::pkRacionFeedPrg)
        FStore->SeedPlanSelection(FScope.DocType, FScope.UserID);
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::ChangePeriod(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        throw EProductionPlan(LC("Не задан расчетный период."));
    if (end < start)
        throw EProductionPlan(LC("Конец периода раньше его начала."));
    // Saving has to come before FStart changes: WritePlan receives the start date along with the
    // day values, and the new date would shift every typed day.
    SavePlan();
    FStart = start;
    FEnd = end;
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::SetDetailByDays(bool on)
{
    // The requirement lives either in Days or in ReqQnt depending on this flag, so switching it
    // calls for a new calculation.
    FDetailByDays = on && FScope.Kind == TPlanKind::pkRecipes;
    CalcRequirements();
}

void TProductionPlanModel::ReadRecipes()
{
    TPlanRecipesRead read = FStore->PlanRecipes(FScope, IsRacion(), FStart, FEnd);
    FRecipes = std::move(read.Recipes);
    std::map<int, size_t> byID;
    for (size_t i = 0; i < FRecipes.size(); ++i)
        byID[FRecipes[i].RcpID] = i;
    // The fresh recipes arrive with the store's vectors; they are brought to the period's length
    // before the planned days are put in by index.
    SizeDays();
    for (const TPlanDayQnt& planned : read.Days) {
        auto it = byID.find(planned.RcpID);
        const int day = DayIndex(planned.Day);
        // Quantities of recipes outside the plan or of days outside the period are dropped. A
        // second entry for the same recipe and day replaces the first instead of adding to it.
        if (it != byID.end() && day >= 0)
            FRecipes[it->second].Days[static_cast<size_t>(day)] = planned.Qnt;
    }
}

void TProductionPlanModel::ReadLines()
{
    FLines.clear();
    FRacionVolumes.clear();
    struct TRawKey {
        int Seq;
        QString Name;
        int RawID, DocID;
        QString External;
    };
    std::vector<TRawKey> keys;
    QSet<QPair<int, int>> seen;
    for (const TPlanLineRead& read : FStore->PlanLines(FScope)) {
        TLine& line = FLines[{read.RawID, read.RcpID}];
        // A raw material that occurs on several lines of one recipe is merged: shares of 10 and 5
        // give 15. The coefficient is not merged; the last line read sets it.
        line.Percent += read.Percent;
        line.Coeff = read.Coeff.value_or(1.0);
        // Sums all lines of the recipe. For rations this total is the divisor that
        // GetRawRequirement uses to turn kilograms into a share.
        FRacionVolumes[read.RcpID] += read.Percent;
        // Several recipes can need the same raw material, but the plan shows one row for each pair
        // of raw material and nested document.
        if (!seen.contains({read.RawID, read.DocID})) {
            seen.insert({read.RawID, read.DocID});
            keys.push_back({read.Sequence, read.Name, read.RawID, read.DocID, read.ExternalID});
        }
    }
    // Orders by sequence, then by name; rows equal in both stay in the order the store gave them.
    std::stable_sort(keys.begin(), keys.end(), [](const TRawKey& a, const TRawKey& b) {
        return a.Seq != b.Seq ? a.Seq < b.Seq : a.Name < b.Name;
    });
    FRaws.clear();
    for (const TRawKey& k : keys) {
        TPlanRawRow row;
        row.RawID = k.RawID;
        row.DocID = k.DocID;
        row.RawName = k.Name;
        row.ExternalID = k.External;
        FRaws.push_back(std::move(row));
    }
}

// Must follow ReadLines, which rebuilds FRaws: FindRaw decides here whether a requested raw
// material already has a row.
void TProductionPlanModel::ReadRequests()
{
    FRequests.clear();
    std::vector<std::pair<int, TPlanRawRow>> extra;
    for (const TPlanRequestRead& read : FStore->ClientRequests()) {
        const TPlanClientRequest& r = read.Request;
        FRequests.push_back(r);
        // A requested raw material the recipes do not need gets a row of its own.
        const bool known = FindRaw(r.RawID) >= 0 ||
                           std::any_of(extra.begin(), extra.end(), [&](const auto& e) { return e.second.RawID == r.RawID; });
        if (!known) {
            TPlanRawRow row;
            row.RawID = r.RawID;
            row.RawName = r.RawName;
            row.ExternalID = read.ExternalID;
            extra.emplace_back(read.RawSequence, std::move(row));
        }
    }
    // The added rows are sorted among themselves and appended, so they stand after the raw
    // materials of the recipes whatever their sequence.
    std::stable_sort(extra.begin(), extra.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& e : extra)
        FRaws.push_back(std::move(e.second));
}

void TProductionPlanModel::ReadRaws()
{
    ReadLines();
    ReadRequests();
    // Rows made by the two calls above have empty Days, so sizing waits until both are done.
    SizeDays();
    // The stock: the user's row of the raw material and the same nested document.
    const std::map<std::pair<int, int>, double> stock = FStore->Stock(FScope.UserID);
    for (auto& r : FRaws) {
        auto it = stock.find({r.RawID, r.DocID});
        r.InitQnt = it == stock.end() ? 0.0 : it->second;
    }
}

void TProductionPlanModel::LoadPlanData()
{
    ReadRecipes();
    ReadRaws();
}

// The document id is part of the match: with the default 0, a row that stands for a nested
// document is not found.
int TProductionPlanModel::FindRaw(int rawID, int docID) const
{
    for (size_t i = 0; i < FRaws.size(); ++i)
        if (FRaws[i].RawID == rawID && FRaws[i].DocID == docID)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- calculation

double TProductionPlanModel::GetRawRequirement(int rawID, int rcpID, double qnt) const
{
    auto it = FLines.find({rawID, rcpID});
    if (it == FLines.end())
        return 0;
    // For ordinary recipes Percent is a percentage: a share of 25, a coefficient of 1.02 and a
    // quantity of 40 give 1.02 × 25 × 40 × 0.01 = 10.2.
    double share = it->second.Percent;
    if (FScope.DocType == kRacionDocType) {
        // A ration line holds kilograms per head and day: its share of the ration.
        auto v = FRacionVolumes.find(rcpID);
        if (v == FRacionVolumes.end() || v->second == 0)
            return 0;
        // With 2 kg out of a ration of 8 kg the share is 0.25, so a quantity of 40 needs 10 before
        // the coefficient. The share is already a fraction, hence no factor of 0.01; the zero
        // volume was turned away above to avoid a division by zero.
        share /= v->second;
        return it->second.Coeff * share * qnt;
    }
    return it->second.Coeff * share * qnt * 0.01;
}

// Starts from zero on each call, so it can be repeated after any edit without adding up twice.
// Only one of Days and ReqQnt is filled, according to FDetailByDays, and the other stays 0;
// readers must choose by the same flag, as RemQnt does.
void TProductionPlanModel::CalcRequirements()
{
    const int days = DayCount();
    for (auto& r : FRaws) {
        std::fill(r.Days.begin(), r.Days.end(), 0.0);
        r.ReqQnt = 0;
    }
    for (auto& r : FRaws) {
        for (const auto& p : FRecipes) {
            if (FDetailByDays) {
                for (int d = 0; d < days; ++d) {
                    const double q = p.Days[static_cast<size_t>(d)];
                    if (q != 0)
                        r.Days[static_cast<size_t>(d)] += GetRawRequirement(r.RawID, p.RcpID, q);
                }
            } else if (p.ReqQnt != 0) {
                r.ReqQnt += GetRawRequirement(r.RawID, p.RcpID, p.ReqQnt);
            }
        }
    }
    for (const auto& req : FRequests) {
        const int row = FindRaw(req.RawID);
        if (row < 0)
            continue;
        TPlanRawRow& r = FRaws[static_cast<size_t>(row)];
        if (FDetailByDays) {
            // With detail by days, a request dated outside the period has no column and is left
            // out.
            const int d = DayIndex(req.ReqDate);
            if (d >= 0)
                r.Days[static_cast<size_t>(d)] += req.Qnt;
        } else {
            r.ReqQnt += req.Qnt;
        }
    }
}

// ---------------------------------------------------------------- edits

void TProductionPlanModel::SetReqQnt(int recipeRow, double qnt) { FRecipes.at(static_cast<size_t>(recipeRow)).ReqQnt = qnt; }

void TProductionPlanModel::SetDayQnt(int recipeRow, int day, double qnt)
{
    FRecipes.at(static_cast<size_t>(recipeRow)).Days.at(static_cast<size_t>(day)) = qnt;
}

void TProductionPlanModel::SetInitQnt(int rawRow, double qnt)
{
    // Tested apart from the sign because NaN < 0 is false and would pass the next check. The
    // remainder is computed on request from InitQnt, so no recalculation is needed afterwards.
    if (!std::isfinite(qnt))
        throw EProductionPlan(LC("Наличие сырья должно быть конечным числом."));
    if (qnt < 0)
        throw EProductionPlan(LC("Наличие сырья не может быть отрицательным."));
    FRaws.at(static_cast<size_t>(rawRow)).InitQnt = qnt;
}

// ---------------------------------------------------------------- writing

QStringList TProductionPlanModel::SavePlan()
{
    return FStore->WritePlan(FScope.UserID, FRecipes, FRaws, FStart);
}

bool TProductionPlanModel::LoadSelRecipes()
{
    // Counted before anything is written, so that an empty archive selection leaves the plan and
    // the store untouched.
    if (FStore->ArchiveSelectionCount(FScope.DocType, FScope.UserID) == 0)
        return false;
    // The reload below discards the rows in memory; saving first keeps the quantities typed for
    // recipes that remain in the plan.
    SavePlan();
    FStore->TakeArchiveSelection(FScope.DocType, FScope.UserID);
    LoadPlanData();
    CalcRequirements();
    return true;
}

void TProductionPlanModel::CleanRemainders()
{
    // There is no SavePlan around this call: saving afterwards would write the quantities in
    // memory back over the deletion.
    FStore->CleanRemainders(FScope.UserID);
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::ReplaceStock(const std::vector<std::pair<int, double>>& rawStock)
{
    // Items (5, 10) and (5, 2.5) become one entry of 12.5 for raw material 5. The checks below
    // apply to these sums.
    std::map<int, double> combined; // several items of one raw material are summed
    for (const auto& [raw, qnt] : rawStock)
        combined[raw] += qnt;
    // Refused before the old stock is deleted: nothing is written.
    for (const auto& [raw, qnt] : combined)
        if (!std::isfinite(qnt) || qnt < 0)
            throw EProductionPlan(Format(LC("Наличие сырья ID=%d должно быть конечным неотрицательным числом."), {raw}));
    FStore->ReplaceStock(FScope.UserID, combined);
    LoadPlanData();
    CalcRequirements();
}

// ---------------------------------------------------------------- client requests

int TProductionPlanModel::AddRequest(int clientID, int rawID, double qnt, const QDate& day)
{
    const int id = FStore->AddRequest(FScope.UserID, clientID, rawID, qnt, day);
    if (FindRaw(rawID) < 0) {
        // A raw material new to the plan: keep what was typed, then read the raw list again.
        SavePlan();
        LoadPlanData();
    } else {
        ReadRaws();
    }
    CalcRequirements();
    return id;
}

void TProductionPlanModel::UpdateRequest(int requestID, int clientID, int rawID, double qnt, const QDate& day)
{
    FStore->UpdateRequest(requestID, clientID, rawID, qnt, day);
    // The edit may give a raw material its first request or take away its last one, so the raw
    // rows are rebuilt. Saving first lets typed quantities survive the reload.
    SavePlan();
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::DeleteRequest(int requestID)
{
    FStore->DeleteRequest(requestID);
    // A row that existed only because of this request disappears with the reload; the other rows
    // get back what was saved here.
    SavePlan();
    LoadPlanData();
    CalcRequirements();
}

std::vector<int> TProductionPlanModel::RecipeIDs() const
{
    std::vector<int> ids;
    for (const auto& r : FRecipes)
        ids.push_back(r.RcpID);
    return ids;
}

std::vector<TPlanClientReportRow> TProductionPlanModel::ClientReportRows(bool byRecipes)
{
    // The store's report works on the stored quantities, so unsaved edits have to be written
    // before it is called.
    SavePlan();
    CalcRequirements();
    std::vector<TPlanClientReportRow> rows;
    for (const TPlanRawRow& r : FRaws) {
        // Names are trimmed here and in the client rows below, because the final sort groups by
        // comparing them.
        const QString name = r.RawName.trimmed();
        rows.push_back({name, LC("Наличие"), {}, r.InitQnt, {}, {}});
        rows.push_back({name, LC("Потребность"), {}, FDetailByDays ? r.FactQnt() : r.ReqQnt, {}, {}});
        rows.push_back({name, LC("Остаток"), {}, r.RemQnt(FDetailByDays), {}, {}});
    }
    // Without detail by days the mode is 0 and byRecipes has no effect.
    const int mode = FDetailByDays ? (byRecipes ? 1 : 2) : 0;
    for (const TPlanReportRead& read : FStore->ClientReport(RecipeIDs(), mode)) {
        if (read.ProdQnt == 0)
            continue;
        // The loss coefficient of the row's own recipe and raw material.
        auto line = FLines.find({read.RawID, read.RcpID});
        const double coeff = line == FLines.end() ? 1.0 : line->second.Coeff;
        // A recipe without a designation is named as the plan names it.
        QString strnum = read.Strnum.trimmed();
        if (strnum.isEmpty() && mode == 1)
            for (const TPlanRecipeRow& r : FRecipes)
                if (r.RcpID == read.RcpID)
                    strnum = r.Strnum.trimmed();
        // The loss is applied and the result rounded to three decimals: 12.3456 × 1.02 = 12.592512
        // becomes 12.593.
        rows.push_back({read.RawName.trimmed(), read.ClientName.trimmed(), strnum,
                        std::round(read.Qnt * coeff * 1000) / 1000, QString::number(read.ProdQnt), read.XDate});
    }
    // Stability matters: the stock, requirement and remainder rows were added first, so they stay
    // ahead of the client rows of the same raw material.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TPlanClientReportRow& a, const TPlanClientReportRow& b) { return a.RawName < b.RawName; });
    return rows;
}
