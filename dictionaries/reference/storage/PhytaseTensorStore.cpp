/*
 * Stores values in four nested levels: a version holds tensors, a tensor holds tables and a table
 * holds points. Reading goes down level by level, each call taking the key returned by the one
 * above. Writing follows the same order, parent before child, with keys chosen by the caller.
 * Nothing is cached or committed here.
 */
#include "dictionaries/reference/storage/PhytaseTensorStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

std::vector<TPhytaseVersionRow> TPhytaseTensorStore::Versions(int mainQltID) const
{
    std::vector<TPhytaseVersionRow> rows;
    // The fields are read by position, here and in the other reads, so the select list and the
    // indexes below must change together.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FTL_ID, FTL_NAME, GUID from FTU_TENSOR_LIST where MAIN_QLT_ID=?p"),
                               {mainQltID}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), GuidOf(q->Fields(2))});
    return rows;
}

std::vector<TPhytaseTensorRow> TPhytaseTensorStore::Tensors(int versionID) const
{
    std::vector<TPhytaseTensorRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FT_ID, BST_ID from ftu_tensor where FTL_ID=?p"), {versionID}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger()});
    return rows;
}

std::vector<TTensorTableRow> TPhytaseTensorStore::Tables(int tensorID) const
{
    std::vector<TTensorTableRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select FTQ_ID, QLT_ID, MEASURE_ID from ftu_tensor_qlt where FT_ID = ?P"),
                               {tensorID}, FTran);
    // A table without a unit has a null measure, which reads 0.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(),
                        q->Fields(2).IsNull() ? 0 : q->Fields(2).AsInteger()});
    return rows;
}

std::vector<std::pair<double, double>> TPhytaseTensorStore::Points(int tableID) const
{
    std::vector<std::pair<double, double>> points;
    // The database does the sorting, so the points arrive by rising dose whatever order they were
    // written in.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select DOSE, COEFF from ftu_tensor_values where FTQ_ID = ?p order by dose"),
                               {tableID}, FTran);
    for (; !q->Eof(); q->Next())
        points.emplace_back(q->Fields(0).AsDouble(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble());
    return points;
}

void TPhytaseTensorStore::WriteVersion(int versionID, const QString& name, int mainQltID, const QUuid& guid) const
{
    // Without a matching clause Firebird decides between update and insert by the primary key, as
    // in the other upserts here.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID, GUID) values (?p1, ?p2, ?p3, ?p4)"),
               {versionID, name, mainQltID, GuidValue(guid)}, FTran);
}

void TPhytaseTensorStore::DeleteVersion(int versionID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from FTU_TENSOR_LIST where FTL_ID=?p1"), {versionID}, FTran);
}

void TPhytaseTensorStore::WriteTensor(int versionID, int tensorID, int beastID) const
{
    // The values are in column order, the version before the tensor, not in the order of key first
    // used by the other writes.
    ExecFIBSQL(FDb, QStringLiteral("update or insert into ftu_tensor (FTL_ID, FT_ID, BST_ID) values (?p1, ?p2, ?p3)"),
               {versionID, tensorID, beastID}, FTran);
}

void TPhytaseTensorStore::DeleteTensor(int tensorID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from FTU_TENSOR where FT_ID=?p1"), {tensorID}, FTran);
}

void TPhytaseTensorStore::WriteTable(int tableID, int tensorID, int qltID, int measureID) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into FTU_TENSOR_QLT ( FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values ( ?p1, ?p2, ?p3, ?p4)"),
               {tableID, tensorID, qltID, measureID}, FTran);
}

void TPhytaseTensorStore::DeleteTable(int tableID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from FTU_TENSOR_QLT where FTQ_ID=?p1"), {tableID}, FTran);
}

void TPhytaseTensorStore::WritePoint(int tableID, double dose, const QVariant& coefficient) const
{
    // The coefficient is a QVariant so that null can be stored, meaning a dose without a value;
    // Points turns it into 0. The dose is part of what names a point: to move one from 500 to 750,
    // delete 500 as well, since writing 750 alone leaves both.
    ExecFIBSQL(FDb, QStringLiteral("update or insert into ftu_tensor_values ( FTQ_ID, DOSE, COEFF) values ( ?p1, ?p2, ?p3)"),
               {tableID, dose, coefficient}, FTran);
}

void TPhytaseTensorStore::DeletePoint(int tableID, double dose) const
{
    // The dose is compared for equality, so pass the value as it was read from Points. A rounded
    // one, such as 0.33 for 0.333, matches no row and nothing is deleted.
    ExecFIBSQL(FDb, QStringLiteral("delete from FTU_TENSOR_VALUES where FTQ_ID=?p1 and DOSE=?p2"), {tableID, dose}, FTran);
}
