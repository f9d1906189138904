/*
 * Wraps the transaction class for list windows: whole units of work, and retained commits or
 * rollbacks for active transactions.
 */
#include "dictionaries/framework/browsers/DctTransaction.h"

#include "platform/firebird/FbTransaction.h"

void RunInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tran)>& work)
{
    TFbTransaction tran(db);
    tran.StartTransaction();
    try {
        work(tran);
    } catch (...) {
        // Work may have ended the transaction itself before throwing.
        if (tran.Active())
            tran.Rollback();
        throw;
    }
    tran.Commit();
}

void CommitDctRetaining(TFbTransaction* tran)
{
    if (tran && tran->Active())
        tran->CommitRetaining();
}

void RollbackDct(TFbTransaction* tran)
{
    if (tran && tran->Active())
        tran->Rollback();
}
