#pragma once
// Plain pickers of animal kinds over the tree of a kinds dictionary (none:
// nothing to pick): one kind, or several (ticked). The windows of this folder reach them
// through hooks that the dictionary framework's own pickers may take over.

#include <QString>
#include <functional>
#include <set>

class TAppContext;
class TBeastDct;

// One kind starting at `beastID`; false when cancelled.
bool PickBeastFromTree(const TBeastDct* kinds, int& beastID, const QString& caption);
// Several kinds starting with `beastIDs` ticked; false when cancelled.
bool PickBeastsFromTree(const TBeastDct* kinds, std::set<int>& beastIDs, const QString& caption);

using TBeastMultiPickHook = std::function<bool(const TBeastDct* kinds, std::set<int>& beastIDs)>;
// The picker of the kinds of a raw material's use constraints ("Виды животных")
// in the context (the tree of the kinds until a test sets its own).
TBeastMultiPickHook& BeastMultiPickHookOf(const TAppContext& context);
