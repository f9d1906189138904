#pragma once
// The order of a module's raw lines as the user gives it.

#include <vector>

class TAbstMultiBlendDM;

// Every recipe's lines lose their own order; the lines of the raws of
// `rawOrder` take its place (the first 1), the others keep their automatic
// place. An empty list returns every line to the automatic order.
// The grids are rebuilt.
void CustomSortRcpRaws(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder);
