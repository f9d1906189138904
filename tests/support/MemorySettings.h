#pragma once
// The program settings in memory, with their defaults until the caller sets
// one: for code that reads the settings without a database.
//
//   TMemorySettings settings;
//   settings.SetPremixPctDigits(2);
//   settings.Set("PrintNestedPremix", true);

#include "core/AttributesList.h"
#include "core/ProgramSettings.h"

class TMemorySettings : public TProgramSettings {
public:
    TMemorySettings() { BindVListAttributes(FVars, TSettingsDefaults{}); }
    TAbstAttributesList* SettingsVars() const override { return &FVars; }
    TFbDatabase* SettingsDatabase() const override { return nullptr; }
    // A setting by its variable's name (for those without a setter).
    void Set(const char* name, const QVariant& value) { SetVar(name, value); }

private:
    mutable TAbstAttributesList FVars;
};
