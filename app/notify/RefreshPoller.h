#pragma once
// The refresh timer of the application object: every second it may look at
// the version generators, but it acts at most every six seconds. Each time
// it acts it reports at most one changed list, in the polling order the
// subsystems registered (recipes, concentrates, rations, premixes, feed
// programmes, ration programmes, premix programmes, price lists), as a
// window message to every window.

#include "core/DocListVersions.h"

#include <QObject>
#include <QTimer>
#include <functional>

class TRefreshPoller : public QObject {
    Q_OBJECT
public:
    static constexpr int Interval = 1000;  // ms between ticks
    static constexpr quint32 MinPause = 6000; // ms between two actions

    // A 32-bit millisecond counter that wraps like the system's tick count.
    using TClock = std::function<quint32()>;

    explicit TRefreshPoller(TDocListVersions& versions, QObject* parent = nullptr);

    // The timer (1,000 ms, off until started).
    QTimer& Timer() { return FTimer; }
    void Start() { FTimer.start(); }
    void Stop() { FTimer.stop(); }

    // The tick handler; tests call it with their own clock.
    void RefreshTimerTimer();

    // Acts only while this answers true (the main database is online).
    std::function<bool()> IsOnline;
    // Sends a window message to the main window and every listed window.
    std::function<void(int msg)> Broadcast;
    // Reloads the price lists after their version moved (the reload cascade).
    std::function<void()> ReloadPriceLists;
    TClock Clock;

    quint32 LastRefreshTickCount() const { return FLastRefreshTickCount; }

private:
    TDocListVersions& FVersions;
    QTimer FTimer;
    quint32 FLastRefreshTickCount = 0;
};

// The default clock: the monotonic milliseconds, truncated to 32 bits.
quint32 SystemTickCount();
