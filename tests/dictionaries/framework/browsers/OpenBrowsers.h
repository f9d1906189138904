#pragma once
// Dictionary windows in window tests: one opened as the menu opens it, and
// every one a test left open deleted before the test's database goes (a
// window still holding its data module would outlive its connection).

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include <QApplication>
#include <QPointer>
#include <vector>

namespace testing_support {

template <class T>
T* OpenBrowser(TAbstDctBrowseMode mode = bm4Browse)
{
    auto* b = TfmAbstDctBrowser::ShowBrowser<T>(nullptr, nullptr, mode);
    QApplication::processEvents();
    return b;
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
