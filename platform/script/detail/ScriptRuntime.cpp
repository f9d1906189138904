#include "platform/script/detail/ScriptRuntime.h"

#include <algorithm>
#include <limits>

namespace scriptengine {

namespace {

constexpr int kMaxDepth = 400;
// Stack the nested runs and calls may use, measured from the outermost run.
constexpr std::ptrdiff_t kMaxStackBytes = 3 * 1024 * 1024;
constexpr std::ptrdiff_t kUnrelatedStacks = 256 * 1024 * 1024;

thread_local int tDepth = 0;
thread_local const char* tStackBase = nullptr;

} // namespace

TRuntime::TRuntime(std::vector<TValue>& globals, TRuntimeHost* host, qint64 stepLimit,
                   const std::atomic<bool>* terminate, bool assignHook, bool runLineHook)
    : Globals(globals), FHost(host), FStepLimit(stepLimit > 0 ? stepLimit : std::numeric_limits<qint64>::max()),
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
    if (FRunLineHook)
        FHost->RunLine(CurrentPos);
    ScheduleCheck();
}

void TRuntime::ScheduleCheck()
{
    // Terminate from another thread is seen within this many steps.
    constexpr qint64 kInterval = 256;
    const qint64 limitCheck = FStepLimit < std::numeric_limits<qint64>::max() ? FStepLimit + 1 : FStepLimit;
    FNextCheck = FRunLineHook ? FSteps + 1 : std::min(FSteps + kInterval, limitCheck);
}

TNestingGuard::TNestingGuard(TPos pos)
{
    const char probe = 0;
    if (tDepth == 0)
        tStackBase = &probe;
    // A distance beyond any real stack means the frames do not share one
    // (a sanitizer's fake stack); then the depth alone counts.
    const std::ptrdiff_t used = tStackBase - &probe;
    const bool deep = used > kMaxStackBytes && used < kUnrelatedStacks;
    if (tDepth >= kMaxDepth || deep)
        throw TScriptFault{QStringLiteral("Stack overflow: calls nested too deeply"), pos, true, false};
    ++tDepth;
}

TNestingGuard::~TNestingGuard()
{
    --tDepth;
}

} // namespace scriptengine
