#pragma once
// The machine stack of script runs. Every call of a script routine and
// every run of an engine nests a few native frames, so deep recursion in a
// script is deep recursion of the interpreter. While the thread's own stack
// has room the work runs on it; when little is left, the work moves to a
// fresh stack of its own (mapped on demand, only the pages touched cost
// memory), and when the fresh stacks allowed are used up as well the run
// ends with a clean error instead of overflowing.

#include "platform/script/detail/ScriptValue.h"

#include <utility>

namespace scriptengine {

// A reference to work that runs on whichever stack has room.
class TStackWork {
public:
    template <class F>
    explicit TStackWork(F& f) : FTarget(&f), FRun([](void* target) { (*static_cast<F*>(target))(); })
    {
    }
    void operator()() const { FRun(FTarget); }

private:
    void* FTarget;
    void (*FRun)(void*);
};

// True when less than the reserve is left on the stack in use.
bool StackIsLow();
// Runs work on a fresh stack; raises the stack overflow fault (at pos)
// when no more may be taken.
void RunOnFreshStack(TPos pos, const TStackWork& work);
// Counts the fresh stacks taken by all threads so far, so that the end of
// a run knows cheaply whether it has memory to give back.
quint64 FreshStacksTaken();
// Gives back the memory that deep runs touched, once no run of this
// thread uses the fresh stacks any more.
void ReleaseIdleStacks();

template <class F>
void RunWithStackRoom(TPos pos, F&& work)
{
    if (!StackIsLow())
        work();
    else
        RunOnFreshStack(pos, TStackWork(work));
}

// The fault of calls nested beyond what a run may take.
[[noreturn]] void StackOverflow(TPos pos);

} // namespace scriptengine
