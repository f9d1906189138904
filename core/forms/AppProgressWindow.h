#pragma once
// The progress panel of calculations: a borderless window on top of the
// others with a text, a percentage and a bar. The user drags it by its
// panel and asks to stop with Esc; the calculation tests Breaked between
// its steps. Each progress step lets pending events run. While it is shown
// it holds the program's input: Esc pressed in any window asks to stop
// (the window the calculation runs in may still have the focus), and no
// other key, click or close by the user reaches the other windows, so that
// none of them closes or changes under the calculation. A question the
// calculation asks in a modal window of its own is answered as usual.

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

// Font styles of the information text.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class TfmAppProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit TfmAppProgressWindow(QWidget* parent = nullptr);
    // Hides the window and lets pending events run first.
    ~TfmAppProgressWindow() override;

    // Clears Breaked, sets the text (when given) and its style (when not
    // empty), starts at 0 % and shows the window.
    void BeginAction(const QString& actionName = {}, TFontStyles fontStyle = 0);
    void SetProgressTo(int value);
    void Bump(int value);
    // 100 %; the window stays until it is freed.
    void Finish();

    int CurrPos() const { return FCurrPos; }
    bool Breaked() const { return FBreaked; }
    void SetBreaked(bool value) { FBreaked = value; }

    QFrame* pnlBelow;
    QFrame* pnlAbove;
    QLabel* lblInfo;
    QLabel* lbExecuted;
    QLabel* lblPercent;
    QProgressBar* pbrDefault;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the window does with an input event of the program while shown;
    // true when the event goes no further.
    bool HoldInput(QObject* watched, QEvent* event);
    bool IsOwn(QObject* object) const;

    int FCurrPos = 0;
    bool FBreaked = false;
    bool FHoldingInput = false;
    // The modal window when the panel showed: one the calculation opens
    // later (a question) has the input as a modal window has.
    QPointer<QWidget> FModalAtShow;
};
