/*
 * Turns a schema into strokes, written once against ITechSketch and carried out either by a
 * QPainter or as SVG text. PaintSchema lays down the grid, then the links, then the elements, and
 * reaches the output solely through the sketch it is given. The painter sketch draws at once,
 * while the SVG sketch appends markup to FBody, which Document wraps in a root element. Because
 * both outputs paint in call order, later strokes cover earlier ones. A new kind of stroke has to
 * be implemented in both sketches, or screen and file will differ.
 */
#include "technology/forms/TechSketch.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSvgRenderer>
#include <algorithm>
#include <set>

const QColor TTechSchemaPainter::kLinkDragColour = QColor(0, 255, 0);
const QColor TTechSchemaPainter::kSelectedColour = QColor(213, 213, 255);

namespace {

const QColor kPictureLine(64, 64, 64);

QPen PenOf(QColor colour, bool dotted)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

// Fixed notation with one decimal and always a dot, whatever the locale, as SVG needs: 12.34 gives
// "12.3".
QString Num(double v) { return QString::number(v, 'f', 1); }

// An invalid colour becomes "none", so the SVG side leaves a shape open just as NoBrush does on
// the painter side.
QString SvgColour(QColor c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

QString Escape(QString text)
{
    // The ampersand has to go first: replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

QString PointList(const std::vector<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << Num(p.x()) + QLatin1Char(',') + Num(p.y());
    return parts.join(QLatin1Char(' '));
}

QString Stroke(QColor pen, bool dotted)
{
    // Starts with a space because callers put it straight after the closing quote of the previous
    // attribute.
    return QStringLiteral(" stroke=\"%1\" stroke-width=\"1\"%2").arg(SvgColour(pen), dotted ? QStringLiteral(" stroke-dasharray=\"1,2\"") : QString());
}

} // namespace

// Painter.

void TPainterSketch::Polyline(const std::vector<QPointF>& points, QColor pen, bool dotted)
{
    FPainter.setPen(PenOf(pen, dotted));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPolyline(QPolygonF(QList<QPointF>(points.begin(), points.end())));
}

void TPainterSketch::Polygon(const std::vector<QPointF>& points, QColor pen, QColor fill)
{
    FPainter.setPen(PenOf(pen, false));
    // A brush built from an invalid QColor would still be solid, so an open inside needs an
    // explicit NoBrush.
    FPainter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    FPainter.drawPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
}

void TPainterSketch::Rect(const QRectF& r, QColor pen, QColor fill, bool dotted)
{
    // Here the outline is optional too: PaintElement passes an invalid pen to fill an element's
    // background without a frame.
    FPainter.setPen(pen.isValid() ? PenOf(pen, dotted) : QPen(Qt::NoPen));
    FPainter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    FPainter.drawRect(r);
}

void TPainterSketch::Ellipse(const QRectF& r, QColor pen, QColor fill)
{
    FPainter.setPen(PenOf(pen, false));
    FPainter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    FPainter.drawEllipse(r);
}

void TPainterSketch::Points(const std::vector<QPointF>& points, QColor colour)
{
    FPainter.setPen(QPen(colour, 1));
    FPainter.drawPoints(points.data(), static_cast<int>(points.size()));
}

void TPainterSketch::Text(QPointF at, const QString& text, QColor colour, double height, double angle)
{
    FPainter.save();
    QFont font(QStringLiteral("Times New Roman"));
    // QFont needs a pixel size above zero. The height is cut to a whole number first, so 7.9 gives
    // 7 and 0.5 is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(height)));
    FPainter.setFont(font);
    FPainter.setPen(colour);
    // Moving the origin to the text start before turning makes that point the pivot. Qt turns
    // clockwise for positive angles, hence the minus sign; restore then undoes transform, font and
    // pen for the next stroke.
    FPainter.translate(at);
    FPainter.rotate(-angle);
    FPainter.drawText(QPointF(0, 0), text);
    FPainter.restore();
}

bool TPainterSketch::Picture(const QString& key, const QRectF& r)
{
    // Nothing is drawn when there is no renderer, so the caller can put a substitute in the same
    // place.
    QSvgRenderer* renderer = FPictures.Renderer(key);
    if (!renderer)
        return false;
    renderer->render(&FPainter, r);
    return true;
}

// SVG.

void TSvgSketch::Polyline(const std::vector<QPointF>& points, QColor pen, bool dotted)
{
    FBody += QStringLiteral("<polyline points=\"%1\" fill=\"none\"%2/>\n").arg(PointList(points), Stroke(pen, dotted));
}

void TSvgSketch::Polygon(const std::vector<QPointF>& points, QColor pen, QColor fill)
{
    FBody += QStringLiteral("<polygon points=\"%1\" fill=\"%2\"%3/>\n").arg(PointList(points), SvgColour(fill), Stroke(pen, false));
}

void TSvgSketch::Rect(const QRectF& r, QColor pen, QColor fill, bool dotted)
{
    FBody += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"%6/>\n")
                 .arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()), SvgColour(fill),
                      pen.isValid() ? Stroke(pen, dotted) : QStringLiteral(" stroke=\"none\""));
}

void TSvgSketch::Ellipse(const QRectF& r, QColor pen, QColor fill)
{
    FBody += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"%6/>\n")
                 .arg(Num(r.center().x()), Num(r.center().y()), Num(r.width() / 2), Num(r.height() / 2),
                      SvgColour(fill), Stroke(pen, false));
}

void TSvgSketch::Points(const std::vector<QPointF>& points, QColor colour)
{
    // Each dot is a filled 1 by 1 rectangle without a stroke, which would widen it. The file
    // therefore grows with the grid: 800 by 600 at a step of 16 gives 50 times 38, or 1900
    // elements.
    for (const QPointF& p : points)
        Rect(QRectF(p, QSizeF(1, 1)), QColor(), colour, false);
}

void TSvgSketch::Text(QPointF at, const QString& text, QColor colour, double height, double angle)
{
    // All values go in through one arg call, so a "%1" inside the text stays as it is. Escape
    // keeps the text from ending the element early.
    FBody += QStringLiteral("<text x=\"0\" y=\"0\" transform=\"translate(%1,%2) rotate(%3)\" font-family=\"Times New "
                            "Roman\" font-size=\"%4\" fill=\"%5\">%6</text>\n")
                 .arg(Num(at.x()), Num(at.y()), Num(-angle), Num(height), SvgColour(colour), Escape(text));
}

bool TSvgSketch::Picture(const QString& key, const QRectF& r)
{
    // The drawing's own shapes, moved and stretched over the rectangle.
    const QByteArray source = TTechPictures::Document(key);
    // Parsed just to check the drawing and get its view box; the output below is cut from the
    // source text.
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return false;
    const QString document = QString::fromUtf8(source);
    const qsizetype root = document.indexOf(QLatin1String("<svg"));
    const qsizetype open = root < 0 ? -1 : document.indexOf(QLatin1Char('>'), root);
    const qsizetype close = document.lastIndexOf(QLatin1String("</svg>"));
    // Without a root tag or a closing tag nothing has been appended yet, so returning false leaves
    // FBody whole.
    if (open < 0 || close < open)
        return false;
    const QRectF box = renderer.viewBoxF();
    // SVG applies the rightmost transform first: the view box origin goes to zero, then the scale,
    // then the move to the target. A 32 by 64 box drawn into 16 by 32 at (100,50) has scale 0.5,
    // and its corner (32,64) lands on (116,82). The scales bypass Num, since one decimal would
    // turn 0.04 into 0.0.
    FBody += QStringLiteral("<g transform=\"translate(%1,%2) scale(%3,%4) translate(%5,%6)\">")
                 .arg(Num(r.x()), Num(r.y()), QString::number(r.width() / box.width()),
                      QString::number(r.height() / box.height()), Num(-box.x()), Num(-box.y()));
    // The inner markup is joined on rather than passed through arg, so percent signs in it are
    // left alone.
    FBody += document.mid(open + 1, close - open - 1).trimmed() + QStringLiteral("</g>\n");
    return true;
}

QByteArray TSvgSketch::Document() const
{
    // The white rectangle comes first so that it lies behind the body.
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                        "viewBox=\"0 0 %1 %2\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n")
                             .arg(FSize.width())
                             .arg(FSize.height());
    return (head + FBody + QStringLiteral("</svg>\n")).toUtf8();
}

// The schema.

void TTechSchemaPainter::PaintPicture(ITechSketch& s, const QString& key, const QRectF& r)
{
    // A key without a drawing still shows where its element stands.
    if (!s.Picture(key, r))
        s.Rect(r.adjusted(1, 1, -1, -1), kPictureLine, QColor());
}

void TTechSchemaPainter::PaintElement(ITechSketch& s, const TEquipment& e, QColor linkColour)
{
    const QRect b = e.Bounds();
    // Covers whatever was painted beneath the element, so it must precede the element's own
    // strokes.
    s.Rect(b, QColor(), e.Selected() ? kSelectedColour : QColor(Qt::white));
    PaintPicture(s, e.PictureKey(), e.PictureRect());
    const int w = b.width();
    const int d = TEquipment::kGlueDelta;
    // The integer division keeps the centre on a whole pixel: a width of 33 gives an offset of 16.
    const double cx = b.left() + w / 2;
    // The top strip: the arrow into the element and the green glue mark.
    const QRect top = e.TopStrip();
    const int arrow = e.ArrowTopSize();
    s.Polyline({{cx, double(top.top())}, {cx, double(top.top() + arrow)}}, linkColour);
    s.Polyline({{cx - 2, double(top.top() + arrow - 4)}, {cx, double(top.top() + arrow)}, {cx + 2, double(top.top() + arrow - 4)}},
               linkColour);
    // The mark fills what the arrow leaves of the strip, so it starts exactly at the arrow's tip.
    s.Ellipse(QRectF(cx - d / 2, top.top() + arrow, d, top.height() - arrow), Qt::black, Qt::green);
    // The bottom strip: the red glue mark (and the product's arrow out).
    const QRect bottom = e.BottomStrip();
    s.Ellipse(QRectF(cx - d / 2, bottom.top(), d, d), Qt::black, Qt::red);
    if (IsFinishedFoods(&e)) {
        const int h = bottom.height();
        s.Polyline({{cx, double(bottom.top() + d)}, {cx, double(bottom.top() + h)}}, linkColour);
        s.Polyline({{cx - 2, double(bottom.top() + e.ArrowBottomSize() - 4)}, {cx, double(bottom.top() + h)},
                    {cx + 2, double(bottom.top() + e.ArrowBottomSize() - 4)}},
                   linkColour);
    }
    // The raw name along a bunker, reading upwards.
    if (IsBunker(&e) || IsFinishedFoods(&e)) {
        // The cast is unchecked, so both kinds tested above must derive from TBunker.
        const QString name = static_cast<const TBunker&>(e).PaintedRawName();
        if (!name.isEmpty()) {
            const QRect pic = e.PictureRect();
            // Turned by 90 degrees, the letters rise to the left of the baseline, so x lies 0.8 of
            // the text height into the centred band. For a picture 40 wide and 80 high the height
            // is 30, x is left + 5 + 24 and y is top + 80 - 22 - 1 = top + 57.
            const double height = std::max(6, static_cast<int>(0.75 * pic.width()));
            const double x = pic.left() + (pic.width() - height) / 2 + height * 0.8;
            const double y = pic.top() + pic.height() - std::round(0.28 * pic.height()) - 1;
            s.Text({x, y}, name, Qt::red, height, 90);
        }
    }
}

// The side tells which glue mark P1 is, with y growing downwards. From a top mark at (10,100) to
// (50,40) the route bends at half height: (10,70), (50,70). If P2 lies below instead, as from
// (10,40) to (50,100), it leaves upwards and comes in from beneath: (10,35), (30,35), (30,105),
// (50,105). Equal heights take the plain route, which is then a flat line.
std::vector<QPointF> TTechSchemaPainter::LinkRoute(QPoint p1, QPoint p2, TGlueSide side)
{
    const double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const double midx = x1 + (p2.x() - p1.x()) / 2;
    const double midy = y1 + (p2.y() - p1.y()) / 2;
    if (side == TGlueSide::Top && y2 > y1)
        return {p1, {x1, y1 - 5}, {midx, y1 - 5}, {midx, y2 + 5}, {x2, y2 + 5}, p2};
    if (side == TGlueSide::Bottom && y2 < y1)
        return {p1, {x1, y1 + 5}, {midx, y1 + 5}, {midx, y2 - 5}, {x2, y2 - 5}, p2};
    return {p1, {x1, midy}, {x2, midy}, p2};
}

void TTechSchemaPainter::PaintGrid(ITechSketch& s, const TSettingGrid& grid, QSize area)
{
    // A step of zero or less would keep the loops below from ending.
    const int dx = std::max(2, grid.DX);
    const int dy = std::max(2, grid.DY);
    if (grid.tpGrid == 0) {
        std::vector<QPointF> dots;
        for (int x = 1; x < area.width(); x += dx)
            for (int y = 1; y < area.height(); y += dy)
                dots.emplace_back(x, y);
        s.Points(dots, grid.AColor);
        return;
    }
    for (int x = dx; x < area.width(); x += dx)
        s.Polyline({{double(x), double(area.height() - 3)}, {double(x), 0}}, grid.AColor, true);
    // Rows are counted up from the lower edge, so a height of 100 with a step of 30 gives 70, 40
    // and 10.
    for (int y = area.height() - dy; y > 0; y -= dy)
        s.Polyline({{3, double(y)}, {double(area.width()), double(y)}}, grid.AColor, true);
}

void TTechSchemaPainter::PaintLinks(ITechSketch& s, const TTechDrawing& drawing, const TSchemaPaintOptions& o)
{
    // A link is left out when either of its ends is hidden, so no line leads to an element that
    // isn't painted.
    auto hidden = [&](const TEquipment* e) { return !e->Visible() || (o.SkipSelected && e->Selected()); };
    for (const auto& e : drawing.Elements()) {
        if (hidden(e.get()))
            continue;
        // Every link once: from the lower element to its upper partner.
        for (const TEquipment* upper : e->PartnersTop()) {
            if (hidden(upper))
                continue;
            // The match is by element, so every painted link that touches it changes colour.
            const bool dragged = o.DraggedEnd && (o.DraggedEnd == e.get() || o.DraggedEnd == upper);
            // The lower element's top mark must be P1, because the side passed here describes that
            // end.
            s.Polyline(LinkRoute(e->PositionGlueTop(), upper->PositionGlueBottom(), TGlueSide::Top),
                       dragged ? kLinkDragColour : o.LinkColour);
        }
    }
}

void TTechSchemaPainter::PaintSchema(ITechSketch& s, const TTechDrawing& drawing, const TSchemaPaintOptions& o)
{
    if (o.ShowGrid)
        PaintGrid(s, o.Grid, o.Area);
    // Links go before the elements, whose filled backgrounds then hide any stretch of line running
    // under them.
    PaintLinks(s, drawing, o);
    for (const auto& e : drawing.Elements())
        if (e->Visible() && !(o.SkipSelected && e->Selected()))
            PaintElement(s, *e, o.LinkColour);
}
