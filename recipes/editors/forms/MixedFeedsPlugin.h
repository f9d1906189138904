#pragma once
// The compound-feed module (priority 3): it puts the archives of
// compound-feed recipes (Shift+F4), of concentrates (Shift+F5) and of
// compound-feed programmes (Shift+F7) into the main window's archive menu.

#include "dictionaries/framework/plugins/AppPlugin.h"

class TMixedFeedsPlugin : public TAbstAppPlugin {
public:
    explicit TMixedFeedsPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("MixedFeeds"); }
};

void RegisterMixedFeedsPlugin();
