/*
 * Runs the recipe's reads and writes as SQL in the caller's transaction and turns the rows into
 * plain structs. Most reads go through ReadRows or ReadFirst, which take a function that builds
 * one result from the current row and give nothing when there is no database. Writes get their
 * database from TRcpStorage::DatabaseOf instead. No function here calls commit or rollback, so
 * ending the transaction is left to its owner. Columns are mostly read by position, so a select
 * list and the function that reads it must be changed together.
 */
#include "recipes/data/RcpDbQueries.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "dictionaries/reference/ClientInfo.h"
#include "localisation/LCStrings.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"

#include <optional>
#include <tuple>
#include <utility>

namespace {

// Null both for a missing transaction and for one without a database, so that callers need a
// single check.
TFbDatabase* DatabaseOrNull(TFbTransaction* tran)
{
    return tran ? tran->DefaultDatabase() : nullptr;
}

// A column's value as a number, 0 for NULL or a column the query lacks.
double NullableNumber(TFbQuery& row, int column)
{
    // ColumnOf reports an absent column as -1, which must not reach Fields as an index.
    if (column < 0)
        return 0.0;
    const TFbField& field = row.Fields(column);
    return field.IsNull() ? 0.0 : field.AsDouble();
}

// The rows a read gives in `tran`, each made by `make`; none without a database.
template <class Make>
auto ReadRows(TFbTransaction* tran, const QString& sql, const QVariantList& params, Make make)
{
    // The element type is whatever `make` returns. The query handle goes out of scope with the
    // loop, so `make` has to hand back values of its own, not anything that refers to the query.
    std::vector<decltype(make(std::declval<TFbQuery&>()))> rows;
    if (TFbDatabase* db = DatabaseOrNull(tran))
        for (const IGCFIBQuery q = ExecFIBSQL(db, sql, params, tran); !q->Eof(); q->Next())
            rows.push_back(make(*q));
    return rows;
}

// The first row a read gives, made by `make`; none without a database or a row.
template <class Make>
auto ReadFirst(TFbTransaction* tran, const QString& sql, const QVariantList& params, Make make)
{
    std::optional<decltype(make(std::declval<TFbQuery&>()))> first;
    // Further rows are ignored. Where several can match, the ORDER BY of the statement decides
    // which one is taken.
    if (TFbDatabase* db = DatabaseOrNull(tran))
        if (const IGCFIBQuery q = ExecFIBSQL(db, sql, params, tran); !q->Eof())
            first = make(*q);
    return first;
}

int FirstInteger(TFbQuery& q)
{
    return q.Fields(0).AsInteger();
}

// Finds a column's position by name, without regard to case; -1 when the result has no such
// column.
int ColumnOf(TFbQuery& q, const char* name)
{
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// ---- Line values

std::vector<TRcpRawQltRow> TRcpDbQueries::LineValues(TFbTransaction* tran, int storageID, bool ofFeedPrg)
{
    std::vector<TRcpRawQltRow> rows;
    TFbDatabase* db = DatabaseOrNull(tran);
    if (!db)
        return rows;
    // The feed programme's key is renamed to rcprep_id so that both tables give the same column
    // names. The recipe's table is read with *, which is why the positions are looked up by name
    // below and not fixed here.
    const QString sql = ofFeedPrg ? QStringLiteral("select feed_prg_raw_list_id rcprep_id, qlt_id, qlt_val, value_in_dm,   "
                                                   "value_native, value_premix, is_calc_by_formula from feed_prg_raw_qlt where "
                                                   "feed_prg_raw_list_id = ?p2")
                                  : QStringLiteral("select * from rcp_raw_qlt where rcprep_id = ?p2");
    IGCFIBQuery q = ExecFIBSQL(db, sql, {storageID}, tran);
    // Looked up once, since the positions are the same for each row of the result.
    const TRawQltColumns columns = TRawQltColumns::Of(TQueryStoredRow(*q));
    // Without the nutrient's id no value could be assigned to a nutrient, so the result is empty.
    if (columns.QltID < 0)
        return rows;
    // These two may be missing from the table: their position is then -1 and NullableNumber gives
    // 0 for each row.
    const int native = ColumnOf(*q, "VALUE_NATIVE");
    const int premix = ColumnOf(*q, "VALUE_PREMIX");
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(columns.QltID).AsInteger(), TRawQltRow::Of(TQueryStoredRow(*q), columns), NullableNumber(*q, native),
                        NullableNumber(*q, premix)});
    return rows;
}

void TRcpDbQueries::WriteLineValue(const TAbstRcpData& rcp, TFbTransaction* tran, int rcpRepID, const TRcpRawQltRow& row)
{
    // Prepared for each value, never kept: a kept statement would go on
    // firing the triggers of the table as they were when it was prepared.
    TFbDatabase* db = TRcpStorage::DatabaseOf(tran ? tran : rcp.Tran());
    // Without a MATCHING clause Firebird looks for the row by the table's primary key, so writing
    // a value again replaces the stored one. The parameters follow the order of the column list.
    ExecFIBSQL(db,
               QStringLiteral("update or insert into rcp_raw_qlt (rcprep_id, qlt_id, qlt_val, value_in_dm, value_native, "
                              "value_premix, is_calc_by_formula) values (:p1, :p2, :p3, :pa4, :p5, :p6, :p7)"),
               {rcpRepID, row.QltID, row.Value.QltVal, row.Value.ValueInDM, row.ValueNative, row.ValuePremix,
                row.Value.IsCalcByFormula ? 1 : 0},
               tran);
}

// ---- Product types

bool TRcpDbQueries::ProdTypeCharge(TFbTransaction* tran, int prodTypeID, QString& name, double& charge)
{
    // The pair holds the name first and the charge second, the order in which std::tie unpacks it.
    // Without a row `name` and `charge` keep what the caller had in them.
    const auto row = ReadFirst(tran, QStringLiteral("select prod_over_price p, processing_name from prodtypes where prodtype_id = ?p"),
                               {prodTypeID}, [](TFbQuery& q) {
                                   return std::pair(q.FieldByName(QStringLiteral("PROCESSING_NAME")).AsString(),
                                                    q.FieldByName(QStringLiteral("P")).AsDouble());
                               });
    if (row)
        std::tie(name, charge) = *row;
    return row.has_value();
}

// Reads the same two columns as ProdTypeCharge, but by position: the name must stay first in the
// select list and the price second. `processing` is untouched when nothing is found.
bool StoredProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing)
{
    const auto row = ReadFirst(tran, QStringLiteral("select processing_name, prod_over_price from PRODTYPES where PRODTYPE_ID = ?"),
                               {prodTypeID}, [](TFbQuery& q) {
                                   return TRcpProdTypeProcessing{q.Fields(0).AsString(), q.Fields(1).AsDouble()};
                               });
    if (row)
        processing = *row;
    return row.has_value();
}

bool StoredRcpStatusExists(TFbTransaction* tran, int statusID)
{
    // Only the presence of a row counts. Without a database the status cannot be looked up, and it
    // is then not reported as missing.
    TFbDatabase* db = DatabaseOrNull(tran);
    return !db || !ExecFIBSQL(db, QStringLiteral("select 1 from rcp_status_list where rsl_id = ?"), {statusID}, tran)->Eof();
}

// ---- Premixes

std::optional<int> TRcpDbQueries::PremixSourceCount(TFbTransaction* tran, int qltID)
{
    // Tested apart from the read to keep two answers distinct: no value means that nothing could
    // be asked, 0 that the nutrient has no premix source. Without this test value_or would turn
    // the first into the second.
    if (!DatabaseOrNull(tran))
        return std::nullopt;
    // A count gives its row always.
    return ReadFirst(tran,
                     QStringLiteral("select count(raw_id) c from raw_dict_raw where  is_Premix_Source = 1 and primary_qlt_id = ?p1"),
                     {qltID}, FirstInteger)
        .value_or(0);
}

std::vector<TPremixLineRow> TRcpDbQueries::PremixLines(TFbTransaction* tran, int rcpID)
{
    // The line's id is selected last but comes first in the struct, hence the order 4, 0, 1, 2, 3
    // below. A line is a filler only when the flag is exactly 1; in_feed and raw_ratio are passed
    // on as variants, not converted to numbers.
    return ReadRows(tran,
                    QStringLiteral("select rr.raw_id, prl.is_filler, prl.in_feed, prl.raw_ratio, prl.rcprep_id from "
                                   "prmx_raw_list prl join rcprep rr on rr.rcprep_id = prl.rcprep_id "
                                   "where rr.rcp_id = ?p"),
                    {rcpID}, [](TFbQuery& q) {
                        return TPremixLineRow{q.Fields(4).AsInteger(), q.Fields(0).AsInteger(), q.Fields(1).AsInteger() == 1,
                                              q.Fields(2).Value(), q.Fields(3).Value()};
                    });
}

void TRcpDbQueries::WritePremixLines(const TAbstRcpData& rcp, const std::vector<TPremixLineValues>& lines)
{
    TFbTransaction* tran = rcp.Tran();
    // Prepared once and run for each line, unlike WriteLineValue. Rows are added or overwritten
    // but not removed: a stored line that is absent from `lines` stays in the table.
    const IGCFIBQuery q = PrepareFIBSQLQuery(TRcpStorage::DatabaseOf(tran),
                                             QStringLiteral("update or insert into prmx_raw_list ( RCPREP_ID, IS_FILLER, IN_FEED, "
                                                            "RAW_RATIO)values ( ?p1, ?p2, ?p3, ?p4)"),
                                             tran);
    for (const TPremixLineValues& line : lines)
        ExecPreparedFIBSQL(q, {line.RcpRepID, line.IsFiller ? 1 : 0, line.InFeed, line.RawRatio});
}

std::optional<int> TRcpDbQueries::PriceListCarrier(TFbTransaction* tran, int qltID, int hotRawListID)
{
    // Among the raws of the price list whose primary nutrient is `qltID`, takes the one with the
    // highest recipe line id in documents of type 22. A raw not used there counts as 0 and sorts
    // last: with raw 5 at 0 and raw 9 at 310 the answer is 9. When none was used, one of them is
    // still returned.
    return ReadFirst(
        tran,
        QStringLiteral("select   rl.raw_id,   coalesce(     (select max(rrr.rcprep_id)      from doc_dct ddd      join "
                       "rcprep rrr on rrr.rcp_id=ddd.doc_id and ddd.doc_type_id=22 and rrr.raw_id=rl.raw_id      ), 0) "
                       "m_id from hot_raw_list rl   join raw_dict_raw rr on rr.raw_id=rl.raw_id and rr.primary_qlt_id = "
                       "?qid where rl.hot_raw_list_id=?hrlid order by m_id desc "),
        {qltID, hotRawListID}, FirstInteger);
}

std::optional<int> TRcpDbQueries::LatestPremixCarrier(TFbTransaction* tran, int qltID, int rcpID, int hotRawListID,
                                                      bool skipBlocked)
{
    // The inner select finds one recipe, the highest id other than `rcpID` that has a line for the
    // nutrient under this price list. The outer one takes from it the raw whose primary nutrient
    // is that nutrient. Latest therefore means the highest id, not the newest date.
    QString sql = QStringLiteral(
        "select rr.raw_id from rcprep rr   join raw_dict_raw rd on rd.raw_id=rr.raw_id and "
        "rd.primary_qlt_id=rr.qlt_id where rr.qlt_id = ?q1 and  rcp_id = (select max(rl.rcp_id)          from rcplist "
        "rl             join rcprep rr on rr.rcp_id = rl.rcp_id             join hot_raw_lists hrl on "
        "hrl.hot_raw_list_id = rr.hot_raw_list_id          where rr.qlt_id = ?q2              and rl.rcp_id <> "
        "?rcp_id              and hrl.hot_raw_list_id = ?hrl) ");
    // Added after the closing bracket of the inner select, so it filters the raws of the recipe
    // already chosen and does not change the choice. If recipe 40 is the latest and its carrier is
    // blocked, the result is empty even when recipe 35 has a free one.
    if (skipBlocked)
        sql += QStringLiteral(" and not exists (select 1 from RAW_BLOCKING_LIST rbl where rbl.raw_id = rd.raw_id) ");
    // The nutrient is passed twice because the statement has two markers for it, q1 and q2.
    return ReadFirst(tran, sql, {qltID, qltID, rcpID, hotRawListID}, FirstInteger);
}

std::vector<TPremixFiller> TRcpDbQueries::LatestPremixFillers(TFbTransaction* tran, int rcpID, int hotRawListID)
{
    // All filler lines of one recipe: the highest id other than `rcpID` that has a filler under
    // this price list. Adding 0 to RCP_ID in the join leaves the result alone but keeps Firebird
    // from using an index on that column there.
    return ReadRows(
        tran,
        QStringLiteral("select RR1.RAW_ID, PRL1.RAW_RATIO from RCPREP RR1   join PRMX_RAW_LIST PRL1 on RR1.RCPREP_ID = "
                       "PRL1.RCPREP_ID where PRL1.IS_FILLER = 1 and RCP_ID = (select max(RL.RCP_ID)          from RCPLIST "
                       "RL            join RCPREP RR on RR.RCP_ID + 0 = RL.RCP_ID + 0            join prmx_raw_list prl on "
                       "rr.rcprep_id = prl.rcprep_id            join hot_raw_lists hrl on hrl.hot_raw_list_id = "
                       "rr.hot_raw_list_id          where prl.is_filler = 1            and RL.RCP_ID <> :RCP_ID            "
                       "and hrl.hot_raw_list_id = :hrl_id)"),
        {rcpID, hotRawListID}, [](TFbQuery& q) { return TPremixFiller{q.Fields(0).AsInteger(), q.Fields(1).AsDouble()}; });
}

// ---- Rations

std::vector<TSectionRow> TRcpDbQueries::Sections(TFbTransaction* tran, int racionID)
{
    // Ordered by name, so the sections come in the same sequence whatever order they were stored
    // in.
    return ReadRows(
        tran,
        QStringLiteral("SELECT SECTION_ID, RACION_ID, SECTION_NAME, HEAD_NUMBER FROM SECTIONS WHERE RACION_ID=:RID ORDER BY SECTION_NAME"),
        {racionID}, [](TFbQuery& q) {
            return TSectionRow{q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsString(), q.Fields(3).Value()};
        });
}

void TRcpDbQueries::WriteSection(TFbTransaction* tran, TStateType state, const TSectionRow& section)
{
    // Leaves before DatabaseOf is called, so an unchanged section needs no database and cannot
    // raise an error for the lack of one.
    if (state == stNormal)
        return;
    TFbDatabase* db = TRcpStorage::DatabaseOf(tran);
    switch (state) {
    // The ration is not among the updated columns: a section stays in the ration it was inserted
    // into.
    case stUpdated:
        ExecFIBSQL(db, QStringLiteral("UPDATE SECTIONS SET SECTION_NAME=:SN, HEAD_NUMBER=:HN WHERE SECTION_ID=:SID"),
                   {section.Name, section.HeadNumber, section.ID}, tran);
        break;
    // The id is written as given, so a new section must have received its id before this call.
    case stInserted:
        ExecFIBSQL(db,
                   QStringLiteral("Insert into SECTIONS (SECTION_ID, SECTION_NAME, RACION_ID, HEAD_NUMBER) VALUES(:ID, :SN, :RID, :HN)"),
                   {section.ID, section.Name, section.RacionID, section.HeadNumber}, tran);
        break;
    case stDeleted:
        ExecFIBSQL(db, QStringLiteral("DELETE FROM SECTIONS WHERE SECTION_ID=:ID"), {section.ID}, tran);
        break;
    // Not reached after the early return above; it names the remaining state for the switch.
    case stNormal:
        break;
    }
}

std::vector<std::pair<int, QVariant>> TRcpDbQueries::AnimalOfProduct(TFbTransaction* tran, int prodID)
{
    // The pair is the parameter's id, then its value, the reverse of the select list. A parameter
    // the product lacks has no entry, and the order of the entries is not fixed, so look them up
    // by id.
    return ReadRows(
        tran, QStringLiteral("select val, racion_param_id from prod_params where raw_id = ?rawid and racion_param_id in (1, 2, 8) "),
        {prodID}, [](TFbQuery& q) { return std::pair(q.Fields(1).AsInteger(), q.Fields(0).Value()); });
}

// ---- Feed programmes and clients

bool IsRcpPartOfFeedPrg(TFbDatabase* db, int rcpID, TFbTransaction* tran, QString& feedName)
{
    // Cleared first, so that a false result does not leave a name from an earlier call.
    feedName.clear();
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select feed_prg_num, feed_prg_date, feed_prg_name from feed_prg_rcp fpr, "
                                              "feed_prg_list fpl where fpl.feed_prg_id=fpr.feed_prg_id and fpr.rcp_id=:p"),
                               {rcpID}, tran);
    if (q->Eof())
        return false;
    // Programme Start with number 12 reads "Start № 12", quotes included. Only the first row is
    // used if the recipe belongs to several programmes.
    feedName = QStringLiteral("\"%1 %2 %3\"")
                   .arg(q->FieldByName(QStringLiteral("FEED_PRG_NAME")).AsString(), LC("№"),
                        q->FieldByName(QStringLiteral("FEED_PRG_NUM")).AsString());
    return true;
}

bool TRcpDbQueries::FeedPrgOfRecipe(TFbTransaction* tran, int rcpID, QString& feedName)
{
    // Cleared here as well, because IsRcpPartOfFeedPrg is not reached without a database.
    feedName.clear();
    TFbDatabase* db = DatabaseOrNull(tran);
    return db && IsRcpPartOfFeedPrg(db, rcpID, tran, feedName);
}

bool TRcpDbQueries::ReadClient(TFbTransaction* tran, int clientID, TClientInfo& client)
{
    TFbDatabase* db = DatabaseOrNull(tran);
    if (!db)
        return false;
    // The result says only that there was a database to ask; whether the client was found is not
    // reported through it.
    client.GetClientInfo(db, clientID);
    return true;
}
