/*
 * Builds reports over many recipes: raw material summaries, a brigade's production, commercial
 * proposals, a feed programme comparison and user actions. Each build opens a run on the store,
 * has it fill some of the four shared tables and binds them to a report. Where a template asks for
 * computed cells, a value handler finds them by the rows the tables currently stand on. A scope
 * guard calls EndRun on leaving, so the tables, the cross cells and the run last for one build.
 * Without a report maker the data is still read and checked, but nothing is shown.
 */
#include "recipes/print/AbstRcpListDM.h"

#include "core/ProgramSettings.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"

#include <QDate>
#include <QHash>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Decimals of the quantities; costs are rounded to 2 in the code below.
constexpr int kDigits = 3;
// The price key of the procedures' total rows.
constexpr double kTotalPrice = -10000;

// Halves go away from zero. With 3 digits 2.3456 gives 2.346 and 0.0004 gives 0, which CrossValue
// prints as an empty cell.
double Round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

QString ShortDate(TDateTime d) { return DateTimeToQt(d).date().toString(QStringLiteral("dd.MM.yyyy")); }

// A null Template marks a type this module does not build. A null Suffix goes with the brigade
// reports, which do not call RawReport.
struct TKind {
    const char* Template;
    const char* Suffix;
};

// The templates (under "Common/RawMaterialsReports/") and procedures of the kinds.
TKind KindOf(int type)
{
    switch (type) {
    case rtRAWO1: return {"SimpleRawSummary", "out_raw"};
    case rtRAWBYP: return {"RawSummaryByProd", "raw_by_prod"};
    case rtNORM_CALC: return {"NormCalc", "norm_calc"};
    case rtRAWBYRCP: return {"RawSummaryByRcps", "raw_by_rcp"};
    case rtROBYWG:
    case rtROBYWG_INC: return {"RawSummaryByWG", nullptr};
    default: return {nullptr, nullptr};
    }
}

QString NoData() { return LC("Данные для отчёта отсутствуют!"); }

} // namespace

// The cells of a cross report by (raw, price key, column).
struct TAbstRcpListDM::TCross {
    struct TCell {
        double QntWLost = 0;
        double Cost = 0;
    };
    std::map<std::tuple<int, qint64, int>, TCell> Cells;
    // Prices become whole hundredths so that they compare exactly as keys: 12.34 gives 1234, and a
    // tiny floating-point difference still meets the same cell.
    static qint64 PriceKey(double price) { return std::llround(price * 100); }
    // Null when there is no such cell. The pointer refers into the map and is good until FCross is
    // reset.
    const TCell* Find(int raw, double price, int column) const
    {
        const auto it = Cells.find({raw, PriceKey(price), column});
        return it != Cells.end() ? &it->second : nullptr;
    }
    // Names the column's ID both in the cell rows and in fdsRcpsX, so a cell is stored and looked
    // up by the same field.
    QString ColumnField;
    bool ByPrice = false;
};

TAbstRcpListDM::TAbstRcpListDM(TRcpListReportEnv env, std::unique_ptr<IRcpListReportStore> store)
    : FEnv(std::move(env)), FStore(std::move(store))
{
}

// Defined here, where TCross is a complete type, so that FCross can be deleted.
TAbstRcpListDM::~TAbstRcpListDM() = default;

void TAbstRcpListDM::PrintReport(int reportType, const std::vector<int>& rcps, int docType, TDateTime start,
                                 TDateTime finish, const QString& reportTypeName)
{
    FReportTypeName = reportTypeName;
    TRcpListReportParams p;
    p.comment = FReportParams.comment;
    p.Plan = FReportParams.Plan;
    p.RepType = reportType;
    // A period kept in FReportParams wins over the arguments, with 0 meaning unset. The builds
    // store their parameters there, so a later print starts from the period chosen last.
    p.start = FReportParams.start != 0 ? FReportParams.start : start;
    p.finish = FReportParams.finish != 0 ? FReportParams.finish : finish;
    // The number of marked recipes doubles as the mode: 0 means that the period selects the
    // recipes.
    p.SelMode = static_cast<int>(rcps.size());
    p.Rcps = rcps;
    p.DocType = docType;
    // With a selector, the report is built when it calls back, with the parameters it passes;
    // without one it is built at once.
    if (FEnv.SelectReport)
        FEnv.SelectReport(p, [this](const TRcpListReportParams& chosen) { BuildRawReport(chosen); });
    else
        BuildRawReport(p);
}

void TAbstRcpListDM::FillIDList(const TRcpListReportParams& p, IRcpListReportRun& run) const
{
    if (p.SelMode != 0)
        run.ListRecipes(p.Rcps);
    else
        // The period's recipes: those made in it, or in production mode those produced in it.
        run.ListPeriod(p.DocType, p.start, p.finish, FEnv.SAcctEnabled && !p.Plan);
}

// Without a store the refusal reads as missing data.
std::unique_ptr<IRcpListReportRun> TAbstRcpListDM::BeginRun()
{
    if (!FStore)
        throw ERcpPrintRefused(NoData());
    return FStore->BeginRun();
}

// Checks the request, lists the recipes in a run, reads the rows and prints them, either as a
// plain table or as a cross of raws by products or recipes. The checks that need no data come
// before the run is opened.
void TAbstRcpListDM::BuildRawReport(const TRcpListReportParams& p)
{
    const TKind kind = KindOf(p.RepType);
    if (!kind.Template)
        throw ERcpPrintRefused(LC("Отчёт этого вида не строится без учёта выработки."));
    // Equal dates pass: the period may be a single day.
    if (p.finish < p.start)
        throw ERcpPrintRefused(LC("Окончание периода ранее начала!"));
    // Leaves before the check of marked recipes, because a brigade report does not use them.
    if (p.RepType == rtROBYWG || p.RepType == rtROBYWG_INC) {
        BuildBrigadeReport(p);
        return;
    }
    if (p.SelMode != 0 && p.Rcps.empty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    // Stored before anything is printed, since SetCommonVariables takes the period text from here.
    FReportParams = p;
    const TProgramSettings* settings = FEnv.Print.Settings;
    const bool byPrice = settings && settings->MakeReportsByPrice();
    // Production is counted only where the storage accounting keeps it.
    const int sa = FEnv.SAcctEnabled && !p.Plan ? 1 : 0;
    const int singleRawOutput = !byPrice && p.RepType != rtRAWO1 ? 1 : 0;
    std::unique_ptr<IRcpListReportRun> run = BeginRun();
    // Declared before the report, so it runs after the report is destroyed: the tables stay open
    // as long as the report may read them. It also runs when a refusal is thrown.
    const auto cleanUp = ScopeExit([&] { EndRun(run); });
    FillIDList(p, *run);
    // Marked recipes another workstation deleted meanwhile count nothing: the user is told.
    if (p.SelMode != 0) {
        // With 3 marked recipes, 3 gone refuses the report, while 1 gone gives a notice and the
        // report goes on with the other 2.
        const int gone = run->ListedButGone();
        if (gone == static_cast<int>(p.Rcps.size()))
            throw ERcpPrintRefused(LC("Выбранные рецепты удалены с другого рабочего места: отчёт не из чего строить."));
        if (gone > 0)
            FEnv.Print.Inform(Fmt(LC("Рецептов, удалённых с другого рабочего места после выбора: %d. Отчёт построен без них."),
                                  gone));
    }
    TRawReportArgs args;
    args.Start = p.start;
    args.Finish = p.finish;
    args.SA = sa;
    args.DocType = p.DocType;
    args.Digits = kDigits;
    args.SingleRawOutput = singleRawOutput;
    const bool cross = p.RepType == rtRAWBYP || p.RepType == rtRAWBYRCP;
    // Cross cells go to fdsRbyX because the report does not walk them: it walks the columns and
    // raws, and CrossValue supplies the cell where they meet.
    TMemTableEh& main = cross ? fdsRbyX : fdsMain;
    run->RawReport(QString::fromLatin1(kind.Suffix), args, main);
    // The raw summary carries a totals row marked IS_SUMMARY, so a single record there counts as
    // no data.
    if (main.IsEmpty() || (p.RepType == rtRAWO1 && main.RecordCount() <= 1))
        throw ERcpPrintRefused(NoData());

    std::vector<TRcpReportDataSet> dataSets;
    if (cross) {
        FCross = std::make_unique<TCross>();
        FCross->ByPrice = byPrice;
        FCross->ColumnField = p.RepType == rtRAWBYP ? QStringLiteral("PROD_ID") : QStringLiteral("RCP_ID");
        // Loads the cells for lookup by key; a repeated key keeps the last row. Total rows arrive
        // here as well, under kTotalPrice and column 0, where CrossValue looks for them.
        for (main.First(); !main.Eof(); main.Next())
            FCross->Cells[{main.FieldByName(QStringLiteral("RAW_ID")).AsInteger(),
                           TCross::PriceKey(main.FieldByName(QStringLiteral("PRICE")).AsFloat()),
                           main.FieldByName(FCross->ColumnField).AsInteger()}] =
                TCross::TCell{main.FieldByName(QStringLiteral("QNT_WLOST")).AsFloat(),
                              main.FieldByName(QStringLiteral("RAW_COST")).AsFloat()};
        // The columns: the products of the recipes with their tonnes, or the recipes; in production
        // mode the tonnes produced in the period, and only what was produced.
        run->RawReportColumns(p.RepType == rtRAWBYP, args, fdsRcpsX);
        run->RawReportRaws(args, fdsRcpsRawX);
        dataSets = {{QStringLiteral("frdsRcpsX"), &fdsRcpsX}, {QStringLiteral("frdsRcpsRawX"), &fdsRcpsRawX}};
    } else {
        // These are members and still hold the sums of the previous print.
        RawCost = RawQnt = RawQntWLost = 0;
        for (main.First(); !main.Eof(); main.Next())
            if (p.RepType == rtRAWO1 && main.FieldByName(QStringLiteral("IS_SUMMARY")).AsInteger() == 0) {
                // Each row's cost is rounded before it is added, so the total agrees with costs
                // shown to two decimals: three rows of 1.004 give 3.00, not 3.01. The quantities
                // are added unrounded and rows marked as summary are left out, or they would count
                // twice.
                RawCost += Round(main.FieldByName(QStringLiteral("COST")).AsFloat(), 2);
                RawQnt += main.FieldByName(QStringLiteral("QNT")).AsFloat();
                RawQntWLost += main.FieldByName(QStringLiteral("QNT_WLOST")).AsFloat();
            }
        // The loop ended past the last row.
        main.First();
        dataSets = {{p.RepType == rtRAWO1 ? QStringLiteral("frdsRawOutput") : QStringLiteral("frdsNormCalc"), &main}};
    }
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report = FEnv.Print.NewReport(dataSets);
    report->LoadTemplate(QStringLiteral("Common/RawMaterialsReports/") + QString::fromLatin1(kind.Template));
    SetCommonVariables(*report);
    report->SetVariable(QStringLiteral("Digits"), kDigits);
    report->SetVariable(QStringLiteral("CurrencyDigits"), settings && settings->PrimaryCurrencyHasParts() ? 2 : 0);
    if (p.RepType != rtNORM_CALC)
        report->SetVariable(QStringLiteral("PrintExternalIDs"), settings && settings->PrintExternalIDs());
    report->SetStrVariable(QStringLiteral("Executor"), FEnv.Executor);
    report->SetStrVariable(QStringLiteral("ReportName"), FReportTypeName);
    // The returned flag says whether the name was known. For plain reports an invalid QVariant
    // from RawOutputValue stands for an unknown name.
    report->SetValueHandler([this, cross](const QString& name, QVariant& value) {
        if (cross)
            return CrossValue(name, value);
        value = RawOutputValue(name);
        return value.isValid();
    });
    ShowReport(*report, FReportTypeName);
}

// Prints what a brigade made as a grid of units by days, with running totals. The quantities are
// read into a map once; the handler then answers each cell from the day in fdsRcpsX and the unit
// in fdsRcpsRawX.
void TAbstRcpListDM::BuildBrigadeReport(const TRcpListReportParams& p)
{
    // The brigade's production records, not the recipes' plan: the selection is the brigade.
    FReportParams = p;
    // With 0 SetCommonVariables prints the dates of the period; otherwise it would print the
    // comment meant for marked recipes.
    FReportParams.SelMode = 0;
    std::unique_ptr<IRcpListReportRun> run = BeginRun();
    const auto cleanUp = ScopeExit([&] { EndRun(run); });
    run->BrigadeCells(p.start, p.finish, p.wgroup, fdsMain);
    if (fdsMain.IsEmpty())
        throw ERcpPrintRefused(NoData());
    // The cells by unit and day; day 0 is the unit's total, unit 0 the day's.
    std::map<int, std::map<qint64, std::pair<double, double>>> cells;
    for (fdsMain.First(); !fdsMain.Eof(); fdsMain.Next()) {
        const TField& day = fdsMain.FieldByName(QStringLiteral("XDATE"));
        // A row without a date is a total and gets key 0, which sorts before the Julian day of a
        // production date. The search for running totals depends on that order.
        const qint64 key = day.IsNull() ? 0 : DateTimeToQt(day.AsDateTime()).date().toJulianDay();
        // The pair holds QNT first and IQNT second; the handler takes the second for cumulative
        // values.
        cells[fdsMain.FieldByName(QStringLiteral("UNIT_ID")).AsInteger()][key] = {
            fdsMain.FieldByName(QStringLiteral("QNT")).AsFloat(), fdsMain.FieldByName(QStringLiteral("IQNT")).AsFloat()};
    }
    run->BrigadeDays(p.start, p.finish, p.wgroup, fdsRcpsX);
    run->BrigadeUnits(p.start, p.finish, p.wgroup, fdsRcpsRawX);
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report =
        FEnv.Print.NewReport({{QStringLiteral("frdsRODates"), &fdsRcpsX}, {QStringLiteral("frdsROUnits"), &fdsRcpsRawX}});
    report->LoadTemplate(QStringLiteral("Common/RawMaterialsReports/RawSummaryByWG"));
    SetCommonVariables(*report);
    report->SetVariable(QStringLiteral("Digits"), kDigits);
    report->SetStrVariable(QStringLiteral("Executor"), FEnv.Executor);
    report->SetStrVariable(QStringLiteral("ReportName"), FReportTypeName);
    // The map is captured by value, so the handler does not depend on this function's local
    // variable.
    report->SetValueHandler([this, cells](const QString& name, QVariant& value) {
        const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (is("Brigade")) {
            value = FReportParams.wgroup;
            return true;
        }
        // An empty or closed table gives 0, which is the key of the total.
        const qint64 day = fdsRcpsX.Active() && !fdsRcpsX.IsEmpty()
                               ? DateTimeToQt(fdsRcpsX.FieldByName(QStringLiteral("XDATE")).AsDateTime()).date().toJulianDay()
                               : 0;
        const int unit = fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty()
                             ? fdsRcpsRawX.FieldByName(QStringLiteral("UNIT_ID")).AsInteger()
                             : 0;
        const auto cell = [&](qint64 d, int u, bool cumulative) {
            double found = 0;
            if (const auto days = cells.find(u); days != cells.end()) {
                // Plain quantities and the day 0 total need an exact match; a missing entry counts
                // as 0.
                if (!cumulative || d == 0) {
                    // An exact lookup by day.
                    const auto it = days->second.find(d);
                    found = it == days->second.end() ? 0.0 : (cumulative ? it->second.second : it->second.first);
                } else if (auto it = days->second.upper_bound(d); it != days->second.begin()) {
                    // A day the unit made nothing keeps its quantity up to then.
                    if ((--it)->first != 0)
                        found = it->second.second;
                }
            }
            value = Round(found, kDigits);
        };
        // Passing 0 as the day asks for a total over the days, and 0 as the unit for a total over
        // the units. Total passes both.
        if (is("Cell"))
            cell(day, unit, false);
        else if (is("Cell2"))
            cell(day, unit, true);
        else if (is("HouseTotal"))
            cell(0, unit, true);
        else if (is("DaysTotal"))
            cell(day, 0, false);
        else if (is("CumulativeTotal"))
            cell(day, 0, true);
        else if (is("Total"))
            cell(0, 0, true);
        else
            return false;
        return true;
    });
    ShowReport(*report, FReportTypeName);
}

// Called through the scope guards after success, refusal or any other exception. The tables are
// closed and the cross cells dropped before the run that filled them is released.
void TAbstRcpListDM::EndRun(std::unique_ptr<IRcpListReportRun>& run)
{
    for (TMemTableEh* table : {&fdsMain, &fdsRcpsX, &fdsRcpsRawX, &fdsRbyX})
        table->Close();
    FCross.reset();
    run.reset();
}

// Without settings the phones and the currency are set to empty strings, so the variables exist
// for the template either way.
void TAbstRcpListDM::SetProposalVariables(IRcpReport& report) const
{
    report.SetStrVariable(QStringLiteral("Enterprise"), FEnv.Enterprise);
    report.SetStrVariable(QStringLiteral("EnterprisePhones"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->EnterprisePhones() : QString());
    report.SetStrVariable(QStringLiteral("CurrencyName"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->CurrencyShortName() : QString());
}

// The report is prepared in full before it is shown, so value handlers need the tables and cells
// as they stand now; EndRun must not have run yet.
void TAbstRcpListDM::ShowReport(IRcpReport& report, const QString& caption) const
{
    report.Prepare(true);
    report.Show(caption);
    if (FEnv.Print.DocumentShown)
        FEnv.Print.DocumentShown();
}

void TAbstRcpListDM::SetCommonVariables(IRcpReport& report) const
{
    // Marked recipes are described by the comment, a period by its two dates.
    const QString period = FReportParams.SelMode != 0
                               ? FReportParams.comment
                               : Fmt(LCReport("За период с %s по %s"), ShortDate(FReportParams.start), ShortDate(FReportParams.finish));
    report.SetStrVariable(QStringLiteral("Period"), period);
    report.SetStrVariable(QStringLiteral("CurrencyName"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->CurrencyShortName() : QString());
    report.SetStrVariable(QStringLiteral("Enterprise"), FEnv.Enterprise);
}

// Names match without regard to case. An unknown name returns an invalid QVariant, which the
// caller's handler reports as not handled.
QVariant TAbstRcpListDM::RawOutputValue(const QString& name) const
{
    if (name.compare(QLatin1String("CostTotal"), Qt::CaseInsensitive) == 0)
        return RawCost;
    if (name.compare(QLatin1String("IngQuantityTotal"), Qt::CaseInsensitive) == 0)
        return RawQnt;
    if (name.compare(QLatin1String("IngQuantityWLostTotal"), Qt::CaseInsensitive) == 0)
        return RawQntWLost;
    return {};
}

// Answers a template name from the cross cells, using the current rows of fdsRcpsRawX and
// fdsRcpsX. False means the name is not one of its own, or that no cross is loaded.
bool TAbstRcpListDM::CrossValue(const QString& name, QVariant& value)
{
    if (!FCross)
        return false;
    const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    const int raw = fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty() ? fdsRcpsRawX.FieldByName(QStringLiteral("RAW_ID")).AsInteger() : 0;
    // When prices are not told apart, cells are looked up under -1, which PriceKey turns into
    // -100; the stored rows have to carry that same price.
    const double price = FCross->ByPrice && fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty()
                             ? fdsRcpsRawX.FieldByName(QStringLiteral("PRICE")).AsFloat()
                             : -1.0;
    if (is("Cell")) {
        // The column comes from the field the cells were keyed by, so products and recipes share
        // this code.
        const int column = fdsRcpsX.Active() && !fdsRcpsX.IsEmpty() ? fdsRcpsX.FieldByName(FCross->ColumnField).AsInteger() : 0;
        const TCross::TCell* cell = FCross->Find(raw, price, column);
        const double qnt = cell ? Round(cell->QntWLost, kDigits) : 0;
        // A cell that rounds to nothing prints empty.
        value = qnt == 0 ? QVariant() : QVariant(qnt);
        return true;
    }
    // Totals sit in column 0 under the total price. Raw 0 is the grand total, which is how the
    // last branch uses it.
    const auto total = [&](int rawID) { return FCross->Find(rawID, kTotalPrice, 0); };
    if (is("IngQuantity") || is("IngCost")) {
        // By price a raw's row is its own; else the raw's total over the columns.
        double qnt = 0, cost = 0;
        // The raws table has a row for each price here, so its own fields are the sums; a lookup
        // by raw alone would join the prices.
        if (FCross->ByPrice) {
            qnt = fdsRcpsRawX.FieldByName(QStringLiteral("QNT_WLOST")).AsFloat();
            cost = fdsRcpsRawX.FieldByName(QStringLiteral("COST")).AsFloat();
        } else if (const TCross::TCell* t = total(raw)) {
            qnt = t->QntWLost;
            cost = t->Cost;
        }
        value = is("IngQuantity") ? Round(qnt, kDigits) : Round(cost, 2);
        return true;
    }
    if (is("IngQuantityTotal") || is("CostTotal")) {
        const TCross::TCell* t = total(0);
        // A missing grand total prints as 0, unlike a missing cell, which prints empty.
        value = t ? (is("CostTotal") ? Round(t->Cost, 2) : Round(t->QntWLost, kDigits)) : 0.0;
        return true;
    }
    return false;
}

// Prints several recipes side by side, with their raws, nutrients and prices. An empty selection
// is refused before a run is opened, and one whose recipes have all gone is refused after the
// columns are read.
void TAbstRcpListDM::PrintCommPropos(const QString& caption, const std::vector<int>& rcps)
{
    if (rcps.empty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    std::unique_ptr<IRcpListReportRun> run = BeginRun();
    const auto cleanUp = ScopeExit([&] { EndRun(run); });
    // The recipes go into the id list of this run, never committed.
    run->ListRecipes(rcps);
    // The columns: the recipes still there.
    run->ProposalRecipes(fdsRcpsX);
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Выбранные рецепты удалены с другого рабочего места: отчёт не из чего строить."));
    // The raws of the compositions, the printable nutrients of the recipes, the trace elements apart.
    run->ProposalRaws(fdsRcpsRawX);
    // The same call fills two tables: the ordinary nutrients go to fdsMain and the trace elements
    // to fdsRbyX, which the handler reads for QltVal and BAVVal.
    run->ProposalNutrients(false, fdsMain);
    run->ProposalNutrients(true, fdsRbyX);
    // The cells, read once: shares, nutrient values, prices without VAT.
    QHash<QPair<int, int>, double> pct, qlt;
    QHash<int, double> price;
    for (const auto& [rcp, raw, share, digits] : run->ProposalShares())
        // A raw the recipe does not take prints empty.
        if (const double rounded = Round(share, digits); rounded != 0)
            pct.insert({rcp, raw}, rounded);
    // Zero is stored here, so a nutrient whose value is 0 prints as 0 and only one without a value
    // prints empty.
    for (const auto& [rcp, qltID, value, digits] : run->ProposalNutrientValues())
        qlt.insert({rcp, qltID}, Round(value, digits));
    for (const auto& [rcp, value] : run->ProposalPrices())
        price.insert(rcp, Round(value, 2));
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report = FEnv.Print.NewReport({{QStringLiteral("frdsRcpProposRcpList"), &fdsRcpsX},
                                                               {QStringLiteral("frdsRcpProposRawDistinct"), &fdsRcpsRawX},
                                                               {QStringLiteral("frdsRcpProposBaseQlt"), &fdsMain},
                                                               {QStringLiteral("frdsRcpProposBAV"), &fdsRbyX}});
    report->LoadTemplate(QStringLiteral("MixedFeed/MixedFeedCommPropos"));
    SetProposalVariables(*report);
    // A value the recipe lacks prints empty.
    report->SetValueHandler([this, pct, qlt, price](const QString& name, QVariant& value) {
        const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        // The recipe is the column the report stands on now, so it is read again for each value.
        const int rcp = fdsRcpsX.FieldByName(QStringLiteral("DOC_ID")).AsInteger();
        const auto cell = [&value](const auto& hash, const auto& key) {
            const auto it = hash.find(key);
            value = it != hash.end() ? QVariant(*it) : QVariant(QString());
        };
        if (is("RcpPercent"))
            cell(pct, QPair<int, int>(rcp, fdsRcpsRawX.FieldByName(QStringLiteral("RAW_ID")).AsInteger()));
        else if (is("QltVal"))
            cell(qlt, QPair<int, int>(rcp, fdsMain.FieldByName(QStringLiteral("QLT_ID")).AsInteger()));
        else if (is("BAVVal"))
            cell(qlt, QPair<int, int>(rcp, fdsRbyX.FieldByName(QStringLiteral("QLT_ID")).AsInteger()));
        else if (is("RcpPrice"))
            cell(price, rcp);
        else
            return false;
        return true;
    });
    ShowReport(*report, caption);
}

// Sets each recipe of a feed programme beside the recipe it is based on and prints their raw
// shares. An empty list of columns means there is no base programme, and the print is refused.
void TAbstRcpListDM::PrintFeedPrgComparison(const QString& caption, int feedPrgID)
{
    std::unique_ptr<IRcpListReportRun> run = BeginRun();
    const auto cleanUp = ScopeExit([&] { EndRun(run); });
    // The columns: the programme's recipes beside their base recipes, only
    // for a programme based on another.
    run->ComparisonRecipes(feedPrgID, fdsRcpsX);
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Кормовая программа не основана на другой программе: сравнивать не с чем."));
    run->ComparisonRaws(feedPrgID, fdsRcpsRawX);
    QHash<QPair<int, int>, double> pct;
    // Shares are kept unrounded; the handler rounds them to kDigits when it prints.
    for (const auto& [rcp, raw, share] : run->ComparisonShares(feedPrgID))
        pct.insert({rcp, raw}, share);
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report = FEnv.Print.NewReport(
        {{QStringLiteral("frdsRcpProposRcpList"), &fdsRcpsX}, {QStringLiteral("frdsRcpProposRawDistinct"), &fdsRcpsRawX}});
    report->LoadTemplate(QStringLiteral("MixedFeed/MixedFeedFeedPrgCompare"));
    SetProposalVariables(*report);
    report->SetValueHandler([this, pct](const QString& name, QVariant& value) {
        const bool base = name.compare(QLatin1String("BaseRcpPercent"), Qt::CaseInsensitive) == 0;
        if (!base && name.compare(QLatin1String("RcpPercent"), Qt::CaseInsensitive) != 0)
            return false;
        const int raw = fdsRcpsRawX.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        // One row of fdsRcpsX carries both IDs: BASED_ON finds the base recipe's share and DOC_ID
        // the recipe's own. A raw that one of them lacks prints as 0, so the two columns can be
        // compared.
        const int rcp = fdsRcpsX.FieldByName(base ? QStringLiteral("BASED_ON") : QStringLiteral("DOC_ID")).AsInteger();
        value = Round(pct.value({rcp, raw}, 0.0), kDigits);
        return true;
    });
    ShowReport(*report, caption);
}

// A master and detail print: as the report moves through the marked recipes in fdsRcpsX, the hook
// refills fdsRcpsRawX with the entries of the current one.
void TAbstRcpListDM::PrintUserActions(int docType)
{
    std::unique_ptr<IRcpListReportRun> run = BeginRun();
    const auto cleanUp = ScopeExit([&] { EndRun(run); });
    // The marked recipes, then for each the entries naming it ("STRNUM" or (ID=n)).
    run->MarkedRecipes(docType, fdsRcpsX);
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    // The hook borrows the run by reference, so it must be removed before EndRun releases the run.
    IRcpListReportRun& reads = *run;
    fdsRcpsX.AfterScroll = [this, &reads](TDataSet*) {
        if (!fdsRcpsX.Active() || fdsRcpsX.IsEmpty())
            return;
        reads.UserActions(fdsRcpsX.FieldByName(QStringLiteral("STRNUM")).AsString(),
                          fdsRcpsX.FieldByName(QStringLiteral("RCP_ID")).AsInteger(), fdsRcpsRawX);
    };
    // Declared after cleanUp and so run before it: the hook is gone by the time the tables close
    // and the run is released.
    const auto unhook = ScopeExit([this] { fdsRcpsX.AfterScroll = nullptr; });
    fdsRcpsX.First();
    // Called by hand so that the first recipe's entries are loaded whether or not First() moved
    // the cursor.
    fdsRcpsX.AfterScroll(&fdsRcpsX);
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report =
        FEnv.Print.NewReport({{QStringLiteral("frxSelectedRcps"), &fdsRcpsX}, {QStringLiteral("frxUserActions"), &fdsRcpsRawX}});
    report->LoadTemplate(QStringLiteral("Common/RcpsUserActions"));
    ShowReport(*report, LC("Действия пользователей с рецептами"));
}
