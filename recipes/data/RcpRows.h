#pragma once
// The rows of a stored recipe as the recipe gives them, what storage
// remembers of them between saves (RcpStorage.h), and a row read as the
// recipe's objects take it.

#include "recipes/data/RcpRowBatch.h"
#include "platform/firebird/FbQuery.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpStoredRow.h"

#include <QVariantList>
#include <map>
#include <utility>
#include <vector>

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

// The current row of a query, for LoadRow of a line or a constraint. One
// reader serves every row of its query: the place of a column asked for is
// found once.
class TRcpQueryRow : public IRcpStoredRow {
public:
    explicit TRcpQueryRow(TFbQuery& query) : FQuery(query) {}
    QVariant Value(const char* column) const override { return Field(column).Value(); }
    // The column of the current row (one the query lacks raises).
    TFbField& Field(const char* column) const
    {
        for (const auto& [name, index] : FColumns)
            if (name == column)
                return FQuery.Fields(index);
        for (int i = 0; i < FQuery.FieldCount(); ++i)
            if (FQuery.Fields(i).Name().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) {
                FColumns.emplace_back(column, i);
                return FQuery.Fields(i);
            }
        return FQuery.FieldByName(QLatin1String(column));
    }

private:
    TFbQuery& FQuery;
    // The columns asked for, by the address of their names, with their place.
    mutable std::vector<std::pair<const char*, int>> FColumns;
};
