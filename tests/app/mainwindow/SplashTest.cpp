// The splash with its start-up progress, the about box and the new-version notice.
#include "../AppDbTestSupport.h"

#include "app/RootAppPanel.h"
#include "app/mainwindow/Splash.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>

namespace {

class Splash : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
    }
    // Sends a mouse press straight to the widget and returns when it has been handled. No release
    // follows, so what the splash does on a click has to hang on the press.
    static void Click(QWidget* w)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
};

} // namespace

TEST_F(Splash, MoreStepsThanLastTimeRaiseTheBarAndAreRememberedForTheNextStart)
{
    // The number of steps from the last start becomes the bar's maximum. Five steps follow, so the
    // fourth already goes beyond it and the maximum has to grow.
    App->SetStartupEventsCount(3);
    // With true the splash follows the start-up and is entered in App->Splash; with false, as in
    // the next test, it is the about box and App->Splash stays null.
    TfmSplash* splash = TfmSplash::ShowSplash(App.get(), true);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(App->Splash, splash);
    EXPECT_EQ(splash->ProgressBar->maximum(), 3);
    for (int i = 0; i < 5; ++i)
        App->TriggerStartupEvent(QStringLiteral("Шаг %1").arg(i));
    EXPECT_EQ(splash->ProgressBar->maximum(), App->StartupEventCnt());
    EXPECT_EQ(splash->EventMessage(), QStringLiteral("Шаг 4"));
    // A click does not close the start-up picture.
    Click(splash);
    EXPECT_TRUE(splash->isVisible());
    // Read before the splash is deleted, so that the stored number can be compared with it
    // afterwards.
    const int steps = App->StartupEventCnt();
    delete splash;
    EXPECT_EQ(App->Splash, nullptr);
    // The handler must be cleared along with the splash, otherwise a later start-up event would
    // call into a deleted object.
    EXPECT_FALSE(App->OnStartupEvent);
    EXPECT_EQ(App->StartupEventsCount(), steps);
}

TEST_F(Splash, TheAboutBoxShowsTheVersionAndClosesOnAClick)
{
    // QPointer turns null when the object is destroyed, which makes the deletion visible to the
    // test.
    QPointer<TfmSplash> about = TfmSplash::ShowSplash(App.get(), false);
    ASSERT_TRUE(about);
    EXPECT_FALSE(about->ProgressBar->isVisible());
    EXPECT_TRUE(about->VersionLine().startsWith(QStringLiteral("Версия ") + App->AppVersion->AsString()))
        << about->VersionLine().toStdString();
    EXPECT_EQ(App->Splash, nullptr);
    Click(about);
    // The box is deleted through a posted event. The test does not return to an event loop, so the
    // deferred deletions have to be carried out by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

TEST_F(Splash, TheNewVersionDialogShowsBothVersions)
{
    // Set before the dialog is constructed, since the test reads the labels without showing it.
    App->SetNewAppVersion(QStringLiteral("9.9.9.9"));
    App->SetNewAppVersionUserNotified(false);
    TfmNewAppVersionDlg dlg;
    EXPECT_EQ(dlg.lblNewVersion->text(), QStringLiteral("9.9.9.9"));
    EXPECT_EQ(dlg.lblCurrentVersion->text(), App->AppVersion->GetShortVersion());
    // Without the maker's site configured no page is opened.
    EXPECT_TRUE(TfmNewAppVersionDlg::MakerPage(QStringLiteral("/whats-new/")).isEmpty());
    EXPECT_FALSE(TfmNewAppVersionDlg::OpenWhatsNewPage());
}
