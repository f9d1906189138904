#pragma once
// The wait window of long operations that run on the user-interface
// thread: a caption, an information text, a bar with a percentage and a
// Cancel button. While shown it disables the program's other windows, but
// it runs no event loop of its own: the operation keeps running in the
// caller's code, drives the window and lets events run at each progress
// step. Cancel only records a request (through the caller's close handler),
// which the operation sees after its next progress step.
//
//   std::unique_ptr<TfmWinWait> wait;
//   TWaitCompletion::Start(owner, wait, caption, text, onClose);
//   TWaitScope finish(wait); // Finish on every way out
//   wait->InitProgress(n, 0, 0); ... wait->Bump(1); ...

#include "core/forms/WindowList.h"
#include "platform/base/Exceptions.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

// A misuse of a window (the platform's invalid-operation error).
PABULON_EXCEPTION_CLASS(EInvalidOperation, Exception)

// A close handler: may set the action to caNone to refuse the close.
using TCloseEvent = std::function<void(QObject* sender, TCloseAction& action)>;

class TfmWinWait : public QDialog {
    Q_OBJECT
public:
    explicit TfmWinWait(QWidget* owner = nullptr);
    ~TfmWinWait() override;

    // Shows the window and disables the others (nested calls only count).
    void ShowWinAsModal(QWidget* owner = nullptr);
    // Undoes one ShowWinAsModal; the outermost hides and restores everything.
    void HideWinModal();

    void InitProgress(qint64 aMax, qint64 aMin, qint64 aBeginPos);
    // Moves the bar, shows "Выполнено N%" and lets pending events run.
    void SetProgressTo(double value);
    void Bump(qint64 value);
    void FinishProgress();

    double ProgressMin() const { return FMin; }
    double ProgressMax() const { return FMax; }
    double ProgressPosition() const { return FPosition; }
    void SetProgressMin(double v) { FMin = v; UpdateBar(); }
    void SetProgressMax(double v) { FMax = v; UpdateBar(); }
    void SetProgressPosition(double v) { FPosition = v; UpdateBar(); }
    int ModalShowCount() const { return FModalShow; }

    // The close event (the caller's ProcDlgClose).
    TCloseEvent OnClose;

    QLabel* imgWait;
    QLabel* lbInfoText;
    QLabel* lbPercent;
    QPushButton* btnCancel;
    QProgressBar* pbrWait;

public slots:
    void btnCancelClick();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateBar();
    // Runs the close event; false when it refused.
    bool RunCloseEvent();

    int FModalShow = 0;
    bool FPrepared = false;
    bool FShowed = false;
    bool FModalMark = false;
    QPointer<QWidget> FActiveWindow;
    QPointer<QWidget> FFocusedForm;
    int FSaveCursor = 0;
    int FSaveCount = 0;
    std::vector<QPointer<QWidget>> FWinList;
    double FMin = 0, FMax = 100, FPosition = 0;
};

class TWaitCompletion {
public:
    // Creates the wait window into waitForm and shows it. Empty texts take
    // the defaults; without a close handler Cancel is disabled and the
    // window has no close box.
    static void Start(QWidget* owner, std::unique_ptr<TfmWinWait>& waitForm, const QString& caption,
                      const QString& infoText, TCloseEvent procDlgClose);
    // Hides and frees the window; nothing when there is none.
    static void Finish(std::unique_ptr<TfmWinWait>& waitForm);
};

// Calls TWaitCompletion::Finish when it goes out of scope.
class TWaitScope {
public:
    explicit TWaitScope(std::unique_ptr<TfmWinWait>& waitForm) : FWaitForm(waitForm) {}
    ~TWaitScope() { TWaitCompletion::Finish(FWaitForm); }
    TWaitScope(const TWaitScope&) = delete;
    TWaitScope& operator=(const TWaitScope&) = delete;

private:
    std::unique_ptr<TfmWinWait>& FWaitForm;
};
