#pragma once
// Every window of the program on the screen it opens on: a window larger
// than the screen's free area is made to fit and moved inside it, and a
// window of the main window's work area opens at a size to work in rather
// than at its bare minimum.

#include <QObject>
#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

// `frame` (a window's outer rectangle) made to fit `area`: no larger than
// it, moved inside it; unchanged when it fits already.
QRect FitRectInto(const QRect& frame, const QRect& area);

// The size a work-area window opens at in an area of `area` pixels: its own
// size when that is larger, at least about four fifths of the area, never
// more than the area.
QSize UsefulChildSize(const QSize& own, const QSize& area);

// Fits `window` (a top-level window) into the free area of its screen.
void FitWindowToScreen(QWidget* window);
// Gives a work-area window its useful size the first time it shows.
void FitSubWindowToArea(QMdiSubWindow* child);

// Watches every window as it first shows and fits it; installed once on
// the application by the program's start.
class TWindowFitter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
