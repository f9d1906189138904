/*
 * Fills a client card and the enterprise record by combining the stored client row with separate
 * lookups of the employees who sign.
 */
#include "dictionaries/reference/ClientInfo.h"

#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/storage/RefListsStore.h"

void TClientInfo::GetClientInfo(TFbDatabase* db, int clientID)
{
    *this = TClientInfo();
    // Set after the reset and before the read, so the key survives when no client is found.
    ClientID = clientID;
    TClientInfoStore(db).ReadClient(clientID, *this);
    Head = GetResponsibleFor(db, clientID, rspHead);
    PResponsible = GetResponsibleFor(db, clientID, rspProduction);
    QResponsible = GetResponsibleFor(db, clientID, rspQuality);
    LabHead = GetResponsibleFor(db, clientID, rspLabHead);
}

TEmployee TClientInfo::GetResponsibleFor(TFbDatabase* db, int clientID, int responsibility)
{
    return TClientInfoStore(db).ResponsibleFor(clientID, responsibility);
}

void TEnterpriseRecord::Load(TFbDatabase* db)
{
    *this = TEnterpriseRecord();
    // Checked before any client query; returning here leaves the record just emptied.
    if (!db || !TClientInfoStore(db).HasClients())
        return;
    Entprs.GetClientInfo(db, EnterpriseClientID);
    EntprsMaker = TClientInfo::GetResponsibleFor(db, EnterpriseClientID, TClientInfo::rspMaker);
}
