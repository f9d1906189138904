#pragma once
// The print data module of a ration: the compound-feed prints with the
// ration's header, raw list and amounts per feeding period, and the feed
// distribution list of one ration or of every ration of a programme (how
// many mixer loads each section gets).
//
//   TRacionRcpDM& dm = ...;                       // the active ration's module
//   TFeedListOutcome r = dm.PrintFeedDistributionList(editorRecipes);
//   if (r.Result == TFeedListOutcome::NoMixerVolume) ... // show r.Message, mark the field

#include "recipes/print/MixedFeedRcpDM.h"

class TRacionRcpData;

// How a feed distribution list ended.
struct TFeedListOutcome {
    enum { Shown = 0, NoMixerVolume = 1 };
    int Result = Shown;
    // The error the window shows (NoMixerVolume).
    QString Message;
};

class TRacionRcpDM : public TMixedFeedRcpDM {
public:
    TRacionRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env);

    // The module's own recipe as a ration.
    TRacionRcpData& Racion() const;
    // The lists of the recipes in their order, one document; the module is
    // back on its own recipe afterwards however it ends. A recipe without
    // a mixer volume stops the list before anything is shown.
    TFeedListOutcome PrintFeedDistributionList(const std::vector<TAbstRcpData*>& recipes);

    // The ration's sections, and one row per mixer load of each.
    TMemTableEh mdsSections{QStringLiteral("mdsSections")};
    TMemTableEh mdsSectionsForPrint{QStringLiteral("mdsSectionsForPrint")};
    // The sections of the recipe the module works on (none for a recipe
    // that is not a ration).
    void FillSections();
    // The mixer loads of the sections for a daily amount per head and a
    // mixer volume (tonnes); the figures of the list.
    struct TMixerLoads {
        int Heads = 0;
        double PctSum = 0;
        double GrpSum = 0;
        int MixerCnt = 0;
        double MixerSum = 0;
    };
    TMixerLoads CountMixerLoads(double pctSum, double mixerVolume);

protected:
    void SetReportVariables(IRcpReport& report) override;
    void PrepareData(IRcpReport& report) override;
    std::vector<TRcpReportDataSet> DataSets() override;

private:
    TAbstRcpData* FOwnRcp;
    // The bottom of the last footer printed on the page, mm.
    double FLastFooterPos = 0;
};
