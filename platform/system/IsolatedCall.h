#pragma once
// Work on outside input done where a fault of the library doing it cannot
// end the program: in a child process of its own (fork), with bounds on
// its memory, its processor time and the time it may take. What the work
// gives back comes over a pipe; a crash, an abort, memory exhausted or
// time run out in the child end only the child, and the caller learns
// which of them it was.
//
// The work runs in a copy of the process: it reads what the caller holds,
// but whatever it changes stays in the child. It must not use what a
// forked copy cannot (windows, the event loop, database attachments).
//
//   const TIsolatedResult r = RunIsolated([&](QByteArray& out) { out = Parse(bytes); return true; });
//   if (r.Status != TIsolatedResult::isDone) refuse();

#include <QByteArray>
#include <functional>

struct TIsolationLimits {
    // Address space the child may take beyond what the process maps already.
    qint64 MaxMemoryBytes = 1024LL * 1024 * 1024;
    int MaxCpuSeconds = 30;
    // The child is killed when it takes longer than this, busy or not.
    int MaxWallSeconds = 90;
    // The most the work may give back.
    qint64 MaxResultBytes = 512LL * 1024 * 1024;
};

struct TIsolatedResult {
    enum TStatus {
        isDone,      // the work returned true; Bytes are what it gave
        isFailed,    // the work returned false or threw
        isCrashed,   // the child ended by a signal (a fault, an abort) or gave no whole answer
        isOutOfTime, // processor or wall time ran out
        isNotRun,    // no child could be started
    };
    TStatus Status = isNotRun;
    QByteArray Bytes;
    // The signal that ended the child, when one did.
    int Signal = 0;
};

// Runs `work` in a child process within the limits and waits for it.
TIsolatedResult RunIsolated(const std::function<bool(QByteArray&)>& work, const TIsolationLimits& limits = {});
