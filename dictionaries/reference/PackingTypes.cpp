#include "dictionaries/reference/PackingTypes.h"

#include "core/QueryHelpers.h"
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
    std::vector<TPackingType> items;
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        IGCFIBQuery q = ExecFIBSQL(Database(),
                                   QStringLiteral("select PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE "
                                                  "from v_packing_types order by PACKING_TYPE_ID"),
                                   {}, tr);
        for (; !q->Eof(); q->Next())
            items.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)),
                             q->Fields(2).IsNull() ? 0.0 : q->Fields(2).AsDouble(),
                             q->Fields(3).IsNull() ? 0.0 : q->Fields(3).AsDouble()});
    });
    FItems = std::move(items);
}

const TPackingType* TPackingTypeList::GetByID(int id) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [id](const TPackingType& t) { return t.ID == id; });
    return it == FItems.end() ? nullptr : &*it;
}

TPackingType TPackingTypeList::AddNew(TFbTransaction* tran)
{
    TPackingType item;
    item.Name = LC("Новый вид упаковки");
    item.ID = static_cast<int>(GetNewID(Database(), QStringLiteral("PACKING_TYPES_GEN")));
    Save(item, tran);
    return item;
}

void TPackingTypeList::Save(const TPackingType& item, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        ExecFIBSQL(Database(),
                   QStringLiteral("update or insert into V_PACKING_TYPES (PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, "
                                  "PACKING_PRICE) values (?, ?, ?, ?) matching (PACKING_TYPE_ID)"),
                   {item.ID, item.Name, item.Size, item.Price}, tr);
    });
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&item](const TPackingType& t) { return t.ID == item.ID; });
    if (it == FItems.end())
        FItems.push_back(item);
    else
        *it = item;
}

void TPackingTypeList::Delete(int id, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        ExecFIBSQL(Database(), QStringLiteral("delete from V_PACKING_TYPES where PACKING_TYPE_ID = ?"), {id}, tr);
    });
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [id](const TPackingType& t) { return t.ID == id; }), FItems.end());
}

QString TPackingTypeList::PriceCaption(const QString& currencyShortName)
{
    return Fmt(LC("Стоимость упаковки, %s"), currencyShortName);
}
