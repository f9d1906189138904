#pragma once
// The dataset model: a cursor over rows of fields with the states browse,
// edit and insert, events around every operation, bookmarks, locate,
// filters, sorting, calculated and lookup fields, cached updates and the
// notification of linked views (TDataSource). Rows are held in memory;
// descendants fill them (the database dataset from a select, the in-memory
// table from code) and write them (the database dataset's statements).
//
// A descendant may deliver only the first rows when the dataset opens and
// the rest on demand (DoFetchRows). Views read on as they scroll
// (FetchMore); moving past the last row read reads on; whatever needs
// every row (counting, Last, searching, sorting, walking the display rows,
// any change) reads the rest first, so that callers see one whole set.

#include "platform/dataset/DBConsts.h"
#include "platform/dataset/Field.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

class TDataSource;
class TFilterExpression;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet* dataSet, bool& accept)>;
// Called for each cached change when updates are applied. The action comes
// in as uaFail; uaApply lets the dataset run its own statement for the row,
// uaApplied says the handler wrote it, uaSkip keeps it pending.
using TUpdateRecordEvent = std::function<void(TDataSet* dataSet, TUpdateKind kind, TUpdateAction& action)>;

using TBookmark = QByteArray;

// A value a descendant reads only when a field asks for it (a blob of a
// list query): the record keeps the descendant's id until then.
struct TDeferredValue {
    quint64 Id = 0;
};
Q_DECLARE_METATYPE(TDeferredValue)

// One column of the rows a descendant delivers when it opens.
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    bool Required = false;
    int Precision = 0;
    int Scale = 0;
};

// One row. Values are in slot order: the data fields first (in the order of
// the field definitions), then the calculated and lookup fields.
struct TRecordData {
    std::vector<QVariant> Values;
    std::unique_ptr<std::vector<QVariant>> Old; // values before cached changes
    TUpdateStatus Status = usUnmodified;
    quint64 Id = 0;         // bookmark
    quint64 ChangeSeq = 0;  // order of cached changes
    quint64 CalcStamp = 0;  // calculated values are valid when equal to the dataset's generation
};

class TDataSet {
public:
    explicit TDataSet(const QString& name = {});
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    // The component name ("fdsRawQlt") and a free integer.
    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // ---- Fields
    TFields& Fields() { return FFields; }
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField* FindField(const QString& name) const { return FFields.FindField(name); }
    // EDatabaseError "Field 'X' not found" when missing.
    TField& FieldByName(const QString& name) const { return FFields.FieldByName(name); }
    // Fields are added while the dataset is closed. A field added before
    // opening a database dataset binds to the column of the same name.
    TField& AddField(const QString& name, TFieldType type, int size = 0, TFieldKind kind = fkData);
    TField& AddField(std::unique_ptr<TField> field);
    void RemoveField(TField* field);
    void ClearFields();
    QStringList FieldNames() const;
    QVariant FieldValue(const QString& name) const { return FieldByName(name).Value(); }
    void SetFieldValue(const QString& name, const QVariant& v) { FieldByName(name).SetValue(v); }
    // Several fields at once ("A;B"): a QVariantList, or the value for one name.
    QVariant FieldValues(const QString& names) const;

    // ---- Open and close
    void Open();
    // Refused (EDatabaseError) while cached changes wait to be applied:
    // apply them, or CancelUpdates when they are meant to go. An unposted
    // edit is cancelled.
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    bool IsEditing() const { return FState == dsEdit || FState == dsInsert; }
    // Re-reads every row keeping the current one (by key when the
    // descendant knows one, else by position). An edit is posted first;
    // refused while cached changes wait to be applied, as Close.
    virtual void Refresh();

    // ---- Navigation over the visible (filtered, sorted) rows
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool IsEmpty() const;
    int RecordCount() const;
    // 1-based number of the current row, 0 without one.
    int RecNo() const;
    void SetRecNo(int recNo);

    // ---- Editing
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified row, cancels an unmodified one; what every move does first.
    void CheckBrowseMode();
    // Asks linked controls to write their pending input into the fields.
    void UpdateRecord();
    void AppendRecord(const QVariantList& values);
    void InsertRecord(const QVariantList& values);
    bool Modified() const { return FModified; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    virtual bool CanModify() const { return !FReadOnly; }

    // ---- Bookmarks
    TBookmark GetBookmark() const;
    TBookmark Bookmark() const { return GetBookmark(); }
    bool BookmarkValid(const TBookmark& bookmark) const;
    void GotoBookmark(const TBookmark& bookmark);
    // <0, 0, >0 by position in the visible rows.
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;

    // ---- Search. keyFields "A;B"; values a QVariantList for several fields.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);
    // The next matching row after the current one.
    bool LocateNext(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);
    // Reads resultFields ("A;B" gives a QVariantList) of the first visible
    // row whose posted values match, without moving; Null when none. Data
    // key fields are found through an index kept until the rows change.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) const;

    // ---- Filter: the expression (Filter) and the callback (OnFilterRecord)
    // both apply while Filtered is on.
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool filtered);
    const QString& Filter() const { return FFilterText; }
    void SetFilter(const QString& expression);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions options);
    // Applies the filter and the sort again (after the callback's rules changed).
    void RefreshFilter();
    TFilterRecordEvent OnFilterRecord;

    // ---- Sorting: "A;B desc" (also "A DESC, B"). Empty: the natural order.
    const QString& SortOrder() const { return FSortOrder; }
    void SetSortOrder(const QString& sortOrder);
    void SortByFields(const QString& sortOrder) { SetSortOrder(sortOrder); }

    // ---- Linked views
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }
    void DisableScrollEvents() { ++FScrollDisableCount; }
    void EnableScrollEvents() { if (FScrollDisableCount > 0) --FScrollDisableCount; }
    bool ScrollEventsDisabled() const { return FScrollDisableCount > 0; }
    const std::vector<TDataSource*>& DataSources() const { return FDataSources; }

    // ---- Cached updates: posts and deletes are kept until applied.
    bool CachedUpdates() const { return FCachedUpdates; }
    void SetCachedUpdates(bool cached);
    // Posted changes not yet applied, or a modified edit under cached updates.
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    // Writes every pending change in the order they were made, then
    // forgets them (CommitUpdates). A failure leaves them all pending.
    virtual void ApplyUpdates();
    // Reverts every pending change.
    void CancelUpdates();
    void CommitUpdates();
    TUpdateRecordEvent OnUpdateRecord;

    // ---- Calculated fields are computed for each row read.
    bool AutoCalcFields = true;
    // Marks every row's calculated values stale (after the handler's inputs changed).
    void InvalidateCalcFields() { ++FCalcGeneration; }

    // ---- Rows read on demand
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
    void FetchAll();
    // The display rows read so far (DisplayRowCount reads every row first).
    int FetchedDisplayRowCount() const;

    // ---- Rows as views see them: the visible rows plus a row being inserted.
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
    // While alive, the fields read the values of one display row; no event,
    // no move. Used by views and by code that walks rows without scrolling.
    class TRecordScope {
    public:
        TRecordScope(const TDataSet& dataSet, int displayRow);
        ~TRecordScope();
        TRecordScope(const TRecordScope&) = delete;
        TRecordScope& operator=(const TRecordScope&) = delete;
        bool Valid() const { return FValid; }

    private:
        TDataSet& FDataSet;
        TRecordData* FSaved;
        bool FValid;
    };

    // ---- Events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnCalcFields, OnNewRecord;

protected:
    // Descendants: deliver the column definitions and rows of an open.
    virtual void DoInternalOpen() = 0;
    virtual void DoInternalClose() {}
    // Write the active record (the edit buffer) to the store; called by
    // Post when updates are not cached. May change the buffer (refresh).
    virtual void DoInternalPost(bool inserting) { }
    // Remove the active record from the store (updates not cached).
    virtual void DoInternalDelete() {}
    // Write one cached change; the active record is the changed row.
    // ERecordDeleted for a changed row that is gone drops that row.
    virtual void DoApplyRecord(TUpdateKind kind) {}
    // Called by Edit with the current row active, before the edit buffer is
    // made: a descendant may lock the row and bring its values up to date
    // (SetFieldRaw), or raise; ERecordDeleted drops the row.
    virtual void DoInternalEdit() {}
    // Called by Cancel after an edit of an existing row was given up.
    virtual void DoAfterCancelEdit() {}
    // The value behind a TDeferredValue of a field.
    virtual QVariant LoadDeferredValue(const TField& field, quint64 id) const;
    // Fields that identify a row for Refresh ("" when unknown).
    virtual QString RefreshKeyFields() const { return {}; }
    // Called with the active record set up as a new row, before OnNewRecord.
    virtual void DoNewRecord() {}
    // Called by Post after BeforePost, before the required fields are checked.
    virtual void DoBeforePost(bool inserting) {}
    virtual void DoAfterScrollHook() {}

    // Delivers up to `count` more rows (AddLoadedRow) after an open that
    // left rows pending; false once no rows are left.
    virtual bool DoFetchRows(int count) { return false; }

    // During DoInternalOpen.
    void SetFieldDefs(std::vector<TFieldDef> defs);
    // Rows are left for DoFetchRows.
    void SetRowsPending(bool pending) { FRowsPending = pending; }
    const std::vector<TFieldDef>& FieldDefs() const { return FFieldDefs; }
    void ClearRows();
    // Values in the order of the field definitions.
    void AddLoadedRow(std::vector<QVariant>&& values);
    // The values a row holds (its fields' and the calculated ones): a row
    // given to AddLoadedRow with room for them is not made again.
    size_t RowSlots() const { return FSlotCount; }
    void ReserveRows(size_t count) { FRecords.reserve(count); }

    // Writes a value into the active record without checks or events.
    void SetFieldRaw(TField* field, const QVariant& value);
    // The current row leaves the rows (an edit of it is given up), with the
    // events of a deletion that wrote nothing.
    void DropCurrentRecord();
    // Some loaded row holds a TDeferredValue.
    void MarkDeferredValues();
    // Posted changes wait to be applied.
    bool HasPostedChanges() const;
    // Makes the given record the active one (nullptr: back to normal).
    TRecordData* ActiveRecord() const;
    TRecordData* SetTempRecord(TRecordData* record) const;
    void DataEvent(TDataEvent event, TField* field = nullptr);
    void AnnounceRowChange(int displayRow);
    void CheckActive() const;
    void CheckInactive() const;
    // "name: " before the messages about this dataset; empty without a name.
    QString NamePrefix() const;
    bool OpeningOrClosing() const { return FOpening; }

private:
    friend class TField;
    friend class TDataSource;
    struct TSortKey { int Slot; bool Descending; bool CaseInsensitive; };

    QVariant GetFieldValue(const TField* field) const;
    QVariant GetOldFieldValue(const TField* field) const;
    bool GetFieldIsNull(const TField* field) const;
    // The value of a slot with a deferred value read and kept.
    const QVariant& SlotValue(TRecordData* record, size_t slot) const;
    void ResolveDeferred(TRecordData* record) const;
    void InvalidateViewIndex() const;
    // Reads rows until the view holds more than `viewIndex` rows (or none
    // are left); the rows are the same set whether read or not, so a const
    // caller may read them.
    void FetchUpTo(int viewIndex) const;
    void FetchAllRows() const { FetchUpTo(std::numeric_limits<int>::max()); }
    // Reads up to `count` rows into the records only; false when none came.
    bool ReadPendingRows(int count);
    // Reads up to `count` rows into the records and the view and tells the
    // views; false when none came.
    bool FetchPage(int count);
    void NotifyRowChanging();
    void CheckNoPostedChanges() const;
    void DropRecord(TRecordData* record);
    int IndexedRow(const std::vector<const TField*>& fields, const QVariantList& keys) const;
    void AddLookupDependent(TField* field);
    void RemoveLookupDependent(TField* field);
    void LookupSourceChanged();
    bool ChangesLookupValues(TDataEvent event) const;
    void SetFieldValue(TField* field, const QVariant& value);
    void CalculateFields(TRecordData* record) const;
    void BindFields();
    void RebuildView();
    bool RecordPassesFilter(TRecordData* record) const;
    void BindFilter(TFilterExpression& expr);
    void SortView();
    std::vector<TSortKey> ParseSortOrder() const;
    void SetState(TDataSetState state);
    void DoBeforeScroll();
    void DoAfterScroll();
    void BeginInsertAppend();
    void EndInsertAppend();
    void PostRecordValues(const QVariantList& values);
    std::unique_ptr<TRecordData> NewRecord();
    int FindRow(const QString& keyFields, const QVariant& keyValues, TLocateOptions options, int from) const;
    void MoveTo(int viewIndex);
    int ViewIndexOfId(quint64 id) const;
    std::unique_ptr<TRecordData> RemoveFromRecords(TRecordData* record);
    TRecordData* RecordAtDisplayRow(int displayRow) const;
    void RebuildViewKeepPosition();
    void CheckCanModify() const;
    bool HasCalcFields() const;
    void EnsureCalc(TRecordData* record) const;
    std::vector<TRecordData*> PendingRecords() const;
    void CheckRequiredFields();
    void Notify(TDataEvent event, TField* field);
    void NotifyFieldsDestroyed();
    void RegisterDataSource(TDataSource* source);
    void UnregisterDataSource(TDataSource* source);

    QString FName;
    int FTag = 0;
    TFields FFields;
    std::vector<TFieldDef> FFieldDefs;
    TDataSetState FState = dsInactive;
    bool FOpening = false;
    bool FReadOnly = false;
    bool FModified = false;

    // Natural order; rows deleted under cached updates stay here, hidden.
    std::vector<std::unique_ptr<TRecordData>> FRecords;
    std::vector<TRecordData*> FView;                    // visible rows in order
    mutable QHash<quint64, int> FViewIndex;             // record id -> index in FView
    mutable bool FViewIndexValid = false;
    // Lookup indexes: slots of the key fields -> key text -> first index in FView.
    mutable QHash<QString, QHash<QString, int>> FLookupIndex;
    bool FHasDeferred = false;                          // some record holds a deferred value
    bool FRowsPending = false;                          // the descendant has rows left to deliver
    bool FFetching = false;
    int FFetchPageSize = 0;
    std::vector<TField*> FLookupDependents;             // lookup fields (of any dataset) that read this one
    bool FNotifyingLookups = false;
    int FCurrent = -1;                                  // index in FView
    bool FBof = true;
    bool FEof = true;
    quint64 FNextId = 1;
    quint64 FChangeSeq = 0;

    std::unique_ptr<TRecordData> FEditBuf; // edit or insert buffer
    int FInsertIndex = -1;                 // display row of the record being inserted
    int FInsertReturn = -1;                // view index to return to when the insert is cancelled
    bool FAppending = false;
    mutable TRecordData* FTempRecord = nullptr;
    mutable TRecordData* FCalcRecord = nullptr;
    mutable quint64 FCalcGeneration = 1;
    const TField* FValidatingField = nullptr;
    QVariant FValidatingValue;

    bool FFiltered = false;
    QString FFilterText;
    TFilterOptions FFilterOptions = 0;
    std::unique_ptr<TFilterExpression> FFilterExpr;
    std::vector<int> FFilterSlots; // slots the expression reads
    QString FSortOrder;

    int FDisableCount = 0;
    int FChangedRow = -1;
    bool FPendingChange = false;
    bool FPendingLayout = false; // fields changed while the controls were disabled
    TDataSetState FStateAtDisable = dsInactive;
    size_t FSlotCount = 0;
    std::vector<int> FCoerceSlots; // declared fields whose type differs from the column's
    int FScrollDisableCount = 0;
    std::vector<TDataSource*> FDataSources;
    bool FCachedUpdates = false;
};
