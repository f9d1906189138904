#pragma once
// TBrevantaExporter: the compositions of recipes in one customer's nine-
// column sheet: for each recipe and each raw material with a positive
// share the recipe's number and designation, the raw material's key and
// name and its contribution of dry matter to the recipe (share × dry
// matter / 100, rounded to the line's digits; the programme's value of the
// raw material where the line has none). One blank row separates the
// recipes. The sheet is written as an .xlsx workbook.
//
//   TBrevantaExporter exporter;
//   exporter.Prepare(db, {rcp1, rcp2}, settings.PrintRawInDescendingOrder);
//   if (exporter.RowCount() > 0) exporter.WriteXlsx(fileName);

#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

class TFbDatabase;

PABULON_EXCEPTION_CLASS(EBrevantaExport, Exception)

class TBrevantaExporter {
public:
    static constexpr int kColumns = 9;
    using TRow = std::array<QVariant, kColumns>; // an invalid value: an empty cell

    // Reads the lines of the recipes (document ids, written into the
    // statement as integers) and fills the rows below the header.
    void Prepare(TFbDatabase* db, const std::vector<int>& recipeIDs, bool printRawInDescendingOrder);
    // The sheet rows below the header, blank separators included.
    int RowCount() const { return static_cast<int>(FDataBlock.size()); }
    const std::vector<TRow>& DataBlock() const { return FDataBlock; }
    // The header texts of columns A to I.
    static std::array<QString, kColumns> Headers();
    // Writes the header, the rows and the column widths; raises EBrevantaExport.
    void WriteXlsx(const QString& fileName) const;

    // Prepares and writes; false (no file) when the recipes have no line.
    static bool Run(TFbDatabase* db, const std::vector<int>& recipeIDs, bool printRawInDescendingOrder,
                    const QString& fileName);

private:
    std::vector<TRow> FDataBlock;
};
