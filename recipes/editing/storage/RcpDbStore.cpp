/*
 * Keeps recipe documents in the database over one Firebird transaction, leaving whole documents to
 * TRcpStorage and running smaller queries directly. The store only borrows the transaction; the
 * session owns it, starts it and builds the store on it, so a store must not outlive its session.
 * Changes made on that transaction stay pending until it is committed or rolled back. The
 * retaining forms do this and keep the transaction open for further work, while a session
 * destroyed with an active transaction rolls it back.
 */
#include "recipes/editing/storage/RcpDbStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/storage/MultiBlendSourceReads.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"

#include <algorithm>

// The nested data and the source reads share the store's transaction, so they also see its
// uncommitted changes.
TRcpDbStore::TRcpDbStore(IRcpContext& context, TFbTransaction& tran)
    : FContext(context), FTran(tran), FNested(&tran), FSourceReads(std::make_unique<TDbMultiBlendSourceReads>(tran))
{
}

TRcpDbStore::~TRcpDbStore() = default;

std::unique_ptr<TAbstRcpData> TRcpDbStore::Load(int rcpID, bool needLock)
{
    return TRcpStorage::Load(FContext, &FTran, rcpID, needLock);
}

std::vector<std::unique_ptr<TAbstRcpData>> TRcpDbStore::LoadMany(const std::vector<int>& rcpIDs, bool needLock,
                                                                  const std::set<int>& rawsValuedElsewhere)
{
    return TRcpStorage::LoadMany(FContext, &FTran, rcpIDs, needLock, rawsValuedElsewhere);
}

// Only a number of 0 is replaced, so later saves keep the first number. A kind without a generator
// is saved with 0.
void TRcpDbStore::Save(TAbstRcpData& rcp)
{
    // A recipe made in a module (a programme's new recipe) is numbered in its
    // kind at its first save, as the archive numbers the recipes it makes.
    if (rcp.Header().DOC_NUM() == 0 && !RcpIDs::DocNumberGenerator(rcp.DocTypeID()).isEmpty() && FTran.DefaultDatabase())
        rcp.Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(FTran.DefaultDatabase(), rcp.DocTypeID()));
    TRcpStorage::Save(rcp);
}

// Numbers the recipe at once, so the check in Save then finds a number and does not take a second
// one.
void TRcpDbStore::StartNewRecipe(TAbstRcpData& rcp)
{
    TRcpStorage::TakeOptionsOfProductsLatest(rcp);
    if (rcp.Header().DOC_NUM() == 0 && !RcpIDs::DocNumberGenerator(rcp.DocTypeID()).isEmpty() && FTran.DefaultDatabase())
        rcp.Header().SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(FTran.DefaultDatabase(), rcp.DocTypeID()));
}

void TRcpDbStore::SaveTakenBack(TAbstRcpData& rcp)
{
    TRcpStorage::ForgetStoredRows(rcp);
}

// The callback must write through the transaction it is given: work done on FTran would stay with
// the module's own changes.
void TRcpDbStore::InSeparateTransaction(const std::function<void(TFbTransaction* tran)>& write)
{
    RunInTransaction(FTran.DefaultDatabase(), nullptr, write);
}

void TRcpDbStore::DeleteDocument(int rcpID)
{
    TRcpStorage::Delete(&FTran, rcpID);
}

void TRcpDbStore::CommitRetaining()
{
    FTran.CommitRetaining();
}

void TRcpDbStore::RollbackRetaining()
{
    FTran.RollbackRetaining();
}

// Joins the flagged lists of the programme and the recipes without repeats, in the order found: 5,
// 7 from the programme and 7, 9 from a recipe give 5, 7, 9. A feedPrgID of 0 means no programme.
std::vector<int> TRcpDbStore::ChangedPriceLists(int feedPrgID, const std::vector<int>& rcpIDs)
{
    TFbDatabase* db = FTran.DefaultDatabase();
    std::vector<int> ids;
    const auto collect = [&](const QString& sql, int key) {
        for (IGCFIBQuery q = ExecFIBSQL(db, sql, {key}, &FTran); !q->Eof(); q->Next())
            if (const int id = q->Fields(0).AsInteger(); std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    };
    if (feedPrgID != 0)
        collect(QStringLiteral("select HOT_RAW_LIST_ID from FEED_PRG_PRICE_LIST_CHANGE_FLAG where FEED_PRG_ID = ?p"),
                feedPrgID);
    for (const int rcpID : rcpIDs)
        collect(QStringLiteral("select HOT_RAW_LIST_ID from RCP_PRICE_LIST_CHANGE_FLAG where RCP_ID = ?p"), rcpID);
    return ids;
}

// Clears the same flags ChangedPriceLists reads, so read them first. A rollback of the transaction
// brings them back.
void TRcpDbStore::ForgetPriceListChanges(int feedPrgID, const std::vector<int>& rcpIDs)
{
    TFbDatabase* db = FTran.DefaultDatabase();
    if (feedPrgID != 0)
        ExecFIBSQL(db, QStringLiteral("delete from FEED_PRG_PRICE_LIST_CHANGE_FLAG where FEED_PRG_ID = ?p"), {feedPrgID},
                   &FTran);
    for (const int rcpID : rcpIDs)
        ExecFIBSQL(db, QStringLiteral("delete from RCP_PRICE_LIST_CHANGE_FLAG where RCP_ID = ?p"), {rcpID}, &FTran);
}

// Counts other documents of the same type with this number; the recipe itself is excluded.
std::optional<int> TRcpDbStore::DocNumUses(int docNum, int docTypeID, int rcpID, int period)
{
    QString sql = QStringLiteral("select count(*) from doc_dct d, rcplist r  where r.rcp_id=d.doc_id and "
                                 "d.doc_num=?dn  and d.doc_type_id=?dtn and d.doc_id<>?did");
    // Period 1 counts the current month, 0 or less the current year, and 2 or more all dates. The
    // month condition is added to the year's, since alone it would match that month in every year.
    if (period <= 1)
        sql += QStringLiteral(" and extract(year from d.cdate)=extract(year from current_date)");
    if (period == 1)
        sql += QStringLiteral(" and extract(month from d.cdate)=extract(month from current_date)");
    const auto query = ExecFIBSQL(FTran.DefaultDatabase(), sql, {docNum, docTypeID, rcpID}, &FTran);
    return query->Eof() ? 0 : query->Fields(0).AsInteger();
}

// No such row and a null template both give nullopt.
std::optional<QByteArray> TRcpDbStore::EconomicTemplate(int beastType)
{
    const auto query = ExecFIBSQL(FTran.DefaultDatabase(), QStringLiteral("select economic_tpl from beast where bst_id=?bst_id"),
                                  {beastType}, &FTran);
    if (query->Eof() || query->Fields(0).IsNull())
        return std::nullopt;
    return query->Fields(0).AsBytes();
}

QString TRcpDbStore::ClientName(int clientID)
{
    const auto query = ExecFIBSQL(FTran.DefaultDatabase(),
                                  QStringLiteral("select client_name from clients_dict where client_id=?client_id"),
                                  {clientID}, &FTran);
    return query->Eof() ? QString() : query->Fields(0).AsString();
}

std::optional<int> TRcpDbStore::StoredDocType(int rcpID)
{
    return TRcpStorage::DocTypeOf(FTran.DefaultDatabase(), &FTran, rcpID);
}

TRcpDbSession::TRcpDbSession(IRcpContext& context, TFbDatabase* db) : FTran(std::make_unique<TFbTransaction>(db))
{
    FTran->StartTransaction();
    FStore = std::make_unique<TRcpDbStore>(context, *FTran);
}

// The store goes first because it refers to the transaction. The check is needed because the
// module may already have committed.
TRcpDbSession::~TRcpDbSession()
{
    FStore.reset();
    if (FTran->Active())
        FTran->Rollback();
}

bool TRcpDbSession::Active() const
{
    return FTran->Active();
}

// Ends the transaction, unlike the store's CommitRetaining, so the destructor has nothing left to
// roll back.
void TRcpDbSession::Commit()
{
    FTran->Commit();
}

void TRcpDbSession::Rollback()
{
    FTran->Rollback();
}
