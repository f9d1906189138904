#pragma once
// A worksheet as a workbook file (.xlsx): the form in which the program
// stores a sheet, and which a desktop spreadsheet opens. Reading takes the
// first sheet of the workbook (its cells, formulas, number formats, bold
// type, column widths and hidden columns and rows); writing gives a workbook of that
// one sheet, the formulas with their last results.
//
//   const QByteArray bytes = SaveSheetXlsx(sheet);
//   TSheetDocument copy;
//   LoadSheetXlsx(copy, bytes);   // ESheetFileError: not a workbook

#include "recipes/model/economics/SheetDocument.h"

#include <QByteArray>

// What reading a workbook took.
struct TSheetXlsxReadStats {
    // The cells looked at: those the workbook gives a content or a look.
    qint64 CellsVisited = 0;
};

// Replaces the sheet's content by the workbook's first sheet. Bytes that
// are no workbook, a damaged one, one whose entries inflate beyond the
// bounds of a sheet, or one the reader fails on in any way raise
// ESheetFileError (the program's words) and leave the sheet as it was.
// The workbook is read in a child process: whatever the bytes hold, the
// program goes on.
void LoadSheetXlsx(TSheetDocument& sheet, const QByteArray& bytes, TSheetXlsxReadStats* stats = nullptr);
// Raises ESheetFileError when the workbook cannot be written.
QByteArray SaveSheetXlsx(const TSheetDocument& sheet);
