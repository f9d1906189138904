#pragma once
// The module of the basic dictionaries: it puts the reference and raw
// material dictionary windows first into the Dictionaries menu (priority 1).
// Its entries are one table (BasicDctPlugin.cpp) in menu order; an entry
// whose window is not part of the program yet has no opener and stays out
// of the menu until one is given.

#include "dictionaries/framework/plugins/AppPlugin.h"

#include <vector>

class TBasicDctPlugin : public TAbstAppPlugin {
public:
    explicit TBasicDctPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("BasicDct"); }
};

// One entry of the module: caption (a default text of the message table),
// the window class's name, its opener (none: not in the menu yet), shortcut
// and image of the shared image list.
struct TBasicDctEntry {
    QString Caption;
    QString ClassName;
    std::function<QWidget*(const TAppContext& context, QWidget* owner)> Open;
    QKeySequence ShortCut;
    int ImageIndex = -1;
};
// Every entry of the module in menu order, those without opener included.
std::vector<TBasicDctEntry> BasicDctEntries();

void RegisterBasicDctPlugin(TPluginRegistry& plugins);
