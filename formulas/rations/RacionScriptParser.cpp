/*
 * Fills the table of names by which requirement-script texts are converted, giving nutrients,
 * ration parameters, equation systems and global scripts each their own TRacionScriptTagID kind.
 */
#include "formulas/rations/RacionScriptParser.h"

#include "formulas/rations/RacionGlobalScripts.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"

namespace {

constexpr int KindOf(TRacionScriptTagID kind)
{
    return static_cast<int>(kind);
}

} // namespace

TRacionScriptParser::TRacionScriptParser(TFbDatabase* db, TNames nutrients, const TRcpParamsDct& params, TNames systems)
    : TScriptFamilyParser(RacionScriptFamily, std::make_unique<TRacionGlobalScripts>(db), std::move(nutrients)), FParams(params),
      FSystems(std::move(systems))
{
    // Inside the constructor this runs this class's own Refresh, which needs FParams and FSystems
    // already set.
    Refresh();
}

void TRacionScriptParser::Refresh()
{
    ListNutrients(KindOf(TRacionScriptTagID::idQlt));
    for (const TRcpParam* param : FParams.Items())
        Add(param->ID(), param->Name(), KindOf(TRacionScriptTagID::idRacionParam));
    for (const auto& [id, name] : FSystems)
        Add(id, name, KindOf(TRacionScriptTagID::idBookID));
    RefreshGS();
}
