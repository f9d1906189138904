#pragma once
// Helpers for the test suites.

#include "core/Logger.h"
#include "core/Outcome.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

// Records every message box and answers it (TMsgAnswer::Ok, or the answer given).
class TMessageBoxRecorder {
public:
    explicit TMessageBoxRecorder(TMsgAnswer answer = TMsgAnswer::Ok);
    ~TMessageBoxRecorder();
    void SetAnswer(TMsgAnswer answer) { FAnswer = answer; }
    void SetAnswerer(std::function<TMsgAnswer(const TMessageBoxRequest&)> answerer) { FAnswerer = std::move(answerer); }
    const std::vector<TMessageBoxRequest>& Boxes() const { return FBoxes; }
    void Clear() { FBoxes.clear(); }

private:
    std::vector<TMessageBoxRequest> FBoxes;
    TMsgAnswer FAnswer;
    std::function<TMsgAnswer(const TMessageBoxRequest&)> FAnswerer;
};

// The suite's default answer: every box with its first button.
TMsgAnswer FirstButtonAnswer(const TMessageBoxRequest& req);

// A logger over a temporary file for the test's lifetime, to hand to what
// the test makes (Log()), the layers below core as their line log too.
class TLogCapture {
public:
    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;
    QString Text() const;
    TAppLogger& Logger() { return *FLogger; }
    ILog* Log() { return FLogger.get(); }

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TAppLogger> FLogger;
};

// Shows what an operation tells, as the window that runs it does, and
// gives its outcome on.
inline TOutcome Shown(TOutcome outcome)
{
    ShowOutcome(outcome);
    return outcome;
}

// How long a test waits for what takes a moment (a process, a timer, a
// server): far above the need of a busy or slow machine, so that only a real
// hang runs out. No test measures time.
constexpr int kPatienceMs = 180'000;
// Processes events until condition holds or timeoutMs have passed; whether
// it holds.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);

// The program folder of the build (languages/, reports/, sql/ ...).
QString ProgramDir();
// A fresh temporary folder for one test.
std::unique_ptr<QTemporaryDir> MakeTempDir();
// The permission bits of a file or folder itself (a link is not followed),
// -1 when there is none.
int FileMode(const QString& path);
// Reads a UTF-16LE file without a byte-order mark.
QString ReadUtf16File(const QString& path);

// Pieces of a UI language file's Forms: a property entry, a component with
// its properties, a form (class, name) with its components and properties.
QString LngProp(const char* name, const char* val);
QString LngComp(const char* name, const QString& props);
QString LngForm(const char* cls, const char* name, const QString& comps, const QString& props = {});

} // namespace testing_support
