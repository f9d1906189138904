#pragma once
// TSheetDocument: one worksheet in memory, as a spreadsheet keeps it:
// numbers, texts and formulas in cells, the formulas' results recalculated
// whenever a cell they depend on changes, and the edits a spreadsheet
// offers on blocks of cells (insert and delete with the neighbours
// shifting, move, copy and paste, clear). The formulas are parsed, their
// dependencies tracked and their results computed by the formula engine
// behind it (ixion); this class keeps the engine out of its header.
//
//   TSheetDocument sheet;
//   sheet.SetCellText(0, 0, "12,5");          // a number in the program's format
//   sheet.SetCellText(0, 1, "=A1*2");         // a formula
//   sheet.Value(0, 1).Number;                 // 25
//   sheet.InsertCells({0, 0, 0, 0}, TSheetShift::Horizontal);
//   sheet.EditText(0, 2);                     // "=B1*2": the formula follows its cell
//
// Formulas are written as a desktop spreadsheet writes them in its files:
// English function names, "," between arguments, "." in numbers. What the
// engine cannot use does not stop the sheet: a formula that does not parse,
// a circular reference, a division by zero or a function the engine does
// not know shows the spreadsheet's error value in its own cell (and in the
// cells that use it); its text stays as the user typed it.
//
// A change is announced once per edit, after the recalculation: the blocks
// of cells whose content or value changed (CellsChanged), or everything at
// once after a load or a restore (ContentReset). Between BeginUpdate and
// EndUpdate edits are gathered and recalculated together.

#include "recipes/model/economics/SheetTypes.h"

#include <QObject>
#include <map>
#include <memory>
#include <vector>

// Cells copied from a sheet: their places relative to the block's top left
// corner, their formulas as they read at the block's origin.
struct TSheetClip {
    TSheetPos Origin;
    int Rows = 0;
    int Cols = 0;
    struct TItem {
        TSheetPos Offset;
        TSheetCell Cell;
    };
    std::vector<TItem> Items;
    bool IsEmpty() const { return Rows == 0 || Cols == 0; }
};

// Everything a sheet holds (for undo and for the files): the non-empty
// cells with their places and styles, the columns' widths and hiding.
struct TSheetContent {
    struct TItem {
        TSheetPos Pos;
        TSheetCell Cell;
    };
    std::vector<TItem> Items;
    // Width in characters by column; a column not named has the default.
    std::map<int, double> ColumnWidths;
    std::vector<int> HiddenColumns;
    std::vector<int> HiddenRows;
    QString SheetName;
};

class TSheetDocument : public QObject {
    Q_OBJECT
public:
    // The size of the sheet; a cell beyond it does not exist.
    static constexpr int MaxRows = 65536;
    static constexpr int MaxCols = 256;

    explicit TSheetDocument(QObject* parent = nullptr);
    ~TSheetDocument() override;

    // ---- Cells (a place outside the sheet reads as empty and takes nothing)
    TSheetCell Cell(int row, int col) const;
    TSheetValue Value(int row, int col) const;
    // What the cell shows: its value in the cell's number format and the
    // program's number format; an error value by its name.
    QString DisplayText(int row, int col) const;
    // What the user edits: "=" and the formula, a number in the program's
    // number format, a text as it is.
    QString EditText(int row, int col) const;
    // The content and the style.
    void SetCell(int row, int col, const TSheetCell& cell);
    // A text as the user types it: "=" starts a formula, a number in the
    // program's number format (or with ".") becomes a number, anything else
    // is text; empty clears the content. The style stays.
    void SetCellText(int row, int col, const QString& text);
    void SetNumber(int row, int col, double value);
    void SetText(int row, int col, const QString& text);
    // The formula without its "=".
    void SetFormula(int row, int col, const QString& formula);
    void SetStyle(int row, int col, const TSheetCellStyle& style);
    // Empties the cells of the block; with `styles` their look goes too.
    void ClearRange(const TSheetRange& block, bool styles = false);
    // Empties the whole sheet, its columns' settings too.
    void Clear();

    // ---- Extent and columns
    // The block holding every cell with a content or a style; empty for an
    // empty sheet.
    TSheetRange UsedRange() const;
    // Width in characters; 0: the default.
    double ColumnWidth(int col) const;
    void SetColumnWidth(int col, double chars);
    bool IsColumnHidden(int col) const;
    void SetColumnHidden(int col, bool hidden);
    // Rows the user does not see (the program's key rows).
    bool IsRowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    QString SheetName() const;
    void SetSheetName(const QString& name);

    // ---- Edits of blocks; formulas anywhere in the sheet follow the cells
    // they refer to, a reference to a deleted cell becomes "#REF!".
    // Empty cells of the block's size take the block's place; its cells
    // and those right of it (Horizontal) or below it (Vertical), within
    // the block's rows (columns), move on. Cells pushed off the sheet are lost.
    void InsertCells(const TSheetRange& block, TSheetShift shift);
    // The block's cells go; those right of it (below it) move into the gap.
    void DeleteCells(const TSheetRange& block, TSheetShift shift);
    // Cut and paste: the block's cells go to `to` (its new top left), the
    // cells there are replaced; the moved formulas keep referring to the
    // cells they referred to, references to the moved cells follow them.
    void MoveCells(const TSheetRange& block, TSheetPos to);
    // Copy and paste: the pasted formulas' relative references move with
    // them ("$" keeps a part); a reference that falls off the sheet
    // becomes "#REF!". Cells beyond the sheet are not pasted.
    TSheetClip CopyCells(const TSheetRange& block) const;
    void PasteCells(const TSheetClip& clip, TSheetPos to);

    // ---- Whole content (undo and files)
    // The content of a block (all: the whole sheet with its columns).
    TSheetContent Content() const;
    TSheetContent Content(const TSheetRange& block) const;
    // Replaces the sheet's content by `content`.
    void SetContent(const TSheetContent& content);
    // Replaces the block's cells by those of `content` (the places in it
    // lie within the block).
    void SetContent(const TSheetRange& block, const TSheetContent& content);

    // ---- Batching: recalculation and announcements wait for the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const;

    // The places the sheet's walks over its cells (its content, clearing,
    // replacing, moving blocks, recalculating a new content) have looked at
    // since it was made: those holding a content or a look, whatever box
    // they span.
    qint64 CellsVisited() const;

signals:
    // A block of cells whose content, look or value changed.
    void CellsChanged(const TSheetRange& block);
    // Anything may have changed (a new content, the columns).
    void ContentReset();
    // A column's width, or the hiding of a column or a row, changed.
    void ColumnsChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Holds a sheet's updates for its lifetime.
class TSheetUpdateScope {
public:
    explicit TSheetUpdateScope(TSheetDocument& sheet) : FSheet(sheet) { FSheet.BeginUpdate(); }
    ~TSheetUpdateScope() { FSheet.EndUpdate(); }
    TSheetUpdateScope(const TSheetUpdateScope&) = delete;
    TSheetUpdateScope& operator=(const TSheetUpdateScope&) = delete;

private:
    TSheetDocument& FSheet;
};

// "A1" for row 0, column 0; "AB12" for row 11, column 27.
QString SheetCellName(int row, int col);
// The column's letters ("A", "Z", "AA").
QString SheetColumnName(int col);
