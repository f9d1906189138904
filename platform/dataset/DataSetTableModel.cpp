#include "platform/dataset/DataSetTableModel.h"

#include "platform/dataset/VariantCompare.h"
#include "platform/ui/AppForms.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>

QVariant CellParamsRoleValue(const TCellParams& p, int role)
{
    switch (role) {
    case Qt::BackgroundRole:
        return p.Background.isValid() ? QVariant(p.Background) : QVariant();
    case Qt::ForegroundRole:
        return p.Foreground.isValid() ? QVariant(p.Foreground) : QVariant();
    case Qt::FontRole:
        return p.FontSet ? QVariant(p.Font) : QVariant();
    default:
        return {};
    }
}

void ReportDataError(const TDataErrorEvent& handler, const std::exception& e)
{
    if (handler)
        handler(e);
    else
        TAppForms::HandleException(e);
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
    ResetAll();
}

TDBGridColumn& TDataSetTableModel::AddColumn(const QString& fieldName, const QString& title)
{
    if (!FExplicitColumns)
        FColumns.clear();
    FExplicitColumns = true;
    TDBGridColumn c;
    c.FieldName = fieldName;
    c.Title = title;
    if (TDataSet* ds = DataSet())
        if (TField* f = ds->FindField(fieldName); f && f->DataType() == ftBoolean) {
            c.CheckBox = true;
            c.CheckedValue = true;
            c.UncheckedValue = false;
        }
    FColumns.push_back(c);
    ResetAll();
    return FColumns.back();
}

void TDataSetTableModel::ClearColumns()
{
    FExplicitColumns = false;
    FColumns.clear();
    ResetAll();
}

void TDataSetTableModel::ColumnsChanged()
{
    ResetAll();
}

TField* TDataSetTableModel::ColumnField(int column) const
{
    return column >= 0 && column < static_cast<int>(FColumnFields.size()) ? FColumnFields[static_cast<size_t>(column)] : nullptr;
}

int TDataSetTableModel::ColumnOfField(const QString& fieldName) const
{
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void TDataSetTableModel::BindColumns()
{
    TDataSet* ds = DataSet();
    if (!FExplicitColumns) {
        FColumns.clear();
        if (ds)
            for (const auto& f : ds->Fields()) {
                if (!f->Visible())
                    continue;
                TDBGridColumn c;
                c.FieldName = f->FieldName();
                if (f->DataType() == ftBoolean) {
                    c.CheckBox = true;
                    c.CheckedValue = true;
                    c.UncheckedValue = false;
                }
                FColumns.push_back(c);
            }
    }
    FColumnFields.clear();
    for (TDBGridColumn& c : FColumns) {
        TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
        FColumnFields.push_back(f);
    }
}

void TDataSetTableModel::ResetAll()
{
    beginResetModel();
    BindColumns();
    TDataSet* ds = DataSet();
    FRowCount = FLink.Active() && ds ? ds->DisplayRowCount() : 0;
    FLastCurrent = FLink.Active() && ds ? ds->CurrentDisplayRow() : -1;
    endResetModel();
    if (auto* table = qobject_cast<QTableView*>(FView.data()))
        for (size_t i = 0; i < FColumns.size(); ++i) {
            table->setColumnHidden(static_cast<int>(i), !FColumns[i].Visible);
            if (FColumns[i].Width > 0)
                table->setColumnWidth(static_cast<int>(i), FColumns[i].Width);
        }
    SyncView();
}

void TDataSetTableModel::RowsChanged()
{
    TDataSet* ds = DataSet();
    const int rows = ds ? ds->DisplayRowCount() : 0;
    if (rows != FRowCount) {
        ResetAll();
        return;
    }
    if (FRowCount > 0 && !FColumns.empty())
        emit dataChanged(index(0, 0), index(FRowCount - 1, static_cast<int>(FColumns.size()) - 1));
    Scrolled();
}

void TDataSetTableModel::Scrolled()
{
    TDataSet* ds = DataSet();
    const int current = ds ? ds->CurrentDisplayRow() : -1;
    if (current != FLastCurrent) {
        const int previous = FLastCurrent;
        FLastCurrent = current;
        // Cell callbacks may colour the current row.
        if (OnGetCellParams && !FColumns.empty()) {
            for (int r : {previous, current})
                if (r >= 0 && r < FRowCount)
                    emit dataChanged(index(r, 0), index(r, static_cast<int>(FColumns.size()) - 1));
        }
        emit CurrentRowChanged(current);
    }
    SyncView();
}

void TDataSetTableModel::CurrentRowChanged_(TField* field)
{
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    const int row = ds->CurrentDisplayRow();
    if (row < 0 || row >= FRowCount || FColumns.empty())
        return;
    // A single field changes its column; calculated columns may follow any change.
    emit dataChanged(index(row, 0), index(row, static_cast<int>(FColumns.size()) - 1));
}

int TDataSetTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FRowCount;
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
    p.GridColumn = &FColumns[static_cast<size_t>(column)];
    p.Current = row == ds->CurrentDisplayRow();
    OnGetCellParams(ds, p);
    return CellParamsRoleValue(p, role);
}

QVariant TDataSetTableModel::data(const QModelIndex& index, int role) const
{
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || !ds->Active() || index.row() >= FRowCount || index.row() >= ds->DisplayRowCount())
        return {};
    TField* f = ColumnField(index.column());
    if (!f)
        return {};
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((c.Alignment ? c.Alignment : f->Alignment()) | Qt::AlignVCenter);
    try {
        TDataSet::TRecordScope scope(*ds, index.row());
        if (!scope.Valid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return c.CheckBox ? QVariant() : QVariant(f->DisplayText());
        case Qt::EditRole:
            return c.CheckBox ? f->Value() : QVariant(f->Text());
        case Qt::CheckStateRole:
            if (!c.CheckBox)
                return {};
            return f->IsNull() || !FieldValuesEqual(f->Value(), c.CheckedValue) ? Qt::Unchecked : Qt::Checked;
        case FieldValueRole:
            return f->Value();
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole:
            return OnGetCellParams ? CellParamsValue(index.row(), index.column(), role) : QVariant();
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
    if (!index.isValid() || !ds || !ds->Active() || index.row() >= FRowCount)
        return false;
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    TField* f = ColumnField(index.column());
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    try {
        ds->MoveToDisplayRow(index.row());
        if (role == Qt::CheckStateRole && c.CheckBox) {
            ds->Edit();
            f->SetValue(value.toInt() == Qt::Checked ? c.CheckedValue : c.UncheckedValue);
        } else if (role == Qt::EditRole) {
            ds->Edit();
            if (value.typeId() == QMetaType::QString)
                f->SetText(value.toString());
            else
                f->SetValue(value);
        } else {
            return false;
        }
        if (AutoPost && ds->IsEditing())
            ds->Post();
        return true;
    } catch (const EAbort&) {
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
    TDataSet* ds = DataSet();
    TField* f = ColumnField(index.column());
    if (!ds || !f)
        return result;
    const TDBGridColumn& c = FColumns[static_cast<size_t>(index.column())];
    const bool writable = !FReadOnly && !c.ReadOnly && !f->ReadOnly() && ds->CanModify() && !f->Calculated();
    if (writable)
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
        if (!c.Title.isEmpty())
            return c.Title;
        const TField* f = ColumnField(section);
        return f ? f->DisplayLabel() : c.FieldName;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QModelIndex TDataSetTableModel::CurrentIndex(int column) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return {};
    const int row = ds->CurrentDisplayRow();
    return row >= 0 && row < FRowCount && column < columnCount() ? index(row, column) : QModelIndex();
}

void TDataSetTableModel::AttachView(QAbstractItemView* view)
{
    if (view->model() != this)
        view->setModel(this);
    FView = view;
    ResetAll();
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                TDataSet* ds = DataSet();
                if (FSyncing || !ds || !ds->Active() || !current.isValid())
                    return;
                FSyncing = true;
                try {
                    ds->MoveToDisplayRow(current.row());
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
    if (!FView || FSyncing || !FView->selectionModel())
        return;
    const int column = FView->currentIndex().isValid() ? FView->currentIndex().column() : 0;
    const QModelIndex idx = CurrentIndex(std::max(column, 0));
    if (!idx.isValid() || FView->currentIndex() == idx)
        return;
    FSyncing = true;
    FView->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FView->scrollTo(idx);
    FSyncing = false;
}
