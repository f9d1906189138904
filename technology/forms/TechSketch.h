#pragma once
// How a schema is drawn, once for the screen and the picture files: the
// few strokes the drawing needs (ITechSketch), a painter on a widget, an
// image or an SVG generator (TPainterSketch), a plain SVG text of the same
// strokes (TSvgSketch), and the drawing of the elements' pictures, glue
// marks, links and the grid (TTechSchemaPainter). The pictures are the SVG
// drawings of TTechPictures.
//
//   TTechPictures pictures;
//   QPainter painter(&image);
//   TPainterSketch sketch(painter, pictures);
//   TTechSchemaPainter::PaintSchema(sketch, drawing, options);

#include "technology/forms/TechDrawing.h"
#include "technology/forms/TechPictures.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

class ITechSketch {
public:
    virtual ~ITechSketch() = default;
    virtual void Polyline(const std::vector<QPointF>& points, QColor pen, bool dotted = false) = 0;
    // An invalid fill leaves the inside open.
    virtual void Polygon(const std::vector<QPointF>& points, QColor pen, QColor fill) = 0;
    virtual void Rect(const QRectF& r, QColor pen, QColor fill, bool dotted = false) = 0;
    virtual void Ellipse(const QRectF& r, QColor pen, QColor fill) = 0;
    // One pixel at each point.
    virtual void Points(const std::vector<QPointF>& points, QColor colour) = 0;
    // Text with its baseline start at `at`, turned by `angle` degrees
    // (counter-clockwise), `height` pixels high.
    virtual void Text(QPointF at, const QString& text, QColor colour, double height, double angle) = 0;
    // The drawing of a type key stretched over the rectangle; false when
    // the key has none.
    virtual bool Picture(const QString& key, const QRectF& r) = 0;
};

class TPainterSketch : public ITechSketch {
public:
    TPainterSketch(QPainter& painter, TTechPictures& pictures) : FPainter(painter), FPictures(pictures) {}
    void Polyline(const std::vector<QPointF>& points, QColor pen, bool dotted) override;
    void Polygon(const std::vector<QPointF>& points, QColor pen, QColor fill) override;
    void Rect(const QRectF& r, QColor pen, QColor fill, bool dotted) override;
    void Ellipse(const QRectF& r, QColor pen, QColor fill) override;
    void Points(const std::vector<QPointF>& points, QColor colour) override;
    void Text(QPointF at, const QString& text, QColor colour, double height, double angle) override;
    bool Picture(const QString& key, const QRectF& r) override;

private:
    QPainter& FPainter;
    TTechPictures& FPictures;
};

class TSvgSketch : public ITechSketch {
public:
    explicit TSvgSketch(QSize size) : FSize(size) {}
    void Polyline(const std::vector<QPointF>& points, QColor pen, bool dotted) override;
    void Polygon(const std::vector<QPointF>& points, QColor pen, QColor fill) override;
    void Rect(const QRectF& r, QColor pen, QColor fill, bool dotted) override;
    void Ellipse(const QRectF& r, QColor pen, QColor fill) override;
    void Points(const std::vector<QPointF>& points, QColor colour) override;
    void Text(QPointF at, const QString& text, QColor colour, double height, double angle) override;
    bool Picture(const QString& key, const QRectF& r) override;
    // The whole document, UTF-8.
    QByteArray Document() const;

private:
    QSize FSize;
    QString FBody;
};

// The grid of the canvas.
struct TSettingGrid {
    int tpGrid = 0; // 0 dots, 1 lines
    int DX = 16;
    int DY = 16;
    QColor AColor = QColor(192, 192, 192);
};

struct TSchemaPaintOptions {
    QColor LinkColour = Qt::black;
    bool ShowGrid = false;
    TSettingGrid Grid;
    QSize Area;                 // the painted area (the grid's extent)
    bool SkipSelected = false;  // the selection is being moved: its frame stands for it
    const TEquipment* DraggedEnd = nullptr; // a link end being dragged: lime
};

class TTechSchemaPainter {
public:
    static const QColor kLinkDragColour; // lime
    static const QColor kSelectedColour; // light blue
    static void PaintSchema(ITechSketch& sketch, const TTechDrawing& drawing, const TSchemaPaintOptions& options);
    static void PaintGrid(ITechSketch& sketch, const TSettingGrid& grid, QSize area);
    static void PaintLinks(ITechSketch& sketch, const TTechDrawing& drawing, const TSchemaPaintOptions& options);
    static void PaintElement(ITechSketch& sketch, const TEquipment& e, QColor linkColour);
    // The picture of a type key inside the rectangle.
    static void PaintPicture(ITechSketch& sketch, const QString& key, const QRectF& r);
    // The orthogonal route from P1 to P2 with 5-pixel stubs.
    static std::vector<QPointF> LinkRoute(QPoint p1, QPoint p2, TGlueSide side);
};
