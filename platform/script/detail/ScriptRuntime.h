#pragma once
// The state of one run: the variables, the frame of the routine being run,
// the step budget, the nesting limit and the way back to the engine for its
// events.

#include "platform/script/detail/ScriptValue.h"

#include <atomic>
#include <vector>

namespace scriptengine {

// The locals of one call of a script routine. Parameters passed by
// reference live in Refs, which point into the caller's variables.
struct TFrame {
    std::vector<TValue> Values;
    std::vector<TValue*> Refs;
};

// Characters and array elements that count as one step of work.
constexpr qint64 kCharsPerStep = 64;
constexpr qint64 kElementsPerStep = 16;

// Thrown by Terminate: unwinds the run without an error.
struct TTerminated {};

// What the runtime asks of the engine that runs it.
class TRuntimeHost {
public:
    virtual ~TRuntimeHost() = default;
    // OnSetVarValue: false refuses the assignment.
    virtual bool AcceptAssignment(const QString& name, TScriptType type, const TValue& oldValue,
                                  const TValue& newValue) = 0;
    // OnRunLine.
    virtual void RunLine(TPos pos) = 0;
};

class TRuntime {
public:
    TRuntime(std::vector<TValue>& globals, TRuntimeHost* host, qint64 stepLimit,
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

    // Counts one statement or loop turn. The budget, Terminate and the
    // run-line event are looked at only when the count reaches the next
    // check, which is every step while the event is set.
    void Step(TPos pos)
    {
        CurrentPos = pos;
        if (++FSteps >= FNextCheck)
            Check();
    }
    qint64 Steps() const { return FSteps; }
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
    void ScheduleCheck();

    TRuntimeHost* FHost;
    qint64 FSteps = 0;
    qint64 FNextCheck = 0;
    qint64 FStepLimit;
    const std::atomic<bool>* FTerminate;
    bool FAssignHook;
    bool FRunLineHook;
};

// Counts nested calls and runs of every engine on this thread, so that deep
// recursion, also through the program's functions, ends with an error
// instead of exhausting the stack.
class TNestingGuard {
public:
    explicit TNestingGuard(TPos pos);
    ~TNestingGuard();
    TNestingGuard(const TNestingGuard&) = delete;
    TNestingGuard& operator=(const TNestingGuard&) = delete;
};

} // namespace scriptengine
