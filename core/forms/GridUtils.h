#pragma once
// Columns of data grids: adding, finding, switching editing with the
// current column, and the common colouring of selected cells; and the
// services the program gives every grid (texts, questions, the per-user
// store of column layouts).

#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <memory>

class QAbstractItemView;
class QWidget;
class TColumnEh;
class TDataSet;
class TDataSource;
class TDBGridEh;

// Appends a column for the field with its title (empty: the field's
// label), width limits (0: none), read-only flag and word wrap, `width`
// wide (minWidth when width is -1). Returns the column.
TColumnEh* AddGridColumn(TDBGridEh* grid, const QString& fieldName, const QString& caption, int minWidth, int maxWidth,
                         bool readOnly, bool wordWrap, int width);
// A window's grid over a table of the window's own whose rows the window's
// commands add and remove: cells are typed, ticked or picked and each value
// is posted at once (a refusal shown in the program's words), the grid's
// keys add or delete no rows, and there is no row indicator.
TDBGridEh* CreatePostingGrid(QWidget* parent, TDataSource* source, const QString& objectName);
// What is still typed in the grid's cell editor is written and the edit of
// its dataset posted; false when the text was refused (the editor stays).
bool TakeTypedCell(TDBGridEh* grid);
// The column keeps exactly this width, also when the grid fits its
// columns (none: nothing).
void FixColumnWidth(TColumnEh* column, int width);
// An integer field of a display row, read without moving the cursor (0
// without that row).
int IntegerAtRow(const TDataSet& dataSet, int displayRow, const QString& fieldName);

// The first column bound to exactly this field name (case-sensitive), or none.
TColumnEh* FindGridColumn(const TDBGridEh* grid, const QString& fieldName);
// Editing follows the current column: off on a read-only column or on the
// check column "SEL", on elsewhere; nothing for a read-only grid or
// without a current column.
void UpdateGridEditingForColumn(TDBGridEh* grid);
// The common look of selected cells (see the colour rule in ControlUtils)
// applied to the grid's canvas, then the cell drawn; for the grids' cell
// drawing callbacks. fontColor invalid means no colour of its own.
void DrawGridCellSelected(TDBGridEh* grid, const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state,
                          const QColor& fontColor);

// Cancels the grid's dataset with CancelAndAbort (core/database/DataSetHelpers.h):
// ends the current operation silently. Nothing without a dataset.
void CancelGridDataSetAndAbort(QAbstractItemView* grid);

// The program's services of the grids for the life of the object: their
// questions from the program's message box, their column layouts from the
// current user's settings under "<registry root>\PropStorage\<window
// class>" (their texts come from the message table). It fills the services
// of the application it is made in (TQtApplication::GridServices) and
// empties them as it goes, unless newer ones replaced its own meanwhile.
class TProgramGridServices {
public:
    explicit TProgramGridServices(const QString& propStorageKey);
    ~TProgramGridServices();
    TProgramGridServices(const TProgramGridServices&) = delete;
    TProgramGridServices& operator=(const TProgramGridServices&) = delete;

private:
    std::unique_ptr<IGridLayoutStore> FStore;
};
