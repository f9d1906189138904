#include "platform/script/detail/ScriptStack.h"

#include <exception>
#include <memory>
#include <pthread.h>
#include <sys/mman.h>
#include <thread>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PABULON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(PABULON_ASAN)
#define PABULON_ASAN 1
#endif
#ifdef PABULON_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace scriptengine {

namespace {

// Room kept free below the work for the program's functions that a script
// calls (they may open windows or run queries) and for the next call.
constexpr size_t kReserveBytes = 512 * 1024;
// One fresh stack: thousands of nested script calls fit on each.
constexpr size_t kSegmentBytes = 64 * 1024 * 1024;
// Fresh stacks one run may hold at a time (a nested engine's run takes
// its own); beyond them a run ends with the overflow error.
constexpr int kMaxSegments = 16;

} // namespace

// A stack mapped for script work: a guard page at its low end catches an
// overflow that the checks missed.
class TRunStacks::TSegment {
public:
    TSegment()
    {
        FPageSize = size_t(sysconf(_SC_PAGESIZE));
        void* p = mmap(nullptr, kSegmentBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (p == MAP_FAILED)
            return;
        FBase = static_cast<char*>(p);
        mprotect(FBase, FPageSize, PROT_NONE);
    }
    ~TSegment()
    {
        if (FBase)
            munmap(FBase, kSegmentBytes);
    }
    TSegment(const TSegment&) = delete;
    TSegment& operator=(const TSegment&) = delete;

    bool Valid() const { return FBase != nullptr; }
    char* Bottom() const { return FBase + FPageSize; }
    size_t Size() const { return kSegmentBytes - FPageSize; }
    // Lets the system take back the pages the last deep run touched.
    void Release() { madvise(Bottom(), Size(), MADV_DONTNEED); }

private:
    char* FBase = nullptr;
    size_t FPageSize = 0;
};

namespace {

// The bounds of this thread's own stack, as the system tells them.
TThreadStackBounds AskStackBounds()
{
    TThreadStackBounds bounds;
    bounds.Thread = std::this_thread::get_id();
    pthread_attr_t attr;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        bounds.Known = pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr;
        pthread_attr_destroy(&attr);
    }
    bounds.Bottom = static_cast<const char*>(low);
    bounds.Size = size;
    return bounds;
}

// The limit of the stack a run starts on: the thread's own, or the fresh
// stack of the run of another engine that called this one, whose bounds
// the thread does not know. The bounds are asked once per thread of an
// engine (the system may read its memory map to answer).
const char* NativeStackLimit(TThreadStackBounds* kept)
{
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    TThreadStackBounds asked;
    TThreadStackBounds& bounds = kept ? *kept : asked;
    if (!kept || bounds.Thread != std::this_thread::get_id())
        bounds = AskStackBounds();
    // Unknown bounds, or bounds that do not hold this frame: assume only a
    // little more than the reserve is left.
    if (!bounds.Known || here < bounds.Bottom || here > bounds.Bottom + bounds.Size)
        return here - 2 * kReserveBytes;
    return bounds.Bottom + kReserveBytes;
}

// The work that a fresh stack runs, and what it raised.
struct TJob {
    const TStackWork* Work = nullptr;
    std::exception_ptr Error;
    ucontext_t Caller;
#ifdef PABULON_ASAN
    void* CallerFakeStack = nullptr;
    const void* CallerBottom = nullptr;
    size_t CallerSize = 0;
#endif
};

// The job comes in two halves of its address, as makecontext passes ints.
void RunJob(unsigned high, unsigned low)
{
    TJob* job = reinterpret_cast<TJob*>((quintptr(high) << 16 << 16) | quintptr(low));
#ifdef PABULON_ASAN
    __sanitizer_finish_switch_fiber(nullptr, &job->CallerBottom, &job->CallerSize);
#endif
    try {
        (*job->Work)();
    } catch (...) {
        job->Error = std::current_exception();
    }
#ifdef PABULON_ASAN
    __sanitizer_start_switch_fiber(nullptr, job->CallerBottom, job->CallerSize);
#endif
    // Returning resumes the caller (uc_link).
}

} // namespace

TRunStacks::TRunStacks() = default;

void TRunStacks::KeepBoundsIn(TThreadStackBounds* bounds)
{
    FBounds = bounds;
}

TRunStacks::~TRunStacks() = default;

bool TRunStacks::StackIsLow()
{
    if (!FLimit)
        FLimit = NativeStackLimit(FBounds);
    return static_cast<const char*>(__builtin_frame_address(0)) < FLimit;
}

void StackOverflow(TPos pos)
{
    throw TScriptFault{QStringLiteral("Stack overflow: calls nested too deeply"), pos, true, false};
}

void TRunStacks::RunOnFreshStack(TPos pos, const TStackWork& work)
{
    if (!FLimit)
        FLimit = NativeStackLimit(FBounds);
    if (FInUse >= kMaxSegments)
        StackOverflow(pos);
    if (size_t(FInUse) == FSegments.size()) {
        auto segment = std::make_unique<TSegment>();
        if (!segment->Valid())
            StackOverflow(pos);
        FSegments.push_back(std::move(segment));
    }
    TSegment& segment = *FSegments[size_t(FInUse)];

    TJob job;
    job.Work = &work;
    ucontext_t callee;
    if (getcontext(&callee) != 0)
        StackOverflow(pos);
    callee.uc_stack.ss_sp = segment.Bottom();
    callee.uc_stack.ss_size = segment.Size();
    callee.uc_link = &job.Caller;
    const quintptr address = reinterpret_cast<quintptr>(&job);
    makecontext(&callee, reinterpret_cast<void (*)()>(&RunJob), 2, unsigned(address >> 16 >> 16),
                unsigned(address & 0xFFFFFFFFu));

    const char* savedLimit = FLimit;
    FLimit = segment.Bottom() + kReserveBytes;
    ++FInUse;
#ifdef PABULON_ASAN
    __sanitizer_start_switch_fiber(&job.CallerFakeStack, segment.Bottom(), segment.Size());
#endif
    const int switched = swapcontext(&job.Caller, &callee);
#ifdef PABULON_ASAN
    __sanitizer_finish_switch_fiber(job.CallerFakeStack, nullptr, nullptr);
#endif
    --FInUse;
    FLimit = savedLimit;
    if (switched != 0)
        StackOverflow(pos);
    if (job.Error)
        std::rethrow_exception(job.Error);
}

} // namespace scriptengine
