#pragma once
// The rows of a stored recipe as the recipe gives them, what storage
// remembers of them between saves (RcpStorage.h), and a row read as the
// recipe's objects take it.

#include "recipes/data/RcpRowBatch.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpStoredRow.h"

#include <QVariantList>
#include <map>

namespace RcpParams {
// Ration parameters kept in fields of the recipe itself.
constexpr int HeadNumber = 15;
constexpr int DaysOfFeeding = 16;
constexpr int MixerVolume = 19;
} // namespace RcpParams

// The parameter values of the rows last read or written, by row ("DOC",
// "RCPLIST", "RCPREP:<key>", "RCPCORRQ:<key>", ...), and the statements the
// saves of the recipe have prepared.
class TRcpRowImages : public TRcpStoredRows {
public:
    std::map<QString, QVariantList> Rows;
    TRcpStatements Statements;
};

// Takes the recipe's present rows as the stored ones (after a load).
void RememberStoredRows(TAbstRcpData& rcp);

// The current row of a query, for LoadRow of a line or a constraint.
class TRcpQueryRow : public IRcpStoredRow {
public:
    explicit TRcpQueryRow(TFbQuery& query) : FQuery(query) {}
    QVariant Value(const char* column) const override { return FQuery.FieldByName(QLatin1String(column)).Value(); }

private:
    TFbQuery& FQuery;
};
