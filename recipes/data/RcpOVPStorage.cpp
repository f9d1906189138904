/*
 * Reads, prunes and writes the selling-price rows of one recipe, telling sheets apart by the
 * document type of the sheet passed in. Each statement runs in the transaction given at
 * construction, and nothing here commits it.
 */
#include "recipes/data/RcpOVPStorage.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/OVPTemplateDbStorage.h"
#include "recipes/data/RcpRowBatch.h"

std::vector<TOVPItemRow> TRcpOVPStorage::LoadRows(const TAbstOVPCalculator& sheet)
{
    std::vector<TOVPItemRow> rows;
    const QString sql = QStringLiteral("select * from v_rcp_ovp where rcp_id = ? and doc_type_id = ? order by sequence_id");
    const QVariantList params{FRcpID, sheet.DocTypeID()};
    IGCFIBQuery q;
    // With shared statements the query stays prepared from recipe to recipe and only its
    // parameters change; otherwise it is made for this one call.
    if (FReads) {
        q = FReads->Get(FDb, FTran, sql);
        ExecPreparedFIBSQL(q, params);
    } else {
        q = ExecFIBSQL(FDb, sql, params, FTran);
    }
    for (; !q->Eof(); q->Next())
        rows.push_back(ReadOVPItemRow(*q, "RCP_OVP_ID"));
    return rows;
}

void TRcpOVPStorage::DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep)
{
    DeleteOVPRowsExcept(FDb, FTran, QStringLiteral("v_rcp_ovp"), QStringLiteral("rcp_ovp_id"), QStringLiteral("rcp_id"), FRcpID,
                        sheet.DocTypeID(), keep);
}

void TRcpOVPStorage::SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& item)
{
    const TOVPItemRow row = item.Row();
    // Values are bound by position: the three keys first, then the nine of OVPItemValues in the
    // order of the columns from sequence_id to oavn_id.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_rcp_ovp (rcp_ovp_id, rcp_id, doc_type_id, sequence_id, naming, argument, "
                              "alg_type_id, val, round_digits, flag, expression, oavn_id) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                              "matching (rcp_ovp_id)"),
               QVariantList{row.RowID, FRcpID, sheet.DocTypeID()} + OVPItemValues(row), FTran);
}
