#pragma once
// A transaction on one database. Its parameters are the usual names:
// "read_committed", "rec_version", "no_rec_version", "nowait", "wait",
// "concurrency", "consistency", "read", "write", "no_auto_undo". With no
// parameters the engine's default (concurrency, wait, write) applies.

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
    std::unique_ptr<Impl> FImpl;
};
