#pragma once
// A client card: the firm recipes are made for and price lists belong to,
// with the employees who sign its documents. Price lists, recipes, quality
// certificates, technological cards and the exchange read it by key. The
// enterprise that runs the program is client 1; its card and its employee
// responsible for production are read once per connection (AppEnterprise).
//
//   TClientInfo client;
//   client.GetClientInfo(db, clientID);
//   print(client.ClientFName, client.Head.EmpName);

#include <QString>
#include <QUuid>

class TFbDatabase;

// An employee of a client as documents are signed: key, name and position
// (all empty for none).
struct TEmployee {
    int EmpID = 0;
    QString EmpName;
    QString EmpTypeName;
};

class TClientInfo {
public:
    // The responsibilities (EMP_RESP.EMP_TYPE_FLAG) the card reads.
    enum TResponsibility { rspHead = 1, rspQuality = 2, rspProduction = 3, rspMaker = 4, rspLabHead = 7 };

    int ClientID = 0;
    QString ClientName;
    QString ClientFName;
    QString Address;
    QString EMAIL;
    QString WWW;
    QString OtherContacts;
    int SequenceID = 0;
    int ClientGroupID = 0;
    QUuid GUID;
    QString ExternalID;
    TEmployee Head;
    TEmployee PResponsible;
    TEmployee QResponsible;
    TEmployee LabHead;

    // Fills the card of `clientID` from `db` (its default transaction). The
    // id is kept whether or not the client exists; the texts of a missing
    // client are empty. A stored GUID that is not one raises EConvertError.
    void GetClientInfo(TFbDatabase* db, int clientID);
    // The first employee of the client holding the responsibility; an
    // empty record when there is none.
    static TEmployee GetResponsibleFor(TFbDatabase* db, int clientID, int responsibility);
};

// The enterprise's own card and its maker (responsibility 4).
struct TEnterpriseRecord {
    static constexpr int EnterpriseClientID = 1;
    TClientInfo Entprs;
    TEmployee EntprsMaker;
    // Reads both from `db`; empty when the database has no clients table.
    void Load(TFbDatabase* db);
};
