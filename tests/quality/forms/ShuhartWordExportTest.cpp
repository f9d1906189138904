// The chart written into a word-processing document as the chart window
// asks for it: the file chosen, the title line and the picture read back
// with libzip and pugixml, the information box, the chart's window active
// again; a folder that cannot be written gets the error box and nothing; a
// cancelled choice nothing at all.
#include "quality/forms/ShuhartWordExport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

namespace {

// Gives the unpacked bytes of one part of the archive. A missing archive, a missing part and a
// failed read all end as an empty array, which the callers notice when the XML or the picture does
// not load.
QByteArray ZipPart(const QString& file, const QString& name)
{
    int error = 0;
    zip_t* zip = zip_open(file.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray data;
    zip_stat_t st;
    const QByteArray n = name.toUtf8();
    if (zip_stat(zip, n.constData(), 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(zip, n.constData(), 0)) {
            data.resize(qsizetype(st.size));
            // The buffer is first made as large as the unpacked part and then cut to what was
            // really read; zip_fread returns -1 on an error, which becomes length 0.
            data.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, data.data(), st.size))));
            zip_fclose(f);
        }
    zip_close(zip);
    return data;
}

// Draws the same picture at each call, so a test can call it again for the expected size instead
// of keeping the first one.
QImage Chart()
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(40, 100, 560, 200), QColor(235, 235, 255));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(40, 380, 600, 20);
    return image;
}

class ShuhartWordExportTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(ShuhartWordExportTest, TitleAndPictureInTheChosenDocumentThenTheInformationBox)
{
    QWidget chartWindow;
    chartWindow.show();
    chartWindow.activateWindow();
    // The window must be active beforehand, or the later check that it is active again would say
    // nothing about the export.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chartWindow));
    const QString file = Dir.filePath(QStringLiteral("Chart.docx"));
    const QString title = QStringLiteral("Карта Шухарта. Кальций.");
    EXPECT_EQ(ExportChartToWord(&chartWindow, Chart(), title, [&](QWidget*) { return file; }),
              TChartExportResult::Exported);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chartWindow)) << "the keys back with the chart after the progress panel";
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Карта Шухарта успешно экспортирована в MS Word."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Information);

    const QByteArray xml = ZipPart(file, QStringLiteral("word/document.xml"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
    // pugixml matches names as written and resolves no namespaces, so the document has to use the
    // usual prefixes w, a and r.
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    QString firstLine;
    // A line of text may be split over several runs, so the w:t pieces of the first paragraph are
    // joined before comparing.
    for (const pugi::xpath_node& t : body.child("w:p").select_nodes(".//w:t"))
        firstLine += QString::fromUtf8(t.node().child_value());
    EXPECT_EQ(firstLine, title);
    // XPath counts from 1: the picture is expected in the second paragraph, right after the title.
    const pugi::xml_node blip = body.select_node("w:p[2]//a:blip").node();
    ASSERT_TRUE(blip);
    EXPECT_STREQ(body.select_node("w:p[2]/w:pPr/w:jc").node().attribute("w:val").value(), "center");

    pugi::xml_document rels;
    const QByteArray relsXml = ZipPart(file, QStringLiteral("word/_rels/document.xml.rels"));
    ASSERT_TRUE(rels.load_buffer(relsXml.constData(), size_t(relsXml.size())));
    // The blip names its picture only by a relationship id. The Target found under that id is
    // relative to word/, so media/a.png would be read from word/media/a.png.
    const pugi::xml_node rel =
        rels.child("Relationships").find_child_by_attribute("Relationship", "Id", blip.attribute("r:embed").value());
    ASSERT_TRUE(rel);
    const QImage stored =
        QImage::fromData(ZipPart(file, QStringLiteral("word/") + QString::fromUtf8(rel.attribute("Target").value())));
    EXPECT_EQ(stored.size(), Chart().size());
    // The point lies inside the filled rectangle and off the red line, which passes x = 300 at
    // about y = 213. An exact match needs the picture stored without loss.
    EXPECT_EQ(stored.pixelColor(300, 150), QColor(235, 235, 255));
}

TEST_F(ShuhartWordExportTest, FolderThatCannotBeWrittenOrCancelledChoice)
{
    const QString notAFolder = Dir.filePath(QStringLiteral("charts"));
    {
        // The block closes the file, so an empty plain file named charts is on disk before the
        // export tries to use it as a folder.
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ExportChartToWord(nullptr, Chart(), QStringLiteral("Карта"),
                                [&](QWidget*) { return notAFolder + QStringLiteral("/Chart.docx"); }),
              TChartExportResult::Failed);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Карту Шухарта не удалось экспортировать в MS Word."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Error);
    // The plain file is still the only entry, so the failed export left no half-written document
    // behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("charts")});

    Boxes.Clear();
    EXPECT_EQ(ExportChartToWord(nullptr, Chart(), QStringLiteral("Карта"), [](QWidget*) { return QString(); }),
              TChartExportResult::Cancelled);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

} // namespace
