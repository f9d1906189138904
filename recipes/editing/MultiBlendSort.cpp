// The raw order by hand.
#include "recipes/editing/MultiBlendSort.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpRaw.h"

#include <algorithm>

// Turns a list of raw ids into sequence numbers on the lines of each recipe and reads such a list
// back, with 0 meaning no place of its own.
void CustomSortRcpRaws(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder)
{
    dm.Raws().SetRawOrder(rawOrder);
}

void ApplyRawOrder(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder)
{
    for (int i = 0; i < dm.RcpCount(); ++i) {
        TMixedFeedRcpData& rcp = *dm.GetRcp(i);
        // Cleared first, or a raw dropped from the list would keep its old place.
        for (const auto& line : rcp.RawList())
            line->SetRcpRawSequenceID(0);
        // Ids {12, 0, 7} give raw 12 the number 1 and raw 7 the number 3; the 0 leaves a gap.
        for (size_t pos = 0; pos < rawOrder.size(); ++pos)
            if (TRcpRaw* line = rawOrder[pos] != 0 ? rcp.GetRawByID(rawOrder[pos]) : nullptr)
                line->SetRcpRawSequenceID(static_cast<int>(pos) + 1);
    }
    dm.Grids().BuildData(false);
}

std::vector<int> RawOrderOf(const TMixedFeedRcpData& rcp)
{
    std::vector<const TRcpRaw*> ordered;
    for (const auto& line : rcp.RawList())
        if (line->RcpRawSequenceID() > 0)
            ordered.push_back(line.get());
    // Lines with equal numbers keep their order in RawList.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TRcpRaw* a, const TRcpRaw* b) {
        return a->RcpRawSequenceID() < b->RcpRawSequenceID();
    });
    std::vector<int> order;
    for (const TRcpRaw* line : ordered)
        order.push_back(line->RawID());
    return order;
}
