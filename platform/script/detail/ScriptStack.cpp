#include "platform/script/detail/ScriptStack.h"

#include <atomic>
#include <exception>
#include <memory>
#include <pthread.h>
#include <sys/mman.h>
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
// Fresh stacks one thread may hold at a time (nested engines each take
// their own share); beyond them a run ends with the overflow error.
constexpr int kMaxSegments = 16;

// A stack mapped for script work: a guard page at its low end catches an
// overflow that the checks missed.
class TSegment {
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

struct TThreadStacks {
    const char* Limit = nullptr;       // below this address the stack in use is low
    const char* NativeLimit = nullptr; // the same for the thread's own stack
    std::vector<std::unique_ptr<TSegment>> Segments;
    int InUse = 0;
    bool Touched = false;
};

thread_local TThreadStacks tStacks;
std::atomic<quint64> gFreshStacksTaken{0};

const char* NativeStackLimit()
{
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    pthread_attr_t attr;
    void* low = nullptr;
    size_t size = 0;
    bool known = false;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        known = pthread_attr_getstack(&attr, &low, &size) == 0 && low != nullptr;
        pthread_attr_destroy(&attr);
    }
    const char* bottom = static_cast<const char*>(low);
    // Unknown bounds, or bounds that do not hold this frame: assume only a
    // little more than the reserve is left.
    if (!known || here < bottom || here > bottom + size)
        return here - 2 * kReserveBytes;
    return bottom + kReserveBytes;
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

thread_local TJob* tJob = nullptr;

void RunJob()
{
    TJob* job = tJob;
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

bool StackIsLow()
{
    TThreadStacks& s = tStacks;
    if (!s.Limit) {
        s.NativeLimit = NativeStackLimit();
        s.Limit = s.NativeLimit;
    }
    return static_cast<const char*>(__builtin_frame_address(0)) < s.Limit;
}

void StackOverflow(TPos pos)
{
    throw TScriptFault{QStringLiteral("Stack overflow: calls nested too deeply"), pos, true, false};
}

void RunOnFreshStack(TPos pos, const TStackWork& work)
{
    TThreadStacks& s = tStacks;
    if (s.InUse >= kMaxSegments)
        StackOverflow(pos);
    if (size_t(s.InUse) == s.Segments.size()) {
        auto segment = std::make_unique<TSegment>();
        if (!segment->Valid())
            StackOverflow(pos);
        s.Segments.push_back(std::move(segment));
    }
    TSegment& segment = *s.Segments[size_t(s.InUse)];

    TJob job;
    job.Work = &work;
    ucontext_t callee;
    if (getcontext(&callee) != 0)
        StackOverflow(pos);
    callee.uc_stack.ss_sp = segment.Bottom();
    callee.uc_stack.ss_size = segment.Size();
    callee.uc_link = &job.Caller;
    makecontext(&callee, RunJob, 0);

    const char* savedLimit = s.Limit;
    TJob* savedJob = tJob;
    s.Limit = segment.Bottom() + kReserveBytes;
    ++s.InUse;
    s.Touched = true;
    gFreshStacksTaken.fetch_add(1, std::memory_order_relaxed);
    tJob = &job;
#ifdef PABULON_ASAN
    __sanitizer_start_switch_fiber(&job.CallerFakeStack, segment.Bottom(), segment.Size());
#endif
    const int switched = swapcontext(&job.Caller, &callee);
#ifdef PABULON_ASAN
    __sanitizer_finish_switch_fiber(job.CallerFakeStack, nullptr, nullptr);
#endif
    tJob = savedJob;
    --s.InUse;
    s.Limit = savedLimit;
    if (switched != 0)
        StackOverflow(pos);
    if (job.Error)
        std::rethrow_exception(job.Error);
}

quint64 FreshStacksTaken()
{
    return gFreshStacksTaken.load(std::memory_order_relaxed);
}

void ReleaseIdleStacks()
{
    TThreadStacks& s = tStacks;
    if (s.InUse > 0 || !s.Touched)
        return;
    for (const auto& segment : s.Segments)
        segment->Release();
    s.Touched = false;
}

} // namespace scriptengine
