#pragma once
// The products in the database: their rows (with their raw-material
// columns), requirements, groups, the premix's raw-material row, a
// product's ration parameters and the name of its kind. The products'
// model holds no SQL: it asks this store.
//
//   const std::map<int, double> values = TProdStore(db, tran).Params(prodID);

#include "dictionaries/raw/StoredRow.h"

#include <QString>
#include <QVariantList>
#include <map>
#include <optional>

class TFbDatabase;
class TFbTransaction;

class TProdStore {
public:
    explicit TProdStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // Parameter -> value (null reads 0).
    std::map<int, double> Params(int prodID) const;
    // Updates the parameter's row, or inserts one with a key of its generator.
    void WriteParam(int prodID, int paramID, double value) const;
    // The kind's name, trimmed; none without the kind.
    std::optional<QString> KindName(int kindID) const;

    // The product's row (`prodID`), or every product with a kind and
    // product 101 (0), each with its raw-material columns.
    void VisitProducts(int prodID, const TStoredRowVisitor& visit) const;
    // The product row's 15 columns in their order (key first).
    void WriteProdRow(const QVariantList& values) const;
    // Whether the product has its raw-material row (a premix is a raw too).
    bool HasRawRow(int prodID) const;
    // The premix's concentration and short name in its raw-material row.
    void UpdatePremixRawRow(int prodID, double premixConc, const QString& shortName) const;
    // The premix's raw-material row's 19 columns in their order (key first).
    void WritePremixRawRow(const QVariantList& values) const;

    // The product's requirement rows (PRODQREQ).
    void VisitRequirements(int prodID, const TStoredRowVisitor& visit) const;
    // A new requirement's key.
    int NewRequirementKey() const;
    // Key, product, nutrient, minimum, maximum, second nutrient, balanced, unit.
    void WriteRequirement(const QVariantList& values) const;
    void DeleteRequirement(int pkGenID) const;

    // The groups' OKP and direction of use (PROD_GROUP_ID, OKP, DIRECTION_TO_USE).
    void VisitGroupExtras(const TStoredRowVisitor& visit) const;
    // A new group's key (negative).
    int NewGroupKey() const;
    // Key, parent, order, name, OKP, direction of use, GUID.
    void InsertGroup(const QVariantList& values) const;
    // Parent, order, name, OKP, direction of use, key.
    void UpdateGroup(const QVariantList& values) const;
    void DeleteGroup(int groupID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
