#pragma once
// The reports over a set of recipes in the database: a run is a
// transaction of its own, rolled back at its end.
//
//   TAbstRcpListDM dm(env, RcpListReportStoreOf(env.Database));

#include "recipes/print/RcpListReportStore.h"

class TFbDatabase;

class TDbRcpListReportStore : public IRcpListReportStore {
public:
    explicit TDbRcpListReportStore(TFbDatabase* db) : FDb(db) {}
    std::unique_ptr<IRcpListReportRun> BeginRun() override;

private:
    TFbDatabase* FDb;
};

std::unique_ptr<IRcpListReportStore> RcpListReportStoreOf(TFbDatabase* db);
