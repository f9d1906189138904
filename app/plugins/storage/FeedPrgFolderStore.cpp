/*
 * Builds the folder picker's SQL text and looks up one folder's name in the database.
 */
#include "app/plugins/storage/FeedPrgFolderStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

namespace FeedPrgFolderStore {

QString FoldersSelect(int rootFolderID)
{
    return QStringLiteral("select * from SP_SEL_FP_GROUPS(%1, 0)").arg(rootFolderID);
}

QString FolderName(TFbDatabase* db, int folderID)
{
    IGCFIBQuery q =
        ExecFIBSQLCommit(db, QStringLiteral("select fp_group_name from v_feed_prg_groups where fp_group_id = ?"), {folderID});
    // No row means an unknown folder, so Eof is tested before the field is read.
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

} // namespace FeedPrgFolderStore
