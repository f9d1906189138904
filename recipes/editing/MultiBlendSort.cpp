// The raw order by hand.
#include "recipes/editing/MultiBlendSort.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpRaw.h"

void CustomSortRcpRaws(TAbstMultiBlendDM& dm, const std::vector<int>& rawOrder)
{
    for (int i = 0; i < dm.RcpCount(); ++i) {
        TMixedFeedRcpData& rcp = *dm.GetRcp(i);
        for (const auto& line : rcp.RawList())
            line->SetRcpRawSequenceID(0);
        for (size_t pos = 0; pos < rawOrder.size(); ++pos)
            if (TRcpRaw* line = rawOrder[pos] != 0 ? rcp.GetRawByID(rawOrder[pos]) : nullptr)
                line->SetRcpRawSequenceID(static_cast<int>(pos) + 1);
    }
    dm.BuildData(false);
}
