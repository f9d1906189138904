/*
 * Lays the items of stacked report pages out as one table. Edges are gathered from the items first
 * and merged into sorted lists, then a second pass over the same items turns them into cells with
 * spans and joined texts, while pictures go to a list of their own. Last, the cells are sorted and
 * an index of covered places is filled, which the two lookups read. Cells and pictures point into
 * the prepared pages, so those must outlive the grid.
 */
#include "platform/report/ReportGrid.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Millimetres, the unit of the item rectangles. Snap and IndexOf must use the same value, or an
// edge could be looked up in a different line than the one it was merged into.
constexpr double kSnap = 0.5;

// Sorted distinct edges, those closer than kSnap taken as one.
std::vector<double> Snap(std::vector<double> edges)
{
    // Each edge is measured against the last one kept, not against its neighbour, so a chain of
    // close edges does not collapse: 0, 0.3 and 0.6 give 0 and 0.6.
    std::sort(edges.begin(), edges.end());
    std::vector<double> out;
    for (double e : edges)
        if (out.empty() || e - out.back() >= kSnap)
            out.push_back(e);
    return out;
}

// Finds the kept edge that stands for a value. Snap keeps the lowest edge of a cluster, so the
// match lies at the value or less than kSnap below it: with edges 0 and 0.6, the value 0.3 gives
// index 0.
int IndexOf(const std::vector<double>& edges, double value)
{
    // The tiny addition shuts out an edge exactly kSnap below, which Snap kept as a line of its
    // own: with edges 10 and 10.5, the value 10.5 must give the second one.
    auto it = std::lower_bound(edges.begin(), edges.end(), value - kSnap + 1e-9);
    if (it == edges.end())
        return int(edges.size()) - 1;
    return int(it - edges.begin());
}

// A rectangle with neither frame nor fill would show nothing, so it adds no edges and takes no
// place.
bool IsTableItem(const TfrxPreparedItem& item)
{
    return item.Kind == TfrxItemKind::Text || (item.Kind == TfrxItemKind::Rect && (item.Frame.Any() || item.Fill.isValid()));
}

} // namespace

const TfrxGridCell* TfrxGrid::CoveringCell(int row, int col) const
{
    // Only the combined index is checked, so col must stay below the column count: in a grid of 4
    // columns, (0, 4) is the same place as (1, 0).
    const size_t at = size_t(row) * ColWidths.size() + size_t(col);
    return at < Cover.size() && Cover[at] >= 0 ? &Cells[size_t(Cover[at])] : nullptr;
}

const TfrxGridCell* TfrxGrid::CellAt(int row, int col) const
{
    const TfrxGridCell* c = CoveringCell(row, col);
    // A place inside a span is covered but starts no cell, so the position has to match as well.
    return c && c->Row == row && c->Col == col ? c : nullptr;
}

TfrxGrid BuildGrid(const TfrxPreparedPages& pages, int fromPage, int toPage)
{
    TfrxGrid grid;
    std::vector<double> xs;
    std::vector<double> ys;
    double pageTop = 0;
    std::vector<double> pageTops;
    for (int p = fromPage; p <= toPage; ++p) {
        pageTops.push_back(pageTop);
        for (const TfrxPreparedItem& item : pages.Page(p).Items) {
            // This filter has to let through the same items as the second pass, since that pass
            // looks their edges up in xs and ys. Pictures add edges too, although they get no
            // cell.
            if (!IsTableItem(item) && item.Kind != TfrxItemKind::Image)
                continue;
            xs.push_back(item.Rect.left());
            xs.push_back(item.Rect.right());
            // Vertical places are shifted by the heights of the pages before: with a first page
            // 297 high, an item at 20 on the second lies at 317.
            ys.push_back(pageTop + item.Rect.top());
            ys.push_back(pageTop + item.Rect.bottom());
        }
        pageTop += pages.Page(p).Height;
    }
    xs = Snap(xs);
    ys = Snap(ys);
    // A table needs two edges each way. Without items, or with items that all shrink to one line,
    // the grid stays empty and the pictures are left out too.
    if (xs.size() < 2 || ys.size() < 2)
        return grid;
    grid.Left = xs.front();
    grid.Top = ys.front();
    for (size_t i = 1; i < xs.size(); ++i)
        grid.ColWidths.push_back(xs[i] - xs[i - 1]);
    for (size_t i = 1; i < ys.size(); ++i)
        grid.RowHeights.push_back(ys[i] - ys[i - 1]);

    // Items by page, then by their place; a place already taken gets the
    // text added below the first.
    std::map<std::pair<int, int>, size_t> starts;
    std::vector<std::vector<char>> taken(grid.RowHeights.size(), std::vector<char>(grid.ColWidths.size(), 0));
    for (int p = fromPage; p <= toPage; ++p) {
        const double top = pageTops[size_t(p - fromPage)];
        for (const TfrxPreparedItem& item : pages.Page(p).Items) {
            const bool image = item.Kind == TfrxItemKind::Image;
            if (!IsTableItem(item) && !image)
                continue;
            // An item that begins on the very last edge would get an index one past the last row
            // or column, so it is moved back into that last one.
            const int r0 = std::min(IndexOf(ys, top + item.Rect.top()), int(grid.RowHeights.size()) - 1);
            const int c0 = std::min(IndexOf(xs, item.Rect.left()), int(grid.ColWidths.size()) - 1);
            if (image) {
                grid.Images.push_back(&item);
                grid.ImageAt.emplace_back(r0, c0);
                continue;
            }
            // The end is exclusive. An item thinner than kSnap has both edges merged into one, and
            // still gets one row and one column.
            const int r1 = std::max(r0 + 1, IndexOf(ys, top + item.Rect.bottom()));
            const int c1 = std::max(c0 + 1, IndexOf(xs, item.Rect.right()));
            const QString text = pages.ItemText(item);
            if (taken[size_t(r0)][size_t(c0)]) {
                // Only places where a cell starts are in this map, so texts are joined when both
                // items begin at the same place. A text over a framed rectangle thus lands in the
                // rectangle's cell, whose Item stays the rectangle.
                if (auto it = starts.find({r0, c0}); it != starts.end() && !text.isEmpty()) {
                    QString& t = grid.Cells[it->second].Text;
                    t = t.isEmpty() ? text : t + QLatin1Char('\n') + text;
                }
                continue;
            }
            TfrxGridCell cell;
            cell.Row = r0;
            cell.Col = c0;
            cell.Item = &item;
            cell.Text = text;
            // The span stops before a place another item holds.
            int rowEnd = r0 + 1, colEnd = c0 + 1;
            // Width is settled first, on the top row alone; then a further row is added only if it
            // is free across that whole width. An item of 3 columns and 2 rows whose third column
            // is taken on top becomes 2 by 2 if both places below are free.
            while (colEnd < c1 && !taken[size_t(r0)][size_t(colEnd)])
                ++colEnd;
            bool free = true;
            while (rowEnd < r1 && free) {
                for (int c = c0; c < colEnd && free; ++c)
                    free = !taken[size_t(rowEnd)][size_t(c)];
                if (free)
                    ++rowEnd;
            }
            cell.RowSpan = rowEnd - r0;
            cell.ColSpan = colEnd - c0;
            for (int r = r0; r < rowEnd; ++r)
                for (int c = c0; c < colEnd; ++c)
                    taken[size_t(r)][size_t(c)] = 1;
            // The index holds while cells are only appended. The sort below changes the order, and
            // the map is not used after it.
            starts[{r0, c0}] = grid.Cells.size();
            grid.Cells.push_back(cell);
        }
    }
    std::sort(grid.Cells.begin(), grid.Cells.end(),
              [](const TfrxGridCell& a, const TfrxGridCell& b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; });
    // Filled after the sort because it stores positions in the sorted list. Spans never overlap,
    // thanks to the taken marks, so no place is written twice.
    grid.Cover.assign(grid.RowHeights.size() * grid.ColWidths.size(), -1);
    for (size_t i = 0; i < grid.Cells.size(); ++i) {
        const TfrxGridCell& c = grid.Cells[i];
        for (int r = c.Row; r < c.Row + c.RowSpan; ++r)
            for (int k = c.Col; k < c.Col + c.ColSpan; ++k)
                grid.Cover[size_t(r) * grid.ColWidths.size() + size_t(k)] = int(i);
    }
    return grid;
}
