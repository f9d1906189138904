#pragma once
// The prepared pages of a report: for each page its size and the items
// placed on it, in millimetres from the page's top left corner. The
// preview, the printer and every export draw or write these items; none of
// them looks at the template again.

#include "platform/report/ReportObjects.h"

#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class QPainter;

enum class TfrxItemKind { Text, Rect, Line, Ellipse, RoundRect, Image, Picture, Bars };

struct TfrxPreparedItem {
    TfrxItemKind Kind = TfrxItemKind::Text;
    QRectF Rect; // mm on the page; a line runs from its top left to its bottom right
    QString ObjectName;
    // Text: the lines as laid out, the font and alignment. TotalPagesMark
    // stands where the page count goes once the document is complete.
    QString Text;
    QStringList Lines;
    TfrxFont Font;
    TfrxHAlign HAlign = TfrxHAlign::Left;
    TfrxVAlign VAlign = TfrxVAlign::Top;
    double Padding = 0;
    double Rotation = 0;
    bool HasTotalPages = false;
    // The value behind a text that is one expression (numbers export as numbers).
    QVariant Value;
    QString DisplayFormat;
    // Frame, fill, line pen.
    TfrxFrame Frame;
    QColor Fill;
    QColor PenColor = Qt::black;
    double PenWidth = 0.5; // points
    Qt::PenStyle PenStyle = Qt::SolidLine;
    // Pictures.
    QImage Image;
    std::shared_ptr<QPicture> Vector;
    bool KeepAspectRatio = true;
    bool Center = true;
    bool Stretched = true;
    // Bars: module widths from the left, alternating bar and space.
    std::vector<int> Modules;
};

struct TfrxPreparedPage {
    double Width = 210, Height = 297; // mm as printed
    bool Landscape = false;
    // Where the body printed last ends (mm from the page's top): a page
    // prepared after it on the same page goes on from there.
    double BodyEnd = 0;
    std::vector<TfrxPreparedItem> Items;
    // The items of the page footer printed on it, [FooterBegin, FooterEnd)
    // of Items (none: -1), and where that footer starts: a page prepared
    // after it on the same page puts its own footer in that one's place, or
    // keeps its body above it.
    int FooterBegin = -1, FooterEnd = -1;
    double FooterTop = 0;
};

// The character that stands for the page count until the document is done.
inline constexpr QChar kTotalPagesMark = QChar(0xE000);

class TfrxFontMeasures;

class TfrxPreparedPages {
public:
    TfrxPreparedPages();
    ~TfrxPreparedPages();
    TfrxPreparedPages(const TfrxPreparedPages&) = default;
    TfrxPreparedPages& operator=(const TfrxPreparedPages&) = default;
    TfrxPreparedPages(TfrxPreparedPages&&) = default;
    TfrxPreparedPages& operator=(TfrxPreparedPages&&) = default;

    int Count() const { return int(FPages.size()); }
    bool IsEmpty() const { return FPages.empty(); }
    TfrxPreparedPage& Page(int index) { return FPages[size_t(index)]; }
    const TfrxPreparedPage& Page(int index) const { return FPages[size_t(index)]; }
    TfrxPreparedPage& AddPage(double width, double height, bool landscape);
    void Clear() { FPages.clear(); }

    // The text of an item as shown: the page count filled in.
    QString ItemText(const TfrxPreparedItem& item) const;
    QStringList ItemLines(const TfrxPreparedItem& item) const;
    // Every text of a page (tests, exports), in item order.
    QStringList PageTexts(int index) const;
    // The items of a page made by the object of that name.
    std::vector<const TfrxPreparedItem*> ItemsOf(int index, const QString& objectName) const;

    // Draws a page into the painter's device, scaled so that the page fills
    // `target` (device pixels).
    void RenderPage(int index, QPainter& painter, const QRectF& target) const;
    // A page as an image at the given resolution (dots per inch).
    QImage PageImage(int index, double dpi, QColor background = Qt::white) const;

    // Text layout shared by the engine (heights) and the renderer: the lines
    // a text breaks into within a width (mm), the height of one line (mm)
    // and the width of a text (mm), measured with the fonts of this document.
    QStringList LayoutTextLines(const QString& text, const TfrxFont& font, double width, bool wordWrap) const;
    double TextLineHeight(const TfrxFont& font) const;
    double TextWidth(const QString& text, const TfrxFont& font) const;
    // The fonts the document's texts are measured and drawn with, each with
    // the widths it measured: a print asks for the same few again and again.
    TfrxFontMeasures& Fonts() const { return *FFonts; }

private:
    std::vector<TfrxPreparedPage> FPages;
    std::shared_ptr<TfrxFontMeasures> FFonts;
};

// A number of any of the integer or real types (what exports write as a number).
bool IsNumberVariant(const QVariant& value);

