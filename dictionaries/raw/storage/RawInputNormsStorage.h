#pragma once
// The raw materials' input norms in the database: the statements of the
// norms window's datasets (the norm sets of an animal kind's group, a set's
// values per raw-material group, the kinds' tree), the raw-material groups
// it picks from, the copy of a set, and the rows of the norms model (a
// product's set and own rows, the sets' list). The window and the model
// hold no SQL.
//
//   TRawInputNormsStorage::PrepareNorms(fdsDct);
//   TRawInputNormsStorage norms(Database(), fibtDct());
//   norms.CopyNorm(sourceKey, newKey);

#include "dictionaries/raw/RawInputNorms.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

// A stored norm: of a set for a raw group (RawID 0), or a product's own for
// a raw material (RawGroupID 0, no optimum); null numbers read 0.
struct TInputNormRow {
    int RowID = 0; // the set's key, or the product's
    int RawGroupID = 0;
    int RawID = 0;
    double RawMin = 0, RawMax = 0, OptimalMin = 0, OptimalMax = 0;
};

// A raw-material group as the group tree shows it.
struct TRawGroupRow {
    int ID = 0;
    int Parent = 0; // 0 for a root
    QString Name;
};

class TRawInputNormsStorage {
public:
    explicit TRawInputNormsStorage(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The norm sets of a kinds' group and those below (DGROUP_ID), a new
    // one getting its GUID from the database.
    static void PrepareNorms(TpFIBDataSet& norms);
    // A set's values (DNormID) with their groups' names, in the groups' order.
    static void PrepareValues(TpFIBDataSet& values);
    // The animal kinds' tree.
    static QString KindsSelectSQL();

    // Every raw-material group in its order.
    std::vector<TRawGroupRow> RawGroups() const;
    // The group's name; null without one.
    QVariant RawGroupName(int groupID) const;
    // The place after the last set.
    int NextSequence() const;
    // A copy of the set under `newKey`: its name with "+" (kept within 252
    // characters), its kind, a new GUID and its values. Nothing without the source.
    void CopyNorm(int sourceKey, int newKey) const;

    // The set a product follows (key, trimmed name), if any.
    std::optional<TRawInputNorm> ProductNormSet(int prodID) const;
    void SetProductNormSet(int prodID, int normID) const; // 0: none
    // A set's rows in the groups' order, and a product's own rows in the raw order.
    std::vector<TInputNormRow> SetRows(int normID) const;
    std::vector<TInputNormRow> ProductRows(int prodID) const;
    void WriteRow(const TInputNormRow& row) const;
    void DeleteRow(const TInputNormRow& row) const;
    int NewNormSetID() const;
    // Every set (key, name, order, kind).
    std::vector<TRawInputNorm> NormSets() const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
