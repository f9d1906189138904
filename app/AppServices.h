#pragma once
// What every subsystem asks of the application object without needing its
// whole declaration.

#include <QString>

// The translation of a message key in the current interface language, from
// the application object's translator; empty when there is no translation
// (or no application object yet).
QString LoadAppLCStr(const QString& key);
