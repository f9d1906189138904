#include "formulas/rations/RacionScriptParser.h"

#include "core/QueryHelpers.h"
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
    : FDatabase(db), FNutrients(std::move(nutrients)), FParams(params), FSystems(std::move(systems))
{
    Refresh();
}

void TRacionScriptParser::Add(int id, const QString& name, int kind)
{
    FParamNameList.push_back({name.trimmed(), kind});
    FParamIDList.push_back({TRacionScriptList::ScriptParamToStr(id, static_cast<TRacionScriptTagID>(kind)), kind});
}

void TRacionScriptParser::Refresh()
{
    FParamIDList.clear();
    FParamNameList.clear();
    for (const auto& [id, name] : FNutrients)
        Add(id, name, KindOf(TRacionScriptTagID::idQlt));
    for (const TRcpParam* param : FParams.Items())
        Add(param->ID(), param->Name(), KindOf(TRacionScriptTagID::idRacionParam));
    for (const auto& [id, name] : FSystems)
        Add(id, name, KindOf(TRacionScriptTagID::idBookID));
    RefreshGS();
}

void TRacionScriptParser::RefreshGS()
{
    for (size_t i = FParamIDList.size(); i-- > 0;)
        if (FParamIDList[i].Kind == kGlobalScript) {
            FParamIDList.erase(FParamIDList.begin() + static_cast<std::ptrdiff_t>(i));
            FParamNameList.erase(FParamNameList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    const IGCFIBQuery q =
        ExecFIBSQL(FDatabase, QStringLiteral("select distinct bst_id, gs_name from racion_glob_script where gs_name is not null"));
    for (; !q->Eof(); q->Next())
        Add(q->Fields(0).AsInteger(), q->Fields(1).AsString(), kGlobalScript);
}

bool TRacionScriptParser::IsKnownName(const QString& name) const
{
    for (const auto& [id, nutrient] : FNutrients)
        if (nutrient == name)
            return true;
    return FParams.GetByName(name) != nullptr;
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

QString TRacionScriptParser::Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const
{
    if (target.Kind != kGlobalScript)
        return target.Text;
    if (mode == TScriptDisplayMode::sdmID) {
        const IGCFIBQuery q =
            ExecFIBSQL(FDatabase, QStringLiteral("select bst_id from racion_glob_script where rses_id=:p1 and lower(gs_name)=lower(:p2)"),
                       {bookID, token.trimmed()});
        return q->Eof() ? target.Text : TRacionScriptList::ScriptParamToStr(q->Fields(0).AsInteger(), TRacionScriptTagID::idGSID);
    }
    const int id = TRacionScriptList::ScriptParamToID(token.trimmed(), TRacionScriptTagID::idGSID);
    const IGCFIBQuery q =
        ExecFIBSQL(FDatabase, QStringLiteral("select gs_name from racion_glob_script where rses_id=:p1 and bst_id=:p2"), {bookID, id});
    return q->Eof() ? token.trimmed() : q->Fields(0).AsString();
}

bool TRacionScriptParser::Parser(TScriptDisplayMode mode, int bookID, QString& scriptText)
{
    return ConvertText(mode, bookID, scriptText);
}
