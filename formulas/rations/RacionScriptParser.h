#pragma once
// Converts requirement-script texts between the form users edit (names of
// nutrients, ration parameters, equation systems and global scripts) and
// the form that is stored and compiled (the variable names of
// RacionScript.h). The names of the script functions are never converted,
// whatever a nutrient is called; a global script's name converts into its
// variable name only after a CallGS or CallLS, and is looked up among the
// global scripts of the equation system the text belongs to.
//
//   TRacionScriptParser parser(db, nutrients, params, systems);
//   parser.Parser(TScriptDisplayMode::sdmName, system, text);  // to show it
//   parser.Parser(TScriptDisplayMode::sdmID, system, text);    // to store it

#include "formulas/scripts/ScriptFamilyParser.h"

class TFbDatabase;
class TRcpParamsDct;

class TRacionScriptParser : public TScriptFamilyParser {
public:
    // `nutrients` and `systems` (the equation systems the program offers)
    // are id and name in the dictionaries' order; the global scripts are
    // read from the database.
    TRacionScriptParser(TFbDatabase* db, TNames nutrients, const TRcpParamsDct& params, TNames systems);

    void Refresh() override;

private:
    const TRcpParamsDct& FParams;
    TNames FSystems;
};
