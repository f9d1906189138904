/*
 * Stores a three-level structure: a tensor row per owner and animal kind, nutrient tables below it
 * linked by RQT_ID, and dose points below those linked by RQTQ_ID. The table and generator names
 * come from FTables, so most methods are the same for every kind of storage. Only Tensors and
 * WriteTensor branch on the kind, because the owner is recorded differently. New tensors and
 * tables take their key from NewTensorID or NewTableID before being written, and each delete names
 * only the table of its own level.
 */
#include "dictionaries/raw/storage/RawTensorStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "platform/firebird/FbQuery.h"

#include <QVariant>

std::vector<TRawTensorRow> TRawTensorStore::Tensors(int ownerID, int rawID) const
{
    // Each kind supplies a condition with exactly two parameters, which lets one statement below
    // serve them all.
    QString filter;
    QVariantList params;
    switch (FTables.Kind) {
    case TRawTensorStorage::Dictionary:
        // A dictionary tensor belongs directly to the raw, so ownerID isn't used. The term 1=?p1
        // is bound to 1 and is thus true; it only takes up the first parameter so that the raw
        // stays the second.
        filter = QStringLiteral("1=?p1 and RAW_ID=?p2");
        params = {1, rawID};
        break;
    case TRawTensorStorage::Recipe:
        // Tensor rows carry the key of the recipe line, not of the recipe, so the subquery finds
        // the lines of this recipe that use the raw. If several lines do, the tensors of all of
        // them are returned.
        filter = QStringLiteral("RCPREP_ID in (select r.rcprep_id from rcprep r where r.rcp_id=?p1 and r.raw_id=?p2)");
        params = {ownerID, rawID};
        break;
    case TRawTensorStorage::FeedPrg:
        // The same detour as for recipes, through the programme's raw list.
        filter = QStringLiteral("FEED_PRG_RAW_LIST_ID in (select f.FEED_PRG_RAW_LIST_ID from FEED_PRG_RAW_LIST f where "
                                "F.FEED_PRG_ID=?p1 and F.RAW_ID= ?p2)");
        params = {ownerID, rawID};
        break;
    }
    std::vector<TRawTensorRow> rows;
    IGCFIBQuery q =
        ExecFIBSQL(FDb, QStringLiteral("select RQT_ID, BST_ID from %1 where %2").arg(FTables.TensorTable, filter), params, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger()});
    return rows;
}

std::vector<TTensorTableRow> TRawTensorStore::Tables(int tensorID) const
{
    std::vector<TTensorTableRow> rows;
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select RQTQ_ID, QLT_ID, MEASURE_ID from %1 where rqt_id = ?p").arg(FTables.QltTable), {tensorID}, FTran);
    // A null unit reads as 0, the counterpart of WriteTable, which stores 0 as null; a table
    // without a unit therefore survives a load and save unchanged.
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(),
                        q->Fields(2).IsNull() ? 0 : q->Fields(2).AsInteger()});
    return rows;
}

std::vector<std::pair<double, double>> TRawTensorStore::Points(int tableID) const
{
    std::vector<std::pair<double, double>> points;
    IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select DOSE, COEFF from %1 where RQTQ_ID = ?p order by DOSE").arg(FTables.PointTable), {tableID}, FTran);
    // A null coefficient comes back as 0.0 and can't be told from a stored zero, although
    // WritePoint can store a null through its QVariant.
    for (; !q->Eof(); q->Next())
        points.emplace_back(q->Fields(0).AsDouble(), q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble());
    return points;
}

void TRawTensorStore::WriteTensor(int tensorID, int ownerKey, int beastID) const
{
    if (FTables.Kind == TRawTensorStorage::Recipe) {
        // An earlier row of the line and kind under another key is replaced;
        // the tensor's own row (and the tables below it) stays.
        ExecFIBSQL(FDb,
                   QStringLiteral("execute block (ARQT_ID INTEGER = ?, ARCPREP_ID INTEGER = ?, ABST_ID INTEGER = ?) as begin "
                                  "delete from %1  where RCPREP_ID = :ARCPREP_ID and BST_ID = :ABST_ID and RQT_ID <> :ARQT_ID; "
                                  "update or insert into %1 (RQT_ID, RCPREP_ID, BST_ID) values (:ARQT_ID, :ARCPREP_ID, :ABST_ID); "
                                  "end")
                       .arg(FTables.TensorTable),
                   {tensorID, ownerKey, beastID}, FTran);
        return;
    }
    // The other kinds need only the upsert; no row under another key is removed.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into %1 (RQT_ID, %2, BST_ID) values (?p1, ?p2, ?p3)")
                   .arg(FTables.TensorTable, FTables.OwnerColumn),
               {tensorID, ownerKey, beastID}, FTran);
}

void TRawTensorStore::DeleteTensor(int tensorID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from %1 where RQT_ID=?p1").arg(FTables.TensorTable), {tensorID}, FTran);
}

void TRawTensorStore::WriteTable(int tableID, int tensorID, int qltID, int measureID) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into %1 (RQTQ_ID, RQT_ID, QLT_ID, MEASURE_ID) values (?p1, ?p2, ?p3, ?p4)")
                   .arg(FTables.QltTable),
               {tableID, tensorID, qltID, measureID == 0 ? QVariant() : QVariant(measureID)}, FTran);
}

void TRawTensorStore::DeleteTable(int tableID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from %1 where RQTQ_ID=?p1").arg(FTables.QltTable), {tableID}, FTran);
}

// A point has no key of its own: DeletePoint finds it by table and dose, so the caller must pass
// the dose as it is stored.
void TRawTensorStore::WritePoint(int tableID, double dose, const QVariant& coefficient) const
{
    ExecFIBSQL(FDb, QStringLiteral("update or insert into %1 (RQTQ_ID, DOSE, COEFF) values (?p1, ?p2, ?p3)").arg(FTables.PointTable),
               {tableID, dose, coefficient}, FTran);
}

void TRawTensorStore::DeletePoint(int tableID, double dose) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from %1 where RQTQ_ID=?p1 and DOSE=?p2").arg(FTables.PointTable), {tableID, dose}, FTran);
}

// Tensors and tables draw their keys from separate generators, both named by the storage kind.
int TRawTensorStore::NewTensorID() const { return static_cast<int>(GetNewID(FDb, FTables.TensorGenerator)); }

int TRawTensorStore::NewTableID() const { return static_cast<int>(GetNewID(FDb, FTables.QltGenerator)); }
