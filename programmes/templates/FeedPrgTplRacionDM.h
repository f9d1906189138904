#pragma once
// The programme module in which a template makes a ration programme: a
// feed programme whose new recipes are rations (document type 24, filed in
// the ration archive's root folder), so that each phase's ration takes its
// animal and parameters into its factorial engine.
//
//   TFeedPrgTplRacionDM dm(host, &store);
//   dm.CreateNewFeedProgram(TMultiBlendDM::fptRacion, 0, 0);
//   dm.SetHotRawListID(priceListID);
//   template->MakeRecipes(dm);

#include "programmes/MultiBlendDataModule.h"

class TFeedPrgTplRacionDM : public TMultiBlendDM {
public:
    using TMultiBlendDM::TMultiBlendDM;

protected:
    bool GetIsRacion() const override { return true; }
    int GetNewRcpDocGroupID() const override { return 5; }
    std::unique_ptr<TMixedFeedRcpData> NewMixRecipe(int prodID, int mixID, int hotRawListID) override;
};
