#include "dictionaries/reference/storage/RefStoreSupport.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"

int NewDctKey(TFbDatabase* db, const QString& generator) { return static_cast<int>(GetNewID(db, generator)); }

int NewPlainKey(TFbDatabase* db, const QString& generator) { return static_cast<int>(GenID(db, generator, 1)); }

bool DatabaseFlag(TFbDatabase* db, const QString& generator) { return GetGeneratorFlag(db, generator); }

void CommitKeepingOpen(TFbTransaction* tran)
{
    if (tran && tran->Active())
        tran->CommitRetaining();
}
