#pragma once
// The order of a module's raw lines as the user gives it.

#include <vector>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;

// Every recipe's lines lose their own order; the lines of the raws of
// `rawOrder` take its place (the first 1), the others keep their automatic
// place. An empty list returns every line to the automatic order.
// The grids are rebuilt; the change is one step of the undo history.
void CustomSortRcpRaws(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder);
// The same without the history (what the step applies).
void ApplyRawOrder(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder);
// The raws of the recipe's lines that have a place of their own, in order.
std::vector<int> RawOrderOf(const TMixedFeedRcpData& rcp);
