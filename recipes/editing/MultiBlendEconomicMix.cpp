// The editing module as the economic worksheet sees it.
#include "recipes/editing/MultiBlendEconomicMix.h"

#include "recipes/editing/AbstMultiBlendDM.h"

int TMultiBlendEconomicMix::EconomicRcpCount() const { return FDM.RcpCount(); }

TEconomicRcpValues TMultiBlendEconomicMix::EconomicRcp(int index) const { return EconomicValuesOf(*FDM.GetRcp(index)); }

QByteArray TMultiBlendEconomicMix::GetEconomicData() const
{
    return FDM.ActiveRcp() ? FDM.ActiveRcp()->EconomicData() : QByteArray();
}

void TMultiBlendEconomicMix::SetEconomicData(const QByteArray& data)
{
    if (FDM.ActiveRcp() && FDM.ActiveRcp()->EconomicData() != data)
        FDM.ActiveRcp()->SetEconomicData(data);
}

QByteArray TMultiBlendEconomicMix::GetEconomicTemplate() const
{
    QByteArray stream;
    return FDM.GetEconomicTemplate(stream) ? stream : QByteArray();
}
