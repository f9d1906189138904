// A long report preparation shows the progress window of calculations, and
// Esc in it stops the preparation.

#include "core/forms/AppProgressWindow.h"
#include "core/forms/ReportPreparationProgress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

TEST(ReportPreparationProgress, ALongPreparationShowsTheWindowAndEscStopsIt)
{
    TReportPreparationProgress progress(0); // long from the start
    EXPECT_TRUE(progress.Continue(1));
    TfmAppProgressWindow* window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(progress.Continue(7));
    EXPECT_TRUE(window->lblInfo->text().startsWith(QStringLiteral("Подготовка отчёта: страниц 7"))) << window->lblInfo->text().toStdString();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &esc);
    EXPECT_FALSE(progress.Continue(8));
    progress.Ended();
    EXPECT_EQ(progress.Window(), nullptr);

    // The next preparation starts afresh.
    EXPECT_TRUE(progress.Continue(1));
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_FALSE(progress.Window()->Breaked());
    progress.Ended();
}

TEST(ReportPreparationProgress, AShortPreparationShowsNothing)
{
    TReportPreparationProgress progress(24 * 3600 * 1000);
    EXPECT_TRUE(progress.Continue(1));
    EXPECT_TRUE(progress.Continue(2));
    EXPECT_EQ(progress.Window(), nullptr);
    progress.Ended();
}
