/*
 * Maps a feed programme's tables to plain row structs and back, with every statement on the one
 * transaction the store refers to. Started readies that transaction, ReadHeader takes the row lock
 * that holds until it ends, and the other readers fill the lists, tied together by storage and row
 * IDs. A save runs its deletes and writes between BeginSave and either EndSave or TakeSaveBack.
 * Nothing here commits: that is left to the transaction's owner.
 */
#include "programmes/storage/FeedPrgStore.h"

#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbTransaction.h"
#include "programmes/MultiBlendDataModule.h"

#include <QDate>
#include <QUuid>

namespace {

// A null reads as 0, so callers cannot tell the two apart; ValueOf is there for columns where the
// difference matters.
int IntOf(TFbField& field) { return field.IsNull() ? 0 : field.AsInteger(); }

double FloatOf(TFbField& field) { return field.IsNull() ? 0 : field.AsDouble(); }

QVariant ValueOf(TFbField& field) { return field.IsNull() ? QVariant() : field.AsVariant(); }

// The way back from IntOf: a null client is read as 0 and is written as null again, not as a
// reference to ID 0.
QVariant IDOrNull(int id) { return id == 0 ? QVariant() : QVariant(id); }

// The statements of the programme's raw data, prepared in the save's transaction.
class TDbRawValueWriter : public TFeedPrgRawValueWriter {
public:
    // Prepares the statements once, so that a save of many rows only binds values. They run in the
    // given transaction, so TakeSaveBack undoes their work with the rest of the save.
    explicit TDbRawValueWriter(TFbTransaction& tran)
    {
        TFbDatabase* db = tran.DefaultDatabase();
        FDelQlt = PrepareFIBSQLQuery(
            db, QStringLiteral("delete from FEED_PRG_RAW_QLT where feed_prg_raw_list_id=?a1 and qlt_id=?a2 "), &tran);
        // Values bind by their place in the text, not by the number in the name: ?a7 stands fifth
        // here, so UpdateValue passes IsCalcByFormula fifth, before the two keys.
        FUpdQlt = PrepareFIBSQLQuery(
            db,
            QStringLiteral("update FEED_PRG_RAW_QLT  set qlt_val =?a1, value_in_dm=?a2, value_native=?a3, value_premix=?a4, "
                           "is_calc_by_formula=?a7 where feed_prg_raw_list_id=?a5 and qlt_id=?a6"),
            &tran);
        FInsQlt = PrepareFIBSQLQuery(
            db,
            QStringLiteral("insert into FEED_PRG_RAW_QLT(feed_prg_raw_list_id, QLT_ID, qlt_val, value_in_dm, value_native, "
                           "value_premix, is_calc_by_formula) Values(?a1, ?a2, ?a3, ?a4, ?a5, ?a6, ?a7) "),
            &tran);
        FDelIng = PrepareFIBSQLQuery(
            db, QStringLiteral("delete from FEED_PRG_NESTED_INGRS where feed_prg_raw_list_id=?a1 and nested_ing_id=?a2"),
            &tran);
        FUpdIng = PrepareFIBSQLQuery(
            db,
            QStringLiteral("update FEED_PRG_NESTED_INGRS  set pct =?a0 where feed_prg_raw_list_id=?a1 and nested_ing_id=?a2"),
            &tran);
        // Matching on both keys makes a second insert of the same pair overwrite pct: 10 and then
        // 12 leave one row with 12.
        FInsIng = PrepareFIBSQLQuery(
            db,
            QStringLiteral("update or insert into FEED_PRG_NESTED_INGRS(feed_prg_raw_list_id, nested_ing_id, pct) "
                           "Values(?a1, ?a2, ?a3) matching (feed_prg_raw_list_id, nested_ing_id)"),
            &tran);
    }
    void DeleteValue(int storageID, int qltID) override { ExecPreparedFIBSQL(FDelQlt, {storageID, qltID}); }
    void InsertValue(const TFeedPrgRawValueRow& r) override
    {
        ExecPreparedFIBSQL(FInsQlt, {r.StorageID, r.QltID, r.QltVal, r.ValueInDM, r.ValueNative, r.ValuePremix,
                                     r.IsCalcByFormula ? 1 : 0});
    }
    void UpdateValue(const TFeedPrgRawValueRow& r) override
    {
        ExecPreparedFIBSQL(FUpdQlt, {r.QltVal, r.ValueInDM, r.ValueNative, r.ValuePremix, r.IsCalcByFormula ? 1 : 0,
                                     r.StorageID, r.QltID});
    }
    void DeleteNested(int storageID, int nestedIngID) override { ExecPreparedFIBSQL(FDelIng, {storageID, nestedIngID}); }
    void InsertNested(const TFeedPrgNestedRow& r) override
    {
        ExecPreparedFIBSQL(FInsIng, {r.StorageID, r.NestedIngID, r.Pct});
    }
    void UpdateNested(const TFeedPrgNestedRow& r) override
    {
        ExecPreparedFIBSQL(FUpdIng, {r.Pct, r.StorageID, r.NestedIngID});
    }

private:
    IGCFIBQuery FDelQlt, FUpdQlt, FInsQlt, FDelIng, FUpdIng, FInsIng;
};

} // namespace

// The store's methods use DefaultDatabase() without checking it, so a caller tests this result for
// null before making a store. A transaction already active is handed back as it is, with the work
// done in it so far.
TFbTransaction* TFeedPrgStore::Started(TFbTransaction* tran)
{
    if (!tran || !tran->DefaultDatabase())
        return nullptr;
    if (!tran->Active())
        tran->StartTransaction();
    return tran;
}

// ---------------------------------------------------------------- the header

void TFeedPrgStore::LockHeader(int feedPrgID) const
{
    // Just the lock conflict becomes EFeedPrgLocked; other database errors pass on unchanged. A
    // missing row locks nothing and raises nothing, which is why ReadHeader tests Eof itself.
    try {
        ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_ID = ? with lock"),
                   {feedPrgID}, &FTran);
    } catch (const EFIBInterBaseError& e) {
        if (e.IsLockConflict())
            throw EFeedPrgLocked(LC("Кормовая программа открыта другим пользователем"));
        throw;
    }
}

TFeedPrgHeader TFeedPrgStore::ReadHeader(int feedPrgID) const
{
    // Locking comes before reading, so no other transaction can change the row between this read
    // and a later WriteHeader in the same transaction.
    LockHeader(feedPrgID);
    IGCFIBQuery row = ExecFIBSQL(FTran.DefaultDatabase(),
                                 QStringLiteral("select FP_GROUP_ID, SEL, FEED_PRG_TYPE, FEED_PRG_ID, HOT_RAW_LIST_ID as "
                                                "HotRawListID, FEED_PRG_DATE, FEED_PRG_NAME, DESCRIPTION, CLIENT_ID, ECONOMIC, "
                                                "FEED_PRG_NUM, ECONOMIC_TYPE, FP_CMP_MODE, ENTERPRISE_ID, RAW_DISPLAY_MODE, "
                                                "APPLY_OVP_DATA_FOR_ALL_RCPS, LAST_EDITOR, GUID, BASED_ON from FEED_PRG_LIST "
                                                "where FEED_PRG_ID=:FEED_PRG_ID"),
                                 {feedPrgID}, &FTran);
    if (row->Eof())
        throw EMultiBlendError(QStringLiteral("Feed program ID=%1 not found").arg(feedPrgID));
    // The fields are taken by position, so a column put into the middle of the select shifts every
    // index after it. Indexes 1 and 3, SEL and FEED_PRG_ID, are passed over.
    TFeedPrgHeader h;
    h.GroupID = IntOf(row->Fields(0));
    h.Type = IntOf(row->Fields(2));
    h.FeedPrgID = feedPrgID;
    h.HotRawListID = IntOf(row->Fields(4));
    h.Date = row->Fields(5).IsNull() ? QDateTime() : row->Fields(5).AsDateTime();
    h.Name = row->Fields(6).AsString();
    h.Description = row->Fields(7).AsString();
    h.ClientID = IntOf(row->Fields(8));
    h.Economic = row->Fields(9).IsNull() ? QByteArray() : row->Fields(9).AsBytes();
    h.Num = IntOf(row->Fields(10));
    h.EconomicType = IntOf(row->Fields(11));
    // Only 1 sets the flag; null and other numbers read as false, and WriteHeader stores 1 or 0.
    h.CompareMode = IntOf(row->Fields(12)) == 1;
    h.EnterpriseID = IntOf(row->Fields(13));
    h.RawDisplayMode = IntOf(row->Fields(14));
    h.ApplyOVPDataForAllRcps = IntOf(row->Fields(15)) == 1;
    h.LastEditor = row->Fields(16).AsString();
    // Brings the stored text to one form: with or without braces, padded or not, it comes out bare
    // and in capitals. Text that is no GUID gives a null QUuid and so an empty string.
    const QUuid guid(row->Fields(17).AsString().trimmed());
    h.GUID = guid.isNull() ? QString() : guid.toString(QUuid::WithoutBraces).toUpper();
    h.BasedOn = IntOf(row->Fields(18));
    return h;
}

// A plain update, so the row must exist already. The folder, mark, type, GUID and BASED_ON are not
// among the columns and keep what the row has, whatever the struct says. The number comes from the
// argument; h.Num is not looked at.
void TFeedPrgStore::WriteHeader(const TFeedPrgHeader& h, int number) const
{
    // Written whole at every save: the database keeps the last editor and the moment.
    ExecFIBSQL(FTran.DefaultDatabase(),
               QStringLiteral("update FEED_PRG_LIST set HOT_RAW_LIST_ID=?, FEED_PRG_DATE=?, FEED_PRG_NAME=?, "
                              "DESCRIPTION=?, CLIENT_ID=?, ECONOMIC=?, FEED_PRG_NUM=?, ECONOMIC_TYPE=?, FP_CMP_MODE=?, "
                              "ENTERPRISE_ID=?, RAW_DISPLAY_MODE=?, LAST_EDITOR=?, APPLY_OVP_DATA_FOR_ALL_RCPS=? "
                              "where FEED_PRG_ID=?"),
               {IDOrNull(h.HotRawListID), h.Date, h.Name, h.Description, IDOrNull(h.ClientID),
                h.Economic.isEmpty() ? QVariant() : QVariant(h.Economic), number, h.EconomicType,
                h.CompareMode ? 1 : 0, IDOrNull(h.EnterpriseID), h.RawDisplayMode, h.LastEditor,
                h.ApplyOVPDataForAllRcps ? 1 : 0, h.FeedPrgID},
               &FTran);
}

// Adds one to the highest number of the type: 1, 4 and 7 give 8, with the gaps left unfilled, and
// a type without programmes gives 1. The aggregate returns a row in either case, so Eof is not
// tested.
int TFeedPrgStore::NextNumber(int feedPrgType) const
{
    return ExecFIBSQL(FTran.DefaultDatabase(),
                      QStringLiteral("select coalesce(max(FEED_PRG_NUM), 0) + 1 from FEED_PRG_LIST where "
                                     "FEED_PRG_TYPE = ?"),
                      {feedPrgType}, &FTran)
        ->Fields(0)
        .AsInteger();
}

void TFeedPrgStore::InsertHeader(int feedPrgID, int groupID, int number, int feedPrgType, const QString& name,
                                 int basedOn) const
{
    // Qt turns the invalid QTime into midnight, so FEED_PRG_DATE carries no time of day, while
    // CDATE keeps the moment. The GUID is made in the same bare, upper-case form ReadHeader
    // yields. A basedOn of 0 is stored as null, but groupID goes in as given.
    ExecFIBSQL(FTran.DefaultDatabase(),
               QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FP_GROUP_ID, SEL, FEED_PRG_NUM, FEED_PRG_DATE, "
                              "FEED_PRG_TYPE, FEED_PRG_NAME, HOT_RAW_LIST_ID, DESCRIPTION, RAW_DISPLAY_MODE, "
                              "APPLY_OVP_DATA_FOR_ALL_RCPS, LAST_EDITOR, GUID, BASED_ON, CDATE) values (?, ?, 0, ?, ?, ?, "
                              "?, null, '', 0, 0, '', ?, ?, current_timestamp)"),
               {feedPrgID, groupID, number, QDateTime(QDate::currentDate(), QTime()), feedPrgType, name,
                QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), IDOrNull(basedOn)},
               &FTran);
}

// ---------------------------------------------------------------- the raw list and the links

std::vector<TFeedPrgRawRow> TFeedPrgStore::RawRows(int feedPrgID) const
{
    // No order is asked of the database, so a row's position in the result means nothing. Null
    // limits arrive as 0, and WriteRawRows would write them back as 0, not null.
    std::vector<TFeedPrgRawRow> result;
    auto rows = ExecFIBSQL(FTran.DefaultDatabase(),
                           QStringLiteral("select feed_prg_raw_list_id, raw_id, raw_min, raw_max, price_delta_min, "
                                          "price_delta_max, shadow_price, limit_type from feed_prg_raw_list where "
                                          "feed_prg_id=?a"),
                           {feedPrgID}, &FTran);
    for (; !rows->Eof(); rows->Next())
        result.push_back({IntOf(rows->Fields(0)), IntOf(rows->Fields(1)),
                          TFeedPrgRawConstraint{FloatOf(rows->Fields(2)), FloatOf(rows->Fields(3)), FloatOf(rows->Fields(4)),
                                                FloatOf(rows->Fields(5)), FloatOf(rows->Fields(6)),
                                                IntOf(rows->Fields(7))}});
    return result;
}

void TFeedPrgStore::DeleteRawRows(const std::vector<int>& storageIDs) const
{
    for (const int storageID : storageIDs)
        ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("delete from feed_prg_raw_list where feed_prg_raw_list_id=?p"),
                   {storageID}, &FTran);
}

void TFeedPrgStore::WriteRawRows(int feedPrgID, const std::vector<TFeedPrgRawRow>& rows) const
{
    // Without a matching clause Firebird looks for the row by the table's primary key. No key is
    // generated here: each row brings its own StorageID.
    IGCFIBQuery upsert =
        PrepareFIBSQLQuery(FTran.DefaultDatabase(),
                           QStringLiteral("UPDATE OR INSERT INTO feed_prg_raw_list (feed_prg_raw_list_id, feed_prg_id, "
                                          "raw_id, raw_min, raw_max, price_delta_min, price_delta_max, shadow_price, "
                                          "limit_type) values (?p1,?p2,?p3, ?p4,?p5, ?p6, ?p7, ?p8, ?p9)"),
                           &FTran);
    for (const TFeedPrgRawRow& r : rows) {
        const TFeedPrgRawConstraint& c = r.Limit;
        ExecPreparedFIBSQL(upsert, {r.StorageID, feedPrgID, r.RawID, c.Min, c.Max, c.PriceDeltaMin, c.PriceDeltaMax,
                                    c.ShadowPrice, c.LimitType});
    }
}

std::vector<TFeedPrgLinkRow> TFeedPrgStore::Links(int feedPrgID) const
{
    // The join leaves out a link whose recipe has no DOC_DCT row, while RecipeIDs reads the links
    // alone and still returns that recipe. DeleteLink and WriteLinkSequence take the link's own
    // FpRcpID, not the RcpID.
    std::vector<TFeedPrgLinkRow> result;
    auto rows = ExecFIBSQL(FTran.DefaultDatabase(),
                           QStringLiteral("select r.FP_RCP_ID, r.RCP_ID, r.SEQUENCE_ID from FEED_PRG_RCP r join DOC_DCT d "
                                          "on d.DOC_ID = r.RCP_ID where r.FEED_PRG_ID = ?p order by r.SEQUENCE_ID"),
                           {feedPrgID}, &FTran);
    for (; !rows->Eof(); rows->Next())
        result.push_back({IntOf(rows->Fields(0)), IntOf(rows->Fields(1)), IntOf(rows->Fields(2))});
    return result;
}

std::vector<int> TFeedPrgStore::RecipeIDs(int feedPrgID) const
{
    std::vector<int> result;
    auto rows = ExecFIBSQL(FTran.DefaultDatabase(),
                           QStringLiteral("select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = ?p order by SEQUENCE_ID"),
                           {feedPrgID}, &FTran);
    for (; !rows->Eof(); rows->Next())
        result.push_back(rows->Fields(0).AsInteger());
    return result;
}

void TFeedPrgStore::DeleteLink(int fpRcpID) const
{
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("delete from FEED_PRG_RCP where FP_RCP_ID=?p"), {fpRcpID}, &FTran);
}

void TFeedPrgStore::InsertLink(int feedPrgID, const TFeedPrgLinkRow& link) const
{
    ExecFIBSQL(FTran.DefaultDatabase(),
               QStringLiteral("insert into FEED_PRG_RCP (FP_RCP_ID, FEED_PRG_ID, RCP_ID, SEQUENCE_ID) values "
                              "(?, ?, ?, ?) returning FP_RCP_ID"),
               {link.FpRcpID, feedPrgID, link.RcpID, link.SequenceID}, &FTran);
}

// Changes one link and leaves its neighbours alone, so swapping places 1 and 2 takes two calls.
void TFeedPrgStore::WriteLinkSequence(int fpRcpID, int sequenceID) const
{
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("update FEED_PRG_RCP set SEQUENCE_ID=? where FP_RCP_ID=?"),
               {sequenceID, fpRcpID}, &FTran);
}

int TFeedPrgStore::ProgrammeOfRecipe(int rcpID) const
{
    // No order is asked for, so if several programmes link the recipe, the first row the database
    // gives decides.
    auto rows = ExecFIBSQL(FTran.DefaultDatabase(),
                           QStringLiteral("select fr.feed_prg_id from feed_prg_rcp fr  where fr.rcp_id=?p1"), {rcpID}, &FTran);
    return rows->Eof() ? 0 : rows->Fields(0).AsInteger();
}

// ---------------------------------------------------------------- the programme's raw data

std::vector<TFeedPrgRawValueRow> TFeedPrgStore::RawValues(int feedPrgID) const
{
    // The values are found through the programme's raw list, so StorageID leads back to the
    // RawRows entry they belong to. A null is_calc_by_formula reads as false.
    std::vector<TFeedPrgRawValueRow> result;
    auto q = ExecFIBSQL(FTran.DefaultDatabase(),
                        QStringLiteral("select rq.feed_prg_raw_list_id, rq.qlt_id, rq.qlt_val, rq.value_in_dm, "
                                       "rq.value_native, rq.value_premix, rq.is_calc_by_formula from "
                                       "feed_prg_raw_list rl join feed_prg_raw_qlt rq on rq.feed_prg_raw_list_id = "
                                       "rl.feed_prg_raw_list_id  where rl.feed_prg_id = ?p"),
                        {feedPrgID}, &FTran);
    for (; !q->Eof(); q->Next())
        result.push_back({IntOf(q->Fields(0)), IntOf(q->Fields(1)), FloatOf(q->Fields(2)), FloatOf(q->Fields(3)),
                          FloatOf(q->Fields(4)), FloatOf(q->Fields(5)), IntOf(q->Fields(6)) == 1});
    return result;
}

std::vector<TFeedPrgNestedRow> TFeedPrgStore::NestedIngredients(int feedPrgID) const
{
    std::vector<TFeedPrgNestedRow> result;
    auto q = ExecFIBSQL(FTran.DefaultDatabase(),
                        QStringLiteral("select ni.feed_prg_raw_list_id, ni.nested_ing_id, ni.pct from "
                                       "feed_prg_raw_list rl join feed_prg_nested_ingrs ni on "
                                       "ni.feed_prg_raw_list_id = rl.feed_prg_raw_list_id  where rl.feed_prg_id = ?p"),
                        {feedPrgID}, &FTran);
    for (; !q->Eof(); q->Next())
        result.push_back({IntOf(q->Fields(0)), IntOf(q->Fields(1)), FloatOf(q->Fields(2))});
    return result;
}

std::vector<TFeedPrgEnzymeGroupRow> TFeedPrgStore::EnzymeGroups(int feedPrgID) const
{
    std::vector<TFeedPrgEnzymeGroupRow> result;
    auto q = ExecFIBSQL(FTran.DefaultDatabase(),
                        QStringLiteral("select fa.raw_group_id, fa.FEED_PRG_FMNT_AFF_RAW_ID, fa.feed_prg_raw_list_id "
                                       "from FEED_PRG_FMNT_AFF_RAW fa join feed_prg_raw_list fprl on "
                                       "fa.feed_prg_raw_list_id = fprl.feed_prg_raw_list_id where fprl.feed_prg_id = ?p"),
                        {feedPrgID}, &FTran);
    // The select gives the group first while the struct starts with the row, hence the indexes 1,
    // 2, 0: a row selected as (7, 31, 5) becomes RowID 31, StorageID 5, RawGroupID 7.
    for (; !q->Eof(); q->Next())
        result.push_back({IntOf(q->Fields(1)), IntOf(q->Fields(2)), IntOf(q->Fields(0))});
    return result;
}

// The inner select keeps the effects to this programme's groups, and GroupRowID equals the RowID
// of the EnzymeGroups entry an effect belongs to. Rows naming neither a nutrient nor a nutrient
// group are dropped.
std::vector<TFeedPrgEnzymeEffectRow> TFeedPrgStore::EnzymeEffects(int feedPrgID) const
{
    std::vector<TFeedPrgEnzymeEffectRow> result;
    auto q = ExecFIBSQL(
        FTran.DefaultDatabase(),
        QStringLiteral("select faq.FEED_PRG_fmnt_aff_qlt_id , faq.feed_prg_fmnt_aff_raw_id, faq.qlt_id, faq.qlt_group_id, "
                       "faq.qlt_diff from (select f.raw_group_id, f.feed_prg_fmnt_aff_raw_id from  FEED_PRG_FMNT_AFF_RAW f "
                       "join feed_prg_raw_list frl on f.feed_prg_raw_list_id = frl.feed_prg_raw_list_id where "
                       "frl.feed_prg_id = ?p ) fa join FEED_PRG_FMNT_AFF_QLT faq on faq.feed_prg_fmnt_aff_raw_id = "
                       "fa.feed_prg_fmnt_aff_raw_id where faq.qlt_id is not null or faq.qlt_group_id is not null"),
        {feedPrgID}, &FTran);
    // ValueOf keeps the nulls, so a reader can tell an effect on a nutrient from one on a group,
    // and a missing difference from a difference of 0.
    for (; !q->Eof(); q->Next())
        result.push_back({IntOf(q->Fields(0)), IntOf(q->Fields(1)), ValueOf(q->Fields(2)), ValueOf(q->Fields(3)),
                          ValueOf(q->Fields(4))});
    return result;
}

std::unique_ptr<TFeedPrgRawValueWriter> TFeedPrgStore::RawValueWriter() const
{
    // The writer works on the transaction and holds nothing of the store, so it may outlive the
    // store but not the transaction.
    return std::make_unique<TDbRawValueWriter>(FTran);
}

// ---------------------------------------------------------------- the save

void TFeedPrgStore::BeginSave() const
{
    // Has to come first in a save, as the release and the rollback below name this savepoint and
    // fail when it is not set. Set again in the same transaction, it replaces the earlier one of
    // that name.
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("savepoint FEED_PRG_SAVE"), {}, &FTran);
}

void TFeedPrgStore::EndSave() const
{
    // With "only" Firebird leaves savepoints set after this one in place; without it they would be
    // released too. The saved rows still wait for the transaction's commit.
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("release savepoint FEED_PRG_SAVE only"), {}, &FTran);
}

void TFeedPrgStore::TakeSaveBack() const
{
    // Undoes the work since BeginSave but keeps the transaction going, so a header lock taken
    // before the savepoint still holds.
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("rollback to savepoint FEED_PRG_SAVE"), {}, &FTran);
}

void TFeedPrgStore::MoveListVersion(const QString& generator) const
{
    // A generator's name cannot be a parameter, so it goes into the text as given. Firebird
    // generators stand outside transactions: the step stays even when TakeSaveBack undoes the rows
    // of the save.
    ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(generator), {}, &FTran);
}

// ---------------------------------------------------------------- names

QString TFeedPrgStore::ClientName(int clientID) const
{
    const auto row = ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("select * from clients_dict where client_id=:client_id"),
                                {clientID}, &FTran);
    return row->Eof() ? QString() : row->FieldByName(QStringLiteral("CLIENT_NAME")).AsString();
}

QString TFeedPrgStore::PriceListName(int hotRawListID) const
{
    // Joining a null with || gives null, so coalesce drops the client and the slash together:
    // client Agro and list May give "Agro/May", and a list without a client gives "May".
    const auto row = ExecFIBSQL(FTran.DefaultDatabase(),
                                QStringLiteral("select coalesce(c.client_name || '/', '') || rl.List_Name ListName from "
                                               "Hot_Raw_Lists rl left join clients_dict c on c.client_id = rl.client_id "
                                               "where rl.hot_raw_list_id = :aid"),
                                {hotRawListID}, &FTran);
    return row->Eof() ? QString() : row->Fields(0).AsString();
}
