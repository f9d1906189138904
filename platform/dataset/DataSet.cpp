/*
 * Runs a cursor over rows that FStore owns. FView lists pointers to the rows shown, in display
 * order, FCurrent is an index into it, and FIndex finds positions by row id or key. An edit works
 * on a copy in FEditBuf, which Post writes back and Cancel drops; with cached updates the writing
 * waits for ApplyUpdates. Field values come from the record ActiveRecord picks, so a temporary
 * record can stand in for the current row. Changes are announced through DataEvent, which holds
 * most of them back while controls are disabled.
 */
#include "platform/dataset/DataSet.h"

#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/dataset/VariantCompare.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The values of a search as a list, one per key field.
QVariantList KeyValueList(const QVariant& keyValues, size_t fieldCount, const char* who)
{
    // For one field a list of one element is unwrapped and another value is taken as it is. For
    // several fields the variant must hold a list: a plain number converts to an empty one, and
    // the count test raises.
    QVariantList keys;
    if (fieldCount == 1)
        keys << (keyValues.typeId() == QMetaType::QVariantList && keyValues.toList().size() == 1 ? keyValues.toList().front() : keyValues);
    else
        keys = keyValues.toList();
    if (keys.size() != static_cast<int>(fieldCount))
        throw EDatabaseError(QStringLiteral("%1: %2 key values for %3 key fields").arg(QLatin1String(who)).arg(keys.size()).arg(fieldCount));
    return keys;
}

} // namespace

TDataSet::TDataSet(const QString& name) : FName(name), FFields(this) {}

TDataSet::~TDataSet()
{
    // Runs before the members are destroyed, so the links are let go while the dataset's fields
    // and rows still exist.
    FLinks.Detach();
}

// ---------------------------------------------------------------- fields

TField& TDataSet::AddField(const QString& name, TFieldType type, int size, TFieldKind kind)
{
    return AddField(std::make_unique<TField>(name, type, size, kind));
}

TField& TDataSet::AddField(std::unique_ptr<TField> field)
{
    // The set of fields may change only while the dataset is closed, because loaded records keep
    // their values by slot.
    CheckInactive();
    TField& f = FFields.Add(std::move(field));
    DataEvent(deLayoutChange);
    return f;
}

void TDataSet::RemoveField(TField* field)
{
    CheckInactive();
    FFields.Remove(field);
    // Called directly and ahead of the layout event, which DataEvent may hold back while controls
    // are disabled; word of a destroyed field must not wait that long.
    FLinks.NotifyFieldsDestroyed();
    DataEvent(deLayoutChange);
}

void TDataSet::ClearFields()
{
    CheckInactive();
    FFields.Clear();
    FLinks.NotifyFieldsDestroyed();
    DataEvent(deLayoutChange);
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto& f : FFields)
        names << f->FieldName();
    return names;
}

QVariant TDataSet::FieldValues(const QString& names) const
{
    // One name gives the plain value, several give a list in the order of the names. KeyValueList
    // takes the same shape, so Refresh can pass the result on to FindRow.
    const QStringList list = SplitFieldNames(names);
    if (list.size() == 1)
        return FieldByName(list.front()).Value();
    QVariantList values;
    for (const QString& n : list)
        values << FieldByName(n).Value();
    return values;
}

// ---------------------------------------------------------------- rows

void TDataSet::ClearRows()
{
    // FView holds bare pointers into FStore.FRecords, so it is emptied before the records are
    // freed.
    FView.clear();
    FIndex.Invalidate();
    FStore.FRecords.clear();
    FEditBuf.reset();
    FCurrent = -1;
    FBof = FEof = true;
    FStore.FHasDeferred = false;
    FRows.FRowsPending = false;
}

// ---------------------------------------------------------------- rows read on demand

TRecordData* TDataSet::ActiveRecord() const
{
    // The order matters: a record being calculated wins over a temporary one, that over the edit
    // buffer, and the current row comes last. So a calculation reads its own row even while
    // another row is being edited.
    if (FCalc.FRecord)
        return FCalc.FRecord;
    if (FTempRecord)
        return FTempRecord;
    if ((FState == dsEdit || FState == dsInsert) && FEditBuf)
        return FEditBuf.get();
    if (FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()))
        return FView[static_cast<size_t>(FCurrent)];
    return nullptr;
}

TRecordData* TDataSet::SetTempRecord(TRecordData* record) const
{
    // The previous record is returned so that uses can nest; whoever sets one must put the
    // returned pointer back, also when an error passes.
    TRecordData* saved = FTempRecord;
    FTempRecord = record;
    return saved;
}

// ---------------------------------------------------------------- values

QVariant TDataSet::GetFieldValue(const TField* field) const
{
    // While OnValidate runs, the field under test answers with the proposed value, which is not in
    // the buffer yet.
    if (field == FValidatingField)
        return FValidatingValue;
    TRecordData* rec = ActiveRecord();
    if (!rec || field->FSlot < 0 || static_cast<size_t>(field->FSlot) >= rec->Values.size())
        return {};
    if (field->FKind != fkData)
        FCalc.Ensure(rec);
    return FStore.SlotValue(rec, static_cast<size_t>(field->FSlot));
}

bool TDataSet::GetFieldIsNull(const TField* field) const
{
    // A data field is tested on its raw slot below, without SlotValue, so that asking for null
    // need not fetch a deferred blob.
    if (field == FValidatingField || field->FKind != fkData)
        return GetFieldValue(field).isNull();
    const TRecordData* rec = ActiveRecord();
    if (!rec || field->FSlot < 0 || static_cast<size_t>(field->FSlot) >= rec->Values.size())
        return true;
    // A deferred value is never null: a null blob comes as Null.
    return rec->Values[static_cast<size_t>(field->FSlot)].isNull();
}

QVariant TDataSet::LoadDeferredValue(const TField& field, quint64) const
{
    throw EDatabaseError(NamePrefix() + QStringLiteral("Field '%1' has no reader for its value").arg(field.FieldName()));
}

QVariant TDataSet::GetOldFieldValue(const TField* field) const
{
    TRecordData* rec = nullptr;
    // The edit buffer is not among the choices: during an edit the old value comes from the row in
    // the view, which Post has not touched yet.
    if (FCalc.FRecord)
        rec = FCalc.FRecord;
    else if (FTempRecord)
        rec = FTempRecord;
    else if (FState == dsInsert)
        return {};
    else if (FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()))
        rec = FView[static_cast<size_t>(FCurrent)];
    if (!rec || field->FSlot < 0 || field->FKind != fkData)
        return {};
    // A row inserted under cached updates has no earlier values. As the temporary record it passes
    // this test and answers with its own.
    if (rec->Status == usInserted && rec != FTempRecord)
        return {};
    // Old is filled by the first cached change. Until then the row's own values are the old ones.
    if (!rec->Old)
        return static_cast<size_t>(field->FSlot) < rec->Values.size() ? FStore.SlotValue(rec, static_cast<size_t>(field->FSlot)) : QVariant();
    const std::vector<QVariant>& values = *rec->Old;
    if (static_cast<size_t>(field->FSlot) >= values.size())
        return {};
    const QVariant& v = values[static_cast<size_t>(field->FSlot)];
    return IsDeferredValue(v) ? field->Coerce(LoadDeferredValue(*field, v.value<TDeferredValue>().Id)) : v;
}

void TDataSet::SetFieldRaw(TField* field, const QVariant& value)
{
    TRecordData* rec = ActiveRecord();
    if (rec && field->FSlot >= 0 && static_cast<size_t>(field->FSlot) < rec->Values.size()) {
        // Writes past the state check, OnValidate, OnChange and the events, and does not set
        // FModified, so such a write alone does not make CheckBrowseMode post the row.
        rec->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
        rec->CalcStamp = 0;
        // The edit buffer is not in the view, so the key index does not depend on it; another
        // record may be, and its keys may have changed.
        if (rec != FEditBuf.get())
            FIndex.InvalidateKeys();
    }
}

void TDataSet::SetFieldValue(TField* field, const QVariant& value)
{
    // During a calculation the value goes straight into the record being calculated, with no
    // events, and data fields are refused.
    if (FCalc.FRecord) {
        if (field->FKind == fkData)
            throw EDatabaseError(DBMsg::NotEditing());
        FCalc.FRecord->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
        return;
    }
    if (FState != dsEdit && FState != dsInsert) {
        throw EDatabaseError(NamePrefix() + DBMsg::NotEditing());
    }
    if (field->FReadOnly)
        throw EDatabaseError(DBMsg::FieldReadOnly().arg(field->DisplayName()));
    if (field->FKind == fkLookup) {
        // Setting a lookup value sets the key fields of the row it names.
        TDataSet* lds = field->FLookupDataSet;
        if (!lds)
            return;
        // Searches backwards: for "kg" it finds the row of the lookup dataset whose result field
        // holds "kg" and takes its key, say 7, for the key field here. A null value or one not
        // found leaves the keys empty, and value(i) then clears the key fields.
        const QVariant keys = value.isNull() ? QVariant() : lds->Lookup(field->FLookupResultField, value, field->FLookupKeyFields);
        const QStringList keyFields = SplitFieldNames(field->FKeyFields);
        const QVariantList keyList = keyFields.size() == 1 ? QVariantList{keys} : keys.toList();
        for (int i = 0; i < keyFields.size(); ++i)
            FieldByName(keyFields[i]).SetValue(keyList.value(i));
        return;
    }
    const QVariant v = field->Coerce(value);
    TRecordData* rec = FEditBuf.get();
    if (field->OnValidate) {
        FValidatingField = field;
        FValidatingValue = v;
        // The guard also runs when OnValidate raises. The buffer then still holds the earlier
        // value, as it is written only after the check.
        const auto restore = ScopeExit([this] { FValidatingField = nullptr; FValidatingValue.clear(); });
        field->OnValidate(field);
    }
    rec->Values[static_cast<size_t>(field->FSlot)] = v;
    // FModified decides between Post and Cancel in CheckBrowseMode, so it follows data fields
    // alone. Setting a value equal to the present one counts as a change too.
    if (field->FKind == fkData) {
        FModified = true;
        if (AutoCalcFields)
            rec->CalcStamp = 0;
    }
    if (field->OnChange)
        field->OnChange(field);
    DataEvent(deFieldChange, field);
}

// ---------------------------------------------------------------- state

QString TDataSet::NamePrefix() const
{
    return FName.isEmpty() ? QString() : FName + QStringLiteral(": ");
}

void TDataSet::CheckActive() const
{
    // FState is still dsInactive while DoInternalOpen runs, so FOpening lets calls made during the
    // opening through.
    if (FState == dsInactive && !FOpening)
        throw EDatabaseError(NamePrefix() + DBMsg::DataSetClosed());
}

void TDataSet::CheckInactive() const
{
    if (FState != dsInactive)
        throw EDatabaseError(NamePrefix() + DBMsg::DataSetOpen());
}

void TDataSet::CheckCanModify() const
{
    if (!CanModify())
        throw EDatabaseError(DBMsg::DataSetReadOnly());
}

void TDataSet::SetState(TDataSetState state)
{
    if (FState == state)
        return;
    // A new state starts without changes. Code that assigns FState directly must reset FModified
    // and send deUpdateState itself; Post and Delete do so to hold the event back until view and
    // position agree.
    FState = state;
    FModified = false;
    DataEvent(deUpdateState);
}

void TDataSet::Open()
{
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(this);
    FOpening = true;
    try {
        ClearRows();
        DoInternalOpen();
        // Fields are bound to slots here only if DoInternalOpen left neither field definitions nor
        // slots.
        if (FStore.FFieldDefs.empty() && FStore.FSlotCount == 0)
            FStore.BindFields();
        // Set ahead of RebuildView so that a filter that reads fields finds an active dataset.
        FState = dsBrowse;
        FOpening = false;
        RebuildView();
        // A filter may hide the whole first page.
        while (FView.empty() && FRows.FRowsPending && FRows.ReadPending(FRows.FFetchPageSize))
            RebuildView();
        FCurrent = FView.empty() ? -1 : 0;
        FBof = true;
        FEof = FView.empty();
    } catch (...) {
        // A failed opening is undone in full before the error passes on: no rows, inactive, closed
        // inside. Links hear nothing, as the events come after the try block; an error in one of
        // their handlers therefore leaves the dataset open.
        FOpening = false;
        FState = dsInactive;
        ClearRows();
        DoInternalClose();
        throw;
    }
    ++FCalc.FGeneration;
    DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    if (AfterOpen)
        AfterOpen(this);
    if (!IsEmpty())
        DoAfterScroll();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // Both steps may refuse by raising, so they come before anything is dropped. CheckBrowseMode
    // is not called: a row still in edit after them is thrown away, not posted.
    FUpdates.CheckNoPostedChanges();
    NotifyRowChanging();
    if (BeforeClose)
        BeforeClose(this);
    FEditBuf.reset();
    ClearRows();
    FState = dsInactive;
    FModified = false;
    DoInternalClose();
    DataEvent(deUpdateState);
    if (AfterClose)
        AfterClose(this);
}

void TDataSet::Refresh()
{
    CheckActive();
    CheckBrowseMode();
    FUpdates.CheckNoPostedChanges();
    NotifyRowChanging();
    if (BeforeRefresh)
        BeforeRefresh(this);
    const QString keys = RefreshKeyFields();
    QVariant keyValues;
    // Remembered before the rows go, to find the same row again afterwards. Without key fields the
    // row number alone decides.
    if (!keys.isEmpty() && !IsEmpty())
        keyValues = FieldValues(keys);
    const int recNo = RecNo();
    DisableControls();
    {
        // Enables the controls at the end of this block, after the new position is set, so the
        // views get one deDataSetChange and never see the half-read rows.
        const auto enable = ScopeExit([this] { EnableControls(); });
        ClearRows();
        FOpening = true;
        try {
            DoInternalOpen();
        } catch (...) {
            FOpening = false;
            throw;
        }
        FOpening = false;
        ++FCalc.FGeneration;
        RebuildView();
        while (FView.empty() && FRows.FRowsPending && FRows.ReadPending(FRows.FFetchPageSize))
            RebuildView();
        int target = -1;
        if (!keyValues.isNull())
            target = FindRow(keys, keyValues, 0, 0);
        // Falls back to the old row number, kept within the view: from row 5 with 3 rows left,
        // clamp(4, 0, 2) gives index 2, the last row.
        if (target < 0 && !FView.empty())
            target = std::clamp(recNo - 1, 0, static_cast<int>(FView.size()) - 1);
        FCurrent = target;
        FBof = FEof = FView.empty();
        FLinks.FPendingChange = true;
    }
    if (AfterRefresh)
        AfterRefresh(this);
}

// ---------------------------------------------------------------- navigation

bool TDataSet::IsEmpty() const
{
    // With rows still unread an empty view proves nothing, so the first row is asked for. A row
    // being inserted counts as content.
    if (FView.empty())
        FRows.FetchUpTo(0);
    return FState != dsInsert && FView.empty();
}

int TDataSet::RecordCount() const
{
    // Reads every pending row to count them, which is costly on a large result; IsEmpty needs no
    // more than the first.
    FRows.FetchAllRows();
    return static_cast<int>(FView.size());
}

int TDataSet::RecNo() const
{
    // Numbers start at 1; 0 means there is no current row.
    if (FState == dsInsert)
        return FInsertIndex + 1;
    return FCurrent + 1;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBrowseMode();
    // Rows are read on as far as the number asked for. A number outside the view then leaves the
    // position alone and raises nothing.
    FRows.FetchUpTo(recNo - 1);
    if (recNo >= 1 && recNo <= static_cast<int>(FView.size()) && recNo - 1 != FCurrent)
        MoveTo(recNo - 1);
}

void TDataSet::DoBeforeScroll()
{
    if (BeforeScroll && FLinks.FScrollDisableCount == 0)
        BeforeScroll(this);
}

void TDataSet::DoAfterScroll()
{
    if (FLinks.FScrollDisableCount > 0)
        return;
    DoAfterScrollHook();
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::MoveTo(int viewIndex)
{
    // Comes before FCurrent changes, because a link may refuse the move by raising and the dataset
    // must then still stand on the old row.
    if (viewIndex != FCurrent)
        NotifyRowChanging();
    DoBeforeScroll();
    FCurrent = viewIndex;
    FBof = FEof = false;
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

void TDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    // A call that stays on the same row does not warn the links but still sends the scroll events
    // below.
    if (FCurrent != (FView.empty() ? -1 : 0))
        NotifyRowChanging();
    DoBeforeScroll();
    FCurrent = FView.empty() ? -1 : 0;
    FBof = true;
    FEof = FView.empty();
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    // The last row is known only once every row has been read. With an empty view size() - 1 gives
    // -1, the mark for no current row.
    FRows.FetchAllRows();
    if (FCurrent != static_cast<int>(FView.size()) - 1)
        NotifyRowChanging();
    DoBeforeScroll();
    FCurrent = static_cast<int>(FView.size()) - 1;
    FEof = true;
    FBof = FView.empty();
    DataEvent(deDataSetScroll);
    DoAfterScroll();
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    if (distance == 0)
        return 0;
    if (distance > 0)
        FRows.FetchUpTo(FCurrent > std::numeric_limits<int>::max() - distance ? std::numeric_limits<int>::max() : FCurrent + distance);
    const int count = static_cast<int>(FView.size());
    int target = FCurrent + distance;
    bool bof = false, eof = false;
    // From index 7 of 10 rows a move by 5 aims at 12, stops at 9, sets FEof and returns 2. One
    // more step from there returns 0 and sends no scroll event, but FEof is set, which ends a loop
    // that walks the rows.
    if (target >= count) {
        target = count - 1;
        eof = true;
    }
    if (target < 0) {
        target = count == 0 ? -1 : 0;
        bof = true;
        eof = eof || count == 0;
    }
    if (target != FCurrent)
        NotifyRowChanging();
    DoBeforeScroll();
    FBof = bof;
    FEof = eof;
    const int moved = target - FCurrent;
    FCurrent = target;
    if (moved != 0) {
        DataEvent(deDataSetScroll);
        DoAfterScroll();
    }
    return moved;
}

TDataSet::TRecordScope::TRecordScope(const TDataSet& dataSet, int displayRow)
    : FDataSet(const_cast<TDataSet&>(dataSet))
{
    TRecordData* rec = FDataSet.FRows.RecordAt(displayRow);
    FValid = rec != nullptr;
    // If the row does not exist, null is set, and reads then fall back to the edit buffer or the
    // current row; FValid tells the two cases apart.
    FSaved = FDataSet.SetTempRecord(rec);
}

TDataSet::TRecordScope::~TRecordScope()
{
    FDataSet.SetTempRecord(FSaved);
}

// ---------------------------------------------------------------- editing

void TDataSet::UpdateRecord()
{
    if (FState != dsEdit && FState != dsInsert)
        throw EDatabaseError(DBMsg::NotEditing());
    DataEvent(deUpdateRecord);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    // Sent before the state is tested, because a link may finish the edit by itself in answer to
    // it.
    DataEvent(deCheckBrowseMode);
    if (FState == dsEdit || FState == dsInsert) {
        // Must come before the test of FModified: text still waiting in a control sets that flag
        // when it is written into its field. Otherwise the last input would be cancelled along
        // with the row.
        UpdateRecord();
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Edit()
{
    if (FState == dsEdit || FState == dsInsert)
        return;
    CheckActive();
    // There is no row to edit, so a new one is started.
    if (FView.empty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    if (BeforeEdit)
        BeforeEdit(this);
    try {
        TRecordData* cur = FView[static_cast<size_t>(FCurrent)];
        // Deferred values are fetched before the row is copied, so that the buffer gets real
        // values.
        FStore.ResolveDeferred(cur);
        TRecordData* saved = SetTempRecord(cur);
        const auto restore = ScopeExit([&] { SetTempRecord(saved); });
        DoInternalEdit();
    } catch (const ERecordDeleted&) {
        // The guard in the try block has already put the temporary record back, so nothing points
        // at the row when it is destroyed here.
        DropCurrentRecord();
        throw;
    }
    const TRecordData* cur = FView[static_cast<size_t>(FCurrent)];
    FEditBuf = std::make_unique<TRecordData>();
    // Copied only after DoInternalEdit, so values it wrote into the row reach the buffer as well.
    // Old stays with the row and is not copied.
    FEditBuf->Values = cur->Values;
    FEditBuf->Id = cur->Id;
    FEditBuf->Status = cur->Status;
    FEditBuf->CalcStamp = cur->CalcStamp;
    SetState(dsEdit);
    DataEvent(deRecordChange);
    if (AfterEdit)
        AfterEdit(this);
}

void TDataSet::BeginInsertAppend()
{
    CheckActive();
    // Ends a pending edit first; this may move or remove the current row, so Insert and Append
    // read FCurrent after this method.
    CheckBrowseMode();
    CheckCanModify();
    // A new row takes its place among every row.
    FRows.FetchAllRows();
    NotifyRowChanging();
    if (BeforeInsert)
        BeforeInsert(this);
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    // The new row lives in the buffer alone until Post puts it into the store and the view, so
    // Cancel has no row to take out.
    FEditBuf = FStore.NewRecord();
    SetState(dsInsert);
    try {
        DoNewRecord();
        if (OnNewRecord)
            OnNewRecord(this);
    } catch (...) {
        FEditBuf.reset();
        FState = dsBrowse;
        // Goes back to the row that was current before the insert. The minimum keeps the index
        // inside the view should it have become shorter.
        FCurrent = FView.empty() ? -1 : std::min(FInsertReturn < 0 ? 0 : FInsertReturn, static_cast<int>(FView.size()) - 1);
        DataEvent(deUpdateState);
        DataEvent(deDataSetChange);
        throw;
    }
    // Defaults set by the new-row handlers do not count as changes: a new row nobody touched is
    // cancelled, not posted, when the cursor moves on.
    FModified = false;
    DataEvent(deDataSetChange);
    if (AfterInsert)
        AfterInsert(this);
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    // The new row takes the place of the current one and pushes it down; in an empty view it gets
    // index 0.
    FInsertIndex = FCurrent < 0 ? 0 : FCurrent;
    FInsertReturn = FCurrent;
    FAppending = false;
    EndInsertAppend();
}

void TDataSet::Append()
{
    BeginInsertAppend();
    // One past the last row; every pending row has been read by now, so this is the true end.
    FInsertIndex = static_cast<int>(FView.size());
    FInsertReturn = FCurrent;
    FAppending = true;
    EndInsertAppend();
}

void TDataSet::CheckRequiredFields()
{
    // Read-only fields are let through even when required, since SetFieldValue would refuse a
    // value for them.
    for (const auto& f : FFields)
        if (f->FKind == fkData && f->FRequired && !f->FReadOnly && f->Value().isNull())
            throw EDatabaseError(DBMsg::FieldRequired().arg(f->DisplayName()));
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    UpdateRecord();
    if (BeforePost)
        BeforePost(this);
    const bool inserting = FState == dsInsert;
    DoBeforePost(inserting);
    CheckRequiredFields();
    // The database is written before anything in memory changes. With cached updates this step is
    // left out and the row is marked below instead.
    if (!FUpdates.FCachedUpdates) {
        try {
            DoInternalPost(inserting); // a refusal leaves the row in edit state
        } catch (const ERecordDeleted&) {
            if (!inserting)
                DropCurrentRecord(); // the row is gone: there is nothing left to edit
            throw;
        } catch (const std::exception& e) {
            if (OnPostError)
                OnPostError(this, e);
            throw;
        }
    }
    std::unique_ptr<TRecordData> buf = std::move(FEditBuf);
    buf->CalcStamp = 0;
    TRecordData* posted;
    if (inserting) {
        if (FUpdates.FCachedUpdates) {
            buf->Status = usInserted;
            buf->ChangeSeq = ++FUpdates.FChangeSeq;
        } else {
            buf->Status = usUnmodified;
        }
        // The pointer is kept because ownership moves into the store below, while the view needs
        // the bare address.
        posted = buf.get();
        // The natural position follows the view's neighbour.
        auto pos = FStore.FRecords.end();
        // A filter hides rows and a sort moves them, so FInsertIndex is no index into FRecords.
        // The row shown at that place is looked up by address, and the new one goes before it; for
        // an append it goes to the end.
        if (!FAppending && FInsertIndex < static_cast<int>(FView.size())) {
            const TRecordData* before = FView[static_cast<size_t>(FInsertIndex)];
            pos = std::find_if(FStore.FRecords.begin(), FStore.FRecords.end(), [before](const auto& r) { return r.get() == before; });
        }
        FStore.FRecords.insert(pos, std::move(buf));
        FView.insert(FView.begin() + FInsertIndex, posted);
        // The rows below have shifted, so positions and keys are both stale. In the edit branch
        // the rows keep their places, and dropping the keys is enough.
        FIndex.Invalidate();
        FCurrent = FInsertIndex;
    } else {
        posted = FView[static_cast<size_t>(FCurrent)];
        // The first cached change alone saves the old values: a price posted as 12 over 10 and
        // then as 15 keeps 10 in Old. A row inserted in the cache stays usInserted and needs no
        // Old.
        if (FUpdates.FCachedUpdates && posted->Status == usUnmodified) {
            posted->Old = std::make_unique<std::vector<QVariant>>(posted->Values);
            posted->Status = usModified;
            posted->ChangeSeq = ++FUpdates.FChangeSeq;
        }
        posted->Values = std::move(buf->Values);
        posted->CalcStamp = 0;
        FIndex.InvalidateKeys();
    }
    FState = dsBrowse;
    FModified = false;
    FBof = FEof = false;
    bool rowStays = !inserting;
    // A row that no longer passes the filter leaves the view but stays in the store, where it can
    // show again or wait for ApplyUpdates. The index then names the row that moved up, or the new
    // last one.
    if (FFilter.FFiltered && !FFilter.Passes(posted)) {
        FView.erase(FView.begin() + FCurrent);
        FIndex.Invalidate();
        FCurrent = std::min(FCurrent, static_cast<int>(FView.size()) - 1);
        FBof = FEof = FView.empty();
        rowStays = false;
    }
    DataEvent(deUpdateState);
    // An edited row that keeps its place is the only row the views re-read.
    if (rowStays)
        FRows.AnnounceRowChange(FCurrent);
    else
        DataEvent(deDataSetChange);
    if (AfterPost)
        AfterPost(this);
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(this);
    const bool inserting = FState == dsInsert;
    FEditBuf.reset();
    FState = dsBrowse;
    FModified = false;
    if (!inserting)
        DoAfterCancelEdit();
    if (inserting) {
        const int count = static_cast<int>(FView.size());
        // After Insert the cursor returns to the row the new one had pushed down; after Append it
        // goes to the last row, not to the one it started from.
        FCurrent = count == 0 ? -1 : std::min(FAppending ? count - 1 : FInsertIndex, count - 1);
        FBof = FEof = count == 0;
    }
    DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    if (AfterCancel)
        AfterCancel(this);
}

void TDataSet::Delete()
{
    CheckActive();
    // The new row was never stored, so dropping its buffer is the whole deletion.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FView.empty())
        throw EDatabaseError(DBMsg::DataSetEmpty());
    CheckCanModify();
    // The event is sent without CheckBrowseMode, so an edit in progress is not posted just to be
    // deleted; its buffer is dropped further down.
    DataEvent(deCheckBrowseMode);
    NotifyRowChanging();
    if (BeforeDelete)
        BeforeDelete(this);
    DoBeforeScroll();
    TRecordData* rec = FView[static_cast<size_t>(FCurrent)];
    if (!FUpdates.FCachedUpdates) {
        // During an edit ActiveRecord would give the buffer; the temporary record makes
        // DoInternalDelete read the stored values, such as the key.
        TRecordData* saved = SetTempRecord(rec);
        const auto restore = ScopeExit([&] { SetTempRecord(saved); });
        DoInternalDelete();
    }
    FEditBuf.reset();
    FView.erase(FView.begin() + FCurrent);
    FIndex.Invalidate();
    // A row the database knows stays in the store as usDeleted, so that ApplyUpdates can delete it
    // there. A row inserted in the cache never got that far and is removed at once.
    if (FUpdates.FCachedUpdates && rec->Status != usInserted) {
        // A row already modified keeps its earlier place in the order of changes.
        if (rec->Status == usUnmodified)
            rec->ChangeSeq = ++FUpdates.FChangeSeq;
        rec->Status = usDeleted;
    } else {
        FStore.Remove(rec);
    }
    const int count = static_cast<int>(FView.size());
    // The index stays, so the next row moves in: of 5 rows, deleting index 2 leaves 2, and
    // deleting index 4 gives 3.
    FCurrent = count == 0 ? -1 : std::min(FCurrent, count - 1);
    FBof = FEof = count == 0;
    const bool wasEditing = FState == dsEdit;
    FState = dsBrowse;
    FModified = false;
    if (wasEditing)
        DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    if (AfterDelete)
        AfterDelete(this);
    DoAfterScroll();
}

void TDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    PostRecordValues(values);
}

void TDataSet::InsertRecord(const QVariantList& values)
{
    Insert();
    PostRecordValues(values);
}

// Values in field order; calculated, lookup and read-only fields keep their place but take none.
void TDataSet::PostRecordValues(const QVariantList& values)
{
    int i = 0;
    for (const auto& f : FFields) {
        // A shorter list leaves the remaining fields as the new row had them; values beyond the
        // last field are ignored.
        if (i >= values.size())
            break;
        if (f->FKind == fkData && !f->FReadOnly)
            f->SetValue(values[i]);
        ++i;
    }
    Post();
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    if (FState == dsInsert || FCurrent < 0 || FCurrent >= static_cast<int>(FView.size()))
        return {};
    // The bookmark names the row by its id and not by its position, so it still fits after a sort
    // or filter has moved the row.
    return RowBookmark(FView[static_cast<size_t>(FCurrent)]->Id);
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return Active() && FIndex.IndexOfId(BookmarkRowId(bookmark)) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    const int i = FIndex.IndexOfId(BookmarkRowId(bookmark));
    if (i < 0)
        throw EDatabaseError(DBMsg::RecordNotFound());
    MoveTo(i);
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    // Compares places in the present view, so a new sort may turn the answer round. A row not
    // shown has a negative index and comes before those shown.
    const int ia = FIndex.IndexOfId(BookmarkRowId(a)), ib = FIndex.IndexOfId(BookmarkRowId(b));
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

// ---------------------------------------------------------------- search

int TDataSet::FindRow(const QString& keyFields, const QVariant& keyValues, TLocateOptions options, int from) const
{
    const QStringList names = SplitFieldNames(keyFields);
    if (names.isEmpty())
        return -1;
    std::vector<const TField*> fields;
    for (const QString& n : names)
        fields.push_back(&FieldByName(n));
    QVariantList keys = KeyValueList(keyValues, fields.size(), "Locate");
    // Keys are brought to the field's type so that like is compared with like. A partial key stays
    // as given, since the start of a value need not be a valid value itself.
    for (size_t k = 0; k < fields.size(); ++k)
        if (!keys[static_cast<int>(k)].isNull())
            keys[static_cast<int>(k)] = fields[k]->FKind == fkData && fields[k]->FDataType != ftUnknown
                    && !(options & loPartialKey) ? fields[k]->Coerce(keys[static_cast<int>(k)]) : keys[static_cast<int>(k)];
    const bool ci = options & loCaseInsensitive;
    const bool partial = options & loPartialKey;
    bool calc = false;
    for (const TField* f : fields)
        calc = calc || f->FKind != fkData;
    for (size_t i = static_cast<size_t>(std::max(from, 0));; ++i) {
        if (i >= FView.size())
            FRows.FetchUpTo(static_cast<int>(i)); // reads on only as far as the search goes
        if (i >= FView.size())
            break;
        TRecordData* rec = FView[i];
        // The row being edited is compared by its buffer. Locate ends the edit before it searches,
        // Lookup does not.
        if (FState == dsEdit && static_cast<int>(i) == FCurrent && FEditBuf)
            rec = FEditBuf.get();
        if (calc)
            FCalc.Ensure(rec);
        bool match = true;
        for (size_t k = 0; k < fields.size() && match; ++k) {
            const QVariant& v = FStore.SlotValue(rec, static_cast<size_t>(fields[k]->FSlot));
            const QVariant& key = keys[static_cast<int>(k)];
            // A null key matches null values and nothing else.
            if (key.isNull())
                match = v.isNull();
            else if (v.isNull())
                match = false;
            else if (partial)
                match = FieldValueStartsWith(v, key, ci);
            else
                match = FieldValuesEqual(v, key, ci);
        }
        if (match)
            return static_cast<int>(i);
    }
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const int i = FindRow(keyFields, keyValues, options, 0);
    // The position stays when nothing matches, though CheckBrowseMode above may already have
    // posted or cancelled an edit.
    if (i < 0)
        return false;
    MoveTo(i);
    return true;
}

bool TDataSet::LocateNext(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    // Starts after the current row and does not begin again at the top, so repeated calls end with
    // false.
    const int i = FindRow(keyFields, keyValues, options, FCurrent + 1);
    if (i < 0)
        return false;
    MoveTo(i);
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) const
{
    if (!Active())
        return {};
    FRows.FetchAllRows();
    const QStringList names = SplitFieldNames(keyFields);
    std::vector<const TField*> fields;
    bool indexable = !names.isEmpty();
    for (const QString& n : names) {
        fields.push_back(&FieldByName(n));
        // The key index is used for plain data fields alone; a calculated, lookup or blob field
        // among the keys means a scan by FindRow.
        indexable = indexable && fields.back()->FKind == fkData && !fields.back()->IsBlob();
    }
    int i = -1;
    if (indexable) {
        i = FIndex.IndexOfKeys(fields, KeyValueList(keyValues, fields.size(), "Lookup"));
    } else {
        i = FindRow(keyFields, keyValues, 0, 0);
    }
    if (i < 0)
        return {};
    // The found row is read as the temporary record, so neither the cursor nor the links notice
    // the search.
    TRecordData* saved = SetTempRecord(FView[static_cast<size_t>(i)]);
    const auto restore = ScopeExit([&] { SetTempRecord(saved); });
    return FieldValues(resultFields);
}

// ---------------------------------------------------------------- filter and sort

void TDataSet::RebuildView()
{
    // A sort orders every row.
    if (!FFilter.FSortOrder.trimmed().isEmpty())
        FRows.ReadPending(std::numeric_limits<int>::max());
    // FCurrent is not adjusted here and may point past the new view; each caller sets it
    // afterwards.
    FView.clear();
    FIndex.Invalidate();
    FView.reserve(FStore.FRecords.size());
    for (const auto& r : FStore.FRecords)
        if (r->Status != usDeleted && FFilter.Passes(r.get()))
            FView.push_back(r.get());
    FFilter.Sort();
}

void TDataSet::RebuildViewKeepPosition()
{
    // The id is copied before the rebuild, as the position may mean another row after it. If the
    // row is no longer shown, the first one becomes current.
    const quint64 id = FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()) ? FView[static_cast<size_t>(FCurrent)]->Id : 0;
    RebuildView();
    const int i = FIndex.IndexOfId(id);
    FCurrent = i >= 0 ? i : (FView.empty() ? -1 : 0);
    FBof = FEof = FView.empty();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- cached updates

void TDataSet::ApplyUpdates()
{
    CheckActive();
    CheckBrowseMode();
    std::vector<TRecordData*> skipped;
    for (TRecordData* rec : FUpdates.PendingRecords()) {
        const TUpdateKind kind = rec->Status == usInserted ? ukInsert : (rec->Status == usDeleted ? ukDelete : ukModify);
        try {
            // A deleted row has left the view, so the temporary record is the way handlers and
            // DoApplyRecord reach its values, the old ones included.
            TRecordData* saved = SetTempRecord(rec);
            const auto restore = ScopeExit([&] { SetTempRecord(saved); });
            TUpdateAction action = uaApply;
            if (FUpdates.OnUpdateRecord) {
                int tries = 0;
                do {
                    // Reset before each call, so a handler that gives no answer means failure.
                    // After ten calls that all end in uaRetry the row fails too; without a handler
                    // uaApply stands.
                    action = uaFail;
                    FUpdates.OnUpdateRecord(this, kind, action);
                } while (action == uaRetry && ++tries < 10);
            }
            switch (action) {
            case uaApply:
                DoApplyRecord(kind);
                break;
            case uaApplied:
                break;
            case uaSkip:
                skipped.push_back(rec);
                break;
            case uaAbort:
                Abort();
            case uaFail:
            case uaRetry:
                throw EDatabaseError(QStringLiteral("Cached update of a row failed"));
            }
        } catch (const ERecordDeleted&) {
            // The changed row is gone: its change can never be written, the
            // row leaves; the other changes stay pending.
            if (kind == ukModify)
                DropRecord(rec);
            throw;
        }
    }
    for (TRecordData* r : skipped)
        r->ChangeSeq = 0; // keeps them pending, first in the next apply
    const auto isSkipped = [&skipped](const TRecordData* r) { return std::find(skipped.begin(), skipped.end(), r) != skipped.end(); };
    // Reached only when the loop met no error, so a failure part-way leaves the changes marked,
    // including those already handed to DoApplyRecord. The rows erased here left the view when
    // they were deleted, so no pointer to them remains there.
    FStore.FRecords.erase(std::remove_if(FStore.FRecords.begin(), FStore.FRecords.end(),
                                  [&](const auto& r) { return r->Status == usDeleted && !isSkipped(r.get()); }),
                   FStore.FRecords.end());
    for (const auto& r : FStore.FRecords)
        if (!isSkipped(r.get())) {
            r->Status = usUnmodified;
            r->Old.reset();
        }
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- notification

void TDataSet::DisableControls()
{
    // Calls nest; the outermost one alone notes the state and clears the marks, so an inner pair
    // does not lose what is waiting.
    if (FLinks.FDisableCount == 0) {
        FLinks.FStateAtDisable = FState;
        FLinks.FPendingChange = false;
        FLinks.FPendingLayout = false;
    }
    ++FLinks.FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FLinks.FDisableCount == 0)
        return;
    if (--FLinks.FDisableCount > 0)
        return;
    // State, layout and rows are told in this order and once each, however many events were held
    // back: a loop over a thousand rows ends in one deDataSetChange.
    if (FState != FLinks.FStateAtDisable)
        FLinks.Notify(deUpdateState, nullptr);
    if (FLinks.FPendingLayout) {
        FLinks.FPendingLayout = false;
        FLinks.Notify(deLayoutChange, nullptr);
    }
    if (FLinks.FPendingChange) {
        FLinks.FPendingChange = false;
        FLinks.Notify(deDataSetChange, nullptr);
    }
}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    // Rows may have changed under the calculated fields.
    if (event == deDataSetChange || event == deRowChange)
        ++FCalc.FGeneration;
    if (event == deBeforeRowChange) {
        FLinks.Notify(event, field); // even with controls disabled: a detail must save first
        return;
    }
    // Lookup fields of other datasets read from this one, so their calculated values are made
    // stale even while the controls here are disabled.
    if (TDataSetLinks::ChangesLookupValues(event, FState))
        for (TField* f : FLinks.FLookupReaders) // stale at once, shown when the views hear of it
            if (f->FDataSet)
                ++f->FDataSet->FCalc.FGeneration;
    if (FLinks.FDisableCount > 0) {
        if (event == deLayoutChange)
            FLinks.FPendingLayout = true;
        // The first two are requests to act at once and are dropped, not kept. A state change
        // needs no mark, since EnableControls compares the states itself.
        if (event != deUpdateRecord && event != deCheckBrowseMode && event != deUpdateState)
            FLinks.FPendingChange = true;
        return;
    }
    FLinks.Notify(event, field);
}

void TDataSet::NotifyRowChanging()
{
    if (Active())
        DataEvent(deBeforeRowChange);
}

// ---------------------------------------------------------------- rows that leave

void TDataSet::DropCurrentRecord()
{
    if (FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()))
        DropRecord(FView[static_cast<size_t>(FCurrent)]);
}

void TDataSet::DropRecord(TRecordData* record)
{
    // Worked out before anything is erased, as the index and the pointer mean this row only now.
    const bool current = FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()) && FView[static_cast<size_t>(FCurrent)] == record;
    const bool wasEditing = current && FState == dsEdit;
    if (wasEditing) {
        FEditBuf.reset();
        FState = dsBrowse;
        FModified = false;
    }
    const int i = FIndex.IndexOfId(record->Id);
    if (i >= 0) {
        FView.erase(FView.begin() + i);
        FIndex.Invalidate();
        // A row above the current one has gone, so the index moves with its row: 5 becomes 4.
        if (i < FCurrent)
            --FCurrent;
    }
    // The record is destroyed here, so its id is read and its pointer taken out of the view
    // before.
    FStore.Remove(record);
    const int count = static_cast<int>(FView.size());
    FCurrent = count == 0 ? -1 : std::clamp(FCurrent, 0, count - 1);
    FBof = FEof = count == 0;
    if (wasEditing)
        DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    // Another row became current only if the dropped one was; otherwise the cursor still stands on
    // the same row.
    if (current)
        DoAfterScroll();
}
