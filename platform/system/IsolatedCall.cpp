// A piece of work in a forked child under resource limits, its answer
// over a pipe.
#include "platform/system/IsolatedCall.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The answer's header: a mark, whether the work succeeded, the length.
constexpr std::uint32_t kMark = 0x50494331; // "PIC1"
// Sent as raw memory. Both ends are the same program image after the fork, so layout and byte
// order agree.
struct THeader {
    std::uint32_t Mark = kMark;
    std::uint32_t Succeeded = 0;
    std::uint64_t Length = 0;
};

// A pipe may take only part of the data at once, so this goes on from where the last write
// stopped. A signal that interrupts a write is no failure.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The address space the process maps now (the first field of statm, in pages).
rlim_t MappedBytes()
{
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    rlim_t pages = 0;
    // Stops at the space after the first field: "50000 1200 ..." gives 50000 pages, or 204800000
    // bytes with pages of 4096.
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c)
        pages = pages * 10 + static_cast<rlim_t>(*c - '0');
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// In the child: faults end it the ordinary way (no handler of the
// program's or a library's runs, no core file is written), and the limits hold.
void PrepareChild(const TIsolationLimits& limits)
{
    // Handlers and the blocked-signal mask are inherited over fork, so both are reset; a blocked
    // SIGXCPU would not end the child at the soft limit.
    sigset_t faults;
    sigemptyset(&faults);
    for (const int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGXCPU, SIGPIPE, SIGTERM}) {
        std::signal(sig, SIG_DFL);
        sigaddset(&faults, sig);
    }
    ::sigprocmask(SIG_UNBLOCK, &faults, nullptr);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const auto cpu = static_cast<rlim_t>(limits.MaxCpuSeconds);
    // With 30 seconds the child gets SIGXCPU at 30 and SIGKILL at 31 if it is still running.
    const rlimit cpuLimit{cpu, cpu + 1};
    ::setrlimit(RLIMIT_CPU, &cpuLimit);
    // RLIMIT_AS counts the whole address space, including what the child inherited. Without adding
    // the present size, a large program could leave the work no room at all.
    const rlim_t memory = MappedBytes() + static_cast<rlim_t>(limits.MaxMemoryBytes);
    const rlimit memoryLimit{memory, memory};
    ::setrlimit(RLIMIT_AS, &memoryLimit);
}

[[noreturn]] void RunChild(int fd, const std::function<bool(QByteArray&)>& work, const TIsolationLimits& limits)
{
    PrepareChild(limits);
    QByteArray out;
    bool succeeded = false;
    // No exception may leave this function, or it would unwind into the child's copy of the
    // caller's stack.
    try {
        succeeded = work(out);
    } catch (...) {
        succeeded = false;
    }
    // Failed work still sends a header, with length 0, and exits with 0; this is how the parent
    // tells isFailed from isCrashed. _exit then skips the exit handlers and stream buffers copied
    // from the parent.
    if (!succeeded)
        out.clear();
    THeader header;
    header.Succeeded = succeeded ? 1 : 0;
    header.Length = static_cast<std::uint64_t>(out.size());
    const bool written = WriteAll(fd, reinterpret_cast<const char*>(&header), sizeof header) && WriteAll(fd, out.constData(), size_t(out.size()));
    ::_exit(written ? 0 : 2);
}

} // namespace

// Forks, collects the answer until the pipe closes or a bound is hit, reaps the child, and only
// then judges the result from the exit status and the header. Blocks the calling thread meanwhile.
TIsolatedResult RunIsolated(const std::function<bool(QByteArray&)>& work, const TIsolationLimits& limits)
{
    TIsolatedResult result;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return result;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    // The child never gets past this block, since RunChild does not return.
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(fds[1], work, limits);
    }
    ::close(fds[1]);

    // The parent's write end is closed by now; if it stayed open, read would never report the end
    // of the answer.
    QByteArray answer;
    bool timedOut = false, tooLong = false;
    // The steady clock keeps the deadline right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.MaxWallSeconds);
    const qint64 most = limits.MaxResultBytes + qint64(sizeof(THeader));
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // Waits at most a second at a time, which also keeps the value within int; after each wait
        // the remaining time is worked out anew.
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        if (ready == 0)
            continue;
        // A closed pipe also wakes poll, and read then returns 0, the normal end of the loop.
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Tested before appending, so the collected answer never exceeds the result limit plus the
        // header.
        if (answer.size() + n > most) {
            tooLong = true;
            break;
        }
        answer.append(buffer, static_cast<qsizetype>(n));
    }
    ::close(fds[0]);
    if (timedOut || tooLong)
        ::kill(pid, SIGKILL);
    // Reaps the child, so no zombie stays behind, and fetches its processor time for the test
    // below. A child cut off above was killed first, as this wait has no time limit.
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                              + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;

    // Must come before the signal test: the SIGKILL sent above would otherwise pass for a crash.
    // Signal stays 0 in this case.
    if (timedOut) {
        result.Status = TIsolatedResult::isOutOfTime;
        return result;
    }
    if (WIFSIGNALED(status)) {
        result.Signal = WTERMSIG(status);
        // The processor limit: SIGXCPU at the soft limit, SIGKILL at the
        // hard one (a SIGKILL before it came from elsewhere).
        const bool cpuLimit = result.Signal == SIGXCPU || (result.Signal == SIGKILL && cpuSeconds >= limits.MaxCpuSeconds);
        result.Status = cpuLimit && !tooLong ? TIsolatedResult::isOutOfTime : TIsolatedResult::isCrashed;
        return result;
    }
    THeader header;
    if (tooLong || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() < qsizetype(sizeof header)) {
        result.Status = TIsolatedResult::isCrashed;
        return result;
    }
    // Copied out because the byte array promises no alignment for THeader.
    std::memcpy(&header, answer.constData(), sizeof header);
    // The length must match exactly: a header saying 100 needs 116 bytes in all, so a cut answer
    // is not taken for a whole one.
    if (header.Mark != kMark || header.Length != std::uint64_t(answer.size() - qsizetype(sizeof header))) {
        result.Status = TIsolatedResult::isCrashed;
        return result;
    }
    if (!header.Succeeded) {
        result.Status = TIsolatedResult::isFailed;
        return result;
    }
    result.Status = TIsolatedResult::isDone;
    result.Bytes = answer.mid(qsizetype(sizeof header));
    return result;
}
