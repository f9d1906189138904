/*
 * Assembles a .docx file from a finished document.xml and the pictures it embeds. A caller adds
 * its pictures first and writes the returned relationship ids into the document, using the two
 * free functions for the namespaces and the page, then calls Save. Save adds the content types and
 * relationships by which a reader finds each part, and leaves the zip work to TOfficePackage.
 * FMedia ties ids, part names and picture bytes together.
 */
#include "platform/report/DocxPackage.h"

#include "platform/report/OfficePackage.h"

#include <QXmlStreamWriter>

namespace {

// These strings are identifiers compared character by character, not addresses to fetch. The
// second one serves both as the r namespace and as the start of the picture relationship type.
const QString kRelationships = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kOfficeRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// A part takes its type from its extension unless an Override names it. document.xml needs the
// Override, since its extension alone would make it plain XML.
QByteArray ContentTypes(bool pictures)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (pictures)
        xml += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    xml += "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "</Types>";
    return xml;
}

// The reader's entry point: this relationship leads from the package root to the main document.
QByteArray PackageRelationships()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
           "Target=\"word/document.xml\"/></Relationships>";
}

} // namespace

// Call it right after starting the root element, while attributes can still be added. A document
// with pictures must pass true, or its r, wp, a and pic prefixes stay undeclared and the XML
// cannot be read.
void WriteDocxNamespaces(QXmlStreamWriter& w, bool pictures)
{
    w.writeAttribute(QStringLiteral("xmlns:w"), QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    if (!pictures)
        return;
    w.writeAttribute(QStringLiteral("xmlns:r"), kOfficeRel);
    w.writeAttribute(QStringLiteral("xmlns:wp"),
                     QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
    w.writeAttribute(QStringLiteral("xmlns:a"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"));
    w.writeAttribute(QStringLiteral("xmlns:pic"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
}

// For the document's last section this element belongs at the end of w:body, after the text.
void WriteDocxSection(QXmlStreamWriter& w, const TDocxPage& page)
{
    w.writeStartElement(QStringLiteral("w:sectPr"));
    // Attributes written after an empty element belong to it until the next element starts.
    w.writeEmptyElement(QStringLiteral("w:pgSz"));
    w.writeAttribute(QStringLiteral("w:w"), QString::number(page.Width));
    w.writeAttribute(QStringLiteral("w:h"), QString::number(page.Height));
    // Width and height must already be swapped for landscape; the attribute does not turn the
    // page. The default 11906 by 16838 gets none and so is portrait, while 16838 by 11906 is
    // marked landscape.
    if (page.Width > page.Height)
        w.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    // The values are written as twips without conversion: the default top margin of 1134 is 1134 /
    // 1440 = 0.7875 inch, about 20 mm.
    w.writeEmptyElement(QStringLiteral("w:pgMar"));
    w.writeAttribute(QStringLiteral("w:top"), QString::number(page.Top));
    w.writeAttribute(QStringLiteral("w:right"), QString::number(page.Right));
    w.writeAttribute(QStringLiteral("w:bottom"), QString::number(page.Bottom));
    w.writeAttribute(QStringLiteral("w:left"), QString::number(page.Left));
    w.writeAttribute(QStringLiteral("w:header"), QString::number(page.Header));
    w.writeAttribute(QStringLiteral("w:footer"), QString::number(page.Footer));
    w.writeAttribute(QStringLiteral("w:gutter"), QString::number(page.Gutter));
    w.writeEndElement(); // sectPr
}

QString TDocxPackage::AddPng(const QByteArray& png)
{
    // Numbers follow the count of pictures, and none is removed, so ids stay unique: the third
    // picture gets rIdImage3 and media/image3.png. The same bytes added twice become two parts.
    const int n = static_cast<int>(FMedia.size()) + 1;
    FMedia.push_back({QStringLiteral("rIdImage%1").arg(n), QStringLiteral("media/image%1.png").arg(n), png});
    return FMedia.back().RelID;
}

// Changes nothing in the object, so it can be called again for another file with the same
// pictures.
void TDocxPackage::Save(const QString& fileName, const QByteArray& documentXml) const
{
    TOfficePackage package;
    package.Add(QStringLiteral("[Content_Types].xml"), ContentTypes(!FMedia.empty()));
    package.Add(QStringLiteral("_rels/.rels"), PackageRelationships());
    package.Add(QStringLiteral("word/document.xml"), documentXml);
    // The document needs a relationships part of its own just for pictures; the test matches the
    // one that adds the PNG content type.
    if (!FMedia.empty()) {
        QByteArray rels;
        QXmlStreamWriter w(&rels);
        w.writeStartDocument(QStringLiteral("1.0"), true);
        w.writeStartElement(QStringLiteral("Relationships"));
        w.writeDefaultNamespace(kRelationships);
        for (const TMedia& media : FMedia) {
            w.writeEmptyElement(QStringLiteral("Relationship"));
            w.writeAttribute(QStringLiteral("Id"), media.RelID);
            w.writeAttribute(QStringLiteral("Type"), kOfficeRel + QStringLiteral("/image"));
            // Targets are relative to the folder of document.xml, so "media/image1.png" here is
            // the part "word/media/image1.png" below.
            w.writeAttribute(QStringLiteral("Target"), media.Target);
        }
        w.writeEndElement();
        w.writeEndDocument();
        package.Add(QStringLiteral("word/_rels/document.xml.rels"), rels);
        // PNG data is already compressed, so deflating it again would cost time and save next to
        // nothing.
        for (const TMedia& media : FMedia)
            package.Add(QStringLiteral("word/") + media.Target, media.Data, TOfficePackage::Stored);
    }
    package.Save(fileName);
}
