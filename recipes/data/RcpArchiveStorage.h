#pragma once
// The recipe archives in the database: the statements of an archive
// window's datasets (the recipes of a folder over a period, the folders'
// tree, the product types) and what the window writes or asks beside them
// on its transaction: a row's folder, mark, quantity, price, type and
// status, a recipe's calculation state, a status's name, a recipe by its
// number, a folder's name, the user's marked recipes. The windows hold no
// SQL.
//
//   fdsDct.SetSelectSQL(TRcpArchiveStorage::ListSelectSQL(false));
//   TRcpArchiveStorage storage(Database(), fibtDct());
//   storage.WriteMark(rcpID, docType, true);

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

// A recipe found by its number: its id, folder and date as stored.
struct TRcpArchiveHit {
    int RcpID = 0;
    int FolderID = 0;
    QVariant Date;
};

class TRcpArchiveStorage {
public:
    TRcpArchiveStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The recipes of a folder dated in a period (DOC_TYPE_ID, SDATE, FDATE,
    // DGROUP_ID) with the user's marks; what was produced in kilograms or
    // in tonnes.
    static QString ListSelectSQL(bool makedInKg);
    // A row deleted from the list takes its document with it.
    static void PrepareDelete(TpFIBDataSet& list);
    // The folders' tree under the kind's root.
    static QString FoldersSelectSQL(int rootID);
    // The product types with their costs, by name (only the costs written).
    static void PrepareProdTypeCosts(TpFIBDataSet& types);
    // The product types in their order, written whole.
    static void PrepareProdTypes(TpFIBDataSet& types);
    // The date of the kind's newest recipe, committed at once; null
    // without one or without a connected database.
    static QVariant NewestRecipeDate(TFbDatabase* db, int docType);

    // ---- A row of the list as the window writes it.
    void WriteFolder(int rcpID, const QVariant& folderID) const;
    // Marks or unmarks the recipe for the connection's user.
    void WriteMark(int rcpID, int docType, bool marked) const;
    void WriteQuantities(int rcpID, const QVariant& qnt, const QVariant& price, const QVariant& prodTypeID,
                         int statusID) const;

    // The recipe's calculation state; none without the recipe.
    std::optional<int> CalcState(int rcpID) const;
    // The status's name; none without such a status.
    std::optional<QString> StatusName(int statusID) const;
    // The recipe of the kind with that number; none without one.
    std::optional<TRcpArchiveHit> FindByNumber(int number, int docType) const;
    // The number of a recipe; 0 without one.
    int DocumentNumber(int rcpID) const;
    // The folder's name; empty without one.
    QString FolderName(int folderID) const;
    // The connection's user's marked recipes of the kind (id, designation).
    std::vector<std::pair<int, QString>> MarkedRecipes(int docType) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
