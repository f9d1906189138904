#pragma once
// The phytase matrix values in the database: the versions of the list,
// each version's tensors (one per animal kind), their tables (a nutrient
// with its unit) and points (dose, coefficient). The tensor model holds no
// SQL: it reads and writes through this store.
//
//   TPhytaseTensorStore store(db, tran);
//   for (const TPhytaseVersionRow& v : store.Versions(qltID)) ...

#include "dictionaries/reference/QltTensor.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TPhytaseVersionRow {
    int ID = 0;
    QString Name; // trimmed
    QUuid GUID;
};

// A tensor of a version: its key and animal kind.
struct TPhytaseTensorRow {
    int ID = 0;
    int BeastID = 0;
};

class TPhytaseTensorStore {
public:
    explicit TPhytaseTensorStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The versions of the list of a main nutrient.
    std::vector<TPhytaseVersionRow> Versions(int mainQltID) const;
    std::vector<TPhytaseTensorRow> Tensors(int versionID) const;
    std::vector<TTensorTableRow> Tables(int tensorID) const;
    // A table's points in dose order (a null coefficient reads 0).
    std::vector<std::pair<double, double>> Points(int tableID) const;

    void WriteVersion(int versionID, const QString& name, int mainQltID, const QUuid& guid) const;
    void DeleteVersion(int versionID) const;
    void WriteTensor(int versionID, int tensorID, int beastID) const;
    void DeleteTensor(int tensorID) const;
    void WriteTable(int tableID, int tensorID, int qltID, int measureID) const;
    void DeleteTable(int tableID) const;
    void WritePoint(int tableID, double dose, const QVariant& coefficient) const;
    void DeletePoint(int tableID, double dose) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
