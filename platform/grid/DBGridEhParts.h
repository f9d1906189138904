#pragma once
// The parts a data grid is composed of besides its table, each with its own
// state and job; the grid owns one of each:
//
//   TDBGridEhTitles   the title row: levels of "Группа|Подгруппа", font, lines
//   TDBGridEhFooter   the footer rows: their colour and font, the sums, their drawing
//   TDBGridEhSorting  the sort markers of the titles and the local sort
//   TDBGridEhLayout   the per-user layout of the columns and the widths the
//                     user gave them, kept in the program's layout store
//   TDBGridEhSearch   the incremental search of read-only cells
//   TDBGridEhCellEditor the open cell editor
//   TDBGridEhEvents   the callbacks a window sets on the grid
//
//   grid.Titles().SetUseMultiTitle(true);
//   grid.Footer().SetFooterRowCount(1);
//   grid.Events().OnGetCellParams = [](TDBGridEh*, TColumnEh*, TColCellParamsEh& p) { ... };

#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TColumnEh;
class TDBGridEh;
class TGridCellDelegate;
class TGridFooter;
class TGridFooterSums;

// A cell of the grid: column index (in Columns) and display row.
struct TGridCoordEh {
    int Col = -1;
    int Row = -1;
};

// The title row.
class TDBGridEhTitles {
public:
    explicit TDBGridEhTitles(TDBGridEh& grid) : FGrid(grid) {}
    // Titles with "|" drawn on several levels.
    bool UseMultiTitle() const { return FUseMultiTitle; }
    void SetUseMultiTitle(bool on);
    QFont TitleFont() const;
    void SetTitleFont(const QFont& font);
    // Lines of text a title level has room for (1 by default).
    int TitleLines() const { return FTitleLines; }
    void SetTitleLines(int lines);
    // The levels the visible columns' titles need.
    int TitleLevels() const;
    QString TitleHint(int column) const;

private:
    TDBGridEh& FGrid;
    bool FUseMultiTitle = false;
    std::optional<QFont> FTitleFont;
    int FTitleLines = 1;
};

// The footer rows below the data: sums, counts and static texts of the
// columns' footers, drawn through the footer callbacks.
class TDBGridEhFooter {
public:
    explicit TDBGridEhFooter(TDBGridEh& grid);
    ~TDBGridEhFooter();
    TDBGridEhFooter(const TDBGridEhFooter&) = delete;
    TDBGridEhFooter& operator=(const TDBGridEhFooter&) = delete;

    int FooterRowCount() const { return FFooterRowCount; }
    void SetFooterRowCount(int rows);
    QColor FooterColor() const { return FFooterColor; }
    void SetFooterColor(const QColor& color);
    QFont FooterFont() const;
    void SetFooterFont(const QFont& font);
    // Sums and counts are worked out only while the sum list is active.
    bool SumListActive() const { return FSumListActive; }
    void SetSumListActive(bool on);
    // Work the sums out again at the next paint.
    void RecalcFooters();
    // The sum, count or average of a footer (Null when none).
    QVariant FooterValue(int column, int row);
    // Draws the footer cell with the grid's canvas as it stands.
    void DefaultDrawFooterCell(const QRect& rect, int dataCol, int row, TColumnEh* column, TGridDrawState state);

    std::function<void(TDBGridEh* grid, int dataCol, int row, TColumnEh* column, const QRect& rect, TGridDrawState state)> OnDrawFooterCell;
    std::function<void(TDBGridEh* grid, int dataCol, int row, TColumnEh* column, TColCellParamsEh& params)> OnGetFooterParams;

    // Used by the footer rows.
    void PaintFooterCell(QPainter* painter, const QRect& rect, int column, int row);
    int FooterRowHeight() const;

private:
    friend class TDBGridEh;

    TDBGridEh& FGrid;
    TGridFooter* FWidget = nullptr; // a child of the grid
    std::unique_ptr<TGridFooterSums> FSums;
    int FFooterRowCount = 0;
    QColor FFooterColor;
    std::optional<QFont> FFooterFont;
    bool FSumListActive = false;
};

// The sort markers of the titles, in the order they were set.
class TDBGridEhSorting {
public:
    explicit TDBGridEhSorting(TDBGridEh& grid) : FGrid(grid) {}
    // The columns with a sort marker, in the order they were marked.
    std::vector<TColumnEh*> SortMarkedColumns() const { return FSortOrder; }
    // Without an OnSortMarkingChanged handler the grid sorts the dataset
    // itself by the marked columns (up ascending, down descending).
    bool SortLocal() const { return FSortLocal; }
    void SetSortLocal(bool on) { FSortLocal = on; }
    // Sorts the dataset by the marked columns, keeping the current row.
    void ApplySortMarkers();
    std::function<void(TDBGridEh* grid)> OnSortMarkingChanged;

private:
    friend class TDBGridEh;
    friend class TColumnEh;
    friend class TColumnTitleEh;

    TDBGridEh& FGrid;
    std::vector<TColumnEh*> FSortOrder; // marked columns in marking order
    bool FSortLocal = false;
};

// The per-user layout: widths, visibility and order of the columns under
// the store's section (default: the window's class) and the grid's name;
// and the widths the user gave columns by dragging their titles, by field,
// given again to a column of that field whenever the grid lays its columns
// out, in every window.
class TDBGridEhLayout {
public:
    explicit TDBGridEhLayout(TDBGridEh& grid) : FGrid(grid) {}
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

private:
    friend class TDBGridEh;

    // Read when the grid is first shown, written when it goes.
    void ReadUserWidths();
    void WriteUserWidths() const;

    TDBGridEh& FGrid;
    QString FLayoutSection;
    mutable QString FLayoutSectionUsed;
    bool FLayoutRestored = false;
    QHash<QString, int> FUserWidths;
    bool FUserWidthsRead = false;
    bool FUserWidthsChanged = false;
    QString FUserWidthsSection;
};

// Typing into a read-only cell locates the row whose value of the cell's
// field starts with what was typed; a pause starts the text anew.
class TDBGridEhSearch {
public:
    explicit TDBGridEhSearch(TDBGridEh& grid) : FGrid(grid) {}
    // Adds the text to the search and locates; empty: searches again.
    void Type(const QString& text);

private:
    friend class TDBGridEh;
    TDBGridEh& FGrid;
    QString FText;
    qint64 FTime = 0;
};

// The open cell editor: its widget, cell and delegate.
struct TDBGridEhCellEditor {
    QPointer<QWidget> Widget;
    QPersistentModelIndex Index;
    TGridCellDelegate* Delegate = nullptr;
    bool Released = false; // the view let go of the widget
    bool CommitOk = true;
    // The widget's text is being written into its field.
    bool Writing = false;
};

// The callbacks of the grid.
struct TDBGridEhEvents {
    std::function<void(TDBGridEh* grid, const QRect& rect, int dataCol, TColumnEh* column, TGridDrawState state)> OnDrawColumnCell;
    std::function<void(TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params)> OnGetCellParams;
    // A hint for the cell under the mouse; processed: use params.HintStr.
    std::function<void(TDBGridEh* grid, const QPoint& cursorPos, TGridCoordEh cell, const QPoint& inCellCursorPos,
                       TColumnEh* column, THintParamsEh& params, bool& processed)> OnDataHintShow;
    std::function<void(TDBGridEh* grid, int aCol, TColumnEh* column)> OnTitleBtnClick;
    std::function<void(TColumnEh* column)> OnTitleClick;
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
};
