#pragma once
// Converts formula texts between the form users edit (names of nutrients,
// animal kinds, quality systems, books and global scripts) and the form
// that is stored and compiled (the script names of RawScript.h). Nutrient,
// animal-kind and book names convert wherever they stand, a quality
// system's name only as an argument of K1, K2 or Digestibility, a global
// script's name only as an argument of CallGS or CallLS.

#include "formulas/scripts/ScriptFamilyParser.h"

class TFbDatabase;

class TRawScriptParser : public TScriptFamilyParser {
public:
    // The nutrients (id and name, in the dictionary's order) come first in
    // the lists; the rest is read from the database.
    TRawScriptParser(TFbDatabase* db, TNames nutrients);

    void Refresh() override;

private:
    TFbDatabase* FDatabase;
};
