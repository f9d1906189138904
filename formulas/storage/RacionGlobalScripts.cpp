/*
 * Gives the ration scripts' table and column names and the query for their tree, in which global
 * scripts stand as extra animal kinds under a root row that no table holds.
 */
#include "formulas/rations/RacionGlobalScripts.h"

// Pseudo animal kinds, named in RACION_GLOB_SCRIPT, their texts in RACION_SCRIPT_QLT.
const TGlobalScriptTables TRacionGlobalScripts::Tables{"BEAST", "BST_ID", "RACION_GLOB_SCRIPT", "RACION_SCRIPT_QLT", "RSES_ID", "BST_ID, SCRIPT",
                                                       RootID};

// The invented root sorts one past the largest absolute sequence_id in beast: with a largest of 40
// it gets 41, so it follows the real kinds.
QString TRacionGlobalScripts::TreeSelectSQL()
{
    // Both keys go into the text as numbers; root name and book stay parameters.
    const QString kind = QString::number(TreeRootKind), root = QString::number(RootID);
    return QStringLiteral("select 0 use_ugly_coeff, b.bst_id, cast(b.name as varchar(255)) name, b.sequence_id, b.parent, "
                          "0 is_gs_group, 0 item_id, 0 is_item from v_beast b where b.bst_id = %1 "
                          "union all select 0, b.bst_id, cast(b.name as varchar(255)), b.sequence_id, b.parent, 0, 0, 0 "
                          "from v_beast b where b.parent = %1 "
                          "union all select 0, %2, cast(:pRootName as varchar(255)), "
                          "(select coalesce(max(abs(sequence_id)), 0) + 1 from beast), %1, 1, 0, 0 from rdb$database "
                          "union all select 0, GS.bst_id, cast(GS.gs_name as varchar(255)), abs(GS.bst_id), %2, 1, 1, 1 "
                          "from RACION_GLOB_SCRIPT GS where GS.rses_id=:pBookID "
                          "order by 4")
        .arg(kind, root);
}
