#include "dictionaries/reference/storage/ReferenceListsStorage.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbQuery.h"

// ---------------------------------------------------------------- TReferenceListsStorage

void TReferenceListsStorage::PrepareCurrencies(TpFIBDataSet& currencies)
{
    currencies.SetSelectSQL(QStringLiteral("select * from CURRENCY_DCT order by CURRENCY_ID"));
    currencies.SetInsertSQL(QStringLiteral("insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, CURRENCY_SHORT_NAME, EXCHANGE_RATE) "
                                           "values (:CURRENCY_ID, :CURRENCY_NAME, :CURRENCY_SHORT_NAME, :EXCHANGE_RATE)"));
    currencies.SetUpdateSQL(QStringLiteral("update CURRENCY_DCT set CURRENCY_NAME = :CURRENCY_NAME, "
                                           "CURRENCY_SHORT_NAME = :CURRENCY_SHORT_NAME, EXCHANGE_RATE = :EXCHANGE_RATE "
                                           "where CURRENCY_ID = :OLD_CURRENCY_ID"));
    currencies.SetDeleteSQL(QStringLiteral("delete from CURRENCY_DCT where CURRENCY_ID = :OLD_CURRENCY_ID"));
    currencies.SetRefreshSQL(QStringLiteral("select * from CURRENCY_DCT where CURRENCY_ID = :CURRENCY_ID"));
}

void TReferenceListsStorage::PrepareMeasures(TpFIBDataSet& measures)
{
    measures.SetSelectSQL(QStringLiteral("select *\nfrom v_mea_dict\norder by measure_name"));
    measures.SetInsertSQL(QStringLiteral("insert into v_mea_dict\n(measure_id, measure_name)\nvalues(:measure_id, :measure_name)"));
    measures.SetUpdateSQL(QStringLiteral("update v_mea_dict\nset measure_name  = :measure_name \nwhere measure_id  = :old_measure_id"));
    measures.SetDeleteSQL(QStringLiteral("delete from v_mea_dict\nwhere measure_id = :old_measure_id"));
}

void TReferenceListsStorage::PreparePackingTypes(TpFIBDataSet& packings)
{
    packings.SetSelectSQL(QStringLiteral("select * from v_packing_types"));
    packings.SetInsertSQL(QStringLiteral("insert into V_PACKING_TYPES (PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE) "
                                         "values (:PACKING_TYPE_ID, :PACKING_TYPE_NAME, :PACKING_SIZE, :PACKING_PRICE)"));
    packings.SetUpdateSQL(QStringLiteral("update V_PACKING_TYPES set PACKING_TYPE_NAME = :PACKING_TYPE_NAME, "
                                         "PACKING_SIZE = :PACKING_SIZE, PACKING_PRICE = :PACKING_PRICE "
                                         "where PACKING_TYPE_ID = :OLD_PACKING_TYPE_ID"));
    packings.SetDeleteSQL(QStringLiteral("delete from V_PACKING_TYPES where PACKING_TYPE_ID = :OLD_PACKING_TYPE_ID"));
}

// ---------------------------------------------------------------- TClientsStorage

void TClientsStorage::PrepareClients(TpFIBDataSet& clients)
{
    clients.SetSelectSQL(QStringLiteral(
        "select client_id, client_name, client_fname, client_address, d.client_group_id, d.sequence_id, d.external_id,\n"
        "       email, www, other_contacts, d.GUID\n"
        "from CLIENTS_DICT d join SP_SEL_CLIENT_GROUPS(:dgroup_id, 0) g on g.client_group_id = d.client_group_id\n"
        "order by g.sequence_id, d.sequence_id"));
    clients.SetInsertSQL(QStringLiteral(
        "insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_ADDRESS, CLIENT_GROUP_ID, SEQUENCE_ID,\n"
        "  EXTERNAL_ID, EMAIL, WWW, OTHER_CONTACTS, GUID)\n"
        "values (:CLIENT_ID, :CLIENT_NAME, :CLIENT_FNAME, :CLIENT_ADDRESS, :CLIENT_GROUP_ID, :SEQUENCE_ID,\n"
        "  :EXTERNAL_ID, :EMAIL, :WWW, :OTHER_CONTACTS, :GUID)"));
    clients.SetUpdateSQL(QStringLiteral(
        "update CLIENTS_DICT set CLIENT_NAME = :CLIENT_NAME, CLIENT_FNAME = :CLIENT_FNAME, CLIENT_ADDRESS = :CLIENT_ADDRESS,\n"
        "  CLIENT_GROUP_ID = :CLIENT_GROUP_ID, SEQUENCE_ID = :SEQUENCE_ID, EXTERNAL_ID = :EXTERNAL_ID, EMAIL = :EMAIL,\n"
        "  WWW = :WWW, OTHER_CONTACTS = :OTHER_CONTACTS\n"
        "where CLIENT_ID = :OLD_CLIENT_ID"));
    clients.SetDeleteSQL(QStringLiteral("delete from CLIENTS_DICT where CLIENT_ID = :OLD_CLIENT_ID"));
}

QString TClientsStorage::GroupsSelectSQL()
{
    return QStringLiteral("select p.*, t.guid from sp_sel_client_groups(1, 0) p join CLIENT_GROUPS t on "
                          "t.CLIENT_GROUP_ID=p.CLIENT_GROUP_ID");
}

QString TClientsStorage::GroupsInsertSQL()
{
    return QStringLiteral("insert into CLIENT_GROUPS (CLIENT_GROUP_ID, PARENT, SEQUENCE_ID, CLIENT_GROUP_NAME, GUID) "
                          "values (:CLIENT_GROUP_ID, :PARENT, :SEQUENCE_ID, :CLIENT_GROUP_NAME, :GUID)");
}

int TClientsStorage::NextSequence() const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select coalesce(max(sequence_id), 0) + 1 from clients_dict"), {}, FTran);
    return q->Fields(0).AsInteger();
}

int TClientsStorage::NewClientID() const
{
    return static_cast<int>(GenID(FDb, QStringLiteral("CLIENTS_DICT_GEN"), 1));
}

QString TClientsStorage::ClientName(int clientID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select client_name from clients_dict cd where cd.client_id=:p"), {clientID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString().trimmed();
}

// ---------------------------------------------------------------- TEmployeesStorage

void TEmployeesStorage::PrepareEmployees(TpFIBDataSet& employees)
{
    employees.SetSelectSQL(QStringLiteral("select emp_id, sequence_id, client_id, emp_name, emp_type_name, guid from emp_dct "
                                          "where client_id = :client_id order by sequence_id"));
    employees.SetInsertSQL(QStringLiteral("insert into EMP_DCT (EMP_ID, EMP_TYPE_NAME, CLIENT_ID, SEQUENCE_ID, EMP_NAME, GUID) "
                                          "values (:EMP_ID, :EMP_TYPE_NAME, :CLIENT_ID, :SEQUENCE_ID, :EMP_NAME, :GUID)"));
    employees.SetUpdateSQL(QStringLiteral("update EMP_DCT set SEQUENCE_ID = :SEQUENCE_ID, EMP_NAME = :EMP_NAME, "
                                          "EMP_TYPE_NAME = :EMP_TYPE_NAME where EMP_ID = :OLD_EMP_ID"));
    employees.SetDeleteSQL(QStringLiteral("delete from EMP_DCT where EMP_ID = :OLD_EMP_ID"));
    employees.SetRefreshSQL(QStringLiteral("select emp_id, sequence_id, client_id, emp_name, emp_type_name, guid from emp_dct "
                                           "where emp_id = :emp_id"));
}

int TEmployeesStorage::NextSequence(int clientID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select max(sequence_id) from emp_dct where client_id = ?p"), {clientID}, FTran);
    return (q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsInteger()) + 1;
}

std::vector<TEmployeeRow> TEmployeesStorage::Employees(int clientID) const
{
    std::vector<TEmployeeRow> items;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select emp_id, sequence_id, client_id, emp_name, emp_type_name, guid from emp_dct "
                                              "where client_id = ?client_id order by sequence_id"),
                               {clientID}, FTran);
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
    return items;
}

int TEmployeesStorage::NewEmployeeID() const { return static_cast<int>(GetNewID(FDb, QStringLiteral("EMP_DCT_GEN"))); }

void TEmployeesStorage::Insert(const TEmployeeRow& row) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into EMP_DCT (EMP_ID, EMP_TYPE_NAME, CLIENT_ID, SEQUENCE_ID, EMP_NAME, GUID) "
                              "values (?, ?, ?, ?, ?, ?)"),
               {row.EmpID, row.EmpTypeName, row.ClientID, row.SequenceID, row.EmpName, GuidValue(row.GUID)}, FTran);
}

void TEmployeesStorage::Update(const TEmployeeRow& row) const
{
    ExecFIBSQL(FDb, QStringLiteral("update EMP_DCT set SEQUENCE_ID = ?, EMP_NAME = ?, EMP_TYPE_NAME = ? where EMP_ID = ?"),
               {row.SequenceID, row.EmpName, row.EmpTypeName, row.EmpID}, FTran);
}

void TEmployeesStorage::Delete(int empID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from EMP_DCT where EMP_ID = ?"), {empID}, FTran);
}

std::vector<TEmpResponsibility> TEmployeesStorage::Responsibilities(int empID) const
{
    std::vector<TEmpResponsibility> list;
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral("select iif(efl.emp_type_flag is not null, 1, 0) sel, etf.emp_type_flag, etf.flag_name from "
                       "v_emp_type_flags etf left outer join emp_resp efl on efl.emp_type_flag = etf.emp_type_flag and "
                       "efl.emp_id = ?emp_id order by etf.emp_type_flag"),
        {empID}, FTran);
    for (; !q->Eof(); q->Next())
        list.push_back({q->Fields(1).AsInteger(), TrimmedText(q->Fields(2)), q->Fields(0).AsInteger() == 1});
    return list;
}

void TEmployeesStorage::SetResponsibility(int empID, int flag, bool held) const
{
    if (held)
        ExecFIBSQL(FDb,
                   QStringLiteral("update or insert into emp_resp (emp_id, emp_type_flag) values (?e, ?t) "
                                  "matching (emp_id, emp_type_flag)"),
                   {empID, flag}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("delete from emp_resp where emp_id = ?e and emp_type_flag = ?t"), {empID, flag}, FTran);
}
