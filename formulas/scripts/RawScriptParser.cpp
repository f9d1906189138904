#include "formulas/scripts/RawScriptParser.h"

#include "core/database/QueryHelpers.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "formulas/scripts/RawScript.h"

namespace {

int KindOf(TRawScriptTagID kind)
{
    return static_cast<int>(kind);
}

} // namespace

TRawScriptParser::TRawScriptParser(TFbDatabase* db, TNames nutrients)
    : TScriptFamilyParser(RawScriptFamily, std::make_unique<TRawGlobalScripts>(db), std::move(nutrients)), FDatabase(db)
{
    Refresh();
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
