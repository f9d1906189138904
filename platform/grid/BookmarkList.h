#pragma once
// The rows selected in a multi-select grid (dgMultiSelect), kept as row
// bookmarks in the order they were selected. The selection is the grid's
// own: moving the cursor, scrolling, sorting or filtering the dataset keeps
// it; a row that is deleted drops out of it.

#include "platform/dataset/DataSet.h"

#include <QSet>
#include <functional>
#include <vector>

class TBookmarkListEh {
public:
    explicit TBookmarkListEh(std::function<TDataSet*()> dataSet) : FDataSet(std::move(dataSet)) {}

    // The selected rows that still exist, in the order they were selected.
    int Count() const;
    TBookmark Items(int index) const;
    std::vector<TBookmark> Bookmarks() const;
    bool Contains(const TBookmark& bookmark) const { return FSet.contains(bookmark); }
    bool ContainsKey(quint64 rowKey) const { return FKeys.contains(rowKey); }

    // The dataset's current row.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool selected);
    void Select(const TBookmark& bookmark, bool selected);
    void Clear();
    // Every visible row of the dataset.
    void SelectAll();
    // Drops rows that no longer exist.
    void Refresh();
    // Deletes the selected rows from the dataset (controls disabled meanwhile).
    void Delete();

    // Called after every change of the selection.
    std::function<void()> OnChanged;

private:
    void Changed();
    std::function<TDataSet*()> FDataSet;
    std::vector<TBookmark> FList;
    QSet<TBookmark> FSet;
    QSet<quint64> FKeys;
};
