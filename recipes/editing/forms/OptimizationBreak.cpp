#include "recipes/editing/forms/OptimizationBreak.h"

#include "core/forms/AppProgressWindow.h"
#include "localisation/LCStrings.h"
#include "platform/ui/AppForms.h"
#include "recipes/editing/AbstMultiBlendDM.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {

// The solver asks about twice per iteration: the events run only so often.
constexpr int kEventsEveryMs = 50;
// An optimisation shorter than this shows no window.
constexpr int kShowAfterMs = 700;

} // namespace

TOptimizationBreak::TOptimizationBreak(TAbstMultiBlendDM& dm)
    : FDM(dm), FShowAfterMs(dm.Host().OptimizationBreakAfterMs ? std::max(0, dm.Host().OptimizationBreakAfterMs()) : kShowAfterMs)
{
    FRunning.start();
    FDM.SetSolveBreak([this] { return BreakRequested(); });
}

TOptimizationBreak::~TOptimizationBreak()
{
    FDM.SetSolveBreak({});
    if (!FWindow)
        return;
    FWindow.reset();
    // The window the optimisation ran from takes the keys again.
    if (FActiveBefore)
        FActiveBefore->activateWindow();
}

bool TOptimizationBreak::BreakRequested()
{
    if (!FWindow) {
        if (FRunning.elapsed() < FShowAfterMs)
            return false;
        FActiveBefore = QApplication::activeWindow();
        FWindow = std::make_unique<TfmAppProgressWindow>();
        // How far a solve has come is not known: a busy bar, no percentage.
        FWindow->lbExecuted->hide();
        FWindow->lblPercent->hide();
        FWindow->pbrDefault->setRange(0, 0);
        FWindow->BeginAction(LC("Оптимизация... Нажмите Esc, чтобы прервать."));
        FSinceEvents.start();
        return FWindow->Breaked();
    }
    if (FSinceEvents.elapsed() >= kEventsEveryMs) {
        FSinceEvents.restart();
        TAppForms::ProcessMessages();
    }
    return FWindow->Breaked();
}
