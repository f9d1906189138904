#pragma once
// The programme archives as the modules' menu entries know them. The
// programmes' windows sit above the recipe modules: they fill these when
// the program wires its subsystems, before the modules are created; an
// empty class leaves its entry out of the menu.
//
//   FeedPrgArchiveClasses().FeedPrg = DctBrowserClass<TfmFeedPrgList>();

#include "dictionaries/framework/plugins/AppPlugin.h"

struct TFeedPrgArchiveClasses {
    TPluginWindowClass FeedPrg;   // compound-feed programmes
    TPluginWindowClass RacionPrg; // ration programmes
    TPluginWindowClass PremixPrg; // premix programmes
};

TFeedPrgArchiveClasses& FeedPrgArchiveClasses();

// Adds the programme archive `cls` to the module's archive entries when it is known.
void AddFeedPrgArchiveEntry(TAbstAppPlugin& plugin, const QString& name, const TPluginWindowClass& cls,
                            const QKeySequence& shortCut);
