#pragma once
// A transaction on one database. Its parameters are the usual names:
// "read_committed", "rec_version", "no_rec_version", "nowait", "wait",
// "concurrency", "consistency", "read", "write", "no_auto_undo". Without
// parameters it is concurrency, write and no wait.
//
// A transaction never waits for a row another transaction holds unless it
// is told to: a conflicting write fails at once (IsLockConflict of the
// error), so that the interface never freezes behind another workstation.
// SetLockTimeout lets the few callers that want to wait do so for a while;
// an explicit "wait" waits without limit.

#include <QString>
#include <QStringList>
#include <memory>

class TFbDatabase;

class TFbTransaction {
public:
    explicit TFbTransaction(TFbDatabase* db = nullptr);
    ~TFbTransaction(); // rolls back when still active
    TFbTransaction(const TFbTransaction&) = delete;
    TFbTransaction& operator=(const TFbTransaction&) = delete;

    TFbDatabase* DefaultDatabase() const { return FDatabase; }
    void SetDefaultDatabase(TFbDatabase* db);
    QStringList& TRParams() { return FParams; }
    const QStringList& TRParams() const { return FParams; }
    // The program's own work: read_committed, rec_version, nowait.
    void SetReadCommitted();
    // Seconds to wait for a row another transaction holds before the
    // conflict is reported; 0 (the default) does not wait.
    int LockTimeout() const { return FLockTimeout; }
    void SetLockTimeout(int seconds) { FLockTimeout = seconds > 0 ? seconds : 0; }

    void StartTransaction();
    void Commit();
    void Rollback();
    void CommitRetaining();
    void RollbackRetaining();
    bool Active() const;

    struct Impl;
    Impl* impl() const { return FImpl.get(); }

private:
    friend class TFbDatabase;
    void Detached(); // the database went away
    void RequireActive() const; // raises EFIBError when not started
    TFbDatabase* FDatabase = nullptr;
    QStringList FParams;
    int FLockTimeout = 0;
    std::unique_ptr<Impl> FImpl;
};
