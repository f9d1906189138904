#pragma once
// The one way windows bind their grids and data-aware edits to data
// sources and read the binding back.
//
// A grid is the data grid (TDBGridEh), a view over one of the dataset
// models (TDataSetTableModel, TDataSetTreeModel) or a control with a data
// link of its own (a TDataAwareControl: the data-aware edits, the
// data-aware tree view).

#include "platform/dataset/DataAwareControl.h"

class QAbstractItemView;
class QWidget;
class TDataSet;
class TDataSource;

// The data source the grid is bound to, or none.
TDataSource* GetGridDataSource(const QAbstractItemView* grid);
// The dataset of the grid's data source, or null.
TDataSet* GetGridDataSet(const QAbstractItemView* grid);
// The grid's dataset is open and holds rows.
bool GridHasRecords(const QAbstractItemView* grid);
// Binds the grid to the data source (none unbinds it). A grid over a
// dataset model keeps its model and columns; any other grid gets a table
// model of its own (every visible field a column) that keeps the grid's
// current row and the dataset's cursor together.
void SetGridDataSource(QAbstractItemView* grid, TDataSource* source);
// The data source of a data-aware edit, or none (also for a widget that
// is not data-aware).
TDataSource* GetEditDataSource(const QWidget* edit);
