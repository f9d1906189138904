#pragma once
// The cattle-ration module (priority 5): the ration archive (Shift+F5), the
// ration-programme archive (Shift+F8) and the concentrate archive (Shift+F5,
// listed only without the compound-feed module) in the archive menu, and
// the ration product dictionary (Ctrl+F9).

#include "dictionaries/framework/plugins/AppPlugin.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"

class TRacionPlugin : public TAbstAppPlugin {
public:
    // `programmes`: the archive of the module's programmes (empty: none listed).
    TRacionPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes);
    QString FileName() const override { return QStringLiteral("Racion"); }
};

void RegisterRacionPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes);
