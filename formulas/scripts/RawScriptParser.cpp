#include "formulas/scripts/RawScriptParser.h"

#include "core/QueryHelpers.h"
#include "formulas/scripts/RawScript.h"

namespace {

int KindOf(TRawScriptTagID kind)
{
    return static_cast<int>(kind);
}

} // namespace

TRawScriptParser::TRawScriptParser(TFbDatabase* db, TNames nutrients) : TAbstScriptParser(std::move(nutrients)), FDatabase(db)
{
    Refresh();
}

QString TRawScriptParser::ScriptParamName(int id, int kind) const
{
    return TRawScriptList::ScriptParamToStr(id, static_cast<TRawScriptTagID>(kind));
}

void TRawScriptParser::Refresh()
{
    ListNutrients(KindOf(TRawScriptTagID::idQlt));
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
    ReadGlobalScripts(FDatabase,
                      QStringLiteral("select gs.book_id, gs.raw_id, gs.gs_name from lib_qm_glob_script gs where gs.gs_name is not null "
                                     "order by gs.raw_id, gs.gs_name"),
                      KindOf(TRawScriptTagID::idGSID));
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
