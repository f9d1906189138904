#include "app/notify/RefreshPoller.h"

#include "dictionaries/reference/RawContext.h"

#include <QElapsedTimer>

quint32 SystemTickCount()
{
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<quint32>(started.elapsed());
}

TRefreshPoller::TRefreshPoller(TDocListVersions& versions, QObject* parent)
    : QObject(parent), Clock(SystemTickCount), FVersions(versions)
{
    FTimer.setInterval(Interval);
    connect(&FTimer, &QTimer::timeout, this, &TRefreshPoller::RefreshTimerTimer);
}

void TRefreshPoller::RefreshTimerTimer()
{
    if (!IsOnline || !IsOnline())
        return;
    const quint32 t = Clock();
    // After the counter wrapped the pause counts as over: act at once.
    const bool wrapped = t < FLastRefreshTickCount;
    if (!wrapped && t - FLastRefreshTickCount < MinPause)
        return;
    // Noted before the checks: a failing check or a broadcast that lets the
    // timer fire again makes the next attempt wait the full pause.
    FLastRefreshTickCount = t;
    // The lists in the polling order their subsystems registered.
    for (TDocumentListType list : FVersions.Lists().Polled()) {
        if (!FVersions.CheckDocumentListIsInvalid(list))
            continue;
        if (list == dltPriceListDict && ReloadPriceLists)
            ReloadPriceLists();
        if (Broadcast)
            Broadcast(FVersions.Lists().ChangedMessage(list));
        return;
    }
}
