/*
 * Adapts a prepared Firebird query to the row interface of the exchange: the constructor prepares,
 * Execute binds and runs, and Eof, Next and the field readers walk the rows as values paired with
 * a null flag. RunStored chains the first two steps.
 */
#include "exchange/storage/DbStoredQuery.h"

#include "exchange/export/ExchangeTypes.h"
#include "platform/firebird/FbQuery.h"

namespace {

TStoredField Stored(const TFbField& f) { return TStoredField(f.AsVariant(), f.IsNull()); }

} // namespace

TDbStoredQuery::TDbStoredQuery(TFbDatabase* db, const QString& sql, TFbTransaction* tran) : FQuery(PrepareFIBSQLQuery(db, sql, tran)) {}

void TDbStoredQuery::Execute(const QVariantList& params) { ExecPreparedFIBSQL(FQuery, params); }

bool TDbStoredQuery::Eof() const { return FQuery->Eof(); }

void TDbStoredQuery::Next() { FQuery->Next(); }

TStoredField TDbStoredQuery::Fields(int index) const { return Stored(FQuery->Fields(index)); }

TStoredField TDbStoredQuery::FieldByName(const QString& name) const { return Stored(FQuery->FieldByName(name)); }

IStoredQuery RunStored(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran)
{
    auto q = std::make_shared<TDbStoredQuery>(db, sql, tran);
    q->Execute(params);
    return q;
}

void RequireIdentifiers(std::initializer_list<QString> names)
{
    // A dotted name is checked part by part, so "A.B" needs both A and B to be plain. SQL takes no
    // parameter for a table or column name.
    for (const QString& n : names)
        for (const QString& part : n.split(QLatin1Char('.')))
            if (!n.isEmpty() && !IsPlainSqlIdentifier(part))
                throw EExchangeError(QStringLiteral("\"%1\" is no name of a column or table").arg(n));
}
