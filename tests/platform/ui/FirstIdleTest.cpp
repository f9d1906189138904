// The first idle moment of a window: shown, nothing modal in front of it,
// the event loop waiting for input; reported once.
#include "platform/ui/FirstIdle.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs an event loop as the program's own: it waits for events between them.
void RunLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(FirstIdle, IsReachedOnceTheShownWindowWaitsForInputAndOnlyOnce)
{
    QWidget window;
    int reached = 0;
    new TFirstIdleWatch(window, [&] { ++reached; });
    RunLoopFor(50);
    EXPECT_EQ(reached, 0) << "a hidden window is not ready";
    window.show();
    RunLoopFor(50);
    EXPECT_EQ(reached, 1);
    window.hide();
    window.show();
    RunLoopFor(50);
    EXPECT_EQ(reached, 1);
}

TEST(FirstIdle, WaitsWhileAModalDialogStandsInFrontOfTheWindow)
{
    QWidget window;
    int reached = 0;
    new TFirstIdleWatch(window, [&] { ++reached; });
    window.show();
    QDialog box(&window);
    box.setModal(true);
    box.show();
    RunLoopFor(50);
    EXPECT_EQ(reached, 0);
    box.close();
    RunLoopFor(50);
    EXPECT_EQ(reached, 1);
}
