#pragma once
// The current row of a query as the raw materials' model reads rows
// (IStoredRow), and the runs of a statement that hand each of its rows to
// a visitor. The storage classes of the raw materials read through these.
//
//   VisitStatement(db, sql, {rawID}, tran, visit);

#include "dictionaries/raw/StoredRow.h"

#include <QVariantList>

class TFbDatabase;
class TFbQuery;
class TFbTransaction;

class TQueryStoredRow : public IStoredRow {
public:
    explicit TQueryStoredRow(TFbQuery& query) : FQuery(query) {}

    int FieldCount() const override;
    QString FieldName(int index) const override;
    TStoredValue Field(int index) const override;
    TStoredValue FieldByName(const QString& name) const override;

private:
    TFbQuery& FQuery;
};

// Each row of the open query from its current one, then closes it.
void VisitRows(TFbQuery& query, const TStoredRowVisitor& visit);
// Runs the statement with its bound parameters and visits its rows.
void VisitStatement(TFbDatabase* db, const QString& sql, const QVariantList& params, TFbTransaction* tran,
                    const TStoredRowVisitor& visit);
