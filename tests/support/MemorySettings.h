#pragma once
// The program settings in memory, with their defaults until the caller sets
// one: for code that reads the settings without a database.
//
//   TMemorySettings settings;
//   settings.SetPremixPctDigits(2);

#include "core/AttributesList.h"
#include "core/ProgramSettings.h"

class TMemorySettings : public TProgramSettings {
public:
    TMemorySettings() { BindVListAttributes(FVars, TSettingsDefaults{}); }
    TAbstAttributesList* SettingsVars() const override { return &FVars; }
    TFbDatabase* SettingsDatabase() const override { return nullptr; }

private:
    mutable TAbstAttributesList FVars;
};
