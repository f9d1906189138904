// Every export is opened again and its texts, numbers and pages checked.
#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportExport.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report_test;

namespace {

// Each test starts with a freshly prepared two-page report and its own folder. The protected base
// gives the tests direct use of Report.
class ReportExport : public ::testing::Test, protected TBandsReport {
protected:
    ReportExport() : TBandsReport(60, 20) {}
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely
        // on two pages: the counts of tables, page breaks and images below depend on it.
        ASSERT_TRUE(Report.PrepareReport());
        ASSERT_EQ(Report.PreparedPages().Count(), 2);
    }

    // Exports the prepared pages and returns the path for the test to open. The Cyrillic file name
    // also tries out paths beyond ASCII.
    QString Export(TfrxExportKind kind)
    {
        const QString file = Dir->filePath(QStringLiteral("Прайс") + ExportKindExtension(kind));
        ExportReport(Report.PreparedPages(), kind, file, QStringLiteral("Прайс-лист"));
        // The size of a file that does not exist is 0, so this covers a missing file as well as an
        // empty one. It is EXPECT because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QFileInfo(file).size() > 0);
        return file;
    }

    std::unique_ptr<QTemporaryDir> Dir = testing_support::MakeTempDir();
};

// RTF text with its Unicode escapes read back.
QString RtfPlainText(const QByteArray& rtf)
{
    // Latin-1 turns each byte into one character, so nothing is lost before the escapes are
    // replaced. Control words and braces stay in the result.
    QString text = QString::fromLatin1(rtf);
    static const QRegularExpression unicode(QStringLiteral("\\\\u(-?\\d+)\\?"));
    QString out;
    int last = 0;
    for (auto it = unicode.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QChar(ushort(m.captured(1).toShort()));
        last = int(m.capturedEnd());
    }
    // The tail after the last escape; without any escape this is the whole text.
    return out + text.mid(last);
}

} // namespace

TEST_F(ReportExport, PdfHoldsEveryPageWithItsTexts)
{
    const QStringList pages = PdfPageTexts(Export(TfrxExportKind::PDF));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Прайс-лист, стр. 1 из 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Наименование")));
    // The space after the number keeps "Сырьё 10" from matching. The check at the end needs it
    // too, to show that the first row is not on page 2.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Сырьё 1 ")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Итого по группе: 1,890.00")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Прайс-лист, стр. 2 из 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Всего: 17,010.00")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Сырьё 1 ")));
}

TEST_F(ReportExport, XlsxHasTheTextsAsStringsAndTheValuesAsNumbers)
{
    const QString file = Export(TfrxExportKind::XLSX);
    const QString strings = XmlTexts(ZipMember(file, QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_TRUE(strings.contains(QStringLiteral("Наименование")));
    EXPECT_TRUE(strings.contains(QStringLiteral("Сырьё 60")));
    // The total shares its text with a caption, so it is exported as a string with its formatting,
    // unlike the prices.
    EXPECT_TRUE(strings.contains(QStringLiteral("Всего: 17,010.00")));
    const QByteArray sheet = ZipMember(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    // A price is a number cell (no shared string) with its display format.
    EXPECT_TRUE(sheet.contains("<v>619.5</v>"));
    EXPECT_TRUE(ZipMember(file, QStringLiteral("xl/styles.xml")).contains("#,##0.00"));
    EXPECT_TRUE(sheet.contains("<mergeCell"));
}

TEST_F(ReportExport, DocxAndOdtHoldATablePerPage)
{
    const QString docx = Export(TfrxExportKind::DOCX);
    const QByteArray document = ZipMember(docx, QStringLiteral("word/document.xml"));
    const QString docxText = XmlTexts(document);
    EXPECT_TRUE(docxText.contains(QStringLiteral("Сырьё 37")));
    EXPECT_TRUE(docxText.contains(QStringLiteral("Итого по группе: 9,450.00")));
    // The closing bracket keeps "<w:tblPr>" out of the count. Two tables need just one page break
    // between them.
    EXPECT_EQ(document.count("<w:tbl>"), 2);
    EXPECT_EQ(document.count("w:type=\"page\""), 1);
    EXPECT_FALSE(ZipMember(docx, QStringLiteral("[Content_Types].xml")).isEmpty());

    const QString odt = Export(TfrxExportKind::ODT);
    // Compared whole, so even a line break after the type would fail.
    EXPECT_EQ(ZipMember(odt, QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
    const QByteArray content = ZipMember(odt, QStringLiteral("content.xml"));
    const QString odtText = XmlTexts(content);
    EXPECT_TRUE(odtText.contains(QStringLiteral("Сырьё 37")));
    EXPECT_TRUE(odtText.contains(QStringLiteral("Прайс-лист, стр. 2 из 2")));
    // The space after the name keeps "<table:table-row" and "<table:table-cell" out of the count.
    EXPECT_EQ(content.count("<table:table "), 2);
}

TEST_F(ReportExport, OdsIsOneSheetWithNumbers)
{
    const QString ods = Export(TfrxExportKind::ODS);
    EXPECT_EQ(ZipMember(ods, QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    const QByteArray content = ZipMember(ods, QStringLiteral("content.xml"));
    // Both pages go into a single sheet here, whereas ODT has a table for each page.
    EXPECT_EQ(content.count("<table:table "), 1);
    EXPECT_TRUE(content.contains("office:value=\"619.5\""));
    EXPECT_TRUE(XmlTexts(content).contains(QStringLiteral("Сырьё 60")));
}

TEST_F(ReportExport, RtfHoldsTheTextsAndAPageBreak)
{
    QFile file(Export(TfrxExportKind::RTF));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const QString text = RtfPlainText(rtf);
    // The brace closes the RTF group right after the text, which tells "Сырьё 5" from "Сырьё 50".
    EXPECT_TRUE(text.contains(QStringLiteral("Сырьё 5}")));
    EXPECT_TRUE(text.contains(QStringLiteral("Всего: 17,010.00")));
    // This counts each control word that begins with \page, so a word such as \pagebb in the
    // output would also raise it.
    EXPECT_EQ(rtf.count("\\page"), 1);
}

TEST_F(ReportExport, JpegWritesAnImagePerPage)
{
    const QString file = Export(TfrxExportKind::JPEG);
    // The second image carries a "_2" before the extension. Export has already required a file
    // under the plain name.
    const QStringList names = JpegFileNames(file, 2);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[1].endsWith(QStringLiteral("Прайс_2.jpg")));
    for (const QString& name : names) {
        const QImage image(name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(1240, 1754)); // A4 at 150 dots per inch
        // Not a blank page: the header line is dark.
        bool dark = false;
        // Looks at every second row of the upper quarter, about 438 rows, and stops at the first
        // dark pixel.
        for (int x = 0; x < image.width() && !dark; ++x)
            for (int y = 0; y < image.height() / 4 && !dark; y += 2)
                dark = image.pixelColor(x, y).lightness() < 100;
        EXPECT_TRUE(dark) << name.toStdString();
    }
}

TEST_F(ReportExport, AFileThatCannotBeWrittenRaisesAnError)
{
    // Every kind must turn a missing folder into EReportError. EXPECT_THROW goes on after a
    // failure, so the streamed name tells which kind broke.
    for (TfrxExportKind kind : ExportKinds())
        EXPECT_THROW(ExportReport(Report.PreparedPages(), kind, QStringLiteral("/nonexistent/folder/out") + ExportKindExtension(kind)),
                     EReportError)
            << ExportKindName(kind).toStdString();
}
