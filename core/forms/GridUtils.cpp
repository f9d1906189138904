#include "core/forms/GridUtils.h"

#include "platform/dataset/DataSetTableModel.h"

#include <QTableView>
#include <algorithm>

namespace {
TDataSetTableModel* ModelOf(const QTableView* grid)
{
    return grid ? qobject_cast<TDataSetTableModel*>(grid->model()) : nullptr;
}
const QAbstractItemView::EditTriggers kEditing =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
} // namespace

int AddGridColumn(QTableView* grid, const QString& fieldName, const QString& caption, int minWidth, int maxWidth,
                  bool readOnly, bool wordWrap, int width)
{
    TDataSetTableModel* model = ModelOf(grid);
    if (!model)
        return -1;
    TDBGridColumn& column = model->AddColumn(fieldName, caption);
    column.ReadOnly = readOnly;
    int w = width == -1 ? minWidth : width;
    if (maxWidth > 0)
        w = std::min(w, maxWidth);
    column.Width = std::max(w, minWidth);
    model->ColumnsChanged();
    const int index = static_cast<int>(model->Columns().size()) - 1;
    grid->setColumnWidth(index, column.Width);
    grid->setWordWrap(wordWrap);
    return index;
}

int FindGridColumn(const QTableView* grid, const QString& fieldName)
{
    TDataSetTableModel* model = ModelOf(grid);
    if (!model)
        return -1;
    const auto& columns = model->Columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].FieldName == fieldName)
            return static_cast<int>(i);
    return -1;
}

void UpdateGridEditingForColumn(QTableView* grid)
{
    TDataSetTableModel* model = ModelOf(grid);
    if (!model || model->ReadOnly())
        return;
    const int column = grid->currentIndex().column();
    if (column < 0 || column >= static_cast<int>(model->Columns().size()))
        return;
    const TDBGridColumn& c = model->Columns()[static_cast<size_t>(column)];
    const bool off = c.ReadOnly || c.FieldName == QStringLiteral("SEL");
    grid->setEditTriggers(off ? QAbstractItemView::NoEditTriggers : kEditing);
}
