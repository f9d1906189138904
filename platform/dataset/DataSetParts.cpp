/*
 * Keeps the rows, the visible order, the pending changes and the links of one dataset, with all
 * classes working on its shared state through FDataSet. FStore.FRecords owns the rows, FView holds
 * plain pointers to the visible ones, and the view index maps row ids and key values to places in
 * FView. Rows that DoFetchRows delivers enter the store through AddLoadedRow, and FetchPage then
 * runs them through the filter into the view. Code that frees or reorders rows must therefore
 * bring FView up to date and invalidate the index before the next search. Changes are announced
 * through DataEvent, and the links pass them on to data sources and to datasets that look values
 * up here.
 */
#include "platform/dataset/DataSetParts.h"

#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FilterExpression.h"
#include "platform/dataset/VariantCompare.h"

#include <QCollator>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

// Keeps the list free of duplicates, so that an item registered twice is notified once and goes
// with one removal.
template <typename T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// The other items keep their order; an item that is not in the list changes nothing.
template <typename T>
void RemoveAll(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The text of a key value for the lookup index: values that the lookup
// calls equal give the same text (5 and 5.0, a date and its midnight).
void AppendKeyText(QString& out, const QVariant& v)
{
    if (v.isNull()) {
        // Null has a mark of its own, which differs from an empty string ("s" and the terminator)
        // and from zero ("n0" and the terminator).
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
        // Whole doubles are written like integers, so 5.0 gives "n5" just as the integer 5 does,
        // while 5.5 gives "n5.5". The bound lies just below 2^53, up to which a double holds each
        // whole number exactly. Other values get 17 digits, enough to keep two different doubles
        // apart.
        if (d == std::trunc(d) && std::abs(d) < 9.0e15)
            out += QLatin1Char('n') + QString::number(static_cast<qint64>(d));
        else
            out += QLatin1Char('n') + QString::number(d, 'g', 17);
        break;
    }
    case QMetaType::QString:
        // The text goes in as it is, so this index tells upper and lower case apart.
        out += QLatin1Char('s') + *static_cast<const QString*>(v.constData());
        break;
    case QMetaType::QDate:
        // A date counts as the start of its day in local time, which gives it the same
        // milliseconds as a date-time at that midnight.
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
    // The terminator keeps the values of a several-field key apart: without it the pairs ("a",
    // "sb") and ("as", "b") would both read "sassb".
    out += QChar(0x1F);
}

} // namespace

// A bookmark is the row's id in eight little-endian bytes. It holds no position, so sorting or
// filtering the view does not change which row it names.
TBookmark RowBookmark(quint64 id)
{
    TBookmark b(sizeof(quint64), Qt::Uninitialized);
    qToLittleEndian(id, b.data());
    return b;
}

// A bookmark of another size, such as an empty one, gives 0, which IndexOfId answers with -1.
quint64 BookmarkRowId(const TBookmark& bookmark)
{
    return bookmark.size() == sizeof(quint64) ? qFromLittleEndian<quint64>(bookmark.constData()) : 0;
}

// The type id is looked up once and kept, since this test runs for single values of many rows.
bool IsDeferredValue(const QVariant& value)
{
    static const int type = qMetaTypeId<TDeferredValue>();
    return value.userType() == type;
}

// ---------------------------------------------------------------- TDataSetRecords

// Data fields take the slots of their column definitions, so that loaded
// rows need no reordering; calculated and lookup fields follow.
void TDataSetRecords::BindFields()
{
    std::vector<TField*> declaredOrder;
    for (const auto& f : FDataSet.FFields.FList)
        declaredOrder.push_back(f.get());
    std::vector<std::unique_ptr<TField>> old = std::move(FDataSet.FFields.FList);
    FDataSet.FFields.FList.clear();
    bool created = false;
    FCoerceSlots.clear();
    // Moves the first field of that name out of the old list, ignoring case, or gives nullptr.
    // Fields still in the old list after the columns are served have no column. With dataOnly a
    // calculated or lookup field cannot take the place of a column of the same name.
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
    // Slots are numbered in column order. With the columns ID, NAME and PRICE and a calculated
    // TOTAL, the columns get 0, 1 and 2 here and TOTAL gets 3 in the loop below.
    for (const TFieldDef& def : FFieldDefs) {
        std::unique_ptr<TField> f = take(def.Name, true);
        if (!f) {
            f = std::make_unique<TField>(def.Name, def.DataType, def.Size);
            f->FDataSet = &FDataSet;
            f->FAutoCreated = true;
            created = true;
        } else if (f->FAutoCreated) {
            // A field made by an earlier bind is used again with the new column's type and size,
            // so pointers to it stay good across a reopen.
            f->FDataType = def.DataType; // the column of a new select text
            f->FSize = def.Size;
            f->FPrecision = def.Precision > 0 ? def.Precision : 15;
        } else if (f->FDataType != def.DataType) {
            // A field declared by code keeps its declared type. Its slot is noted so that
            // AddLoadedRow converts the values the column delivers.
            FCoerceSlots.push_back(slot);
        }
        f->FSlot = slot++;
        FDataSet.FFields.FList.push_back(std::move(f));
    }
    // What is left had no column. Automatic data fields go with their column, calculated and
    // lookup fields take the next slots, and a data field declared by code must have a column,
    // else EDatabaseError.
    for (auto& f : old) {
        if (f->FKind == fkData && f->FAutoCreated) {
            f.reset(); // its column is gone
            continue;
        }
        if (f->FKind == fkData)
            throw EDatabaseError(FDataSet.NamePrefix() + DBMsg::FieldNotFound().arg(f->FFieldName));
        f->FSlot = slot++;
        FDataSet.FFields.FList.push_back(std::move(f));
    }
    FSlotCount = static_cast<size_t>(slot);
    // Fields declared by code keep the order they were declared in.
    if (!created) {
        std::stable_sort(FDataSet.FFields.FList.begin(), FDataSet.FFields.FList.end(), [&declaredOrder](const auto& a, const auto& b) {
            return std::find(declaredOrder.begin(), declaredOrder.end(), a.get())
                < std::find(declaredOrder.begin(), declaredOrder.end(), b.get());
        });
    }
    FDataSet.FFilter.BindFields();
}

// Must run before the first AddLoadedRow of an open: binding sets the slot count and the
// conversions that loading relies on.
void TDataSetRecords::SetFieldDefs(std::vector<TFieldDef> defs)
{
    FFieldDefs = std::move(defs);
    BindFields();
}

// Takes over the values, which must come in column order. The row enters the store but not the
// view; whoever loads rows also has to bring FView up to date, as FetchPage does.
void TDataSetRecords::AddLoadedRow(std::vector<QVariant>&& values)
{
    auto rec = std::make_unique<TRecordData>();
    rec->Values = std::move(values);
    // Makes room for the calculated and lookup slots behind the columns; they start as Null.
    rec->Values.resize(FSlotCount);
    for (int s : FCoerceSlots) {
        QVariant& v = rec->Values[static_cast<size_t>(s)];
        if (!IsDeferredValue(v))
            v = FDataSet.FFields.FList[static_cast<size_t>(s)]->Coerce(v);
    }
    rec->Id = FNextId++;
    FRecords.push_back(std::move(rec));
}

// The record gets its id at once but belongs to the caller and is not in the store yet.
std::unique_ptr<TRecordData> TDataSetRecords::NewRecord()
{
    auto rec = std::make_unique<TRecordData>();
    rec->Values.resize(FSlotCount);
    rec->Id = FNextId++;
    return rec;
}

// Hands ownership to the caller, or gives nullptr for a record that is not stored. FView is left
// alone, so the caller must take the pointer out of it before the record is freed.
std::unique_ptr<TRecordData> TDataSetRecords::Remove(TRecordData* record)
{
    for (auto it = FRecords.begin(); it != FRecords.end(); ++it)
        if (it->get() == record) {
            std::unique_ptr<TRecordData> r = std::move(*it);
            FRecords.erase(it);
            return r;
        }
    return nullptr;
}

// Loads a deferred value on first use and writes it back into the row, so that later reads find it
// there. The row changes although the method is const. The reference points into the row's values
// and lasts no longer than they do.
const QVariant& TDataSetRecords::SlotValue(TRecordData* rec, size_t slot) const
{
    QVariant& v = rec->Values[slot];
    if (IsDeferredValue(v)) {
        const TField& f = *FDataSet.FFields.FList[slot];
        v = f.Coerce(FDataSet.LoadDeferredValue(f, v.value<TDeferredValue>().Id));
    }
    return v;
}

// Touches the slots for the side effect of SlotValue, which replaces each deferred value by the
// real one. Datasets without deferred values skip the walk.
void TDataSetRecords::ResolveDeferred(TRecordData* rec) const
{
    if (!FHasDeferred)
        return;
    for (size_t i = 0; i < rec->Values.size() && i < FDataSet.FFields.FList.size(); ++i)
        SlotValue(rec, i);
}

// ---------------------------------------------------------------- TDataSetRows

bool TDataSetRows::ReadPending(int count)
{
    // FFetching keeps a fetch from starting another one when code called by DoFetchRows asks for
    // rows again; the inner call reports that nothing was read.
    if (!FRowsPending || FFetching)
        return false;
    FFetching = true;
    const auto done = ScopeExit([this] { FFetching = false; });
    const size_t before = FDataSet.FStore.FRecords.size();
    try {
        FRowsPending = FDataSet.DoFetchRows(std::max(count, 1));
    } catch (...) {
        FRowsPending = false; // the rest cannot be read any more
        throw;
    }
    // A descendant that announces more rows but adds none is taken to be finished; otherwise later
    // calls would keep asking for nothing.
    if (FDataSet.FStore.FRecords.size() == before)
        FRowsPending = false;
    return FDataSet.FStore.FRecords.size() > before;
}

// Returns true when rows were read, even if the filter let none of them through, so that FetchUpTo
// goes on to the next page. New rows are appended in load order; no sorting happens here.
bool TDataSetRows::FetchPage(int count)
{
    const size_t first = FDataSet.FStore.FRecords.size();
    if (!ReadPending(count))
        return false;
    const size_t shownBefore = FDataSet.FView.size();
    for (size_t i = first; i < FDataSet.FStore.FRecords.size(); ++i)
        if (FDataSet.FFilter.Passes(FDataSet.FStore.FRecords[i].get()))
            FDataSet.FView.push_back(FDataSet.FStore.FRecords[i].get());
    // No new row is visible, so the index still fits the view and the linked views have nothing to
    // redraw.
    if (FDataSet.FView.size() == shownBefore)
        return true;
    FDataSet.FIndex.Invalidate();
    // The view was empty until now. Its first row becomes the current one, or the dataset would
    // stand without a row although it shows some.
    if (FDataSet.FCurrent < 0 && FDataSet.FState == dsBrowse) {
        FDataSet.FCurrent = 0;
        FDataSet.FBof = true;
        FDataSet.FEof = false;
    }
    FDataSet.DataEvent(deDataSetChange);
    return true;
}

// Reads until the view holds the row at viewIndex or no rows are left. The view may still be
// shorter afterwards, so callers check its size. The const_cast lets reading methods such as
// DisplayRowCount load rows.
void TDataSetRows::FetchUpTo(int viewIndex) const
{
    auto* self = const_cast<TDataSetRows*>(this);
    // One page may not be enough, since the filter can reject rows of it; the view is measured
    // again after each page.
    while (FRowsPending && !FFetching && FDataSet.Active() && static_cast<int>(FDataSet.FView.size()) <= viewIndex) {
        // Asks for the missing rows but at least one page. With 40 visible rows, viewIndex 99 and
        // a page size of 25 it asks for 60; if the filter passes 30 of those, the next round asks
        // for 30. The largest int means all rows and is passed on as it is, because adding 1 would
        // overflow.
        const int wanted = viewIndex == std::numeric_limits<int>::max()
            ? viewIndex : std::max(viewIndex + 1 - static_cast<int>(FDataSet.FView.size()), FFetchPageSize);
        if (!self->FetchPage(wanted))
            break;
    }
}

void TDataSetRows::FetchAllRows() const
{
    FetchUpTo(std::numeric_limits<int>::max());
}

// Counts the rows read, not the visible ones, so the result can be above zero while the view shows
// nothing new. A count of zero or less means one page.
int TDataSetRows::FetchMore(int count)
{
    if (!FDataSet.Active())
        return 0;
    const size_t before = FDataSet.FStore.FRecords.size();
    FetchPage(count > 0 ? count : std::max(FFetchPageSize, 1));
    return static_cast<int>(FDataSet.FStore.FRecords.size() - before);
}

// Reads nothing, unlike DisplayRowCount, so a view can ask for it while painting without loading
// the rest. The row being inserted counts although it is not in FView.
int TDataSetRows::FetchedDisplayRowCount() const
{
    return static_cast<int>(FDataSet.FView.size()) + (FDataSet.FState == dsInsert ? 1 : 0);
}

// Turns a display row into a record without fetching; nullptr for a row outside what has been
// read. During an insert the new row takes a place of its own: with A, B, C in the view and the
// insert at 2, the display rows are A, B, new, C, so row 3 becomes view index 2, which is C.
TRecordData* TDataSetRows::RecordAt(int row) const
{
    if (row < 0)
        return nullptr;
    if (FDataSet.FState == dsInsert) {
        if (row == FDataSet.FInsertIndex)
            return FDataSet.FEditBuf.get();
        if (row > FDataSet.FInsertIndex)
            --row;
    }
    if (row >= static_cast<int>(FDataSet.FView.size()))
        return nullptr;
    // The row in edit shows its buffer, so that views see the values not yet posted.
    if (FDataSet.FState == dsEdit && row == FDataSet.FCurrent && FDataSet.FEditBuf)
        return FDataSet.FEditBuf.get();
    return FDataSet.FView[static_cast<size_t>(row)];
}

// Reads all pending rows first, which can be costly on a large dataset.
int TDataSetRows::DisplayRowCount() const
{
    FetchAllRows();
    return static_cast<int>(FDataSet.FView.size()) + (FDataSet.FState == dsInsert ? 1 : 0);
}

int TDataSetRows::CurrentDisplayRow() const
{
    return FDataSet.FState == dsInsert ? FDataSet.FInsertIndex : FDataSet.FCurrent;
}

TBookmark TDataSetRows::BookmarkAt(int displayRow) const
{
    const TRecordData* rec = RecordAt(displayRow);
    return rec ? RowBookmark(rec->Id) : TBookmark();
}

int TDataSetRows::DisplayRowOf(const TBookmark& bookmark) const
{
    return DisplayRowOfKey(BookmarkRowId(bookmark));
}

quint64 TDataSetRows::RowKeyAt(int displayRow) const
{
    const TRecordData* rec = RecordAt(displayRow);
    return rec ? rec->Id : 0;
}

// The way back from RecordAt. Finds only rows already read and visible, else gives -1. The row
// being inserted is checked first because the index, built from FView, does not know it.
int TDataSetRows::DisplayRowOfKey(quint64 id) const
{
    if (FDataSet.FState == dsInsert && FDataSet.FEditBuf && FDataSet.FEditBuf->Id == id)
        return FDataSet.FInsertIndex;
    const int i = FDataSet.FIndex.IndexOfId(id);
    if (i < 0)
        return -1;
    // Rows at or behind the insert place are shown one further down: view index 2 with the insert
    // at 2 is display row 3.
    return FDataSet.FState == dsInsert && i >= FDataSet.FInsertIndex ? i + 1 : i;
}

void TDataSetRows::MoveToDisplayRow(int displayRow)
{
    FDataSet.CheckActive();
    if (displayRow == CurrentDisplayRow())
        return;
    // The record is noted before CheckBrowseMode, because posting or cancelling can change which
    // row stands at displayRow.
    TRecordData* target = RecordAt(displayRow);
    if (!target)
        return;
    FDataSet.CheckBrowseMode();
    // The row usually keeps its place; a posted or cancelled insert shifts it by one.
    int i = -1;
    for (int guess : {displayRow, displayRow - 1})
        if (guess >= 0 && guess < static_cast<int>(FDataSet.FView.size()) && FDataSet.FView[static_cast<size_t>(guess)] == target)
            i = guess;
    // Neither guess fits, for instance when the post moved rows in the sort order, so the row is
    // searched by its id.
    if (i < 0)
        i = FDataSet.FIndex.IndexOfId(target->Id);
    if (i >= 0 && i != FDataSet.FCurrent)
        FDataSet.MoveTo(i);
}

// Writes straight into a stored row, without edit, post or scrolling. The row's update status and
// old values stay as they are, so the change does not count as a cached update. Filter and sort
// order are not applied again; the row keeps its place.
void TDataSetRows::SetRowValues(int displayRow, const std::vector<std::pair<const TField*, QVariant>>& values)
{
    FDataSet.CheckActive();
    if (displayRow < 0 || displayRow >= static_cast<int>(FDataSet.FView.size()))
        throw EDatabaseError(FDataSet.NamePrefix() + QStringLiteral("Row %1 out of range").arg(displayRow));
    if (FDataSet.IsEditing() && displayRow == FDataSet.FCurrent)
        throw EDatabaseError(FDataSet.NamePrefix() + QStringLiteral("The row being edited cannot be rewritten"));
    TRecordData* rec = FDataSet.FView[static_cast<size_t>(displayRow)];
    // Fields of another dataset, calculated and lookup fields and fields without a slot are passed
    // over silently.
    for (const auto& [field, value] : values)
        if (field && field->FDataSet == &FDataSet && field->FKind == fkData && field->FSlot >= 0
            && static_cast<size_t>(field->FSlot) < rec->Values.size())
            rec->Values[static_cast<size_t>(field->FSlot)] = field->Coerce(value);
    // Calculated and lookup fields may depend on the values just written, so the row's stamp is
    // cleared.
    rec->CalcStamp = 0;
    // The places of the rows have not changed, so the id index can stay and only the key texts are
    // dropped.
    FDataSet.FIndex.InvalidateKeys();
    AnnounceRowChange(displayRow);
}

void TDataSetRows::AnnounceRowChange(int displayRow)
{
    // FChangedRow tells receivers of the event which row changed, and it holds just for the length
    // of the call. The previous value comes back afterwards, so that an announcement made from
    // within a handler does not spoil the outer one.
    const int previous = std::exchange(FChangedRow, displayRow);
    const auto restore = ScopeExit([this, previous] { FChangedRow = previous; });
    FDataSet.DataEvent(deRowChange);
}

// ---------------------------------------------------------------- TDataSetFilter

TDataSetFilter::TDataSetFilter(TDataSet& dataSet) : FDataSet(dataSet) {}

TDataSetFilter::~TDataSetFilter() = default;

bool TDataSetFilter::Sorts() const
{
    return !FSortOrder.trimmed().isEmpty();
}

void TDataSetFilter::BindFields()
{
    if (FFilterExpr)
        BindExpression(*FFilterExpr);
}

// The pending edit is finished and the row change announced while the old view still stands; then
// the flag flips and the view is built again.
void TDataSetFilter::SetFiltered(bool filtered)
{
    if (FFiltered == filtered)
        return;
    if (FDataSet.Active()) {
        FDataSet.CheckBrowseMode();
        FDataSet.NotifyRowChanging();
    }
    FFiltered = filtered;
    if (FDataSet.Active())
        FDataSet.RebuildViewKeepPosition();
}

void TDataSetFilter::SetFilter(const QString& expression)
{
    if (FDataSet.Active()) {
        FDataSet.CheckBrowseMode();
        if (FFiltered)
            FDataSet.NotifyRowChanging();
    }
    // The new expression is parsed and bound before the old one is replaced, so a syntax error or
    // an unknown field raises with the old filter still in force. On a dataset that has no slots
    // yet, binding waits for BindFields.
    std::unique_ptr<TFilterExpression> expr;
    if (!expression.trimmed().isEmpty()) {
        expr = TFilterExpression::Parse(expression);
        if (FDataSet.Active() || FDataSet.FStore.FSlotCount > 0)
            BindExpression(*expr);
    }
    FFilterExpr = std::move(expr);
    FFilterText = expression;
    if (FDataSet.Active() && FFiltered)
        FDataSet.RebuildViewKeepPosition();
}

// Gives each field name in the expression its slot and notes the slots, so that Passes loads just
// the deferred values the filter reads. The list is replaced after binding has succeeded.
void TDataSetFilter::BindExpression(TFilterExpression& expr)
{
    std::vector<int> read; // the values the filter reads
    expr.Bind([this, &read](const QString& n) {
        read.push_back(FDataSet.FieldByName(n).FSlot);
        return read.back();
    });
    FFilterSlots = std::move(read);
}

void TDataSetFilter::SetFilterOptions(TFilterOptions options)
{
    if (FDataSet.Active() && FFiltered)
        FDataSet.NotifyRowChanging();
    FFilterOptions = options;
    if (FDataSet.Active() && FFiltered)
        FDataSet.RebuildViewKeepPosition();
}

// For filters whose outcome changed without a new setting, such as an OnFilterRecord handler that
// reads a value kept outside the dataset.
void TDataSetFilter::RefreshFilter()
{
    if (!FDataSet.Active())
        return;
    FDataSet.CheckBrowseMode();
    FDataSet.NotifyRowChanging();
    FDataSet.RebuildViewKeepPosition();
}

void TDataSetFilter::SetSortOrder(const QString& sortOrder)
{
    if (FDataSet.Active()) {
        FDataSet.CheckBrowseMode();
        FDataSet.NotifyRowChanging();
    }
    FSortOrder = sortOrder;
    if (FDataSet.Active())
        FDataSet.RebuildViewKeepPosition();
}

// A row must pass both the expression and the handler; the handler is not asked about rows the
// expression rejects. Calculated and deferred values are brought in first, since Evaluate reads
// the row's values directly.
bool TDataSetFilter::Passes(TRecordData* rec) const
{
    if (!FFiltered)
        return true;
    if (FFilterExpr) {
        if (FDataSet.FCalc.Any())
            FDataSet.FCalc.Ensure(rec);
        if (FDataSet.FStore.FHasDeferred)
            for (int slot : FFilterSlots)
                FDataSet.FStore.SlotValue(rec, static_cast<size_t>(slot));
        if (!FFilterExpr->Evaluate(rec->Values, FFilterOptions))
            return false;
    }
    if (OnFilterRecord) {
        TDataSet* self = &FDataSet;
        // The handler reads its fields from the row under test, not the current one. Record and
        // state are put back even when the handler raises.
        TRecordData* saved = FDataSet.SetTempRecord(rec);
        const TDataSetState savedState = FDataSet.FState;
        self->FState = dsFilter;
        const auto restore = ScopeExit([&] {
            FDataSet.SetTempRecord(saved);
            self->FState = savedState;
        });
        bool accept = true;
        OnFilterRecord(self, accept);
        return accept;
    }
    return true;
}

// Accepts commas and semicolons: "NAME desc, PRICE" gives NAME descending, then PRICE ascending.
std::vector<TDataSetFilter::TSortKey> TDataSetFilter::ParseSortOrder() const
{
    std::vector<TSortKey> keys;
    QString text = FSortOrder;
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    for (const QString& part : SplitFieldNames(text)) {
        QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool desc = false;
        // A direction is looked for behind at least one other word, so a field that is itself
        // called "desc" can be sorted by, and "Unit Price desc" keeps the name "Unit Price".
        if (words.size() > 1) {
            const QString dir = words.last().toLower();
            if (dir == QLatin1String("desc") || dir == QLatin1String("descending")) {
                desc = true;
                words.removeLast();
            } else if (dir == QLatin1String("asc") || dir == QLatin1String("ascending")) {
                words.removeLast();
            }
        }
        const TField& f = FDataSet.FieldByName(words.join(QLatin1Char(' ')));
        // Texts sort as a reader of the interface language expects: by its
        // collation, without regard to case.
        keys.push_back({f.FSlot, desc, IsStringFieldType(f.FDataType)});
    }
    return keys;
}

// Reorders FView alone; the store keeps its order. Calculated and deferred sort values are filled
// in before comparing, because the comparison reads the values in the rows directly.
void TDataSetFilter::Sort() const
{
    if (!Sorts())
        return;
    const std::vector<TSortKey> keys = ParseSortOrder();
    bool calc = false;
    for (const TSortKey& k : keys)
        calc = calc || FDataSet.FFields.FList[static_cast<size_t>(k.Slot)]->FKind != fkData;
    if (calc)
        for (TRecordData* r : FDataSet.FView)
            FDataSet.FCalc.Ensure(r);
    if (FDataSet.FStore.FHasDeferred)
        for (TRecordData* r : FDataSet.FView)
            for (const TSortKey& k : keys)
                FDataSet.FStore.SlotValue(r, static_cast<size_t>(k.Slot));
    FDataSet.FIndex.Invalidate();
    // Text keys are turned into collation keys once per row: comparing
    // those is a byte compare, where the collator would redo the work for
    // every pair.
    const TTextCollation collation;
    std::vector<std::vector<QCollatorSortKey>> textKeys(keys.size());
    std::vector<std::vector<char>> textNull(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k].CaseInsensitive)
            continue;
        const QCollator& collator = collation.Collator(true);
        textKeys[k].reserve(FDataSet.FView.size());
        textNull[k].reserve(FDataSet.FView.size());
        for (const TRecordData* r : FDataSet.FView) {
            const QVariant& v = r->Values[static_cast<size_t>(keys[k].Slot)];
            textNull[k].push_back(v.isNull() ? 1 : 0);
            textKeys[k].push_back(collator.sortKey(v.toString()));
        }
    }
    // Sorts row numbers rather than pointers, since textKeys and textNull are addressed by the
    // place a row had before sorting. FView must stay untouched until the new order is complete.
    std::vector<int> order(FDataSet.FView.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
        const TRecordData* a = FDataSet.FView[static_cast<size_t>(ia)];
        const TRecordData* b = FDataSet.FView[static_cast<size_t>(ib)];
        for (size_t k = 0; k < keys.size(); ++k) {
            int c;
            if (textKeys[k].empty()) {
                c = CompareFieldValues(a->Values[static_cast<size_t>(keys[k].Slot)], b->Values[static_cast<size_t>(keys[k].Slot)], false, collation);
            } else {
                const bool na = textNull[k][static_cast<size_t>(ia)], nb = textNull[k][static_cast<size_t>(ib)];
                c = na || nb ? (na == nb ? 0 : (na ? -1 : 1)) // Null first
                             : textKeys[k][static_cast<size_t>(ia)].compare(textKeys[k][static_cast<size_t>(ib)]);
            }
            // The first key that differs decides. Descending turns the whole result round, so
            // Null, first in ascending order, comes last. Rows equal in all keys keep their order
            // through the stable sort.
            if (c != 0)
                return keys[k].Descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<TRecordData*> sorted;
    sorted.reserve(FDataSet.FView.size());
    for (int i : order)
        sorted.push_back(FDataSet.FView[static_cast<size_t>(i)]);
    FDataSet.FView = std::move(sorted);
}

// ---------------------------------------------------------------- TDataSetUpdates

void TDataSetUpdates::SetCachedUpdates(bool cached)
{
    if (FCachedUpdates == cached)
        return;
    if (FDataSet.Active() && !cached && UpdatesPending())
        throw EDatabaseError(QStringLiteral("Cannot switch cached updates off while updates are pending"));
    FCachedUpdates = cached;
}

// Also counts a modified edit that is not posted yet, as long as updates are cached;
// HasPostedChanges looks at the stored rows alone.
bool TDataSetUpdates::UpdatesPending() const
{
    if (FDataSet.FState == dsEdit || FDataSet.FState == dsInsert)
        if (FDataSet.FModified && FCachedUpdates)
            return true;
    for (const auto& r : FDataSet.FStore.FRecords)
        if (r->Status != usUnmodified)
            return true;
    return false;
}

TUpdateStatus TDataSetUpdates::UpdateStatus() const
{
    if (FDataSet.FState == dsInsert)
        return usInserted;
    const TRecordData* rec = FDataSet.ActiveRecord();
    return rec ? rec->Status : usUnmodified;
}

// Gives the changed rows in the order of their change numbers, whatever their order in the store.
// Deleted rows are among them, as they stay in the store until CommitUpdates.
std::vector<TRecordData*> TDataSetUpdates::PendingRecords() const
{
    std::vector<TRecordData*> pending;
    for (const auto& r : FDataSet.FStore.FRecords)
        if (r->Status != usUnmodified)
            pending.push_back(r.get());
    std::stable_sort(pending.begin(), pending.end(), [](const TRecordData* a, const TRecordData* b) { return a->ChangeSeq < b->ChangeSeq; });
    return pending;
}

// Writes nothing itself: it frees the rows marked deleted and makes the present values the
// unmodified state. Once the old values are gone, CancelUpdates can no longer bring them back.
void TDataSetUpdates::CommitUpdates()
{
    auto& records = FDataSet.FStore.FRecords;
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return r->Status == usDeleted; }),
                  records.end());
    for (const auto& r : records) {
        r->Status = usUnmodified;
        r->Old.reset();
    }
}

// Takes back all cached changes: inserted rows are freed, changed rows get their old values, and
// deleted rows lose their mark and can be seen again. An open edit is cancelled first.
void TDataSetUpdates::CancelUpdates()
{
    TDataSet& ds = FDataSet;
    if (!ds.Active())
        return;
    ds.Cancel();
    if (HasPostedChanges())
        ds.NotifyRowChanging();
    // Read before the inserted rows are freed: the current row may be one of them.
    const quint64 id = ds.FCurrent >= 0 && ds.FCurrent < static_cast<int>(ds.FView.size()) ? ds.FView[static_cast<size_t>(ds.FCurrent)]->Id : 0;
    const int oldIndex = ds.FCurrent;
    auto& records = ds.FStore.FRecords;
    // From here until RebuildView, FView may hold pointers to freed rows and must not be read.
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return r->Status == usInserted; }),
                  records.end());
    for (const auto& r : records) {
        if (r->Old)
            r->Values = std::move(*r->Old);
        r->Old.reset();
        r->Status = usUnmodified;
        r->CalcStamp = 0;
    }
    // A removed current row is no longer in the view: clamp to its place.
    ds.RebuildView();
    const int i = ds.FIndex.IndexOfId(id);
    // The cursor follows its row by id. If that row is gone, it stays near its old place: index 4
    // in a view that shrank to 3 rows becomes 2, and an empty view gives -1.
    ds.FCurrent = i >= 0 ? i : (ds.FView.empty() ? -1 : std::clamp(oldIndex, 0, static_cast<int>(ds.FView.size()) - 1));
    ds.FBof = ds.FEof = ds.FView.empty();
    ds.DataEvent(deDataSetChange);
}

bool TDataSetUpdates::HasPostedChanges() const
{
    for (const auto& r : FDataSet.FStore.FRecords)
        if (r->Status != usUnmodified)
            return true;
    return false;
}

void TDataSetUpdates::CheckNoPostedChanges() const
{
    if (HasPostedChanges())
        throw EDatabaseError(DBMsg::UpdatesPending());
}

// ---------------------------------------------------------------- TDataSetLinks

bool TDataSetLinks::ChangesLookupValues(TDataEvent event, TDataSetState state)
{
    // Moves of the cursor do not matter to lookups. A state change does when the dataset has
    // closed, because its rows can then no longer be looked up.
    return event == deDataSetChange || event == deRowChange || event == deRecordChange
        || (event == deUpdateState && state == dsInactive);
}

// Cuts the links from both sides. Lookup fields lose their pointer to this dataset, and Calculate
// leaves such fields Null.
void TDataSetLinks::Detach()
{
    for (TField* f : FLookupReaders)
        f->FLookupDataSet = nullptr;
    FLookupReaders.clear();
    // Works on a copy, as in the notifications below, because a source may register or unregister
    // while the loop runs and would change the list under it.
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->SetDataSet(nullptr);
}

void TDataSetLinks::Notify(TDataEvent event, TField* field)
{
    // Lookup readers come first, before this dataset's own sources hear of the event.
    if (ChangesLookupValues(event, FDataSet.FState))
        LookupSourceChanged();
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->NotifyDataEvent(event, field);
}

void TDataSetLinks::NotifyFieldsDestroyed()
{
    const auto sources = FDataSources;
    for (TDataSource* s : sources)
        s->NotifyFieldsDestroyed();
}

void TDataSetLinks::Register(TDataSource* source)
{
    AddOnce(FDataSources, source);
}

void TDataSetLinks::Unregister(TDataSource* source)
{
    RemoveAll(FDataSources, source);
}

void TDataSetLinks::AddLookupReader(TField* field)
{
    AddOnce(FLookupReaders, field);
}

void TDataSetLinks::RemoveLookupReader(TField* field)
{
    RemoveAll(FLookupReaders, field);
}

// The rows changed: the datasets whose lookup fields read them compute
// those fields again and their views show the new texts.
void TDataSetLinks::LookupSourceChanged()
{
    // The flag stops the circle of two datasets that look values up in each other: when the event
    // comes back here, the inner call returns at once.
    if (FLookupReaders.empty() || FNotifyingLookups)
        return;
    FNotifyingLookups = true;
    const auto done = ScopeExit([this] { FNotifyingLookups = false; });
    // The datasets are collected first, each one once, so that a dataset with three lookup fields
    // on this one is told once and the field list is not walked while handlers run.
    std::vector<TDataSet*> readers;
    for (TField* f : FLookupReaders)
        if (f->FDataSet)
            AddOnce(readers, f->FDataSet);
    for (TDataSet* ds : readers)
        if (ds->Active())
            ds->DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- TDataSetCalcFields

void TDataSetCalcFields::Ensure(TRecordData* rec) const
{
    // Computes a row when its stamp is not of the current generation, so raising the generation
    // makes all rows stale without visiting them. The row in calculation is left out, or reading
    // one of its own fields would start it again.
    if (rec != FRecord && rec->CalcStamp != FGeneration)
        Calculate(rec);
}

void TDataSetCalcFields::Calculate(TRecordData* rec) const
{
    TDataSet* self = &FDataSet;
    bool any = false;
    for (const auto& f : FDataSet.FFields)
        if (f->FKind != fkData) {
            // Starts from Null, so a lookup without a match or a field the handler does not set
            // shows nothing left from an earlier calculation.
            rec->Values[static_cast<size_t>(f->FSlot)] = QVariant();
            any = true;
        }
    // Stamped before the work starts: if a handler reaches this row again by way of another row's
    // calculation, Ensure finds it current and does not recurse.
    rec->CalcStamp = FGeneration;
    if (!any)
        return;
    // Calculations can nest, so the outer row and state are kept and put back at the end, also
    // when a handler raises.
    TRecordData* savedCalc = FRecord;
    const TDataSetState savedState = FDataSet.FState;
    FRecord = rec;
    self->FState = dsCalcFields;
    const auto restore = ScopeExit([&] {
        FRecord = savedCalc;
        self->FState = savedState;
    });
    for (const auto& f : FDataSet.FFields) {
        if (f->FKind != fkLookup || !f->FLookupDataSet || !f->FLookupDataSet->Active())
            continue;
        const QStringList keyFields = SplitFieldNames(f->FKeyFields);
        QVariantList keys;
        bool anyNull = false;
        for (const QString& k : keyFields) {
            const QVariant v = FDataSet.FieldByName(k).Value();
            anyNull = anyNull || v.isNull();
            keys << v;
        }
        // A key with a Null part looks nothing up; the field stays Null, even if the other dataset
        // has rows with Null keys.
        if (anyNull)
            continue;
        rec->Values[static_cast<size_t>(f->FSlot)] = f->Coerce(
            f->FLookupDataSet->Lookup(f->FLookupKeyFields, keys.size() == 1 ? keys.front() : QVariant(keys), f->FLookupResultField));
    }
    // Runs after the lookups, so the handler can use their results or overwrite them.
    if (self->OnCalcFields)
        self->OnCalcFields(self);
}

bool TDataSetCalcFields::Any() const
{
    for (const auto& f : FDataSet.FFields)
        if (f->FKind != fkData)
            return true;
    return false;
}

// ---------------------------------------------------------------- TDataSetViewIndex

int TDataSetViewIndex::IndexOfId(quint64 id) const
{
    if (id == 0)
        return -1;
    // Built at the first search after an invalidation, so a series of view changes without
    // searches costs nothing. Whoever changes FView must call Invalidate, or the places found here
    // are wrong.
    if (!FByIdValid) {
        FById.clear();
        FById.reserve(static_cast<qsizetype>(FDataSet.FView.size()));
        for (size_t i = 0; i < FDataSet.FView.size(); ++i)
            FById.insert(FDataSet.FView[i]->Id, static_cast<int>(i));
        FByIdValid = true;
    }
    return FById.value(id, -1);
}

int TDataSetViewIndex::IndexOfKeys(const std::vector<const TField*>& fields, const QVariantList& keys) const
{
    // Each combination of key fields gets an index of its own, named by the slots in the order
    // given: slots 2 and 0 make "2;0;". keys must hold at least one value for each field.
    QString indexName;
    for (const TField* f : fields)
        indexName += QString::number(f->FSlot) + QLatin1Char(';');
    auto it = FByKey.find(indexName);
    if (it == FByKey.end()) {
        QHash<QString, int> index;
        index.reserve(static_cast<qsizetype>(FDataSet.FView.size()));
        QString text;
        for (size_t r = 0; r < FDataSet.FView.size(); ++r) {
            text.clear();
            // Takes the values as they stand in the rows; calculated fields are not brought up to
            // date here.
            for (const TField* f : fields)
                AppendKeyText(text, FDataSet.FView[r]->Values[static_cast<size_t>(f->FSlot)]);
            if (!index.contains(text)) // the first row of a key wins, as a scan from the top finds it
                index.insert(text, static_cast<int>(r));
        }
        it = FByKey.insert(indexName, std::move(index));
    }
    QString text;
    for (size_t k = 0; k < fields.size(); ++k) {
        const QVariant& key = keys[static_cast<int>(k)];
        // The key is converted to the field's type first, so that it gets the same text as the
        // stored values; a Null key and a field of unknown type take it as it came.
        AppendKeyText(text, key.isNull() || fields[k]->FDataType == ftUnknown ? key : fields[k]->Coerce(key));
    }
    return it->value(text, -1);
}

// For changes in which rows are visible or in what order. Where just values changed,
// InvalidateKeys is enough, as in SetRowValues.
void TDataSetViewIndex::Invalidate() const
{
    FByIdValid = false;
    InvalidateKeys();
}
