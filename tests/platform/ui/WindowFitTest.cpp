// The fitter of first-shown windows belongs to the application object.
#include "platform/ui/WindowFit.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(WindowFitter, IsInstalledOnceAsAChildOfTheApplication)
{
    const auto fitters = [] { return qApp->findChildren<TWindowFitter*>(QString(), Qt::FindDirectChildrenOnly).size(); };
    const qsizetype before = fitters();
    EXPECT_LE(before, 1);
    TWindowFitter::Install();
    TWindowFitter::Install();
    EXPECT_EQ(fitters(), 1);
    // Another one made apart (as a new application would make) is a new
    // object: a gone fitter is never reused.
    delete qApp->findChild<TWindowFitter*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(fitters(), 0);
    TWindowFitter::Install();
    EXPECT_EQ(fitters(), 1);
}
