#include "dictionaries/reference/storage/RefListsStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

namespace {

int IntOrZero(const TFbField& field) { return field.IsNull() ? 0 : field.AsInteger(); }
double DoubleOrZero(const TFbField& field) { return field.IsNull() ? 0.0 : field.AsDouble(); }

} // namespace

// ---------------------------------------------------------------- TPackingTypeStore

std::vector<TPackingType> TPackingTypeStore::Items() const
{
    std::vector<TPackingType> items;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, PACKING_PRICE "
                                              "from v_packing_types order by PACKING_TYPE_ID"),
                               {}, FTran);
    for (; !q->Eof(); q->Next())
        items.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), DoubleOrZero(q->Fields(2)), DoubleOrZero(q->Fields(3))});
    return items;
}

int TPackingTypeStore::NewID() const { return static_cast<int>(GetNewID(FDb, QStringLiteral("PACKING_TYPES_GEN"))); }

void TPackingTypeStore::Write(const TPackingType& item) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_PACKING_TYPES (PACKING_TYPE_ID, PACKING_TYPE_NAME, PACKING_SIZE, "
                              "PACKING_PRICE) values (?, ?, ?, ?) matching (PACKING_TYPE_ID)"),
               {item.ID, item.Name, item.Size, item.Price}, FTran);
}

void TPackingTypeStore::Delete(int id) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from V_PACKING_TYPES where PACKING_TYPE_ID = ?"), {id}, FTran);
}

// ---------------------------------------------------------------- TMeasureStore

std::vector<TMeasureRow> TMeasureStore::Units() const
{
    std::vector<TMeasureRow> units;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select MEASURE_ID, MEASURE_NAME, MEASURE_NAME_RPT, MEASURE_TYPE, "
                                                   " ROUND_DIGITS, GUID from V_MEA_DICT"));
    for (; !q->Eof(); q->Next()) {
        TMeasureRow row;
        row.ID = q->Fields(0).AsInteger();
        row.Name = TrimmedText(q->Fields(1));
        row.NameRpt = TrimmedText(q->Fields(2));
        row.MeasureType = IntOrZero(q->Fields(3));
        row.RoundDigits = IntOrZero(q->Fields(4));
        row.GUID = GuidOf(q->Fields(5));
        units.push_back(std::move(row));
    }
    return units;
}

std::vector<TMeasureCoeffRow> TMeasureStore::Conversions(const QString& table) const
{
    std::vector<TMeasureCoeffRow> rows;
    IGCFIBQuery c = ExecFIBSQL(FDb, QStringLiteral("select MEASURE_ID_FROM, MEASURE_ID_TO, CONV_COEFF from %1").arg(table));
    for (; !c->Eof(); c->Next())
        rows.push_back({c->Fields(0).AsInteger(), c->Fields(1).AsInteger(), DoubleOrZero(c->Fields(2))});
    return rows;
}

std::vector<TMeasureCoeffRow> TMeasureStore::UnitConversions() const { return Conversions(QStringLiteral("mea_conv_coeffs")); }

std::vector<TMeasureCoeffRow> TMeasureStore::KindConversions() const { return Conversions(QStringLiteral("mea_type_conv_coeffs")); }

// ---------------------------------------------------------------- TGuarantedQltStore

std::vector<TFermentCategoryRow> TGuarantedQltStore::Groups() const
{
    std::vector<TFermentCategoryRow> groups;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select GQG_ID, GQG_NAME from GUARANTED_QLT_GROUPS order by 2"));
    for (; !q->Eof(); q->Next())
        groups.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), QString()});
    return groups;
}

std::vector<TGuarantedQltRow> TGuarantedQltStore::Members(int groupID) const
{
    std::vector<TGuarantedQltRow> members;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select QLT_ID, IS_ADDITIONAL_QLT from GUARANTED_QLT_LIST WHERE GQG_ID=?p"),
                               {groupID});
    for (; !q->Eof(); q->Next())
        members.push_back({q->Fields(0).AsInteger(), !q->Fields(1).IsNull() && q->Fields(1).AsInteger() != 0});
    return members;
}

// ---------------------------------------------------------------- TFermentCategoryStore

std::vector<TFermentCategoryRow> TFermentCategoryStore::Rows() const
{
    std::vector<TFermentCategoryRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FERMENT_CATEGORY_ID, FERMENT_CATEGORY_NAME,   "
                                                   "FERMENT_CATEGORY_NAME_RPT FROM V_FERMENT_CATEGORIES"));
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), TrimmedText(q->Fields(2))});
    return rows;
}

// ---------------------------------------------------------------- TCurrencyStore

std::vector<TCurrencyRow> TCurrencyStore::Currencies() const
{
    std::vector<TCurrencyRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from CURRENCY_DCT"));
    for (; !q->Eof(); q->Next())
        rows.push_back({q->FieldByName(QStringLiteral("CURRENCY_ID")).AsInteger(),
                        DoubleOrZero(q->FieldByName(QStringLiteral("EXCHANGE_RATE"))),
                        TrimmedText(q->FieldByName(QStringLiteral("CURRENCY_NAME"))),
                        TrimmedText(q->FieldByName(QStringLiteral("CURRENCY_SHORT_NAME")))});
    return rows;
}

// ---------------------------------------------------------------- TClientInfoStore

bool TClientInfoStore::HasClients() const { return FDb && TableExists(FDb, QStringLiteral("CLIENTS_DICT")); }

bool TClientInfoStore::ReadClient(int clientID, TClientInfo& info) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select client_id, client_name, client_fname, client_address, EMAIL, WWW, "
                                              "OTHER_CONTACTS,  SEQUENCE_ID, client_group_id, GUID, External_ID from "
                                              "clients_dict where client_id = ?p"),
                               {clientID});
    if (q->Eof())
        return false;
    info.ClientName = TrimmedText(q->Fields(1));
    info.ClientFName = TrimmedText(q->Fields(2));
    info.Address = TrimmedText(q->Fields(3));
    info.EMAIL = TrimmedText(q->Fields(4));
    info.WWW = TrimmedText(q->Fields(5));
    info.OtherContacts = q->Fields(6).IsNull() ? QString() : q->Fields(6).AsString();
    info.SequenceID = IntOrZero(q->Fields(7));
    info.ClientGroupID = IntOrZero(q->Fields(8));
    info.GUID = GuidOf(q->Fields(9));
    info.ExternalID = TrimmedText(q->Fields(10));
    q->Close();
    return true;
}

TEmployee TClientInfoStore::ResponsibleFor(int clientID, int responsibility) const
{
    TEmployee employee;
    IGCFIBQuery q = ExecFIBSQL(FDb,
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
