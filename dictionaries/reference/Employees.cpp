/*
 * Keeps one client's employees in memory beside the database. Changes go to storage first and
 * reach the list only after the transaction block has returned, so an exception there leaves the
 * list as it was. Move differs: it reads the whole list again.
 */
#include "dictionaries/reference/Employees.h"

#include "core/database/DataSetHelpers.h"
#include "dictionaries/reference/storage/ReferenceListsStorage.h"
#include "dictionaries/reference/storage/RefStoreSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Values.h"

#include <algorithm>

TEmployeeList::TEmployeeList(int clientID, TDatabaseProvider database, ILog* log)
    : FClientID(clientID), FDatabase(std::move(database)), FLog(log)
{}

TFbDatabase* TEmployeeList::Database() const
{
    return MainDatabaseOf(FDatabase);
}

void TEmployeeList::Load(TFbTransaction* tran)
{
    std::vector<TEmployeeRow> items;
    // Rows are read into a local vector, so a failed read keeps the previous list.
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) { items = TEmployeesStorage(Database(), tr).Employees(FClientID); });
    FItems = std::move(items);
}

// The pointer leads into the list's own vector; do not keep it across Load, AddNew, Delete or
// Move.
const TEmployeeRow* TEmployeeList::GetByID(int empID) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [empID](const TEmployeeRow& r) { return r.EmpID == empID; });
    return it == FItems.end() ? nullptr : &*it;
}

TEmployeeRow TEmployeeList::AddNew(TFbTransaction* tran)
{
    TEmployeeRow row;
    row.ClientID = FClientID;
    row.EmpName = LC("Новая подпись");
    row.GUID = NewGUID();
    TFbDatabase* db = Database();
    RunInTransaction(db, tran, [&](TFbTransaction* tr) {
        const TEmployeesStorage store(db, tr);
        row.EmpID = store.NewEmployeeID();
        row.SequenceID = store.NextSequence(FClientID);
        store.Insert(row);
        // Passing `tr` on keeps the responsibility in the same transaction as the new row, which
        // it refers to by key; the row is therefore inserted first.
        SetResponsibility(row.EmpID, RecipeSignatureFlag, true, tr);
    });
    FItems.push_back(row);
    return row;
}

void TEmployeeList::Update(const TEmployeeRow& row, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        TEmployeesStorage(Database(), tr).Update(row);
    });
    // Only the written fields are copied; the client and GUID in the list stay. The item also
    // keeps its place, so a changed SequenceID reorders the list only at the next Load.
    for (TEmployeeRow& item : FItems)
        if (item.EmpID == row.EmpID) {
            item.SequenceID = row.SequenceID;
            item.EmpName = row.EmpName;
            item.EmpTypeName = row.EmpTypeName;
        }
}

void TEmployeeList::Delete(int empID, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        TEmployeesStorage(Database(), tr).Delete(empID);
    });
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [empID](const TEmployeeRow& r) { return r.EmpID == empID; }),
                 FItems.end());
}

std::vector<TEmpResponsibility> TEmployeeList::Responsibilities(int empID, TFbTransaction* tran) const
{
    std::vector<TEmpResponsibility> list;
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        list = TEmployeesStorage(Database(), tr).Responsibilities(empID);
    });
    return list;
}

void TEmployeeList::SetResponsibility(int empID, int flag, bool held, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        TEmployeesStorage(Database(), tr).SetResponsibility(empID, flag, held);
    });
}

bool TEmployeeList::Move(int empID, bool down, TFbTransaction* readTran)
{
    // The client filter keeps the swap among this client's employees, so another client's order is
    // not touched.
    const bool moved = MoveRecordSequence(Database(), QStringLiteral("EMP_DCT"), QStringLiteral("EMP_ID"), empID, down,
                                          QStringLiteral("CLIENT_ID"), FClientID, FLog) != 0;
    // A read transaction started before the move would not see it.
    CommitKeepingOpen(readTran);
    // Read again even when nothing moved, so the list also picks up other changes made meanwhile.
    Load(readTran);
    return moved;
}
