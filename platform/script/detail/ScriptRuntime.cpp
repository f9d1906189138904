#include "platform/script/detail/ScriptRuntime.h"

#include "platform/script/detail/ScriptStack.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace scriptengine {

namespace {

// The long-run watch is first asked once a run has lasted this long, and
// again at this interval.
constexpr qint64 kWatchIntervalMs = 100;

// A clock of a few milliseconds' resolution that costs almost nothing to read.
qint64 NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

qint64 OrNoLimit(qint64 limit)
{
    return limit > 0 ? limit : std::numeric_limits<qint64>::max();
}

} // namespace

TRuntime::TRuntime(std::vector<TValue>& globals, TRuntimeHost* host, const TRunLimits& limits,
                   const std::atomic<bool>* terminate, bool assignHook, bool runLineHook)
    : Globals(globals), FHost(host), FStepLimit(OrNoLimit(limits.Steps)), FTimeLimitMs(OrNoLimit(limits.TimeMs)),
      FNextWatchMs(kWatchIntervalMs),
      FMaxDepth(limits.CallDepth > 0 ? limits.CallDepth : std::numeric_limits<int>::max()),
      FTerminate(terminate), FAssignHook(assignHook && host), FRunLineHook(runLineHook && host)
{
    ScheduleCheck();
}

void TRuntime::Check()
{
    if (FSteps > FStepLimit)
        throw TScriptFault{QStringLiteral("Script stopped: it ran more than %1 steps").arg(FStepLimit), CurrentPos,
                           true, false};
    if (FTerminate && FTerminate->load(std::memory_order_relaxed))
        throw TTerminated{};
    CheckClock();
    if (FRunLineHook)
        FHost->RunLine(CurrentPos);
    ScheduleCheck();
}

void TRuntime::CheckClock()
{
    const qint64 now = NowMs();
    if (FStartMs < 0) {
        FStartMs = now;
        return;
    }
    const qint64 elapsed = now - FStartMs - FPausedMs;
    if (elapsed > FTimeLimitMs)
        throw TScriptFault{QStringLiteral("Script stopped: it ran longer than %1 ms").arg(FTimeLimitMs), CurrentPos,
                           true, false};
    if (!FHost || elapsed < FNextWatchMs)
        return;
    FWatched = true;
    const bool goOn = FHost->ContinueLongRun(elapsed);
    // The time the watch took (showing a window, letting events run) is not the script's.
    FPausedMs += NowMs() - now;
    FNextWatchMs = elapsed + kWatchIntervalMs;
    if (!goOn)
        throw TScriptFault{QStringLiteral("Script stopped by the user"), CurrentPos, true, false};
}

void TRuntime::ScheduleCheck()
{
    // Terminate from another thread is seen within this many steps.
    constexpr qint64 kInterval = 256;
    const qint64 limitCheck = FStepLimit < std::numeric_limits<qint64>::max() ? FStepLimit + 1 : FStepLimit;
    FNextCheck = FRunLineHook ? FSteps + 1 : std::min(FSteps + kInterval, limitCheck);
}

void TRuntime::TooDeep(TPos pos)
{
    --FDepth;
    StackOverflow(pos);
}

} // namespace scriptengine
