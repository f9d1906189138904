#pragma once
// The recipe documents of an editing module in the database: the store
// over the module's transaction (TRcpDbStore, MultiBlendHost.h) and the
// session a window opens a module in, which owns that transaction.
//
//   TRcpDbSession session(*host.Rcp, db);      // the transaction started
//   auto dm = NewFeedPrgDM(type, host, &session.Store());
//   ... session.Rollback();                     // unless the module saved

#include "recipes/editing/MultiBlendHost.h"

#include <memory>

class TFbDatabase;

class TRcpDbSession {
public:
    // Starts a transaction on the database; it is rolled back at the end
    // unless the module committed it.
    TRcpDbSession(IRcpContext& context, TFbDatabase* db);
    ~TRcpDbSession();
    TRcpDbSession(const TRcpDbSession&) = delete;
    TRcpDbSession& operator=(const TRcpDbSession&) = delete;

    TRcpDbStore& Store() { return *FStore; }
    bool Active() const;
    void Commit();
    void Rollback();

private:
    std::unique_ptr<TFbTransaction> FTran;
    std::unique_ptr<TRcpDbStore> FStore;
};
