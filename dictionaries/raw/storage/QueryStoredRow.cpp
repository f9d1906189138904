/*
 * Hands query results to visitors one row at a time: a single TQueryStoredRow wraps the query by
 * reference and reads whatever row the cursor stands on, each value carrying its null flag with
 * it.
 */
#include "dictionaries/raw/storage/QueryStoredRow.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

namespace {

TStoredValue Stored(const TFbField& f) { return TStoredValue(f.AsVariant(), f.IsNull()); }

} // namespace

int TQueryStoredRow::FieldCount() const { return FQuery.FieldCount(); }

QString TQueryStoredRow::FieldName(int index) const { return FQuery.Fields(index).Name(); }

TStoredValue TQueryStoredRow::Field(int index) const { return Stored(FQuery.Fields(index)); }

TStoredValue TQueryStoredRow::FieldByName(const QString& name) const { return Stored(FQuery.FieldByName(name)); }

void VisitRows(TFbQuery& query, const TStoredRowVisitor& visit)
{
    // One object serves the whole run, so a visitor must take its values out during the call:
    // after Next the same reference shows another row.
    const TQueryStoredRow row(query);
    for (; !query.Eof(); query.Next())
        visit(row);
    query.Close();
}

void VisitStatement(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran,
                    const TStoredRowVisitor& visit)
{
    IGCFIBQuery q = ExecFIBSQL(db, sql, params, tran);
    VisitRows(*q, visit);
}
