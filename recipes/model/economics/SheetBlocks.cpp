// Edits of blocks of cells: insertion and deletion with the neighbours
// shifting, moving (cut and paste), copying and pasting. Formulas anywhere
// in the sheet keep referring to the same cells where those cells went.
#include "recipes/model/economics/SheetEngine.h"

#include <ixion/cell.hpp>

using namespace sheet_engine;

namespace {

// Ixion marks the missing coordinate of a whole-row or whole-column reference with these values.
// The maps test for them before any arithmetic, because an offset added to the marker would make
// it look like an ordinary address.
bool IsOpen(int v) { return v == ixion::row_unset || v == ixion::column_unset; }

// The two directions of a shift: `along` is the coordinate that moves
// (the column for a horizontal shift), `across` the one that bounds the
// band of cells moving (the row).
struct TAxis {
    bool Horizontal;
    // The overloads returning a reference let the maps write a coordinate in place; the const ones
    // below only read it.
    int& Along(ixion::abs_address_t& a) const { return Horizontal ? a.column : a.row; }
    int& Across(ixion::abs_address_t& a) const { return Horizontal ? a.row : a.column; }
    int Along(const ixion::abs_address_t& a) const { return Horizontal ? a.column : a.row; }
    int Across(const ixion::abs_address_t& a) const { return Horizontal ? a.row : a.column; }
    // The limits are counts, so the last usable index is one less: a horizontal shift runs along
    // columns 0 to 255 and across rows 0 to 65535.
    int Limit() const { return Horizontal ? TSheetDocument::MaxCols : TSheetDocument::MaxRows; }
    int AcrossLimit() const { return Horizontal ? TSheetDocument::MaxRows : TSheetDocument::MaxCols; }
};

// Insertion (Count > 0) or deletion (Count < 0) of |Count| cells at
// Start along the axis, in the band From..To across it.
class TShiftRefMap : public TRefMap {
public:
    TShiftRefMap(TAxis axis, int from, int to, int start, int count)
        : FAxis(axis), FFrom(from), FTo(to), FStart(start), FCount(count)
    {
    }

    // Where a cell of the band goes along the axis; none when it is
    // deleted or pushed off the sheet.
    std::optional<int> Moved(int along) const
    {
        if (along < FStart)
            return along;
        // FCount is negative here, so FStart - FCount is the first cell that survives. With FStart
        // 2 and FCount -3, cells 2 to 4 go and cell 5 becomes 2.
        if (FCount < 0 && along < FStart - FCount)
            return std::nullopt;
        const int moved = along + FCount;
        // Only an insertion can reach the limit: with 3 columns inserted at column 2, column 254
        // would become 257 and is dropped.
        return moved < FAxis.Limit() ? std::optional<int>(moved) : std::nullopt;
    }
    bool InBand(int across) const { return across >= FFrom && across <= FTo; }

    std::optional<ixion::abs_address_t> Cell(const ixion::address_t&, const ixion::abs_address_t& target) const override
    {
        if (IsOpen(FAxis.Along(target)) || IsOpen(FAxis.Across(target)) || !InBand(FAxis.Across(target)))
            return target;
        const auto moved = Moved(FAxis.Along(target));
        if (!moved)
            return std::nullopt;
        ixion::abs_address_t a = target;
        FAxis.Along(a) = *moved;
        return a;
    }

    std::optional<ixion::abs_range_t> Range(const ixion::range_t&, const ixion::abs_range_t& target) const override
    {
        ixion::abs_range_t r = target;
        // Both are references into r, so assigning them edits the copy, while target stays as it
        // came for the early returns.
        int& first = FAxis.Along(r.first);
        int& last = FAxis.Along(r.last);
        if (IsOpen(first))
            return target;
        // Only a range whose whole width across lies in the band grows,
        // shrinks or moves; another one keeps its cells' addresses.
        const int acrossFirst = IsOpen(FAxis.Across(r.first)) ? 0 : FAxis.Across(r.first);
        // An open end across stands for the full extent of the sheet, so a whole-column reference
        // follows a horizontal shift only when the band covers every row.
        const int acrossLast = IsOpen(FAxis.Across(r.last)) ? FAxis.AcrossLimit() - 1 : FAxis.Across(r.last);
        if (!InBand(acrossFirst) || !InBand(acrossLast))
            return target;
        if (FCount > 0) {
            // An insertion at or before the first cell moves both ends; one further in moves only
            // the last, so the range grows. Two columns inserted at column 1 take the last column
            // of A1:C1 from 2 to 4, giving A1:E1. An end stops at the sheet's edge.
            if (first >= FStart)
                first = std::min(first + FCount, FAxis.Limit() - 1);
            if (last >= FStart)
                last = std::min(last + FCount, FAxis.Limit() - 1);
            return r;
        }
        const int end = FStart - FCount; // the first cell after the deleted ones
        // An end inside the gap closes up to the nearest surviving cell of the range. With FStart
        // 2 and FCount -2, end is 4: a range over 1 to 5 becomes 1 to 3, and one over 3 to 6
        // becomes 2 to 4.
        first = first < FStart ? first : (first >= end ? first + FCount : FStart);
        last = last < FStart ? last : (last >= end ? last + FCount : FStart - 1);
        // The ends cross when every cell of the range was deleted: in the same case, 2 to 3 gives
        // first 2 and last 1.
        if (last < first)
            return std::nullopt;
        return r;
    }

private:
    TAxis FAxis;
    int FFrom, FTo, FStart, FCount;
};

// Cut and paste of a block by an offset: references to its cells follow
// them, references to the cells it replaces are lost.
class TMoveRefMap : public TRefMap {
public:
    // FTarget is the block displaced by the offset; it may overlap FBlock or reach past the sheet.
    TMoveRefMap(const TSheetRange& block, int rows, int cols)
        : FBlock(block), FTarget{block.Top + rows, block.Left + cols, block.Bottom + rows, block.Right + cols}, FRows(rows), FCols(cols)
    {
    }
    std::optional<TSheetPos> Moved(TSheetPos p) const
    {
        // The block is tested before the target because the two may overlap, and a cell in both is
        // moving, not replaced. With A1:B1 moved one column right, B1 goes to C1 and only the old
        // C1 is lost.
        if (FBlock.Contains(p.Row, p.Col)) {
            const TSheetPos to{p.Row + FRows, p.Col + FCols};
            return Inside(to.Row, to.Col) ? std::optional<TSheetPos>(to) : std::nullopt;
        }
        if (FTarget.Contains(p.Row, p.Col))
            return std::nullopt;
        return p;
    }

    std::optional<ixion::abs_address_t> Cell(const ixion::address_t&, const ixion::abs_address_t& target) const override
    {
        if (IsOpen(target.row) || IsOpen(target.column))
            return target;
        const auto moved = Moved({target.row, target.column});
        if (!moved)
            return std::nullopt;
        return Addr(moved->Row, moved->Col);
    }

    std::optional<ixion::abs_range_t> Range(const ixion::range_t&, const ixion::abs_range_t& target) const override
    {
        if (IsOpen(target.first.row) || IsOpen(target.first.column) || IsOpen(target.last.row) || IsOpen(target.last.column))
            return target;
        // A range follows only when the block holds all of it; one that the block merely cuts into
        // keeps its addresses.
        if (!FBlock.Contains(TSheetRange{target.first.row, target.first.column, target.last.row, target.last.column}))
            return target;
        ixion::abs_range_t r = target;
        r.first.row += FRows;
        r.last.row += FRows;
        r.first.column += FCols;
        r.last.column += FCols;
        return r;
    }

private:
    TSheetRange FBlock, FTarget;
    int FRows, FCols;
};

// Callers clip first, so the size of a shift is counted from the part of the block on the sheet. A
// block wholly past the last row ends up with Top greater than Bottom.
TSheetRange Clipped(const TSheetRange& block)
{
    return {std::max(block.Top, 0), std::max(block.Left, 0), std::min(block.Bottom, TSheetDocument::MaxRows - 1),
            std::min(block.Right, TSheetDocument::MaxCols - 1)};
}

} // namespace

void TSheetDocument::Impl::Rebuild(const std::function<std::optional<TSheetPos>(TSheetPos)>& move, const TRefMap& refs)
{
    // What leaves its place or changes: a cell that moves, goes, or is a
    // formula whose references change.
    struct TChange {
        TSheetPos From;
        std::optional<TSheetPos> To;
        TSheetCell Cell;
    };
    // The changes are gathered before anything is written, so CellAt and Translate read the sheet
    // as it was before the edit.
    std::vector<TChange> changes;
    for (const TSheetPos& at : Existing(Used())) {
        const int row = at.Row, col = at.Col;
        const ixion::abs_address_t pos = Addr(row, col);
        const ixion::celltype_t type = Cxt.get_celltype(pos);
        const bool styled = Styles.count(Key(row, col)) > 0;
        if (type == ixion::celltype_t::empty && !styled)
            continue;
        const std::optional<TSheetPos> to = move({row, col});
        if (type == ixion::celltype_t::formula && to) {
            // Formulas that stay in place are translated too, since they may refer to a cell that
            // moves. An empty result leaves the cell out of the changes.
            const auto text = Translate(Cxt.get_formula_cell(pos)->get_tokens()->get(), pos, Addr(to->Row, to->Col), refs);
            if (!text)
                continue;
            TSheetCell cell = CellAt(row, col);
            cell.Text = FromUtf8(*text);
            changes.push_back({{row, col}, to, std::move(cell)});
        } else if (!to || *to != TSheetPos{row, col}) {
            changes.push_back({{row, col}, to, CellAt(row, col)});
        }
    }
    // All the old places are emptied before any new one is filled. When A1 goes to B1 and B1 to
    // C1, emptying B1 after A1 had arrived there would wipe it.
    for (const auto& c : changes) {
        Empty(c.From.Row, c.From.Col);
        PutStyle(c.From.Row, c.From.Col, {});
    }
    for (const auto& c : changes)
        if (c.To)
            Put(c.To->Row, c.To->Col, c.Cell);
}

void TSheetDocument::Impl::Shift(const TSheetRange& b, TSheetShift shift, bool insert)
{
    if (b.IsEmpty())
        return;
    const TAxis axis{shift == TSheetShift::Horizontal};
    const int size = axis.Horizontal ? b.ColCount() : b.RowCount();
    // The band is the block's extent across the axis, and the sign of the count selects insertion
    // or deletion.
    const TShiftRefMap refs(axis, axis.Horizontal ? b.Top : b.Left, axis.Horizontal ? b.Bottom : b.Right,
                            axis.Horizontal ? b.Left : b.Top, insert ? size : -size);
    Rebuild(
        [&](TSheetPos p) -> std::optional<TSheetPos> {
            // Cells and references go through the same InBand and Moved, which keeps each formula
            // pointing at the place its cell really went to.
            if (!refs.InBand(axis.Horizontal ? p.Row : p.Col))
                return p;
            const auto along = refs.Moved(axis.Horizontal ? p.Col : p.Row);
            if (!along)
                return std::nullopt;
            return axis.Horizontal ? TSheetPos{p.Row, *along} : TSheetPos{*along, p.Col};
        },
        refs);
    Done();
}

void TSheetDocument::InsertCells(const TSheetRange& block, TSheetShift shift) { d->Shift(Clipped(block), shift, true); }

void TSheetDocument::DeleteCells(const TSheetRange& block, TSheetShift shift) { d->Shift(Clipped(block), shift, false); }

void TSheetDocument::MoveCells(const TSheetRange& block, TSheetPos to)
{
    const TSheetRange b = Clipped(block);
    if (b.IsEmpty() || (to.Row == b.Top && to.Col == b.Left))
        return;
    const TMoveRefMap refs(b, to.Row - b.Top, to.Col - b.Left);
    // The destination is not checked beforehand: Moved drops the cells that would land outside the
    // sheet.
    d->Rebuild([&](TSheetPos p) { return refs.Moved(p); }, refs);
    d->Done();
}

TSheetClip TSheetDocument::CopyCells(const TSheetRange& block) const
{
    TSheetClip clip;
    const TSheetRange b = Clipped(block);
    if (b.IsEmpty())
        return clip;
    clip.Origin = {b.Top, b.Left};
    clip.Rows = b.RowCount();
    clip.Cols = b.ColCount();
    // Content gives only cells with a content or a look, so gaps in the block are not stored; Rows
    // and Cols keep its full size.
    for (const auto& item : Content(b).Items)
        clip.Items.push_back({{item.Pos.Row - b.Top, item.Pos.Col - b.Left}, item.Cell});
    return clip;
}

void TSheetDocument::PasteCells(const TSheetClip& clip, TSheetPos to)
{
    if (clip.IsEmpty() || !Inside(to.Row, to.Col))
        return;
    BeginUpdate();
    // Clearing the whole destination, looks included, makes the clip's gaps arrive as empty cells.
    // The update opened above holds back the recalculation ClearRange would otherwise start.
    ClearRange(Clipped({to.Row, to.Col, to.Row + clip.Rows - 1, to.Col + clip.Cols - 1}), true);
    for (const auto& item : clip.Items) {
        const TSheetPos at{to.Row + item.Offset.Row, to.Col + item.Offset.Col};
        if (!Inside(at.Row, at.Col))
            continue;
        TSheetCell cell = item.Cell;
        if (cell.Kind == TSheetCell::ckFormula) {
            // The formula's text was read at its own source cell, not at the clip's corner. With
            // origin B2, an item one row down and a paste at D5, from is B3 and at is D6.
            const TSheetPos from{clip.Origin.Row + item.Offset.Row, clip.Origin.Col + item.Offset.Col};
            cell.Text = FromUtf8(d->CopiedFormula(cell.Text, from, at));
        }
        d->Put(at.Row, at.Col, cell);
    }
    EndUpdate();
}
