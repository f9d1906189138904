/*
 * Hooks the event dispatcher's aboutToBlock signal and reports the first time it finds the window
 * exposed with no modal dialog open.
 */
#include "platform/ui/FirstIdle.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWindow>

TFirstIdleWatch::TFirstIdleWatch(QWidget& window, std::function<void()> reached)
    : QObject(&window), FWindow(&window), FReached(std::move(reached))
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        FConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TFirstIdleWatch::OnAboutToBlock);
}

TFirstIdleWatch::~TFirstIdleWatch()
{
    disconnect(FConnection);
}

void TFirstIdleWatch::OnAboutToBlock()
{
    if (!FWindow || !FWindow->isVisible() || QApplication::activeModalWidget())
        return;
    const QWindow* handle = FWindow->windowHandle();
    if (!handle || !handle->isExposed())
        return;
    // Disconnected before the call, so a callback that runs its own event loop cannot bring a
    // second report.
    disconnect(FConnection);
    if (FReached)
        FReached();
}
