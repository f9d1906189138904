#pragma once
// The compound-feed module (priority 3): it puts the archives of
// compound-feed recipes (Shift+F4) and of concentrates (Shift+F5) into the
// main window's archive menu. The feed-programme archive joins it when it
// is part of the program.

#include "dictionaries/framework/plugins/AppPlugin.h"

class TMixedFeedsPlugin : public TAbstAppPlugin {
public:
    explicit TMixedFeedsPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("MixedFeeds"); }
};

void RegisterMixedFeedsPlugin();
