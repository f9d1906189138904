#pragma once
// The premix module (priority 4): it puts the archives of premixes
// (Shift+F6) and of premix programmes (Shift+F9) into the main window's
// archive menu.

#include "dictionaries/framework/plugins/AppPlugin.h"
#include "recipes/editors/forms/FeedPrgArchiveClasses.h"

class TPremixPlugin : public TAbstAppPlugin {
public:
    // `programmes`: the archive of the module's programmes (empty: none listed).
    TPremixPlugin(TAbstDBApplication* app, const TPluginWindowClass& programmes);
    QString FileName() const override { return QStringLiteral("Premix"); }
};

void RegisterPremixPlugin(TPluginRegistry& plugins, const TFeedPrgArchiveClasses& programmes);
