#pragma once
// What the loading of a recipe onto the line reads of the database beside
// the schema and the loading row: the recipe's raws with their rounding and
// raw groups, the dosing-unit models' limits, names and allowed raw groups,
// and the recipe's production quantity. Every statement runs on the
// transaction it is handed.

#include "technology/loading/RcpTechLoading.h"

#include <QString>
#include <map>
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
