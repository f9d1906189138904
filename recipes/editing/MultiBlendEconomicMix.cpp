// The editing module as the economic worksheet sees it.
#include "recipes/editing/MultiBlendEconomicMix.h"

#include "recipes/editing/AbstMultiBlendDM.h"

// Passes each request of the economic worksheet on to the module and keeps no data of its own; a
// missing template becomes an empty array, because the worksheet's interface has no success flag
// to return.
int TMultiBlendEconomicMix::EconomicRcpCount() const { return FDM.RcpCount(); }

TEconomicRcpValues TMultiBlendEconomicMix::EconomicRcp(int index) const { return EconomicValuesOf(*FDM.GetRcp(index)); }

QByteArray TMultiBlendEconomicMix::GetEconomicData() const { return FDM.MixEconomicData(); }

void TMultiBlendEconomicMix::SetEconomicData(const QByteArray& data) { FDM.SetMixEconomicData(data); }

QByteArray TMultiBlendEconomicMix::GetEconomicTemplate() const
{
    QByteArray stream;
    return FDM.Document().EconomicTemplate(stream) ? stream : QByteArray();
}
