#pragma once
// Dictionary windows in window tests: one opened as the menu opens it, and
// every one a test left open deleted before the test's database goes (a
// window still holding its data module would outlive its connection).

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

template <class T>
T* OpenBrowser(const TAppContext& context, TAbstDctBrowseMode mode = bm4Browse)
{
    auto* b = ::ShowBrowser<T>(context, nullptr, nullptr, mode);
    QApplication::processEvents();
    return b;
}

// Whether the window's navigation delays have run out: the list follows
// the tree, and the details the row, only after them.
inline bool NavigationSettled(const TfmAbstDctBrowser* b)
{
    for (const QTimer* t : b->findChildren<QTimer*>())
        if (t->isSingleShot() && t->isActive())
            return false;
    for (const TDBTreeView* tree : b->findChildren<TDBTreeView*>())
        if (tree->NavigationPending())
            return false;
    const TdmAbstDict* dm = nullptr;
    if (const auto* dict = dynamic_cast<const TfmAbstDict*>(b))
        dm = dict->DctDM();
    else if (const auto* groupDict = dynamic_cast<const TfmAbstGroupDict*>(b))
        dm = groupDict->DctDM();
    return !dm || !dm->tmNavi.isActive();
}

// Waits, however slow the machine, until the window has followed its
// current node and row.
inline void SettleNavigation(const TfmAbstDctBrowser* b)
{
    // A pending event may start a delay: settled at three looks in a row,
    // with the events let run between them.
    int quiet = 0;
    EXPECT_TRUE(WaitUntil([&] {
        quiet = NavigationSettled(b) ? quiet + 1 : 0;
        return quiet >= 3;
    })) << "the navigation never settled";
}

inline void DeleteOpenBrowsers()
{
    // Guarded: deleting one window may delete others it owns.
    std::vector<QPointer<TfmAbstDctBrowser>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
            open.emplace_back(b);
    for (const QPointer<TfmAbstDctBrowser>& b : open)
        delete b.data();
}

} // namespace testing_support
