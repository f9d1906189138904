#pragma once
// The data grid of every list, dictionary window and editor: a table view
// over one dataset (through a data source) whose columns are bound to
// fields by name.
//
// What it adds to a plain table view:
// - columns (TColumnEh) with multi-level titles ("Группа|Подгруппа"), title
//   colours, fonts, hints and sort markers, width limits, check boxes, key
//   and pick lists, edit buttons, colours and fonts of their own;
// - frozen leading columns, footer rows (sums, counts, static texts);
// - drawing callbacks that change the canvas of a cell and draw it again
//   (OnGetCellParams, OnDrawColumnCell, the footer pair), cell hints;
// - in-cell editing through the dataset with an editor chosen by field
//   type and column (number, date, check box, pick or key list, lookup
//   list, "…" button), the keys a user of such grids expects (Enter, Esc,
//   Tab, F2, Insert, Ctrl+Delete, moving past the last row appends);
// - multi-selection by rows (SelectedRows) that survives scrolling;
// - per-user column layouts through the program's layout store.
//
// The grid draws only the cells on the screen: a cell's text is read from
// its row when the cell is painted, never for rows off the screen.
//
//   TDBGridEh grid;
//   grid.SetDataSource(&dsRaw);
//   TColumnEh* name = grid.Columns().Add("RAW_NAME");
//   name->Title().SetCaption("Сырьё|Наименование");
//   grid.Footer().SetFooterRowCount(1);
//   grid.Columns().Add("PRICE")->Footer().SetValueType(fvtSum);
//   grid.Events().OnGetCellParams = [](TDBGridEh*, TColumnEh*, TColCellParamsEh& p) { ... };
//
// The grid keeps the columns, the current cell, the options, the drawing
// and the editing; its parts (DBGridEhParts.h) keep the titles, the
// footers, the sort markers, the per-user layout and the callbacks.

#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/BookmarkList.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEhParts.h"
#include "platform/grid/GridTypes.h"

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

class TGridTitleBar;
class TGridIndicator;
class TGridFrozenView;
class TGridCellDelegate;

class TDBGridEh : public QTableView {
    Q_OBJECT
public:
    explicit TDBGridEh(QWidget* parent = nullptr);
    ~TDBGridEh() override;

    // ---- Data
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    TDataSetTableModel* Model() const { return FModel; }

    // ---- Columns
    TColumnsEh& Columns() { return FColumns; }
    const TColumnsEh& Columns() const { return FColumns; }
    // The first column of the field, or none.
    TColumnEh* FindFieldColumn(const QString& fieldName) const { return FColumns.FindByField(fieldName); }
    int FrozenCols() const { return FFrozenCols; }
    void SetFrozenCols(int count);
    // Columns share the grid's width in proportion to their widths.
    bool AutoFitColWidths() const { return FAutoFitColWidths; }
    void SetAutoFitColWidths(bool on);
    // Lines of text a row has room for.
    int RowLines() const { return FRowLines; }
    void SetRowLines(int lines);

    // ---- The current cell
    // Index in Columns of the current column (-1 without one).
    int SelectedIndex() const;
    void SetSelectedIndex(int column);
    TColumnEh* SelectedColumn() const;
    TField* SelectedField() const;

    // ---- Options
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions options);
    bool HasOption(TGridOption option) const { return (FOptions & option) != 0; }
    void SetOption(TGridOption option, bool on) { SetOptions(on ? FOptions | option : FOptions & ~option); }
    TGridOptionsEh OptionsEh() const { return FOptionsEh; }
    void SetOptionsEh(TGridOptionsEh options);
    bool HasOptionEh(TGridOptionEh option) const { return (FOptionsEh & option) != 0; }
    void SetOptionEh(TGridOptionEh option, bool on) { SetOptionsEh(on ? FOptionsEh | option : FOptionsEh & ~option); }
    TAllowedOperations AllowedOperations() const { return FAllowedOperations; }
    void SetAllowedOperations(TAllowedOperations operations) { FAllowedOperations = operations; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    // The editing option (dgEditing): whether cells take input at all.
    bool Editing() const { return HasOption(dgEditing); }
    void SetEditing(bool on) { SetOption(dgEditing, on); }
    // Check boxes take clicks even while the editing option is off.
    bool CheckBoxesAlwaysEditable() const { return FCheckBoxesAlwaysEditable; }
    void SetCheckBoxesAlwaysEditable(bool on) { FCheckBoxesAlwaysEditable = on; }
    // The background of data cells (invalid: the window colour).
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

    // ---- Multi-selection (dgMultiSelect)
    TBookmarkListEh& SelectedRows() { return FSelectedRows; }

    // How long the hints of the cells and titles stay, ms (-1: as long as
    // the desktop keeps a hint of its length).
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int msec) { FHintHidePause = msec; }

    // ---- Drawing
    // The canvas of the cell being drawn (inside the drawing callbacks).
    TGridCanvas* Canvas() const { return FCanvas; }
    // Draws the cell with the canvas as it stands: background, text or
    // check box, and the cell's button.
    void DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state);

    // ---- Editing
    bool EditorMode() const;
    // The open cell editor, or none.
    QWidget* InplaceEditor() const { return FCellEditor.Widget; }
    void ShowEditor();
    // Closes the cell editor; its text is written unless `discard`.
    bool HideEditor(bool discard = false);
    // Writes the open editor's value into the field; false when refused
    // (the editor stays open with what was typed).
    bool CommitEditor();
    // Whether the cell of the dataset's current row takes input now.
    bool CanEditCell(int column) const;

    // ---- The parts
    TDBGridEhTitles& Titles() { return FTitles; }
    const TDBGridEhTitles& Titles() const { return FTitles; }
    TDBGridEhFooter& Footer() { return FFooterRows; }
    const TDBGridEhFooter& Footer() const { return FFooterRows; }
    TDBGridEhSorting& Sorting() { return FSorting; }
    const TDBGridEhSorting& Sorting() const { return FSorting; }
    TDBGridEhLayout& Layout() { return FLayout; }
    const TDBGridEhLayout& Layout() const { return FLayout; }
    TDBGridEhEvents& Events() { return FEvents; }
    const TDBGridEhEvents& Events() const { return FEvents; }

    // ---- Used by the grid's parts
    TGridDrawState CellState(int row, int column) const;
    void PaintCell(QPainter* painter, const QRect& rect, const QModelIndex& index, bool focused);
    void TitleClicked(int column, Qt::KeyboardModifiers modifiers);
    QTableView* FrozenView() const;
    QRect EditButtonRect(const QRect& cellRect) const;
    void EditButtonClicked(TColumnEh* column);
    // A left press at pos (in the coordinates of the view that shows the
    // cell): on the button of the current cell it runs the button and
    // returns true. The frozen columns' view passes its presses here too.
    bool PressEditButton(const QModelIndex& index, const QRect& cell, const QPoint& pos);
    // The delegate that draws the cells of a view of this grid.
    QAbstractItemDelegate* CellDelegate() const;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TColumnEh;
    friend class TColumnsEh;
    friend class TColumnTitleEh;
    friend class TColumnFooterEh;
    friend class TGridCellDelegate;
    friend class TDBGridEhTitles;
    friend class TDBGridEhFooter;
    friend class TDBGridEhSorting;
    friend class TDBGridEhLayout;
    friend class TDBGridEhSearch;

    // Column structure follows the model's columns.
    void ModelColumnsInserted(int first, int last);
    void ModelColumnsRemoved(int first, int last);
    void ModelReset();
    void ApplyColumnGeometry(TColumnEh* column);
    void ApplyAllColumnGeometry();
    void ColumnsStructureChanged();
    void InvalidateAll();
    void SectionResized(int logical, int oldSize, int newSize);
    // Fits the visible columns into the viewport in proportion to their
    // widths; a column to keep keeps its width and the others share the rest.
    void FitColumns(const TColumnEh* keep = nullptr);
    void UpdateFrozenView();
    void UpdateEditTriggers();
    void PrepareCell(TGridCanvas& canvas, TColumnEh* column, TGridDrawState state, TColCellParamsEh& params);
    void DrawCellContent(const QRect& rect, TColumnEh* column, TGridDrawState state);
    bool HandleKey(QKeyEvent* event, bool fromEditor);
    bool RunKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void MoveToColumn(int step);
    void InsertRow(bool append);
    void DeleteCurrentRow();
    void ToggleCheckBox(const QModelIndex& index);
    void SelectByMouse(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    bool IsCheckColumn(int column) const;
    void ShowCellHint(QHelpEvent* event);
    void SelectionChanged();
    void CancelUnchangedInsert();
    void EditorOpened(QWidget* editor, const QModelIndex& index, TGridCellDelegate* delegate);
    // The view let go of an editor (closed, or its rows laid out anew).
    void EditorReleased(QWidget* editor);
    void EditorWritten(bool ok) { FCellEditor.CommitOk = ok; }
    bool CanInsert(bool append) const;
    bool ShowsButton(TColumnEh* column, TGridDrawState state) const;
    int DefaultColumnWidth(const TField* field) const;

    TDataSetTableModel* FModel;
    // Declared before the columns: a column leaves its sort order when it is destroyed.
    TDBGridEhSorting FSorting{*this};
    TColumnsEh FColumns{*this};
    TBookmarkListEh FSelectedRows;
    TGridTitleBar* FTitleBar;
    TGridIndicator* FIndicator;
    TGridCellDelegate* FDelegate;
    TGridFrozenView* FFrozen = nullptr;
    TGridOptions FOptions = kDefaultGridOptions;
    TGridOptionsEh FOptionsEh = kDefaultGridOptionsEh;
    TAllowedOperations FAllowedOperations = kAllOperations;
    bool FReadOnly = false;
    bool FCheckBoxesAlwaysEditable = false;
    QColor FColor;
    int FFrozenCols = 0;
    bool FAutoFitColWidths = false;
    int FRowLines = 1;
    int FHintHidePause = -1;
    int FUpdateCount = 0;
    bool FFitting = false;
    bool FApplyingGeometry = false;
    TDBGridEhCellEditor FCellEditor;
    bool FInGeometries = false;
    TGridCanvas* FCanvas = nullptr;
    // The cell being drawn, for DefaultDrawColumnCell.
    TColCellParamsEh* FCellParams = nullptr;
    bool FCellChecked = false;
    int FLastColumn = -1;
    TBookmark FSelectAnchor;
    TDBGridEhSearch FSearch{*this};
    TDBGridEhTitles FTitles{*this};
    TDBGridEhFooter FFooterRows{*this};
    TDBGridEhLayout FLayout{*this};
    TDBGridEhEvents FEvents;
};
