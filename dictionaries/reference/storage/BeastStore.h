#pragma once
// The animal kinds in the database: their tree with long names, a kind's
// economic template, and the kinds each user works with. The model holds no
// SQL: it reads and writes through this store.
//
//   for (const TBeastRow& row : TBeastStore(db).Rows()) ...

#include "dictionaries/reference/Beast.h"

#include <QByteArray>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;

class TBeastStore {
public:
    explicit TBeastStore(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The kinds, parents first.
    std::vector<TBeastRow> Rows() const;
    // Empty without one.
    QByteArray EconomicTemplate(int beastID) const;
    // The (user, kind) pairs by user.
    std::vector<std::pair<int, int>> UserBeasts() const;
    void DeleteAllUserBeasts() const;
    void ReplaceUserBeasts(int userID, const std::vector<int>& beastIDs) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
