#pragma once
// The dataset model: a cursor over rows of fields with the states browse,
// edit and insert, events around every operation, bookmarks, locate,
// filters, sorting, calculated and lookup fields, cached updates and the
// notification of linked views (TDataSource). The dataset keeps the cursor,
// the fields and the edit buffer; its parts (DataSetParts.h) keep the rows,
// the filter and sort, the cached updates and the links:
//
//   ds.Filtering().SetFilter("PRICE > 0");  ds.Filtering().SetFiltered(true);
//   ds.Updates().SetCachedUpdates(true);    ds.Rows().DisplayRowCount();
//   ds.Links().DisableScrollEvents(); Rows are held in memory;
// descendants fill them (the database dataset from a select, the in-memory
// table from code) and write them (the database dataset's statements).
//
// A descendant may deliver only the first rows when the dataset opens and
// the rest on demand (DoFetchRows). Views read on as they scroll
// (FetchMore); moving past the last row read reads on; whatever needs
// every row (counting, Last, searching, sorting, walking the display rows,
// any change) reads the rest first, so that callers see one whole set.

#include "platform/dataset/DBConsts.h"
#include "platform/dataset/DataSetParts.h"
#include "platform/dataset/DataSetRecord.h"
#include "platform/dataset/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TDataSource;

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

    // ---- Linked views
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FLinks.FDisableCount > 0; }

    // ---- The parts
    TDataSetFilter& Filtering() { return FFilter; }
    const TDataSetFilter& Filtering() const { return FFilter; }
    TDataSetUpdates& Updates() { return FUpdates; }
    const TDataSetUpdates& Updates() const { return FUpdates; }
    TDataSetRows& Rows() { return FRows; }
    const TDataSetRows& Rows() const { return FRows; }
    TDataSetLinks& Links() { return FLinks; }
    const TDataSetLinks& Links() const { return FLinks; }

    // ---- Cached updates (Updates()): writes every pending change in the
    // order they were made, then forgets them. A failure leaves them all
    // pending.
    virtual void ApplyUpdates();

    // ---- Calculated fields are computed for each row read.
    bool AutoCalcFields = true;
    // Marks every row's calculated values stale (after the handler's inputs changed).
    void InvalidateCalcFields() { FCalc.Invalidate(); }

    // ---- Rows as views see them (Rows()).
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
    // The write of a posted row failed (the row stays in its edit): the
    // handler may raise in its place (EAbort once it has told the user);
    // when it returns, the failure goes on as it came.
    std::function<void(TDataSet*, const std::exception&)> OnPostError;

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

    // The rows as they are loaded (field definitions, rows, deferred values).
    TDataSetRecords& Records() { return FStore; }
    const TDataSetRecords& Records() const { return FStore; }
    // Rows are left for DoFetchRows.
    void SetRowsPending(bool pending) { FRows.FRowsPending = pending; }
    void ClearRows();

    // Writes a value into the active record without checks or events.
    void SetFieldRaw(TField* field, const QVariant& value);
    // The current row leaves the rows (an edit of it is given up), with the
    // events of a deletion that wrote nothing.
    void DropCurrentRecord();
    // Makes the given record the active one (nullptr: back to normal).
    TRecordData* ActiveRecord() const;
    TRecordData* SetTempRecord(TRecordData* record) const;
    void DataEvent(TDataEvent event, TField* field = nullptr);
    void CheckActive() const;
    void CheckInactive() const;
    // "name: " before the messages about this dataset; empty without a name.
    QString NamePrefix() const;
    bool OpeningOrClosing() const { return FOpening; }

private:
    friend class TField;
    friend class TDataSource;
    friend class TDataSetRecords;
    friend class TDataSetRows;
    friend class TDataSetFilter;
    friend class TDataSetUpdates;
    friend class TDataSetLinks;
    friend class TDataSetCalcFields;
    friend class TDataSetViewIndex;

    QVariant GetFieldValue(const TField* field) const;
    QVariant GetOldFieldValue(const TField* field) const;
    bool GetFieldIsNull(const TField* field) const;
    void NotifyRowChanging();
    void DropRecord(TRecordData* record);
    void SetFieldValue(TField* field, const QVariant& value);
    void RebuildView();
    void SetState(TDataSetState state);
    void DoBeforeScroll();
    void DoAfterScroll();
    void BeginInsertAppend();
    void EndInsertAppend();
    void PostRecordValues(const QVariantList& values);
    int FindRow(const QString& keyFields, const QVariant& keyValues, TLocateOptions options, int from) const;
    void MoveTo(int viewIndex);
    void RebuildViewKeepPosition();
    void CheckCanModify() const;
    void CheckRequiredFields();

    QString FName;
    int FTag = 0;
    TFields FFields;
    TDataSetState FState = dsInactive;
    bool FOpening = false;
    bool FReadOnly = false;
    bool FModified = false;

    std::vector<TRecordData*> FView; // visible rows in order
    int FCurrent = -1;               // index in FView
    bool FBof = true;
    bool FEof = true;

    std::unique_ptr<TRecordData> FEditBuf; // edit or insert buffer
    int FInsertIndex = -1;                 // display row of the record being inserted
    int FInsertReturn = -1;                // view index to return to when the insert is cancelled
    bool FAppending = false;
    mutable TRecordData* FTempRecord = nullptr;
    const TField* FValidatingField = nullptr;
    QVariant FValidatingValue;

    // The parts; the records first: the others read them when they go.
    TDataSetRecords FStore{*this};
    TDataSetViewIndex FIndex{*this};
    TDataSetCalcFields FCalc{*this};
    TDataSetRows FRows{*this};
    TDataSetFilter FFilter{*this};
    TDataSetUpdates FUpdates{*this};
    TDataSetLinks FLinks{*this};
};
