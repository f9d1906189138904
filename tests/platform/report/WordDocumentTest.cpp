// The program's own word-processing documents, opened again with libzip
// and pugixml: a title line above a picture that fills the text width, the
// picture's part present and embedded by the document, the chart's page
// margins, and a save that cannot be written leaving nothing behind. Where
// LibreOffice is installed, it converts the document to PDF.
#include "platform/report/ReportErrors.h"
#include "platform/report/WordDocument.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pugixml.hpp>

using report_test::ZipMember;

namespace {

// The picture is drawn the same way on each call, so a test can compare a stored copy with a fresh
// one. Its 800 by 500 size is the ratio that the extent check relies on.
QImage ChartPicture()
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(image.rect().adjusted(2, 2, -2, -2));
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(20, 480, 780, 20);
    return image;
}

// A parse failure is recorded but does not end the test: the caller goes on with whatever was
// loaded, and lookups of absent nodes give null nodes and empty strings. The message shows the
// first 200 bytes of the input.
pugi::xml_document Parse(const QByteArray& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size()))) << xml.left(200).constData();
    return doc;
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Joins the text of the paragraph's runs. A tab is an element of its own and not part of w:t, so
// "Год\tМесяц" reads back as "ГодМесяц".
QString ParagraphText(const pugi::xml_node& p)
{
    QString text;
    for (const pugi::xpath_node& t : p.select_nodes(".//w:t"))
        text += Utf8(t.node().child_value());
    return text;
}

class WordDocumentTest : public ::testing::Test {
protected:
    // The chart's document as its export writes it.
    TWord ChartDocument(const QString& title)
    {
        TWord word;
        // Open comes before Normalize because opening a template puts the page back to its
        // defaults, which would undo the chart's margins.
        word.Open(QStringLiteral("Normal"));
        word.Normalize();
        TWordFont font;
        font.Bold = true;
        font.Size = 14;
        // The carriage return ends the title's paragraph; without it the picture would not start a
        // paragraph of its own.
        word.Insert(title + QLatin1Char('\r'), font, TWordAlign::Center);
        word.PasteClipboard(ChartPicture(), TWordAlign::Center);
        return word;
    }

    // gtest makes a new fixture object for each test, so the tests can use the same file names
    // without meeting each other's files.
    std::unique_ptr<QTemporaryDir> Dir = testing_support::MakeTempDir();
};

// Follows the chain a reader of the format would take: content types, package relationships, the
// document's relationships, the picture's part and then the document that refers to it by id.
TEST_F(WordDocumentTest, TitleLineAbovePictureThatTheDocumentEmbeds)
{
    const QString title = QStringLiteral("Карта Шухарта. Кальций.");
    const QString file = Dir->filePath(QStringLiteral("Chart.docx"));
    ChartDocument(title).Save(file);

    EXPECT_TRUE(ZipMember(file, QStringLiteral("[Content_Types].xml")).contains("Extension=\"png\" ContentType=\"image/png\""));
    EXPECT_TRUE(ZipMember(file, QStringLiteral("_rels/.rels")).contains("Target=\"word/document.xml\""));

    // The picture's part, the very picture, under the id the document embeds.
    const pugi::xml_document rels = Parse(ZipMember(file, QStringLiteral("word/_rels/document.xml.rels")));
    // Takes the first relationship, so the picture's must come first in that part.
    const pugi::xml_node rel = rels.child("Relationships").child("Relationship");
    ASSERT_TRUE(rel);
    EXPECT_STREQ(rel.attribute("Type").value(), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
    const QString target = Utf8(rel.attribute("Target").value());
    // Targets in this part are relative to the word folder, hence the prefix.
    const QImage stored = QImage::fromData(ZipMember(file, QStringLiteral("word/") + target), "PNG");
    ASSERT_FALSE(stored.isNull()) << target.toStdString();
    EXPECT_EQ(stored.size(), QSize(800, 500));
    // The red line runs from (20, 480) to (780, 20), so its middle is (400, 250). The sampled
    // pixel lies on the line, and a blank white picture would not match.
    EXPECT_EQ(stored.pixelColor(400, 250), ChartPicture().pixelColor(400, 250));

    const pugi::xml_document doc = Parse(ZipMember(file, QStringLiteral("word/document.xml")));
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    const pugi::xml_node first = body.child("w:p");
    EXPECT_EQ(ParagraphText(first), title);
    EXPECT_STREQ(first.child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_TRUE(first.select_node(".//w:rPr/w:b"));
    // Word stores font sizes in half-points: the title's 14 points become 28.
    EXPECT_STREQ(first.select_node(".//w:rPr/w:sz").node().attribute("w:val").value(), "28");
    const pugi::xml_node second = first.next_sibling("w:p");
    EXPECT_STREQ(second.child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    // pugixml does not resolve namespaces and compares the prefixes as plain text, so the document
    // has to use exactly w, wp and a here.
    const pugi::xml_node blip = second.select_node(".//w:drawing/wp:inline//a:blip").node();
    ASSERT_TRUE(blip);
    // The id is what ties the drawing to the picture's part; a mismatch would leave the picture
    // without its data.
    EXPECT_STREQ(blip.attribute("r:embed").value(), rel.attribute("Id").value());

    // The chart's margins; the picture as wide as the text between them.
    const pugi::xml_node margins = body.child("w:sectPr").child("w:pgMar");
    // Margins are in twentieths of a point, at 28.35 points to the centimetre: 0.75 * 28.35 * 20 =
    // 425.25 gives 425, and 0.5 * 28.35 * 20 = 283.5 gives 284.
    EXPECT_EQ(margins.attribute("w:top").as_int(), 425);   // 0.75 cm
    EXPECT_EQ(margins.attribute("w:bottom").as_int(), 113); // 0.2 cm
    EXPECT_EQ(margins.attribute("w:left").as_int(), 284);   // 0.5 cm
    EXPECT_EQ(margins.attribute("w:right").as_int(), 284);
    EXPECT_EQ(margins.attribute("w:header").as_int(), 720); // 1.27 cm
    EXPECT_EQ(margins.attribute("w:gutter").as_int(), 0);
    const pugi::xml_node extent = second.select_node(".//wp:extent").node();
    // An A4 page is 11906 twentieths of a point wide, and one of these is 635 EMU. Without the two
    // side margins 11338 remain, which makes 7199630 EMU. The height follows from the picture's
    // ratio, 7199630 * 500 / 800 = 4499768; the tolerances leave room for rounding.
    const long long textWidth = (11906 - 2 * 284) * 635LL;
    EXPECT_NEAR(extent.attribute("cx").as_llong(), textWidth, 1);
    EXPECT_NEAR(extent.attribute("cy").as_llong(), textWidth * 500 / 800, 2);
}

TEST_F(WordDocumentTest, TypingEndsParagraphsAtLineBreaksAndKeepsTabs)
{
    TWord word;
    TWordFont plain;
    // The "\r\n" counts as one break, so this call ends one paragraph and leaves "Июнь" open for
    // the next call to continue.
    word.Insert(QStringLiteral("Год\tМесяц\r\nИюнь"), plain, TWordAlign::Right);
    word.Insert(QStringLiteral(" 2025\nконец"), plain, TWordAlign::Left);
    const pugi::xml_document doc = Parse(word.DocumentXml());
    std::vector<QString> texts;
    std::vector<std::string> aligns;
    for (pugi::xml_node p = doc.child("w:document").child("w:body").child("w:p"); p; p = p.next_sibling("w:p")) {
        texts.push_back(ParagraphText(p));
        aligns.emplace_back(p.child("w:pPr").child("w:jc").attribute("w:val").value());
    }
    // Fatal, because the lines below index three elements.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], QStringLiteral("ГодМесяц"));
    EXPECT_EQ(texts[1], QStringLiteral("Июнь 2025"));
    EXPECT_EQ(texts[2], QStringLiteral("конец"));
    // The second paragraph was begun with right alignment but continued with left, and the later
    // call decides.
    EXPECT_EQ(aligns, (std::vector<std::string>{"right", "left", "left"}));
    EXPECT_TRUE(doc.select_node("//w:p[1]//w:tab"));
    // Without pictures the document names no drawing namespaces.
    EXPECT_FALSE(word.DocumentXml().contains("xmlns:pic"));
}

TEST_F(WordDocumentTest, PointsOfCentimetresAndUnknownTemplates)
{
    EXPECT_FLOAT_EQ(TWord::CentimetersToPoints(1.0f), 28.35f);
    // The product is taken in double and then narrowed to float, which the expected value repeats.
    EXPECT_FLOAT_EQ(TWord::CentimetersToPoints(0.75f), static_cast<float>(0.75f * 28.35));
    EXPECT_FLOAT_EQ(TWord::CentimetersToPoints(0.0f), 0.0f);
    TWord word;
    word.Normalize();
    // The refusal must come before the page is touched: the top margin set by Normalize is still
    // 425 afterwards.
    EXPECT_THROW(word.Open(QStringLiteral("Letter")), EReportError);
    EXPECT_EQ(word.Page().Top, 425) << "a refused template keeps the document";
    word.Open(QStringLiteral("Normal"));
    EXPECT_EQ(word.Page().Top, TDocxPage().Top);
    // A null image has no size to scale to the text width and is refused with the same error type.
    EXPECT_THROW(word.PasteClipboard(QImage(), TWordAlign::Center), EReportError);
}

TEST_F(WordDocumentTest, FolderThatCannotBeWrittenGetsNothingAndAnOlderFileStays)
{
    // A file where the folder should be: nothing can be written below it.
    const QString notAFolder = Dir->filePath(QStringLiteral("exports"));
    {
        // The block closes the file, so its content is on disk before the save is tried and the
        // file is read again.
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    EXPECT_THROW(ChartDocument(QStringLiteral("Карта")).Save(notAFolder + QStringLiteral("/Chart.docx")), EReportError);
    // Listing the whole folder also catches a temporary file that a failed save might leave beside
    // the target.
    EXPECT_EQ(QDir(Dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("exports")});
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}

TEST_F(WordDocumentTest, LibreOfficeConvertsTheChartDocumentWhereInstalled)
{
    // LibreOffice with its word processor.
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The executable found on the path is often a link, so it is resolved to the program's real
    // folder, where the Writer library shows that the word processor is installed too.
    if (office.isEmpty() || !QFileInfo(QFileInfo(office).canonicalFilePath()).dir().exists(QStringLiteral("libswlo.so")))
        GTEST_SKIP() << "LibreOffice Writer is not installed";
    const QString file = Dir->filePath(QStringLiteral("Chart.docx"));
    ChartDocument(QStringLiteral("Карта Шухарта. Кальций.")).Save(file);
    QProcess convert;
    convert.setWorkingDirectory(Dir->path());
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + Dir->filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), Dir->path(), file});
    ASSERT_TRUE(convert.waitForFinished(testing_support::kPatienceMs));
    const QString pdf = Dir->filePath(QStringLiteral("Chart.pdf"));
    const QStringList pages = report_test::PdfPageTexts(pdf);
    // This also catches a conversion that ended without writing a PDF, since the list of pages is
    // then empty.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Карта Шухарта. Кальций.")));
    // The page as LibreOffice shows it, among the pictures of a run that keeps them.
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    const QString raster = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!shots.isEmpty() && !raster.isEmpty()) {
        QDir().mkpath(shots);
        // With -singlefile the name gets no page number, only the extension. The exit code is not
        // looked at, as the picture is for viewing and not part of the test.
        QProcess::execute(raster, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                   QStringLiteral("-singlefile"), pdf, QDir(shots).filePath(QStringLiteral("word-chart-document"))});
    }
}

} // namespace
