/*
 * Fits windows as they are first shown. An event filter on the application sees the Show events,
 * marks the window with a property and passes it on: top-level windows to FitWindowToScreen, MDI
 * children to FitSubWindowToArea. Both work out a rectangle with FitRectInto and lower the
 * window's minimum size where it would stand in the way.
 */
#include "platform/ui/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

const char* const kFitted = "WindowFitted";

// What the window manager adds around a window that has no frame yet.
QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame != inner && frame.contains(inner))
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    // Without a frame to measure yet, a guess leaves room for a title bar and borders.
    return QMargins(4, 30, 4, 4);
}

bool FirstTime(QObject* object)
{
    if (object->property(kFitted).toBool())
        return false;
    // Marked on the first show, so a later hide and show keeps the size and place the user gave
    // the window.
    object->setProperty(kFitted, true);
    return true;
}

} // namespace

QRect FitRectInto(const QRect& frame, const QRect& area)
{
    if (!area.isValid())
        return frame;
    QRect r = frame;
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    // After the shrinking above, the rectangle can be moved wholly inside. In an area 1920 wide
    // from 0, a frame 400 wide at 1800 has its right edge at 2199, past 1919, and moves to 1520.
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

QSize UsefulChildSize(const QSize& own, const QSize& area)
{
    // In a 1000 by 800 area this is 800 by 640; a window of 900 by 500 then opens at 900 by 640.
    const QSize useful(area.width() * 4 / 5, area.height() * 4 / 5);
    return own.expandedTo(useful).boundedTo(area);
}

void FitWindowToScreen(QWidget* window)
{
    if (!window || !window->isWindow() || window->isMaximized() || window->isFullScreen())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins m = FrameMargins(window);
    const QRect frame = window->geometry().marginsAdded(m);
    const QRect fitted = FitRectInto(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    // A layout's minimum may not be larger than the screen either.
    const QSize inner = fitted.marginsRemoved(m).size();
    // Lowered first, because setGeometry does not go below the minimum size.
    window->setMinimumSize(window->minimumSize().boundedTo(inner));
    window->setGeometry(fitted.marginsRemoved(m));
}

void FitSubWindowToArea(QMdiSubWindow* child)
{
    QMdiArea* area = child ? child->mdiArea() : nullptr;
    if (!area || child->isMaximized() || child->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    if (room.width() < 200 || room.height() < 150)
        return;
    const QSize size = UsefulChildSize(child->size(), room);
    child->setMinimumSize(child->minimumSize().boundedTo(room));
    child->resize(size);
    // Cascaded a little after the windows already there, inside the area.
    const int open = int(area->subWindowList().size()) - 1;
    // The third window starts at 48, 48; the sixth has five before it and starts at 0, 0 again.
    const int step = 24 * (open % 5);
    const QRect fitted = FitRectInto(QRect(QPoint(step, step), child->size()), QRect(QPoint(0, 0), room));
    child->move(fitted.topLeft());
}

void TWindowFitter::Install()
{
    // The fitter is a child of the application object: one for each
    // application, gone with it.
    if (!qApp || qApp->findChild<TWindowFitter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TWindowFitter(qApp));
}

bool TWindowFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (auto* child = qobject_cast<QMdiSubWindow*>(widget)) {
            if (FirstTime(child))
                FitSubWindowToArea(child);
        } else if (widget->isWindow()) {
            // Popups, tool tips and other window types keep the place they were given.
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && FirstTime(widget))
                FitWindowToScreen(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
