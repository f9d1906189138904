#pragma once
// What the commands of a list window may do now: each action shown or
// hidden, enabled or not, within the read-only mode and the actions a
// descendant removed from the update (kActionUpdateRemoved); the tool
// bar's mask and separators; the copy and the detail panel's commands.
//
//   browser.Commands().ShowAction(browser.acPrint, true);
//   browser.Commands().HideCopyEditPrint();

class QAction;
class TfmAbstDctBrowser;

class TBrowserCommands {
public:
    explicit TBrowserCommands(TfmAbstDctBrowser& browser) : FBrowser(browser) {}
    TBrowserCommands(const TBrowserCommands&) = delete;
    TBrowserCommands& operator=(const TBrowserCommands&) = delete;

    // Shows and enables (or hides and disables) an action the read-only
    // mode does not lock.
    void ShowAction(QAction* action, bool show);
    void SetAddDisabled(bool disabled);
    void SetDeleteDisabled(bool disabled);
    void SetEditDisabled(bool disabled);
    // A copy refused stays refused until it is allowed again.
    void SetCopyDisabled(bool disabled);
    bool CopyDisabled() const { return FCopyDisabled; }
    void HideCopyEditPrint();
    // A list that only shows rows: adding, editing, copying and deleting
    // are hidden and stay refused.
    void HideEditingCommands();
    // Every action without a hint of its own shows its text as its hint.
    void SetActionHints();
    void UpdateToolbarMask();
    // A separator right after another visible one is hidden.
    void HideDoubleSeparators();
    // What the action list's update keeps true: an invisible action is never enabled.
    void UpdateActionStates();
    // "Копировать": the current row is copied and the list reopened on the copy.
    void Copy();
    // The detail panel follows the expand action's check mark.
    void Expand();

private:
    TfmAbstDctBrowser& FBrowser;
    // The tool bar's buttons enabled by their tags; -1: no mask.
    int FTBParams = -1;
    bool FCopyDisabled = false;
};
