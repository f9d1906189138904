#pragma once
// What the data modules of both translation editors do with their
// in-memory lists.

#include "platform/dataset/MemTable.h"

// While a list is refilled its views hold still and its scroll handler is
// detached, so that neither the window nor the lists that follow this one
// react to each appended row.
class TListFillScope {
public:
    explicit TListFillScope(TDataSet& ds) : FDataSet(ds), FAfterScroll(std::move(ds.AfterScroll))
    {
        ds.AfterScroll = nullptr;
        ds.DisableControls();
    }
    ~TListFillScope()
    {
        FDataSet.AfterScroll = std::move(FAfterScroll);
        FDataSet.EnableControls();
    }
    TListFillScope(const TListFillScope&) = delete;
    TListFillScope& operator=(const TListFillScope&) = delete;

private:
    TDataSet& FDataSet;
    TDataSetNotifyEvent FAfterScroll;
};

// Opens the list empty (its rows dropped, its fields kept).
inline void ResetList(TMemTableEh& table)
{
    if (table.Active())
        table.EmptyTable();
    else
        table.CreateDataSet();
}

// The text of a field of the current row; empty without one.
inline QString CurrentText(const TDataSet& ds, const char* field)
{
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(QString::fromLatin1(field)).AsString() : QString();
}
