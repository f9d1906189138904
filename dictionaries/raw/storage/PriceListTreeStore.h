#pragma once
// The price lists' tree in the database: the folders and lists a user may
// see, whether recipes use a list, and the writes of a node. The model
// holds no SQL: it reads and writes through this store.
//
//   for (const TPriceListNodeRow& row : TPriceListTreeStore(db).VisibleNodes(admin, userID)) ...

#include "platform/base/DateTime.h"

#include <QString>
#include <QUuid>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A folder or list as stored (null numbers read 0, the name trimmed).
struct TPriceListNodeRow {
    int ID = 0;
    int ParentID = 0;
    int SequenceID = 0;
    QString Name;
    int ClientID = 0;
    bool IsGroup = false;
    bool IsActive = false;
    TDateTime CreationDate = 0; // 0 for none
    QUuid GUID;
    int BasedOn = 0;
};

class TPriceListTreeStore {
public:
    explicit TPriceListTreeStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // Every folder and list below the roots that the user may see: an
    // administrator every one, another user those whose greatest access
    // level (his own entries, his groups', everyone's) is 10 or less. A
    // hidden folder hides its whole branch; parents come before children.
    std::vector<TPriceListNodeRow> VisibleNodes(bool admin, int userID) const;
    // Whether recipes use the list.
    bool UsedInRecipes(int listID) const;
    int NewNodeID() const;
    // A node in use by a programme or a recipe raises EPriceListInUse in
    // the program's words.
    void DeleteNode(int id) const;
    void InsertNode(const TPriceListNodeRow& row) const;
    // All but the key of the list it is based on.
    void UpdateNode(const TPriceListNodeRow& row) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
