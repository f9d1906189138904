// Undo and redo of a worksheet by whole content.
#include "recipes/model/economics/SheetHistory.h"

// Undo and redo each put the present content on the other stack before restoring the last one from
// their own, so a step can be taken back either way.
void TSheetHistory::Record()
{
    FUndo.push_back(FSheet.Content());
    // With 100 steps kept, the 101st push drops the oldest.
    if (FUndo.size() > MaxSteps)
        FUndo.erase(FUndo.begin());
    // The undone states do not follow from the edit about to come.
    FRedo.clear();
}

void TSheetHistory::Undo()
{
    if (FUndo.empty())
        return;
    FRedo.push_back(FSheet.Content());
    const TSheetContent previous = std::move(FUndo.back());
    FUndo.pop_back();
    FSheet.SetContent(previous);
}

void TSheetHistory::Redo()
{
    if (FRedo.empty())
        return;
    FUndo.push_back(FSheet.Content());
    const TSheetContent next = std::move(FRedo.back());
    FRedo.pop_back();
    FSheet.SetContent(next);
}

void TSheetHistory::Clear()
{
    FUndo.clear();
    FRedo.clear();
}
