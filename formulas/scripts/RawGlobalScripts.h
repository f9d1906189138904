#pragma once
// The named global scripts of formula books (GlobalScriptStore.h): a global
// script is a pseudo raw material, a RAW_DICT row with only an id and a
// GUID whose id lies below the root id (-2100000000), so that no raw
// material has it and the raw-material dictionary, which reads raw
// materials through their properties, never lists it. A book names it in
// LIB_QM_GLOB_SCRIPT; its text is the book's LIB_QM_FORMULS row of that id.

#include "formulas/scripts/GlobalScriptStore.h"

class TRawGlobalScripts : public TGlobalScriptStore {
public:
    // The tree root of the global scripts; every global script lies below it.
    static constexpr int RootID = -2100000000;
    static const TGlobalScriptTables Tables;

    explicit TRawGlobalScripts(TFbDatabase* db) : TGlobalScriptStore(db, Tables) {}

    // The rows of a book's editor tree (SP_SEL_SCRIPT_GROUPS) in their
    // order, with the client column use_ugly_coeff = 0. Parameters: the
    // book, the name of the global scripts' root, the root's id.
    static QString TreeSelectSQL();
};
