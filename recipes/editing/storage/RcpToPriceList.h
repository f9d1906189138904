#pragma once
// A recipe written out as a price list: its raw lines with their prices,
// nutrient values, nested ingredients and enzyme effects become the rows of
// a list. The target is a list of the tree, whose rows the recipe's lines
// replace, or a folder, under which a new list of the given name is made for
// the client and the signed-in user is given access to it. Lines that are no
// raw material (a nested recipe, the recipe's own concentrate) have no row.
//
// Everything is written in a transaction of its own: a failure before the
// lists are stored (a row refused, the database's error) leaves the price
// lists, in the database and in memory, as they were, and propagates. The
// access to a new list is granted once the list is stored, as the price-list
// window does.
//
//   TRcpToPriceList(lists, db, grant).Save(rcp, {clientID, folderID, QStringLiteral("Несушки")});

#include <QString>
#include <functional>

class TFbDatabase;
class TFbTransaction;
class TMixedFeedRcpData;
class TPriceListDct;

// Where the recipe goes: a list (its rows replaced) or a folder (a new list
// named Name for the client ClientID).
struct TRcpPriceListTarget {
    int ClientID = 0;
    int ListOrFolderID = 0;
    QString Name;
};

class TRcpToPriceList {
public:
    // Gives the signed-in user access to a new list under a folder, on the
    // transaction that wrote the list.
    using TGrantAccess = std::function<void(int listID, int folderID, const QString& name, TFbTransaction* tran)>;

    TRcpToPriceList(TPriceListDct& lists, TFbDatabase* db, TGrantAccess grant);

    // The id of the list written; 0 when the target is not in the tree.
    int Save(const TMixedFeedRcpData& rcp, const TRcpPriceListTarget& target);

private:
    int Write(const TMixedFeedRcpData& rcp, const TRcpPriceListTarget& target, TFbTransaction* tran);

    TPriceListDct& FLists;
    TFbDatabase* FDb;
    TGrantAccess FGrant;
};
