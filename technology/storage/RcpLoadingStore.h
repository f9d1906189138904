#pragma once
// What the loading of a recipe onto the line reads of the database beside
// the schema and the loading row: the recipe's raws with their rounding and
// raw groups, the dosing-unit models' limits, names and allowed raw groups,
// and the recipe's production quantity. Every statement runs on the
// transaction it is handed.

#include "technology/loading/RcpTechLoading.h"
#include "technology/storage/TechSchemaStore.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TRcpLoadingStore {
public:
    TRcpLoadingStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The recipe's lines with a percent, largest first; each raw with its
    // group and the group's parents, nearest first.
    std::vector<TLoadRcpRaw> RcpRaws(int rcpID);
    // The limits of every dosing-unit model.
    std::map<int, TDozatorLimits> DozatorLimits();
    // The raw groups a dosing-unit model may dose (with their sub-groups).
    TDynArrOfInt AllowedRawGroups(int modelID);
    // "<type description> - <model name>" of a dosing unit.
    QString DozatorName(int typeID, int modelID);
    QString DozatorModelName(int modelID);

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// The loading window's transaction on the main database with what it reads
// and writes there: started when made, committed when the window closes
// saved, rolled back otherwise (and when destroyed still active).
class TRcpLoadingSession {
public:
    explicit TRcpLoadingSession(TFbDatabase* db);
    ~TRcpLoadingSession();

    ITechSchemaSource& Source() { return *FSource; }
    TRcpLoadingStore& Store() { return *FStore; }
    int ActiveSchemaID();
    std::optional<TRcpTechSchemaTexts> ReadLoading(int rcpID, int schemaID);
    // False when the database refused the row (nothing written).
    bool WriteLoading(int rcpID, int schemaID, const TRcpTechSchemaTexts& texts);
    // False when the commit failed (the transaction is then rolled back).
    bool Commit();
    void Rollback();

private:
    TFbDatabase* FDb;
    std::unique_ptr<TFbTransaction> FTran;
    std::unique_ptr<TDbTechSchemaSource> FSource;
    std::unique_ptr<TRcpLoadingStore> FStore;
};
