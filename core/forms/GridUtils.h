#pragma once
// Columns of data grids (a QTableView over a TDataSetTableModel): adding,
// finding, and switching editing with the current column.

#include <QString>

class QTableView;

// Appends a column for the field with its title, read-only flag and width
// (minWidth when width is -1; the width is kept within minWidth..maxWidth
// when maxWidth > 0); word wrap applies to the grid's text. Returns the
// column's index.
int AddGridColumn(QTableView* grid, const QString& fieldName, const QString& caption, int minWidth, int maxWidth,
                  bool readOnly, bool wordWrap, int width);
// The first column bound to exactly this field name (case-sensitive), -1 when none.
int FindGridColumn(const QTableView* grid, const QString& fieldName);
// Editing follows the current column: off on a read-only column or on the
// check column "SEL", on elsewhere; nothing for a read-only grid or
// without a current column.
void UpdateGridEditingForColumn(QTableView* grid);
