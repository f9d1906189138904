#pragma once
// Brings the rows of an in-memory table to the rows the objects give, as
// narrowly as the rows allow: a row whose cells differ is rewritten in place
// (one row-exact announcement), a row that is no longer given is deleted, a
// new one is appended; untouched rows are not announced. The rows are given
// with one value per field, in the order of the table's fields; rows match
// by the values of their key fields.

#include <QVariant>
#include <vector>

class TMemTableEh;
class TField;

struct TGridRowSyncResult {
    int Changed = 0;
    int Inserted = 0;
    int Removed = 0;
};

using TGridRows = std::vector<std::vector<QVariant>>;

// `sortFields`: a change of one of them sorts the table again (the views see
// a layout change). The cursor stays on its row while that row lives.
TGridRowSyncResult SyncGridRows(TMemTableEh& table, const std::vector<const TField*>& keyFields, const TGridRows& rows,
                                const std::vector<const TField*>& sortFields = {});
