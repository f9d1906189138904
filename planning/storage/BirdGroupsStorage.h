#pragma once
// The bird groups of a poultry farm in the database: the statements of the
// bird-groups window's datasets (the groups as typed in place, the houses,
// products and recipes they pick from, the buildings' tree), the levels of
// the buildings and the datasets of the two requirement reports. The
// window holds no SQL: it hands its datasets here to be prepared.
//
//   TBirdGroupsStorage::PrepareGroups(fdsDct);
//   TBirdGroupsStorage storage(Database(), fibtDct());
//   if (storage.BuildingType(key) == 3) ...

#include "platform/dataset/FIBDataSet.h"

#include <QString>
#include <memory>

class TFbDatabase;
class TFbTransaction;

// The datasets of the requirement reports, each on its own statement; the
// caller links the detail ones to their masters (BLD_ID, PARTY).
struct TBirdReportSets {
    std::unique_ptr<TpFIBDataSet> MainBirds;  // the farm's sites (BLD_ID)
    std::unique_ptr<TpFIBDataSet> Brigades;   // a site's brigades (BLD_ID of the master)
    std::unique_ptr<TpFIBDataSet> Birds;      // a brigade's groups with their houses, recipes and need per day
    std::unique_ptr<TpFIBDataSet> RawByBirds; // what a group eats of each raw (BLD_ID, PARTY of the master)
    std::unique_ptr<TpFIBDataSet> Raws;       // the raws of the groups' recipes
    std::unique_ptr<TpFIBDataSet> Rcps;       // the groups' recipes
};

class TBirdGroupsStorage {
public:
    TBirdGroupsStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The bird groups as the grid types them: the procedure's rows joined
    // to the table, so that the columns are the table's own.
    static void PrepareGroups(TpFIBDataSet& groups);
    // The poultry houses, the products of compound-feed recipes and those
    // recipes (known by their designation, else their number).
    static void PrepareLookups(TpFIBDataSet& houses, TpFIBDataSet& products, TpFIBDataSet& recipes);
    // The buildings' tree.
    static QString BuildingsSelectSQL();

    // The building's level (2 a brigade, 3 a poultry house); 0 without one.
    int BuildingType(int key) const;
    // Whether buildings stand under the building.
    bool HasChildren(int key) const;
    // The report datasets on the storage's database and transaction.
    TBirdReportSets ReportSets() const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
