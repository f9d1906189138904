#pragma once
// The formula machinery of the running program: the one cache of compiled
// raw-material formulas and the quality systems, both made on first use
// over the application's dictionaries and dropped at every dictionary
// load, so that edited formulas, new nutrients and another database are
// picked up.

class TRawScriptList;
class TQltSysDM;

// Installs the formulas as the raw materials' script provider and drops the
// caches at every dictionary load.
void RegisterFormulas();
// The cache of compiled formula scripts of all books.
TRawScriptList& RawScriptList();
// The quality systems, loaded on first use.
TQltSysDM& QltSystems();
// Drops both (the next use builds them again).
void ResetFormulaServices();
