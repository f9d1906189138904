#pragma once
// The table behind the editable exports: the column and row edges of the
// text items of pages (edges closer than half a millimetre are one), and a
// cell for each item spanning the columns and rows it covers. Pages are
// stacked one below the other.

#include "platform/report/PreparedReport.h"

#include <vector>

struct TfrxGridCell {
    int Row = 0, Col = 0, RowSpan = 1, ColSpan = 1;
    const TfrxPreparedItem* Item = nullptr;
    QString Text; // with the page count filled in
};

struct TfrxGrid {
    double Left = 0, Top = 0;         // mm of the first edges (on the first page)
    std::vector<double> ColWidths;     // mm
    std::vector<double> RowHeights;    // mm
    std::vector<TfrxGridCell> Cells;   // by row, then column
    std::vector<const TfrxPreparedItem*> Images;
    std::vector<std::pair<int, int>> ImageAt; // row and column of each image

    // The cell that starts at row, col, or null; the cell that covers the
    // place (starting there or spanning over it), or null.
    const TfrxGridCell* CellAt(int row, int col) const;
    const TfrxGridCell* CoveringCell(int row, int col) const;

    std::vector<int> Cover; // per place (row * columns + col): index of its cell, -1
};

TfrxGrid BuildGrid(const TfrxPreparedPages& pages, int fromPage, int toPage);
