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
//   grid.SetFooterRowCount(1);
//   grid.Columns().Add("PRICE")->Footer().SetValueType(fvtSum);
//   grid.OnGetCellParams = [](TDBGridEh*, TColumnEh*, TColCellParamsEh& p) { ... };

#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/BookmarkList.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/GridTypes.h"

#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

class TGridTitleBar;
class TGridIndicator;
class TGridFooter;
class TGridFrozenView;
class TGridCellDelegate;
class TGridFooterSums;

// A cell of the grid: column index (in Columns) and display row.
struct TGridCoordEh {
    int Col = -1;
    int Row = -1;
};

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
    // Titles with "|" drawn on several levels.
    bool UseMultiTitle() const { return FUseMultiTitle; }
    void SetUseMultiTitle(bool on);
    QFont TitleFont() const { return FTitleFont.value_or(font()); }
    void SetTitleFont(const QFont& font);
    // Lines of text a title level has room for (1 by default).
    int TitleLines() const { return FTitleLines; }
    void SetTitleLines(int lines);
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

    // ---- Footers
    int FooterRowCount() const { return FFooterRowCount; }
    void SetFooterRowCount(int rows);
    QColor FooterColor() const { return FFooterColor; }
    void SetFooterColor(const QColor& color);
    QFont FooterFont() const { return FFooterFont.value_or(font()); }
    void SetFooterFont(const QFont& font);
    // Sums and counts are worked out only while the sum list is active.
    bool SumListActive() const { return FSumListActive; }
    void SetSumListActive(bool on);
    // Work the sums out again at the next paint.
    void RecalcFooters();
    // The sum, count or average of a footer (Null when none).
    QVariant FooterValue(int column, int row);

    // ---- Multi-selection (dgMultiSelect)
    TBookmarkListEh& SelectedRows() { return FSelectedRows; }

    // ---- Sorting
    // The columns with a sort marker, in the order they were marked.
    std::vector<TColumnEh*> SortMarkedColumns() const;
    // Without an OnSortMarkingChanged handler the grid sorts the dataset
    // itself by the marked columns (up ascending, down descending).
    bool SortLocal() const { return FSortLocal; }
    void SetSortLocal(bool on) { FSortLocal = on; }

    // How long the hints of the cells and titles stay, ms (-1: as long as
    // the desktop keeps a hint of its length).
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int msec) { FHintHidePause = msec; }
    // Sorts the dataset by the marked columns, keeping the current row.
    void ApplySortMarkers();

    // ---- Per-user layout: widths, visibility and order of the columns
    // under the store's section (default: the window's class) and the
    // grid's name.
    QString ColumnsLayout() const;
    void ApplyColumnsLayout(const QString& layout);
    void SetLayoutSection(const QString& section) { FLayoutSection = section; }
    QString LayoutSection() const;
    // Reads the stored layout (after the columns are set up) and writes it
    // when the grid goes away; false when nothing was stored.
    bool RestoreColumnsLayout();
    void SaveColumnsLayout() const;
    // The layout is not written when the grid goes away (after a reset).
    void DiscardColumnsLayout() { FLayoutRestored = false; }

    // ---- Drawing
    // The canvas of the cell being drawn (inside the drawing callbacks).
    TGridCanvas* Canvas() const { return FCanvas; }
    // Draws the cell with the canvas as it stands: background, text or
    // check box, and the cell's button.
    void DefaultDrawColumnCell(const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state);
    void DefaultDrawFooterCell(const QRect& rect, int dataCol, int row, TColumnEh* column, TGridDrawState state);

    // ---- Editing
    bool EditorMode() const;
    // The open cell editor, or none.
    QWidget* InplaceEditor() const { return FEditor; }
    void ShowEditor();
    // Closes the cell editor; its text is written unless `discard`.
    bool HideEditor(bool discard = false);
    // Writes the open editor's value into the field; false when refused
    // (the editor stays open with what was typed).
    bool CommitEditor();
    // Whether the cell of the dataset's current row takes input now.
    bool CanEditCell(int column) const;

    // ---- Events
    std::function<void(TDBGridEh* grid, const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state)> OnDrawColumnCell;
    std::function<void(TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params)> OnGetCellParams;
    std::function<void(TDBGridEh* grid, int dataCol, int row, TColumnEh* column, const QRect& rect, TGridDrawState state)> OnDrawFooterCell;
    std::function<void(TDBGridEh* grid, int dataCol, int row, TColumnEh* column, TColCellParamsEh& params)> OnGetFooterParams;
    // A hint for the cell under the mouse; processed: use params.HintStr.
    std::function<void(TDBGridEh* grid, const QPoint& cursorPos, TGridCoordEh cell, const QPoint& inCellCursorPos,
                       TColumnEh* column, THintParamsEh& params, bool& processed)> OnDataHintShow;
    std::function<void(TDBGridEh* grid, int aCol, TColumnEh* column)> OnTitleBtnClick;
    std::function<void(TColumnEh* column)> OnTitleClick;
    std::function<void(TDBGridEh* grid)> OnSortMarkingChanged;
    std::function<void(TDBGridEh* grid)> OnColEnter;
    std::function<void(TDBGridEh* grid)> OnColExit;
    std::function<void(TDBGridEh* grid)> OnEnter;
    std::function<void(TDBGridEh* grid)> OnExit;
    std::function<void(TColumnEh* column)> OnCellClick;
    // A mouse button pressed or released over the cells.
    std::function<void(TDBGridEh* grid, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos)> OnMouseDown;
    std::function<void(TDBGridEh* grid, Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos)> OnMouseUp;
    // The mouse moved over the cells (with the buttons held); handled: the
    // grid does nothing more with the move (a drag of the window's own).
    std::function<void(TDBGridEh* grid, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPoint& pos,
                       bool& handled)>
        OnMouseMove;
    std::function<void(TDBGridEh* grid)> OnDblClick;
    // key: a Qt::Key; set it to 0 to swallow the key.
    std::function<void(TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // A typed character; set it to null to swallow it.
    std::function<void(TDBGridEh* grid, QChar& key)> OnKeyPress;
    // The button of a cell (any column; a column's own handler runs first).
    std::function<void(TDBGridEh* grid, TColumnEh* column, bool& handled)> OnEditButtonClick;
    std::function<void(TDBGridEh* grid)> OnColWidthsChanged;
    std::function<void(TDBGridEh* grid, int from, int to)> OnColumnMoved;
    std::function<void(TDBGridEh* grid)> OnSelectionChanged;

    // ---- Used by the grid's parts
    TGridDrawState CellState(int row, int column) const;
    void PaintCell(QPainter* painter, const QRect& rect, const QModelIndex& index, bool focused);
    void PaintFooterCell(QPainter* painter, const QRect& rect, int column, int row);
    int TitleLevels() const;
    void TitleClicked(int column, Qt::KeyboardModifiers modifiers);
    QString TitleHint(int column) const;
    QTableView* FrozenView() const;
    QRect EditButtonRect(const QRect& cellRect) const;
    void EditButtonClicked(TColumnEh* column);
    // A left press at pos (in the coordinates of the view that shows the
    // cell): on the button of the current cell it runs the button and
    // returns true. The frozen columns' view passes its presses here too.
    bool PressEditButton(const QModelIndex& index, const QRect& cell, const QPoint& pos);
    int FooterRowHeight() const;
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
    void IncrementalSearch(const QString& text);
    bool IsCheckColumn(int column) const;
    void ShowCellHint(QHelpEvent* event);
    void SelectionChanged();
    void CancelUnchangedInsert();
    void EditorOpened(QWidget* editor, const QModelIndex& index, TGridCellDelegate* delegate);
    // The view let go of an editor (closed, or its rows laid out anew).
    void EditorReleased(QWidget* editor);
    void EditorWritten(bool ok) { FCommitOk = ok; }
    bool CanInsert(bool append) const;
    bool ShowsButton(TColumnEh* column, TGridDrawState state) const;
    int DefaultColumnWidth(const TField* field) const;

    TDataSetTableModel* FModel;
    // Declared before the columns: a column leaves it when it is destroyed.
    std::vector<TColumnEh*> FSortOrder; // marked columns in marking order
    TColumnsEh FColumns{*this};
    TBookmarkListEh FSelectedRows;
    TGridTitleBar* FTitleBar;
    TGridIndicator* FIndicator;
    TGridFooter* FFooter;
    TGridCellDelegate* FDelegate;
    std::unique_ptr<TGridFooterSums> FSums;
    TGridFrozenView* FFrozen = nullptr;
    TGridOptions FOptions = kDefaultGridOptions;
    TGridOptionsEh FOptionsEh = kDefaultGridOptionsEh;
    TAllowedOperations FAllowedOperations = kAllOperations;
    bool FReadOnly = false;
    bool FCheckBoxesAlwaysEditable = false;
    QColor FColor;
    int FFrozenCols = 0;
    bool FUseMultiTitle = false;
    std::optional<QFont> FTitleFont;
    int FTitleLines = 1;
    bool FAutoFitColWidths = false;
    int FRowLines = 1;
    int FFooterRowCount = 0;
    QColor FFooterColor;
    std::optional<QFont> FFooterFont;
    bool FSumListActive = false;
    bool FSortLocal = false;
    int FHintHidePause = -1;
    QString FLayoutSection;
    mutable QString FLayoutSectionUsed;
    bool FLayoutRestored = false;
    // The widths the user gave columns by dragging their titles, by field:
    // kept per user in the layout store (read when the grid is first shown,
    // written when it goes) and given again to a column of that field
    // whenever the grid lays its columns out, in every window.
    QHash<QString, int> FUserWidths;
    bool FUserWidthsRead = false;
    bool FUserWidthsChanged = false;
    QString FUserWidthsSection;
    void ReadUserWidths();
    void WriteUserWidths() const;
    int FUpdateCount = 0;
    bool FFitting = false;
    bool FApplyingGeometry = false;
    QPointer<QWidget> FEditor;
    QPersistentModelIndex FEditorIndex;
    TGridCellDelegate* FEditorDelegate = nullptr;
    bool FEditorReleased = false; // the view let go of FEditor
    bool FCommitOk = true;
    // The open editor's text is being written into its field.
    bool FWritingEditor = false;
    bool FInGeometries = false;
    TGridCanvas* FCanvas = nullptr;
    // The cell being drawn, for DefaultDrawColumnCell.
    TColCellParamsEh* FCellParams = nullptr;
    bool FCellChecked = false;
    int FLastColumn = -1;
    TBookmark FSelectAnchor;
    QString FSearchText;
    qint64 FSearchTime = 0;
};
