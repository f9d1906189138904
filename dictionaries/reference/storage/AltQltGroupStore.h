#pragma once
// The alternative nutrient groups in the database: the sets with their
// member nutrients and the folders' tree they are filed in. The model holds
// no SQL: it reads and writes through this store.
//
//   TAltQltGroupStore store(db, tran);
//   for (const TAltQltSetRow& set : store.Sets()) ...

#include "dictionaries/framework/model/BaseDct.h"

#include <QString>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TAltQltSetRow {
    int ID = 0;
    int FolderID = 0; // 0 for none
    QString Name;     // trimmed
};

class TAltQltGroupStore {
public:
    TAltQltGroupStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The sets in the order read.
    std::vector<TAltQltSetRow> Sets() const;
    std::vector<int> Members(int setID) const;
    // The set's row and exactly these members; then what was written is
    // committed, the transaction (the connection's default one without
    // any) staying open.
    void WriteSet(const TAltQltSetRow& set, const std::vector<int>& members) const;
    // The set's row; its members go with it.
    void DeleteSet(int setID) const;

    // The folders' tree, parents first.
    std::vector<TGroupRow> Folders() const;
    int NewFolderID() const;
    void InsertFolder(int id, int parentID, const QString& name) const;
    void UpdateFolder(int id, int parentID, const QString& name) const;
    void DeleteFolder(int id) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
