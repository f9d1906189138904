// Work in a child process: its answer comes back; a crash, an abort, an
// exception, memory or time beyond the limits end the child only, each
// told apart, and the caller goes on.
#include "platform/system/IsolatedCall.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace {

TEST(IsolatedCall, TheWorksAnswerComesBackAndWhatItChangesStaysInTheChild)
{
    int seen = 41;
    const TIsolatedResult r = RunIsolated([&seen](QByteArray& out) {
        ++seen;
        // The answer is made large so that it cannot pass in one small write; all of it must
        // arrive.
        out = QByteArray("answer ") + QByteArray::number(seen) + QByteArray(200000, 'x');
        return true;
    });
    ASSERT_EQ(r.Status, TIsolatedResult::isDone);
    EXPECT_TRUE(r.Bytes.startsWith("answer 42"));
    EXPECT_EQ(r.Bytes.size(), 9 + 200000);
    // The work captured seen by reference, yet it raised the child's copy to 42; the caller's
    // stays 41.
    EXPECT_EQ(seen, 41);
}

TEST(IsolatedCall, FaultsOfTheWorkEndTheChildOnlyAndAreToldApart)
{
    TIsolationLimits limits;
    // The processor limit lies below the wall limit, so the spinning case meets it first.
    limits.MaxMemoryBytes = 256LL * 1024 * 1024;
    limits.MaxCpuSeconds = 1;
    limits.MaxWallSeconds = 2;
    const struct {
        const char* Name;
        std::function<bool(QByteArray&)> Work;
        TIsolatedResult::TStatus Status;
    } cases[] = {
        {"refused", [](QByteArray&) { return false; }, TIsolatedResult::isFailed},
        {"throws", [](QByteArray&) -> bool { throw std::runtime_error("a library's own text"); }, TIsolatedResult::isFailed},
        {"segmentation fault", [](QByteArray&) { std::raise(SIGSEGV); return true; }, TIsolatedResult::isCrashed},
        {"assertion", [](QByteArray&) -> bool { std::abort(); }, TIsolatedResult::isCrashed},
        {"memory beyond the limit",
         [](QByteArray& out) {
             // 2 GiB against a limit of 256 MiB: the allocation fails and ends as isFailed, like
             // any exception, not as a crash.
             std::vector<char> big(size_t(2) * 1024 * 1024 * 1024, 'x');
             out = QByteArray(1, big.back());
             return true;
         },
         TIsolatedResult::isFailed},
        {"processor time beyond the limit",
         [](QByteArray&) {
             // The atomic keeps the endless loop real; a loop without effects could be optimised
             // away.
             std::atomic<unsigned long> spins{0};
             for (;;)
                 spins.fetch_add(1, std::memory_order_relaxed);
             return true;
         },
         TIsolatedResult::isOutOfTime},
        {"wall time beyond the limit",
         [](QByteArray&) {
             // Sleeping uses hardly any processor time, so only the wall limit of 2 seconds can
             // end this one.
             std::this_thread::sleep_for(std::chrono::seconds(30));
             return true;
         },
         TIsolatedResult::isOutOfTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TIsolatedResult r = RunIsolated(c.Work, limits);
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_TRUE(r.Bytes.isEmpty());
    }
    // After every kind of fault the caller can still start a child and get its answer.
    EXPECT_EQ(RunIsolated([](QByteArray& out) { out = "still here"; return true; }).Bytes, QByteArray("still here"));
}

} // namespace
