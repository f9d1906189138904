#include "formulas/scripts/RawGlobalScripts.h"

// Pseudo raw materials, named in LIB_QM_GLOB_SCRIPT, their texts in LIB_QM_FORMULS.
const TGlobalScriptTables TRawGlobalScripts::Tables{"RAW_DICT", "RAW_ID", "LIB_QM_GLOB_SCRIPT", "LIB_QM_FORMULS", "BOOK_ID",
                                                    "RAW_GROUP_ID, RAW_ID, SCRIPT", RootID};

QString TRawGlobalScripts::TreeSelectSQL()
{
    return QStringLiteral("select t.*, 0 use_ugly_coeff from SP_SEL_SCRIPT_GROUPS(:pBookID, :pRootName, :pRootID) t order by t.sequence_id");
}
