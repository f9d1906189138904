#pragma once
// Converts formula texts between the form users edit (names of nutrients,
// animal kinds, quality systems, books and global scripts) and the form
// that is stored and compiled (the script names of RawScript.h). Nutrient,
// animal-kind and book names convert wherever they stand, a quality
// system's name only as an argument of K1, K2 or Digestibility, a global
// script's name only as an argument of CallGS or CallLS.

#include "formulas/scripts/AbstScript.h"

class TFbDatabase;

class TRawScriptParser : public TAbstScriptParser {
public:
    // The nutrients (id and name, in the dictionary's order) come first in
    // the lists; the rest is read from the database.
    TRawScriptParser(TFbDatabase* db, TNames nutrients);

    void Refresh() override;
    void RefreshGS() override;

protected:
    bool TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                      TScriptDisplayMode mode) const override;
    QString ScriptParamName(int id, int kind) const override;

private:
    TFbDatabase* FDatabase;
};
