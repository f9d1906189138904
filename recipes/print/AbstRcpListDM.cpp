#include "recipes/print/AbstRcpListDM.h"

#include "core/DataSetHelpers.h"
#include "core/ProgramSettings.h"
#include "core/QueryHelpers.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QDate>
#include <QHash>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr int kDigits = 3;
// The price key of the procedures' total rows.
constexpr double kTotalPrice = -10000;

double Round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

QString ShortDate(TDateTime d) { return DateTimeToQt(d).date().toString(QStringLiteral("dd.MM.yyyy")); }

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
    static qint64 PriceKey(double price) { return std::llround(price * 100); }
    const TCell* Find(int raw, double price, int column) const
    {
        const auto it = Cells.find({raw, PriceKey(price), column});
        return it != Cells.end() ? &it->second : nullptr;
    }
    QString ColumnField;
    bool ByPrice = false;
};

TAbstRcpListDM::TAbstRcpListDM(TRcpListReportEnv env) : FEnv(std::move(env))
{
    for (TpFIBDataSet* ds : {&fdsMain, &fdsRcpsX, &fdsRcpsRawX, &fdsRbyX})
        ds->SetDatabase(FEnv.Database);
}

TAbstRcpListDM::~TAbstRcpListDM() = default;

void TAbstRcpListDM::PrintReport(int reportType, const std::vector<int>& rcps, int docType, TDateTime start,
                                 TDateTime finish, const QString& reportTypeName)
{
    FReportTypeName = reportTypeName;
    TRcpListReportParams p;
    p.comment = FReportParams.comment;
    p.Plan = FReportParams.Plan;
    p.RepType = reportType;
    p.start = FReportParams.start != 0 ? FReportParams.start : start;
    p.finish = FReportParams.finish != 0 ? FReportParams.finish : finish;
    p.SelMode = static_cast<int>(rcps.size());
    p.Rcps = rcps;
    p.DocType = docType;
    if (FEnv.SelectReport)
        FEnv.SelectReport(p, [this](const TRcpListReportParams& chosen) { BuildRawReport(chosen); });
    else
        BuildRawReport(p);
}

void TAbstRcpListDM::FillIDList(const TRcpListReportParams& p, TFbTransaction& tran, int issue) const
{
    TFbDatabase* db = FEnv.Database;
    ExecFIBSQL(db, QStringLiteral("delete from TTBL_IDLIST where ISSUE = ?"), {issue}, &tran);
    if (p.SelMode != 0) {
        for (const int id : p.Rcps)
            ExecFIBSQL(db, QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) values (?, ?)"), {issue, id}, &tran);
        return;
    }
    // The period's recipes: those made in it, or in production mode those produced in it.
    const bool produced = FEnv.SAcctEnabled && !p.Plan;
    ExecFIBSQL(db,
               (produced ? QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) select distinct %1, d.DOC_ID from DOC_DCT d "
                                          "where d.DOC_TYPE_ID = ? and exists (select 1 from \"QZW Rcp Make\" m where "
                                          "m.RCP_ID = d.DOC_ID and m.XDATE between ? and ? and m.QNT > 0)")
                         : QStringLiteral("insert into TTBL_IDLIST (ISSUE, DID) select distinct %1, d.DOC_ID from DOC_DCT d "
                                          "where d.DOC_TYPE_ID = ? and d.CDATE between ? and ?"))
                   .arg(issue),
               {p.DocType, DateTimeToQt(p.start), DateTimeToQt(p.finish)}, &tran);
}

int TAbstRcpListDM::NewIssue() const
{
    return ExecFIBSQLCommit(FEnv.Database, QStringLiteral("select gen_id(TTBL_ISSUE_GEN, 1) from RDB$DATABASE"))
        ->Fields(0)
        .AsInteger();
}

void TAbstRcpListDM::BuildRawReport(const TRcpListReportParams& p)
{
    const TKind kind = KindOf(p.RepType);
    if (!kind.Template)
        throw ERcpPrintRefused(LC("Отчёт этого вида не строится без учёта выработки."));
    if (p.finish < p.start)
        throw ERcpPrintRefused(LC("Окончание периода ранее начала!"));
    if (p.RepType == rtROBYWG || p.RepType == rtROBYWG_INC) {
        BuildBrigadeReport(p);
        return;
    }
    if (p.SelMode != 0 && p.Rcps.empty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    FReportParams = p;
    const TProgramSettings* settings = FEnv.Print.Settings;
    const bool byPrice = settings && settings->MakeReportsByPrice();
    // Production is counted only where the storage accounting keeps it.
    const int sa = FEnv.SAcctEnabled && !p.Plan ? 1 : 0;
    const int singleRawOutput = !byPrice && p.RepType != rtRAWO1 ? 1 : 0;
    TFbDatabase* db = FEnv.Database;
    const int issue = NewIssue();
    TFbTransaction tran(db);
    tran.StartTransaction();
    const auto cleanUp = ScopeExit([&] { EndRun(tran); });
    FillIDList(p, tran, issue);
    // Marked recipes another workstation deleted meanwhile count nothing: the user is told.
    if (p.SelMode != 0) {
        const int gone = ExecFIBSQL(db,
                                    QStringLiteral("select count(*) from TTBL_IDLIST t where t.ISSUE = ? and not exists "
                                                   "(select 1 from RCPLIST l where l.RCP_ID = t.DID)"),
                                    {issue}, &tran)
                             ->Fields(0)
                             .AsInteger();
        if (gone == static_cast<int>(p.Rcps.size()))
            throw ERcpPrintRefused(LC("Выбранные рецепты удалены с другого рабочего места: отчёт не из чего строить."));
        if (gone > 0)
            FEnv.Print.Inform(Fmt(LC("Рецептов, удалённых с другого рабочего места после выбора: %d. Отчёт построен без них."),
                                  gone));
    }
    const QString args = QStringLiteral("(:SDATE, :EDATE, :ISSUE, :SA, :DOC_TYPE, :DIGITS, :SINGLERAWOUTPUT)");
    const auto bind = [&](TpFIBDataSet& ds) {
        ds.SetTransaction(&tran);
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, QVariant>>{{"SDATE", DateTimeToQt(p.start)},
                                                                     {"EDATE", DateTimeToQt(p.finish)},
                                                                     {"ISSUE", issue},
                                                                     {"SA", sa},
                                                                     {"DOC_TYPE", p.DocType},
                                                                     {"DIGITS", kDigits},
                                                                     {"SINGLERAWOUTPUT", singleRawOutput}})
            if (TFIBParam* param = ds.FindParam(QString::fromLatin1(name)))
                param->SetValue(value);
    };
    const bool cross = p.RepType == rtRAWBYP || p.RepType == rtRAWBYRCP;
    TpFIBDataSet& main = cross ? fdsRbyX : fdsMain;
    main.SetSelectSQL(QStringLiteral("select * from sp_report_") + QString::fromLatin1(kind.Suffix) + args);
    bind(main);
    main.Open();
    if (main.IsEmpty() || (p.RepType == rtRAWO1 && main.RecordCount() <= 1))
        throw ERcpPrintRefused(NoData());

    std::vector<TRcpReportDataSet> dataSets;
    if (cross) {
        FCross = std::make_unique<TCross>();
        FCross->ByPrice = byPrice;
        FCross->ColumnField = p.RepType == rtRAWBYP ? QStringLiteral("PROD_ID") : QStringLiteral("RCP_ID");
        for (main.First(); !main.Eof(); main.Next())
            FCross->Cells[{main.FieldByName(QStringLiteral("RAW_ID")).AsInteger(),
                           TCross::PriceKey(main.FieldByName(QStringLiteral("PRICE")).AsFloat()),
                           main.FieldByName(FCross->ColumnField).AsInteger()}] =
                TCross::TCell{main.FieldByName(QStringLiteral("QNT_WLOST")).AsFloat(),
                              main.FieldByName(QStringLiteral("RAW_COST")).AsFloat()};
        // The columns: the products of the recipes with their tonnes, or the recipes; in production
        // mode the tonnes produced in the period, and only what was produced.
        if (p.RepType == rtRAWBYP)
            fdsRcpsX.SetSelectSQL(QStringLiteral(
                "select p.RAW_ID as PROD_ID, p.KPROD, sum(l.QNT) as SUMX from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l\n"
                "join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                "left join V_PROD_GROUPS g on g.PROD_GROUP_ID = p.PROD_GROUP_ID\n"
                "group by p.RAW_ID, p.KPROD\n"
                "order by max(g.SEQUENCE_ID), max(p.PROD_SEQUENCE_ID), p.KPROD"));
        else
            fdsRcpsX.SetSelectSQL(QStringLiteral(
                "select l.RCP_ID, p.KPROD, l.QNT as SUMX, d.STRNUM, c.CLIENT_NAME from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l\n"
                "join DOC_DCT d on d.DOC_ID = l.RCP_ID\n"
                "left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                "left join V_PROD_GROUPS g on g.PROD_GROUP_ID = p.PROD_GROUP_ID\n"
                "left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID\n"
                "order by g.SEQUENCE_ID, p.PROD_SEQUENCE_ID, p.KPROD, d.DOC_NUM"));
        bind(fdsRcpsX);
        fdsRcpsX.Open();
        fdsRcpsRawX.SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME, PRICE, QNT, QNT_WLOST, COST, EXTERNAL_ID "
                                                "from sp_report_out_raw")
                                 + args + QStringLiteral(" where IS_SUMMARY = 0"));
        bind(fdsRcpsRawX);
        fdsRcpsRawX.Open();
        dataSets = {{QStringLiteral("frdsRcpsX"), &fdsRcpsX}, {QStringLiteral("frdsRcpsRawX"), &fdsRcpsRawX}};
    } else {
        RawCost = RawQnt = RawQntWLost = 0;
        for (main.First(); !main.Eof(); main.Next())
            if (p.RepType == rtRAWO1 && main.FieldByName(QStringLiteral("IS_SUMMARY")).AsInteger() == 0) {
                RawCost += Round(main.FieldByName(QStringLiteral("COST")).AsFloat(), 2);
                RawQnt += main.FieldByName(QStringLiteral("QNT")).AsFloat();
                RawQntWLost += main.FieldByName(QStringLiteral("QNT_WLOST")).AsFloat();
            }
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
    report->SetValueHandler([this, cross](const QString& name, QVariant& value) {
        if (cross)
            return CrossValue(name, value);
        value = RawOutputValue(name);
        return value.isValid();
    });
    ShowReport(*report, FReportTypeName);
}

void TAbstRcpListDM::BuildBrigadeReport(const TRcpListReportParams& p)
{
    // The brigade's production records, not the recipes' plan: the selection is the brigade.
    FReportParams = p;
    FReportParams.SelMode = 0;
    TFbDatabase* db = FEnv.Database;
    TFbTransaction tran(db);
    tran.StartTransaction();
    const auto cleanUp = ScopeExit([&] { EndRun(tran); });
    const auto open = [&](TpFIBDataSet& ds, const QString& sql) {
        ds.SetTransaction(&tran);
        ds.SetSelectSQL(sql);
        ds.ParamByName(QStringLiteral("SDATE")).SetValue(DateTimeToQt(p.start));
        ds.ParamByName(QStringLiteral("EDATE")).SetValue(DateTimeToQt(p.finish));
        ds.ParamByName(QStringLiteral("WGROUP")).SetValue(p.wgroup);
        ds.Open();
    };
    open(fdsMain, QStringLiteral("select * from \"sp_ReportRawByWg\"(:SDATE, :EDATE, :WGROUP)"));
    if (fdsMain.IsEmpty())
        throw ERcpPrintRefused(NoData());
    // The cells by unit and day; day 0 is the unit's total, unit 0 the day's.
    std::map<int, std::map<qint64, std::pair<double, double>>> cells;
    for (fdsMain.First(); !fdsMain.Eof(); fdsMain.Next()) {
        const TField& day = fdsMain.FieldByName(QStringLiteral("XDATE"));
        const qint64 key = day.IsNull() ? 0 : DateTimeToQt(day.AsDateTime()).date().toJulianDay();
        cells[fdsMain.FieldByName(QStringLiteral("UNIT_ID")).AsInteger()][key] = {
            fdsMain.FieldByName(QStringLiteral("QNT")).AsFloat(), fdsMain.FieldByName(QStringLiteral("IQNT")).AsFloat()};
    }
    const QString records = QStringLiteral(
        " from \"QZW Rcp Make\" m where m.WGROUP_ID = :WGROUP and m.XDATE between :SDATE and :EDATE and m.QNT > 0 ");
    open(fdsRcpsX, QStringLiteral("select m.XDATE") + records + QStringLiteral("group by m.XDATE order by m.XDATE"));
    open(fdsRcpsRawX, QStringLiteral("select m.UNIT_ID") + records + QStringLiteral("group by m.UNIT_ID order by m.UNIT_ID"));
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report =
        FEnv.Print.NewReport({{QStringLiteral("frdsRODates"), &fdsRcpsX}, {QStringLiteral("frdsROUnits"), &fdsRcpsRawX}});
    report->LoadTemplate(QStringLiteral("Common/RawMaterialsReports/RawSummaryByWG"));
    SetCommonVariables(*report);
    report->SetVariable(QStringLiteral("Digits"), kDigits);
    report->SetStrVariable(QStringLiteral("Executor"), FEnv.Executor);
    report->SetStrVariable(QStringLiteral("ReportName"), FReportTypeName);
    report->SetValueHandler([this, cells](const QString& name, QVariant& value) {
        const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (is("Brigade")) {
            value = FReportParams.wgroup;
            return true;
        }
        const qint64 day = fdsRcpsX.Active() && !fdsRcpsX.IsEmpty()
                               ? DateTimeToQt(fdsRcpsX.FieldByName(QStringLiteral("XDATE")).AsDateTime()).date().toJulianDay()
                               : 0;
        const int unit = fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty()
                             ? fdsRcpsRawX.FieldByName(QStringLiteral("UNIT_ID")).AsInteger()
                             : 0;
        const auto cell = [&](qint64 d, int u, bool cumulative) {
            double found = 0;
            if (const auto days = cells.find(u); days != cells.end()) {
                if (!cumulative || d == 0) {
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

void TAbstRcpListDM::EndRun(TFbTransaction& tran)
{
    for (TpFIBDataSet* ds : {&fdsMain, &fdsRcpsX, &fdsRcpsRawX, &fdsRbyX})
        ds->Close();
    FCross.reset();
    if (tran.Active())
        tran.Rollback();
}

void TAbstRcpListDM::SetProposalVariables(IRcpReport& report) const
{
    report.SetStrVariable(QStringLiteral("Enterprise"), FEnv.Enterprise);
    report.SetStrVariable(QStringLiteral("EnterprisePhones"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->EnterprisePhones() : QString());
    report.SetStrVariable(QStringLiteral("CurrencyName"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->CurrencyShortName() : QString());
}

void TAbstRcpListDM::ShowReport(IRcpReport& report, const QString& caption) const
{
    report.Prepare(true);
    report.Show(caption);
    if (FEnv.Print.DocumentShown)
        FEnv.Print.DocumentShown();
}

void TAbstRcpListDM::SetCommonVariables(IRcpReport& report) const
{
    const QString period = FReportParams.SelMode != 0
                               ? FReportParams.comment
                               : Fmt(LCReport("За период с %s по %s"), ShortDate(FReportParams.start), ShortDate(FReportParams.finish));
    report.SetStrVariable(QStringLiteral("Period"), period);
    report.SetStrVariable(QStringLiteral("CurrencyName"),
                          FEnv.Print.Settings ? FEnv.Print.Settings->CurrencyShortName() : QString());
    report.SetStrVariable(QStringLiteral("Enterprise"), FEnv.Enterprise);
}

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

bool TAbstRcpListDM::CrossValue(const QString& name, QVariant& value)
{
    if (!FCross)
        return false;
    const auto is = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    const int raw = fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty() ? fdsRcpsRawX.FieldByName(QStringLiteral("RAW_ID")).AsInteger() : 0;
    const double price = FCross->ByPrice && fdsRcpsRawX.Active() && !fdsRcpsRawX.IsEmpty()
                             ? fdsRcpsRawX.FieldByName(QStringLiteral("PRICE")).AsFloat()
                             : -1.0;
    if (is("Cell")) {
        const int column = fdsRcpsX.Active() && !fdsRcpsX.IsEmpty() ? fdsRcpsX.FieldByName(FCross->ColumnField).AsInteger() : 0;
        const TCross::TCell* cell = FCross->Find(raw, price, column);
        const double qnt = cell ? Round(cell->QntWLost, kDigits) : 0;
        // A cell that rounds to nothing prints empty.
        value = qnt == 0 ? QVariant() : QVariant(qnt);
        return true;
    }
    const auto total = [&](int rawID) { return FCross->Find(rawID, kTotalPrice, 0); };
    if (is("IngQuantity") || is("IngCost")) {
        // By price a raw's row is its own; else the raw's total over the columns.
        double qnt = 0, cost = 0;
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
        value = t ? (is("CostTotal") ? Round(t->Cost, 2) : Round(t->QntWLost, kDigits)) : 0.0;
        return true;
    }
    return false;
}

void TAbstRcpListDM::PrintCommPropos(const QString& caption, const std::vector<int>& rcps)
{
    if (rcps.empty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    TFbDatabase* db = FEnv.Database;
    const int issue = NewIssue();
    TFbTransaction tran(db);
    tran.StartTransaction();
    const auto cleanUp = ScopeExit([&] { EndRun(tran); });
    // The recipes go into the id list of this run, never committed.
    TRcpListReportParams ids;
    ids.SelMode = 1;
    ids.Rcps = rcps;
    FillIDList(ids, tran, issue);
    const auto open = [&](TpFIBDataSet& ds, const QString& sql) {
        ds.SetTransaction(&tran);
        ds.SetSelectSQL(sql);
        ds.ParamByName(QStringLiteral("ISSUE")).SetValue(issue);
        if (TFIBParam* trace = ds.FindParam(QStringLiteral("TRACE")))
            trace->SetValue(&ds == &fdsRbyX ? 1 : 0);
        ds.Open();
    };
    // The columns: the recipes still there.
    // A recipe without a printable number is titled by its product's code and its number.
    open(fdsRcpsX, QStringLiteral("select d.DOC_ID, d.STRNUM, coalesce(nullif(trim(d.STRNUM), ''),\n"
                                  "  coalesce(p.KPROD, '') || '-' || coalesce(d.DOC_NUM, 0)) as RCP_NAME\n"
                                  "from TTBL_IDLIST t join DOC_DCT d on d.DOC_ID = t.DID\n"
                                  "join RCPLIST l on l.RCP_ID = d.DOC_ID left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
                                  "where t.ISSUE = :ISSUE order by d.DOC_ID"));
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Выбранные рецепты удалены с другого рабочего места: отчёт не из чего строить."));
    // The raws of the compositions (not the concentrate line, not an empty share),
    // named as the archive names them: a nested recipe by its number.
    open(fdsRcpsRawX, QStringLiteral(
        "select rep.RAW_ID, min(coalesce(nd.STRNUM, iif(r.RAW_SHORT_NAME starting with '#$%^&*', d.RAW_NAME,\n"
        "  coalesce(r.RAW_SHORT_NAME, d.RAW_NAME)))) as RAW_NAME,\n"
        "  min(coalesce(r.RAW_SEQUENCE_ID, p.PROD_SEQUENCE_ID + 79000000)) as SEQ\n"
        "from TTBL_IDLIST t join RCPREP rep on rep.RCP_ID = t.DID\n"
        "left join DOC_DCT nd on nd.DOC_ID = rep.DOC_ID\n"
        "left join V_RAW_DICT_RAW r on r.RAW_ID = rep.RAW_ID left join V_RAW_DICT d on d.RAW_ID = rep.RAW_ID\n"
        "left join V_PROD_DICT p on p.RAW_ID = rep.RAW_ID\n"
        "where t.ISSUE = :ISSUE and rep.RAW_ID <> 100 and round(coalesce(rep.RAW_PERCENT, 0), 6) <> 0\n"
        "group by rep.RAW_ID order by 3, 2"));
    // The printable nutrients of the recipes, the trace elements apart.
    const QString nutrients = QStringLiteral(
        "select q.QLT_ID, min(v.QLT_SHORT_NAME) as QLT_SHORT_NAME, min(m.MEASURE_NAME) as MEASURE_NAME,\n"
        "  min(v.SEQUENCE_ID) as SEQ\n"
        "from TTBL_IDLIST t join RCPCORRQ q on q.RCP_ID = t.DID join V_QLT_DICT v on v.QLT_ID = q.QLT_ID\n"
        "left join V_MEA_DICT m on m.MEASURE_ID = coalesce(q.MEASURE_ID, v.MEASURE_ID)\n"
        "where t.ISSUE = :ISSUE and q.PRINTABLE = 1 and q.QLT_ID_2 is null and v.IS_TRACE_ELEMENT = :TRACE\n"
        "group by q.QLT_ID order by 4, 1");
    open(fdsMain, nutrients);
    open(fdsRbyX, nutrients);
    // The cells, read once: shares, nutrient values, prices without VAT.
    QHash<QPair<int, int>, double> pct, qlt;
    QHash<int, double> price;
    const auto read = [&](const QString& sql, const std::function<void(TFbQuery&)>& take) {
        IGCFIBQuery q = ExecFIBSQL(db, sql, {issue}, &tran);
        for (; !q->Eof(); q->Next())
            take(*q);
    };
    read(QStringLiteral("select rep.RCP_ID, rep.RAW_ID, sum(rep.RAW_PERCENT), max(coalesce(r.ROUND_DIGITS, 3))\n"
                        "from TTBL_IDLIST t join RCPREP rep on rep.RCP_ID = t.DID\n"
                        "left join V_RAW_DICT_RAW r on r.RAW_ID = rep.RAW_ID where t.ISSUE = ?\n"
                        "group by rep.RCP_ID, rep.RAW_ID"),
         [&](TFbQuery& q) {
             // A raw the recipe does not take prints empty.
             if (const double share = Round(q.Fields(2).AsDouble(), q.Fields(3).AsInteger()); share != 0)
                 pct.insert({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()}, share);
         });
    read(QStringLiteral("select q.RCP_ID, q.QLT_ID, q.QLT_IN_CALC, coalesce(q.ROUND_DIGITS, 2) from TTBL_IDLIST t\n"
                        "join RCPCORRQ q on q.RCP_ID = t.DID where t.ISSUE = ? and q.QLT_ID_2 is null"),
         [&](TFbQuery& q) {
             qlt.insert({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()},
                        Round(q.Fields(2).AsDouble(), q.Fields(3).AsInteger()));
         });
    read(QStringLiteral("select o.RCP_ID, o.VAL from TTBL_IDLIST t join RCP_OVP o on o.RCP_ID = t.DID\n"
                        "where t.ISSUE = ? and o.DOC_TYPE_ID = 21 and bin_and(o.FLAG, 8) <> 0"),
         [&](TFbQuery& q) { price.insert(q.Fields(0).AsInteger(), Round(q.Fields(1).AsDouble(), 2)); });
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

void TAbstRcpListDM::PrintFeedPrgComparison(const QString& caption, int feedPrgID)
{
    TFbDatabase* db = FEnv.Database;
    TFbTransaction tran(db);
    tran.StartTransaction();
    const auto cleanUp = ScopeExit([&] { EndRun(tran); });
    // The columns: the programme's recipes beside their base recipes, only
    // for a programme based on another.
    fdsRcpsX.SetTransaction(&tran);
    fdsRcpsX.SetSelectSQL(QStringLiteral(
        "select d.DOC_ID, d.STRNUM, p.FEED_PRG_NAME, b.FEED_PRG_NAME as BASE_FEED_PRG_NAME, l.BASED_ON,\n"
        "  bd.STRNUM as BASE_STRNUM\n"
        "from FEED_PRG_RCP f join FEED_PRG_LIST p on p.FEED_PRG_ID = f.FEED_PRG_ID\n"
        "join FEED_PRG_LIST b on b.FEED_PRG_ID = p.BASED_ON\n"
        "join DOC_DCT d on d.DOC_ID = f.RCP_ID join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
        "left join DOC_DCT bd on bd.DOC_ID = l.BASED_ON\n"
        "where f.FEED_PRG_ID = :FEED_PRG_ID order by d.DOC_ID"));
    fdsRcpsX.ParamByName(QStringLiteral("FEED_PRG_ID")).SetValue(feedPrgID);
    fdsRcpsX.Open();
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Кормовая программа не основана на другой программе: сравнивать не с чем."));
    fdsRcpsRawX.SetTransaction(&tran);
    fdsRcpsRawX.SetSelectSQL(QStringLiteral(
        "select distinct r.RAW_ID, coalesce(v.RAW_NAME, '') as RAW_NAME from FEED_PRG_RCP f\n"
        "join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
        "join RCPREP r on r.RCP_ID = l.RCP_ID or r.RCP_ID = l.BASED_ON\n"
        "left join V_RAW_DICT v on v.RAW_ID = r.RAW_ID\n"
        "where f.FEED_PRG_ID = :FEED_PRG_ID and r.RAW_ID <> 100 and round(coalesce(r.RAW_PERCENT, 0), 6) <> 0\n"
        "order by 2"));
    fdsRcpsRawX.ParamByName(QStringLiteral("FEED_PRG_ID")).SetValue(feedPrgID);
    fdsRcpsRawX.Open();
    QHash<QPair<int, int>, double> pct;
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select r.RCP_ID, r.RAW_ID, sum(r.RAW_PERCENT) from RCPREP r\n"
                                              "where r.RCP_ID in (select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = ?\n"
                                              "  union select l.BASED_ON from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID\n"
                                              "  where f.FEED_PRG_ID = ? and l.BASED_ON is not null)\n"
                                              "group by r.RCP_ID, r.RAW_ID"),
                               {feedPrgID, feedPrgID}, &tran);
    for (; !q->Eof(); q->Next())
        pct.insert({q->Fields(0).AsInteger(), q->Fields(1).AsInteger()}, q->Fields(2).AsDouble());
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
        const int rcp = fdsRcpsX.FieldByName(base ? QStringLiteral("BASED_ON") : QStringLiteral("DOC_ID")).AsInteger();
        value = Round(pct.value({rcp, raw}, 0.0), kDigits);
        return true;
    });
    ShowReport(*report, caption);
}

void TAbstRcpListDM::PrintUserActions(int docType)
{
    TFbDatabase* db = FEnv.Database;
    TFbTransaction tran(db);
    tran.StartTransaction();
    const auto cleanUp = ScopeExit([&] { EndRun(tran); });
    // The marked recipes, then for each the entries naming it ("STRNUM" or (ID=n)).
    fdsRcpsX.SetTransaction(&tran);
    fdsRcpsX.SetSelectSQL(QStringLiteral(
        "select s.RCP_ID, d.DOC_NUM, p.KPROD, d.STRNUM, d.CDATE, d.COMMENT from SEL_RCPLIST s\n"
        "join DOC_DCT d on d.DOC_ID = s.RCP_ID join RCPLIST l on l.RCP_ID = s.RCP_ID\n"
        "left join V_PROD_DICT p on p.RAW_ID = l.PROD_ID\n"
        "where s.DOC_TYPE_ID = :DOC_TYPE and s.USER_ID = "
        "coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)\n"
        "order by d.CDATE"));
    fdsRcpsX.ParamByName(QStringLiteral("DOC_TYPE")).SetValue(docType);
    fdsRcpsX.Open();
    if (fdsRcpsX.IsEmpty())
        throw ERcpPrintRefused(LC("Не выбраны рецепты для подготовки отчета"));
    fdsRcpsRawX.SetTransaction(&tran);
    fdsRcpsRawX.SetSelectSQL(QStringLiteral(
        "select m.MOMENT, m.CONTEXT, m.MSG, m.PB_USER as USERNAME from LOG_MESSAGES m\n"
        "where ((m.LMT_ID in (2, 5, 6) and m.CONTEXT like :P1 escape '\\') or m.MSG like :P1 escape '\\'\n"
        "  or m.CONTEXT like :P2 or m.MSG like :P2)\n"
        "order by m.MOMENT"));
    fdsRcpsX.AfterScroll = [this](TDataSet*) {
        if (!fdsRcpsX.Active() || fdsRcpsX.IsEmpty())
            return;
        fdsRcpsRawX.Close();
        fdsRcpsRawX.ParamByName(QStringLiteral("P1"))
            .SetValue(QStringLiteral("%\"%1\"%").arg(EscapeLikeText(fdsRcpsX.FieldByName(QStringLiteral("STRNUM")).AsString())));
        fdsRcpsRawX.ParamByName(QStringLiteral("P2"))
            .SetValue(QStringLiteral("%(ID=%1)%").arg(fdsRcpsX.FieldByName(QStringLiteral("RCP_ID")).AsInteger()));
        fdsRcpsRawX.Open();
    };
    const auto unhook = ScopeExit([this] { fdsRcpsX.AfterScroll = nullptr; });
    fdsRcpsX.First();
    fdsRcpsX.AfterScroll(&fdsRcpsX);
    if (!FEnv.Print.NewReport)
        return;
    std::unique_ptr<IRcpReport> report =
        FEnv.Print.NewReport({{QStringLiteral("frxSelectedRcps"), &fdsRcpsX}, {QStringLiteral("frxUserActions"), &fdsRcpsRawX}});
    report->LoadTemplate(QStringLiteral("Common/RcpsUserActions"));
    ShowReport(*report, LC("Действия пользователей с рецептами"));
}
