#pragma once
// Converts formula texts between the form users edit (names of nutrients,
// animal kinds, quality systems, books and global scripts) and the form
// that is stored and compiled (the script names of RawScript.h). Nutrient,
// animal-kind and book names convert wherever they stand, a quality
// system's name only as an argument of K1, K2 or Digestibility, a global
// script's name only as an argument of CallGS or CallLS.

#include "formulas/scripts/AbstScript.h"

#include <utility>

class TFbDatabase;

class TRawScriptParser : public TAbstScriptParser {
public:
    // The nutrients (id and name, in the dictionary's order) come first in
    // the lists; the rest is read from the database.
    TRawScriptParser(TFbDatabase* db, std::vector<std::pair<int, QString>> nutrients);

    bool Parser(TScriptDisplayMode mode, int bookID, QString& scriptText) override;
    void Refresh() override;
    void RefreshGS() override;

protected:
    bool IsKnownName(const QString& name) const override;
    bool TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                      TScriptDisplayMode mode) const override;
    QString Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const override;

private:
    void Add(int id, const QString& name, int kind);

    TFbDatabase* FDatabase;
    std::vector<std::pair<int, QString>> FNutrients;
};
