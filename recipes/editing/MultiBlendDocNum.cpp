// The document-number check, printing and the economics template of the
// editing module: reads on the module's own transaction.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbTransaction.h"

bool TAbstMultiBlendDM::CheckDocNumIsUnique(int newNum)
{
    if (!FActiveRcp || !FStore || !FStore->Transaction())
        return true;
    TFbTransaction* tran = FStore->Transaction();
    QString sql = QStringLiteral("select count(*) from doc_dct d, rcplist r  where r.rcp_id=d.doc_id and "
                                 "d.doc_num=?dn  and d.doc_type_id=?dtn and d.doc_id<>?did");
    if (FHost.AutoNumberingPeriod <= 1)
        sql += QStringLiteral(" and extract(year from d.cdate)=extract(year from current_date)");
    if (FHost.AutoNumberingPeriod == 1)
        sql += QStringLiteral(" and extract(month from d.cdate)=extract(month from current_date)");
    const auto query = ExecFIBSQL(tran->DefaultDatabase(), sql, {newNum, FActiveRcp->DocTypeID(), FActiveRcp->RcpID()},
                                  tran);
    if (query->Eof() || query->Fields(0).AsInteger() <= 0)
        return true;
    return OnConfirm && OnConfirm(Fmt(LC(" Номер рецепта %d уже был назначен. Продолжать?"), newNum));
}

bool TAbstMultiBlendDM::CanPrint(int rcpID) const
{
    // A recipe prints once it has been calculated.
    const auto printable = [](const TMixedFeedRcpData& rcp) { return rcp.Calc().CalcState() != rcsRcpNotCalc; };
    if (rcpID != 0) {
        const TMixedFeedRcpData* rcp = GetRcpByID(rcpID);
        return rcp && printable(*rcp);
    }
    for (const auto& rcp : FRcpList)
        if (!printable(*rcp))
            return false;
    return true;
}

bool TAbstMultiBlendDM::GetEconomicTemplate(QByteArray& stream)
{
    if (!FActiveRcp || !FActiveRcp->Header().IsEconomics() || !FStore || !FStore->Transaction())
        return false;
    TFbTransaction* tran = FStore->Transaction();
    const int beast = EconomicTypeToBeastType(static_cast<TEconomicType>(FActiveRcp->Header().EconomicType()));
    const auto query = ExecFIBSQL(tran->DefaultDatabase(), QStringLiteral("select economic_tpl from beast where bst_id=?bst_id"),
                                  {beast}, tran);
    if (query->Eof() || query->Fields(0).IsNull())
        return false;
    stream = query->Fields(0).AsBytes();
    return true;
}
