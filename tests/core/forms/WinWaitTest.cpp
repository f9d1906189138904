/*
 * Drives real widgets and reads back their labels, buttons and flags to check the wait window, the
 * progress window of calculations and the dialog that sets a number of digits. A wait window lives
 * in a unique_ptr that TWaitCompletion::Start fills and Finish empties, so the same pointer has to
 * be passed to both. Between the two calls the other top-level window is disabled and the screen
 * cursor is changed, and the tests look at both from outside. Dialogs are operated from a callback
 * installed beforehand, because ShowModal returns only after the dialog has closed.
 */
#include "core/forms/WinWait.h"

#include "core/forms/AppProgressWindow.h"
#include "core/forms/FormSupport.h"
#include "core/forms/ResFormat.h"
#include "platform/ui/AppForms.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

// The close handler decides whether the user may cancel: with nullptr btnCancel is disabled, and
// with a handler, even one that does nothing, it is enabled. Empty title and text select the
// default strings.
TEST(WinWait, StartWithAndWithoutCloseHandler)
{
    // A second top-level window makes the modality visible: it is disabled from Start to Finish
    // and enabled again afterwards.
    QWidget other;
    other.show();
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(nullptr, wait, {}, {}, nullptr);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->windowTitle(), QStringLiteral("Выполняется операция"));
    EXPECT_EQ(wait->lbInfoText->text(), QStringLiteral("Выполняется операция. Пожалуйста, подождите..."));
    EXPECT_FALSE(wait->btnCancel->isEnabled());
    EXPECT_FALSE(wait->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(other.isEnabled());
    TWaitCompletion::Finish(wait);
    EXPECT_FALSE(wait);
    EXPECT_TRUE(other.isEnabled());
    TWaitCompletion::Finish(wait); // a second Finish does nothing

    // Finish left the pointer empty, so the same variable can carry the next wait.
    TWaitCompletion::Start(nullptr, wait, QStringLiteral("Сохранение"), QStringLiteral("Пишем"),
                           [](QObject*, TCloseAction&) {});
    EXPECT_EQ(wait->windowTitle(), QStringLiteral("Сохранение"));
    EXPECT_EQ(wait->lbInfoText->text(), QStringLiteral("Пишем"));
    EXPECT_TRUE(wait->btnCancel->isEnabled());
    TWaitCompletion::Finish(wait);
}

// The percentage is the value over the maximum, with the minimum left out: 60 of 110 is 54.5 and
// shows 55, while counting from the minimum 10 would give 50. Exact halves go to the even
// neighbour, so 1 of 8, 12.5, shows 12. A maximum of 0 shows 0% whatever the value.
TEST(WinWait, PercentageRoundsHalvesToEvenAndIgnoresTheMinimum)
{
    struct Case {
        qint64 Max, Min;
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {0, 0, 5, "Выполнено 0%"},   {8, 0, 1, "Выполнено 12%"},   {200, 0, 50, "Выполнено 25%"},
        {110, 10, 60, "Выполнено 55%"}, {8, 0, 3, "Выполнено 38%"}, // 37.5 -> 38
    };
    TfmWinWait wait;
    for (const Case& c : cases) {
        wait.InitProgress(c.Max, c.Min, 0);
        wait.SetProgressTo(c.Value);
        EXPECT_EQ(wait.lbPercent->text(), QString::fromUtf8(c.Text)) << c.Max << " " << c.Value;
    }
    // The third argument is the starting position and Bump adds to it, 4 + 2 = 6. FinishProgress
    // then fills the bar to its end although only 6 of 10 was reached.
    wait.InitProgress(10, 0, 4);
    wait.Bump(2);
    EXPECT_DOUBLE_EQ(wait.ProgressPosition(), 6);
    wait.FinishProgress();
    EXPECT_EQ(wait.lbPercent->text(), QStringLiteral("Выполнено 100%"));
    EXPECT_EQ(wait.pbrWait->value(), wait.pbrWait->maximum());
}

// Shows are counted: after two of them the first hide changes nothing, and only the second hides
// the window and enables the others.
TEST(WinWait, NestedShowsHideOnlyWithTheLast)
{
    QWidget other;
    other.show();
    TfmWinWait wait;
    wait.ShowWinAsModal();
    wait.ShowWinAsModal();
    wait.HideWinModal();
    EXPECT_TRUE(wait.isVisible());
    EXPECT_FALSE(other.isEnabled());
    wait.HideWinModal();
    EXPECT_FALSE(wait.isVisible());
    EXPECT_TRUE(other.isEnabled());
}

// A window made visible by plain show() is refused, unlike a repeated ShowWinAsModal, which the
// nested case above accepts on a visible window.
TEST(WinWait, ShowingAVisibleWindowFails)
{
    TfmWinWait wait;
    wait.show();
    try {
        wait.ShowWinAsModal();
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot make a visible window modal"));
    }
}

// Start puts the cursor to crDefault and Finish brings back the earlier one. If the cursor was set
// in between, Finish leaves crDefault instead: in the second round both the earlier cursor and the
// foreign change are crHourGlass, so crDefault shows that neither was kept.
TEST(WinWait, CursorComesBackUnlessChangedMeanwhile)
{
    ChangeScreenCursor(crHourGlass);
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(nullptr, wait, {}, {}, nullptr);
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
    TWaitCompletion::Finish(wait);
    EXPECT_EQ(CurrentScreenCursor(), crHourGlass);

    TWaitCompletion::Start(nullptr, wait, {}, {}, nullptr);
    ChangeScreenCursor(crHourGlass); // somebody else's change
    TWaitCompletion::Finish(wait);
    EXPECT_EQ(CurrentScreenCursor(), crDefault);
}

// Only the answer Yes cancels. It changes the text, disables the button and calls the handler
// once; No and Cancel leave the window as it was.
TEST(WinWait, CancelAsksAndRecordsTheRequest)
{
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    int closeRequests = 0;
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(nullptr, wait, {}, {}, [&](QObject*, TCloseAction& action) {
        EXPECT_EQ(action, caHide);
        ++closeRequests;
    });
    TWaitScope finish(wait);
    for (TMsgAnswer answer : {TMsgAnswer::No, TMsgAnswer::Cancel}) {
        boxes.SetAnswer(answer);
        wait->btnCancel->click();
        EXPECT_EQ(wait->lbInfoText->text(), QStringLiteral("Выполняется операция. Пожалуйста, подождите..."));
        EXPECT_TRUE(wait->btnCancel->isEnabled());
        EXPECT_EQ(closeRequests, 0);
    }
    // One question for each of the two clicks. The check is an ASSERT because the next line
    // indexes the first box.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Вы действительно хотите отменить данный процесс?"));
    boxes.SetAnswer(TMsgAnswer::Yes);
    wait->btnCancel->click();
    EXPECT_EQ(wait->lbInfoText->text(), QStringLiteral("Идет отмена процесса..."));
    EXPECT_FALSE(wait->btnCancel->isEnabled());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(wait->isVisible()); // stays until Finish
}

// To the second Start the first wait window is just another window to disable, so the inner one
// has to finish before the outer can be used again.
TEST(WinWait, NestedStartsGiveTwoWindows)
{
    std::unique_ptr<TfmWinWait> outer, inner;
    TWaitCompletion::Start(nullptr, outer, {}, {}, nullptr);
    TWaitCompletion::Start(nullptr, inner, {}, {}, nullptr);
    EXPECT_FALSE(outer->isEnabled());
    TWaitCompletion::Finish(inner);
    EXPECT_TRUE(outer->isEnabled());
    TWaitCompletion::Finish(outer);
}

// SetProgressTo is absolute and Bump relative, so 40 and then 5 give 45. BeginAction clears an
// earlier Esc, and Finish shows 100% but does not hide the window.
TEST(AppProgressWindow, StepsEscAndFinish)
{
    TfmAppProgressWindow progress;
    EXPECT_TRUE(progress.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    progress.BeginAction(QStringLiteral("Расчет"), fsBold);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.lblInfo->text(), QStringLiteral("Расчет"));
    EXPECT_TRUE(progress.lblInfo->font().bold());
    EXPECT_EQ(progress.lblPercent->text(), QStringLiteral("0%"));
    progress.SetProgressTo(40);
    progress.Bump(5);
    EXPECT_EQ(progress.CurrPos(), 45);
    EXPECT_EQ(progress.lblPercent->text(), QStringLiteral("45%"));
    EXPECT_EQ(progress.pbrDefault->value(), 45);

    // sendEvent delivers at once and straight to the window, so no focus is needed and Breaked can
    // be read on the next line.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&progress, &esc);
    EXPECT_TRUE(progress.Breaked());
    progress.BeginAction();
    EXPECT_FALSE(progress.Breaked());
    EXPECT_EQ(progress.lblInfo->text(), QStringLiteral("Расчет")); // empty name keeps the text
    progress.Finish();
    EXPECT_EQ(progress.lblPercent->text(), QStringLiteral("100%"));
    EXPECT_EQ(progress.pbrDefault->value(), 100);
    EXPECT_TRUE(progress.isVisible());
}

// Digits follows the spin box, as the last lines show, so a cancelled dialog has to put the box
// back to the last confirmed value: 3 before any OK, 5 after it.
TEST(ResFormat, CancelKeepsTheLastConfirmedValue)
{
    TfmResFormat dlg;
    EXPECT_EQ(dlg.Digits(), 3);
    {
        // The driver must exist before ShowModal blocks, and the braces end it before the next one
        // is set up.
        TModalDriverScope driver([&](QDialog&) {
            dlg.spnEdtFormat->setValue(5);
            dlg.btnCancel->click();
        });
        EXPECT_EQ(dlg.ShowModal(), mrCancel);
    }
    EXPECT_EQ(dlg.Digits(), 3);
    {
        TModalDriverScope driver([&](QDialog&) {
            dlg.spnEdtFormat->setValue(5);
            dlg.btnOk->click();
        });
        EXPECT_EQ(dlg.ShowModal(), mrOk);
    }
    EXPECT_EQ(dlg.Digits(), 5);
    // Digits never gives 0 in this test, so a 5 here also proves that the callback ran.
    int atShow = 0;
    TModalDriverScope driver([&](QDialog& d) {
        atShow = dlg.Digits();
        dlg.spnEdtFormat->setValue(9);
        d.reject(); // Esc
    });
    dlg.ShowModal();
    EXPECT_EQ(atShow, 5);
    EXPECT_EQ(dlg.Digits(), 5);
    // Values outside 1 to 16 are brought to the nearer end: 0 gives 1 and 17 gives 16.
    dlg.spnEdtFormat->setValue(0);
    EXPECT_EQ(dlg.Digits(), 1);
    dlg.spnEdtFormat->setValue(17);
    EXPECT_EQ(dlg.Digits(), 16);
}
