#pragma once
// The premix module (priority 4): it puts the archive of premixes
// (Shift+F6) into the main window's archive menu. The premix-programme
// archive joins it when it is part of the program.

#include "dictionaries/framework/plugins/AppPlugin.h"

class TPremixPlugin : public TAbstAppPlugin {
public:
    explicit TPremixPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("Premix"); }
};

void RegisterPremixPlugin();
