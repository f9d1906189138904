/*
 * Fills the name lists used to convert formula texts: nutrients first, then animal kinds, quality
 * systems and books from the database, and global scripts last.
 */
#include "formulas/scripts/RawScriptParser.h"

#include "formulas/scripts/RawGlobalScripts.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/storage/FormulaBookStore.h"

#include <utility>

namespace {

int KindOf(TRawScriptTagID kind)
{
    return static_cast<int>(kind);
}

} // namespace

// The base is built before FDatabase is set, so it gets the parameter db; Refresh needs the member
// and waits for the body.
TRawScriptParser::TRawScriptParser(TFbDatabase* db, TNames nutrients)
    : TScriptFamilyParser(RawScriptFamily, std::make_unique<TRawGlobalScripts>(db), std::move(nutrients)), FDatabase(db)
{
    Refresh();
}

void TRawScriptParser::Refresh()
{
    ListNutrients(KindOf(TRawScriptTagID::idQlt));
    const TFormulaBookStore store(FDatabase);
    for (const auto& [rows, kind] : {std::pair{store.BeastNames(), TRawScriptTagID::idBst},
                                     std::pair{store.QltSystemNames(), TRawScriptTagID::idQltSysID},
                                     std::pair{store.BookNames(), TRawScriptTagID::idBookID}})
        for (const auto& [id, name] : rows)
            Add(id, name, KindOf(kind));
    RefreshGS();
}
