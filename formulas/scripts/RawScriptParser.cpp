#include "formulas/scripts/RawScriptParser.h"

#include "core/QueryHelpers.h"
#include "formulas/scripts/RawScript.h"

namespace {

int KindOf(TRawScriptTagID kind)
{
    return static_cast<int>(kind);
}

} // namespace

TRawScriptParser::TRawScriptParser(TFbDatabase* db, std::vector<std::pair<int, QString>> nutrients)
    : FDatabase(db), FNutrients(std::move(nutrients))
{
    Refresh();
}

void TRawScriptParser::Add(int id, const QString& name, int kind)
{
    FParamNameList.push_back({name.trimmed(), kind});
    FParamIDList.push_back({TRawScriptList::ScriptParamToStr(id, static_cast<TRawScriptTagID>(kind)), kind});
}

void TRawScriptParser::Refresh()
{
    FParamIDList.clear();
    FParamNameList.clear();
    for (const auto& [id, name] : FNutrients)
        Add(id, name, KindOf(TRawScriptTagID::idQlt));
    struct TSource {
        const char* Sql;
        int IdColumn, NameColumn;
        TRawScriptTagID Kind;
    };
    for (const TSource& s : {TSource{"select name, bst_id from v_beast where name is not null", 1, 0, TRawScriptTagID::idBst},
                             TSource{"select QLT_SYS_ID, QLT_SYS_NAME from V_QLT_SYSTEMS qs where QLT_SYS_NAME is not null", 0, 1,
                                     TRawScriptTagID::idQltSysID},
                             TSource{"select vlq.book_id, vlq.name from V_LIB_QM_BOOKS vlq where vlq.name is not null", 0, 1,
                                     TRawScriptTagID::idBookID}}) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase, QString::fromLatin1(s.Sql));
        for (; !q->Eof(); q->Next())
            Add(q->Fields(s.IdColumn).AsInteger(), q->Fields(s.NameColumn).AsString(), KindOf(s.Kind));
    }
    RefreshGS();
}

void TRawScriptParser::RefreshGS()
{
    const int gs = KindOf(TRawScriptTagID::idGSID);
    for (size_t i = FParamIDList.size(); i-- > 0;)
        if (FParamIDList[i].Kind == gs) {
            FParamIDList.erase(FParamIDList.begin() + static_cast<std::ptrdiff_t>(i));
            FParamNameList.erase(FParamNameList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    const IGCFIBQuery q =
        ExecFIBSQL(FDatabase, QStringLiteral("select distinct gs.raw_id, gs.gs_name from lib_qm_glob_script gs where gs.gs_name is not null"));
    for (; !q->Eof(); q->Next())
        Add(q->Fields(0).AsInteger(), q->Fields(1).AsString(), gs);
}

bool TRawScriptParser::IsKnownName(const QString& name) const
{
    for (const auto& [id, nutrient] : FNutrients)
        if (nutrient == name)
            return true;
    return false;
}

bool TRawScriptParser::TokenMatches(const QStringList& tokens, const std::vector<TEntry>& source, int i, int j,
                                    TScriptDisplayMode mode) const
{
    const TEntry& entry = source[size_t(j)];
    const bool equal = TAbstScriptParser::TokenMatches(tokens, source, i, j, mode);
    const bool system = entry.Kind == KindOf(TRawScriptTagID::idQltSysID), global = entry.Kind == KindOf(TRawScriptTagID::idGSID);
    if (mode == TScriptDisplayMode::sdmName || !equal || (!system && !global))
        return equal;
    for (int k = i - 1; k >= 0; --k) {
        const QString word = tokens.at(k).trimmed().toUpper();
        if (word == QLatin1String("CALLGS") || word == QLatin1String("CALLLS"))
            return global;
        if (word == QLatin1String("K1") || word == QLatin1String("K2") || word == QLatin1String("DIGESTIBILITY"))
            return system;
    }
    return false;
}

QString TRawScriptParser::Replacement(TScriptDisplayMode mode, int bookID, const QString& token, const TEntry& target) const
{
    if (target.Kind != KindOf(TRawScriptTagID::idGSID))
        return target.Text;
    if (mode == TScriptDisplayMode::sdmID) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase, QStringLiteral("select raw_id from lib_qm_glob_script where book_id=:p1 and lower(gs_name)=lower(:p2)"),
                                         {bookID, token.trimmed()});
        return q->Eof() ? target.Text : TRawScriptList::ScriptParamToStr(q->Fields(0).AsInteger(), TRawScriptTagID::idGSID);
    }
    const int id = TRawScriptList::ScriptParamToID(token.trimmed(), TRawScriptTagID::idGSID, true);
    const IGCFIBQuery q = ExecFIBSQL(FDatabase, QStringLiteral("select gs_name from lib_qm_glob_script where book_id=:p1 and raw_id=:p2"), {bookID, id});
    return q->Eof() ? token.trimmed() : q->Fields(0).AsString().trimmed();
}

bool TRawScriptParser::Parser(TScriptDisplayMode mode, int bookID, QString& scriptText)
{
    return ConvertText(mode, bookID, scriptText);
}
