/*
 * Looks up the stored names behind a client or price-list number, with one query for each call and
 * an empty result when the number is unknown.
 */
#include "recipes/data/PriceListPlaceStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

QString TPriceListPlaceStore::ClientName(int clientID) const
{
    const auto client = ExecFIBSQL(FDb, QStringLiteral("select CLIENT_NAME from CLIENTS_DICT where CLIENT_ID = ?"), {clientID});
    return client->Eof() ? QString() : client->FieldByName(QStringLiteral("CLIENT_NAME")).AsString();
}

std::optional<TPriceListPlace> TPriceListPlaceStore::ListPlace(int listID) const
{
    // The left joins keep the row of a list that has no client or folder. A folder is itself a row
    // of HOT_RAW_LISTS, found through PARENT.
    const auto list = ExecFIBSQL(FDb,
                                 QStringLiteral("select l.LIST_NAME, l.CLIENT_ID, c.CLIENT_NAME, l.PARENT, f.LIST_NAME "
                                                "from HOT_RAW_LISTS l "
                                                "left join CLIENTS_DICT c on c.CLIENT_ID = l.CLIENT_ID "
                                                "left join HOT_RAW_LISTS f on f.HOT_RAW_LIST_ID = l.PARENT "
                                                "where l.HOT_RAW_LIST_ID = ?"),
                                 {listID});
    if (list->Eof())
        return std::nullopt;
    // Two of the columns are called LIST_NAME, so the fields are read by position: 0 is the list's
    // name and 4 the folder's.
    return TPriceListPlace{list->Fields(0).AsString(), list->Fields(1).AsInteger(), list->Fields(2).AsString(),
                           list->Fields(3).AsInteger(), list->Fields(4).AsString().trimmed()};
}
