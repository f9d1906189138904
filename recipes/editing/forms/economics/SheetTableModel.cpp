// The worksheet's cells for a table view.
#include "recipes/editing/forms/economics/SheetTableModel.h"

#include <QFont>

TSheetTableModel::TSheetTableModel(TSheetDocument& sheet, TSheetHistory& history, QObject* parent)
    : QAbstractTableModel(parent), FSheet(sheet), FHistory(history)
{
    // Only references are kept, so sheet and history must outlive the model. Changes made outside
    // the model reach the view through these two signals.
    connect(&FSheet, &TSheetDocument::CellsChanged, this, &TSheetTableModel::CellsChanged);
    connect(&FSheet, &TSheetDocument::ContentReset, this, &TSheetTableModel::Reset);
    Reset();
}

// A cell has no children, so a valid parent has no rows, as Qt expects of a flat table.
int TSheetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FRows; }

int TSheetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FCols; }

QVariant TSheetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return FSheet.DisplayText(index.row(), index.column());
    case Qt::EditRole:
        return FSheet.EditText(index.row(), index.column());
    case Qt::FontRole:
        if (FSheet.Cell(index.row(), index.column()).Style.Bold) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole: {
        const TSheetValue::TKind kind = FSheet.Value(index.row(), index.column()).Kind;
        const bool right = kind == TSheetValue::vkNumber || kind == TSheetValue::vkBoolean;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

bool TSheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (FReadOnly || !index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // Leaving an editor without a change succeeds but adds no history entry.
    if (text == FSheet.EditText(index.row(), index.column()))
        return true;
    // Recorded before the cell changes, not after. dataChanged is emitted by the CellsChanged
    // slot, not from here.
    FHistory.Record();
    FSheet.SetCellText(index.row(), index.column(), text);
    return true;
}

Qt::ItemFlags TSheetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Matches setData, which refuses edits in read-only mode.
    return FReadOnly ? flags : flags | Qt::ItemIsEditable;
}

QVariant TSheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Sections count from 0, row titles from 1.
    return orientation == Qt::Horizontal ? QVariant(SheetColumnName(section)) : QVariant(section + 1);
}

void TSheetTableModel::CellsChanged(const TSheetRange& block)
{
    if (block.IsEmpty())
        return;
    // Growing comes first, so the block's cells have valid indexes when dataChanged names them;
    // Grow stops at the sheet's limits, so the far corner is clipped to the model.
    Grow(block);
    emit dataChanged(index(block.Top, block.Left), index(std::min(block.Bottom, FRows - 1), std::min(block.Right, FCols - 1)));
}

void TSheetTableModel::Reset()
{
    beginResetModel();
    const TSheetRange used = FSheet.UsedRange();
    // Bottom counts from 0: a used range ending at 49 is 50 rows, plus Spare blank ones, but no
    // fewer than MinRows. A reset may also shrink the table.
    FRows = std::max(MinRows, used.IsEmpty() ? 0 : used.Bottom + 1 + Spare);
    FCols = std::max(MinCols, used.IsEmpty() ? 0 : used.Right + 1 + Spare);
    endResetModel();
}

void TSheetTableModel::Grow(const TSheetRange& block)
{
    // Keeps Spare blank rows and columns past the changed block, up to the sheet's maximum; a
    // smaller block changes nothing.
    const int rows = std::min(TSheetDocument::MaxRows, block.Bottom + 1 + Spare);
    const int cols = std::min(TSheetDocument::MaxCols, block.Right + 1 + Spare);
    if (rows > FRows) {
        // Qt wants an inclusive range, and the count changed between begin and end: growing from
        // 100 to 120 rows names 100 to 119.
        beginInsertRows({}, FRows, rows - 1);
        FRows = rows;
        endInsertRows();
    }
    if (cols > FCols) {
        beginInsertColumns({}, FCols, cols - 1);
        FCols = cols;
        endInsertColumns();
    }
}
