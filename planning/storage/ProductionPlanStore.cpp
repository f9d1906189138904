/*
 * Keeps the production plan in Firebird: which recipes are selected, their totals and daily
 * quantities, the stock of raw materials and the clients' requests. Reads copy rows by column
 * position into plain structures, and writes of several statements share one read-committed
 * transaction, so they take effect together at its commit. Single statements mostly go through
 * ExecFIBSQLCommit instead. In PRODUCTION_PLAN a row without XDATE is a recipe's total and a row
 * with one is a day's quantity; WritePlan writes both and PlanRecipes reads them back. The
 * selection in SEL_PRODPLAN has to be filled, by SeedPlanSelection or TakeArchiveSelection, before
 * PlanLines finds lines for a plan that is not built from ration programmes.
 */
#include "planning/storage/ProductionPlanStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbTransaction.h"

#include <cmath>

namespace {

// Raw ids that never stand for a raw material to buy: the concentrate line
// and the phytase line.
constexpr int kConcentrateRaw = 100;
constexpr int kPhytaseRaw = 110;
// Products sort after the raw materials.
constexpr int kProductSequenceOffset = 79000000;

// An invalid date becomes an empty QVariant, so that the column is stored as null.
QVariant DateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Both statements must return the same first ten columns in the same order, because PlanRecipes
// reads either by position. Their parameters differ: the programme query takes user then document
// type, the procedure document type then user. The programme query is distinct, so a ration found
// in two marked programmes is listed once.
QString PlanListSql(TPlanKind kind)
{
    if (kind == TPlanKind::pkRacionFeedPrg)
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

// The recipes are chosen by a subquery with "in", so a ration found in two marked programmes still
// gives its lines once. Only the SEL_PRODPLAN variant has a user parameter, and PlanLines adds
// that value only then.
QString LinesSql(TPlanKind kind)
{
    const QString recipes = kind == TPlanKind::pkRacionFeedPrg
                                ? QStringLiteral("select fr.RCP_ID from FEED_PRG_LIST fl join FEED_PRG_RCP fr on "
                                                 "fr.FEED_PRG_ID = fl.FEED_PRG_ID join DOC_DCT dd on dd.DOC_ID = "
                                                 "fr.RCP_ID where coalesce(fl.SEL, 0) <> 0 and dd.DOC_TYPE_ID = ?")
                                : QStringLiteral("select s.RCP_ID from SEL_PRODPLAN s where s.DOC_TYPE_ID = ? and "
                                                 "s.USER_ID = ?");
    // The question mark of the loss coefficient stands before those of the recipe subquery, so the
    // document type is bound first for it and again for the subquery. The name is the designation
    // of the line's own document if it has one, else the raw's name. A product with sequence 12
    // gets 79000012, behind raw materials with ordinary sequence numbers. Lines with no share are
    // left out.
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

} // namespace

std::unique_ptr<IProductionPlanStore> ProductionPlanStoreOf(TFbDatabase* db)
{
    return std::make_unique<TDbProductionPlanStore>(db);
}

// Copies the archive's selection only while the plan has none for this user and document type, so
// a selection already made survives the next opening. To replace it, TakeArchiveSelection is used.
void TDbProductionPlanStore::SeedPlanSelection(int docType, int userID)
{
    auto tran = CreateReadCommittedTransaction(FDb);
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select count(*) from SEL_PRODPLAN where DOC_TYPE_ID = ? and USER_ID = ?"),
                               {docType, userID}, tran.get());
    // count(*) returns one row even for an empty table, so the field is read without testing Eof.
    if (q->Fields(0).AsInteger() == 0)
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into SEL_PRODPLAN (RCP_ID, DOC_TYPE_ID, USER_ID) select sr.RCP_ID, "
                                  "sr.DOC_TYPE_ID, sr.USER_ID from SEL_RCPLIST sr where (sr.DOC_TYPE_ID = ?) and "
                                  "(sr.USER_ID = ?)"),
                   {docType, userID}, tran.get());
    tran->Commit();
}

TPlanRecipesRead TDbProductionPlanStore::PlanRecipes(const TPlanScope& scope, bool racion, const QDate& start,
                                                     const QDate& end)
{
    TPlanRecipesRead read;
    auto tran = CreateReadCommittedTransaction(FDb);
    // The order follows the question marks in PlanListSql; swapping the two would run without an
    // error but select by the wrong ids.
    const QVariantList params = scope.Kind == TPlanKind::pkRacionFeedPrg ? QVariantList{scope.UserID, scope.DocType}
                                                                        : QVariantList{scope.DocType, scope.UserID};
    for (IGCFIBQuery q = ExecFIBSQL(FDb, PlanListSql(scope.Kind), params, tran.get()); !q->Eof(); q->Next()) {
        TPlanRecipeRow row;
        row.RcpID = q->Fields(0).AsInteger();
        row.Comment = q->Fields(1).AsString();
        row.ProdTypeName = q->Fields(2).AsString();
        row.Strnum = q->Fields(3).AsString();
        row.ClientName = q->Fields(5).AsString();
        row.ReqQnt = q->Fields(6).AsDouble();
        // Replaces the planned quantity read just above, so for a ration the stored total has no
        // effect on the list.
        if (racion) {
            // A ration is planned at its own production quantity.
            row.ReqQnt = q->Fields(7).AsDouble();
            // Heads and days arrive as floating-point values and are rounded, not cut: 99.6
            // becomes 100.
            row.HeadNumber = static_cast<int>(std::lround(q->Fields(8).AsDouble()));
            row.DaysCount = static_cast<int>(std::lround(q->Fields(9).AsDouble()));
        }
        read.Recipes.push_back(std::move(row));
    }
    // Without a proper period the day list stays empty. Both ends count, so 1 to 31 March covers
    // 31 days. Totals have a null XDATE, which "between" never matches, so they cannot slip in as
    // days. The query does not filter by document type, so Days may name recipes that are not in
    // Recipes and must be matched by recipe id.
    if (start.isValid() && end.isValid() && start <= end) {
        IGCFIBQuery q = ExecFIBSQL(FDb,
                                   QStringLiteral("select RCP_ID, XDATE, QNT from PRODUCTION_PLAN where USER_ID = ? and "
                                                  "XDATE between ? and ?"),
                                   {scope.UserID, start, end}, tran.get());
        for (; !q->Eof(); q->Next())
            read.Days.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsDate(), q->Fields(2).AsDouble()});
    }
    tran->Commit();
    return read;
}

std::vector<TPlanLineRead> TDbProductionPlanStore::PlanLines(const TPlanScope& scope)
{
    std::vector<TPlanLineRead> lines;
    auto tran = CreateReadCommittedTransaction(FDb);
    // The document type is given twice, for the loss coefficient and for the recipe subquery.
    QVariantList params{scope.DocType, scope.DocType};
    if (scope.Kind != TPlanKind::pkRacionFeedPrg)
        params << scope.UserID;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, LinesSql(scope.Kind), params, tran.get()); !q->Eof(); q->Next()) {
        TPlanLineRead line;
        line.RcpID = q->Fields(0).AsInteger();
        line.RawID = q->Fields(1).AsInteger();
        line.DocID = q->Fields(2).AsInteger();
        line.Percent = q->Fields(3).AsDouble();
        // When the procedure gives no coefficient, the line keeps the default of TPlanLineRead.
        if (!q->Fields(4).IsNull())
            line.Coeff = q->Fields(4).AsDouble();
        line.Name = q->Fields(5).AsString();
        line.ExternalID = q->Fields(6).AsString();
        line.Sequence = q->Fields(7).AsInteger();
        lines.push_back(std::move(line));
    }
    tran->Commit();
    return lines;
}

// Returns the requests of all users, not just the current one; UserID tells whose each is. The
// left joins keep a request whose client or raw material is no longer in the dictionaries, without
// its name.
std::vector<TPlanRequestRead> TDbProductionPlanStore::ClientRequests()
{
    std::vector<TPlanRequestRead> requests;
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
    for (; !q->Eof(); q->Next()) {
        TPlanRequestRead read;
        TPlanClientRequest& r = read.Request;
        r.ID = q->Fields(0).AsInteger();
        r.RawID = q->Fields(1).AsInteger();
        r.ClientID = q->Fields(2).AsInteger();
        r.UserID = q->Fields(3).AsInteger();
        r.Qnt = q->Fields(4).AsDouble();
        r.ReqDate = q->Fields(5).AsDate();
        r.RawName = q->Fields(6).AsString();
        r.ClientName = q->Fields(7).AsString();
        read.ExternalID = q->Fields(8).AsString();
        read.RawSequence = q->Fields(9).AsInteger();
        requests.push_back(std::move(read));
    }
    tran->Commit();
    return requests;
}

// The key is raw id and document id, with 0 for no document, matching the DocID of the plan's
// rows. Several stored rows with one key are added up: 100 and 50 give 150.
std::map<std::pair<int, int>, double> TDbProductionPlanStore::Stock(int userID)
{
    std::map<std::pair<int, int>, double> stock;
    auto tran = CreateReadCommittedTransaction(FDb);
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select RAW_ID, coalesce(DOC_ID, 0), INIT_QNT from "
                                                   "PRODUCTION_PLAN_REM_RAW where USER_ID = ?"),
                                    {userID}, tran.get());
         !q->Eof(); q->Next())
        stock[{q->Fields(0).AsInteger(), q->Fields(1).AsInteger()}] += q->Fields(2).AsDouble();
    tran->Commit();
    return stock;
}

// Steps the generator by the difference between the highest stored key and its present value: with
// 500 in the table and 480 in the generator the step is 20, and the next key is 501. A generator
// works outside transactions, so WritePlan sees the new value at once and no later rollback undoes
// it.
void TDbProductionPlanStore::ResyncGenerator()
{
    ExecFIBSQLCommit(FDb, QStringLiteral("select gen_id(PRODUCTION_PLAN_GEN, (select coalesce(max(abs(PRODUCTION_PLAN_ID)), 0) "
                                         "from PRODUCTION_PLAN) - gen_id(PRODUCTION_PLAN_GEN, 0)) from rdb$database"));
}

// Runs in the caller's transaction and leaves errors to it, so that WritePlan can go back to its
// savepoint and call it again.
void TDbProductionPlanStore::InsertTotal(TFbTransaction& tran, int userID, const TPlanRecipeRow& row)
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, XDATE, QNT, FACT_QNT, USER_ID) "
                              "values (gen_id(PRODUCTION_PLAN_GEN, 1), ?, null, ?, ?, ?)"),
               {row.RcpID, row.ReqQnt, row.FactQnt(), userID}, &tran);
}

// Replaces the stored plan of the given recipes and the stock of the given raw rows, and returns
// the designations of recipes whose total could not be inserted even at the second try. Only
// errors of that insert are handled here; an exception from another statement leaves the method
// before the commit.
QStringList TDbProductionPlanStore::WritePlan(int userID, const std::vector<TPlanRecipeRow>& recipes,
                                              const std::vector<TPlanRawRow>& raws, const QDate& start)
{
    QStringList failed;
    auto tran = CreateReadCommittedTransaction(FDb);
    for (const auto& row : recipes) {
        // There is no condition on XDATE, so this clears the total and the daily rows of any
        // period; afterwards the table holds for this recipe only what is written below.
        ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN where RCP_ID = ? and USER_ID = ?"), {row.RcpID, userID},
                   tran.get());
        // Zero quantities are not stored: a missing row stands for 0 in the plan.
        if (row.ReqQnt != 0 || row.FactQnt() != 0) {
            // The savepoint limits a failed insert to this recipe. Without it, undoing the failure
            // would mean rolling back the whole transaction with the recipes already written.
            // Setting the same name again in the next pass replaces the earlier savepoint.
            ExecFIBSQL(FDb, QStringLiteral("savepoint PLAN_ROW"), {}, tran.get());
            try {
                InsertTotal(*tran, userID, row);
            } catch (const Exception&) {
                // The generator fell behind the table (keys written by hand or
                // by an older program): bring it level and try once more.
                ExecFIBSQL(FDb, QStringLiteral("rollback to savepoint PLAN_ROW"), {}, tran.get());
                ResyncGenerator();
                try {
                    InsertTotal(*tran, userID, row);
                } catch (const Exception&) {
                    ExecFIBSQL(FDb, QStringLiteral("rollback to savepoint PLAN_ROW"), {}, tran.get());
                    // The designation goes back to the caller, and the continue also passes over
                    // this recipe's daily rows, so no days are stored without their total.
                    failed << row.Strnum;
                    continue; // only this row is skipped
                }
            }
        }
        // The index in Days is the distance from the start: with a start of 1 March, Days[4] is
        // stored under 5 March. The vector must therefore belong to the same start date that is
        // passed in. Without a valid start only totals are written.
        if (start.isValid()) {
            for (int d = 0; d < static_cast<int>(row.Days.size()); ++d)
                if (row.Days[static_cast<size_t>(d)] != 0)
                    ExecFIBSQL(FDb,
                               QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, XDATE, QNT, USER_ID) "
                                              "values (gen_id(PRODUCTION_PLAN_GEN, 1), ?, ?, ?, ?)"),
                               {row.RcpID, start.addDays(d), row.Days[static_cast<size_t>(d)], userID}, tran.get());
        }
    }
    for (const auto& row : raws) {
        // Rows with and without a document are kept apart, as one raw material may have both. The
        // second case needs "is null", because a comparison with null matches nothing in SQL.
        if (row.DocID != 0)
            ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where DOC_ID = ? and USER_ID = ?"),
                       {row.DocID, userID}, tran.get());
        else
            ExecFIBSQL(FDb,
                       QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where RAW_ID = ? and DOC_ID is null and "
                                      "USER_ID = ?"),
                       {row.RawID, userID}, tran.get());
        // DocID 0 is written as null, which the delete above relies on and Stock turns back into
        // 0. A stock of 0 is expressed by having no row.
        if (row.InitQnt != 0)
            ExecFIBSQL(FDb,
                       QStringLiteral("insert into PRODUCTION_PLAN_REM_RAW (RAW_ID, INIT_QNT, USER_ID, "
                                      "PRODUCTION_PLAN_REM_RAW_ID, DOC_ID) values (?, ?, ?, "
                                      "gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1), ?)"),
                       {row.RawID, row.InitQnt, userID, row.DocID != 0 ? QVariant(row.DocID) : QVariant()}, tran.get());
    }
    tran->Commit();
    return failed;
}

int TDbProductionPlanStore::ArchiveSelectionCount(int docType, int userID)
{
    IGCFIBQuery q = ExecFIBSQLCommit(
        FDb, QStringLiteral("select count(*) from SEL_RCPLIST where DOC_TYPE_ID = ? and USER_ID = ?"), {docType, userID});
    return q->Fields(0).AsInteger();
}

// Replaces the plan's selection whatever it held. Delete and insert share a transaction, so other
// connections do not see the selection empty in between. With nothing selected in the archive the
// plan's selection ends up empty, and SeedPlanSelection will fill it at its next call.
void TDbProductionPlanStore::TakeArchiveSelection(int docType, int userID)
{
    auto tran = CreateReadCommittedTransaction(FDb);
    ExecFIBSQL(FDb, QStringLiteral("delete from SEL_PRODPLAN where DOC_TYPE_ID = ? and USER_ID = ?"), {docType, userID},
               tran.get());
    ExecFIBSQL(FDb,
               QStringLiteral("insert into SEL_PRODPLAN (RCP_ID, DOC_TYPE_ID, USER_ID) select RCP_ID, DOC_TYPE_ID, "
                              "USER_ID from SEL_RCPLIST where DOC_TYPE_ID = ? and USER_ID = ?"),
               {docType, userID}, tran.get());
    tran->Commit();
}

// Removes more than the stock: the user's planned quantities and client requests go as well, for
// all document types. The selection of recipes stays.
void TDbProductionPlanStore::CleanRemainders(int userID)
{
    auto tran = CreateReadCommittedTransaction(FDb);
    // A table name cannot be a bound parameter, so it is put into the text; the names come from
    // this fixed list, and the user id is still bound.
    for (const char* table : {"PRODUCTION_PLAN", "PRODUCTION_PLAN_REM_RAW", "PRODUCTION_PLAN_CLIENT_REQ"})
        ExecFIBSQL(FDb, QStringLiteral("delete from %1 where USER_ID = ?").arg(QLatin1String(table)), {userID}, tran.get());
    tran->Commit();
}

// Here stock is known by raw id alone, so the new rows have no document. The delete covers the
// user's whole stock, including rows with a document and raws absent from the map. Both steps are
// one transaction, so a failed insert does not commit the deletion.
void TDbProductionPlanStore::ReplaceStock(int userID, const std::map<int, double>& stock)
{
    auto tran = CreateReadCommittedTransaction(FDb);
    ExecFIBSQL(FDb, QStringLiteral("delete from PRODUCTION_PLAN_REM_RAW where USER_ID = ?"), {userID}, tran.get());
    // Prepared once and executed for each nonzero quantity, which spares parsing the statement
    // again for every raw material.
    IGCFIBQuery ins = PrepareFIBSQLQuery(
        FDb,
        QStringLiteral("insert into PRODUCTION_PLAN_REM_RAW (RAW_ID, INIT_QNT, USER_ID, PRODUCTION_PLAN_REM_RAW_ID) "
                       "values (?, ?, ?, gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1))"),
        tran.get());
    for (const auto& [raw, qnt] : stock)
        if (qnt != 0)
            ExecPreparedFIBSQL(ins, {raw, qnt, userID});
    // Lets go of the statement before the transaction it was prepared in ends.
    ins.reset();
    tran->Commit();
}

int TDbProductionPlanStore::AddRequest(int userID, int clientID, int rawID, double qnt, const QDate& day)
{
    // The key is drawn before the insert so that it can be returned without reading the row back.
    // If the insert fails, the number is simply left unused.
    const int id = static_cast<int>(GenID(FDb, QStringLiteral("PRODUCTION_PLAN_CLIENT_REQ_GEN")));
    ExecFIBSQLCommit(FDb,
                     QStringLiteral("insert into PRODUCTION_PLAN_CLIENT_REQ (PRODUCTION_PLAN_CLIENT_REQ_ID, RAW_ID, "
                                    "CLIENT_ID, QNT, REQ_DATE, USER_ID) values (?, ?, ?, ?, ?, ?)"),
                     {id, rawID, clientID, qnt, DateOrNull(day), userID});
    return id;
}

// USER_ID is not among the columns set, so a request stays with the user who entered it, whoever
// edits it.
void TDbProductionPlanStore::UpdateRequest(int requestID, int clientID, int rawID, double qnt, const QDate& day)
{
    ExecFIBSQLCommit(FDb,
                     QStringLiteral("update PRODUCTION_PLAN_CLIENT_REQ set RAW_ID = ?, CLIENT_ID = ?, QNT = ?, "
                                    "REQ_DATE = ? where PRODUCTION_PLAN_CLIENT_REQ_ID = ?"),
                     {rawID, clientID, qnt, DateOrNull(day), requestID});
}

void TDbProductionPlanStore::DeleteRequest(int requestID)
{
    ExecFIBSQLCommit(FDb, QStringLiteral("delete from PRODUCTION_PLAN_CLIENT_REQ where PRODUCTION_PLAN_CLIENT_REQ_ID = ?"),
                     {requestID});
}

// The issue number, fresh for every call, separates this call's ids from others in TTBL_IDLIST and
// tells the procedure which to take. The ids are inserted in the same transaction that runs the
// procedure, so it sees them although they are never committed.
std::vector<TPlanReportRead> TDbProductionPlanStore::ClientReport(const std::vector<int>& recipeIDs, int mode)
{
    std::vector<TPlanReportRead> rows;
    // The recipes go to the report procedure through the id list under an
    // issue of their own, which the rollback removes again.
    auto tran = CreateReadCommittedTransaction(FDb);
    const qint64 issue = GenID(FDb, QStringLiteral("TTBL_ISSUE_GEN"));
    for (int id : recipeIDs)
        ExecFIBSQL(FDb, QStringLiteral("insert into TTBL_IDLIST (DID, ISSUE) values (?, ?)"), {id, issue}, tran.get());
    // Values are placed in TPlanReportRead by position, so this order must follow its fields. A
    // row without a date gets an invalid QDate, which the caller can test with isValid.
    for (IGCFIBQuery q = ExecFIBSQL(FDb,
                                    QStringLiteral("select RAW_NAME, CLIENT_NAME, STRNUM, QNT, PROD_QNT, XDATE, RAW_ID, RCP_ID "
                                                   "from SP_REPORT_PRODUCTION_PLAN(?, ?)"),
                                    {issue, mode}, tran.get());
         !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsString(), q->Fields(1).AsString(), q->Fields(2).AsString(), q->Fields(3).AsDouble(),
                        q->Fields(4).AsDouble(), q->Fields(5).IsNull() ? QDate() : q->Fields(5).AsDate(),
                        q->Fields(6).AsInteger(), q->Fields(7).AsInteger()});
    // The rows have been copied by now, so ending with a rollback loses nothing of the result; a
    // commit here would leave the id list in the table.
    tran->Rollback();
    return rows;
}
