/*
 * Fills in the raw-material table description that the shared global-script store writes into its
 * statements, and supplies the select for a book's editor tree.
 */
#include "formulas/scripts/RawGlobalScripts.h"

// The store keeps a reference to this description, not a copy, so it has to outlive every store.
const TGlobalScriptTables TRawGlobalScripts::Tables{.ItemTable = "RAW_DICT",
                                                    .ItemKey = "RAW_ID",
                                                    .GlobalScriptTable = "LIB_QM_GLOB_SCRIPT",
                                                    .FormulaTable = "LIB_QM_FORMULS",
                                                    .BookKey = "BOOK_ID",
                                                    .FormulaCopyColumns = "RAW_GROUP_ID, RAW_ID, SCRIPT",
                                                    .RootID = RootID};

QString TRawGlobalScripts::TreeSelectSQL()
{
    return QStringLiteral("select t.*, 0 use_ugly_coeff from SP_SEL_SCRIPT_GROUPS(:pBookID, :pRootName, :pRootID) t order by t.sequence_id");
}
