#pragma once
// The one way windows bind their grids and data-aware edits to data
// sources and read the binding back.
//
// A grid is a view over one of the dataset models (TDataSetTableModel,
// TDataSetTreeModel) or a control with a data link of its own (a
// TDataAwareControl: the data-aware edit, the data-aware tree view).

class QAbstractItemView;
class QWidget;
class TDataSource;

// A control that reaches its dataset through a data source of its own.
class TDataAwareControl {
public:
    virtual ~TDataAwareControl() = default;
    virtual TDataSource* DataSource() const = 0;
    virtual void SetDataSource(TDataSource* source) = 0;
};

// The data source the grid is bound to, or none.
TDataSource* GetGridDataSource(const QAbstractItemView* grid);
// Binds the grid to the data source (none unbinds it). A grid over a
// dataset model keeps its model and columns; any other grid gets a table
// model of its own (every visible field a column) that keeps the grid's
// current row and the dataset's cursor together.
void SetGridDataSource(QAbstractItemView* grid, TDataSource* source);
// The data source of a data-aware edit, or none (also for a widget that
// is not data-aware).
TDataSource* GetEditDataSource(const QWidget* edit);
