/*
 * Answers small separate lookups for the prints, none of which depends on another having been
 * called. Each takes the database from the caller's transaction, which is not owned here, and
 * gives an empty answer when there is none. The queries written here run in that transaction, so
 * they see its own uncommitted changes.
 */
#include "recipes/print/storage/RcpPrintQueries.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/ClientInfo.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

namespace {

// Accepts a null transaction too, so callers have one result to test for both cases.
TFbDatabase* DatabaseOf(TFbTransaction* tran) { return tran ? tran->DefaultDatabase() : nullptr; }

} // namespace

// A person is matched by one condition with OR, not by two queries, so when client and enterprise
// are the same id nobody is listed twice for it. The order by client_id keeps the people of each
// side together.
void TRcpPrintQueries::Employees(const QVariant& clientID, const QVariant& enterpriseID, TMemTableEh& into) const
{
    // Emptied before the database is looked for, so without one the table does not keep the people
    // of an earlier call.
    into.EmptyTable();
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return;
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select e.emp_name, e.emp_type_name\n"
                                              "from   emp_dct e, emp_resp r\n"
                                              "where  e.emp_id = r.emp_id and\n"
                                              "       r.emp_type_flag = 5 and\n"
                                              "       (e.client_id = ?client_id or\n"
                                              "        e.client_id = ?entprs)\n"
                                              "order by e.client_id, e.sequence_id"),
                               {clientID, enterpriseID}, FTran);
    // Each row holds the name and then the type name, and all are handed over in one call after
    // the query has been read to its end.
    std::vector<std::vector<QVariant>> rows;
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsString(), q->Fields(1).AsString()});
    into.AppendRows(std::move(rows));
}

// 0 stands for a missing database as well as for an unknown type, so test it before dividing by
// the size.
double TRcpPrintQueries::PackingSize(int packingTypeID) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return 0;
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select Packing_Size p from Packing_Types where Packing_Type_ID = ?p1"),
                               {packingTypeID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsDouble();
}

QString TRcpPrintQueries::PackingTypeName(int packingTypeID) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return {};
    // The packing types have one name, which prints as it is.
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select packing_type_name packing_type_name_rpt from v_packing_types "
                                              "where packing_type_id=?p"),
                               {packingTypeID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// The map sorts by id, so the query's sequence_id order does not reach the caller. Fields are read
// by name because with select * their positions depend on the table.
std::map<int, QString> TRcpPrintQueries::ProdTypeNames() const
{
    std::map<int, QString> names;
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return names;
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select *\nfrom prodtypes\norder by sequence_id"), {}, FTran);
         !q->Eof(); q->Next())
        names[q->FieldByName(QStringLiteral("PRODTYPE_ID")).AsInteger()] =
            q->FieldByName(QStringLiteral("PRODTYPE_NAME")).AsString();
    return names;
}

// Builds CID from the packing and product type ids: packing 3 with type 2 gives "3_2", and the
// same type without packing "0_2". With three product types there are six columns, or three when
// the recipe has no known packing, since the first half of the union is then empty.
std::vector<TPlanCalcColumn> TRcpPrintQueries::PlanCalcColumns(int rcpID, const QString& noPacking) const
{
    std::vector<TPlanCalcColumn> columns;
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return columns;
    // The recipe's own packing and the variant without packing, per product type.
    IGCFIBQuery q = ExecFIBSQL(
        db,
        QStringLiteral(
            "select cid, prodtype_name || ', ' || packing_type_name_rpt nm, prod_over_price, packing_price\n"
            "from\n"
            "(\n"
            "select cast(r.packing_type_id as varchar(12)) || '_' || cast(pt.prodtype_id as varchar(12)) cid, "
            "pkg.packing_type_name packing_type_name_rpt,\n"
            "  pt.prodtype_name, coalesce(pt.prod_over_price, 0) prod_over_price,\n"
            "  pkg.packing_price, pt.sequence_id, pkg.packing_type_id\n"
            "from rcplist r join v_packing_types pkg on pkg.packing_type_id = r.packing_type_id,\n"
            "  prodtypes pt\n"
            "where r.rcp_id = :rcp_id\n"
            "union\n"
            "select '0_' || cast(pt.prodtype_id as varchar(12)) cid, cast(:packing_arg as varchar(32)) packing_type_name_rpt,\n"
            "  pt.prodtype_name, coalesce(pt.prod_over_price, 0) prod_over_price,\n"
            "  0 packing_price, pt.sequence_id, 0 packing_type_id\n"
            "from prodtypes pt\n"
            ")\n"
            "\n"
            "order by sequence_id, iif(packing_type_id = 0, 999999, packing_type_id)"),
        {rcpID, noPacking}, FTran);
    for (; !q->Eof(); q->Next())
        columns.push_back({q->Fields(0).AsString(), q->Fields(1).AsString(), q->Fields(2).AsDouble(), q->Fields(3).AsDouble()});
    return columns;
}

// The table is looked for first, because a query naming a missing table fails when it is prepared.
// The database is tested before that, so TableExists does not get a null one.
QString TRcpPrintQueries::LotNumber(int rcpID) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    // The analyses of produced batches are kept by the batch quality, when it is there.
    if (!db || !TableExists(db, QStringLiteral("RCP_ANALYSES")))
        return {};
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select part_no from rcp_analyses where rcp_id= ?p"), {rcpID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// An empty optional means no such kind or no database; a kind that exists with an empty name still
// gives a value. There are two texts because a column name cannot be a parameter.
std::optional<QString> TRcpPrintQueries::ProdKindName(int prodKindID, bool alternative) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return std::nullopt;
    IGCFIBQuery q = ExecFIBSQL(db,
                               alternative ? QStringLiteral("select ALT_PROD_KIND_NAME from v_prod_kinds where PROD_KIND_ID=:p")
                                           : QStringLiteral("select PROD_KIND_NAME from v_prod_kinds where PROD_KIND_ID=:p"),
                               {prodKindID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsString();
}

// 0 also comes back without a database, so it does not prove that the document is missing.
int TRcpPrintQueries::DocTypeOf(int docID) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return 0;
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select doc_type_id from doc_dct where doc_id=?p"), {docID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

// The colon is added in the query: a group without a name gives null there, not a lone colon.
QString TRcpPrintQueries::RawGroupCaption(int rawGroupID) const
{
    TFbDatabase* db = DatabaseOf(FTran);
    if (!db)
        return {};
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select raw_group_name||':' R from v_raw_groups where raw_group_id = :p"),
                               {rawGroupID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

// An enterprise id of 0 means none is set and is answered with a default TEmployee, without a
// query. The lookup is handed only the database, not FTran.
TEmployee TRcpPrintQueries::EnterpriseResponsible(int enterpriseID, int responsibility) const
{
    TFbDatabase* db = FTran ? FTran->DefaultDatabase() : nullptr;
    if (!db || enterpriseID == 0)
        return {};
    return TClientInfo::GetResponsibleFor(db, enterpriseID, responsibility);
}
