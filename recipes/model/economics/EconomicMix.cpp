// The columns that store a mix's worksheet, and the values of a recipe the
// worksheet shows.
#include "recipes/model/economics/EconomicMix.h"

#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"

TEconomicMixColumn EconomicMixColumn(TEconomicMix mix)
{
    switch (mix) {
    case emFeedPrg:
        return {"FEED_PRG_LIST", "FEED_PRG_ID", "ECONOMIC"};
    case emRcp:
        // Leaves the switch for the RCPLIST return below, which also serves a value outside the
        // enum.
        break;
    }
    return {"RCPLIST", "RCP_ID", "ECONOMIC"};
}

TEconomicRcpValues EconomicValuesOf(const TAbstRcpData& rcp)
{
    TEconomicRcpValues v;
    v.RcpID = rcp.RcpID();
    // The text number wins; DOC_NUM stands in only when STRNUM is empty.
    v.Number = !rcp.Doc().STRNUM.isEmpty() ? rcp.Doc().STRNUM : QString::number(rcp.Header().DOC_NUM());
    v.IsEconomics = rcp.Header().IsEconomics();
    v.OutCost = rcp.OutCost();
    v.NeedFeedG = rcp.NeedFeedG();
    // Without an energy entry Energy stays empty, which a reader can tell from a value of 0.
    if (const TRcpQlt* energy = rcp.Sums().EnergyEntry())
        v.Energy = energy->Value();
    // The cast gives null for a recipe that is no ration, so MilkYield stays empty.
    if (const auto* racion = dynamic_cast<const TRacionRcpData*>(&rcp))
        v.MilkYield = racion->FactorialEngine().Udoi();
    return v;
}
