#include "recipes/data/RcpOVPStorage.h"

#include "core/QueryHelpers.h"
#include "recipes/model/OVPTemplateDbStorage.h"

#include <algorithm>

std::vector<TOVPItemRow> TRcpOVPStorage::LoadRows(const TAbstOVPCalculator& sheet)
{
    std::vector<TOVPItemRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select * from v_rcp_ovp where rcp_id = ? and doc_type_id = ? order by sequence_id"),
                               {FRcpID, sheet.DocTypeID()}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back(ReadOVPItemRow(*q, "RCP_OVP_ID"));
    return rows;
}

void TRcpOVPStorage::DeleteRowsExcept(const TAbstOVPCalculator& sheet, const std::vector<int>& keep)
{
    // The stored keys are read and the others deleted one by one, each a
    // bound value: a sheet has a few dozen rows at most.
    std::vector<int> gone;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select rcp_ovp_id from v_rcp_ovp where rcp_id = ? and doc_type_id = ?"),
                               {FRcpID, sheet.DocTypeID()}, FTran);
    for (; !q->Eof(); q->Next())
        if (std::find(keep.begin(), keep.end(), q->Fields(0).AsInteger()) == keep.end())
            gone.push_back(q->Fields(0).AsInteger());
    for (int id : gone)
        ExecFIBSQL(FDb, QStringLiteral("delete from v_rcp_ovp where rcp_ovp_id = ?"), {id}, FTran);
}

void TRcpOVPStorage::SaveRow(const TAbstOVPCalculator& sheet, const TOVPItem& item)
{
    const TOVPItemRow row = item.Row();
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into v_rcp_ovp (rcp_ovp_id, rcp_id, doc_type_id, sequence_id, naming, argument, "
                              "alg_type_id, val, round_digits, flag, expression, oavn_id) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                              "matching (rcp_ovp_id)"),
               QVariantList{row.RowID, FRcpID, sheet.DocTypeID()} + OVPItemValues(row), FTran);
}
