#pragma once
// The machine stack of script runs. Every call of a script routine and
// every run of an engine nests a few native frames, so deep recursion in a
// script is deep recursion of the interpreter. While the thread's own stack
// has room the work runs on it; when little is left, the work moves to a
// fresh stack of its own (mapped on demand, only the pages touched cost
// memory), and when the fresh stacks allowed are used up as well the run
// ends with a clean error instead of overflowing.

#include "platform/script/detail/ScriptValue.h"

#include <cstddef>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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

// The bounds of a thread's own stack, kept by an engine for the thread it
// runs on.
struct TThreadStackBounds {
    std::thread::id Thread;
    const char* Bottom = nullptr;
    size_t Size = 0;
    bool Known = false;
};

// The stacks of one run: while the stack the run started on has room the
// work runs on it; when little is left, on a fresh stack of the run's own,
// up to a few of them. The fresh stacks go back to the system with the
// run.
class TRunStacks {
public:
    TRunStacks();
    ~TRunStacks();
    TRunStacks(const TRunStacks&) = delete;
    TRunStacks& operator=(const TRunStacks&) = delete;

    // Where the bounds of the thread's stack are kept between runs (the
    // engine's); without, they are asked at every run.
    void KeepBoundsIn(TThreadStackBounds* bounds);
    // True when less than the reserve is left on the stack in use.
    bool StackIsLow();
    // Runs work on a fresh stack; raises the stack overflow fault (at pos)
    // when no more may be taken.
    void RunOnFreshStack(TPos pos, const TStackWork& work);

    template <class F>
    void RunWithStackRoom(TPos pos, F&& work)
    {
        if (!StackIsLow())
            work();
        else
            RunOnFreshStack(pos, TStackWork(work));
    }

private:
    class TSegment;
    TThreadStackBounds* FBounds = nullptr;
    const char* FLimit = nullptr; // below this address the stack in use is low
    std::vector<std::unique_ptr<TSegment>> FSegments;
    int FInUse = 0;
};

// The fault of calls nested beyond what a run may take.
[[noreturn]] void StackOverflow(TPos pos);

} // namespace scriptengine
