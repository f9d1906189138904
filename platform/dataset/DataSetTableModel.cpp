/*
 * Presents a dataset's rows to Qt views as a table model and writes edits made in the views back
 * to the dataset. FRowKeys holds the row keys the views have been told of; RowsChanged compares it
 * with the dataset's present keys and announces the difference, so that selections and scroll
 * positions need not be lost to a reset. FColumns and FColumnFields run in parallel, one field
 * pointer per column, null where none is bound. Reading a cell opens a TRecordScope on its row,
 * while an edit moves the dataset's cursor. The cursor and the attached view's current index
 * follow each other: FSyncing stops the echo between them, and FAnnouncing marks the time when
 * FRowKeys is only partly updated.
 */
#include "platform/dataset/DataSetTableModel.h"

#include "platform/base/Format.h"
#include "platform/base/UnhandledErrors.h"
#include "platform/dataset/VariantCompare.h"

#include <QHash>
#include <QItemSelectionModel>
#include <algorithm>

namespace {

// The field's value equals `probe` taken as a value of the field's type
// ("1", "True" and the like for keys and check values).
bool ValueMatches(const TField& field, const QVariant& value, const QVariant& probe)
{
    // Null matches only null, so an empty field is never taken for a key of 0 or for False.
    if (value.isNull() || probe.isNull())
        return value.isNull() && probe.isNull();
    try {
        return FieldValuesEqual(value, field.Coerce(probe));
    } catch (const std::exception&) {
        // A probe that can't be turned into the field's type is compared as it stands, so one
        // unusable key doesn't end the search through a pick list.
        return FieldValuesEqual(value, probe);
    }
}

// `part` is `whole` with some elements left out, in the same order.
bool IsSubsequence(const std::vector<quint64>& part, const std::vector<quint64>& whole)
{
    // j moves on only at a match. With part {2, 5} and whole {1, 2, 4, 5} it reaches 2 and the
    // answer is true; with part {5, 2} it stops at 1, because 2 was passed before 5 was found. An
    // empty part always fits.
    size_t j = 0;
    for (size_t i = 0; i < whole.size() && j < part.size(); ++i)
        if (whole[i] == part[j])
            ++j;
    return j == part.size();
}

} // namespace

QVariant CellParamsRoleValue(const TCellParams& p, int role)
{
    // One role asks for one property, though the cell handler fills them all; a cell asked for
    // background, foreground and font therefore runs the handler three times.
    switch (role) {
    case Qt::BackgroundRole:
        return p.Background;
    case Qt::ForegroundRole:
        return p.Foreground;
    case Qt::FontRole:
        return p.Font;
    default:
        return {};
    }
}

void ReportDataError(const TDataErrorEvent& handler, const std::exception& e)
{
    // With no handler set the error still goes to the general one, so a refused edit doesn't pass
    // silently.
    if (handler)
        handler(e);
    else
        HandleUnhandledError(e);
}

TDataSetTableModel::TDataSetTableModel(QObject* parent) : QAbstractTableModel(parent) {}

TDataSetTableModel::TDataSetTableModel(TDataSource* source, QObject* parent) : QAbstractTableModel(parent)
{
    SetDataSource(source);
}

TDataSetTableModel::~TDataSetTableModel() = default;

void TDataSetTableModel::SetDataSource(TDataSource* source)
{
    FLink.SetDataSource(source);
    // The columns, fields and row keys still belong to the previous source here, so all of them
    // are rebuilt.
    ResetAll();
}

// ---------------------------------------------------------------- columns

TDBGridColumn TDataSetTableModel::MakeColumn(const QString& fieldName, const QString& title) const
{
    TDBGridColumn c;
    c.FieldName = fieldName;
    c.Title = title;
    // The check box is decided once, from the field as it is at this moment. BindColumn later
    // renews only the field pointer, so a column made while the field can't be found stays a plain
    // one until the caller sets CheckBox.
    if (TDataSet* ds = DataSet())
        if (TField* f = ds->FindField(fieldName); f && f->DataType() == ftBoolean) {
            c.CheckBox = true;
            c.CheckedValue = true;
            c.UncheckedValue = false;
        }
    return c;
}

TDBGridColumn& TDataSetTableModel::AddColumn(const QString& fieldName, const QString& title)
{
    // Columns made from the fields are about to be discarded by InsertColumn, so the first column
    // of the caller goes to position 0 rather than after them.
    return InsertColumn(FExplicitColumns ? static_cast<int>(FColumns.size()) : 0, fieldName, title);
}

TDBGridColumn& TDataSetTableModel::InsertColumn(int position, const QString& fieldName, const QString& title)
{
    // Only the first explicit column gets here. The removal is announced on its own, before the
    // insertion, because each begin/end pair may describe just one change.
    if (!FExplicitColumns && !FColumns.empty()) {
        // The columns made from the fields give way to the ones of the caller.
        beginRemoveColumns({}, 0, static_cast<int>(FColumns.size()) - 1);
        FColumns.clear();
        FColumnFields.clear();
        endRemoveColumns();
    }
    // From now on BindColumns keeps the list as it is and only looks the fields up again.
    FExplicitColumns = true;
    // An out-of-range position is moved to the nearest end: with two columns, -3 becomes 0 and 10
    // becomes 2.
    position = std::clamp(position, 0, static_cast<int>(FColumns.size()));
    beginInsertColumns({}, position, position);
    FColumns.insert(FColumns.begin() + position, MakeColumn(fieldName, title));
    // The empty slot must exist before BindColumn writes to it, and both lists must have grown
    // before endInsertColumns, when views start asking for the new column.
    FColumnFields.insert(FColumnFields.begin() + position, nullptr);
    BindColumn(static_cast<size_t>(position));
    endInsertColumns();
    // The reference points into FColumns, so don't keep it across another insertion or removal.
    // Changes made through it reach the views after a call to ColumnsChanged.
    return FColumns[static_cast<size_t>(position)];
}

void TDataSetTableModel::RemoveColumn(int column)
{
    if (column < 0 || column >= static_cast<int>(FColumns.size()))
        return;
    beginRemoveColumns({}, column, column);
    FColumns.erase(FColumns.begin() + column);
    // Both lists lose the same position; otherwise every later column would show its neighbour's
    // field.
    FColumnFields.erase(FColumnFields.begin() + column);
    endRemoveColumns();
}

void TDataSetTableModel::ClearColumns()
{
    // With the flag off, the reset below builds one column for each visible field again.
    FExplicitColumns = false;
    ResetAll();
}

void TDataSetTableModel::ColumnsChanged(int column)
{
    const int count = static_cast<int>(FColumns.size());
    if (count == 0)
        return;
    // A negative column means all of them: -1 with four columns covers 0 to 3.
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? count - 1 : column;
    if (first >= count)
        return;
    // The caller may have changed FieldName, so the fields are looked up again before the views
    // re-read the cells.
    for (int c = first; c <= last; ++c)
        BindColumn(static_cast<size_t>(c));
    emit headerDataChanged(Qt::Horizontal, first, last);
    if (!FRowKeys.empty())
        emit dataChanged(index(0, first), index(static_cast<int>(FRowKeys.size()) - 1, last));
}

TField* TDataSetTableModel::ColumnField(int column) const
{
    return column >= 0 && column < static_cast<int>(FColumnFields.size()) ? FColumnFields[static_cast<size_t>(column)] : nullptr;
}

int TDataSetTableModel::ColumnOfField(const QString& fieldName) const
{
    // Names compare without regard to case, and the first of several columns on the same field
    // wins.
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TDataSetTableModel::BindColumn(size_t column)
{
    TDataSet* ds = DataSet();
    FColumnFields[column] = ds ? ds->FindField(FColumns[column].FieldName) : nullptr;
}

void TDataSetTableModel::BindColumns()
{
    TDataSet* ds = DataSet();
    // Columns made from the fields are built afresh, which can change their number, so this must
    // run inside a model reset, as it does in ResetAll. Explicit columns keep their settings.
    if (!FExplicitColumns) {
        FColumns.clear();
        if (ds)
            for (const auto& f : ds->Fields())
                if (f->Visible())
                    FColumns.push_back(MakeColumn(f->FieldName(), {}));
    }
    FColumnFields.assign(FColumns.size(), nullptr);
    for (size_t c = 0; c < FColumns.size(); ++c)
        BindColumn(c);
}

// ---------------------------------------------------------------- rows

std::vector<quint64> TDataSetTableModel::CurrentKeys() const
{
    std::vector<quint64> keys;
    TDataSet* ds = DataSet();
    if (!FLink.Active() || !ds)
        return keys;
    // Only the rows read so far are counted. DisplayRowCount would read every row first and so
    // defeat reading by page.
    const int rows = ds->Rows().FetchedDisplayRowCount();
    keys.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        keys.push_back(ds->Rows().RowKeyAt(r));
    return keys;
}

// The columns keep their names; their fields are looked up again on the next
// reset, and until then a column has no field rather than a dangling one.
void TDataSetTableModel::ForgetFields()
{
    std::fill(FColumnFields.begin(), FColumnFields.end(), nullptr);
}

void TDataSetTableModel::ResetAll()
{
    beginResetModel();
    BindColumns();
    FRowKeys = CurrentKeys();
    FAnnouncing = false;
    TDataSet* ds = DataSet();
    // Taking the cursor row here means that the next Scrolled reports only a move made after the
    // reset.
    FLastCurrent = FLink.Active() && ds ? ds->Rows().CurrentDisplayRow() : -1;
    endResetModel();
    // A reset clears the view's current index, so it is set again, and only after endResetModel,
    // when new indexes are valid.
    SyncView();
}

void TDataSetTableModel::AllRowsChanged()
{
    if (!FRowKeys.empty() && !FColumns.empty())
        emit dataChanged(index(0, 0), index(static_cast<int>(FRowKeys.size()) - 1, static_cast<int>(FColumns.size()) - 1));
}

// The rows that left, announced run by run from the last, so that the
// positions of the runs before stay valid.
void TDataSetTableModel::RemoveRuns(const std::vector<quint64>& keys)
{
    // Needs keys to be a subsequence of FRowKeys, as RowsChanged has checked. With rows {1, 2, 3,
    // 4, 5} and keys {1, 4} the runs are 1-2 and 4-4; row 4 is removed first, which leaves 1 and 2
    // where they were.
    std::vector<std::pair<int, int>> runs;
    size_t j = 0;
    for (size_t i = 0; i < FRowKeys.size(); ++i) {
        if (j < keys.size() && FRowKeys[i] == keys[j]) {
            ++j;
            continue;
        }
        if (!runs.empty() && runs.back().second == static_cast<int>(i) - 1)
            runs.back().second = static_cast<int>(i);
        else
            runs.emplace_back(static_cast<int>(i), static_cast<int>(i));
    }
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        beginRemoveRows({}, it->first, it->second);
        // The keys go between the begin and end calls, run by run, so that rowCount agrees with
        // what the views have been told at each step.
        FRowKeys.erase(FRowKeys.begin() + it->first, FRowKeys.begin() + it->second + 1);
        endRemoveRows();
    }
}

// The rows that came, announced run by run from the first, at their final positions.
void TDataSetTableModel::InsertRuns(const std::vector<quint64>& keys)
{
    // The reverse of RemoveRuns: FRowKeys must be a subsequence of keys. From {1, 4} to {1, 2, 3,
    // 4, 5}, rows 1-2 are inserted first, then row 4.
    size_t j = 0;
    for (size_t i = 0; i < keys.size();) {
        if (j < FRowKeys.size() && FRowKeys[j] == keys[i]) {
            ++i;
            ++j;
            continue;
        }
        size_t end = i;
        // The run ends at the next key the model already has; once the old keys are used up, it
        // reaches to the end of the list.
        while (end < keys.size() && !(j < FRowKeys.size() && FRowKeys[j] == keys[end]))
            ++end;
        beginInsertRows({}, static_cast<int>(i), static_cast<int>(end) - 1);
        FRowKeys.insert(FRowKeys.begin() + static_cast<std::ptrdiff_t>(j), keys.begin() + static_cast<std::ptrdiff_t>(i),
                        keys.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        // Skips the rows just put in, so j points at the same old key as before the insertion.
        j += end - i;
        i = end;
    }
}

// The same rows in another order: the views' persistent indexes follow their rows.
QHash<quint64, int> TDataSetTableModel::RowsByKey(const std::vector<quint64>& keys)
{
    // With the map, RowsChanged can test whether a key is present and Reorder can place an index
    // without searching the list each time.
    QHash<quint64, int> rows;
    rows.reserve(static_cast<qsizetype>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        rows.insert(keys[i], static_cast<int>(i));
    return rows;
}

void TDataSetTableModel::Reorder(const std::vector<quint64>& keys, const QHash<quint64, int>& newRow)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after layoutAboutToBeChanged, since views may create persistent indexes of their own
    // in answer to that signal.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& idx : from) {
        // The old row gives the key and the key gives the new row. When {7, 8, 9} becomes {9, 7,
        // 8}, an index on row 0 (key 7) moves to row 1.
        const int row = idx.row() >= 0 && idx.row() < static_cast<int>(FRowKeys.size())
            ? newRow.value(FRowKeys[static_cast<size_t>(idx.row())], -1) : -1;
        to << (row >= 0 ? index(row, idx.column()) : QModelIndex());
    }
    // The old keys were needed for the mapping above, so they are replaced only now, before the
    // views hear of the new layout.
    FRowKeys = keys;
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TDataSetTableModel::RowsChanged()
{
    std::vector<quint64> keys = CurrentKeys();
    if (keys != FRowKeys) {
        // While runs are announced, views may ask for cells although FRowKeys is neither the old
        // nor the new list. The flag makes DisplayRowOf search by key and keeps SyncView from
        // moving the view.
        FAnnouncing = true;
        // The smallest fitting change is chosen. From {1, 2, 3}: {1, 3} is a removal, {1, 2, 3, 4}
        // an insertion, {3, 1, 2} a reordering, and {1, 4} fits none of these and resets the
        // model.
        if (keys.size() < FRowKeys.size() && IsSubsequence(keys, FRowKeys)) {
            RemoveRuns(keys);
        } else if (keys.size() > FRowKeys.size() && IsSubsequence(FRowKeys, keys)) {
            InsertRuns(keys);
        } else if (QHash<quint64, int> newRow = RowsByKey(keys);
                   keys.size() == FRowKeys.size()
                   && std::all_of(FRowKeys.begin(), FRowKeys.end(), [&newRow](quint64 k) { return newRow.contains(k); })) {
            Reorder(keys, newRow);
        } else {
            beginResetModel();
            FRowKeys = std::move(keys);
            endResetModel();
        }
        FAnnouncing = false;
    }
    // Equal keys say nothing about the values, so the cells are re-read even when no row came,
    // went or moved.
    AllRowsChanged();
    Scrolled();
    SyncView();
}

void TDataSetTableModel::RowValuesChanged(int displayRow)
{
    TDataSet* ds = DataSet();
    // The short way holds only if the row count is unchanged and the same row still stands at this
    // position. A change that filtered the row out or sorted it elsewhere needs the full
    // comparison.
    const bool sameRows = ds && displayRow >= 0 && displayRow < static_cast<int>(FRowKeys.size())
        && ds->Rows().FetchedDisplayRowCount() == static_cast<int>(FRowKeys.size())
        && ds->Rows().RowKeyAt(displayRow) == FRowKeys[static_cast<size_t>(displayRow)];
    if (!sameRows) {
        RowsChanged();
        return;
    }
    if (!FColumns.empty())
        emit dataChanged(index(displayRow, 0), index(displayRow, static_cast<int>(FColumns.size()) - 1));
    emit headerDataChanged(Qt::Vertical, displayRow, displayRow);
    Scrolled();
}

void TDataSetTableModel::Scrolled()
{
    TDataSet* ds = DataSet();
    const int current = ds && FLink.Active() ? ds->Rows().CurrentDisplayRow() : -1;
    if (current != FLastCurrent) {
        const int previous = FLastCurrent;
        // Stored before the signals go out, so a slot that leads back here finds no move left to
        // report.
        FLastCurrent = current;
        // Views colour the current row; callbacks may too.
        if (!FColumns.empty())
            for (int r : {previous, current})
                if (r >= 0 && r < static_cast<int>(FRowKeys.size()))
                    emit dataChanged(index(r, 0), index(r, static_cast<int>(FColumns.size()) - 1));
        const int rows = static_cast<int>(FRowKeys.size());
        // No current row is -1, which is cut to 0: a move from -1 to 3 refreshes headers 0 to 3.
        // The cells need only the old and the new row repainted.
        const int first = std::max(0, std::min(previous, current));
        const int last = std::min(std::max(previous, current), rows - 1);
        if (first <= last)
            emit headerDataChanged(Qt::Vertical, first, last); // the row indicator moves
        emit CurrentRowChanged(current);
    }
    // Runs even when the cursor stayed, because the view's own current index may have moved away
    // from it.
    SyncView();
}

void TDataSetTableModel::CurrentRecordChanged(TField*)
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    const int row = ds->Rows().CurrentDisplayRow();
    // The cursor may stand on a row the model has not announced yet, and such a row has no valid
    // index.
    if (row < 0 || row >= static_cast<int>(FRowKeys.size()) || FColumns.empty())
        return;
    // A single field changes its column; calculated columns may follow any change.
    emit dataChanged(index(row, 0), index(row, static_cast<int>(FColumns.size()) - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

int TDataSetTableModel::DisplayRowOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(FRowKeys.size()))
        return -1;
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return -1;
    // Outside an announcement, model rows and display rows carry the same numbers, which spares a
    // search for every cell painted.
    if (!FAnnouncing && row < ds->Rows().FetchedDisplayRowCount())
        return row;
    // In the middle of an announcement the same number can mean another row, so the key decides.
    // Callers treat a negative result as no row.
    return ds->Rows().DisplayRowOfKey(FRowKeys[static_cast<size_t>(row)]);
}

quint64 TDataSetTableModel::RowKey(int row) const
{
    return row >= 0 && row < static_cast<int>(FRowKeys.size()) ? FRowKeys[static_cast<size_t>(row)] : 0;
}

// ---------------------------------------------------------------- cells

QString TDataSetTableModel::ColumnDisplayText(int column) const
{
    TField* f = ColumnField(column);
    if (!f)
        return {};
    // The text is that of the record the dataset is on, so the caller must have put it on the
    // wanted row first, as data does with its scope. A check box comes before a pick list, that
    // before the column's format, and the field's own text is last.
    const TDBGridColumn& c = FColumns[static_cast<size_t>(column)];
    if (c.CheckBox)
        return {};
    // Keys and texts pair by position: with keys {1, 2} and texts {Open, Closed}, a stored 2 shows
    // Closed. A value outside the keys, or a key without a text, shows nothing.
    if (!c.KeyList.isEmpty()) {
        const QVariant v = f->Value();
        for (int i = 0; i < c.KeyList.size(); ++i)
            if (ValueMatches(*f, v, c.KeyList[i]))
                return c.PickList.value(i);
        return {};
    }
    // A field with its own OnGetText keeps that text, whatever format the column has.
    if (!c.DisplayFormat.isEmpty() && !f->OnGetText && (IsFloatFieldType(f->DataType()) || IsIntegerFieldType(f->DataType()))) {
        const QVariant v = f->Value();
        return v.isNull() ? QString() : FormatFloat(c.DisplayFormat, v.toDouble());
    }
    return f->DisplayText();
}

QString TDataSetTableModel::ColumnEditText(int column) const
{
    TField* f = ColumnField(column);
    if (!f)
        return {};
    const TDBGridColumn& c = FColumns[static_cast<size_t>(column)];
    // A pick list is edited by the text it shows; other columns offer the field's edit text, which
    // may differ from its display text.
    return c.KeyList.isEmpty() ? f->Text() : ColumnDisplayText(column);
}

bool TDataSetTableModel::ColumnChecked(int column) const
{
    TField* f = ColumnField(column);
    if (!f)
        return false;
    const QVariant v = f->Value();
    // A null value is unchecked even if CheckedValue is null too, a pair that ValueMatches would
    // accept.
    return !v.isNull() && ValueMatches(*f, v, FColumns[static_cast<size_t>(column)].CheckedValue);
}

bool TDataSetTableModel::ColumnWritable(int column) const
{
    TDataSet* ds = DataSet();
    TField* f = ColumnField(column);
    if (!ds || !f || !ds->Active())
        return false;
    const TDBGridColumn& c = FColumns[static_cast<size_t>(column)];
    return !FReadOnly && !c.ReadOnly && !f->ReadOnly() && ds->CanModify() && !f->Calculated();
}

int TDataSetTableModel::rowCount(const QModelIndex& parent) const
{
    // Counts the rows announced, not those the dataset holds now, because Qt needs the number to
    // change only within the begin/end calls. Cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(FRowKeys.size());
}

bool TDataSetTableModel::canFetchMore(const QModelIndex& parent) const
{
    const TDataSet* ds = DataSet();
    return !parent.isValid() && FLink.Active() && ds && ds->Rows().RowsPending();
}

void TDataSetTableModel::fetchMore(const QModelIndex& parent)
{
    // The rows read arrive through the dataset's notification, as rows added.
    if (TDataSet* ds = DataSet(); !parent.isValid() && FLink.Active() && ds)
        ds->Rows().FetchMore(0);
}

int TDataSetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataSetTableModel::CellParamsValue(int row, int column, int role) const
{
    TDataSet* ds = DataSet();
    TCellParams p;
    p.Row = row;
    p.Column = column;
    p.Field = ColumnField(column);
    // The column must be in range, a dataset present and OnGetCellParams set; data checks all
    // three before it calls.
    p.GridColumn = &FColumns[static_cast<size_t>(column)];
    p.Current = row == ds->Rows().CurrentDisplayRow();
    OnGetCellParams(ds, p);
    return CellParamsRoleValue(p, role);
}

QVariant TDataSetTableModel::data(const QModelIndex& index, int role) const
{
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || !ds->Active())
        return {};
    const int displayRow = DisplayRowOf(index.row());
    TField* f = ColumnField(index.column());
    if (displayRow < 0 || !f)
        return {};
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    // Answered before the record scope is opened, since it depends on the column alone. A column
    // without an alignment takes the field's.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((c.Alignment ? c.Alignment : f->Alignment()) | Qt::AlignVCenter);
    try {
        // Every field read below depends on this scope, including those inside ColumnDisplayText
        // and ColumnChecked, so none of them may move out of the block.
        TDataSet::TRecordScope scope(*ds, displayRow);
        if (!scope.Valid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return c.CheckBox ? QVariant() : QVariant(ColumnDisplayText(index.column()));
        case Qt::EditRole:
            // A check box column hands over the raw value here, since its display text is empty.
            return c.CheckBox ? f->Value() : QVariant(ColumnEditText(index.column()));
        case Qt::CheckStateRole:
            if (!c.CheckBox)
                return {};
            return ColumnChecked(index.column()) ? Qt::Checked : Qt::Unchecked;
        case FieldValueRole:
            return f->Value();
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole:
            return OnGetCellParams ? CellParamsValue(displayRow, index.column(), role) : QVariant();
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {}; // a failing display handler must not break painting
    }
}

bool TDataSetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || !ds->Active())
        return false;
    const int displayRow = DisplayRowOf(index.row());
    // Checked again here because code can call setData without going through a view's editor.
    if (displayRow < 0 || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    TField* f = ColumnField(index.column());
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    try {
        // This may post a pending edit of another row first. If that fails, the exception leaves
        // before anything is written to the new row.
        ds->Rows().MoveToDisplayRow(displayRow);
        if (role == Qt::CheckStateRole && c.CheckBox) {
            ds->Edit();
            // Only a full tick stores CheckedValue; a partial one counts as unchecked.
            const QVariant stored = value.toInt() == Qt::Checked ? c.CheckedValue : c.UncheckedValue;
            // A tick reaches the field's text handler as the typed value would.
            if (f->OnSetText)
                f->SetText(stored.toString());
            else
                f->SetValue(stored);
        } else if (role == LookupKeyRole && f->Lookup()) {
            ds->Edit();
            // A lookup column is changed through the key fields behind it. One key field takes the
            // value itself; with two, the list {7, 3} writes 7 to the first and 3 to the second,
            // and a list that is too short leaves null in the rest.
            const QStringList keyFields = SplitFieldNames(f->KeyFields());
            const QVariantList keys = keyFields.size() == 1 ? QVariantList{value} : value.toList();
            for (int i = 0; i < keyFields.size(); ++i)
                ds->FieldByName(keyFields[i]).SetValue(keys.value(i));
        } else if (role == Qt::EditRole) {
            ds->Edit();
            // The incoming value is the stored key here, not the text from PickList. In other
            // columns a string goes through SetText, as typed input, and a value of another type
            // is stored directly.
            if (!c.KeyList.isEmpty())
                f->SetValue(value); // a key of the list
            else if (value.typeId() == QMetaType::QString)
                f->SetText(value.toString());
            else
                f->SetValue(value);
        } else {
            return false;
        }
        // A failing Post is handled by the same catches as a failing value, so true means that the
        // post succeeded as well.
        if (AutoPost && ds->IsEditing())
            ds->Post();
        return true;
    } catch (const EAbort&) {
        // An abort is a deliberate, silent stop; the errors below are reported.
        return false;
    } catch (const std::exception& e) {
        ReportDataError(OnEditError, e);
        return false;
    }
}

Qt::ItemFlags TDataSetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TField* f = ColumnField(index.column());
    if (!f)
        return result;
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    // A lookup field may be edited even where ColumnWritable refuses it, because setData writes
    // its key fields instead. A column gets either the check flag or the edit flag, so a check box
    // never opens an editor.
    if (ColumnWritable(index.column()) || (f->Lookup() && !FReadOnly && !c.ReadOnly && !f->ReadOnly() && DataSet()->CanModify()))
        result |= c.CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return result;
}

QVariant TDataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= static_cast<int>(FColumns.size()))
        return {};
    const TDBGridColumn& c = FColumns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) {
        // The heading falls back in steps: the column's title, the field's label, then the bare
        // field name when no field is bound.
        if (!c.Title.isEmpty())
            return c.Title;
        const TField* f = ColumnField(section);
        return f ? f->DisplayLabel() : c.FieldName;
    }
    if (role == FieldNameRole)
        return c.FieldName;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

bool TDataSetTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= static_cast<int>(FColumns.size()))
        return false;
    FColumns[static_cast<size_t>(section)].Title = value.toString();
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

// ---------------------------------------------------------------- views

QModelIndex TDataSetTableModel::CurrentIndex(int column) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return {};
    const int row = ds->Rows().CurrentDisplayRow();
    // Between a change in the dataset and its announcement the cursor's row may lie past the known
    // rows, and the result is then an invalid index.
    return row >= 0 && row < static_cast<int>(FRowKeys.size()) && column < columnCount() ? index(row, column) : QModelIndex();
}

void TDataSetTableModel::AttachView(TAttachedView view)
{
    FView = std::move(view);
    QItemSelectionModel* selection = FView.Selection ? FView.Selection() : nullptr;
    // The view needs its selection model by the time it is attached, as the connection is made
    // only here.
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                TDataSet* ds = DataSet();
                // With FSyncing set, the change came from SyncView and the dataset is already on
                // that row.
                if (FSyncing || !ds || !ds->Active() || !current.isValid())
                    return;
                const int displayRow = DisplayRowOf(current.row());
                if (displayRow < 0)
                    return;
                // Held during the move, so that the Scrolled it may cause doesn't push the view
                // back while the selection is still changing.
                FSyncing = true;
                try {
                    ds->Rows().MoveToDisplayRow(displayRow);
                } catch (const EAbort&) {
                } catch (const std::exception& e) {
                    ReportDataError(OnEditError, e);
                }
                FSyncing = false;
                SyncView(); // back to the dataset's row when the move was refused
            });
    SyncView();
}

void TDataSetTableModel::SyncView()
{
    QItemSelectionModel* selection = FView.Selection ? FView.Selection() : nullptr;
    // Both flags mean that another step is under way which ends with a SyncView of its own, or
    // that this call came out of one.
    if (!selection || FSyncing || FAnnouncing)
        return;
    // The dataset knows only rows, so the view's own column is kept; without a current cell,
    // column 0 is used.
    const int column = selection->currentIndex().isValid() ? selection->currentIndex().column() : 0;
    const QModelIndex idx = CurrentIndex(std::max(column, 0));
    if (!idx.isValid() || selection->currentIndex() == idx)
        return;
    // MoveTo makes the selection report a new current row; the flag tells the handler in
    // AttachView not to move the dataset in answer.
    FSyncing = true;
    if (FView.MoveTo)
        FView.MoveTo(idx);
    FSyncing = false;
}
