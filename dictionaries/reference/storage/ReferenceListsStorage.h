#pragma once
// The reference dictionaries' list windows in the database: the statements
// of their datasets (units, currencies, packing types, clients and their
// groups, a client's employees) and what the windows ask beside them on
// their own transaction. The windows hold no SQL: they hand their datasets
// here to be prepared.
//
//   TReferenceListsStorage::PrepareCurrencies(fdsDct);
//   TClientsStorage clients(Database(), fibtDct());
//   row.SetValue(clients.NextSequence());

#include "dictionaries/reference/Employees.h"

#include <QString>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TpFIBDataSet;

class TReferenceListsStorage {
public:
    // The currencies in key order, typed in place.
    static void PrepareCurrencies(TpFIBDataSet& currencies);
    // The units of measure in name order.
    static void PrepareMeasures(TpFIBDataSet& measures);
    // The packing types with their size and price.
    static void PreparePackingTypes(TpFIBDataSet& packings);
};

class TClientsStorage {
public:
    TClientsStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The clients of a group and the groups below it (DGROUP_ID), in the
    // groups' order and their own.
    static void PrepareClients(TpFIBDataSet& clients);
    // The clients' groups' tree with their GUIDs, and a new group's row.
    static QString GroupsSelectSQL();
    static QString GroupsInsertSQL();

    // The place after the last client.
    int NextSequence() const;
    // A new client's key: the generator's plain value.
    int NewClientID() const;
    // The client's name, trimmed; empty without one.
    QString ClientName(int clientID) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// A client's employees (the signatures of its documents) and what each is
// responsible for: the list window's dataset and the model's rows.
class TEmployeesStorage {
public:
    TEmployeesStorage(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    // The employees of a client (CLIENT_ID) in their order.
    static void PrepareEmployees(TpFIBDataSet& employees);

    // The place after the client's last employee (1 for the first).
    int NextSequence(int clientID) const;
    // The client's employees in their order.
    std::vector<TEmployeeRow> Employees(int clientID) const;
    // A new employee's key.
    int NewEmployeeID() const;
    void Insert(const TEmployeeRow& row) const;
    // The order, the name and the position.
    void Update(const TEmployeeRow& row) const;
    void Delete(int empID) const;
    // Every kind of responsibility, marked when the employee holds it.
    std::vector<TEmpResponsibility> Responsibilities(int empID) const;
    void SetResponsibility(int empID, int flag, bool held) const;

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};
