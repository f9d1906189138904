#pragma once
// What a list window does with its transaction (fibtDct()) without
// reaching the database's classes: keep what it wrote, or let it go.
//
//   CommitDctRetaining(fibtDct());   // the marks are read by the next window

#include <functional>
#include <memory>

class TFbDatabase;
class TFbTransaction;

// The transaction a list window works in: the caller's when it hands one
// in, else one of the window's own (read committed), made when the window
// starts its work and rolled back if the window goes without ending it.
//
//   TDctTransaction tran(args.UsedTransaction);
//   tran.Start(db);  ...  tran.End(dropChanges, readOnly);
class TDctTransaction {
public:
    explicit TDctTransaction(TFbTransaction* used);
    ~TDctTransaction();
    TDctTransaction(const TDctTransaction&) = delete;
    TDctTransaction& operator=(const TDctTransaction&) = delete;

    TFbTransaction* Get() const { return FTransaction; }
    // The transaction is the caller's.
    bool Inherited() const { return FInherited; }
    bool Active() const;
    // Makes the window's own transaction (without the caller's) and starts
    // it on the database when it is not active.
    void Start(TFbDatabase* db);
    // The database of the transaction, when it has none yet.
    void BindDatabase(TFbDatabase* db);
    // Ends the window's work: the caller's transaction commits retaining
    // unless the window was read-only (then it stays as it is); the own one
    // rolls back when the changes are dropped, else commits. True when
    // something was committed.
    bool End(bool dropChanges, bool readOnly);

private:
    TFbTransaction* FTransaction = nullptr;
    std::unique_ptr<TFbTransaction> FOwn;
    bool FInherited = false;
};

// Runs `work` in a transaction of its own on the database, committed when
// the work returns and rolled back (the error passing on) when it throws.
void RunInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tran)>& work);

// Commits what the window wrote, the transaction staying open; nothing
// without a transaction or an active one.
void CommitDctRetaining(TFbTransaction* tran);
// Rolls the transaction back when it is active.
void RollbackDct(TFbTransaction* tran);
// Gives up what was written, the transaction staying open; nothing without
// an active transaction.
void RollbackDctRetaining(TFbTransaction* tran);
// A transaction a window or frame owns (the transaction's class stays the storage's).
using TOwnDctTransaction = std::unique_ptr<TFbTransaction, void (*)(TFbTransaction*)>;
// Makes a read-committed transaction of its own on the database, started.
TOwnDctTransaction StartOwnDctTransaction(TFbDatabase* db);
// Whether the transaction is there and active.
bool DctTransactionActive(const TFbTransaction* tran);
