#pragma once
// The undo history of a worksheet: the sheet's content before each edit,
// so that an edit of any kind (typing, pasting, inserting, deleting,
// clearing) goes back as one step and comes again.
//
//   TSheetHistory history(sheet);
//   history.Record();            // before the edit
//   sheet.SetCellText(0, 0, "=A2*2");
//   history.Undo();              // the cell as it was

#include "recipes/model/economics/SheetDocument.h"

#include <vector>

class TSheetHistory {
public:
    explicit TSheetHistory(TSheetDocument& sheet) : FSheet(sheet) {}

    // Keeps the sheet as it is now as the state the next edit can be undone to.
    void Record();
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    void Undo();
    void Redo();
    // Forgets every step (a sheet loaded anew).
    void Clear();

    // The most steps kept; the oldest go first.
    static constexpr size_t MaxSteps = 100;

private:
    TSheetDocument& FSheet;
    std::vector<TSheetContent> FUndo;
    std::vector<TSheetContent> FRedo;
};
