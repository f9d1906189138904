/*
 * Deletes variables from CFG by exact name, given as a bound parameter, not as text.
 */
#include "app/onec/storage/OneCConfigStore.h"

#include "core/database/QueryHelpers.h"

namespace OneCConfigStore {

void DeleteVariable(TFbDatabase* db, const QString& attribName)
{
    ExecFIBSQLCommit(db, QStringLiteral("delete from CFG where ATTRIB_NAME = ?"), {attribName});
}

} // namespace OneCConfigStore
