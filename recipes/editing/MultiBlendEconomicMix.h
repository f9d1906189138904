#pragma once
// The economic worksheet's view of an editing module: its recipes in their
// order, the active recipe's stored sheet and the template of its economic
// type. The editor hands it to TMixSheetEconomy:
//
//   TMultiBlendEconomicMix mix(dm);
//   TMixSheetEconomy::Load(&sheet, &mix);

#include "recipes/model/economics/EconomicMix.h"

class TAbstMultiBlendDM;

class TMultiBlendEconomicMix : public IEconomicMix {
public:
    explicit TMultiBlendEconomicMix(TAbstMultiBlendDM& dm) : FDM(dm) {}

    int EconomicRcpCount() const override;
    TEconomicRcpValues EconomicRcp(int index) const override;
    QByteArray GetEconomicData() const override;
    // Into the active recipe (a programme's into the programme), saved with it.
    void SetEconomicData(const QByteArray& data) override;
    QByteArray GetEconomicTemplate() const override;

private:
    TAbstMultiBlendDM& FDM;
};
