#pragma once
// The user's way out of a long optimisation: while it lives, the module's
// solves ask it whether to stop (TAbstMultiBlendDM::SetSolveBreak). An
// optimisation that runs longer than a moment shows the progress window,
// whose Esc breaks it (after the module host's OptimizationBreakAfterMs); the solve is cut off, the optimisation ends with
// EOptimizationCutOff and the recipes stay as they were.
//
//   TOptimizationBreak offer(dm);
//   dm.PerformOptimization(rcp);

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <memory>

class TAbstMultiBlendDM;
class TfmAppProgressWindow;

class TOptimizationBreak {
public:
    explicit TOptimizationBreak(TAbstMultiBlendDM& dm);
    ~TOptimizationBreak();
    TOptimizationBreak(const TOptimizationBreak&) = delete;
    TOptimizationBreak& operator=(const TOptimizationBreak&) = delete;

    // The window once shown, else null.
    TfmAppProgressWindow* Window() const { return FWindow.get(); }

private:
    // The solve's question: shows the window when it is time, lets the
    // user's events run now and then, and answers whether Esc was pressed.
    bool BreakRequested();

    TAbstMultiBlendDM& FDM;
    int FShowAfterMs;
    QElapsedTimer FRunning;
    QElapsedTimer FSinceEvents;
    std::unique_ptr<TfmAppProgressWindow> FWindow;
    QPointer<QWidget> FActiveBefore;
};
