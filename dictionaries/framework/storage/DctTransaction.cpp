/*
 * Wraps the life of a transaction for the windows, whether borrowed from a caller or owned.
 * TDctTransaction is started, used and ended, and who owns the transaction decides how End
 * finishes it. The free functions serve callers holding a bare pointer.
 */
#include "dictionaries/framework/storage/DctTransaction.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"

TDctTransaction::TDctTransaction(TFbTransaction* used) : FTransaction(used), FInherited(used != nullptr) {}

TDctTransaction::~TDctTransaction() = default;

bool TDctTransaction::Active() const { return FTransaction && FTransaction->Active(); }

void TDctTransaction::Start(TFbDatabase* db)
{
    if (!db)
        return;
    if (!FInherited) {
        FOwn = CreateReadCommittedTransaction(db);
        FTransaction = FOwn.get();
    }
    // A caller's transaction may already be running; it is then used as it stands.
    if (!FTransaction->Active()) {
        BindDatabase(db);
        FTransaction->StartTransaction();
    }
}

void TDctTransaction::BindDatabase(TFbDatabase* db)
{
    if (FTransaction && db && !FTransaction->DefaultDatabase())
        FTransaction->SetDefaultDatabase(db);
}

bool TDctTransaction::End(bool dropChanges, bool readOnly)
{
    if (!Active())
        return false;
    // CommitRetaining keeps the caller's transaction active for its further work. In this branch
    // dropChanges plays no part.
    if (FInherited) {
        if (readOnly)
            return false;
        FTransaction->CommitRetaining();
        return true;
    }
    if (dropChanges) {
        FTransaction->Rollback();
        return false;
    }
    FTransaction->Commit();
    return true;
}

void RunInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tran)>& work)
{
    TFbTransaction tran(db);
    tran.StartTransaction();
    try {
        work(tran);
    } catch (...) {
        // The work may have ended the transaction itself before throwing.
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

void RollbackDctRetaining(TFbTransaction* tran)
{
    if (tran && tran->Active())
        tran->RollbackRetaining();
}

TOwnDctTransaction StartOwnDctTransaction(TFbDatabase* db)
{
    // The deleter is a function compiled here, where the class is complete, so holders need only
    // its forward declaration.
    TOwnDctTransaction tran(CreateReadCommittedTransaction(db).release(), [](TFbTransaction* t) { delete t; });
    if (!tran->Active())
        tran->StartTransaction();
    return tran;
}

bool DctTransactionActive(const TFbTransaction* tran) { return tran && tran->Active(); }
