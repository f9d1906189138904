/*
 * Collects a document in memory as paragraphs of runs and turns it into WordprocessingML when it
 * is saved. Insert and PasteClipboard append runs to the last paragraph; a run carries either text
 * with its font or an index into FPictures. BuildDocument then puts the pictures into a package,
 * walks the paragraphs and writes the XML through the helpers at the top. Margins have to be set
 * before a picture is pasted, because its size is worked out from the page at that moment and
 * stored.
 */
#include "platform/report/WordDocument.h"

#include "platform/report/ReportErrors.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kEmuPerTwip = 635.0; // 914,400 an inch, 1,440 twips an inch

int PointsToTwips(float points)
{
    return static_cast<int>(std::lround(double(points) * 20.0));
}

// Gives the values that w:jc takes, where justified text is called "both". Left leaves the switch
// by break, so it shares the final return with a number outside the enum.
QString AlignName(TWordAlign align)
{
    switch (align) {
    case TWordAlign::Center: return QStringLiteral("center");
    case TWordAlign::Right: return QStringLiteral("right");
    case TWordAlign::Justify: return QStringLiteral("both");
    case TWordAlign::Left: break;
    }
    return QStringLiteral("left");
}

// Writes the run properties. Bold, italic and strike are switches whose mere presence turns them
// on, so nothing is written for a style that is off.
void WriteRunFont(QXmlStreamWriter& w, const TWordFont& font)
{
    w.writeStartElement(QStringLiteral("w:rPr"));
    if (font.Bold)
        w.writeEmptyElement(QStringLiteral("w:b"));
    if (font.Italic)
        w.writeEmptyElement(QStringLiteral("w:i"));
    if (font.StrikeThrough)
        w.writeEmptyElement(QStringLiteral("w:strike"));
    // The schema fixes the order: size, then underline.
    w.writeEmptyElement(QStringLiteral("w:sz"));
    // Sizes are stored in half points, so 12 becomes 24 and 10.5 becomes 21. Finer fractions are
    // rounded: 10.3 gives 20.6 and is written as 21.
    w.writeAttribute(QStringLiteral("w:val"), QString::number(std::lround(font.Size * 2)));
    // The same size again for complex scripts such as Arabic or Hebrew, which do not take theirs
    // from w:sz.
    w.writeEmptyElement(QStringLiteral("w:szCs"));
    w.writeAttribute(QStringLiteral("w:val"), QString::number(std::lround(font.Size * 2)));
    if (font.Underline) {
        w.writeEmptyElement(QStringLiteral("w:u"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
    }
    w.writeEndElement(); // rPr
}

// Splits the text at tabs, since a tab is an element of its own beside w:t. "A\tB" becomes a w:t
// with A, a w:tab and a w:t with B. Characters gather in piece until a tab or the end flushes
// them, so both halves of a surrogate pair land in the same w:t.
void WriteText(QXmlStreamWriter& w, const QString& text)
{
    QString piece;
    const auto flush = [&] {
        // Leading, trailing or doubled tabs leave nothing between them, and no empty w:t is
        // written for that.
        if (piece.isEmpty())
            return;
        w.writeStartElement(QStringLiteral("w:t"));
        // Without this attribute spaces at the ends of a piece may be dropped when the document is
        // read, for example those on either side of a tab.
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(piece);
        w.writeEndElement();
        piece.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
            flush();
            w.writeEmptyElement(QStringLiteral("w:tab"));
        } else if (c.unicode() >= 0x20 || c.isSurrogate()) {
            piece += c;
        } // other control characters have no place in the text
    }
    flush();
}

// Writes a picture that sits in the line like a character. The extent is in EMU and appears twice,
// for the frame in the text and for the shape inside it; both come from cx and cy so that they
// agree. Attributes written after writeEmptyElement belong to that element, so they must follow it
// before the next element is started.
void WritePicture(QXmlStreamWriter& w, const QString& relID, const QSize& extent, int id)
{
    const QString cx = QString::number(extent.width());
    const QString cy = QString::number(extent.height());
    w.writeStartElement(QStringLiteral("w:drawing"));
    w.writeStartElement(QStringLiteral("wp:inline"));
    for (const char* d : {"distT", "distB", "distL", "distR"})
        w.writeAttribute(QString::fromLatin1(d), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("wp:extent"));
    w.writeAttribute(QStringLiteral("cx"), cx);
    w.writeAttribute(QStringLiteral("cy"), cy);
    w.writeEmptyElement(QStringLiteral("wp:docPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(id));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(id));
    w.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    w.writeEmptyElement(QStringLiteral("a:graphicFrameLocks"));
    w.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("a:graphic"));
    w.writeStartElement(QStringLiteral("a:graphicData"));
    w.writeAttribute(QStringLiteral("uri"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    w.writeStartElement(QStringLiteral("pic:pic"));
    w.writeStartElement(QStringLiteral("pic:nvPicPr"));
    w.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(id));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(id));
    w.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    w.writeEndElement(); // nvPicPr
    w.writeStartElement(QStringLiteral("pic:blipFill"));
    w.writeEmptyElement(QStringLiteral("a:blip"));
    // Ties the drawing to the image stored in the package; relID must be the id the package gave
    // for this very picture.
    w.writeAttribute(QStringLiteral("r:embed"), relID);
    // Stretches the image over the whole shape, so the extent alone decides the size shown.
    w.writeStartElement(QStringLiteral("a:stretch"));
    w.writeEmptyElement(QStringLiteral("a:fillRect"));
    w.writeEndElement();
    w.writeEndElement(); // blipFill
    w.writeStartElement(QStringLiteral("pic:spPr"));
    w.writeStartElement(QStringLiteral("a:xfrm"));
    w.writeEmptyElement(QStringLiteral("a:off"));
    w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("a:ext"));
    w.writeAttribute(QStringLiteral("cx"), cx);
    w.writeAttribute(QStringLiteral("cy"), cy);
    w.writeEndElement(); // xfrm
    w.writeStartElement(QStringLiteral("a:prstGeom"));
    w.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    w.writeEmptyElement(QStringLiteral("a:avLst"));
    w.writeEndElement();
    w.writeEndElement(); // spPr
    w.writeEndElement(); // pic
    w.writeEndElement(); // graphicData
    w.writeEndElement(); // graphic
    w.writeEndElement(); // inline
    w.writeEndElement(); // drawing
}

} // namespace

TWord::TWord()
{
    Open(QStringLiteral("Normal"));
}

void TWord::Open(const QString& templateName)
{
    // Checked before anything is reset, which is what keeps the current document when the name is
    // refused.
    if (templateName.compare(QLatin1String("Normal"), Qt::CaseInsensitive) != 0)
        throw EReportError(QStringLiteral("The document template %1 is not known").arg(templateName));
    FPage = TDocxPage();
    // One empty paragraph must exist from the start: Current() takes the back of the vector, which
    // is undefined when the vector is empty.
    FParagraphs.assign(1, TParagraph());
    FPictures.clear();
}

float TWord::CentimetersToPoints(float centimetres)
{
    return static_cast<float>(double(centimetres) * 28.35);
}

// Changes the margins but not the paper size. Pictures already placed keep the extent computed
// from the earlier margins.
void TWord::Normalize()
{
    // 0.75 cm is 21.2625 points, which makes 425 twips.
    FPage.Top = PointsToTwips(CentimetersToPoints(0.75f));
    FPage.Bottom = PointsToTwips(CentimetersToPoints(0.2f));
    FPage.Left = PointsToTwips(CentimetersToPoints(0.5f));
    FPage.Right = PointsToTwips(CentimetersToPoints(0.5f));
    FPage.Gutter = PointsToTwips(CentimetersToPoints(0.0f));
    FPage.Header = PointsToTwips(CentimetersToPoints(1.27f));
    FPage.Footer = PointsToTwips(CentimetersToPoints(1.27f));
}

// Each line break adds a paragraph with the same alignment. "Title\r" splits into "Title" and an
// empty string, so it leaves a new empty paragraph for the next call to fill and align anew. An
// empty text still sets the alignment of the current paragraph.
void TWord::Insert(const QString& info, const TWordFont& font, TWordAlign align)
{
    Current().Align = align;
    QString text = info;
    // "\r\n" has to be replaced first; otherwise its two characters would count as two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            FParagraphs.emplace_back();
            Current().Align = align;
        }
        if (!lines.at(i).isEmpty())
            Current().Runs.push_back({lines.at(i), font, -1});
    }
}

void TWord::PasteClipboard(const QImage& picture, TWordAlign align)
{
    // This check and the PNG encoding come before the first change to the document, so a picture
    // that fails leaves it as it was.
    if (picture.isNull())
        throw EReportError(QStringLiteral("There is no picture to place"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        throw EReportError(QStringLiteral("The picture cannot be written as PNG"));
    // As large as the text area allows, its proportions kept.
    const double areaWidth = std::max(1, FPage.Width - FPage.Left - FPage.Right - FPage.Gutter) * kEmuPerTwip;
    // The lower bound of one twip keeps the area, and with it the scale, positive when the margins
    // take up the whole page.
    const double areaHeight = std::max(1, FPage.Height - FPage.Top - FPage.Bottom) * kEmuPerTwip;
    // The tighter direction decides, and small pictures are enlarged too. For 800 x 400 pixels in
    // an area of 6,000,000 x 9,000,000 EMU the ratios are 7,500 and 22,500, so the extent is
    // 6,000,000 x 3,000,000.
    const double scale = std::min(areaWidth / picture.width(), areaHeight / picture.height());
    const QSize extent(static_cast<int>(std::floor(picture.width() * scale)),
                       static_cast<int>(std::floor(picture.height() * scale)));
    FPictures.push_back({png, extent});
    Current().Align = align;
    // The index is that of the picture just appended, 0 for the first. A value of 0 or more is
    // what marks the run as a picture.
    Current().Runs.push_back({QString(), TWordFont(), static_cast<int>(FPictures.size()) - 1});
}

// An index out of range gives a default QSize, which is invalid (-1 by -1), rather than an error.
QSize TWord::PictureExtent(int index) const
{
    return index >= 0 && index < static_cast<int>(FPictures.size()) ? FPictures[size_t(index)].Extent : QSize();
}

QByteArray TWord::BuildDocument(TDocxPackage& package) const
{
    // Filled in the order of FPictures, so a run's picture index finds both the relationship id
    // and the extent.
    std::vector<QString> relIDs;
    for (const TPicture& picture : FPictures)
        relIDs.push_back(package.AddPng(picture.Png));
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("w:document"));
    WriteDocxNamespaces(w, !FPictures.empty());
    w.writeStartElement(QStringLiteral("w:body"));
    for (const TParagraph& paragraph : FParagraphs) {
        w.writeStartElement(QStringLiteral("w:p"));
        w.writeStartElement(QStringLiteral("w:pPr"));
        w.writeEmptyElement(QStringLiteral("w:jc"));
        w.writeAttribute(QStringLiteral("w:val"), AlignName(paragraph.Align));
        w.writeEndElement(); // pPr
        // A paragraph without runs still gets its w:p, which shows as a blank line.
        for (const TRun& run : paragraph.Runs) {
            w.writeStartElement(QStringLiteral("w:r"));
            if (run.Picture >= 0) {
                // Picture ids count from 1, so index 0 is written as "Picture 1".
                WritePicture(w, relIDs[size_t(run.Picture)], FPictures[size_t(run.Picture)].Extent, run.Picture + 1);
            } else {
                WriteRunFont(w, run.Font);
                WriteText(w, run.Text);
            }
            w.writeEndElement(); // r
        }
        w.writeEndElement(); // p
    }
    // The section properties must be the last element of the body, after the paragraphs.
    WriteDocxSection(w, FPage);
    w.writeEndElement(); // body
    w.writeEndElement(); // document
    w.writeEndDocument();
    return body;
}

QByteArray TWord::DocumentXml() const
{
    // A scratch package takes the pictures and hands out the ids; it is dropped with the call and
    // no file is written.
    TDocxPackage package;
    return BuildDocument(package);
}

void TWord::Save(const QString& fileName) const
{
    TDocxPackage package;
    // Has to run before the package is saved, because it is what adds the pictures to it.
    const QByteArray document = BuildDocument(package);
    package.Save(fileName, document);
}
