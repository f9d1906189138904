#pragma once
// A list window's place among the program's windows: its entry in the
// window list (a modal window without an owner has none) and the message
// with which it tells the other windows that its document list changed.

class TfmAbstDctBrowser;

class TBrowserWindowLink {
public:
    explicit TBrowserWindowLink(TfmAbstDctBrowser& browser) : FBrowser(browser) {}
    TBrowserWindowLink(const TBrowserWindowLink&) = delete;
    TBrowserWindowLink& operator=(const TBrowserWindowLink&) = delete;

    void AddToWindowList();
    void RemoveFromWindowList();
    // Announces a committed change of the window's document list.
    void BroadcastDocListChange();

private:
    TfmAbstDctBrowser& FBrowser;
};
