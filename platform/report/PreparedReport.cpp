/*
 * Lays out text, draws prepared pages into a painter and answers questions about their items.
 * RenderPage scales the painter from hundredths of a millimetre to its target and passes each item
 * to DrawItem, which hands text to DrawText and frames to DrawFrame. Layout and drawing share one
 * store of measured fonts, so a text found to fit in LayoutTextLines has the same width when it is
 * drawn. The page count is put into a text at the moment it is asked for, so drawing and exporting
 * belong after the last page has been added.
 */
#include "platform/report/PreparedReport.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Drawing and measuring work in hundredths of a millimetre, so that fonts
// get whole pixel sizes fine enough for any zoom or printer.
constexpr double kUnitsPerMm = 100.0;
// A point is 1/72 inch, so 10 points are 3.528 mm, which MakeFont rounds to 353 units.
constexpr double kMmPerPoint = 25.4 / 72.0;

// The size is set in pixels, here units, because a point size would bring in the resolution of the
// device. Unhinted advances grow evenly with the size, so a width measured here still holds under
// the scale RenderPage sets. The colour is no part of the font; DrawText sets it as the pen.
QFont MakeFont(const TfrxFont& f)
{
    QFont font(f.Name);
    // A pixel size must be above zero, so a zero or tiny size becomes one unit.
    font.setPixelSize(std::max(1, int(std::lround(f.Size * kMmPerPoint * kUnitsPerMm))));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setStrikeOut(f.StrikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// A font with its metrics and the widths it has measured: a print asks
// for the same few fonts again and again, and for the width of a text first
// while it is laid out and then again when it is drawn.
class TFontMeasure {
public:
    explicit TFontMeasure(const QFont& font) : FFont(font), FMetrics(font) {}

    const QFont& Font() const { return FFont; }
    const QFontMetricsF& Metrics() const { return FMetrics; }

    // Measures a text once and then answers from the table. When the table holds kMaxWidths texts,
    // the next new one empties it whole, and texts still in use are measured again. The width is
    // returned by value, so emptying takes nothing from earlier callers.
    double Width(const QString& text)
    {
        auto it = FWidths.constFind(text);
        if (it != FWidths.cend())
            return *it;
        // Bounded, so that a long session does not keep every text it printed.
        if (FWidths.size() >= kMaxWidths)
            FWidths.clear();
        const double width = FMetrics.horizontalAdvance(text);
        FWidths.insert(text, width);
        return width;
    }

private:
    static constexpr qsizetype kMaxWidths = 20000;
    QFont FFont;
    QFontMetricsF FMetrics;
    QHash<QString, double> FWidths;
};

// One bit for each switch: bold with underline gives 1 | 4 = 5.
int StyleBits(const TfrxFont& f)
{
    return int(f.Bold) | int(f.Italic) << 1 | int(f.Underline) << 2 | int(f.StrikeOut) << 3;
}

} // namespace

// Asked for once per text laid out and drawn: the few fonts of a document
// are looked through in a short list, the one asked for last first.
class TfrxFontMeasures {
public:
    // Name, size and style are compared exactly, so 10 and 10.5 points are two entries, while a
    // different colour is not. The reference outlives later calls: the vector may move its
    // entries, but the measure stays where its unique_ptr points. DrawText relies on this when it
    // compares addresses.
    TFontMeasure& Measure(const TfrxFont& f)
    {
        const int style = StyleBits(f);
        const auto same = [&](const TEntry& e) { return e.Size == f.Size && e.Style == style && e.Name == f.Name; };
        if (FLast < FFonts.size() && same(FFonts[FLast]))
            return *FFonts[FLast].Measure;
        for (FLast = 0; FLast < FFonts.size(); ++FLast)
            if (same(FFonts[FLast]))
                return *FFonts[FLast].Measure;
        // A search without a match leaves FLast at the size of the list, which is the index of the
        // entry added here.
        FFonts.push_back(TEntry{f.Name, f.Size, style, std::make_unique<TFontMeasure>(MakeFont(f))});
        return *FFonts[FLast].Measure;
    }

private:
    struct TEntry {
        QString Name;
        double Size;
        int Style;
        std::unique_ptr<TFontMeasure> Measure;
    };
    std::vector<TEntry> FFonts;
    size_t FLast = 0;
};

namespace {

QString TrimRight(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

// A width of 0.5 points gives 17.6 units. The floor of one unit, 0.01 mm, keeps a zero width from
// becoming Qt's cosmetic pen, which is one pixel wide at any scale.
double PenUnits(double points)
{
    return std::max(points * kMmPerPoint * kUnitsPerMm, 1.0);
}

QRectF ToUnits(const QRectF& r)
{
    return QRectF(r.x() * kUnitsPerMm, r.y() * kUnitsPerMm, r.width() * kUnitsPerMm, r.height() * kUnitsPerMm);
}

// What the painter holds already, so that a page of cells does not set the
// same font again for each of them.
struct TPainterState {
    // Compared by address, not owned. It has to match the font really set, so a font change inside
    // a save and restore pair would leave it wrong.
    const TFontMeasure* Font = nullptr;
};

// The stroke is centred on the edge of r, so half of the pen's width falls outside. The pen stays
// set afterwards, and DrawText may use it for a later item.
void DrawFrame(QPainter& p, const QRectF& r, const TfrxFrame& frame)
{
    if (!frame.Any())
        return;
    // A solid frame all round is one closed stroke whose mitred corners
    // cover what the squared ends of four sides would.
    if (frame.Top && frame.Bottom && frame.Left && frame.Right && frame.Style == Qt::SolidLine) {
        p.setPen(QPen(frame.Color, PenUnits(frame.Width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // With a brush set, drawRect would fill the inside and cover the content drawn before the
        // frame.
        if (p.brush().style() != Qt::NoBrush)
            p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        return;
    }
    // The sides in one stroke; the painter keeps a pen that is set again.
    QLineF sides[4];
    int n = 0;
    if (frame.Top)
        sides[n++] = QLineF(r.topLeft(), r.topRight());
    if (frame.Bottom)
        sides[n++] = QLineF(r.bottomLeft(), r.bottomRight());
    if (frame.Left)
        sides[n++] = QLineF(r.topLeft(), r.bottomLeft());
    if (frame.Right)
        sides[n++] = QLineF(r.topRight(), r.bottomRight());
    p.setPen(QPen(frame.Color, PenUnits(frame.Width), frame.Style, Qt::SquareCap));
    p.drawLines(sides, n);
}

// A 4000 by 2000 source stretched with its aspect into a 3000 by 3000 target becomes 3000 by 1500
// and, centred, starts 750 below the top. Without stretching, keepAspect has no effect, and a
// centred source larger than the target starts outside it, so the image branch clips first.
QRectF FitRect(const QSizeF& source, const QRectF& target, bool keepAspect, bool center, bool stretched)
{
    // An empty source has no proportions to scale by.
    if (source.isEmpty())
        return target;
    QSizeF size = source;
    if (stretched)
        size = keepAspect ? source.scaled(target.size(), Qt::KeepAspectRatio) : target.size();
    QPointF at = target.topLeft();
    if (center)
        at += QPointF((target.width() - size.width()) / 2, (target.height() - size.height()) / 2);
    return QRectF(at, size);
}

// The lines come already broken; nothing is wrapped here. A first pass finds where each line
// starts and whether the block stays within r, then font, pen and clip are set, and the last loop
// draws.
void DrawText(QPainter& p, TPainterState& state, TfrxFontMeasures& fonts, const QRectF& r, const TfrxPreparedItem& item,
              const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    TFontMeasure& measure = fonts.Measure(item.Font);
    const double pad = item.Padding * kUnitsPerMm;
    QRectF box = r.adjusted(pad, pad, -pad, -pad);
    const double lineHeight = measure.Metrics().lineSpacing();
    const double total = lineHeight * lines.size();
    // A block taller than its box starts above it when centred: three lines of 400 in a box 1000
    // high make 1200, so y lies 100 above the box.
    double y = box.top();
    if (item.VAlign == TfrxVAlign::Center)
        y += (box.height() - total) / 2;
    else if (item.VAlign == TfrxVAlign::Bottom)
        y += box.height() - total;
    // Each line is drawn on its baseline from where its alignment puts it;
    // the clip to the object is only set where a line would reach out of it.
    std::vector<double> xs;
    xs.reserve(lines.size());
    // Turned text counts as outside from the start, so it gets the save and restore that also undo
    // its translation and rotation.
    bool inside = item.Rotation == 0 && y >= r.top() && y + total <= r.bottom();
    for (const QString& line : lines) {
        // A left-aligned line needs its width just for the inside test; once that has failed, the
        // measuring is skipped.
        const double width = item.HAlign == TfrxHAlign::Left && !inside ? 0 : measure.Width(line);
        double x = box.left();
        if (item.HAlign == TfrxHAlign::Center)
            x += (box.width() - width) / 2;
        else if (item.HAlign == TfrxHAlign::Right)
            x += box.width() - width;
        inside = inside && x >= r.left() && x + width <= r.right();
        xs.push_back(x);
    }
    // This comes before the save below, so that the restore keeps the font and state stays true.
    if (state.Font != &measure) {
        p.setFont(measure.Font());
        state.Font = &measure;
    }
    // Text is filled with the pen's colour: a frame's pen of that colour
    // serves as well, and the PDF writer is not told of a new pen for each cell.
    const QPen& pen = p.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || pen.color() != item.Font.Color)
        p.setPen(item.Font.Color);
    const bool clip = !inside;
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    if (item.Rotation == 90 || item.Rotation == 270 || item.Rotation == 180) {
        // Turned text is laid out in the turned box around the object's centre.
        const QRectF turned = item.Rotation == 180 ? QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height())
                                                   : QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width());
        // The padding is equal on all sides, so the centre of r is also that of the box. For a
        // quarter turn width and height change places: a box 500 wide and 2000 high is laid out as
        // 2000 wide and 500 high around the origin.
        p.translate(r.center());
        // QPainter turns clockwise for positive angles, so with the minus 90 reads upwards and 270
        // downwards.
        p.rotate(item.Rotation == 180 ? 180 : -item.Rotation);
        y = turned.top();
        if (item.VAlign == TfrxVAlign::Center)
            y += (turned.height() - total) / 2;
        else if (item.VAlign == TfrxVAlign::Bottom)
            y += turned.height() - total;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double width = item.HAlign == TfrxHAlign::Left ? 0 : measure.Width(lines.at(i));
            xs[i] = turned.left();
            if (item.HAlign == TfrxHAlign::Center)
                xs[i] += (turned.width() - width) / 2;
            else if (item.HAlign == TfrxHAlign::Right)
                xs[i] += turned.width() - width;
        }
    }
    // Drawing at a point takes the baseline, hence the ascent added to the line's top. An empty
    // line is not drawn but still takes its height.
    const double ascent = measure.Metrics().ascent();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            p.drawText(QPointF(xs[i], y + ascent), lines.at(i));
        y += lineHeight;
    }
    if (clip)
        p.restore();
}

// Fill comes first, then the content, then the frame over both. Clip and brush are put back before
// the next item, while a changed pen stays.
void DrawItem(QPainter& p, TPainterState& state, const TfrxPreparedPages& pages, const TfrxPreparedItem& item)
{
    const QRectF r = ToUnits(item.Rect);
    switch (item.Kind) {
    case TfrxItemKind::Text:
    case TfrxItemKind::Rect:
        if (item.Fill.isValid() && item.Fill.alpha() > 0)
            p.fillRect(r, item.Fill);
        if (item.Kind == TfrxItemKind::Text)
            DrawText(p, state, pages.Fonts(), r, item, pages.ItemLines(item));
        DrawFrame(p, r, item.Frame);
        break;
    case TfrxItemKind::Line:
        p.setPen(QPen(item.PenColor, PenUnits(item.PenWidth), item.PenStyle, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case TfrxItemKind::Ellipse:
    case TfrxItemKind::RoundRect:
        p.setPen(QPen(item.PenColor, PenUnits(item.PenWidth), item.PenStyle));
        p.setBrush(item.Fill.isValid() ? QBrush(item.Fill) : QBrush(Qt::NoBrush));
        if (item.Kind == TfrxItemKind::Ellipse)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 2 * kUnitsPerMm, 2 * kUnitsPerMm);
        p.setBrush(Qt::NoBrush);
        break;
    case TfrxItemKind::Image:
        if (item.Fill.isValid())
            p.fillRect(r, item.Fill);
        if (!item.Image.isNull()) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            // The natural size follows the image's own resolution: 600 pixels at 300 dpi are 50.8
            // mm, or 5080 units. The floor of 1 dpi avoids dividing by zero when the image states
            // no resolution.
            const QSizeF natural(item.Image.width() * 25.4 / std::max(1.0, item.Image.dotsPerMeterX() * 0.0254) * kUnitsPerMm,
                                 item.Image.height() * 25.4 / std::max(1.0, item.Image.dotsPerMeterY() * 0.0254) * kUnitsPerMm);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(FitRect(natural, r, item.KeepAspectRatio, item.Center, item.Stretched), item.Image);
            p.restore();
        }
        DrawFrame(p, r, item.Frame);
        break;
    case TfrxItemKind::Picture:
        if (item.Vector && !item.Vector->boundingRect().isEmpty()) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            const QRectF source = item.Vector->boundingRect();
            const QRectF target = FitRect(source.size(), r, item.KeepAspectRatio, item.Center, true);
            // These act on the picture from the last to the first: its corner goes to the origin,
            // it is scaled, then moved to the target. A picture whose bounds do not start at zero
            // thus still lands in place.
            p.translate(target.topLeft());
            p.scale(target.width() / source.width(), target.height() / source.height());
            p.translate(-source.topLeft());
            p.drawPicture(0, 0, *item.Vector);
            p.restore();
        }
        DrawFrame(p, r, item.Frame);
        break;
    case TfrxItemKind::Bars: {
        int total = 0;
        for (int m : item.Modules)
            total += m;
        if (total == 0)
            break;
        // Modules 2, 1, 1, 3 across 700 units make one module 100 wide: bar to 200, gap to 300,
        // bar to 400, gap to 700.
        const double module = r.width() / total;
        double x = r.left();
        bool bar = true;
        for (int m : item.Modules) {
            if (bar)
                p.fillRect(QRectF(x, r.top(), m * module, r.height()), Qt::black);
            x += m * module;
            bar = !bar;
        }
        break;
    }
    }
}

} // namespace

// The reference holds until the next AddPage or Clear, since the vector may move its pages when it
// grows.
TfrxPreparedPage& TfrxPreparedPages::AddPage(double width, double height, bool landscape)
{
    TfrxPreparedPage page;
    page.Width = width;
    page.Height = height;
    page.Landscape = landscape;
    FPages.push_back(std::move(page));
    return FPages.back();
}

// The mark is replaced in a copy, so the item keeps it and a later call gives the count of that
// time.
QString TfrxPreparedPages::ItemText(const TfrxPreparedItem& item) const
{
    if (!item.HasTotalPages)
        return item.Text;
    QString text = item.Text;
    return text.replace(kTotalPagesMark, QString::number(Count()));
}

// The line breaks stay those found with the mark in place; the lines are not laid out again for
// the number.
QStringList TfrxPreparedPages::ItemLines(const TfrxPreparedItem& item) const
{
    if (!item.HasTotalPages)
        return item.Lines;
    QStringList lines = item.Lines;
    for (QString& line : lines)
        line.replace(kTotalPagesMark, QString::number(Count()));
    return lines;
}

QStringList TfrxPreparedPages::PageTexts(int index) const
{
    QStringList texts;
    for (const TfrxPreparedItem& item : Page(index).Items)
        if (item.Kind == TfrxItemKind::Text)
            texts.append(ItemText(item));
    return texts;
}

// The pointers lead into the page's own Items and go stale when that list changes.
std::vector<const TfrxPreparedItem*> TfrxPreparedPages::ItemsOf(int index, const QString& objectName) const
{
    std::vector<const TfrxPreparedItem*> items;
    for (const TfrxPreparedItem& item : Page(index).Items)
        if (item.ObjectName.compare(objectName, Qt::CaseInsensitive) == 0)
            items.push_back(&item);
    return items;
}

// A page 210 mm wide is 21000 units, so a target of 2100 pixels gives a scale of 0.1. Width and
// height are scaled separately, so a target of other proportions distorts the page.
void TfrxPreparedPages::RenderPage(int index, QPainter& painter, const QRectF& target) const
{
    const TfrxPreparedPage& page = Page(index);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / (page.Width * kUnitsPerMm), target.height() / (page.Height * kUnitsPerMm));
    painter.setClipRect(QRectF(0, 0, page.Width * kUnitsPerMm, page.Height * kUnitsPerMm));
    // Fresh for each page, because the restore below takes back the font as well.
    TPainterState state;
    for (const TfrxPreparedItem& item : page.Items)
        DrawItem(painter, state, *this, item);
    painter.restore();
}

// A4 at 96 dpi becomes 794 by 1123 pixels, and at least one pixel each way is kept. The resolution
// is stored in the image too, so that its size in millimetres can be found again.
QImage TfrxPreparedPages::PageImage(int index, double dpi, QColor background) const
{
    const TfrxPreparedPage& page = Page(index);
    const QSize size(std::max(1, int(std::lround(page.Width / 25.4 * dpi))),
                     std::max(1, int(std::lround(page.Height / 25.4 * dpi))));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(background);
    QPainter painter(&image);
    RenderPage(index, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Judges by the stored type, not the content: a bool or a string of digits is not a number here.
bool IsNumberVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// Copies of the document share this store through the pointer, and even const methods add fonts
// and widths to it.
TfrxPreparedPages::TfrxPreparedPages() : FFonts(std::make_shared<TfrxFontMeasures>()) {}

TfrxPreparedPages::~TfrxPreparedPages() = default;

double TfrxPreparedPages::TextLineHeight(const TfrxFont& font) const
{
    return FFonts->Measure(font).Metrics().lineSpacing() / kUnitsPerMm;
}

double TfrxPreparedPages::TextWidth(const QString& text, const TfrxFont& font) const
{
    return FFonts->Measure(font).Width(text) / kUnitsPerMm;
}

// An empty text gives one empty line, not an empty list. Without wordWrap the text breaks at its
// line ends alone and the width is ignored.
QStringList TfrxPreparedPages::LayoutTextLines(const QString& text, const TfrxFont& font, double width, bool wordWrap) const
{
    TfrxFontMeasures& fonts = *FFonts;
    // A text of one line that fits, as most cells are, is its own layout.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && (!wordWrap || fonts.Measure(font).Width(text) <= width * kUnitsPerMm))
        return QStringList{text};
    QString normal = text;
    // The pair goes first; replacing the single return before it would turn one line end into two.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normal.split(QLatin1Char('\n'));
    if (!wordWrap)
        return paragraphs;
    TFontMeasure& measure = fonts.Measure(font);
    const QFontMetricsF& fm = measure.Metrics();
    const double limit = width * kUnitsPerMm;
    QStringList lines;
    static const QRegularExpression spaces(QStringLiteral("(\\s+)"));
    for (const QString& para : paragraphs) {
        // A paragraph that fits keeps its trailing blanks, while wrapped lines lose theirs.
        if (measure.Width(para) <= limit) {
            lines.append(para);
            continue;
        }
        // Words with the blanks that follow them; a line breaks before a
        // word that does not fit, a word wider than the line breaks by letters.
        QString line;
        // If "one two" fits and "one two three" does not, the words are "one ", "two " and
        // "three", and the lines become "one two" and "three".
        int pos = 0;
        while (pos < para.size()) {
            QRegularExpressionMatch m = spaces.match(para, pos);
            const int end = m.hasMatch() ? int(m.capturedEnd()) : int(para.size());
            const QString word = para.mid(pos, end - pos);
            pos = end;
            const QString candidate = line + word;
            // Trailing blanks are left out of the measure, so a blank at the edge forces no break.
            // The metrics are asked directly, which keeps these fragments out of the width table.
            if (fm.horizontalAdvance(TrimRight(candidate)) <= limit || line.isEmpty()) {
                if (line.isEmpty() && fm.horizontalAdvance(word.trimmed()) > limit) {
                    // Break the long word.
                    QString piece;
                    for (const QChar c : word) {
                        // A piece takes at least one character, so a width narrower than a letter
                        // still moves on and adds no empty lines.
                        if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > limit) {
                            lines.append(piece);
                            piece.clear();
                        }
                        piece += c;
                    }
                    // The rest of the word stays open, so the next word can join it on the same
                    // line.
                    line = piece;
                } else {
                    line = candidate;
                }
            } else {
                lines.append(TrimRight(line));
                line = word;
            }
        }
        lines.append(TrimRight(line));
    }
    return lines;
}
