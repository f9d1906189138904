#include "formulas/rations/RacionScriptParser.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"

namespace {

constexpr int KindOf(TRacionScriptTagID kind)
{
    return static_cast<int>(kind);
}

constexpr int kGlobalScript = KindOf(TRacionScriptTagID::idGSID);

bool IsScriptFunction(const QString& token)
{
    const QString word = token.trimmed();
    for (const QString& name : TRacionScriptList::RacionScriptFuncNames())
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TRacionScriptParser::TRacionScriptParser(TFbDatabase* db, TNames nutrients, const TRcpParamsDct& params, TNames systems)
    : TAbstScriptParser(std::move(nutrients)), FDatabase(db), FParams(params), FSystems(std::move(systems))
{
    Refresh();
}

QString TRacionScriptParser::ScriptParamName(int id, int kind) const
{
    return TRacionScriptList::ScriptParamToStr(id, static_cast<TRacionScriptTagID>(kind));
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

void TRacionScriptParser::RefreshGS()
{
    ReadGlobalScripts(FDatabase,
                      QStringLiteral("select rses_id, bst_id, gs_name from racion_glob_script where gs_name is not null order by bst_id, gs_name"),
                      kGlobalScript);
}

bool TRacionScriptParser::TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                                       TScriptDisplayMode mode) const
{
    if (IsScriptFunction(tokens.at(i)) || !TAbstScriptParser::TokenMatches(tokens, source, i, j, mode))
        return false;
    if (source[size_t(j)].Kind != kGlobalScript || mode != TScriptDisplayMode::sdmID)
        return true;
    for (int k = i - 1; k >= 0; --k) {
        const QString word = tokens.at(k).trimmed().toUpper();
        if (word == QLatin1String("CALLGS") || word == QLatin1String("CALLLS"))
            return true;
    }
    return false;
}
