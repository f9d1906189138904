#pragma once
// Where a recipe's raws go when it is written to a price list: the stored
// name of the client and of a price list with its client and folder, which
// the recipe's price-list dialog proposes.
//
//   TPriceListPlaceStore store(db);
//   QString client = store.ClientName(clientID);
//   if (auto place = store.ListPlace(listID)) ...

#include <QString>
#include <optional>

class TFbDatabase;

// A price list as stored: its name, client and the folder it stands in.
struct TPriceListPlace {
    QString ListName;
    int ClientID = 0;
    QString ClientName;
    int FolderID = 0;
    QString FolderName;
};

class TPriceListPlaceStore {
public:
    explicit TPriceListPlaceStore(TFbDatabase* db) : FDb(db) {}

    // The client's name; empty when there is no such client.
    QString ClientName(int clientID) const;
    // The price list's place; none when there is no such list.
    std::optional<TPriceListPlace> ListPlace(int listID) const;

private:
    TFbDatabase* FDb;
};
