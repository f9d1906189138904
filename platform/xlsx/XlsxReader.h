#pragma once
// Reading the values of an .xlsx workbook (Office Open XML spreadsheet):
// the worksheets, their cells with numbers, shared and inline strings,
// booleans and formula results, and whether a number is shown as a date by
// its number format. Nothing is evaluated or written. Other spreadsheet
// files (.xls, .xlsb, anything that is not such a package) are refused
// with EXlsxError and a message that says that only .xlsx is read.
//
//   TXlsxWorkbook book(fileName);
//   const TXlsxSheet& sheet = book.Sheet(0);
//   for (int row = first; row <= sheet.LastRow(); ++row)
//       QString id = sheet.Cell(row, XlsxColumnIndex("A")).AsText();

#include "platform/base/Exceptions.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <utility>
#include <vector>

PABULON_EXCEPTION_CLASS(EXlsxError, Exception)

struct TXlsxCell {
    enum TKind { ckEmpty, ckNumber, ckText, ckBool, ckError };
    TKind Kind = ckEmpty;
    double Number = 0;   // numbers, dates (serial days) and booleans
    QString Text;        // text, and the code of an error cell
    bool IsDate = false; // the cell's number format shows a date or time

    bool IsEmpty() const { return Kind == ckEmpty || (Kind == ckText && Text.trimmed().isEmpty()); }
    // The text a user sees for identifiers: text as is, whole numbers
    // without a fraction, others with up to 15 significant digits.
    QString AsText() const;
    // A number, or text that reads as one (a point or a comma as the
    // decimal separator); false for anything else.
    bool TryNumber(double& value) const;
    // The date and time of a date cell (serial days).
    QDateTime AsDateTime(bool date1904 = false) const;
};

class TXlsxSheet {
public:
    QString Name;
    // Row and column numbers from 1; the used part is up to these.
    int LastRow() const { return FLastRow; }
    int LastColumn() const { return FLastColumn; }
    // An empty cell outside the used part or where nothing is written.
    const TXlsxCell& Cell(int row, int column) const;
    void SetCell(int row, int column, TXlsxCell cell);

private:
    std::map<std::pair<int, int>, TXlsxCell> FCells;
    int FLastRow = 0;
    int FLastColumn = 0;
};

class TXlsxWorkbook {
public:
    // Reads the whole workbook; EXlsxError when it cannot.
    explicit TXlsxWorkbook(const QString& fileName);

    int SheetCount() const { return static_cast<int>(FSheets.size()); }
    const TXlsxSheet& Sheet(int index) const;
    bool Date1904() const { return FDate1904; }

    // The message for a file of another kind than .xlsx.
    static QString OnlyXlsxMessage(const QString& fileName);

private:
    std::vector<TXlsxSheet> FSheets;
    bool FDate1904 = false;
};

// "A" -> 1, "AD" -> 30; 0 for anything but letters.
int XlsxColumnIndex(const QString& letters);
// A cell name ("AD3") split into column and row, both from 1; false when it
// is not one.
bool XlsxParseCellName(const QString& name, int& column, int& row);
// Whether a number format code shows a date or time.
bool XlsxIsDateFormat(int numFmtId, const QString& formatCode);
