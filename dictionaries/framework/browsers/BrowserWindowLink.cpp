/*
 * Enters a list window in the program's window list, takes it out again and announces document
 * list changes through that list. Without a window list all three calls do nothing.
 */
#include "dictionaries/framework/browsers/BrowserWindowLink.h"

#include "core/forms/WindowList.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include <mutex>

void TBrowserWindowLink::AddToWindowList()
{
    if (FBrowser.FModal && !FBrowser.parentWidget())
        return;
    TAppWindowList* list = FBrowser.Host().WindowListOrNull();
    if (!list)
        return;
    // One lock covers both the search and the addition, so another thread using this lock cannot
    // add the same window in between.
    std::lock_guard lock(list->ThreadLock());
    if (list->FindWindow(&FBrowser) < 0)
        list->AddWindow(&FBrowser);
}

void TBrowserWindowLink::RemoveFromWindowList()
{
    TAppWindowList* list = FBrowser.Host().WindowListOrNull();
    if (!list)
        return;
    // The index holds only while the lock is held, so finding and removing share it.
    std::lock_guard lock(list->ThreadLock());
    const int index = list->FindWindow(&FBrowser);
    if (index >= 0)
        list->RemoveWindowByIdx(index);
}

void TBrowserWindowLink::BroadcastDocListChange()
{
    const TDocumentListType type = FBrowser.GetChangedDocListType();
    if (type == dltUnknown)
        return;
    if (TAppWindowList* list = FBrowser.Host().WindowListOrNull())
        list->BroadcastMessage(WM_DOCLIST_CHANGED, type, 0);
}
