#pragma once
// The premix module (priority 4): it puts the archives of premixes
// (Shift+F6) and of premix programmes (Shift+F9) into the main window's
// archive menu.

#include "dictionaries/framework/plugins/AppPlugin.h"

class TPremixPlugin : public TAbstAppPlugin {
public:
    explicit TPremixPlugin(TAbstDBApplication* app);
    QString FileName() const override { return QStringLiteral("Premix"); }
};

void RegisterPremixPlugin();
