#pragma once
// The named global scripts of ration equation systems (GlobalScriptStore.h):
// a global script is a pseudo animal kind, a BEAST row with only an id and
// a GUID below the root id (-10000), named by the system in
// RACION_GLOB_SCRIPT; its text is the system's RACION_SCRIPT_QLT row of
// that id. A system is the "book" of the store.

#include "formulas/scripts/GlobalScriptStore.h"

class TRacionGlobalScripts : public TGlobalScriptStore {
public:
    // The tree root of the global scripts; every global script lies below it.
    static constexpr int RootID = -10000;
    // The animal kind whose children the equation-system tree shows.
    static constexpr int TreeRootKind = 4;
    static const TGlobalScriptTables Tables;

    explicit TRacionGlobalScripts(TFbDatabase* db) : TGlobalScriptStore(db, Tables) {}

    // The rows of a system's editor tree in their order: the animal kind 4,
    // its children, the root of the global scripts and the system's global
    // scripts. Columns use_ugly_coeff, bst_id, name, sequence_id, parent,
    // is_gs_group, item_id, is_item; parameters: the root's name, the system.
    static QString TreeSelectSQL();
};
