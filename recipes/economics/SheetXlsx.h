#pragma once
// A worksheet as a workbook file (.xlsx): the form in which the program
// stores a sheet, and which a desktop spreadsheet opens. Reading takes the
// first sheet of the workbook (its cells, formulas, number formats, bold
// type, column widths and hidden columns); writing gives a workbook of that
// one sheet, the formulas with their last results.
//
//   const QByteArray bytes = SaveSheetXlsx(sheet);
//   TSheetDocument copy;
//   LoadSheetXlsx(copy, bytes);   // ESheetFileError: not a workbook

#include "recipes/economics/SheetDocument.h"

#include <QByteArray>

// Replaces the sheet's content by the workbook's first sheet. Bytes that
// are no workbook, or a damaged one, raise ESheetFileError and leave the
// sheet as it was.
void LoadSheetXlsx(TSheetDocument& sheet, const QByteArray& bytes);
// Raises ESheetFileError when the workbook cannot be written.
QByteArray SaveSheetXlsx(const TSheetDocument& sheet);
