#pragma once
// The parts a dataset is composed of, each with its own state and job; the
// dataset owns one of each and runs them from its operations:
//
//   TDataSetRecords     the rows held in memory as a descendant loads them
//   TDataSetRows        the rows as views see them, read on demand
//   TDataSetFilter      the filter (expression and callback) and the sort order
//   TDataSetUpdates     cached updates: posted changes kept until applied
//   TDataSetLinks       the linked data sources and the lookup fields of
//                       other datasets that read this one
//   TDataSetCalcFields  the calculated and lookup values of the rows
//   TDataSetViewIndex   the indexes over the visible rows (by row and by key)
//
// The parts reach the dataset's cursor and each other through the dataset
// that owns them.

#include "platform/dataset/DataSetRecord.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

class TDataSource;
class TField;
class TFilterExpression;

// The rows in their natural order, as the descendant delivers them; rows
// deleted under cached updates stay here, hidden. Values are in slot order:
// the data fields in the order of the column definitions, then the
// calculated and lookup fields.
class TDataSetRecords {
public:
    explicit TDataSetRecords(TDataSet& dataSet) : FDataSet(dataSet) {}

    // During DoInternalOpen: the columns of the rows, to which the fields bind.
    void SetFieldDefs(std::vector<TFieldDef> defs);
    const std::vector<TFieldDef>& FieldDefs() const { return FFieldDefs; }
    // Values in the order of the field definitions.
    void AddLoadedRow(std::vector<QVariant>&& values);
    // The values a row holds (its fields' and the calculated ones): a row
    // given to AddLoadedRow with room for them is not made again.
    size_t RowSlots() const { return FSlotCount; }
    void ReserveRows(size_t count) { FRecords.reserve(count); }
    // Some loaded row holds a TDeferredValue.
    void MarkDeferredValues() { FHasDeferred = true; }

private:
    friend class TDataSet;
    friend class TDataSetRows;
    friend class TDataSetFilter;
    friend class TDataSetUpdates;

    // Data fields take the slots of their column definitions, so that
    // loaded rows need no reordering; calculated and lookup fields follow.
    void BindFields();
    std::unique_ptr<TRecordData> NewRecord();
    std::unique_ptr<TRecordData> Remove(TRecordData* record);
    // The value of a slot with a deferred value read and kept.
    const QVariant& SlotValue(TRecordData* record, size_t slot) const;
    void ResolveDeferred(TRecordData* record) const;

    TDataSet& FDataSet;
    std::vector<std::unique_ptr<TRecordData>> FRecords;
    std::vector<TFieldDef> FFieldDefs;
    size_t FSlotCount = 0;
    std::vector<int> FCoerceSlots; // declared fields whose type differs from the column's
    quint64 FNextId = 1;
    bool FHasDeferred = false;     // some record holds a deferred value
};

// Rows as views see them: the visible rows plus a row being inserted. A
// descendant may deliver only the first rows when the dataset opens; the
// views read on as they scroll.
class TDataSetRows {
public:
    explicit TDataSetRows(TDataSet& dataSet) : FDataSet(dataSet) {}

    // Rows a descendant reads per page when it reads on demand; 0 (the
    // default): every row is read when the dataset opens.
    int FetchPageSize() const { return FFetchPageSize; }
    void SetFetchPageSize(int rows) { FFetchPageSize = std::max(rows, 0); }
    // Rows are left for the descendant to deliver.
    bool RowsPending() const { return FRowsPending; }
    // Reads up to `count` more rows (views hear of them as rows added); the
    // number of rows read.
    int FetchMore(int count);
    // Reads every row left.
    void FetchAll() { FetchAllRows(); }
    // The display rows read so far (DisplayRowCount reads every row first).
    int FetchedDisplayRowCount() const;

    int DisplayRowCount() const;
    int CurrentDisplayRow() const;
    TBookmark BookmarkAt(int displayRow) const;
    int DisplayRowOf(const TBookmark& bookmark) const;
    // The same as a number: a row's key stays while the row lives (edits,
    // posts, sorting and filtering keep it; 0 for none), so that views can
    // tell which rows came, went or moved.
    quint64 RowKeyAt(int displayRow) const;
    int DisplayRowOfKey(quint64 key) const;
    // Writes values into a row in place, without moving the cursor, running
    // field events or marking cached updates (the row shows data kept
    // elsewhere); the views re-read that row only. Not the row being edited.
    void SetRowValues(int displayRow, const std::vector<std::pair<const TField*, QVariant>>& values);
    // The row a deRowChange being delivered is about (-1 otherwise).
    int ChangedDisplayRow() const { return FChangedRow; }
    // Moves the cursor to a display row (posting a pending edit first).
    void MoveToDisplayRow(int displayRow);

private:
    friend class TDataSet;
    friend class TDataSetFilter;

    TRecordData* RecordAt(int displayRow) const;
    // Reads rows until the view holds more than `viewIndex` rows (or none
    // are left); the rows are the same set whether read or not, so a const
    // caller may read them.
    void FetchUpTo(int viewIndex) const;
    void FetchAllRows() const;
    // Reads up to `count` rows into the records only; false when none came.
    bool ReadPending(int count);
    // Reads up to `count` rows into the records and the view and tells the
    // views; false when none came.
    bool FetchPage(int count);
    void AnnounceRowChange(int displayRow);

    TDataSet& FDataSet;
    int FFetchPageSize = 0;
    int FChangedRow = -1;
    bool FRowsPending = false; // the descendant has rows left to deliver
    bool FFetching = false;
};

// The filter: the expression (Filter) and the callback (OnFilterRecord)
// both apply while Filtered is on; and the sort order, "A;B desc" (also
// "A DESC, B"), empty for the natural order.
class TDataSetFilter {
public:
    explicit TDataSetFilter(TDataSet& dataSet);
    ~TDataSetFilter();
    TDataSetFilter(const TDataSetFilter&) = delete;
    TDataSetFilter& operator=(const TDataSetFilter&) = delete;

    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool filtered);
    const QString& Filter() const { return FFilterText; }
    void SetFilter(const QString& expression);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions options);
    // Applies the filter and the sort again (after the callback's rules changed).
    void RefreshFilter();
    TFilterRecordEvent OnFilterRecord;

    const QString& SortOrder() const { return FSortOrder; }
    void SetSortOrder(const QString& sortOrder);
    void SortByFields(const QString& sortOrder) { SetSortOrder(sortOrder); }

private:
    friend class TDataSet;
    friend class TDataSetRecords;
    friend class TDataSetRows;
    struct TSortKey { int Slot; bool Descending; bool CaseInsensitive; };

    bool Passes(TRecordData* record) const;
    // The expression reads the slots the fields took.
    void BindFields();
    void BindExpression(TFilterExpression& expr);
    bool Sorts() const;
    // Orders the visible rows by the sort order.
    void Sort() const;
    std::vector<TSortKey> ParseSortOrder() const;

    TDataSet& FDataSet;
    bool FFiltered = false;
    QString FFilterText;
    TFilterOptions FFilterOptions = 0;
    std::unique_ptr<TFilterExpression> FFilterExpr;
    std::vector<int> FFilterSlots; // slots the expression reads
    QString FSortOrder;
};

// Cached updates: posts and deletes are kept until applied (ApplyUpdates of
// the dataset writes them).
class TDataSetUpdates {
public:
    explicit TDataSetUpdates(TDataSet& dataSet) : FDataSet(dataSet) {}

    bool CachedUpdates() const { return FCachedUpdates; }
    void SetCachedUpdates(bool cached);
    // Posted changes not yet applied, or a modified edit under cached updates.
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    // Reverts every pending change.
    void CancelUpdates();
    // Forgets the pending changes as written.
    void CommitUpdates();
    // Posted changes wait to be applied.
    bool HasPostedChanges() const;
    TUpdateRecordEvent OnUpdateRecord;

private:
    friend class TDataSet;

    // The pending changes in the order they were made.
    std::vector<TRecordData*> PendingRecords() const;
    void CheckNoPostedChanges() const;

    TDataSet& FDataSet;
    bool FCachedUpdates = false;
    quint64 FChangeSeq = 0;
};

// What hears of the dataset's changes: the data sources of the views, and
// the lookup fields of other datasets that read this one. While the
// controls are disabled the changes are gathered and told once.
class TDataSetLinks {
public:
    explicit TDataSetLinks(TDataSet& dataSet) : FDataSet(dataSet) {}

    void DisableScrollEvents() { ++FScrollDisableCount; }
    void EnableScrollEvents() { if (FScrollDisableCount > 0) --FScrollDisableCount; }
    bool ScrollEventsDisabled() const { return FScrollDisableCount > 0; }
    const std::vector<TDataSource*>& DataSources() const { return FDataSources; }

private:
    friend class TDataSet;
    friend class TDataSource;
    friend class TField;

    void Notify(TDataEvent event, TField* field);
    void NotifyFieldsDestroyed();
    void Register(TDataSource* source);
    void Unregister(TDataSource* source);
    void AddLookupReader(TField* field);
    void RemoveLookupReader(TField* field);
    // The rows changed: the datasets whose lookup fields read them compute
    // those fields again and their views show the new texts.
    void LookupSourceChanged();
    // Lookup fields that read this dataset read nothing from now on; the
    // data sources let go of it.
    void Detach();
    static bool ChangesLookupValues(TDataEvent event, TDataSetState state);

    TDataSet& FDataSet;
    std::vector<TDataSource*> FDataSources;
    std::vector<TField*> FLookupReaders; // lookup fields (of any dataset) that read this one
    int FDisableCount = 0;
    int FScrollDisableCount = 0;
    TDataSetState FStateAtDisable = dsInactive;
    bool FPendingChange = false;
    bool FPendingLayout = false; // fields changed while the controls were disabled
    bool FNotifyingLookups = false;
};

// The calculated and lookup values of a row, computed when a row is read
// whose values are older than the generation.
class TDataSetCalcFields {
public:
    explicit TDataSetCalcFields(TDataSet& dataSet) : FDataSet(dataSet) {}
    bool Any() const;
    void Ensure(TRecordData* record) const;
    void Calculate(TRecordData* record) const;
    // Every row's values are stale.
    void Invalidate() const { ++FGeneration; }
    // The row being computed (nullptr outside OnCalcFields).
    TRecordData* Record() const { return FRecord; }

private:
    friend class TDataSet;
    TDataSet& FDataSet;
    mutable TRecordData* FRecord = nullptr;
    mutable quint64 FGeneration = 1;
};

// The visible rows by record id (bookmarks) and by the values of key fields
// (lookups); built when first asked, dropped when the rows change.
class TDataSetViewIndex {
public:
    explicit TDataSetViewIndex(TDataSet& dataSet) : FDataSet(dataSet) {}
    // The index in the view of a record, -1 when not shown.
    int IndexOfId(quint64 id) const;
    // The first visible row whose posted values of the data fields equal
    // the keys, -1 when none.
    int IndexOfKeys(const std::vector<const TField*>& fields, const QVariantList& keys) const;
    void Invalidate() const;
    // The values of some row changed in place.
    void InvalidateKeys() const { FByKey.clear(); }

private:
    TDataSet& FDataSet;
    mutable QHash<quint64, int> FById;
    mutable bool FByIdValid = false;
    // slots of the key fields -> key text -> first index in the view
    mutable QHash<QString, QHash<QString, int>> FByKey;
};
