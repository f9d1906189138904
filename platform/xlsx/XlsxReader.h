#pragma once
// Reading the values of an .xlsx workbook (Office Open XML spreadsheet):
// the worksheets, their cells with numbers, shared and inline strings,
// booleans and formula results, and whether a number is shown as a date by
// its number format. Nothing is evaluated or written. Other spreadsheet
// files (.xls, .xlsb, anything that is not such a package) are refused
// with EXlsxError and a message that says that only .xlsx is read.
//
// Only what the caller asks for is read: a sheet on its first use, each
// part of the package once. Rows and columns beyond the format's limits
// (1,048,576 rows, 16,384 columns) and packages that unpack to more bytes
// or cells than TXlsxLimits allows are refused with a clear EXlsxError.
// A part is unpacked and parsed a chunk at a time and its cells counted as
// they are met, so a package is refused as soon as reading reaches a limit
// and memory holds only what is kept of the cells, never a whole part.
// A number cell holds a finite number: what is written in it otherwise
// ("nan", "inf") reads as text.
//
//   TXlsxWorkbook book(fileName);
//   const TXlsxSheet& sheet = book.Sheet(0);
//   for (int row : sheet.UsedRows(first))
//       QString id = sheet.Cell(row, XlsxColumnIndex("A")).AsText();

#include "platform/base/Exceptions.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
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
    // A finite number, or text that reads as one (a point or a comma as
    // the decimal separator); false for anything else.
    bool TryNumber(double& value) const;
    // The date and time of a date cell (serial days).
    QDateTime AsDateTime(bool date1904 = false) const;
};

// The format's own limits.
constexpr int kXlsxMaxRows = 1'048'576;
constexpr int kXlsxMaxColumns = 16'384;

class TXlsxSheet {
public:
    QString Name;
    // Row and column numbers from 1; the used part is up to these.
    int LastRow() const { return FLastRow; }
    int LastColumn() const { return FLastColumn; }
    // An empty cell outside the used part or where nothing is written.
    const TXlsxCell& Cell(int row, int column) const;
    void SetCell(int row, int column, TXlsxCell cell);
    // The rows from fromRow on that hold a cell, in order: what a reader
    // walks instead of every number up to LastRow.
    std::vector<int> UsedRows(int fromRow = 1) const;

private:
    std::map<std::pair<int, int>, TXlsxCell> FCells;
    int FLastRow = 0;
    int FLastColumn = 0;
};

// What reading one workbook may take: the bytes of all the parts read,
// unpacked, and the cells of all the sheets read.
struct TXlsxLimits {
    qint64 MaxBytes = 64ll * 1024 * 1024;
    qint64 MaxCells = 1'000'000;
};

class TXlsxWorkbook {
public:
    // Opens the workbook and reads its list of sheets, shared strings and
    // styles; EXlsxError when it cannot.
    explicit TXlsxWorkbook(const QString& fileName, const TXlsxLimits& limits = {});
    ~TXlsxWorkbook();
    TXlsxWorkbook(const TXlsxWorkbook&) = delete;
    TXlsxWorkbook& operator=(const TXlsxWorkbook&) = delete;

    int SheetCount() const { return static_cast<int>(FEntries.size()); }
    QString SheetName(int index) const;
    // The sheet, read on its first use; EXlsxError when it cannot be.
    const TXlsxSheet& Sheet(int index) const;
    bool Date1904() const { return FDate1904; }

    // The message for a file of another kind than .xlsx.
    static QString OnlyXlsxMessage(const QString& fileName);

private:
    struct TPackage;
    struct TSheetEntry {
        QString Name;
        QString Path; // the part in the package
    };
    std::unique_ptr<TPackage> FPackage;
    std::vector<TSheetEntry> FEntries;
    mutable std::map<int, TXlsxSheet> FRead;
    bool FDate1904 = false;
};

// "A" -> 1, "AD" -> 30; 0 for anything but letters.
int XlsxColumnIndex(const QString& letters);
// A cell name ("AD3") split into column and row, both from 1; false when it
// is not one or lies beyond the format's limits.
bool XlsxParseCellName(const QString& name, int& column, int& row);
// Whether a number format code shows a date or time.
bool XlsxIsDateFormat(int numFmtId, const QString& formatCode);
