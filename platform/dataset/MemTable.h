#pragma once
// The in-memory table: fields made at run time by code, rows appended by
// code or copied from another dataset, with the navigation, events,
// filters, sorting and cached-update marks of every dataset.

#include "platform/dataset/DataSet.h"

class TFbQuery;

class TMemTableEh : public TDataSet {
public:
    explicit TMemTableEh(const QString& name = {});

    // Opens the table empty with its fields (the same as Open).
    void CreateDataSet() { Open(); }
    // Drops the rows and closes; the fields stay for the next CreateDataSet.
    void DestroyTable() { Close(); }
    // Removes every row of an open table.
    void EmptyTable();

    // Copies the data fields of another dataset (when this table has no
    // fields yet) and its visible rows; the source keeps its position.
    void LoadFromDataSet(TDataSet& source, bool appendRows = true);
    // Appends the rows of an executed query from its current row on. A
    // closed table without fields first gets one field per column.
    void LoadFromQuery(TFbQuery& query);
    // Appends rows without events: values in the order of the data fields,
    // converted to their types. The cursor goes to the first row.
    void AppendRows(const std::vector<std::vector<QVariant>>& rows);
    void AppendRows(std::vector<std::vector<QVariant>>&& rows);
    // Makes the rows of an unfiltered, unsorted table the given ones, row
    // by row (values as for AppendRows): a row whose values differ is
    // rewritten in place, the given rows beyond the table's are appended
    // and the table's beyond the given ones dropped, so that the views hear
    // of the rows that changed alone. The cursor stays on its row number
    // while the table has it.
    void SyncRows(std::vector<std::vector<QVariant>> rows);

    // The rows stay: the filter and the sort are applied again.
    void Refresh() override;

protected:
    void DoInternalOpen() override;

private:
    void FinishBulkLoad();
    // The data fields in the order of the field definitions (none for a
    // definition without a field).
    std::vector<TField*> DataFieldsInDefOrder() const;
};
