#pragma once
// A word-processing document (.docx) the program writes: a new document
// on the "Normal" page, its margins set, text typed with its font and its
// paragraph's alignment, and pictures placed in the text, saved whole or
// not at all (an older file of that name stays as it was when the save
// fails). The operations keep the names and the order of a document
// written by hand: the current paragraph is the last one, typing goes to
// its end, and a carriage return (or line feed) starts the next.
//
//   TWord word;
//   word.Open(QStringLiteral("Normal"));
//   word.Normalize();
//   word.Insert(title + QLatin1Char('\r'), {true}, TWordAlign::Center);
//   word.PasteClipboard(chart, TWordAlign::Center);
//   word.Save(fileName);   // EReportError when it cannot be written
//
// The picture of PasteClipboard is given, not taken from the clipboard:
// the program does not touch what the user copied.

#include "platform/report/DocxPackage.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// A paragraph's alignment, by the numbers word processors give them.
enum class TWordAlign { Left = 0, Center = 1, Right = 2, Justify = 3 };

struct TWordFont {
    bool Bold = false;
    bool Italic = false;
    bool StrikeThrough = false;
    bool Underline = false;
    double Size = 12; // points
};

class TWord {
public:
    // A blank document on the "Normal" page.
    TWord();

    // Starts a new document on a template; only "Normal" is known (A4
    // portrait, margins 2, 1.5, 2 and 3 cm from the top clockwise), any
    // other name throws EReportError and keeps the document.
    void Open(const QString& templateName);
    // The chart's page: margins 0.75 cm top, 0.2 bottom, 0.5 left and
    // right, no gutter, header and footer 1.27 cm from the edge.
    void Normalize();
    // Points of a length in centimetres (28.35 a centimetre).
    static float CentimetersToPoints(float centimetres);

    // Types the text at the end of the current paragraph with the font; the
    // paragraph takes the alignment. "\r", "\n" or "\r\n" end a paragraph,
    // a tab stays a tab.
    void Insert(const QString& info, const TWordFont& font, TWordAlign align);
    // Places the picture at the end of the current paragraph, which takes
    // the alignment, as large as the text area between the margins allows
    // with its proportions kept. A null picture throws EReportError.
    void PasteClipboard(const QImage& picture, TWordAlign align);

    // Writes the document (EReportError when it cannot).
    void Save(const QString& fileName) const;

    const TDocxPage& Page() const { return FPage; }
    // The size of the n-th picture in the document, in EMU (914,400 an inch).
    QSize PictureExtent(int index) const;
    // word/document.xml as Save writes it.
    QByteArray DocumentXml() const;

private:
    struct TRun {
        QString Text;
        TWordFont Font;
        int Picture = -1; // index into FPictures, or text
    };
    struct TParagraph {
        TWordAlign Align = TWordAlign::Left;
        std::vector<TRun> Runs;
    };
    struct TPicture {
        QByteArray Png;
        QSize Extent; // EMU
    };

    TParagraph& Current() { return FParagraphs.back(); }
    // The pictures go into the package; the document embeds them by the
    // relationship ids it gave.
    QByteArray BuildDocument(TDocxPackage& package) const;

    TDocxPage FPage;
    std::vector<TParagraph> FParagraphs;
    std::vector<TPicture> FPictures;
};
