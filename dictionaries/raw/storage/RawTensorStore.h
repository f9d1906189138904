#pragma once
// The nutrient tensors of raw materials in the database: those of the
// dictionary's raw materials, of recipe lines and of programme lines, each
// kind in its own tables (TRawTensorStorage names them). The tensor model
// holds no SQL: it reads and writes through this store.
//
//   TRawTensorStore store(db, TRawTensorStorage::Of(kind), tran);
//   for (const TTensorTableRow& t : store.Tables(tensorID)) ...

#include "dictionaries/reference/QltTensor.h"

#include <QVariant>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;
struct TRawTensorStorage;

// A stored tensor: its key and animal kind.
struct TRawTensorRow {
    int ID = 0;
    int BeastID = 0;
};

class TRawTensorStore {
public:
    TRawTensorStore(TFbDatabase* db, const TRawTensorStorage& tables, TFbTransaction* tran = nullptr)
        : FDb(db), FTables(tables), FTran(tran)
    {}

    // The tensors of a raw material: in the dictionary, of a recipe's line
    // (`ownerID` the recipe) or of a programme's line (the programme).
    std::vector<TRawTensorRow> Tensors(int ownerID, int rawID) const;
    std::vector<TTensorTableRow> Tables(int tensorID) const;
    // A table's points in dose order (a null coefficient reads 0).
    std::vector<std::pair<double, double>> Points(int tableID) const;

    // A recipe line's tensor replaces an earlier one of its line and kind.
    void WriteTensor(int tensorID, int ownerKey, int beastID) const;
    void DeleteTensor(int tensorID) const;
    // The unit 0 is written as none.
    void WriteTable(int tableID, int tensorID, int qltID, int measureID) const;
    void DeleteTable(int tableID) const;
    void WritePoint(int tableID, double dose, const QVariant& coefficient) const;
    void DeletePoint(int tableID, double dose) const;
    // A new key of the kind's tensors or tables.
    int NewTensorID() const;
    int NewTableID() const;

private:
    TFbDatabase* FDb;
    const TRawTensorStorage& FTables;
    TFbTransaction* FTran;
};
