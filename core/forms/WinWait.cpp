#include "core/forms/WinWait.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {
// The bar shows doubles on an integer scale.
constexpr int kBarScale = 10000;
} // namespace

TfmWinWait::TfmWinWait(QWidget* owner) : QDialog(nullptr)
{
    Q_UNUSED(owner);
    setObjectName(QStringLiteral("fmWinWait"));
    setWindowTitle(LC("Выполняется операция"));

    auto* layout = new QGridLayout(this);
    imgWait = new QLabel(this);
    imgWait->setObjectName(QStringLiteral("imgWait"));
    imgWait->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    lbInfoText = new QLabel(LC("Выполняется операция. Пожалуйста, подождите..."), this);
    lbInfoText->setObjectName(QStringLiteral("lbInfoText"));
    lbInfoText->setWordWrap(true);
    pbrWait = new QProgressBar(this);
    pbrWait->setObjectName(QStringLiteral("pbrWait"));
    pbrWait->setTextVisible(false);
    pbrWait->setRange(0, kBarScale);
    lbPercent = new QLabel(Fmt(LC("Выполнено %s%%"), QStringLiteral("0")), this);
    lbPercent->setObjectName(QStringLiteral("lbPercent"));
    btnCancel = new QPushButton(LC("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    layout->addWidget(imgWait, 0, 0, 2, 1);
    layout->addWidget(lbInfoText, 0, 1, 1, 2);
    layout->addWidget(pbrWait, 1, 1, 1, 2);
    layout->addWidget(lbPercent, 2, 1);
    layout->addWidget(btnCancel, 2, 2, Qt::AlignRight);
    setMinimumWidth(360);
    connect(btnCancel, &QPushButton::clicked, this, &TfmWinWait::btnCancelClick);

    FModalShow = 0;
    TranslateForm(this);
}

TfmWinWait::~TfmWinWait()
{
    // A window freed while still shown gives the other windows back.
    while (FModalShow > 0)
        HideWinModal();
}

void TfmWinWait::ShowWinAsModal(QWidget* owner)
{
    if (FModalShow == 0) {
        FPrepared = false;
        FShowed = false;
        if (isVisible() || !isEnabled() || FModalMark)
            throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        FModalMark = true;
        FActiveWindow = QApplication::activeWindow();
        FFocusedForm = QApplication::activeWindow();
        FSaveCursor = ChangeScreenCursor(crDefault);
        FSaveCount = ScreenCursorChangeCount();
        FWinList.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && w->isEnabled()) {
                w->setEnabled(false);
                FWinList.emplace_back(w);
            }
        }
        FPrepared = true;
        if (QWidget* mainForm = TAppForms::MainForm(); mainForm && mainForm->isVisible()) {
            adjustSize();
            move(mainForm->frameGeometry().center() - rect().center());
        }
        show();
        FShowed = true;
        activateWindow();
        setResult(mrNone);
    }
    ++FModalShow;
    repaint();
    if (owner)
        owner->repaint();
}

void TfmWinWait::HideWinModal()
{
    const int before = FModalShow--;
    if (before != 1)
        return;
    if (FShowed) {
        FShowed = false;
        if (QApplication::activeWindow() != this)
            FActiveWindow = nullptr;
        hide();
    }
    if (FPrepared) {
        FPrepared = false;
        if (ScreenCursorChangeCount() == FSaveCount)
            ChangeScreenCursor(FSaveCursor);
        else
            ChangeScreenCursor(crDefault);
        for (auto& w : FWinList)
            if (w)
                w->setEnabled(true);
        FWinList.clear();
        if (FActiveWindow)
            FActiveWindow->activateWindow();
        FFocusedForm = nullptr;
        FModalMark = false;
    }
}

void TfmWinWait::InitProgress(qint64 aMax, qint64 aMin, qint64 aBeginPos)
{
    FMin = static_cast<double>(aMin);
    FMax = static_cast<double>(aMax);
    FPosition = static_cast<double>(aBeginPos);
    UpdateBar();
}

void TfmWinWait::UpdateBar()
{
    const double span = FMax - FMin;
    const double share = span > 0 ? std::clamp((FPosition - FMin) / span, 0.0, 1.0) : 0.0;
    pbrWait->setValue(static_cast<int>(share * kBarScale));
}

void TfmWinWait::SetProgressTo(double value)
{
    FPosition = value;
    UpdateBar();
    // Halves go to the even neighbour; the minimum is not subtracted.
    const double percent = FMax != 0 ? std::nearbyint(value / FMax * 100.0) : 0.0;
    lbPercent->setText(Fmt(LC("Выполнено %s%%"), QString::number(static_cast<qint64>(percent))));
    TAppForms::ProcessMessages();
}

void TfmWinWait::Bump(qint64 value) { SetProgressTo(FPosition + static_cast<double>(value)); }

void TfmWinWait::FinishProgress() { SetProgressTo(FMax); }

bool TfmWinWait::RunCloseEvent()
{
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    return action != caNone;
}

void TfmWinWait::btnCancelClick()
{
    setResult(mrCancel);
    if (AppMessageBox(LC("Вы действительно хотите отменить данный процесс?"), CONFMSG_QUESTION, TMsgButtons::YesNoCancel)
        != TMsgAnswer::Yes)
        return;
    lbInfoText->setText(LC("Идет отмена процесса..."));
    btnCancel->setEnabled(false);
    if (FModalShow <= 0)
        close();
    else
        RunCloseEvent(); // the window stays until Finish
}

void TfmWinWait::reject()
{
    // Esc and the close box: while shown by ShowWinAsModal they only mark
    // the result; the operation closes the window.
    if (FModalShow > 0) {
        setResult(mrCancel);
        return;
    }
    close();
}

void TfmWinWait::closeEvent(QCloseEvent* event)
{
    if (FModalShow > 0) {
        setResult(mrCancel);
        event->ignore();
        return;
    }
    if (RunCloseEvent())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TWaitCompletion::Start(QWidget* owner, std::unique_ptr<TfmWinWait>& waitForm, const QString& caption,
                            const QString& infoText, TCloseEvent procDlgClose)
{
    const QString capt = caption.isEmpty() ? LC("Выполняется операция") : caption;
    const QString text = infoText.isEmpty() ? LC("Выполняется операция. Пожалуйста, подождите...") : infoText;
    waitForm = std::make_unique<TfmWinWait>(owner);
    waitForm->setWindowTitle(capt);
    waitForm->lbInfoText->setText(text);
    const bool canCancel = static_cast<bool>(procDlgClose);
    waitForm->btnCancel->setEnabled(canCancel);
    if (!canCancel)
        waitForm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    waitForm->OnClose = std::move(procDlgClose);
    waitForm->ShowWinAsModal(owner);
}

void TWaitCompletion::Finish(std::unique_ptr<TfmWinWait>& waitForm)
{
    if (!waitForm)
        return;
    std::unique_ptr<TfmWinWait> form = std::move(waitForm);
    form->HideWinModal();
}
