#pragma once
// The compound-feed module (priority 3): it puts the archives of
// compound-feed recipes (Shift+F4), of concentrates (Shift+F5) and of
// compound-feed programmes (Shift+F7) into the main window's archive menu.

#include "dictionaries/framework/plugins/AppPlugin.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"

class TMixedFeedsPlugin : public TAbstAppPlugin {
public:
    // `programmes`: the archive of the module's programmes (empty: none listed).
    TMixedFeedsPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes);
    QString FileName() const override { return QStringLiteral("MixedFeeds"); }
};

void RegisterMixedFeedsPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes);
