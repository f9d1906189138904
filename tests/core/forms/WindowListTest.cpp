/*
 * Checks the list of open windows: the order in which it closes them, how it broadcasts messages,
 * and how a menu and a dialog show it. The test forms write down what reaches them, closings into
 * a vector shared by several forms and messages into one of their own, so whole sequences can be
 * compared. The forms are locals of each test and the list is given plain pointers, so a window
 * leaves the list on closing while the form itself lives on to the end of the test.
 */
#include "core/forms/WindowList.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/AppForms.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Records the window messages it receives.
class TRecordingForm : public QWidget {
public:
    // The name serves as object name and title alike, and an empty one makes the unnamed window of
    // the closing test. The vector is borrowed and may be null, in which case closings are not
    // recorded.
    explicit TRecordingForm(const QString& name, std::vector<QString>* closed = nullptr) : FClosed(closed)
    {
        setObjectName(name);
        setWindowTitle(name);
    }
    std::vector<int> Messages;

protected:
    bool event(QEvent* e) override
    {
        // Keeps ordinary Qt events, whose types lie below 1000, out of the record, so tests can
        // compare it exactly. Both ends count: 1040 is recorded.
        if (e->type() >= 1025 && e->type() <= 1040)
            Messages.push_back(static_cast<int>(e->type()));
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (FClosed)
            FClosed->push_back(objectName());
        QWidget::closeEvent(e);
    }

private:
    std::vector<QString>* FClosed;
};

// Answers the request to close with caNone, which the list takes as a refusal; closeEvent is then
// not reached and the name stays out of the shared vector.
class TRefusingBrowser : public TRecordingForm, public ICloseableForm {
public:
    using TRecordingForm::TRecordingForm;
    TCloseAction CloseForm() override { return caNone; }
};
} // namespace

// The walk goes backwards: c closes, b is excepted, the unnamed one is passed over, a closes.
// Spared windows are no refusal, so the result is true with two still listed.
TEST(WindowList, ClosesNewestFirstSparingTheExceptedAndUnnamed)
{
    std::vector<QString> closed;
    TRecordingForm a(QStringLiteral("a"), &closed), b(QStringLiteral("b"), &closed), c(QStringLiteral("c"), &closed);
    TRecordingForm unnamed(QString(), &closed);
    TAppWindowList list;
    for (QWidget* w : {static_cast<QWidget*>(&a), static_cast<QWidget*>(&unnamed), static_cast<QWidget*>(&b), static_cast<QWidget*>(&c)})
        list.AddWindow(w);
    EXPECT_TRUE(list.CloseAllWindows(&b));
    EXPECT_EQ(closed, (std::vector<QString>{QStringLiteral("c"), QStringLiteral("a")}));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FormAt(0), &unnamed);
    EXPECT_EQ(list.FormAt(1), &b);
}

// The newest closes, the browser refuses, and the walk ends there, so the oldest is not closed
// although it would have agreed.
TEST(WindowList, RefusedCloseStopsTheWalk)
{
    std::vector<QString> closed;
    TRecordingForm first(QStringLiteral("first"), &closed), last(QStringLiteral("last"), &closed);
    TRefusingBrowser browser(QStringLiteral("browser"), &closed);
    TAppWindowList list;
    list.AddWindow(&first);
    list.AddWindow(&browser);
    list.AddWindow(&last);
    EXPECT_FALSE(list.CloseAllWindows());
    EXPECT_EQ(closed, (std::vector<QString>{QStringLiteral("last")}));
    EXPECT_EQ(list.Count(), 2);
}

// The main form is not in the list and still gets each message, even when the list is empty.
TEST(WindowList, BroadcastReachesMainFormFirstThenEveryWindow)
{
    TRecordingForm mainForm(QStringLiteral("main")), w(QStringLiteral("w"));
    TAppForms::SetMainForm(&mainForm);
    TAppWindowList list;
    list.BroadcastMessage(1030);
    EXPECT_EQ(mainForm.Messages, (std::vector<int>{1030}));
    list.AddWindow(&w);
    list.BroadcastMessage(1040, 1, 2);
    EXPECT_EQ(mainForm.Messages.size(), 2u);
    EXPECT_EQ(w.Messages, (std::vector<int>{1040}));
    // The main form is registered globally, so it is taken back before the local form goes out of
    // scope.
    TAppForms::SetMainForm(nullptr);
}

TEST(WindowList, MenuItemsFollowTheList)
{
    QMenu menu;
    TAppWindowList list;
    list.ConnectToMenu(&menu, nullptr);
    TRecordingForm w(QStringLiteral("w"));
    list.AddWindow(&w);
    ASSERT_EQ(menu.actions().size(), 1);
    w.setWindowTitle(QStringLiteral("Рецепт №5"));
    list.RefreshList();
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Рецепт №5"));
    list.RemoveWindow(&w);
    EXPECT_TRUE(menu.actions().isEmpty());
}

// The main window, and its window menu with it, may go before the windows
// listed in the menu: they still leave the list without touching the menu.
TEST(WindowList, WindowsLeaveTheListAfterTheMenuIsGone)
{
    TAppWindowList list;
    auto menu = std::make_unique<QMenu>();
    list.ConnectToMenu(menu.get(), nullptr);
    TRecordingForm a(QStringLiteral("A")), b(QStringLiteral("B"));
    list.AddWindow(&a);
    list.AddWindow(&b);
    ASSERT_EQ(menu->actions().size(), 2);
    menu.reset();
    list.RemoveWindow(&a);
    list.Item(0)->SetTitle(QStringLiteral("B2"));
    EXPECT_EQ(list.Count(), 1);
}

// Searches report a miss with -1, and the class name is compared with regard to case. Access by
// index throws instead: with one window only 0 is valid.
TEST(WindowList, LookupsAndIndexErrors)
{
    TRecordingForm w(QStringLiteral("w"));
    TAppWindowList list;
    list.AddWindow(&w);
    EXPECT_EQ(list.FindWindow(&w), 0);
    EXPECT_EQ(list.FindWindowByClass(QString::fromLatin1(w.metaObject()->className())), 0);
    EXPECT_EQ(list.FindWindowByClass(QString::fromLatin1(w.metaObject()->className()).toLower()), -1);
    EXPECT_THROW(list.RemoveWindowByIdx(1), EArgumentOutOfRangeException);
    EXPECT_THROW(list.FormAt(-1), EArgumentOutOfRangeException);
}

// Accepting the dialog would set the result to 1, so 0 shows that OK did not accept without a
// window to switch to.
TEST(WindowList, DialogOnAnEmptyListOffersNothing)
{
    TAppWindowList list;
    TfmWindowListDlg dlg(list);
    EXPECT_EQ(dlg.lbWindows->count(), 0);
    dlg.bbOK->click();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.WindowToSwitch, nullptr);
}
