#pragma once
// The programme archives as the modules' menu entries know them. The
// programmes' windows sit above the recipe modules: the program hands
// their classes to the modules when it registers them (the modules keep
// them for their plug-ins); an empty class leaves its entry out of the menu.
//
//   RegisterMixedFeedsPlugin(FeedPrgArchives());

#include "dictionaries/framework/plugins/AppPlugin.h"

struct TFeedPrgArchiveClasses {
    TPluginWindowClass FeedPrg;   // compound-feed programmes
    TPluginWindowClass RacionPrg; // ration programmes
    TPluginWindowClass PremixPrg; // premix programmes
};

// Adds the programme archive `cls` to the module's archive entries when it is known.
void AddFeedPrgArchiveEntry(TAbstAppPlugin& plugin, const QString& name, const TPluginWindowClass& cls,
                            const QKeySequence& shortCut);
