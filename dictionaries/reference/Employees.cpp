#include "dictionaries/reference/Employees.h"

#include "core/DataSetHelpers.h"
#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Values.h"

#include <algorithm>

TEmployeeList::TEmployeeList(int clientID, TDatabaseProvider database)
    : FClientID(clientID), FDatabase(std::move(database))
{}

TFbDatabase* TEmployeeList::Database() const
{
    return MainDatabaseOf(FDatabase);
}

void TEmployeeList::Load(TFbTransaction* tran)
{
    std::vector<TEmployeeRow> items;
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        IGCFIBQuery q = ExecFIBSQL(Database(),
                                   QStringLiteral("select emp_id, sequence_id, client_id, emp_name, emp_type_name, guid from emp_dct "
                                                  "where client_id = ?client_id order by sequence_id"),
                                   {FClientID}, tr);
        for (; !q->Eof(); q->Next()) {
            TEmployeeRow row;
            row.EmpID = q->Fields(0).AsInteger();
            row.SequenceID = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
            row.ClientID = q->Fields(2).IsNull() ? 0 : q->Fields(2).AsInteger();
            row.EmpName = TrimmedText(q->Fields(3));
            row.EmpTypeName = TrimmedText(q->Fields(4));
            row.GUID = GuidOf(q->Fields(5));
            items.push_back(std::move(row));
        }
    });
    FItems = std::move(items);
}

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
        row.EmpID = static_cast<int>(GetNewID(db, QStringLiteral("EMP_DCT_GEN")));
        IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select max(sequence_id) from emp_dct where client_id = ?p"), {FClientID}, tr);
        row.SequenceID = (q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsInteger()) + 1;
        ExecFIBSQL(db,
                   QStringLiteral("insert into EMP_DCT (EMP_ID, EMP_TYPE_NAME, CLIENT_ID, SEQUENCE_ID, EMP_NAME, GUID) "
                                  "values (?, ?, ?, ?, ?, ?)"),
                   {row.EmpID, row.EmpTypeName, row.ClientID, row.SequenceID, row.EmpName, GuidValue(row.GUID)}, tr);
        SetResponsibility(row.EmpID, RecipeSignatureFlag, true, tr);
    });
    FItems.push_back(row);
    return row;
}

void TEmployeeList::Update(const TEmployeeRow& row, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        ExecFIBSQL(Database(),
                   QStringLiteral("update EMP_DCT set SEQUENCE_ID = ?, EMP_NAME = ?, EMP_TYPE_NAME = ? where EMP_ID = ?"),
                   {row.SequenceID, row.EmpName, row.EmpTypeName, row.EmpID}, tr);
    });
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
        ExecFIBSQL(Database(), QStringLiteral("delete from EMP_DCT where EMP_ID = ?"), {empID}, tr);
    });
    FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [empID](const TEmployeeRow& r) { return r.EmpID == empID; }),
                 FItems.end());
}

std::vector<TEmpResponsibility> TEmployeeList::Responsibilities(int empID, TFbTransaction* tran) const
{
    std::vector<TEmpResponsibility> list;
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        IGCFIBQuery q = ExecFIBSQL(
            Database(),
            QStringLiteral("select iif(efl.emp_type_flag is not null, 1, 0) sel, etf.emp_type_flag, etf.flag_name from "
                           "v_emp_type_flags etf left outer join emp_resp efl on efl.emp_type_flag = etf.emp_type_flag and "
                           "efl.emp_id = ?emp_id order by etf.emp_type_flag"),
            {empID}, tr);
        for (; !q->Eof(); q->Next())
            list.push_back({q->Fields(1).AsInteger(), TrimmedText(q->Fields(2)), q->Fields(0).AsInteger() == 1});
    });
    return list;
}

void TEmployeeList::SetResponsibility(int empID, int flag, bool held, TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [&](TFbTransaction* tr) {
        if (held)
            ExecFIBSQL(Database(),
                       QStringLiteral("update or insert into emp_resp (emp_id, emp_type_flag) values (?e, ?t) "
                                      "matching (emp_id, emp_type_flag)"),
                       {empID, flag}, tr);
        else
            ExecFIBSQL(Database(), QStringLiteral("delete from emp_resp where emp_id = ?e and emp_type_flag = ?t"), {empID, flag},
                       tr);
    });
}

bool TEmployeeList::Move(int empID, bool down, TFbTransaction* readTran)
{
    const bool moved = MoveRecordSequence(Database(), QStringLiteral("EMP_DCT"), QStringLiteral("EMP_ID"), empID, down,
                                          QStringLiteral("CLIENT_ID"), FClientID) != 0;
    // A read transaction started before the move would not see it.
    if (readTran && readTran->Active())
        readTran->CommitRetaining();
    Load(readTran);
    return moved;
}
