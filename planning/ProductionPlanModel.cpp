#include "planning/ProductionPlanModel.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Raw ids that never stand for a raw material to buy: the concentrate line
// and the phytase line.
constexpr int kConcentrateRaw = 100;
constexpr int kPhytaseRaw = 110;
constexpr int kRacionDocType = 24;
// Products sort after the raw materials.
constexpr int kProductSequenceOffset = 79000000;

double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

QVariant DateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

double TPlanRecipeRow::FactQnt() const { return Sum(Days); }
double TPlanRawRow::FactQnt() const { return Sum(Days); }

double TPlanRawRow::CumulatedUpTo(int day) const
{
    double sum = 0;
    for (int i = 0; i <= day && i < static_cast<int>(Days.size()); ++i)
        sum += Days[static_cast<size_t>(i)];
    return sum;
}

TProductionPlanModel::TProductionPlanModel(TFbDatabase* db, TPlanScope scope) : FDb(db), FScope(scope)
{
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

int TProductionPlanModel::DayCount() const
{
    if (!FStart.isValid() || !FEnd.isValid() || FEnd < FStart)
        return 0;
    return WorkDaysBetween() + 1;
}

int TProductionPlanModel::DayIndex(const QDate& day) const
{
    if (!day.isValid() || !FStart.isValid())
        return -1;
    const qint64 i = FStart.daysTo(day);
    return i >= 0 && i < DayCount() ? static_cast<int>(i) : -1;
}

bool TProductionPlanModel::IsLongPeriod(const QDate& start, const QDate& end)
{
    return start.isValid() && end.isValid() && start.daysTo(end) >= 32;
}

void TProductionPlanModel::DefaultPeriod(const QDate& today, QDate& start, QDate& end)
{
    start = QDate(today.year(), today.month(), 1);
    end = start.addDays(30);
}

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
    FDetailByDays = FScope.Kind == TPlanKind::pkRecipes && FScope.DocType != kRacionDocType ? detailByDays : false;
    if (FScope.Kind != TPlanKind::pkRacionFeedPrg)
        SeedPlanSelection();
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::ChangePeriod(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        throw EProductionPlan(LC("Не задан расчетный период."));
    if (end < start)
        throw EProductionPlan(LC("Конец периода раньше его начала."));
    SavePlan();
    FStart = start;
    FEnd = end;
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::SetDetailByDays(bool on)
{
    FDetailByDays = on && FScope.Kind == TPlanKind::pkRecipes;
    CalcRequirements();
}

void TProductionPlanModel::SeedPlanSelection()
{
    auto tran = CreateReadCommittedTransaction(FDb);
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select count(*) from SEL_PRODPLAN where DOC_TYPE_ID = ? and USER_ID = ?"),
                               {FScope.DocType, FScope.UserID}, tran.get());
    if (q->Fields(0).AsInteger() == 0)
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into SEL_PRODPLAN (RCP_ID, DOC_TYPE_ID, USER_ID) select sr.RCP_ID, "
                                  "sr.DOC_TYPE_ID, sr.USER_ID from SEL_RCPLIST sr where (sr.DOC_TYPE_ID = ?) and "
                                  "(sr.USER_ID = ?)"),
                   {FScope.DocType, FScope.UserID}, tran.get());
    tran->Commit();
}

QString TProductionPlanModel::PlanListSql() const
{
    if (FScope.Kind == TPlanKind::pkRacionFeedPrg)
        return QStringLiteral(
            "select distinct d.DOC_ID, d.COMMENT, rd.RAW_NAME, d.STRNUM, d.CLIENT_ID, c.CLIENT_NAME, "
            "(select first 1 p.QNT from PRODUCTION_PLAN p where p.RCP_ID = d.DOC_ID and p.USER_ID = ? and "
            "p.XDATE is null), l.QNT, "
            "(select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 15), "
            "(select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 16), d.DOC_NUM "
            "from FEED_PRG_LIST fl join FEED_PRG_RCP fr on fr.FEED_PRG_ID = fl.FEED_PRG_ID "
            "join DOC_DCT d on d.DOC_ID = fr.RCP_ID join RCPLIST l on l.RCP_ID = d.DOC_ID "
            "left join V_RAW_DICT rd on rd.RAW_ID = l.PROD_ID left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID "
            "where coalesce(fl.SEL, 0) <> 0 and d.DOC_TYPE_ID = ? order by d.DOC_NUM, d.DOC_ID");
    return QStringLiteral("select DOC_ID, COMMENT, PROD_TYPE_NAME, STRNUM, CLIENT_ID, CLIENT_NAME, QNT, RCPQNT, "
                          "HEAD_NUMBER, DAYS_COUNT from SP_SEL_PRODUCTION_PLAN_LIST(?, ?)");
}

void TProductionPlanModel::ReadRecipes()
{
    FRecipes.clear();
    auto tran = CreateReadCommittedTransaction(FDb);
    const QVariantList params = FScope.Kind == TPlanKind::pkRacionFeedPrg ? QVariantList{FScope.UserID, FScope.DocType}
                                                                         : QVariantList{FScope.DocType, FScope.UserID};
    std::map<int, size_t> byID;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, PlanListSql(), params, tran.get()); !q->Eof(); q->Next()) {
        TPlanRecipeRow row;
        row.RcpID = q->Fields(0).AsInteger();
        row.Comment = q->Fields(1).AsString();
        row.ProdTypeName = q->Fields(2).AsString();
        row.Strnum = q->Fields(3).AsString();
        row.ClientName = q->Fields(5).AsString();
        row.ReqQnt = q->Fields(6).AsDouble();
        if (IsRacion()) {
            // A ration is planned at its own production quantity.
            row.ReqQnt = q->Fields(7).AsDouble();
            row.HeadNumber = static_cast<int>(std::lround(q->Fields(8).AsDouble()));
            row.DaysCount = static_cast<int>(std::lround(q->Fields(9).AsDouble()));
        }
        byID[row.RcpID] = FRecipes.size();
        FRecipes.push_back(std::move(row));
    }
    SizeDays();
    if (DayCount() > 0) {
        IGCFIBQuery q = ExecFIBSQL(FDb,
                                   QStringLiteral("select RCP_ID, XDATE, QNT from PRODUCTION_PLAN where USER_ID = ? and "
                                                  "XDATE between ? and ?"),
                                   {FScope.UserID, FStart, FEnd}, tran.get());
        for (; !q->Eof(); q->Next()) {
            auto it = byID.find(q->Fields(0).AsInteger());
            const int day = DayIndex(q->Fields(1).AsDate());
            if (it != byID.end() && day >= 0)
                FRecipes[it->second].Days[static_cast<size_t>(day)] = q->Fields(2).AsDouble();
        }
    }
    tran->Commit();
}

QString TProductionPlanModel::LinesSql() const
{
    const QString recipes = FScope.Kind == TPlanKind::pkRacionFeedPrg
                                ? QStringLiteral("select fr.RCP_ID from FEED_PRG_LIST fl join FEED_PRG_RCP fr on "
                                                 "fr.FEED_PRG_ID = fl.FEED_PRG_ID join DOC_DCT dd on dd.DOC_ID = "
                                                 "fr.RCP_ID where coalesce(fl.SEL, 0) <> 0 and dd.DOC_TYPE_ID = ?")
                                : QStringLiteral("select s.RCP_ID from SEL_PRODPLAN s where s.DOC_TYPE_ID = ? and "
                                                 "s.USER_ID = ?");
    return QStringLiteral(
               "select rr.RCP_ID, rr.RAW_ID, coalesce(rr.DOC_ID, 0), rr.RAW_PERCENT, "
               "(select COEFF from SP_GET_COEFF_LOST(rr.RCP_ID, ?, rr.RAW_ID)), "
               "coalesce(nd.STRNUM, rd.RAW_NAME), rd.EXTERNAL_ID, "
               "iif(p.RAW_ID is null, coalesce(rdr.RAW_SEQUENCE_ID, 0), coalesce(p.PROD_SEQUENCE_ID, 0) + %1) "
               "from RCPREP rr join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID "
               "left join RAW_DICT_RAW rdr on rdr.RAW_ID = rr.RAW_ID left join PROD_DICT p on p.RAW_ID = rr.RAW_ID "
               "left join DOC_DCT nd on nd.DOC_ID = rr.DOC_ID "
               "where rr.RCP_ID in (%2) and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (%3, %4)")
        .arg(kProductSequenceOffset)
        .arg(recipes)
        .arg(kConcentrateRaw)
        .arg(kPhytaseRaw);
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
    auto tran = CreateReadCommittedTransaction(FDb);
    QVariantList params{FScope.DocType, FScope.DocType};
    if (FScope.Kind != TPlanKind::pkRacionFeedPrg)
        params << FScope.UserID;
    IGCFIBQuery q = ExecFIBSQL(FDb, LinesSql(), params, tran.get());
    for (; !q->Eof(); q->Next()) {
        const int rcp = q->Fields(0).AsInteger();
        const int raw = q->Fields(1).AsInteger();
        const int doc = q->Fields(2).AsInteger();
        const double pct = q->Fields(3).AsDouble();
        TLine& line = FLines[{raw, rcp}];
        line.Percent += pct;
        line.Coeff = q->Fields(4).IsNull() ? 1.0 : q->Fields(4).AsDouble();
        FRacionVolumes[rcp] += pct;
        if (!seen.contains({raw, doc})) {
            seen.insert({raw, doc});
            keys.push_back({q->Fields(7).AsInteger(), q->Fields(5).AsString(), raw, doc, q->Fields(6).AsString()});
        }
    }
    tran->Commit();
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

void TProductionPlanModel::ReadRequests()
{
    FRequests.clear();
    auto tran = CreateReadCommittedTransaction(FDb);
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select r.PRODUCTION_PLAN_CLIENT_REQ_ID, r.RAW_ID, r.CLIENT_ID, r.USER_ID, r.QNT, r.REQ_DATE, "
                       "rd.RAW_NAME, c.CLIENT_NAME, rd.EXTERNAL_ID, coalesce(rdr.RAW_SEQUENCE_ID, 0) "
                       "from PRODUCTION_PLAN_CLIENT_REQ r left join V_RAW_DICT rd on rd.RAW_ID = r.RAW_ID "
                       "left join RAW_DICT_RAW rdr on rdr.RAW_ID = r.RAW_ID "
                       "left join CLIENTS_DICT c on c.CLIENT_ID = r.CLIENT_ID "
                       "order by r.REQ_DATE, c.CLIENT_NAME, rd.RAW_NAME"),
        {}, tran.get());
    std::vector<std::pair<int, TPlanRawRow>> extra;
    for (; !q->Eof(); q->Next()) {
        TPlanClientRequest r;
        r.ID = q->Fields(0).AsInteger();
        r.RawID = q->Fields(1).AsInteger();
        r.ClientID = q->Fields(2).AsInteger();
        r.UserID = q->Fields(3).AsInteger();
        r.Qnt = q->Fields(4).AsDouble();
        r.ReqDate = q->Fields(5).AsDate();
        r.RawName = q->Fields(6).AsString();
        r.ClientName = q->Fields(7).AsString();
        FRequests.push_back(r);
        // A requested raw material the recipes do not need gets a row of its own.
        const bool known = FindRaw(r.RawID) >= 0 ||
                           std::any_of(extra.begin(), extra.end(), [&](const auto& e) { return e.second.RawID == r.RawID; });
        if (!known) {
            TPlanRawRow row;
            row.RawID = r.RawID;
            row.RawName = r.RawName;
            row.ExternalID = q->Fields(8).AsString();
            extra.emplace_back(q->Fields(9).AsInteger(), std::move(row));
        }
    }
    tran->Commit();
    std::stable_sort(extra.begin(), extra.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& e : extra)
        FRaws.push_back(std::move(e.second));
}

void TProductionPlanModel::ReadRaws()
{
    ReadLines();
    ReadRequests();
    SizeDays();
    // The stock: the user's row of the raw material and the same nested document.
    std::map<std::pair<int, int>, double> stock;
    auto tran = CreateReadCommittedTransaction(FDb);
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select RAW_ID, coalesce(DOC_ID, 0), INIT_QNT from "
                                                   "PRODUCTION_PLAN_REM_RAW where USER_ID = ?"),
                                    {FScope.UserID}, tran.get());
         !q->Eof(); q->Next())
        stock[{q->Fields(0).AsInteger(), q->Fields(1).AsInteger()}] += q->Fields(2).AsDouble();
    tran->Commit();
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
    double share = it->second.Percent;
    if (FScope.DocType == kRacionDocType) {
        // A ration line holds kilograms per head and day: its share of the ration.
        auto v = FRacionVolumes.find(rcpID);
        if (v == FRacionVolumes.end() || v->second == 0)
            return 0;
        share /= v->second;
        return it->second.Coeff * share * qnt;
    }
    return it->second.Coeff * share * qnt * 0.01;
}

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
    if (!std::isfinite(qnt))
        throw EProductionPlan(LC("Наличие сырья должно быть конечным числом."));
    if (qnt < 0)
        throw EProductionPlan(LC("Наличие сырья не может быть отрицательным."));
    FRaws.at(static_cast<size_t>(rawRow)).InitQnt = qnt;
}

// ---------------------------------------------------------------- writing

void TProductionPlanModel::ResyncGenerator()
{
    ExecFIBSQLCommit(FDb, QStringLiteral("select gen_id(PRODUCTION_PLAN_GEN, (select coalesce(max(abs(PRODUCTION_PLAN_ID)), 0) "
                                         "from PRODUCTION_PLAN) - gen_id(PRODUCTION_PLAN_GEN, 0)) from rdb$database"));
}

void TProductionPlanModel::InsertTotal(TFbTransaction& tran, const TPlanRecipeRow& row)
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, XDATE, QNT, FACT_QNT, USER_ID) "
                              "values (gen_id(PRODUCTION_PLAN_GEN, 1), ?, null, ?, ?, ?)"),
               {row.RcpID, row.ReqQnt, row.FactQnt(), FScope.UserID}, &tran);
}

QStringList TProductionPlanModel::SavePlan()
{
    QStringList failed;
    auto tran = CreateReadCommittedTransaction(FDb);
    for (const auto& row : FRecipes) {
        ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN where RCP_ID = ? and USER_ID = ?"),
                   {row.RcpID, FScope.UserID}, tran.get());
        if (row.ReqQnt != 0 || row.FactQnt() != 0) {
            ExecFIBSQL(FDb, QStringLiteral("savepoint PLAN_ROW"), {}, tran.get());
            try {
                InsertTotal(*tran, row);
            } catch (const Exception&) {
                // The generator fell behind the table (keys written by hand or
                // by an older program): bring it level and try once more.
                ExecFIBSQL(FDb, QStringLiteral("rollback to savepoint PLAN_ROW"), {}, tran.get());
                ResyncGenerator();
                try {
                    InsertTotal(*tran, row);
                } catch (const Exception&) {
                    ExecFIBSQL(FDb, QStringLiteral("rollback to savepoint PLAN_ROW"), {}, tran.get());
                    failed << row.Strnum;
                    continue; // only this row is skipped
                }
            }
        }
        if (FStart.isValid()) {
            for (int d = 0; d < static_cast<int>(row.Days.size()); ++d)
                if (row.Days[static_cast<size_t>(d)] != 0)
                    ExecFIBSQL(FDb,
                               QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, XDATE, QNT, USER_ID) "
                                              "values (gen_id(PRODUCTION_PLAN_GEN, 1), ?, ?, ?, ?)"),
                               {row.RcpID, Day(d), row.Days[static_cast<size_t>(d)], FScope.UserID}, tran.get());
        }
    }
    for (const auto& row : FRaws) {
        if (row.DocID != 0)
            ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where DOC_ID = ? and USER_ID = ?"),
                       {row.DocID, FScope.UserID}, tran.get());
        else
            ExecFIBSQL(FDb,
                       QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where RAW_ID = ? and DOC_ID is null and "
                                      "USER_ID = ?"),
                       {row.RawID, FScope.UserID}, tran.get());
        if (row.InitQnt != 0)
            ExecFIBSQL(FDb,
                       QStringLiteral("insert into PRODUCTION_PLAN_REM_RAW (RAW_ID, INIT_QNT, USER_ID, "
                                      "PRODUCTION_PLAN_REM_RAW_ID, DOC_ID) values (?, ?, ?, "
                                      "gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1), ?)"),
                       {row.RawID, row.InitQnt, FScope.UserID, row.DocID != 0 ? QVariant(row.DocID) : QVariant()},
                       tran.get());
    }
    tran->Commit();
    return failed;
}

bool TProductionPlanModel::LoadSelRecipes()
{
    {
        IGCFIBQuery q = ExecFIBSQLCommit(
            FDb, QStringLiteral("select count(*) from SEL_RCPLIST where DOC_TYPE_ID = ? and USER_ID = ?"),
            {FScope.DocType, FScope.UserID});
        if (q->Fields(0).AsInteger() == 0)
            return false;
    }
    SavePlan();
    auto tran = CreateReadCommittedTransaction(FDb);
    ExecFIBSQL(FDb, QStringLiteral("delete from SEL_PRODPLAN where DOC_TYPE_ID = ? and USER_ID = ?"),
               {FScope.DocType, FScope.UserID}, tran.get());
    ExecFIBSQL(FDb,
               QStringLiteral("insert into SEL_PRODPLAN (RCP_ID, DOC_TYPE_ID, USER_ID) select RCP_ID, DOC_TYPE_ID, "
                              "USER_ID from SEL_RCPLIST where DOC_TYPE_ID = ? and USER_ID = ?"),
               {FScope.DocType, FScope.UserID}, tran.get());
    tran->Commit();
    LoadPlanData();
    CalcRequirements();
    return true;
}

void TProductionPlanModel::CleanRemainders()
{
    auto tran = CreateReadCommittedTransaction(FDb);
    for (const char* table : {"PRODUCTION_PLAN", "PRODUCTION_PLAN_REM_RAW", "PRODUCTION_PLAN_CLIENT_REQ"})
        ExecFIBSQL(FDb, QStringLiteral("delete from %1 where USER_ID = ?").arg(QLatin1String(table)), {FScope.UserID},
                   tran.get());
    tran->Commit();
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::ReplaceStock(const std::vector<std::pair<int, double>>& rawStock)
{
    std::map<int, double> combined; // several items of one raw material are summed
    for (const auto& [raw, qnt] : rawStock)
        combined[raw] += qnt;
    // Refused before the old stock is deleted: nothing is written.
    for (const auto& [raw, qnt] : combined)
        if (!std::isfinite(qnt) || qnt < 0)
            throw EProductionPlan(Format(LC("Наличие сырья ID=%d должно быть конечным неотрицательным числом."), {raw}));
    auto tran = CreateReadCommittedTransaction(FDb);
    ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where USER_ID = ?"), {FScope.UserID}, tran.get());
    IGCFIBQuery ins = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("insert into PRODUCTION_PLAN_REM_RAW (RAW_ID, INIT_QNT, USER_ID, PRODUCTION_PLAN_REM_RAW_ID) "
                       "values (?, ?, ?, gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1))"),
        tran.get());
    for (const auto& [raw, qnt] : combined)
        if (qnt != 0)
            ExecPreparedFIBSQL(ins, {raw, qnt, FScope.UserID});
    ins.reset();
    tran->Commit();
    LoadPlanData();
    CalcRequirements();
}

// ---------------------------------------------------------------- client requests

int TProductionPlanModel::AddRequest(int clientID, int rawID, double qnt, const QDate& day)
{
    const int id = static_cast<int>(GenID(FDb, QStringLiteral("PRODUCTION_PLAN_CLIENT_REQ_GEN")));
    ExecFIBSQLCommit(FDb,
                     QStringLiteral("insert into PRODUCTION_PLAN_CLIENT_REQ (PRODUCTION_PLAN_CLIENT_REQ_ID, RAW_ID, "
                                    "CLIENT_ID, QNT, REQ_DATE, USER_ID) values (?, ?, ?, ?, ?, ?)"),
                     {id, rawID, clientID, qnt, DateOrNull(day), FScope.UserID});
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
    ExecFIBSQLCommit(FDb,
                     QStringLiteral("update PRODUCTION_PLAN_CLIENT_REQ set RAW_ID = ?, CLIENT_ID = ?, QNT = ?, "
                                    "REQ_DATE = ? where PRODUCTION_PLAN_CLIENT_REQ_ID = ?"),
                     {rawID, clientID, qnt, DateOrNull(day), requestID});
    SavePlan();
    LoadPlanData();
    CalcRequirements();
}

void TProductionPlanModel::DeleteRequest(int requestID)
{
    ExecFIBSQLCommit(FDb, QStringLiteral("delete from PRODUCTION_PLAN_CLIENT_REQ where PRODUCTION_PLAN_CLIENT_REQ_ID = ?"),
                     {requestID});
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
    SavePlan();
    CalcRequirements();
    std::vector<TPlanClientReportRow> rows;
    for (const TPlanRawRow& r : FRaws) {
        const QString name = r.RawName.trimmed();
        rows.push_back({name, LC("Наличие"), {}, r.InitQnt, {}, {}});
        rows.push_back({name, LC("Потребность"), {}, FDetailByDays ? r.FactQnt() : r.ReqQnt, {}, {}});
        rows.push_back({name, LC("Остаток"), {}, r.RemQnt(FDetailByDays), {}, {}});
    }
    // The recipes go to the report procedure through the id list under an
    // issue of their own, which the rollback removes again.
    auto tran = CreateReadCommittedTransaction(FDb);
    const qint64 issue = GenID(FDb, QStringLiteral("TTBL_ISSUE_GEN"));
    for (int id : RecipeIDs())
        ExecFIBSQL(FDb, QStringLiteral("insert into TTBL_IDLIST (DID, ISSUE) values (?, ?)"), {id, issue}, tran.get());
    const int mode = FDetailByDays ? (byRecipes ? 1 : 2) : 0;
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select RAW_NAME, CLIENT_NAME, STRNUM, QNT, PROD_QNT, XDATE, RAW_ID, RCP_ID "
                                                   "from SP_REPORT_PRODUCTION_PLAN(?, ?)"),
                                    {issue, mode}, tran.get());
         !q->Eof(); q->Next()) {
        const double prodQnt = q->Fields(4).AsDouble();
        if (prodQnt == 0)
            continue;
        // The loss coefficient of the row's own recipe and raw material.
        auto line = FLines.find({q->Fields(6).AsInteger(), q->Fields(7).AsInteger()});
        const double coeff = line == FLines.end() ? 1.0 : line->second.Coeff;
        // A recipe without a designation is named as the plan names it.
        QString strnum = q->Fields(2).AsString().trimmed();
        if (strnum.isEmpty() && mode == 1)
            for (const TPlanRecipeRow& r : FRecipes)
                if (r.RcpID == q->Fields(7).AsInteger())
                    strnum = r.Strnum.trimmed();
        rows.push_back({q->Fields(0).AsString().trimmed(), q->Fields(1).AsString().trimmed(), strnum, std::round(q->Fields(3).AsDouble() * coeff * 1000) / 1000,
                        QString::number(prodQnt), q->Fields(5).IsNull() ? QDate() : q->Fields(5).AsDate()});
    }
    tran->Rollback();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TPlanClientReportRow& a, const TPlanClientReportRow& b) { return a.RawName < b.RawName; });
    return rows;
}
