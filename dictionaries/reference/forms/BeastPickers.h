#pragma once
// Plain pickers of animal kinds over the application's animal-kind tree:
// one kind, or several (ticked). The windows of this folder reach them
// through hooks that the dictionary framework's own pickers may take over.

#include <QString>
#include <functional>
#include <set>

// One kind starting at `beastID`; false when cancelled.
bool PickBeastFromTree(int& beastID, const QString& caption);
// Several kinds starting with `beastIDs` ticked; false when cancelled.
bool PickBeastsFromTree(std::set<int>& beastIDs, const QString& caption);

using TBeastMultiPickHook = std::function<bool(std::set<int>& beastIDs)>;
// The picker of the kinds of a raw material's use constraints ("Виды животных").
TBeastMultiPickHook& BeastMultiPickHook();
