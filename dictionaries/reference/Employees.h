#pragma once
// Employees of a client (the enterprise is client 1): the people whose
// names and positions are printed on certificates, technological cards and
// requests, each with the responsibilities that tell the print modules who
// signs what. The list holds one client's employees in their order; every
// change is written at once in the transaction given (or in one of its own).

#include "core/Logger.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QString>
#include <QUuid>
#include <vector>

struct TEmployeeRow {
    int EmpID = 0;
    int ClientID = 0;
    int SequenceID = 0;
    QString EmpName;
    QString EmpTypeName;
    QUuid GUID;
};

// A responsibility with whether the employee holds it.
struct TEmpResponsibility {
    int Flag = 0;
    QString Name;
    bool Held = false;
};

class TEmployeeList {
public:
    // The responsibility every new employee gets: printed on recipes.
    static constexpr int RecipeSignatureFlag = 5;

    // A failed move is logged into `log` (null: nowhere).
    TEmployeeList(int clientID, TDatabaseProvider database, ILog* log = nullptr);

    int ClientID() const { return FClientID; }
    // Reads the client's employees in SEQUENCE_ID order.
    void Load(TFbTransaction* tran);
    const std::vector<TEmployeeRow>& Items() const { return FItems; }
    const TEmployeeRow* GetByID(int empID) const;

    // A new employee "Новая подпись" after the client's last one, with a new
    // key and GUID and the recipe-signature responsibility; written at once.
    TEmployeeRow AddNew(TFbTransaction* tran);
    // Writes the order, name and position of an employee by its key.
    void Update(const TEmployeeRow& row, TFbTransaction* tran);
    // Deletes the employee with its responsibilities.
    void Delete(int empID, TFbTransaction* tran);

    // Every responsibility that exists, in flag order, marked when held.
    std::vector<TEmpResponsibility> Responsibilities(int empID, TFbTransaction* tran) const;
    // Gives or takes a responsibility; giving one that is held, or taking
    // one that is not, changes nothing.
    void SetResponsibility(int empID, int flag, bool held, TFbTransaction* tran);
    // Moves the employee one step up or down among the client's employees
    // (in a transaction of its own) and reads the list again; false when
    // there was nothing to swap with.
    bool Move(int empID, bool down, TFbTransaction* readTran);

private:
    TFbDatabase* Database() const;

    int FClientID;
    TDatabaseProvider FDatabase;
    ILog* FLog;
    std::vector<TEmployeeRow> FItems;
};
