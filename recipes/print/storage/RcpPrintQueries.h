#pragma once
// What the prints read from the database beside the recipe: the employees
// who sign, the packing of the recipe, the product types and kinds, the
// columns of the wide price calculation, the lot of a premix and the
// nested documents, the enterprise's responsible employees. Each read runs in the recipe's transaction; on a
// transaction without a database it finds nothing.

#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <vector>

class TFbTransaction;
class TMemTableEh;
struct TEmployee;

// A column of the wide price calculation: a product type with a packing.
struct TPlanCalcColumn {
    QString CID;
    QString NM;
    double ProdOverPrice = 0;
    double PackingPrice = 0;
};

class TRcpPrintQueries {
public:
    explicit TRcpPrintQueries(TFbTransaction* tran) : FTran(tran) {}

    // The employees with responsibility 5 of the client and of the
    // enterprise (a Null enterprise: the client's only) into EMP_NAME and
    // EMP_TYPE_NAME of `into` (emptied first).
    void Employees(const QVariant& clientID, const QVariant& enterpriseID, TMemTableEh& into) const;
    // The weight of one packing in kg; 0 without the type.
    double PackingSize(int packingTypeID) const;
    // The name of a packing type in prints; empty without the type.
    QString PackingTypeName(int packingTypeID) const;
    // The names of the product types by id.
    std::map<int, QString> ProdTypeNames() const;
    // One column per product type and packing: the recipe's packing and none
    // (`noPacking` names it), the latter last within each type.
    std::vector<TPlanCalcColumn> PlanCalcColumns(int rcpID, const QString& noPacking) const;
    // The first lot of the recipe's analyses; empty without one (or without
    // the analyses of produced batches in the database).
    QString LotNumber(int rcpID) const;
    // The kind's name (`alternative`: the name of the kind in the genitive);
    // none without the kind.
    std::optional<QString> ProdKindName(int prodKindID, bool alternative) const;
    // The document type of a document, 0 without one.
    int DocTypeOf(int docID) const;
    // "<name>:" of a raw-material group; empty without the group.
    QString RawGroupCaption(int rawGroupID) const;
    // The enterprise's employee with the responsibility; none without one.
    TEmployee EnterpriseResponsible(int enterpriseID, int responsibility) const;

private:
    TFbTransaction* FTran;
};
