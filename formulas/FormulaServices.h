#pragma once
// The formula machinery of the running program: the one cache of compiled
// raw-material formulas and the quality systems, owned by the application
// like its dictionaries. The cache is emptied at every dictionary load and
// when the nutrients or raw materials reload, so that edited formulas and
// new nutrients are picked up; the quality systems are made anew at every
// load and refreshed when what they are built on reloads.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/raw/RawQlt.h"

class TRawScriptList;
class TQltSysDM;

namespace OwnedDct {
inline constexpr TOwnedDctKey RawScriptList{"RawScriptList"};
inline constexpr TOwnedDctKey QltSystems{"QltSystems"};
} // namespace OwnedDct

// Registers both.
void RegisterFormulas(TOwnedDctRegistry& records);
// The raw materials' formulas from the context's cache of compiled scripts,
// which the application keeps in its context (TRawQltScripts).
TRawQltScriptProvider FormulaRawQltScripts();
// The application's cache of compiled formula scripts; none without one.
TRawScriptList* AppRawScriptList(const TAppContext& context);
// The application's quality systems; none without them.
TQltSysDM* AppQltSystems(const TAppContext& context);
