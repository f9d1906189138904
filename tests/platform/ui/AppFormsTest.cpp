// The main form is a window of the application, gone with it.
#include "platform/ui/AppForms.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(AppForms, TheMainFormIsTheLastWindowMadeMainWhileItLives)
{
    QWidget first;
    // Held by pointer so that it can be destroyed while the first window still lives.
    auto second = std::make_unique<QWidget>();
    EXPECT_EQ(TAppForms::MainForm(), nullptr);
    TAppForms::SetMainForm(&first);
    EXPECT_EQ(TAppForms::MainForm(), &first);
    TAppForms::SetMainForm(second.get());
    EXPECT_EQ(TAppForms::MainForm(), second.get());
    EXPECT_FALSE(first.property("AppMainForm").toBool()) << "one main form at a time";
    // Destroying the main form leaves none: the role does not go back to the first window, though
    // that one is still alive.
    second.reset();
    EXPECT_EQ(TAppForms::MainForm(), nullptr) << "a destroyed window is no main form";
    TAppForms::SetMainForm(&first);
    // Null takes the role away from a living window.
    TAppForms::SetMainForm(nullptr);
    EXPECT_EQ(TAppForms::MainForm(), nullptr);
}
