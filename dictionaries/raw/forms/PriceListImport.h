#pragma once
// Prices of a price list from an .xlsx workbook: the first worksheet read
// from the identifier cell and the value cell down to the last used row,
// one price a row. An identifier is the external id of a raw material of
// the list (compared upper-cased, blanks around it dropped); the value is
// the row's price in its own currency. The plan lists what it takes and
// every row it skips with the reason; applying it changes the rows in
// memory, and the caller writes them in one save, or drops the plan.
//
// An empty identifier matches nothing (raws without an external id are not
// all one raw).
//
//   TPriceImportPlan plan = PlanPriceImport(fileName, "A2", "C2", *list);
//   if (plan.Error.isEmpty() && userAgrees(plan)) { ApplyPriceImport(plan, *list); dct->Save(nullptr); }

#include <QString>
#include <vector>

class TPriceList;
class TRaw;
class TXlsxSheet;
class TQltDct;

struct TPriceImportLine {
    int Row = 0;
    QString ID;
    double Value = 0;
    int HotRawID = 0;
};

struct TPriceImportSkip {
    int Row = 0;
    QString ID;
    QString Reason;
};

struct TPriceImportPlan {
    std::vector<TPriceImportLine> Lines;
    std::vector<TPriceImportSkip> Skipped;
    // Why nothing at all can be imported (the workbook, the cells, empty
    // columns); empty when the plan may be applied.
    QString Error;
    // What the user is shown: the count taken and each skipped row.
    QString Report() const;
};

// The identifier and value cells of a name such as "A2" and "AD2".
QString CheckExcelCellNames(const QString& idCell, const QString& valueCell);

// Reads the workbook and matches its rows to the list's rows.
TPriceImportPlan PlanPriceImport(const QString& fileName, const QString& idCell, const QString& valueCell,
                                 TPriceList& list);
TPriceImportPlan PlanPriceImport(const TXlsxSheet& sheet, const QString& idCell, const QString& valueCell,
                                 TPriceList& list);
// Sets the planned prices on the rows (nothing is written); the count set.
int ApplyPriceImport(const TPriceImportPlan& plan, TPriceList& list);

// Nutrient values of one raw (a price-list row) from a workbook: an
// identifier is the external id of a nutrient of the nutrient dictionary
// (upper-cased both); an identifier that matches none is listed, once.
struct TRawQltImportLine {
    int Row = 0;
    int QltID = 0;
    double Value = 0;
};

struct TRawQltImportPlan {
    std::vector<TRawQltImportLine> Lines;
    std::vector<TPriceImportSkip> Skipped;
    // Upper-cased identifiers without a nutrient, in the order met.
    std::vector<QString> Unmatched;
    QString Error;
    QString Report() const;
};

TRawQltImportPlan PlanRawQltImport(const TQltDct* nutrients, const QString& fileName, const QString& idCell,
                                   const QString& valueCell);
TRawQltImportPlan PlanRawQltImport(const TQltDct* nutrients, const TXlsxSheet& sheet, const QString& idCell,
                                   const QString& valueCell);
// The values set on the raw (no longer by formula), then its formulas run
// with the calculation system; nothing is written. The count set.
int ApplyRawQltImport(const TRawQltImportPlan& plan, TRaw& raw, int calcSystem);
