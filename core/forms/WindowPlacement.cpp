#include "core/forms/WindowPlacement.h"

#include "platform/grid/GridTypes.h"
#include "core/forms/ControlUtils.h"
#include "platform/system/SettingsStore.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen* ScreenOf(const QWidget& window, const QWidget* over)
{
    if (over && over->screen())
        return over->screen();
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

void CentreOver(QWidget& window, const QWidget* over)
{
    QScreen* screen = ScreenOf(window, over);
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QWidget* anchor = over ? over->window() : nullptr;
    const QRect around = anchor && anchor->isVisible() ? anchor->frameGeometry() : room;
    if (!around.isValid())
        return;
    // The window keeps the size it was given; it moves as far onto the
    // screen as that size lets it.
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(around.center());
    if (room.isValid()) {
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    window.move(placed.topLeft());
}

} // namespace

QString WindowPlacementKey(const QString& kind)
{
    const QString root = GridLayoutKey();
    return !root.isEmpty() && !kind.isEmpty() ? root + QLatin1Char('\\') + kind + QStringLiteral("\\Placement") : QString();
}

bool RestoreWindowPlacement(QWidget& window, const QString& kind, const QWidget* over)
{
    const QString key = WindowPlacementKey(kind);
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    if (key.isEmpty() || !reg.OpenKeyReadOnly(key)) {
        CentreOver(window, over);
        return false;
    }
    const int width = reg.ReadInteger(QStringLiteral("Width"));
    const int height = reg.ReadInteger(QStringLiteral("Height"));
    if (width <= 0 || height <= 0) {
        CentreOver(window, over);
        return false;
    }
    window.setGeometry(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")), width, height);
    if (reg.ReadInteger(QStringLiteral("WindowState")) == 2)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    EnsureFormOnWorkArea(&window);
    return true;
}

void SaveWindowPlacement(const QWidget& window, const QString& kind)
{
    const QString key = WindowPlacementKey(kind);
    if (key.isEmpty())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(key, true))
        return;
    const QRect g = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    reg.WriteInteger(QStringLiteral("Left"), g.left());
    reg.WriteInteger(QStringLiteral("Top"), g.top());
    reg.WriteInteger(QStringLiteral("Width"), g.width());
    reg.WriteInteger(QStringLiteral("Height"), g.height());
    reg.WriteInteger(QStringLiteral("WindowState"), window.isMaximized() ? 2 : 0);
}
