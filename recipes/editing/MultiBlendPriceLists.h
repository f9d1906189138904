#pragma once
// TMultiBlendPriceLists: the price lists of an editing module's recipes.
// The used-price-list table lists the lists the recipes take raws from and
// those the user added to pick raws from; its cursor chooses the list the
// price-list picker shows, and a raw added without naming a list comes from
// the first of its lists that prices the raw. The recipes' prices and values
// are read again from their lists (or one raw's values from a list or the
// raw dictionary), the flags of lists changed since the recipes read them
// become one warning, and the active recipe's lines can become a price list.
//
//   dm.PriceLists().RefreshPrice(prBoth, 0, 0, false);   // one undo step
//   dm.PriceLists().SmartAddRaw(wheatID);                // from the first list that prices it

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "recipes/model/RcpTypes.h"

#include <QString>
#include <functional>
#include <vector>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;
class TRaw;
class TRcpRaw;

class TMultiBlendPriceLists {
public:
    explicit TMultiBlendPriceLists(TAbstMultiBlendDM& dm);
    ~TMultiBlendPriceLists();
    TMultiBlendPriceLists(const TMultiBlendPriceLists&) = delete;
    TMultiBlendPriceLists& operator=(const TMultiBlendPriceLists&) = delete;

    // ---- The used-price-list table
    // Rebuilt from the first recipe's lines; lists added by hand stay unless
    // removeUnusedPrice. The cursor stays on its list where it can.
    void RefreshUsedHotRawLists(bool removeUnusedPrice);
    // A list to pick raws from (the table's new current row); a list the table
    // has already becomes current.
    void AddNewPriceList(int id, int clientID, const QString& listName, const QString& clientName);
    void ResetHotRawLists();
    // The list under the table's cursor, 0 when the table is empty.
    int CurrentUsedHotRawListID() const;
    // The table's cursor moved to another list (the pickers follow it).
    std::function<void(int priceListID)> OnUsedHotRawListChange;
    // A raw into every recipe from the first price list of the table that
    // prices it (none: without a price list).
    TRcpRaw* SmartAddRaw(int rawID);
    // The recipes' own price lists, then those the first recipe's lines
    // name and that price their raws, in the order of the lines.
    std::vector<int> UsedHotRawListIDs() const;
    // The distinct price lists of every recipe's lines.
    int GetUsedPriceListsCount() const;
    // The raw lines changed, and so may the lists they take raws from: the
    // table follows and the price-list attribute is announced (the name
    // below two lists, else the count).
    void FireHotRawListAttribute();

    // ---- Prices and values from the lists
    // Prices, values or both again from the lines' price lists, one undo
    // step; false when every recipe agreed with its price lists already.
    bool RefreshPrice(TPriceRefreshType refreshType, int currentPriceListID, int newPriceListID, bool calcRawPctByDM);
    // Every recipe reprices its lines from their currency prices.
    void RefreshRawPrice();
    // Every recipe composed again from its price list (the product's
    // recommended raws), one undo step; ENoActivePriceList, with nothing
    // changed, when a recipe has no list the program knows.
    void ComposeFromPriceLists();
    // The nutrient values of the raw's line in every recipe that holds it
    // read again from the price list (0: each line's own list), or from the
    // raw dictionary. With calcRawPctByDM a line keeps the dry matter it
    // brings (its share follows), else its share. One undo step; false when
    // no recipe's line has the source (nothing changed).
    bool ReloadRawQltFromPriceList(int rawID, int hotRawListID, bool calcRawPctByDM);
    bool ReloadRawQltFromRawDict(int rawID, bool calcRawPctByDM);
    // The other recipes' lines take the price lists of this recipe's lines.
    void SynchHotRawList(const TMixedFeedRcpData& source);
    // The warning about price lists changed since the recipes (or the
    // active recipe's programme) last read them, empty when none did; the
    // flags are deleted in the module's transaction (kept by the next save).
    QString CheckHotRawListPriceChangeFlag();
    // The active recipe's lines into a price list (or a new one under a
    // folder), when the user has full access to the target.
    void SaveAsHotRawList(int clientID, int hotRawListID, const QString& hotRawListName);

    TMemTableEh mdsUsedHotRawLists{QStringLiteral("mdsUsedHotRawLists")};
    TDataSource dsUsedHotRawLists{&mdsUsedHotRawLists};

private:
    void CreateUsedHotRawListFields();
    // A change of the table that the views and the pickers see once, when
    // it is done.
    void ChangeUsedHotRawListsQuietly(const std::function<void(TMemTableEh&)>& change);
    // Reads the values of the raw's lines from what `source` gives for each
    // (none: the line stays), as one undo step; false when none had one.
    bool ReloadRawQlt(int rawID, const QString& text, bool calcRawPctByDM,
                      const std::function<TRaw*(TMixedFeedRcpData& rcp, TRcpRaw& line)>& source);

    TAbstMultiBlendDM& FDM;
};
