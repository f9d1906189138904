#pragma once
// The parts every word-processing document (.docx) of the program has:
// the content types, the package's and the document's relationships, the
// section's page, and its pictures under word/media. The report engine's
// DOCX export and the document writer TWord build word/document.xml and
// hand it here.

#include <QByteArray>
#include <QString>
#include <vector>

class QXmlStreamWriter;

// The page of a section, in twips (1/1440 inch).
struct TDocxPage {
    int Width = 11906; // A4
    int Height = 16838;
    int Top = 1134;
    int Right = 850;
    int Bottom = 1134;
    int Left = 1701;
    int Header = 708;
    int Footer = 708;
    int Gutter = 0;
};

// The namespaces of word/document.xml: the text's, and with pictures also
// those of the relationships and the drawings.
void WriteDocxNamespaces(QXmlStreamWriter& w, bool pictures);
// The section's properties (w:sectPr): page size, orientation (landscape
// when wider than high) and margins.
void WriteDocxSection(QXmlStreamWriter& w, const TDocxPage& page);

class TDocxPackage {
public:
    // A PNG picture part; the relationship id by which the document embeds it.
    QString AddPng(const QByteArray& png);
    // Writes the package with the document, whole or not at all
    // (EReportError).
    void Save(const QString& fileName, const QByteArray& documentXml) const;

private:
    struct TMedia {
        QString RelID;
        QString Target; // under word/
        QByteArray Data;
    };
    std::vector<TMedia> FMedia;
};
