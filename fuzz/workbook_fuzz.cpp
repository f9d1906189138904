// The workbook reader on any file: it reads every sheet or refuses the file
// with EXlsxError, within its limits of bytes and cells (a sheet of empty
// cells is counted as it is read: run with -rss_limit_mb to hold memory to
// them), a row or column it gives lies within the format's limits, and a
// cell read as a number holds a finite one.
#include "FuzzSupport.h"

#include "platform/xlsx/XlsxReader.h"

#include <QFile>
#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzz_support::WorkDir() + QStringLiteral("/book.xlsx");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzz_support::Bytes(data, size));
    }
    try {
        const TXlsxWorkbook book(file, {8 * 1024 * 1024, 200'000});
        for (int i = 0; i < book.SheetCount(); ++i) {
            const TXlsxSheet& sheet = book.Sheet(i);
            if (sheet.LastRow() > kXlsxMaxRows || sheet.LastColumn() > kXlsxMaxColumns)
                fuzz_support::Broken("a cell beyond the format's limits was read");
            for (const int row : sheet.UsedRows())
                for (int column = 1; column <= std::min(sheet.LastColumn(), 4); ++column) {
                    const TXlsxCell& cell = sheet.Cell(row, column);
                    cell.AsText();
                    double number = 0;
                    if (cell.TryNumber(number) && !std::isfinite(number))
                        fuzz_support::Broken("a cell gave a number that is not finite");
                }
        }
    } catch (const EXlsxError&) {
    }
    return 0;
}
