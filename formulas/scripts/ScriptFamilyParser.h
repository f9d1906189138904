#pragma once
// The display conversion of a script family (ScriptFamily.h): the parser of
// AbstScript.h with the family's names, its rules for the names that
// convert only as arguments of certain calls and the words it never
// converts, all from the family's description, and the global scripts of
// every book from the family's store. A family's parser adds only where
// the entries of its other kinds come from (Refresh).
//
//   TRawScriptParser parser(db, nutrients);
//   parser.Parser(TScriptDisplayMode::sdmName, book, text); // to show it
//   parser.Parser(TScriptDisplayMode::sdmID, book, text);   // to store it

#include "formulas/scripts/AbstScript.h"
#include "formulas/scripts/ScriptFamily.h"

class TScriptFamilyParser : public TAbstScriptParser {
public:
    // Lists the global scripts of every book anew.
    void RefreshGS() override;

protected:
    TScriptFamilyParser(const TScriptFamily& family, std::unique_ptr<TGlobalScriptStore> globalScripts, TNames nutrients);

    bool TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                      TScriptDisplayMode mode) const override;
    QString ScriptParamName(int id, int kind) const override { return FFamily.Encode(id, kind); }

private:
    const TScriptFamily& FFamily;
    std::unique_ptr<TGlobalScriptStore> FGlobalScriptStore;
};
