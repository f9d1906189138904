#pragma once
// The marked rows of a list window: the marks of a multi-selection picker
// (the main list's keys, which the picker hands back) and the deletion of
// every row marked in the list's SEL column.

#include <memory>

class TRecordsSelectionManager;
class TfmAbstDctBrowser;

class TBrowserSelection {
public:
    explicit TBrowserSelection(TfmAbstDctBrowser& browser);
    ~TBrowserSelection();
    TBrowserSelection(const TBrowserSelection&) = delete;
    TBrowserSelection& operator=(const TBrowserSelection&) = delete;

    TRecordsSelectionManager* Manager() const { return FManager.get(); }
    // The marks of a multi-selection picker on the main list.
    void StartMarking();
    void Reset();
    // The marked keys (the current row's without a mark) into the window's result.
    void FillSelectedRecords();
    // "Удалить выбранные записи": every row marked in the SEL column, after a question.
    void DeleteSelectedRecords();

private:
    TfmAbstDctBrowser& FBrowser;
    std::unique_ptr<TRecordsSelectionManager> FManager;
};
