/*
 * Shows a small topmost progress window during a calculation that runs on the interface thread,
 * and holds back keyboard, mouse and close events meant for the program's other windows. The hold
 * is an event filter on the application, set when the window is shown and removed when it is
 * hidden. BeginAction resets and shows the window, then each progress update processes pending
 * events; that is when repaints happen and an Esc press sets the break flag. The flag stops
 * nothing by itself.
 */
#include "core/forms/AppProgressWindow.h"

#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/ui/AppForms.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QApplication>
#include <QWindow>
#include <algorithm>

TfmAppProgressWindow::TfmAppProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmAppProgressWindow"));
    setFocusPolicy(Qt::StrongFocus);
    resize(349, 98);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlBelow = new QFrame(this);
    pnlBelow->setObjectName(QStringLiteral("pnlBelow"));
    pnlBelow->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlBelow->setLineWidth(2);
    outer->addWidget(pnlBelow);
    auto* belowLayout = new QVBoxLayout(pnlBelow);
    belowLayout->setContentsMargins(2, 2, 2, 2);
    pnlAbove = new QFrame(pnlBelow);
    pnlAbove->setObjectName(QStringLiteral("pnlAbove"));
    pnlAbove->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    belowLayout->addWidget(pnlAbove);

    auto* grid = new QGridLayout(pnlAbove);
    lblInfo = new QLabel(QStringLiteral("Производятся вычисления. Пожалуйста, подождите..."), pnlAbove);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lbExecuted = new QLabel(QStringLiteral("Выполнено"), pnlAbove);
    lbExecuted->setObjectName(QStringLiteral("lbExecuted"));
    lblPercent = new QLabel(QStringLiteral("0%"), pnlAbove);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    pbrDefault = new QProgressBar(pnlAbove);
    pbrDefault->setObjectName(QStringLiteral("pbrDefault"));
    pbrDefault->setRange(0, 100);
    pbrDefault->setTextVisible(false);
    grid->addWidget(lblInfo, 0, 0, 1, 3);
    grid->addWidget(lbExecuted, 1, 0);
    grid->addWidget(lblPercent, 1, 1);
    grid->addWidget(pbrDefault, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    // The panel and its labels move the window.
    for (QWidget* w : {static_cast<QWidget*>(pnlAbove), static_cast<QWidget*>(lblInfo),
                       static_cast<QWidget*>(lbExecuted), static_cast<QWidget*>(lblPercent)})
        w->installEventFilter(this);

    // There may be no screen at all; the window then stays at its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    TranslateForm(this);
}

TfmAppProgressWindow::~TfmAppProgressWindow()
{
    // Hiding releases the input through hideEvent, and processing messages then lets the windows
    // underneath repaint. The check below covers a filter still installed after that, which must
    // not outlive the object.
    hide();
    TAppForms::ProcessMessages();
    if (FHoldingInput)
        qApp->removeEventFilter(this);
}

void TfmAppProgressWindow::showEvent(QShowEvent* event)
{
    // The flag keeps the filter from being installed twice on repeated show events. The modal
    // widget of this moment is the reference for HoldInput.
    if (!FHoldingInput && qApp) {
        FModalAtShow = QApplication::activeModalWidget();
        qApp->installEventFilter(this);
        FHoldingInput = true;
    }
    QWidget::showEvent(event);
}

void TfmAppProgressWindow::hideEvent(QHideEvent* event)
{
    if (FHoldingInput) {
        qApp->removeEventFilter(this);
        FHoldingInput = false;
    }
    QWidget::hideEvent(event);
}

bool TfmAppProgressWindow::IsOwn(QObject* object) const
{
    // Widgets are found through their parents. The native QWindow that receives input first is not
    // a child of this widget, so it is compared with the window handle instead.
    for (QObject* o = object; o; o = o->parent())
        if (o == this)
            return true;
    if (const auto* window = qobject_cast<QWindow*>(object))
        return window == windowHandle();
    return false;
}

bool TfmAppProgressWindow::HoldInput(QObject* watched, QEvent* event)
{
    // A modal dialog opened or closed since the show, such as a question asked by the calculation,
    // changes the active modal widget; input is then let through so that the user can answer.
    if (QApplication::activeModalWidget() != FModalAtShow)
        return false;
    switch (event->type()) {
    // Qt sends ShortcutOverride ahead of the key press to let a widget claim the key, so it is
    // held as well and Esc is noticed at that stage already. A release alone does not break: its
    // press may have happened before the window appeared.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Wherever the focus is, Esc is the calculation's.
            if (event->type() != QEvent::KeyRelease)
                FBreaked = true;
            event->accept();
            return true;
        }
        if (IsOwn(watched))
            return false;
        // No shortcut and no key of another window while it runs.
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // True swallows the event, so clicks and wheel turns on other windows are lost, not
        // delayed.
        return !IsOwn(watched);
    case QEvent::Close:
        // The user's close of another window; the program's own go on.
        if (!event->spontaneous() || IsOwn(watched) || !watched->isWidgetType()
            || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        // An ignored close event leaves its window open; returning true keeps the window's own
        // close handler from running.
        event->ignore();
        return true;
    default:
        return false;
    }
}

// An empty name keeps the text already shown. A new action always clears the break flag, so an Esc
// from the previous one must be read before this call.
void TfmAppProgressWindow::BeginAction(const QString& actionName, TFontStyles fontStyle)
{
    FBreaked = false;
    if (!actionName.isEmpty())
        lblInfo->setText(actionName);
    // Each attribute is set from its own bit, so a nonzero style replaces all four: bold alone
    // also switches italic off. Zero leaves the font as it is.
    if (fontStyle != 0) {
        QFont font = lblInfo->font();
        font.setBold(fontStyle & fsBold);
        font.setItalic(fontStyle & fsItalic);
        font.setUnderline(fontStyle & fsUnderline);
        font.setStrikeOut(fontStyle & fsStrikeOut);
        lblInfo->setFont(font);
    }
    // No pending event runs before the window is up and holds the input.
    FCurrPos = 0;
    // The fields are set directly because SetProgressTo would process events at this point.
    lblPercent->setText(QStringLiteral("0%"));
    pbrDefault->setValue(0);
    show();
    raise();
    activateWindow();
    setFocus();
    TAppForms::ProcessMessages();
}

// Only the bar is clamped: 130 shows "130%" beside a full bar, and a later Bump counts on from
// 130. Event handlers may run inside this call, so the caller's data must be in a consistent
// state.
void TfmAppProgressWindow::SetProgressTo(int value)
{
    FCurrPos = value;
    lblPercent->setText(QString::number(value) + QLatin1Char('%'));
    pbrDefault->setValue(std::clamp(value, 0, 100));
    TAppForms::ProcessMessages();
}

void TfmAppProgressWindow::Bump(int value) { SetProgressTo(FCurrPos + value); }

// Shows 100% but leaves the window visible and the input held until it is hidden or destroyed.
void TfmAppProgressWindow::Finish() { SetProgressTo(100); }

void TfmAppProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc arrives here when the filter let it pass, for example while the active modal widget
    // differs from the one at show.
    if (event->key() == Qt::Key_Escape) {
        FBreaked = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfmAppProgressWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The same method serves the application filter and the filters on the panel and labels, so
    // the hold is decided first.
    if (FHoldingInput && isVisible() && HoldInput(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        // The handle is null until the native window exists.
        if (QWindow* window = windowHandle())
            window->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
