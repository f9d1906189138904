#include "recipes/editors/forms/ArchiveFrameSize.h"

#include "platform/system/SettingsStore.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The first size of an archive: room for the tree and the list's columns,
// within the space there is.
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 760;

} // namespace

TArchiveFrameSize::TArchiveFrameSize(QWidget& window, std::function<QString()> placementKey)
    : FWindow(window), FPlacementKey(std::move(placementKey))
{
}

void TArchiveFrameSize::Restore()
{
    FRestored = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(FWindow.parentWidget());
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : &FWindow;
    QSize room = FWindow.screen() ? FWindow.screen()->availableGeometry().size() : QSize(kDefaultWidth, kDefaultHeight);
    if (sub && sub->mdiArea())
        room = sub->mdiArea()->viewport()->size();
    int width = 0;
    int height = 0;
    bool maximized = false;
    const QString key = FPlacementKey();
    TSettingsStore reg(TRegRoot::CurrentUser, true);
    if (!key.isEmpty() && reg.OpenKeyReadOnly(key)) {
        width = reg.ReadInteger(QStringLiteral("Width"));
        height = reg.ReadInteger(QStringLiteral("Height"));
        maximized = reg.ReadInteger(QStringLiteral("WindowState")) == 2;
    }
    const bool kept = width > 0 && height > 0;
    // A window of its own has its kept place from the base already.
    if (kept && !sub)
        return;
    if (!kept) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    frame->resize(std::min(width, std::max(room.width(), 1)), std::min(height, std::max(room.height(), 1)));
    if (sub && maximized)
        sub->showMaximized();
}

void TArchiveFrameSize::Save()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(FWindow.parentWidget());
    const QString key = FPlacementKey();
    // A window of its own is kept by the base; nothing after a reset.
    if (!sub || !FRestored || key.isEmpty() || FWindow.property("LayoutReset").toBool())
        return;
    TSettingsStore reg(TRegRoot::CurrentUser);
    if (!reg.OpenKey(key, true))
        return;
    // A maximised window keeps the size it had before.
    if (!sub->isMaximized()) {
        reg.WriteInteger(QStringLiteral("Width"), sub->width());
        reg.WriteInteger(QStringLiteral("Height"), sub->height());
    }
    reg.WriteInteger(QStringLiteral("WindowState"), sub->isMaximized() ? 2 : 0);
}
