#pragma once
// The standard library of the global unit: arithmetic, text, conversion,
// variant and array functions, and their constants.

class TScriptUnit;

namespace scriptengine {
void RegisterStandardLibrary(TScriptUnit& unit);
} // namespace scriptengine
