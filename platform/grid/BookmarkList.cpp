#include "platform/grid/BookmarkList.h"

#include <QScopeGuard>

int TBookmarkListEh::Count() const
{
    return static_cast<int>(FList.size());
}

TBookmark TBookmarkListEh::Items(int index) const
{
    return FList.at(static_cast<size_t>(index));
}

std::vector<TBookmark> TBookmarkListEh::Bookmarks() const
{
    return FList;
}

bool TBookmarkListEh::CurrentRowSelected() const
{
    TDataSet* ds = FDataSet();
    return ds && ds->Active() && !ds->IsEmpty() && FSet.contains(ds->GetBookmark());
}

void TBookmarkListEh::SetCurrentRowSelected(bool selected)
{
    TDataSet* ds = FDataSet();
    if (ds && ds->Active() && !ds->IsEmpty())
        Select(ds->GetBookmark(), selected);
}

void TBookmarkListEh::Select(const TBookmark& bookmark, bool selected)
{
    TDataSet* ds = FDataSet();
    if (bookmark.isEmpty() || !ds || FSet.contains(bookmark) == selected)
        return;
    const quint64 key = ds->Rows().RowKeyAt(ds->Rows().DisplayRowOf(bookmark));
    if (selected) {
        if (key == 0)
            return;
        FList.push_back(bookmark);
        FSet.insert(bookmark);
        FKeys.insert(key);
    } else {
        FList.erase(std::remove(FList.begin(), FList.end(), bookmark), FList.end());
        FSet.remove(bookmark);
        FKeys.remove(key);
    }
    Changed();
}

void TBookmarkListEh::Clear()
{
    if (FList.empty())
        return;
    FList.clear();
    FSet.clear();
    FKeys.clear();
    Changed();
}

void TBookmarkListEh::SelectAll()
{
    TDataSet* ds = FDataSet();
    if (!ds || !ds->Active())
        return;
    for (int r = 0, n = ds->Rows().DisplayRowCount(); r < n; ++r) {
        const TBookmark b = ds->Rows().BookmarkAt(r);
        if (b.isEmpty() || FSet.contains(b))
            continue;
        FList.push_back(b);
        FSet.insert(b);
        FKeys.insert(ds->Rows().RowKeyAt(r));
    }
    Changed();
}

void TBookmarkListEh::Refresh()
{
    TDataSet* ds = FDataSet();
    const size_t before = FList.size();
    std::vector<TBookmark> kept;
    FSet.clear();
    FKeys.clear();
    if (ds && ds->Active())
        for (const TBookmark& b : FList) {
            const int row = ds->Rows().DisplayRowOf(b);
            if (row < 0)
                continue;
            kept.push_back(b);
            FSet.insert(b);
            FKeys.insert(ds->Rows().RowKeyAt(row));
        }
    FList = std::move(kept);
    if (FList.size() != before)
        Changed();
}

void TBookmarkListEh::Delete()
{
    TDataSet* ds = FDataSet();
    if (!ds || !ds->Active() || FList.empty())
        return;
    ds->DisableControls();
    const auto enable = qScopeGuard([ds, this] {
        ds->EnableControls();
        Refresh();
    });
    for (const TBookmark& b : std::vector<TBookmark>(FList)) {
        if (!ds->BookmarkValid(b))
            continue;
        ds->GotoBookmark(b);
        ds->Delete();
    }
}

void TBookmarkListEh::Changed()
{
    if (OnChanged)
        OnChanged();
}
