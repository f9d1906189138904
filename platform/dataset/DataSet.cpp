#include "platform/dataset/DataSet.h"

#include "platform/base/ScopeGuard.h"

#include "platform/dataset/DataSource.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/dataset/VariantCompare.h"

#include <QCollator>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

TBookmark IdToBookmark(quint64 id)
{
    TBookmark b(sizeof(quint64), Qt::Uninitialized);
    qToLittleEndian(id, b.data());
    return b;
}

quint64 BookmarkToId(const TBookmark& b)
{
    return b.size() == sizeof(quint64) ? qFromLittleEndian<quint64>(b.constData()) : 0;
}

// The values of a search as a list, one per key field.
QVariantList KeyValueList(const QVariant& keyValues, size_t fieldCount, const char* who)
{
    QVariantList keys;
    if (fieldCount == 1)
        keys << (keyValues.typeId() == QMetaType::QVariantList && keyValues.toList().size() == 1 ? keyValues.toList().front() : keyValues);
    else
        keys = keyValues.toList();
    if (keys.size() != static_cast<int>(fieldCount))
        throw EDatabaseError(QStringLiteral("%1: %2 key values for %3 key fields").arg(QLatin1String(who)).arg(keys.size()).arg(fieldCount));
    return keys;
}

template <typename T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

template <typename T>
void RemoveAll(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool IsDeferred(const QVariant& v)
{
    static const int type = qMetaTypeId<TDeferredValue>();
    return v.userType() == type;
}

// The text of a key value for the lookup index: values that the lookup
// calls equal give the same text (5 and 5.0, a date and its midnight).
void AppendKeyText(QString& out, const QVariant& v)
{
    if (v.isNull()) {
        out += QLatin1String("\x01");
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong: case QMetaType::Bool:
        out += QLatin1Char('n') + QString::number(v.toLongLong());
        break;
    case QMetaType::Double: case QMetaType::Float: {
        const double d = v.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 9.0e15)
            out += QLatin1Char('n') + QString::number(static_cast<qint64>(d));
        else
            out += QLatin1Char('n') + QString::number(d, 'g', 17);
        break;
    }
    case QMetaType::QString:
        out += QLatin1Char('s') + *static_cast<const QString*>(v.constData());
        break;
    case QMetaType::QDate:
        out += QLatin1Char('t') + QString::number(v.toDate().startOfDay().toMSecsSinceEpoch());
        break;
    case QMetaType::QDateTime:
        out += QLatin1Char('t') + QString::number(v.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QByteArray:
        out += QLatin1Char('b') + QString::fromLatin1(v.toByteArray().toHex());
        break;
    default:
        out += QLatin1Char('o') + v.toString();
        break;
    }
    out += QChar(0x1F);
}


} // namespace

TDataSet::TDataSet(const QString& name) : FName(name), FFields(this) {}

TDataSet::~TDataSet()
{
    // Lookup fields that read this dataset read nothing from now on.
    for (TField* f : FLookupDependents)
        f->FLookupDataSet = nullptr;
    FLookupDependents.clear();
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->SetDataSet(nullptr);
}

// ---------------------------------------------------------------- fields

TField& TDataSet::AddField(const QString& name, TFieldType type, int size, TFieldKind kind)
{
    return AddField(std::make_unique<TField>(name, type, size, kind));
}

TField& TDataSet::AddField(std::unique_ptr<TField> field)
{
    CheckInactive();
    TField& f = FFields.Add(std::move(field));
    DataEvent(deLayoutChange);
    return f;
}

void TDataSet::RemoveField(TField* field)
{
    CheckInactive();
    FFields.Remove(field);
    NotifyFieldsDestroyed();
    DataEvent(deLayoutChange);
}

void TDataSet::ClearFields()
{
    CheckInactive();
    FFields.Clear();
    NotifyFieldsDestroyed();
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
    const QStringList list = SplitFieldNames(names);
    if (list.size() == 1)
        return FieldByName(list.front()).Value();
    QVariantList values;
    for (const QString& n : list)
        values << FieldByName(n).Value();
    return values;
}

bool TDataSet::HasCalcFields() const
{
    for (const auto& f : FFields)
        if (f->FKind != fkData)
            return true;
    return false;
}

void TDataSet::SetFieldDefs(std::vector<TFieldDef> defs)
{
    FFieldDefs = std::move(defs);
    BindFields();
}

// Data fields take the slots of their column definitions, so that loaded
// rows need no reordering; calculated and lookup fields follow.
void TDataSet::BindFields()
{
    std::vector<TField*> declaredOrder;
    for (const auto& f : FFields.FList)
        declaredOrder.push_back(f.get());
    std::vector<std::unique_ptr<TField>> old = std::move(FFields.FList);
    FFields.FList.clear();
    bool created = false;
    FCoerceSlots.clear();
    auto take = [&old](const QString& name, bool dataOnly) -> std::unique_ptr<TField> {
        for (auto it = old.begin(); it != old.end(); ++it)
            if ((*it)->FFieldName.compare(name, Qt::CaseInsensitive) == 0 && (!dataOnly || (*it)->FKind == fkData)) {
                std::unique_ptr<TField> f = std::move(*it);
                old.erase(it);
                return f;
            }
        return nullptr;
    };
    int slot = 0;
    for (const TFieldDef& def : FFieldDefs) {
        std::unique_ptr<TField> f = take(def.Name, true);
        if (!f) {
            f = std::make_unique<TField>(def.Name, def.DataType, def.Size);
            f->FDataSet = this;
            f->FAutoCreated = true;
            created = true;
        } else if (f->FAutoCreated) {
            f->FDataType = def.DataType; // the column of a new select text
            f->FSize = def.Size;
            f->FPrecision = def.Precision > 0 ? def.Precision : 15;
        } else if (f->FDataType != def.DataType) {
            FCoerceSlots.push_back(slot);
        }
        f->FSlot = slot++;
        FFields.FList.push_back(std::move(f));
    }
    for (auto& f : old) {
        if (f->FKind == fkData && f->FAutoCreated) {
            f.reset(); // its column is gone
            continue;
        }
        if (f->FKind == fkData)
            throw EDatabaseError(NamePrefix() + DBMsg::FieldNotFound().arg(f->FFieldName));
        f->FSlot = slot++;
        FFields.FList.push_back(std::move(f));
    }
    FSlotCount = static_cast<size_t>(slot);
    // Fields declared by code keep the order they were declared in.
    if (!created) {
        std::stable_sort(FFields.FList.begin(), FFields.FList.end(), [&declaredOrder](const auto& a, const auto& b) {
            return std::find(declaredOrder.begin(), declaredOrder.end(), a.get())
                < std::find(declaredOrder.begin(), declaredOrder.end(), b.get());
        });
    }
    if (FFilterExpr)
        BindFilter(*FFilterExpr);
}

// ---------------------------------------------------------------- rows

void TDataSet::ClearRows()
{
    FView.clear();
    InvalidateViewIndex();
    FRecords.clear();
    FEditBuf.reset();
    FCurrent = -1;
    FBof = FEof = true;
    FHasDeferred = false;
    FRowsPending = false;
}

// ---------------------------------------------------------------- rows read on demand

bool TDataSet::ReadPendingRows(int count)
{
    if (!FRowsPending || FFetching)
        return false;
    FFetching = true;
    const auto done = ScopeExit([this] { FFetching = false; });
    const size_t before = FRecords.size();
    try {
        FRowsPending = DoFetchRows(std::max(count, 1));
    } catch (...) {
        FRowsPending = false; // the rest cannot be read any more
        throw;
    }
    if (FRecords.size() == before)
        FRowsPending = false;
    return FRecords.size() > before;
}

bool TDataSet::FetchPage(int count)
{
    const size_t first = FRecords.size();
    if (!ReadPendingRows(count))
        return false;
    const size_t shownBefore = FView.size();
    for (size_t i = first; i < FRecords.size(); ++i)
        if (RecordPassesFilter(FRecords[i].get()))
            FView.push_back(FRecords[i].get());
    if (FView.size() == shownBefore)
        return true;
    InvalidateViewIndex();
    if (FCurrent < 0 && FState == dsBrowse) {
        FCurrent = 0;
        FBof = true;
        FEof = false;
    }
    DataEvent(deDataSetChange);
    return true;
}

void TDataSet::FetchUpTo(int viewIndex) const
{
    auto* self = const_cast<TDataSet*>(this);
    while (FRowsPending && !FFetching && Active() && static_cast<int>(FView.size()) <= viewIndex) {
        const int wanted = viewIndex == std::numeric_limits<int>::max()
            ? viewIndex : std::max(viewIndex + 1 - static_cast<int>(FView.size()), FFetchPageSize);
        if (!self->FetchPage(wanted))
            break;
    }
}

int TDataSet::FetchMore(int count)
{
    if (!Active())
        return 0;
    const size_t before = FRecords.size();
    FetchPage(count > 0 ? count : std::max(FFetchPageSize, 1));
    return static_cast<int>(FRecords.size() - before);
}

void TDataSet::FetchAll()
{
    FetchAllRows();
}

int TDataSet::FetchedDisplayRowCount() const
{
    return static_cast<int>(FView.size()) + (FState == dsInsert ? 1 : 0);
}

void TDataSet::AddLoadedRow(std::vector<QVariant>&& values)
{
    auto rec = std::make_unique<TRecordData>();
    rec->Values = std::move(values);
    rec->Values.resize(FSlotCount);
    for (int s : FCoerceSlots) {
        QVariant& v = rec->Values[static_cast<size_t>(s)];
        if (!IsDeferred(v))
            v = FFields.FList[static_cast<size_t>(s)]->Coerce(v);
    }
    rec->Id = FNextId++;
    FRecords.push_back(std::move(rec));
}

std::unique_ptr<TRecordData> TDataSet::NewRecord()
{
    auto rec = std::make_unique<TRecordData>();
    rec->Values.resize(FSlotCount);
    rec->Id = FNextId++;
    return rec;
}

std::unique_ptr<TRecordData> TDataSet::RemoveFromRecords(TRecordData* record)
{
    for (auto it = FRecords.begin(); it != FRecords.end(); ++it)
        if (it->get() == record) {
            std::unique_ptr<TRecordData> r = std::move(*it);
            FRecords.erase(it);
            return r;
        }
    return nullptr;
}

TRecordData* TDataSet::ActiveRecord() const
{
    if (FCalcRecord)
        return FCalcRecord;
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
    TRecordData* saved = FTempRecord;
    FTempRecord = record;
    return saved;
}

TRecordData* TDataSet::RecordAtDisplayRow(int row) const
{
    if (row < 0)
        return nullptr;
    if (FState == dsInsert) {
        if (row == FInsertIndex)
            return FEditBuf.get();
        if (row > FInsertIndex)
            --row;
    }
    if (row >= static_cast<int>(FView.size()))
        return nullptr;
    if (FState == dsEdit && row == FCurrent && FEditBuf)
        return FEditBuf.get();
    return FView[static_cast<size_t>(row)];
}

// ---------------------------------------------------------------- values

void TDataSet::EnsureCalc(TRecordData* rec) const
{
    if (rec != FCalcRecord && rec->CalcStamp != FCalcGeneration)
        CalculateFields(rec);
}

QVariant TDataSet::GetFieldValue(const TField* field) const
{
    if (field == FValidatingField)
        return FValidatingValue;
    TRecordData* rec = ActiveRecord();
    if (!rec || field->FSlot < 0 || static_cast<size_t>(field->FSlot) >= rec->Values.size())
        return {};
    if (field->FKind != fkData)
        EnsureCalc(rec);
    return SlotValue(rec, static_cast<size_t>(field->FSlot));
}

bool TDataSet::GetFieldIsNull(const TField* field) const
{
    if (field == FValidatingField || field->FKind != fkData)
        return GetFieldValue(field).isNull();
    const TRecordData* rec = ActiveRecord();
    if (!rec || field->FSlot < 0 || static_cast<size_t>(field->FSlot) >= rec->Values.size())
        return true;
    // A deferred value is never null: a null blob comes as Null.
    return rec->Values[static_cast<size_t>(field->FSlot)].isNull();
}

const QVariant& TDataSet::SlotValue(TRecordData* rec, size_t slot) const
{
    QVariant& v = rec->Values[slot];
    if (IsDeferred(v)) {
        const TField& f = *FFields.FList[slot];
        v = f.Coerce(LoadDeferredValue(f, v.value<TDeferredValue>().Id));
    }
    return v;
}

void TDataSet::ResolveDeferred(TRecordData* rec) const
{
    if (!FHasDeferred)
        return;
    for (size_t i = 0; i < rec->Values.size() && i < FFields.FList.size(); ++i)
        SlotValue(rec, i);
}

QVariant TDataSet::LoadDeferredValue(const TField& field, quint64) const
{
    throw EDatabaseError(NamePrefix() + QStringLiteral("Field '%1' has no reader for its value").arg(field.FieldName()));
}

void TDataSet::MarkDeferredValues()
{
    FHasDeferred = true;
}

QVariant TDataSet::GetOldFieldValue(const TField* field) const
{
    TRecordData* rec = nullptr;
    if (FCalcRecord)
        rec = FCalcRecord;
    else if (FTempRecord)
        rec = FTempRecord;
    else if (FState == dsInsert)
        return {};
    else if (FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()))
        rec = FView[static_cast<size_t>(FCurrent)];
    if (!rec || field->FSlot < 0 || field->FKind != fkData)
        return {};
    if (rec->Status == usInserted && rec != FTempRecord)
        return {};
    if (!rec->Old)
        return static_cast<size_t>(field->FSlot) < rec->Values.size() ? SlotValue(rec, static_cast<size_t>(field->FSlot)) : QVariant();
    const std::vector<QVariant>& values = *rec->Old;
    if (static_cast<size_t>(field->FSlot) >= values.size())
        return {};
    const QVariant& v = values[static_cast<size_t>(field->FSlot)];
    return IsDeferred(v) ? field->Coerce(LoadDeferredValue(*field, v.value<TDeferredValue>().Id)) : v;
}

void TDataSet::SetFieldRaw(TField* field, const QVariant& value)
{
    TRecordData* rec = ActiveRecord();
    if (rec && field->FSlot >= 0 && static_cast<size_t>(field->FSlot) < rec->Values.size()) {
        rec->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
        rec->CalcStamp = 0;
        if (rec != FEditBuf.get())
            FLookupIndex.clear();
    }
}

void TDataSet::SetFieldValue(TField* field, const QVariant& value)
{
    if (FCalcRecord) {
        if (field->FKind == fkData)
            throw EDatabaseError(DBMsg::NotEditing());
        FCalcRecord->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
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
        const auto restore = ScopeExit([this] { FValidatingField = nullptr; FValidatingValue.clear(); });
        field->OnValidate(field);
    }
    rec->Values[static_cast<size_t>(field->FSlot)] = v;
    if (field->FKind == fkData) {
        FModified = true;
        if (AutoCalcFields)
            rec->CalcStamp = 0;
    }
    if (field->OnChange)
        field->OnChange(field);
    DataEvent(deFieldChange, field);
}

void TDataSet::CalculateFields(TRecordData* rec) const
{
    auto* self = const_cast<TDataSet*>(this);
    bool any = false;
    for (const auto& f : FFields)
        if (f->FKind != fkData) {
            rec->Values[static_cast<size_t>(f->FSlot)] = QVariant();
            any = true;
        }
    rec->CalcStamp = FCalcGeneration;
    if (!any)
        return;
    TRecordData* savedCalc = FCalcRecord;
    const TDataSetState savedState = FState;
    FCalcRecord = rec;
    self->FState = dsCalcFields;
    const auto restore = ScopeExit([&] {
        FCalcRecord = savedCalc;
        self->FState = savedState;
    });
    for (const auto& f : FFields) {
        if (f->FKind != fkLookup || !f->FLookupDataSet || !f->FLookupDataSet->Active())
            continue;
        const QStringList keyFields = SplitFieldNames(f->FKeyFields);
        QVariantList keys;
        bool anyNull = false;
        for (const QString& k : keyFields) {
            const QVariant v = FieldByName(k).Value();
            anyNull = anyNull || v.isNull();
            keys << v;
        }
        if (anyNull)
            continue;
        rec->Values[static_cast<size_t>(f->FSlot)] = f->Coerce(
            f->FLookupDataSet->Lookup(f->FLookupKeyFields, keys.size() == 1 ? keys.front() : QVariant(keys), f->FLookupResultField));
    }
    if (OnCalcFields)
        OnCalcFields(self);
}

// ---------------------------------------------------------------- state

QString TDataSet::NamePrefix() const
{
    return FName.isEmpty() ? QString() : FName + QStringLiteral(": ");
}

void TDataSet::CheckActive() const
{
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
        if (FFieldDefs.empty() && FSlotCount == 0)
            BindFields();
        FState = dsBrowse;
        FOpening = false;
        RebuildView();
        // A filter may hide the whole first page.
        while (FView.empty() && FRowsPending && ReadPendingRows(FFetchPageSize))
            RebuildView();
        FCurrent = FView.empty() ? -1 : 0;
        FBof = true;
        FEof = FView.empty();
    } catch (...) {
        FOpening = false;
        FState = dsInactive;
        ClearRows();
        DoInternalClose();
        throw;
    }
    ++FCalcGeneration;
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
    CheckNoPostedChanges();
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
    CheckNoPostedChanges();
    NotifyRowChanging();
    if (BeforeRefresh)
        BeforeRefresh(this);
    const QString keys = RefreshKeyFields();
    QVariant keyValues;
    if (!keys.isEmpty() && !IsEmpty())
        keyValues = FieldValues(keys);
    const int recNo = RecNo();
    DisableControls();
    {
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
        ++FCalcGeneration;
        RebuildView();
        while (FView.empty() && FRowsPending && ReadPendingRows(FFetchPageSize))
            RebuildView();
        int target = -1;
        if (!keyValues.isNull())
            target = FindRow(keys, keyValues, 0, 0);
        if (target < 0 && !FView.empty())
            target = std::clamp(recNo - 1, 0, static_cast<int>(FView.size()) - 1);
        FCurrent = target;
        FBof = FEof = FView.empty();
        FPendingChange = true;
    }
    if (AfterRefresh)
        AfterRefresh(this);
}

// ---------------------------------------------------------------- navigation

bool TDataSet::IsEmpty() const
{
    if (FView.empty())
        FetchUpTo(0);
    return FState != dsInsert && FView.empty();
}

int TDataSet::RecordCount() const
{
    FetchAllRows();
    return static_cast<int>(FView.size());
}

int TDataSet::RecNo() const
{
    if (FState == dsInsert)
        return FInsertIndex + 1;
    return FCurrent + 1;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckActive();
    CheckBrowseMode();
    FetchUpTo(recNo - 1);
    if (recNo >= 1 && recNo <= static_cast<int>(FView.size()) && recNo - 1 != FCurrent)
        MoveTo(recNo - 1);
}

void TDataSet::DoBeforeScroll()
{
    if (BeforeScroll && FScrollDisableCount == 0)
        BeforeScroll(this);
}

void TDataSet::DoAfterScroll()
{
    if (FScrollDisableCount > 0)
        return;
    DoAfterScrollHook();
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::MoveTo(int viewIndex)
{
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
    FetchAllRows();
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
        FetchUpTo(FCurrent > std::numeric_limits<int>::max() - distance ? std::numeric_limits<int>::max() : FCurrent + distance);
    const int count = static_cast<int>(FView.size());
    int target = FCurrent + distance;
    bool bof = false, eof = false;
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

int TDataSet::DisplayRowCount() const
{
    FetchAllRows();
    return static_cast<int>(FView.size()) + (FState == dsInsert ? 1 : 0);
}

int TDataSet::CurrentDisplayRow() const
{
    return FState == dsInsert ? FInsertIndex : FCurrent;
}

TBookmark TDataSet::BookmarkAt(int displayRow) const
{
    const TRecordData* rec = RecordAtDisplayRow(displayRow);
    return rec ? IdToBookmark(rec->Id) : TBookmark();
}

int TDataSet::DisplayRowOf(const TBookmark& bookmark) const
{
    return DisplayRowOfKey(BookmarkToId(bookmark));
}

quint64 TDataSet::RowKeyAt(int displayRow) const
{
    const TRecordData* rec = RecordAtDisplayRow(displayRow);
    return rec ? rec->Id : 0;
}

int TDataSet::DisplayRowOfKey(quint64 id) const
{
    if (FState == dsInsert && FEditBuf && FEditBuf->Id == id)
        return FInsertIndex;
    const int i = ViewIndexOfId(id);
    if (i < 0)
        return -1;
    return FState == dsInsert && i >= FInsertIndex ? i + 1 : i;
}

void TDataSet::MoveToDisplayRow(int displayRow)
{
    CheckActive();
    if (displayRow == CurrentDisplayRow())
        return;
    TRecordData* target = RecordAtDisplayRow(displayRow);
    if (!target)
        return;
    CheckBrowseMode();
    // The row usually keeps its place; a posted or cancelled insert shifts it by one.
    int i = -1;
    for (int guess : {displayRow, displayRow - 1})
        if (guess >= 0 && guess < static_cast<int>(FView.size()) && FView[static_cast<size_t>(guess)] == target)
            i = guess;
    if (i < 0)
        i = ViewIndexOfId(target->Id);
    if (i >= 0 && i != FCurrent)
        MoveTo(i);
}

TDataSet::TRecordScope::TRecordScope(const TDataSet& dataSet, int displayRow)
    : FDataSet(const_cast<TDataSet&>(dataSet))
{
    TRecordData* rec = FDataSet.RecordAtDisplayRow(displayRow);
    FValid = rec != nullptr;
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
    DataEvent(deCheckBrowseMode);
    if (FState == dsEdit || FState == dsInsert) {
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
        ResolveDeferred(cur);
        TRecordData* saved = SetTempRecord(cur);
        const auto restore = ScopeExit([&] { SetTempRecord(saved); });
        DoInternalEdit();
    } catch (const ERecordDeleted&) {
        DropCurrentRecord();
        throw;
    }
    const TRecordData* cur = FView[static_cast<size_t>(FCurrent)];
    FEditBuf = std::make_unique<TRecordData>();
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
    CheckBrowseMode();
    CheckCanModify();
    // A new row takes its place among every row.
    FetchAllRows();
    NotifyRowChanging();
    if (BeforeInsert)
        BeforeInsert(this);
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    FEditBuf = NewRecord();
    SetState(dsInsert);
    try {
        DoNewRecord();
        if (OnNewRecord)
            OnNewRecord(this);
    } catch (...) {
        FEditBuf.reset();
        FState = dsBrowse;
        FCurrent = FView.empty() ? -1 : std::min(FInsertReturn < 0 ? 0 : FInsertReturn, static_cast<int>(FView.size()) - 1);
        DataEvent(deUpdateState);
        DataEvent(deDataSetChange);
        throw;
    }
    FModified = false;
    DataEvent(deDataSetChange);
    if (AfterInsert)
        AfterInsert(this);
    DoAfterScroll();
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    FInsertIndex = FCurrent < 0 ? 0 : FCurrent;
    FInsertReturn = FCurrent;
    FAppending = false;
    EndInsertAppend();
}

void TDataSet::Append()
{
    BeginInsertAppend();
    FInsertIndex = static_cast<int>(FView.size());
    FInsertReturn = FCurrent;
    FAppending = true;
    EndInsertAppend();
}

void TDataSet::CheckRequiredFields()
{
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
    if (!FCachedUpdates) {
        try {
            DoInternalPost(inserting); // a refusal leaves the row in edit state
        } catch (const ERecordDeleted&) {
            if (!inserting)
                DropCurrentRecord(); // the row is gone: there is nothing left to edit
            throw;
        }
    }
    std::unique_ptr<TRecordData> buf = std::move(FEditBuf);
    buf->CalcStamp = 0;
    TRecordData* posted;
    if (inserting) {
        if (FCachedUpdates) {
            buf->Status = usInserted;
            buf->ChangeSeq = ++FChangeSeq;
        } else {
            buf->Status = usUnmodified;
        }
        posted = buf.get();
        // The natural position follows the view's neighbour.
        auto pos = FRecords.end();
        if (!FAppending && FInsertIndex < static_cast<int>(FView.size())) {
            const TRecordData* before = FView[static_cast<size_t>(FInsertIndex)];
            pos = std::find_if(FRecords.begin(), FRecords.end(), [before](const auto& r) { return r.get() == before; });
        }
        FRecords.insert(pos, std::move(buf));
        FView.insert(FView.begin() + FInsertIndex, posted);
        InvalidateViewIndex();
        FCurrent = FInsertIndex;
    } else {
        posted = FView[static_cast<size_t>(FCurrent)];
        if (FCachedUpdates && posted->Status == usUnmodified) {
            posted->Old = std::make_unique<std::vector<QVariant>>(posted->Values);
            posted->Status = usModified;
            posted->ChangeSeq = ++FChangeSeq;
        }
        posted->Values = std::move(buf->Values);
        posted->CalcStamp = 0;
        FLookupIndex.clear();
    }
    FState = dsBrowse;
    FModified = false;
    FBof = FEof = false;
    bool rowStays = !inserting;
    if (FFiltered && !RecordPassesFilter(posted)) {
        FView.erase(FView.begin() + FCurrent);
        InvalidateViewIndex();
        FCurrent = std::min(FCurrent, static_cast<int>(FView.size()) - 1);
        FBof = FEof = FView.empty();
        rowStays = false;
    }
    DataEvent(deUpdateState);
    // An edited row that keeps its place is the only row the views re-read.
    if (rowStays)
        AnnounceRowChange(FCurrent);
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
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FView.empty())
        throw EDatabaseError(DBMsg::DataSetEmpty());
    CheckCanModify();
    DataEvent(deCheckBrowseMode);
    NotifyRowChanging();
    if (BeforeDelete)
        BeforeDelete(this);
    DoBeforeScroll();
    TRecordData* rec = FView[static_cast<size_t>(FCurrent)];
    if (!FCachedUpdates) {
        TRecordData* saved = SetTempRecord(rec);
        const auto restore = ScopeExit([&] { SetTempRecord(saved); });
        DoInternalDelete();
    }
    FEditBuf.reset();
    FView.erase(FView.begin() + FCurrent);
    InvalidateViewIndex();
    if (FCachedUpdates && rec->Status != usInserted) {
        if (rec->Status == usUnmodified)
            rec->ChangeSeq = ++FChangeSeq;
        rec->Status = usDeleted;
    } else {
        RemoveFromRecords(rec);
    }
    const int count = static_cast<int>(FView.size());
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
    return IdToBookmark(FView[static_cast<size_t>(FCurrent)]->Id);
}

int TDataSet::ViewIndexOfId(quint64 id) const
{
    if (id == 0)
        return -1;
    if (!FViewIndexValid) {
        FViewIndex.clear();
        FViewIndex.reserve(static_cast<qsizetype>(FView.size()));
        for (size_t i = 0; i < FView.size(); ++i)
            FViewIndex.insert(FView[i]->Id, static_cast<int>(i));
        FViewIndexValid = true;
    }
    return FViewIndex.value(id, -1);
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return Active() && ViewIndexOfId(BookmarkToId(bookmark)) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckActive();
    CheckBrowseMode();
    const int i = ViewIndexOfId(BookmarkToId(bookmark));
    if (i < 0)
        throw EDatabaseError(DBMsg::RecordNotFound());
    MoveTo(i);
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    const int ia = ViewIndexOfId(BookmarkToId(a)), ib = ViewIndexOfId(BookmarkToId(b));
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
            FetchUpTo(static_cast<int>(i)); // reads on only as far as the search goes
        if (i >= FView.size())
            break;
        TRecordData* rec = FView[i];
        if (FState == dsEdit && static_cast<int>(i) == FCurrent && FEditBuf)
            rec = FEditBuf.get();
        if (calc)
            EnsureCalc(rec);
        bool match = true;
        for (size_t k = 0; k < fields.size() && match; ++k) {
            const QVariant& v = SlotValue(rec, static_cast<size_t>(fields[k]->FSlot));
            const QVariant& key = keys[static_cast<int>(k)];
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
    if (i < 0)
        return false;
    MoveTo(i);
    return true;
}

bool TDataSet::LocateNext(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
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
    FetchAllRows();
    const QStringList names = SplitFieldNames(keyFields);
    std::vector<const TField*> fields;
    bool indexable = !names.isEmpty();
    for (const QString& n : names) {
        fields.push_back(&FieldByName(n));
        indexable = indexable && fields.back()->FKind == fkData && !fields.back()->IsBlob();
    }
    int i = -1;
    if (indexable) {
        i = IndexedRow(fields, KeyValueList(keyValues, fields.size(), "Lookup"));
    } else {
        i = FindRow(keyFields, keyValues, 0, 0);
    }
    if (i < 0)
        return {};
    TRecordData* saved = SetTempRecord(FView[static_cast<size_t>(i)]);
    const auto restore = ScopeExit([&] { SetTempRecord(saved); });
    return FieldValues(resultFields);
}

int TDataSet::IndexedRow(const std::vector<const TField*>& fields, const QVariantList& keys) const
{
    QString indexName;
    for (const TField* f : fields)
        indexName += QString::number(f->FSlot) + QLatin1Char(';');
    auto it = FLookupIndex.find(indexName);
    if (it == FLookupIndex.end()) {
        QHash<QString, int> index;
        index.reserve(static_cast<qsizetype>(FView.size()));
        QString text;
        for (size_t r = 0; r < FView.size(); ++r) {
            text.clear();
            for (const TField* f : fields)
                AppendKeyText(text, FView[r]->Values[static_cast<size_t>(f->FSlot)]);
            if (!index.contains(text)) // the first row of a key wins, as a scan from the top finds it
                index.insert(text, static_cast<int>(r));
        }
        it = FLookupIndex.insert(indexName, std::move(index));
    }
    QString text;
    for (size_t k = 0; k < fields.size(); ++k) {
        const QVariant& key = keys[static_cast<int>(k)];
        AppendKeyText(text, key.isNull() || fields[k]->FDataType == ftUnknown ? key : fields[k]->Coerce(key));
    }
    return it->value(text, -1);
}

// ---------------------------------------------------------------- filter and sort

void TDataSet::SetFiltered(bool filtered)
{
    if (FFiltered == filtered)
        return;
    if (Active()) {
        CheckBrowseMode();
        NotifyRowChanging();
    }
    FFiltered = filtered;
    if (Active())
        RebuildViewKeepPosition();
}

void TDataSet::SetFilter(const QString& expression)
{
    if (Active()) {
        CheckBrowseMode();
        if (FFiltered)
            NotifyRowChanging();
    }
    std::unique_ptr<TFilterExpression> expr;
    if (!expression.trimmed().isEmpty()) {
        expr = TFilterExpression::Parse(expression);
        if (Active() || FSlotCount > 0)
            BindFilter(*expr);
    }
    FFilterExpr = std::move(expr);
    FFilterText = expression;
    if (Active() && FFiltered)
        RebuildViewKeepPosition();
}

void TDataSet::BindFilter(TFilterExpression& expr)
{
    std::vector<int> read; // the values the filter reads
    expr.Bind([this, &read](const QString& n) {
        read.push_back(FieldByName(n).FSlot);
        return read.back();
    });
    FFilterSlots = std::move(read);
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    if (Active() && FFiltered)
        NotifyRowChanging();
    FFilterOptions = options;
    if (Active() && FFiltered)
        RebuildViewKeepPosition();
}

void TDataSet::RefreshFilter()
{
    if (!Active())
        return;
    CheckBrowseMode();
    NotifyRowChanging();
    RebuildViewKeepPosition();
}

void TDataSet::SetSortOrder(const QString& sortOrder)
{
    if (Active()) {
        CheckBrowseMode();
        NotifyRowChanging();
    }
    FSortOrder = sortOrder;
    if (Active())
        RebuildViewKeepPosition();
}

bool TDataSet::RecordPassesFilter(TRecordData* rec) const
{
    if (!FFiltered)
        return true;
    if (FFilterExpr) {
        if (HasCalcFields())
            EnsureCalc(rec);
        if (FHasDeferred)
            for (int slot : FFilterSlots)
                SlotValue(rec, static_cast<size_t>(slot));
        if (!FFilterExpr->Evaluate(rec->Values, FFilterOptions))
            return false;
    }
    if (OnFilterRecord) {
        auto* self = const_cast<TDataSet*>(this);
        TRecordData* saved = SetTempRecord(rec);
        const TDataSetState savedState = FState;
        self->FState = dsFilter;
        const auto restore = ScopeExit([&] {
            SetTempRecord(saved);
            self->FState = savedState;
        });
        bool accept = true;
        OnFilterRecord(self, accept);
        return accept;
    }
    return true;
}

void TDataSet::RebuildView()
{
    // A sort orders every row.
    if (!FSortOrder.trimmed().isEmpty())
        ReadPendingRows(std::numeric_limits<int>::max());
    FView.clear();
    InvalidateViewIndex();
    FView.reserve(FRecords.size());
    for (const auto& r : FRecords)
        if (r->Status != usDeleted && RecordPassesFilter(r.get()))
            FView.push_back(r.get());
    SortView();
}

void TDataSet::RebuildViewKeepPosition()
{
    const quint64 id = FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()) ? FView[static_cast<size_t>(FCurrent)]->Id : 0;
    RebuildView();
    const int i = ViewIndexOfId(id);
    FCurrent = i >= 0 ? i : (FView.empty() ? -1 : 0);
    FBof = FEof = FView.empty();
    DataEvent(deDataSetChange);
}

std::vector<TDataSet::TSortKey> TDataSet::ParseSortOrder() const
{
    std::vector<TSortKey> keys;
    QString text = FSortOrder;
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    for (const QString& part : SplitFieldNames(text)) {
        QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool desc = false;
        if (words.size() > 1) {
            const QString dir = words.last().toLower();
            if (dir == QLatin1String("desc") || dir == QLatin1String("descending")) {
                desc = true;
                words.removeLast();
            } else if (dir == QLatin1String("asc") || dir == QLatin1String("ascending")) {
                words.removeLast();
            }
        }
        const TField& f = FieldByName(words.join(QLatin1Char(' ')));
        // Texts sort as a reader of the interface language expects: by its
        // collation, without regard to case.
        keys.push_back({f.FSlot, desc, IsStringFieldType(f.FDataType)});
    }
    return keys;
}

void TDataSet::SortView()
{
    if (FSortOrder.trimmed().isEmpty())
        return;
    const std::vector<TSortKey> keys = ParseSortOrder();
    bool calc = false;
    for (const TSortKey& k : keys)
        calc = calc || FFields.FList[static_cast<size_t>(k.Slot)]->FKind != fkData;
    if (calc)
        for (TRecordData* r : FView)
            EnsureCalc(r);
    if (FHasDeferred)
        for (TRecordData* r : FView)
            for (const TSortKey& k : keys)
                SlotValue(r, static_cast<size_t>(k.Slot));
    InvalidateViewIndex();
    // Text keys are turned into collation keys once per row: comparing
    // those is a byte compare, where the collator would redo the work for
    // every pair.
    std::vector<std::vector<QCollatorSortKey>> textKeys(keys.size());
    std::vector<std::vector<char>> textNull(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k].CaseInsensitive)
            continue;
        const QCollator& collator = TextCollator(true);
        textKeys[k].reserve(FView.size());
        textNull[k].reserve(FView.size());
        for (const TRecordData* r : FView) {
            const QVariant& v = r->Values[static_cast<size_t>(keys[k].Slot)];
            textNull[k].push_back(v.isNull() ? 1 : 0);
            textKeys[k].push_back(collator.sortKey(v.toString()));
        }
    }
    std::vector<int> order(FView.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
        const TRecordData* a = FView[static_cast<size_t>(ia)];
        const TRecordData* b = FView[static_cast<size_t>(ib)];
        for (size_t k = 0; k < keys.size(); ++k) {
            int c;
            if (textKeys[k].empty()) {
                c = CompareFieldValues(a->Values[static_cast<size_t>(keys[k].Slot)], b->Values[static_cast<size_t>(keys[k].Slot)], false);
            } else {
                const bool na = textNull[k][static_cast<size_t>(ia)], nb = textNull[k][static_cast<size_t>(ib)];
                c = na || nb ? (na == nb ? 0 : (na ? -1 : 1)) // Null first
                             : textKeys[k][static_cast<size_t>(ia)].compare(textKeys[k][static_cast<size_t>(ib)]);
            }
            if (c != 0)
                return keys[k].Descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<TRecordData*> sorted;
    sorted.reserve(FView.size());
    for (int i : order)
        sorted.push_back(FView[static_cast<size_t>(i)]);
    FView = std::move(sorted);
}

// ---------------------------------------------------------------- cached updates

void TDataSet::SetCachedUpdates(bool cached)
{
    if (FCachedUpdates == cached)
        return;
    if (Active() && !cached && UpdatesPending())
        throw EDatabaseError(QStringLiteral("Cannot switch cached updates off while updates are pending"));
    FCachedUpdates = cached;
}

bool TDataSet::UpdatesPending() const
{
    if (FState == dsEdit || FState == dsInsert)
        if (FModified && FCachedUpdates)
            return true;
    for (const auto& r : FRecords)
        if (r->Status != usUnmodified)
            return true;
    return false;
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    if (FState == dsInsert)
        return usInserted;
    const TRecordData* rec = ActiveRecord();
    return rec ? rec->Status : usUnmodified;
}

std::vector<TRecordData*> TDataSet::PendingRecords() const
{
    std::vector<TRecordData*> pending;
    for (const auto& r : FRecords)
        if (r->Status != usUnmodified)
            pending.push_back(r.get());
    std::stable_sort(pending.begin(), pending.end(), [](const TRecordData* a, const TRecordData* b) { return a->ChangeSeq < b->ChangeSeq; });
    return pending;
}

void TDataSet::ApplyUpdates()
{
    CheckActive();
    CheckBrowseMode();
    std::vector<TRecordData*> skipped;
    for (TRecordData* rec : PendingRecords()) {
        const TUpdateKind kind = rec->Status == usInserted ? ukInsert : (rec->Status == usDeleted ? ukDelete : ukModify);
        try {
            TRecordData* saved = SetTempRecord(rec);
            const auto restore = ScopeExit([&] { SetTempRecord(saved); });
            TUpdateAction action = uaApply;
            if (OnUpdateRecord) {
                int tries = 0;
                do {
                    action = uaFail;
                    OnUpdateRecord(this, kind, action);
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
    FRecords.erase(std::remove_if(FRecords.begin(), FRecords.end(),
                                  [&](const auto& r) { return r->Status == usDeleted && !isSkipped(r.get()); }),
                   FRecords.end());
    for (const auto& r : FRecords)
        if (!isSkipped(r.get())) {
            r->Status = usUnmodified;
            r->Old.reset();
        }
    DataEvent(deDataSetChange);
}

void TDataSet::CommitUpdates()
{
    FRecords.erase(std::remove_if(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Status == usDeleted; }),
                   FRecords.end());
    for (const auto& r : FRecords) {
        r->Status = usUnmodified;
        r->Old.reset();
    }
}

void TDataSet::CancelUpdates()
{
    if (!Active())
        return;
    Cancel();
    if (HasPostedChanges())
        NotifyRowChanging();
    // Read before the inserted rows are freed: the current row may be one of them.
    const quint64 id = FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()) ? FView[static_cast<size_t>(FCurrent)]->Id : 0;
    const int oldIndex = FCurrent;
    FRecords.erase(std::remove_if(FRecords.begin(), FRecords.end(), [](const auto& r) { return r->Status == usInserted; }),
                   FRecords.end());
    for (const auto& r : FRecords) {
        if (r->Old)
            r->Values = std::move(*r->Old);
        r->Old.reset();
        r->Status = usUnmodified;
        r->CalcStamp = 0;
    }
    // A removed current row is no longer in the view: clamp to its place.
    RebuildView();
    const int i = ViewIndexOfId(id);
    FCurrent = i >= 0 ? i : (FView.empty() ? -1 : std::clamp(oldIndex, 0, static_cast<int>(FView.size()) - 1));
    FBof = FEof = FView.empty();
    DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- notification

void TDataSet::DisableControls()
{
    if (FDisableCount == 0) {
        FStateAtDisable = FState;
        FPendingChange = false;
        FPendingLayout = false;
    }
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount > 0)
        return;
    if (FState != FStateAtDisable)
        Notify(deUpdateState, nullptr);
    if (FPendingLayout) {
        FPendingLayout = false;
        Notify(deLayoutChange, nullptr);
    }
    if (FPendingChange) {
        FPendingChange = false;
        Notify(deDataSetChange, nullptr);
    }
}

void TDataSet::SetRowValues(int displayRow, const std::vector<std::pair<const TField*, QVariant>>& values)
{
    CheckActive();
    if (displayRow < 0 || displayRow >= static_cast<int>(FView.size()))
        throw EDatabaseError(NamePrefix() + QStringLiteral("Row %1 out of range").arg(displayRow));
    if (IsEditing() && displayRow == FCurrent)
        throw EDatabaseError(NamePrefix() + QStringLiteral("The row being edited cannot be rewritten"));
    TRecordData* rec = FView[static_cast<size_t>(displayRow)];
    for (const auto& [field, value] : values)
        if (field && field->FDataSet == this && field->FKind == fkData && field->FSlot >= 0
            && static_cast<size_t>(field->FSlot) < rec->Values.size())
            rec->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
    rec->CalcStamp = 0;
    FLookupIndex.clear();
    AnnounceRowChange(displayRow);
}

void TDataSet::AnnounceRowChange(int displayRow)
{
    const int previous = std::exchange(FChangedRow, displayRow);
    const auto restore = ScopeExit([this, previous] { FChangedRow = previous; });
    DataEvent(deRowChange);
}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    // Rows may have changed under the calculated fields.
    if (event == deDataSetChange || event == deRowChange)
        ++FCalcGeneration;
    if (event == deBeforeRowChange) {
        Notify(event, field); // even with controls disabled: a detail must save first
        return;
    }
    if (ChangesLookupValues(event))
        for (TField* f : FLookupDependents) // stale at once, shown when the views hear of it
            if (f->FDataSet)
                ++f->FDataSet->FCalcGeneration;
    if (FDisableCount > 0) {
        if (event == deLayoutChange)
            FPendingLayout = true;
        if (event != deUpdateRecord && event != deCheckBrowseMode && event != deUpdateState)
            FPendingChange = true;
        return;
    }
    Notify(event, field);
}

bool TDataSet::ChangesLookupValues(TDataEvent event) const
{
    return event == deDataSetChange || event == deRowChange || event == deRecordChange
        || (event == deUpdateState && FState == dsInactive);
}

void TDataSet::Notify(TDataEvent event, TField* field)
{
    if (ChangesLookupValues(event))
        LookupSourceChanged();
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->NotifyDataEvent(event, field);
}

void TDataSet::NotifyFieldsDestroyed()
{
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->NotifyFieldsDestroyed();
}

void TDataSet::RegisterDataSource(TDataSource* source)
{
    AddOnce(FDataSources, source);
}

void TDataSet::UnregisterDataSource(TDataSource* source)
{
    RemoveAll(FDataSources, source);
}

void TDataSet::NotifyRowChanging()
{
    if (Active())
        DataEvent(deBeforeRowChange);
}

// ---------------------------------------------------------------- lookups

void TDataSet::AddLookupDependent(TField* field)
{
    AddOnce(FLookupDependents, field);
}

void TDataSet::RemoveLookupDependent(TField* field)
{
    RemoveAll(FLookupDependents, field);
}

// The rows changed: the datasets whose lookup fields read them compute
// those fields again and their views show the new texts.
void TDataSet::LookupSourceChanged()
{
    if (FLookupDependents.empty() || FNotifyingLookups)
        return;
    FNotifyingLookups = true;
    const auto done = ScopeExit([this] { FNotifyingLookups = false; });
    std::vector<TDataSet*> readers;
    for (TField* f : FLookupDependents)
        if (f->FDataSet)
            AddOnce(readers, f->FDataSet);
    for (TDataSet* ds : readers)
        if (ds->Active())
            ds->DataEvent(deDataSetChange);
}

void TDataSet::InvalidateViewIndex() const
{
    FViewIndexValid = false;
    FLookupIndex.clear();
}

// ---------------------------------------------------------------- rows that leave

bool TDataSet::HasPostedChanges() const
{
    for (const auto& r : FRecords)
        if (r->Status != usUnmodified)
            return true;
    return false;
}

void TDataSet::CheckNoPostedChanges() const
{
    if (HasPostedChanges())
        throw EDatabaseError(DBMsg::UpdatesPending());
}

void TDataSet::DropCurrentRecord()
{
    if (FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()))
        DropRecord(FView[static_cast<size_t>(FCurrent)]);
}

void TDataSet::DropRecord(TRecordData* record)
{
    const bool current = FCurrent >= 0 && FCurrent < static_cast<int>(FView.size()) && FView[static_cast<size_t>(FCurrent)] == record;
    const bool wasEditing = current && FState == dsEdit;
    if (wasEditing) {
        FEditBuf.reset();
        FState = dsBrowse;
        FModified = false;
    }
    const int i = ViewIndexOfId(record->Id);
    if (i >= 0) {
        FView.erase(FView.begin() + i);
        InvalidateViewIndex();
        if (i < FCurrent)
            --FCurrent;
    }
    RemoveFromRecords(record);
    const int count = static_cast<int>(FView.size());
    FCurrent = count == 0 ? -1 : std::clamp(FCurrent, 0, count - 1);
    FBof = FEof = count == 0;
    if (wasEditing)
        DataEvent(deUpdateState);
    DataEvent(deDataSetChange);
    if (current)
        DoAfterScroll();
}
