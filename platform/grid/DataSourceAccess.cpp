/*
 * Finds or sets the data source behind a grid widget by trying, in the same order for both jobs,
 * the data grid, a control with its own data link, then a table or tree dataset model under the
 * view. The dataset and record queries build on the source lookup, so a missing grid, source or
 * dataset gives null or false rather than a failure.
 */
#include "platform/grid/DataSourceAccess.h"

#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/ModelViews.h"

#include <QAbstractItemView>

TDataSource* GetGridDataSource(const QAbstractItemView* grid)
{
    if (!grid)
        return nullptr;
    if (const auto* dbGrid = qobject_cast<const TDBGridEh*>(grid))
        return dbGrid->DataSource();
    // A cross-cast from the view type, so it takes dynamic_cast, which yields null for a view that
    // is not such a control.
    if (const auto* control = dynamic_cast<const TDataAwareControl*>(grid))
        return control->DataSource();
    if (const auto* table = qobject_cast<const TDataSetTableModel*>(grid->model()))
        return table->DataSource();
    if (const auto* tree = qobject_cast<const TDataSetTreeModel*>(grid->model()))
        return tree->DataSource();
    return nullptr;
}

void SetGridDataSource(QAbstractItemView* grid, TDataSource* source)
{
    if (!grid)
        return;
    if (auto* dbGrid = qobject_cast<TDBGridEh*>(grid)) {
        dbGrid->SetDataSource(source);
        return;
    }
    if (auto* control = dynamic_cast<TDataAwareControl*>(grid)) {
        control->SetDataSource(source);
    } else if (auto* table = qobject_cast<TDataSetTableModel*>(grid->model())) {
        table->SetDataSource(source);
    } else if (auto* tree = qobject_cast<TDataSetTreeModel*>(grid->model())) {
        tree->SetDataSource(source);
    } else if (source) {
        // Reached only with a real source: clearing the source of a view that has no dataset model
        // creates nothing.
        auto* model = new TDataSetTableModel(source, grid);
        AttachView(*model, grid);
    }
}

TDataSet* GetGridDataSet(const QAbstractItemView* grid)
{
    TDataSource* source = GetGridDataSource(grid);
    return source ? source->DataSet() : nullptr;
}

bool GridHasRecords(const QAbstractItemView* grid)
{
    const TDataSet* ds = GetGridDataSet(grid);
    // Active() is tested before IsEmpty(), so a closed dataset answers false without being asked
    // for its rows.
    return ds && ds->Active() && !ds->IsEmpty();
}

TDataSource* GetEditDataSource(const QWidget* edit)
{
    const auto* control = dynamic_cast<const TDataAwareControl*>(edit);
    return control ? control->DataSource() : nullptr;
}
