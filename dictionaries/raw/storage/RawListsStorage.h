#pragma once
// What the raw-material, product and price-list windows read and write in
// the database beside their dictionaries: the base nutrients and nested
// ingredients a list shows, the product kinds and types, the raw groups'
// tree, the formula book's pages, the price lists a finder shows. The
// windows and their data modules hold no SQL: they ask here, on the
// database and transaction they already have.
//
//   TBaseQltStorage base(db, QStringLiteral("RAW_BASE_QLT"));
//   for (const TBaseQltEntry& entry : base.Entries()) ...
//   TRawFormsStorage(db, tran).ExternalID(rawID);

#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

// A nutrient (IsQlt) or a nested ingredient of a base list, and whether the
// list holds it.
struct TBaseQltEntry {
    int ID = 0;
    bool IsQlt = true;
    QString Name;    // trimmed
    QString Measure; // the nutrient's unit, trimmed; empty for an ingredient
    bool Selected = false;
};

// One of the base lists: RAW_BASE_QLT (the raw materials' prints) or
// HOT_RAW_BASE_QLT (the price lists'). Any other table name is refused.
class TBaseQltStorage {
public:
    TBaseQltStorage(TFbDatabase* db, const QString& table, TFbTransaction* tran = nullptr);

    // The nutrients in their order (but the virtual ones), then the nested
    // ingredients in the raw order, each marked when the list holds it.
    std::vector<TBaseQltEntry> Entries() const;
    // Makes the list hold exactly these (key, is a nutrient), in a
    // read-committed transaction of its own.
    void Replace(const std::vector<std::pair<int, bool>>& keys) const;
    // Whether the list holds any nutrient.
    bool Any() const;
    // The nutrients the list holds.
    std::vector<int> QltIDs() const;

private:
    TFbDatabase* FDb;
    QString FTable;
    TFbTransaction* FTran;
};

// A price list found by the finder: a list (not a folder) with its client's name.
struct TFoundPriceList {
    QVariant ID, Parent, ClientID, IsActive;
    QString Name;
    QVariant IsGroup, CreationDate;
    QString ClientName;
};

class TPriceListsStorage {
public:
    TPriceListsStorage(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The lists of the folder's subtree (the folder itself included),
    // undated or created between `from` and `to`, in their order.
    std::vector<TFoundPriceList> ListsBelow(int parentID, const QVariant& from, const QVariant& to) const;
    // The lists that hold rows, by key.
    std::vector<int> ListsWithRows() const;
    // Whether the price-list row is stored.
    bool RowStored(int hotRawID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

class TRawFormsStorage {
public:
    TRawFormsStorage(TFbDatabase* db, TFbTransaction* tran = nullptr) : FDb(db), FTran(tran) {}

    // The product kinds, typed in place.
    static void PrepareProdKinds(TpFIBDataSet& kinds);
    // The raw groups' tree; in debug mode each name starts with its key.
    static QString RawGroupsSelectSQL(bool debugMode);
    // The formula book's contents (pBookID), in their order.
    static QString BookContentsSelectSQL();
    // The database's default transaction, and a transaction's database.
    static TFbTransaction* DefaultTransaction(TFbDatabase* db);
    static TFbDatabase* DatabaseOf(TFbTransaction* tran);

    // The raw material's key in the accounting system, trimmed; empty without one.
    QString ExternalID(int rawID) const;
    // The product group's direction for use, trimmed; empty without one.
    QString ProdGroupDirection(int groupID) const;
    // The product kinds and the compound feeds' product types (trimmed names).
    TNamedIDList ProdKinds() const;
    TNamedIDList ProdTypes() const;
    // Whether losses are counted per raw material (the database's flag).
    bool PctLostByRaw() const;
    // The book's top entry; 0 without one.
    int BookTopEntry(int bookID) const;
    // The page of a book entry; null without one.
    QVariant BookPage(int contentID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
