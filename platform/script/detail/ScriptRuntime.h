#pragma once
// The state of one run: the variables, the frame of the routine being run,
// the step, time and nesting limits, and the way back to the engine for
// its events.

#include "platform/script/detail/ScriptStack.h"
#include "platform/script/detail/ScriptValue.h"

#include <atomic>
#include <vector>

class TScriptUnit;

namespace scriptengine {

// A parameter passed by reference: the caller's variable, and its name
// for the assignment event (that of the variable, not of the parameter).
struct TRef {
    TValue* Value = nullptr;
    const QString* Name = nullptr;
};

// The locals of one call of a script routine. Parameters passed by
// reference live in Refs, which point into the caller's variables.
struct TFrame {
    std::vector<TValue> Values;
    std::vector<TRef> Refs;
};

// Characters and array elements that count as one step of work.
constexpr qint64 kCharsPerStep = 64;
constexpr qint64 kElementsPerStep = 16;

// Thrown by Terminate: unwinds the run without an error.
struct TTerminated {};

// What one run may take; 0 means no limit.
struct TRunLimits {
    qint64 Steps = 0;
    qint64 TimeMs = 0;
    int CallDepth = 0;
};

// What the runtime asks of the engine that runs it.
class TRuntimeHost {
public:
    virtual ~TRuntimeHost() = default;
    // OnSetVarValue: false refuses the assignment.
    virtual bool AcceptAssignment(const QString& name, TScriptType type, const TValue& oldValue,
                                  const TValue& newValue) = 0;
    // OnRunLine.
    virtual void RunLine(TPos pos) = 0;
    // A run has lasted elapsedMs; false stops it (the user asked to).
    virtual bool ContinueLongRun(qint64 elapsedMs) = 0;
};

class TRuntime {
public:
    TRuntime(std::vector<TValue>& globals, TRuntimeHost* host, const TRunLimits& limits,
             const std::atomic<bool>* terminate, bool assignHook, bool runLineHook);

    std::vector<TValue>& Globals;
    TFrame* Frame = nullptr;
    // The statement being run: the position of faults that carry none.
    TPos CurrentPos;
    // The message of the error handled by the innermost "except".
    QString ExceptionMessage;
    // The position at which an exception of the program left a call.
    TPos FaultPos;
    bool FaultPosSet = false;
    // Where the classes of the program's objects are registered.
    const TScriptUnit* OwnUnit = nullptr;
    const TScriptUnit* ParentUnit = nullptr;
    // The stacks the run's deep calls move to.
    TRunStacks Stacks;

    // Counts one statement or loop turn. The budgets, Terminate and the
    // run-line event are looked at only when the count reaches the next
    // check, which is every step while the event is set.
    void Step(TPos pos)
    {
        CurrentPos = pos;
        if (++FSteps >= FNextCheck)
            Check();
    }
    qint64 Steps() const { return FSteps; }
    // Whether count statements may run without a check between them (no
    // budget, Terminate or run-line event due): then StepAhead counts them
    // at once, the last one at pos.
    bool CanStepAhead(qint64 count) const { return FSteps + count < FNextCheck; }
    void StepAhead(qint64 count, TPos pos)
    {
        FSteps += count;
        CurrentPos = pos;
    }
    // Counts work that one statement does in bulk (long texts, large
    // arrays) as steps, so that the budget also bounds it.
    void Charge(qint64 steps)
    {
        FSteps += steps;
        if (FSteps >= FNextCheck)
            Check();
    }
    // Makes the next step look at Terminate at once.
    void CheckSoon() { FNextCheck = 0; }
    // Whether the long-run watch was asked during this run.
    bool Watched() const { return FWatched; }

    // One more nested call of a script routine; raises beyond the limit.
    void EnterCall(TPos pos)
    {
        if (++FDepth > FMaxDepth)
            TooDeep(pos);
    }
    void LeaveCall() { --FDepth; }

    bool HasAssignHook() const { return FAssignHook; }
    bool AcceptAssignment(const QString& name, TScriptType type, const TValue& oldValue, const TValue& newValue)
    {
        return FHost->AcceptAssignment(name, type, oldValue, newValue);
    }
    void NoteFault(TPos pos)
    {
        if (!FaultPosSet) {
            FaultPos = pos;
            FaultPosSet = true;
        }
    }

private:
    void Check();
    void CheckClock();
    void ScheduleCheck();
    [[noreturn]] void TooDeep(TPos pos);

    TRuntimeHost* FHost;
    qint64 FSteps = 0;
    qint64 FNextCheck = 0;
    qint64 FStepLimit;
    qint64 FTimeLimitMs;
    qint64 FStartMs = -1;   // set at the first check
    qint64 FPausedMs = 0;   // spent in the long-run watch
    qint64 FNextWatchMs;
    int FDepth = 0;
    int FMaxDepth;
    const std::atomic<bool>* FTerminate;
    bool FAssignHook;
    bool FRunLineHook;
    bool FWatched = false;
};

// Counts a nested call for as long as it runs.
class TCallDepth {
public:
    TCallDepth(TRuntime& rt, TPos pos) : FRt(rt) { rt.EnterCall(pos); }
    ~TCallDepth() { FRt.LeaveCall(); }
    TCallDepth(const TCallDepth&) = delete;
    TCallDepth& operator=(const TCallDepth&) = delete;

private:
    TRuntime& FRt;
};

} // namespace scriptengine
