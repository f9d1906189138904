#pragma once
// Long report preparations for the user. Once a preparation has lasted
// half a second the progress window of calculations appears with the
// number of pages made; each look lets pending events run, so the window
// repaints and Esc stops the preparation. The application installs one as
// the report engine's preparation hooks (MakeProgramReportServices).

#include <QElapsedTimer>
#include <memory>

class TfmAppProgressWindow;

class TReportPreparationProgress {
public:
    explicit TReportPreparationProgress(qint64 showAfterMs = kShowAfterMs);
    ~TReportPreparationProgress();
    TReportPreparationProgress(const TReportPreparationProgress&) = delete;
    TReportPreparationProgress& operator=(const TReportPreparationProgress&) = delete;

    // Whether the preparation, `pages` pages far, may go on.
    bool Continue(int pages);
    // The preparation has ended: the window goes.
    void Ended();

    // The window while a long preparation is shown, else none.
    TfmAppProgressWindow* Window() const { return FWindow.get(); }

    static constexpr qint64 kShowAfterMs = 500;

private:
    qint64 FShowAfterMs;
    QElapsedTimer FRunning;
    std::unique_ptr<TfmAppProgressWindow> FWindow;
};
