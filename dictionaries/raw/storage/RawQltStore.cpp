/*
 * Reads, writes and deletes the rows of raw_qlt with bound parameters, on the database and
 * transaction the store was built with.
 */
#include "dictionaries/raw/storage/RawQltStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/storage/QueryStoredRow.h"

void TRawQltStore::VisitValues(int rawID, const TStoredRowVisitor& visit) const
{
    VisitStatement(FDb, QStringLiteral("select * from raw_qlt where raw_id = ?p"), {rawID}, FTran, visit);
}

void TRawQltStore::WriteValue(int rawID, int qltID, double value, double valueInDM, bool byFormula, int measureID) const
{
    // Without a matching clause Firebird picks update or insert by the table's primary key. A
    // measureID of 0 becomes an invalid QVariant, which is bound as null.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into raw_qlt (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, "
                              "MEASURE_ID) values (:a1, :a2, :a3, :a4, :a5, :a6)"),
               {rawID, qltID, value, valueInDM, byFormula ? 1 : 0, measureID == 0 ? QVariant() : QVariant(measureID)}, FTran);
}

void TRawQltStore::DeleteValue(int rawID, int qltID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from raw_qlt where raw_id=:p1 and qlt_id=:p2"), {rawID, qltID}, FTran);
}
