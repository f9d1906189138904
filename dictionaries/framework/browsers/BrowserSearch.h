#pragma once
// Finding and sorting the rows of a list window: the find box narrows the
// list to its text (the window's ApplyFindText and FilterRecord) and marks
// the naming column's title; the find command opens the search window on
// the find fields; the sort follows the grids' sort markers and keeps the
// current row.
//
//   dm->RefreshDctData(group, Search().FindingText());
//   vars->SetVarValues(name, Search().SortFlag());

#include "dictionaries/framework/controls/AbstSearch.h"

#include <QString>
#include <memory>

class TDBGridEh;
class TField;
class TfmAbstDctBrowser;

class TBrowserSearch {
public:
    explicit TBrowserSearch(TfmAbstDctBrowser& browser);
    ~TBrowserSearch();
    TBrowserSearch(const TBrowserSearch&) = delete;
    TBrowserSearch& operator=(const TBrowserSearch&) = delete;

    // ---- Finding
    // The find box's text, in capitals.
    const QString& FindingText() const { return FFindingText; }
    // The search window (made while the window initialises; gone once it closes).
    TfmAbstSearch* FindWindow() const { return FFindWindow.get(); }
    // The class of the search window (the simple search by default).
    void SetFindClass(TFindClass findClass) { FFindClass = std::move(findClass); }
    // Makes the search window and remembers the naming column's title.
    void Open();
    // The naming column's title without the find box's mark.
    void RememberNamingColumnTitle();
    void Close() { FFindWindow.reset(); }
    // "Поиск": the search window on the find fields the active list has.
    void Find();
    // The find box changed: the list is narrowed and the title marked.
    void FindTextChanged();
    // Up, Down and Enter in the find box move in, choose or edit the list;
    // true when the key was taken.
    bool FindTextKeyDown(int key);

    // ---- Sorting
    TField* SortField() const { return FSortField; }
    // 0 the list's own order, 1 ascending, 2 descending.
    int SortFlag() const { return FSortFlag; }
    // Sorts the field's dataset (the default one without a field) and stays on the row.
    void DoSort(TField* field, int flag);
    // The sort the grid's markers ask for.
    void SortByMarkers(TDBGridEh* grid);

private:
    TfmAbstDctBrowser& FBrowser;
    QString FFindingText;
    QString FNamingColumnTitle;
    TFindClass FFindClass;
    std::unique_ptr<TfmAbstSearch> FFindWindow;
    TField* FSortField = nullptr;
    int FSortFlag = 0;
};
