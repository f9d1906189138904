#pragma once
// Long script runs for the user. Once a run has lasted half a second the
// progress window of calculations appears; its bar shows how much of the
// run's time limit is used (or turns round when there is none). Each look
// at the run lets pending events run, so the window repaints and Esc (or a
// stop command of the window that runs the script) stops the run. Runs
// started from within a run share its window. The application installs
// one for its thread in its script library (TScriptLibrary::SetRunWatch),
// and takes it out again before it goes.

#include "platform/script/ScriptEngine.h"

#include <QSet>
#include <memory>

class TfmAppProgressWindow;

class TScriptRunProgress : public IScriptRunWatch {
public:
    TScriptRunProgress();
    ~TScriptRunProgress() override;
    TScriptRunProgress(const TScriptRunProgress&) = delete;
    TScriptRunProgress& operator=(const TScriptRunProgress&) = delete;

    bool ContinueRun(const TScriptEngine& engine, qint64 elapsedMs) override;
    void RunEnded(const TScriptEngine& engine) override;

    // The window while a long run is shown, else none.
    TfmAppProgressWindow* Window() const { return FWindow.get(); }

    // How long a run goes before the window appears.
    static constexpr qint64 kShowAfterMs = 500;

private:
    std::unique_ptr<TfmAppProgressWindow> FWindow;
    QSet<const TScriptEngine*> FRuns;
};
