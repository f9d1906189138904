#include "dictionaries/reference/ClientInfo.h"

#include "core/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"

void TClientInfo::GetClientInfo(TFbDatabase* db, int clientID)
{
    *this = TClientInfo();
    ClientID = clientID;
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select client_id, client_name, client_fname, client_address, EMAIL, WWW, "
                                              "OTHER_CONTACTS,  SEQUENCE_ID, client_group_id, GUID, External_ID from "
                                              "clients_dict where client_id = ?p"),
                               {clientID});
    if (!q->Eof()) {
        ClientName = TrimmedText(q->Fields(1));
        ClientFName = TrimmedText(q->Fields(2));
        Address = TrimmedText(q->Fields(3));
        EMAIL = TrimmedText(q->Fields(4));
        WWW = TrimmedText(q->Fields(5));
        OtherContacts = q->Fields(6).IsNull() ? QString() : q->Fields(6).AsString();
        SequenceID = q->Fields(7).IsNull() ? 0 : q->Fields(7).AsInteger();
        ClientGroupID = q->Fields(8).IsNull() ? 0 : q->Fields(8).AsInteger();
        GUID = GuidOf(q->Fields(9));
        ExternalID = TrimmedText(q->Fields(10));
    }
    q->Close();
    Head = GetResponsibleFor(db, clientID, rspHead);
    PResponsible = GetResponsibleFor(db, clientID, rspProduction);
    QResponsible = GetResponsibleFor(db, clientID, rspQuality);
    LabHead = GetResponsibleFor(db, clientID, rspLabHead);
}

TEmployee TClientInfo::GetResponsibleFor(TFbDatabase* db, int clientID, int responsibility)
{
    TEmployee employee;
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select e.emp_id, e.emp_name, e.emp_type_name from emp_dct e join emp_resp r "
                                              "on e.emp_id = r.emp_id where r.emp_type_flag = ?p1 and e.client_id = ?p2 "
                                              "order by e.sequence_id, e.emp_id"),
                               {responsibility, clientID});
    if (!q->Eof()) {
        employee.EmpID = q->Fields(0).AsInteger();
        employee.EmpName = TrimmedText(q->Fields(1));
        employee.EmpTypeName = TrimmedText(q->Fields(2));
    }
    q->Close();
    return employee;
}

void TEnterpriseRecord::Load(TFbDatabase* db)
{
    *this = TEnterpriseRecord();
    if (!db || !TableExists(db, QStringLiteral("CLIENTS_DICT")))
        return;
    Entprs.GetClientInfo(db, EnterpriseClientID);
    EntprsMaker = TClientInfo::GetResponsibleFor(db, EnterpriseClientID, TClientInfo::rspMaker);
}
