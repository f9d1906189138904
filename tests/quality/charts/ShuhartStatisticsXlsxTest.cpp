// The yearly statistics' workbook read back with the program's own .xlsx
// reader: the status line, the titles, one row per line with numbers as
// numbers and "нет данных" as text, the year colours and the frame in the
// styles; a folder that cannot be written gets nothing and an older file
// keeps its bytes.
#include "platform/xlsx/XlsxReader.h"
#include "quality/charts/ShuhartStatistics.h"
#include "quality/charts/ShuhartStatisticsXlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include <zip.h>

namespace {

// Writes the yearly statistics to a workbook in a temporary folder and checks the file in two
// ways. Cell values are read back through the program's own reader, while colours, widths and the
// selected cell are looked up as plain text in the XML parts that ZipPart unpacks from the
// archive. The last test aims the writer at a path that cannot exist and checks that it throws and
// leaves the folder as it was.
QByteArray ZipPart(const QString& file, const char* name)
{
    int error = 0;
    zip_t* zip = zip_open(file.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    // A file that does not open, like a part that is not found, gives an empty array, so the text
    // searches on it fail in the test itself.
    if (!zip)
        return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(zip, name, 0)) {
            // The buffer gets its full unpacked size before the read, then shrinks to the bytes
            // really read; a read error returns a negative count, which becomes 0.
            data.resize(qsizetype(st.size));
            data.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, data.data(), st.size))));
            zip_fclose(f);
        }
    zip_close(zip);
    return data;
}

std::vector<TMonthStatistics> Lines()
{
    // Two years call for both year colours, the middle line has no data, and 5 of 10 outside gives
    // a stability of exactly 0.
    return {{2024, 9, TStabilityParam{20, 1}}, {2025, 1, std::nullopt}, {2025, 2, TStabilityParam{10, 5}}};
}

TEST(ShuhartStatisticsXlsxTest, StatusTitlesAndOneRowPerLineOnTheColourOfItsYear)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Statistics.xlsx"));
    const QString status = QStringLiteral("Статистический анализ кальция за 2024-2025 год");
    WriteStatisticsWorkbook(file, status, Lines());

    TXlsxWorkbook book(file);
    ASSERT_EQ(book.SheetCount(), 1);
    const TXlsxSheet& sheet = book.Sheet(0);
    // Rows and columns count from 1, so the status line stands in B1 and A1 stays empty.
    EXPECT_EQ(sheet.Cell(1, 2).AsText(), status);
    EXPECT_TRUE(sheet.Cell(1, 1).IsEmpty());
    const QStringList titles{QStringLiteral("Год"), QStringLiteral("Название месяца"),
                             QStringLiteral("Число всех образцов"), QStringLiteral("Число вышедших образцов"),
                             QStringLiteral("Стабильность процесса")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(sheet.Cell(2, c + 1).AsText(), titles.at(c));
    // One status row, one row of titles and three lines make five.
    ASSERT_EQ(sheet.LastRow(), 5);
    struct Row {
        double Year;
        const char* Month;
        std::optional<double> Samples, Outside, Stability;
    } rows[] = {{2024, "Сентябрь", 20, 1, 0.7136}, {2025, "Январь", {}, {}, {}}, {2025, "Февраль", 10, 5, 0}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const Row& want = rows[r];
        EXPECT_EQ(sheet.Cell(r + 3, 1).Kind, TXlsxCell::ckNumber);
        EXPECT_EQ(sheet.Cell(r + 3, 1).Number, want.Year);
        EXPECT_EQ(sheet.Cell(r + 3, 2).AsText(), QString::fromUtf8(want.Month));
        const std::optional<double> figures[] = {want.Samples, want.Outside, want.Stability};
        for (int c = 0; c < 3; ++c) {
            const TXlsxCell& cell = sheet.Cell(r + 3, c + 3);
            // Tests whether a figure is present, not its value: the stability of 0 in the last
            // line must be a number, not the words for no data.
            if (figures[c]) {
                ASSERT_EQ(cell.Kind, TXlsxCell::ckNumber);
                EXPECT_NEAR(cell.Number, *figures[c], 1e-9);
            } else {
                EXPECT_EQ(cell.AsText(), QStringLiteral("нет данных"));
            }
        }
    }

    // The fills of the status line, the titles and both kinds of year; the
    // grey inner lines of the frame; the column widths; A3 selected.
    const QByteArray styles = ZipPart(file, "xl/styles.xml");
    for (const char* rgb : {"FFFFFF00", "FFD1D1D1", "FFD9FFD9", "FFFFFFD9", "FF969696"})
        EXPECT_TRUE(styles.contains(rgb)) << rgb;
    const QByteArray sheetXml = ZipPart(file, "xl/worksheets/sheet1.xml");
    // On failure the start of the sheet's XML is printed, to show what was written instead.
    EXPECT_TRUE(sheetXml.contains("sqref=\"A3\"")) << sheetXml.left(600).constData();
    for (const char* width : {"width=\"5.7109375\"", "width=\"14.7109375\"", "width=\"22.7109375\""})
        EXPECT_TRUE(sheetXml.contains(width)) << width;
}

TEST(ShuhartStatisticsXlsxTest, FolderThatCannotBeWrittenGetsNothingAndAnOlderFileStays)
{
    QTemporaryDir dir;
    // A plain file stands where the folder should be, so nothing can be created below it, whatever
    // rights the user running the test has.
    const QString notAFolder = dir.filePath(QStringLiteral("exports"));
    {
        // The inner block closes the file, so its bytes are on disk before the writer runs.
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    EXPECT_THROW(WriteStatisticsWorkbook(notAFolder + QStringLiteral("/Statistics.xlsx"), QString(), Lines()),
                 EStatisticsWorkbookError);
    // The listing covers files and folders, so a partly written or temporary file left behind
    // would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("exports")});
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

} // namespace
