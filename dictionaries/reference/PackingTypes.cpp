/*
 * Keeps a list of packing types in memory beside the stored one. Changes go to the database first
 * and reach the list only after that step returns, so an exception while writing leaves the list
 * as it was. A rollback the caller makes later is not carried into the list; Load brings the two
 * together again.
 */
#include "dictionaries/reference/PackingTypes.h"

#include "dictionaries/reference/storage/RefListsStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>

TPackingTypeList::TPackingTypeList(TDatabaseProvider database) : FDatabase(std::move(database)) {}

TFbDatabase* TPackingTypeList::Database() const
{
    return MainDatabaseOf(FDatabase);
}

void TPackingTypeList::Load(TFbTransaction* tran)
{
    // Read into a local list first, so a read that throws keeps the current items.
    std::vector<TPackingType> items;
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) { items = TPackingTypeStore(Database(), tr).Items(); });
    FItems = std::move(items);
}

const TPackingType* TPackingTypeList::GetByID(int id) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [id](const TPackingType& t) { return t.ID == id; });
    // The pointer leads into the vector, so it must not be kept across Load, Save, AddNew or
    // Delete.
    return it == FItems.end() ? nullptr : &*it;
}

TPackingType TPackingTypeList::AddNew(TFbTransaction* tran)
{
    TPackingType item;
    item.Name = LC("Новый вид упаковки");
    // The key must be set before Save, which matches items by it.
    item.ID = TPackingTypeStore(Database()).NewID();
    Save(item, tran);
    return item;
}

void TPackingTypeList::Save(const TPackingType& item, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        TPackingTypeStore(Database(), tr).Write(item);
    });
    // A known key is replaced in place; a new one goes to the end, whatever its value, until Load
    // restores key order.
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&item](const TPackingType& t) { return t.ID == item.ID; });
    if (it == FItems.end())
        FItems.push_back(item);
    else
        *it = item;
}

void TPackingTypeList::Delete(int id, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        TPackingTypeStore(Database(), tr).Delete(id);
    });
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [id](const TPackingType& t) { return t.ID == id; }), FItems.end());
}

QString TPackingTypeList::PriceCaption(const QString& currencyShortName)
{
    return Fmt(LC("Стоимость упаковки, %s"), currencyShortName);
}
