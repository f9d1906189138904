#pragma once
// The vocabulary of a worksheet: places and blocks of cells, what a cell
// holds and what it shows. Rows and columns count from 0.

#include "platform/base/Exceptions.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>

struct TSheetPos {
    int Row = 0;
    int Col = 0;
    friend bool operator==(const TSheetPos&, const TSheetPos&) = default;
};

// A block of cells, its corners included; empty when Bottom < Top or
// Right < Left.
struct TSheetRange {
    int Top = 0;
    int Left = 0;
    int Bottom = -1;
    int Right = -1;

    static TSheetRange Cell(int row, int col) { return {row, col, row, col}; }
    static TSheetRange Of(TSheetPos a, TSheetPos b)
    {
        return {std::min(a.Row, b.Row), std::min(a.Col, b.Col), std::max(a.Row, b.Row), std::max(a.Col, b.Col)};
    }
    bool IsEmpty() const { return Bottom < Top || Right < Left; }
    int RowCount() const { return IsEmpty() ? 0 : Bottom - Top + 1; }
    int ColCount() const { return IsEmpty() ? 0 : Right - Left + 1; }
    bool Contains(int row, int col) const { return row >= Top && row <= Bottom && col >= Left && col <= Right; }
    bool Contains(const TSheetRange& r) const { return !r.IsEmpty() && Contains(r.Top, r.Left) && Contains(r.Bottom, r.Right); }
    // The smallest block holding both (an empty one adds nothing).
    TSheetRange United(const TSheetRange& r) const
    {
        if (IsEmpty())
            return r;
        if (r.IsEmpty())
            return *this;
        return {std::min(Top, r.Top), std::min(Left, r.Left), std::max(Bottom, r.Bottom), std::max(Right, r.Right)};
    }
    friend bool operator==(const TSheetRange&, const TSheetRange&) = default;
};

// How a cell looks: its number format ("0.00", "#,##0", empty: general),
// bold type.
struct TSheetCellStyle {
    QString NumberFormat;
    bool Bold = false;
    bool IsDefault() const { return NumberFormat.isEmpty() && !Bold; }
    friend bool operator==(const TSheetCellStyle&, const TSheetCellStyle&) = default;
};

// What a cell holds as the user or the program put it.
struct TSheetCell {
    enum TKind { ckEmpty, ckNumber, ckText, ckBoolean, ckFormula };
    TKind Kind = ckEmpty;
    double Number = 0;
    // The text of a text cell; a formula without its leading "=".
    QString Text;
    TSheetCellStyle Style;

    static TSheetCell OfNumber(double v) { return {ckNumber, v, {}, {}}; }
    static TSheetCell OfText(const QString& s) { return {ckText, 0, s, {}}; }
    static TSheetCell OfFormula(const QString& f) { return {ckFormula, 0, f, {}}; }
    friend bool operator==(const TSheetCell&, const TSheetCell&) = default;
};

// What a cell shows: its own value or its formula's result. An error is
// one of the spreadsheet's error values ("#DIV/0!", "#REF!", "#NAME?").
struct TSheetValue {
    enum TKind { vkEmpty, vkNumber, vkText, vkBoolean, vkError };
    TKind Kind = vkEmpty;
    double Number = 0;
    // The text of a text value, or the name of an error.
    QString Text;
    friend bool operator==(const TSheetValue&, const TSheetValue&) = default;
};

// Where the cells beside a block go when cells are inserted or deleted:
// right / down on insertion, and from there back left / up on deletion.
enum class TSheetShift { Horizontal, Vertical };

// A stored worksheet that cannot be read (not a workbook, damaged). The
// message is the program's own text.
PABULON_EXCEPTION_CLASS(ESheetFileError, Exception)
