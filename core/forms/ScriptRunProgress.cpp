/*
 * Watches script runs and shows one shared progress window once a run is long enough; the set of
 * live runs decides when the window closes.
 */
#include "core/forms/ScriptRunProgress.h"

#include "core/forms/AppProgressWindow.h"

#include <algorithm>

TScriptRunProgress::TScriptRunProgress() = default;

TScriptRunProgress::~TScriptRunProgress() = default;

bool TScriptRunProgress::ContinueRun(const TScriptEngine& engine, qint64 elapsedMs)
{
    FRuns.insert(&engine);
    if (!FWindow && elapsedMs < kShowAfterMs)
        return true;
    const qint64 limit = engine.TimeLimit();
    // With a limit of 2000 ms, 700 ms give 35, capped at 99; without one the value wraps, so 12300
    // ms give 23.
    const int percent = limit > 0 ? int(std::min<qint64>(99, elapsedMs * 100 / limit)) : int(elapsedMs / 100 % 100);
    if (!FWindow) {
        FWindow = std::make_unique<TfmAppProgressWindow>();
        FWindow->BeginAction();
    }
    // Lets pending events run: the window repaints and Esc reaches it.
    FWindow->SetProgressTo(percent);
    return FWindow && !FWindow->Breaked();
}

void TScriptRunProgress::RunEnded(const TScriptEngine& engine)
{
    FRuns.remove(&engine);
    if (FRuns.isEmpty())
        FWindow.reset();
}
