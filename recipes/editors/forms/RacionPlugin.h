#pragma once
// The cattle-ration module (priority 5): the ration archive (Shift+F5), the
// ration-programme archive (Shift+F8) and the concentrate archive (Shift+F5,
// listed only without the compound-feed module) in the archive menu, and
// the ration product dictionary (Ctrl+F9).

#include "dictionaries/framework/plugins/AppPlugin.h"

class TRacionPlugin : public TAbstAppPlugin {
public:
    explicit TRacionPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("Racion"); }
};

void RegisterRacionPlugin();
