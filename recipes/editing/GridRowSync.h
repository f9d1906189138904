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
    // Rows would come or go while that was not allowed: nothing was done.
    bool RowsDiffer = false;
};

struct TGridRowSyncOptions {
    // A change of one of these fields sorts the table again (the views see
    // a layout change).
    std::vector<const TField*> SortFields;
    // The fields to compare, by position (empty: all); the others keep
    // what they hold.
    std::vector<bool> Compared;
    // Rows may be appended and deleted; else a difference in the rows
    // leaves the table untouched (RowsDiffer).
    bool RowsMayChange = true;
};

using TGridRows = std::vector<std::vector<QVariant>>;

// The cursor stays on its row while that row lives.
TGridRowSyncResult SyncGridRows(TMemTableEh& table, const std::vector<const TField*>& keyFields, const TGridRows& rows,
                                const TGridRowSyncOptions& options = {});
