/*
 * Answers two look-ups of a recipe context from the database, reading in the caller's transaction,
 * which also supplies the database. Without one the answers differ: the processing counts as not
 * found, the status as existing.
 */
#include "recipes/model/RcpContext.h"

#include "core/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"

bool StoredProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing)
{
    TFbDatabase* db = tran ? tran->DefaultDatabase() : nullptr;
    if (!db)
        return false;
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select processing_name, prod_over_price from PRODTYPES where PRODTYPE_ID = ?"),
                               {prodTypeID}, tran);
    if (q->Eof())
        return false;
    // The caller's structure is written only once a row is found; on false it keeps its contents.
    processing.Name = q->Fields(0).AsString();
    processing.Price = q->Fields(1).AsDouble();
    return true;
}

bool StoredRcpStatusExists(TFbTransaction* tran, int statusID)
{
    TFbDatabase* db = tran ? tran->DefaultDatabase() : nullptr;
    return !db || !ExecFIBSQL(db, QStringLiteral("select 1 from rcp_status_list where rsl_id = ?"), {statusID}, tran)->Eof();
}
