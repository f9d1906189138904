#pragma once
// TRacionFeedPrgDM: the editing module of a ration programme, a feed
// programme whose recipes are cattle rations in kilograms per head and day.
// Each ration carries its head count, the programme the days of feeding;
// the tonnes of a ration over the programme are days x heads x the ration's
// kilograms / 1000, shown in the recipe list as RCP_QNT and following every
// change of heads, days or amounts. Rations are optimised one by one, never
// under the programme-wide limits. The programme shows no ration structure
// of its rations (their feed-type shares): it keeps none, so its editor has
// no page or command for it.
//
//   TRacionFeedPrgDM dm(host, &store);
//   dm.Load(feedPrgID);
//   dm.SetDaysOfFeeding(30);            // the tonnes follow (paProdQnt)
//   dm.ChangeRacionVolume(10, rvcPct);  // the active ration x 1.1, one undo step

#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/RacionRcpData.h"

class TRacionFeedPrgDM : public TMultiBlendDM {
public:
    TRacionFeedPrgDM(TMultiBlendHost host, IMultiBlendStore* store);

    // Tonnes of the ration over the programme's days (0 without the ration).
    double RacionTonnes(const TMixedFeedRcpData& rcp) const;
    TRacionRcpData* ActiveRacion() const { return dynamic_cast<TRacionRcpData*>(ActiveRcp()); }
    // The active ration's feed mass rescaled, one undo step (what the
    // ration refuses changes nothing); its tonnes follow.
    void ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType);
    // The factorial engine's limits for the active ration's animal, one undo step.
    void CalculateRequirement();
    // Days of feeding of 0 or less are refused (EMultiBlendError) and change nothing.
    void SetDaysOfFeeding(int value) override;
    void AttributeChange(TParamAttribute attribute, const QVariant& value) override;

protected:
    bool GetIsRacion() const override { return true; }
    int GetNewRcpDocGroupID() const override { return 5; }
    void FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp) override;
    // A new recipe of the programme is a ration (its animal, its factorial engine).
    std::unique_ptr<TMixedFeedRcpData> NewMixRecipe(int prodID, int mixID, int hotRawListID) override;
};
