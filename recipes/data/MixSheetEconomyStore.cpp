// The economic worksheet in the database: the ECONOMIC blob of a recipe's
// or a programme's row, read, written and copied under a new owner.
#include "recipes/data/MixSheetEconomyStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/LineLog.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"

namespace {

// Table, column and key names cannot be bound as parameters, so they go into the text from
// EconomicMixColumn and just the id stays a placeholder.
QString SelectSql(TEconomicMix mix)
{
    const TEconomicMixColumn c = EconomicMixColumn(mix);
    return QStringLiteral("select %1 from %2 where %3 = ?").arg(QLatin1String(c.Column), QLatin1String(c.Table), QLatin1String(c.Key));
}

QString UpdateSql(TEconomicMix mix)
{
    const TEconomicMixColumn c = EconomicMixColumn(mix);
    // The sheet's placeholder is named after its column and the key's is plain: for a recipe the
    // text is "update RCPLIST set ECONOMIC = ?ECONOMIC where RCP_ID = ?". Save passes the values
    // in that order, bytes and then id.
    return QStringLiteral("update %1 set %2 = ?%2 where %3 = ?").arg(QLatin1String(c.Table), QLatin1String(c.Column), QLatin1String(c.Key));
}

// The recipes whose columns a copied sheet names: a programme's in their
// order, a recipe's own id.
std::vector<int> DestinationRcpIDs(int destID, TEconomicMix mix, TFbTransaction& tran)
{
    std::vector<int> ids;
    if (mix == emRcp) {
        // Asking the database instead of returning destID itself leaves the list empty when there
        // is no such recipe.
        const auto q = ExecFIBSQL(tran.DefaultDatabase(), QStringLiteral("select RCP_ID from RCPLIST where RCP_ID = ?"), {destID}, &tran);
        if (!q->Eof())
            ids.push_back(q->Fields(0).AsInteger());
        return ids;
    }
    const auto q = ExecFIBSQL(tran.DefaultDatabase(),
                              QStringLiteral("select RCP_ID from FEED_PRG_RCP where FEED_PRG_ID = ? order by SEQUENCE_ID"), {destID}, &tran);
    for (; !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

// The log of the database the sheet is written to.
ILineLog* DatabaseLog(TFbDatabase* db, TFbTransaction* tran)
{
    if (tran && tran->DefaultDatabase())
        return tran->DefaultDatabase()->Log();
    return db ? db->Log() : nullptr;
}

} // namespace

int TMixSheetEconomyStore::Load(TSheetDocument* sheet, int id, TEconomicMix mix, TFbTransaction& tran)
{
    if (!sheet)
        return slNothingStored;
    const auto q = ExecFIBSQL(tran.DefaultDatabase(), SelectSql(mix), {id}, &tran);
    // A missing row, a NULL column and the empty blob below give the same answer, so a caller
    // cannot tell them apart.
    if (q->Eof() || q->Fields(0).IsNull())
        return slNothingStored;
    const QByteArray bytes = q->Fields(0).AsBytes();
    if (bytes.isEmpty())
        return slNothingStored;
    // Just a bad file becomes slUnreadable; a database error from the query above passes to the
    // caller, and Copy catches it.
    try {
        LoadSheetXlsx(*sheet, bytes);
    } catch (const ESheetFileError&) {
        return slUnreadable;
    }
    return slLoaded;
}

bool TMixSheetEconomyStore::Save(const TSheetDocument* sheet, int id, TEconomicMix mix, TFbDatabase* db, TFbTransaction* tran)
{
    if (!sheet || (!tran && !db))
        return false;
    try {
        // The file is built before the update runs, so a sheet that cannot be turned into bytes
        // leaves the row as it was.
        const QByteArray bytes = SaveSheetXlsx(*sheet);
        // On the caller's transaction true means that the statement ran; committing is left to the
        // caller.
        if (tran) {
            ExecFIBSQL(tran->DefaultDatabase(), UpdateSql(mix), {bytes, id}, tran);
            return true;
        }
        const auto own = CreateReadCommittedTransaction(db);
        ExecFIBSQL(db, UpdateSql(mix), {bytes, id}, own.get());
        own->Commit();
        return true;
    } catch (const std::exception& e) {
        WriteLine(DatabaseLog(db, tran), QStringLiteral("The economic sheet of %1 is not saved: %2").arg(id).arg(ExceptionMessage(e)), TLogLevel::Error);
        return false;
    }
}

bool TMixSheetEconomyStore::Copy(int sourceID, int destID, TEconomicMix mix, TFbDatabase* db, TFbTransaction* tran)
{
    if (!tran && !db)
        return false;
    try {
        std::unique_ptr<TFbTransaction> own;
        if (!tran) {
            own = CreateReadCommittedTransaction(db);
            tran = own.get();
        }
        TSheetDocument sheet;
        const int loaded = Load(&sheet, sourceID, mix, *tran);
        if (loaded == slUnreadable)
            return false;
        // With nothing stored at the source the destination row is left as it is, and the copy
        // counts as done.
        if (loaded != slLoaded)
            return true;
        const int renamed = TMixSheetEconomy::RelabelRcpIDs(sheet, DestinationRcpIDs(destID, mix, *tran));
        // A sheet in which no label was renamed is not written to the destination, yet the result
        // is true.
        if (renamed == 0)
            return true;
        // tran is set by now, so Save takes its branch without a commit; a transaction made here
        // is committed below once the save has succeeded.
        const bool saved = Save(&sheet, destID, mix, tran->DefaultDatabase(), tran);
        if (saved && own)
            own->Commit();
        return saved;
    } catch (const std::exception& e) {
        WriteLine(DatabaseLog(db, tran), QStringLiteral("The economic sheet of %1 is not copied to %2: %3").arg(sourceID).arg(destID).arg(ExceptionMessage(e)), TLogLevel::Error);
        return false;
    }
}
