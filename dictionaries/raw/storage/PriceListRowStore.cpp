/*
 * Reads and writes price-list rows together with the nutrient values that hang on each row's
 * HOT_RAW_ID. Reading goes through VisitStatement, which passes stored rows to the caller's
 * visitor, so nothing is collected here. Writes are upserts matched on the key: a new row first
 * takes its key from NewRowID, and its values are then written under that key. All statements run
 * on the database and transaction given at construction.
 */
#include "dictionaries/raw/storage/PriceListRowStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"

// The modes share one select and differ only in the filter, so a visitor finds the same columns in
// each. The joins are inner: a row whose raw material is absent from either view is not returned.
// The raw's own currency is renamed RAW_CURRENCY_ID to keep it apart from the row's CURRENCY_ID.
QString TPriceListRowStore::LoadSQL(TPriceListRaw::TLoadMode mode)
{
    const QString sql = QStringLiteral(
        "select hr.HOT_RAW_ID, r.RAW_ID, hr.HOT_RAW_LIST_ID, r.RAW_GROUP_ID, r.RAW_SEQUENCE_ID, r.FEED_TYPE_ID, "
        "hr.CURRENCY_ID, r.CURRENCY_ID RAW_CURRENCY_ID, r.PRIMARY_QLT_ID, r.DOZE, r.PRMX_CONC, r.COEFF_LOST, "
        "r.ROUND_DIGITS, r.IS_TARA, r.IS_FILLER, r.IS_FERMENT, r.IS_OUTER_DOZE, r.IS_PREMIX, r.IS_PREMIX_SOURCE, "
        "r.CREDIT_PCT, hr.MANUAL_QLT_CALC, hr.QLT_BY_DM, r.RAW_SHORT_NAME, hr.PRICE, hr.CURRENCY_PRICE, rd.RAW_NAME, "
        "rd.COMMENT, rd.EXTERNAL_ID, hr.PRIORITY, hr.M_DATE from HOT_RAW_LIST hr join v_raw_dict_raw r on "
        "r.RAW_ID = hr.RAW_ID join v_raw_dict rd on rd.RAW_ID = hr.RAW_ID");
    switch (mode) {
    case TPriceListRaw::lmOneList: return sql + QStringLiteral(" WHERE hr.HOT_RAW_LIST_ID = :part_id");
    case TPriceListRaw::lmAll: return sql;
    // Leaves the switch for the return below, which also gives the function a result after the
    // last case.
    case TPriceListRaw::lmOneRow: break;
    }
    return sql + QStringLiteral(" WHERE HOT_RAW_ID = :ID");
}

void TPriceListRowStore::VisitRows(int listID, const TStoredRowVisitor& visit) const
{
    // The parameter count must fit the chosen statement: list 5 gives one marker and {5}, list 0
    // gives no marker and an empty list.
    const QVariantList params = listID != 0 ? QVariantList{listID} : QVariantList{};
    VisitStatement(FDb, LoadSQL(listID != 0 ? TPriceListRaw::lmOneList : TPriceListRaw::lmAll), params, FTran, visit);
}

void TPriceListRowStore::VisitRow(int rowID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, LoadSQL(TPriceListRaw::lmOneRow), {rowID}, FTran, visit);
}

TDateTime TPriceListRowStore::Now() const
{
    // RDB$DATABASE holds exactly one row, so the field is read without an Eof check. The cast
    // gives a plain timestamp even where the server's current_timestamp carries a time zone.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select cast(current_timestamp as timestamp) from rdb$database"), {}, FTran);
    return DateTimeFromQt(q->Fields(0).AsDateTime());
}

// Values bind by position: nine in the order of `columns`, or ten with the date last when withDate
// is set.
void TPriceListRowStore::WriteRow(const QVariantList& values, bool withDate) const
{
    QString columns = QStringLiteral("HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, "
                                     "QLT_BY_DM, CURRENCY_ID, PRIORITY");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?");
    // Without a date of its own the database dates a changed price.
    if (withDate) {
        columns += QStringLiteral(", M_DATE");
        marks += QStringLiteral(", ?");
    }
    ExecFIBSQL(FDb, QStringLiteral("update or insert into HOT_RAW_LIST (%1) values (%2) matching (HOT_RAW_ID)").arg(columns, marks),
               values, FTran);
}

void TPriceListRowStore::DeleteRow(int rowID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from hot_raw_list where HOT_RAW_ID=:p"), {rowID}, FTran);
}

int TPriceListRowStore::NewRowID() const { return static_cast<int>(GenID(FDb, QStringLiteral("HOT_RAW_LIST_GEN"), 1)); }

void TPriceListRowStore::VisitValues(int rowID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb,
                   QStringLiteral("select HOT_RAW_ID as ROW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, "
                                  "MEASURE_ID from HOT_RAW_QLT where HOT_RAW_ID = ?"),
                   {rowID}, FTran, visit);
}

// Matching on row and nutrient keeps one value for each pair, so writing the same nutrient again
// overwrites its value, flag and unit.
void TPriceListRowStore::WriteValue(int rowID, int qltID, double value, double valueInDM, bool byFormula, int measureID) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into HOT_RAW_QLT (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, "
                              "IS_CALC_BY_FORMULA, MEASURE_ID) values (?, ?, ?, ?, ?, ?) matching (HOT_RAW_ID, QLT_ID)"),
               {rowID, qltID, value, valueInDM, BoolToInt(byFormula), IntToVarOrNull(measureID)}, FTran);
}

void TPriceListRowStore::DeleteValue(int rowID, int qltID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from HOT_RAW_QLT where HOT_RAW_ID = ? and QLT_ID = ?"), {rowID, qltID}, FTran);
}
