/*
 * Serves three separate needs of the windows: the base lists of nutrients and ingredients, the
 * search for price lists, and assorted lookups for the raw-material and product forms.
 * TBaseQltStorage fixes its table name in the constructor, in upper case, and builds its
 * statements around it. Reads run on the transaction given to the object, while Replace opens and
 * commits its own. Lookups that find no row answer with an empty, zero or null result rather than
 * an error.
 */
#include "dictionaries/raw/storage/RawListsStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <memory>

// ---------------------------------------------------------------- TBaseQltStorage

TBaseQltStorage::TBaseQltStorage(TFbDatabase* db, const QString& table, TFbTransaction* tran)
    : FDb(db), FTable(table.toUpper()), FTran(tran)
{
    // The name is spliced into the statements: only the two lists' tables.
    if (FTable != QLatin1String("RAW_BASE_QLT") && FTable != QLatin1String("HOT_RAW_BASE_QLT"))
        throw Exception(QStringLiteral("No base list is kept in the table ") + table);
}

// Offers all candidates and not just the chosen ones: the left join keeps those the list lacks,
// and the iif turns a missing partner into 0. If the list holds nutrient 5 but not 6, both appear,
// with Selected true and false.
std::vector<TBaseQltEntry> TBaseQltStorage::Entries() const
{
    std::vector<TBaseQltEntry> entries;
    // The joins to the groups and measures are inner ones, so a nutrient without a group or a
    // measure is not offered.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select qm.qlt_id, qm.qlt_name, md.measure_name, iif(hb.qlt_id is null, 0, 1) is_select "
                       "from v_qlt_groups qg join v_qlt_dict qm on qg.qlt_group_id = qm.qlt_group_id "
                       "join v_mea_dict md on md.measure_id = qm.measure_id left join ")
            + FTable
            + QStringLiteral(" hb on qm.qlt_id = hb.qlt_id where qm.qlt_id not in (98, 99, 100, 196, 230) order by qm.sequence_id"),
        {}, FTran);
    for (; !q->Eof(); q->Next())
        entries.push_back({q->FieldByName(QStringLiteral("QLT_ID")).AsInteger(), true,
                           q->FieldByName(QStringLiteral("QLT_NAME")).AsString().trimmed(),
                           q->FieldByName(QStringLiteral("MEASURE_NAME")).AsString().trimmed(),
                           q->FieldByName(QStringLiteral("IS_SELECT")).AsInteger() == 1});
    // The distinct covers the whole row of key, name and mark, not just the bracketed key. An
    // ingredient nested in three materials yields three equal rows, which fold into one entry.
    IGCFIBQuery r = ExecFIBSQL(
        FDb,
        QStringLiteral("select distinct(rd.raw_id), rd.raw_name, iif(hb.raw_id is null, 0, 1) is_select "
                       "from v_raw_groups rg join v_raw_dict_raw rdr on rg.raw_group_id = rdr.raw_group_id "
                       "join v_raw_dict rd on rd.raw_id = rdr.raw_id join raw_nested_ingrs rc on rd.raw_id = rc.nested_ing_id left join ")
            + FTable + QStringLiteral(" hb on rc.nested_ing_id = hb.raw_id order by rdr.raw_sequence_id "),
        {}, FTran);
    for (; !r->Eof(); r->Next())
        entries.push_back({r->FieldByName(QStringLiteral("RAW_ID")).AsInteger(), false,
                           r->FieldByName(QStringLiteral("RAW_NAME")).AsString().trimmed(), QString(),
                           r->FieldByName(QStringLiteral("IS_SELECT")).AsInteger() == 1});
    return entries;
}

// The keys passed in are the complete new list, not a change to the old one, so an empty vector
// empties the table. They are inserted as given, with no check for duplicates.
void TBaseQltStorage::Replace(const std::vector<std::pair<int, bool>>& keys) const
{
    // The delete and the inserts share one transaction, so other transactions see either the old
    // list or the whole new one. If an insert throws, the Commit below is not reached.
    std::unique_ptr<TFbTransaction> tran = CreateReadCommittedTransaction(FDb);
    ExecFIBSQL(FDb, QStringLiteral("delete from ") + FTable, {}, tran.get());
    // Each row fills just one of the two key columns. For example, (5, true) and (12, false) give
    // a row with QLT_ID 5 and a row with RAW_ID 12.
    for (const auto& [id, isQlt] : keys)
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into ") + FTable + (isQlt ? QStringLiteral("(QLT_ID) ") : QStringLiteral("(RAW_ID) "))
                       + QStringLiteral("values(:p)"),
                   {id}, tran.get());
    tran->Commit();
}

bool TBaseQltStorage::Any() const
{
    return !ExecFIBSQL(FDb, QStringLiteral("select first 1 qlt_id from ") + FTable, {}, FTran)->Eof();
}

std::vector<int> TBaseQltStorage::QltIDs() const
{
    std::vector<int> ids;
    // Ingredient rows share this table and carry no QLT_ID, so without the condition they would
    // come back as if they were nutrients.
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select QLT_ID from ") + FTable + QStringLiteral(" where QLT_ID is not null"),
                                    {}, FTran);
         !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

// ---------------------------------------------------------------- TPriceListsStorage

std::vector<TFoundPriceList> TPriceListsStorage::ListsBelow(int parentID, const QVariant& from, const QVariant& to) const
{
    // The recursive part starts at parentID and adds children level by level. Folders are dropped
    // only after the walk, since dropping them earlier would cut off the lists beneath them: if
    // folder 1 holds list 3 and folder 2, and folder 2 holds list 4, the result is 3 and 4. A null
    // IS_GROUP counts as a list. Both date bounds are inclusive, and a null bound lets no dated
    // list pass, leaving the undated ones.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral(
            "with recursive T as ("
            "  select HOT_RAW_LIST_ID, PARENT, CLIENT_ID, IS_ACTIVE, LIST_NAME, IS_GROUP, CREATION_DATE, SEQUENCE_ID "
            "  from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ? "
            "  union all "
            "  select h.HOT_RAW_LIST_ID, h.PARENT, h.CLIENT_ID, h.IS_ACTIVE, h.LIST_NAME, h.IS_GROUP, h.CREATION_DATE, "
            "    h.SEQUENCE_ID from HOT_RAW_LISTS h join T on h.PARENT = T.HOT_RAW_LIST_ID) "
            "select T.HOT_RAW_LIST_ID, T.PARENT, T.CLIENT_ID, T.IS_ACTIVE, T.LIST_NAME, T.IS_GROUP, T.CREATION_DATE, "
            "  c.CLIENT_NAME "
            "from T left join CLIENTS_DICT c on c.CLIENT_ID = T.CLIENT_ID "
            "where coalesce(T.IS_GROUP, 0) = 0 and (T.CREATION_DATE is null or T.CREATION_DATE between ? and ?) "
            "order by T.SEQUENCE_ID"),
        {parentID, from, to}, FTran);
    std::vector<TFoundPriceList> lists;
    // The values follow the member order of TFoundPriceList, so a member added or moved there
    // needs the same change here. A list without a client is kept by the left join and has an
    // empty ClientName.
    for (; !q->Eof(); q->Next())
        lists.push_back({q->FieldByName("HOT_RAW_LIST_ID").Value(), q->FieldByName("PARENT").Value(),
                         q->FieldByName("CLIENT_ID").Value(), q->FieldByName("IS_ACTIVE").Value(),
                         q->FieldByName("LIST_NAME").AsString().trimmed(), q->FieldByName("IS_GROUP").Value(),
                         q->FieldByName("CREATION_DATE").Value(), q->FieldByName("CLIENT_NAME").AsString().trimmed()});
    return lists;
}

// Starts from the price rows, not from HOT_RAW_LISTS, so a list without rows does not appear.
std::vector<int> TPriceListsStorage::ListsWithRows() const
{
    std::vector<int> ids;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select distinct HOT_RAW_LIST_ID from HOT_RAW_LIST order by 1"), {}, FTran);
         !q->Eof(); q->Next())
        ids.push_back(q->FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).AsInteger());
    return ids;
}

bool TPriceListsStorage::RowStored(int hotRawID) const
{
    // A count returns one row even when nothing matches, so the field can be read without an Eof
    // check.
    return ExecFIBSQL(FDb, QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_ID = ?"), {hotRawID}, FTran)
               ->Fields(0)
               .AsInteger()
           > 0;
}

// ---------------------------------------------------------------- TRawFormsStorage

void TRawFormsStorage::PrepareProdKinds(TpFIBDataSet& kinds)
{
    kinds.SetSelectSQL(QStringLiteral("select *\nfrom v_prod_kinds"));
    kinds.SetInsertSQL(QStringLiteral("insert into v_prod_kinds\n(prod_kind_id, prod_kind_name, alt_prod_kind_name)\n"
                                      "values(:prod_kind_id, :prod_kind_name, :alt_prod_kind_name)"));
    kinds.SetUpdateSQL(QStringLiteral("update v_prod_kinds\nset prod_kind_name = :prod_kind_name,\n"
                                      "      alt_prod_kind_name = :alt_prod_kind_name\nwhere prod_kind_id = :old_prod_kind_id"));
    kinds.SetDeleteSQL(QStringLiteral("delete from v_prod_kinds\nwhere prod_kind_id = :old_prod_kind_id"));
}

// Both forms read the same procedure and keep the column name raw_group_name, so a tree bound to
// it works with either. The debug form delivers just four columns, so a field beyond these is
// available only in the normal form.
QString TRawFormsStorage::RawGroupsSelectSQL(bool debugMode)
{
    // The key is padded to ten characters by the cast, then trimmed and put before the name
    // without a separator: group 12 named Grain shows as 12Grain. The joined text is cut to 63
    // characters.
    if (debugMode)
        return QStringLiteral("select RAW_GROUP_ID,Parent, SEQUENCE_ID, substring(trim(cast (raw_group_id as char(10))) || "
                              "raw_group_name from 1 for 63) raw_group_name from sp_sel_raw_groups(1, 0)");
    return QStringLiteral("select * from sp_sel_raw_groups(1, 0)");
}

QString TRawFormsStorage::BookContentsSelectSQL()
{
    return QStringLiteral("select * from book_contents where book_id=:pBookID order by sequence_id");
}

// A null database gives a null transaction, and DatabaseOf below does the same the other way
// round, so callers can pass on what they have before a connection is set.
TFbTransaction* TRawFormsStorage::DefaultTransaction(TFbDatabase* db) { return db ? db->DefaultTransaction() : nullptr; }

TFbDatabase* TRawFormsStorage::DatabaseOf(TFbTransaction* tran) { return tran ? tran->DefaultDatabase() : nullptr; }

QString TRawFormsStorage::ExternalID(int rawID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select external_id e from raw_dict where raw_id = ?p"), {rawID}, FTran);
    return q->Eof() ? QString() : q->FieldByName(QStringLiteral("E")).AsString().trimmed();
}

QString TRawFormsStorage::ProdGroupDirection(int groupID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select direction_to_use d from v_prod_groups where prod_group_id = :p"),
                               {groupID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString().trimmed();
}

TNamedIDList TRawFormsStorage::ProdKinds() const
{
    TNamedIDList kinds;
    // Fields are read by position here because the select names its columns. ProdTypes selects
    // every column and so reads by name, which keeps it independent of the table's column order.
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select PROD_KIND_ID, PROD_KIND_NAME from v_prod_kinds"), {}, FTran);
         !q->Eof(); q->Next())
        kinds.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString().trimmed()});
    return kinds;
}

TNamedIDList TRawFormsStorage::ProdTypes() const
{
    TNamedIDList types;
    for (IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from PRODTYPES"), {}, FTran); !q->Eof(); q->Next())
        types.push_back({q->FieldByName(QStringLiteral("PRODTYPE_ID")).AsInteger(),
                         q->FieldByName(QStringLiteral("PRODTYPE_NAME")).AsString().trimmed()});
    return types;
}

// The flag is kept as a generator's value. Without a database the answer is false and no query is
// made.
bool TRawFormsStorage::PctLostByRaw() const { return FDb && GetGeneratorFlag(FDb, QStringLiteral("PCT_LOST_BY_RAW")); }

int TRawFormsStorage::BookTopEntry(int bookID) const
{
    // The top entry is the one with no parent. If a book had several, the first delivered would be
    // taken, as no order is asked for.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select book_content_id from book_contents where book_id=:p1 and parent is null"),
                               {bookID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

QVariant TRawFormsStorage::BookPage(int contentID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select book_body_blob from book_body where book_content_id=:p1"), {contentID},
                               FTran);
    // An entry without a page and a page with a null body both give a null variant, so the caller
    // has one case to test.
    return q->Eof() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).Value();
}
