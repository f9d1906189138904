#include "dictionaries/raw/storage/ProdStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

std::map<int, double> TProdStore::Params(int prodID) const
{
    std::map<int, double> values;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RACION_PARAM_ID, VAL from PROD_PARAMS where RAW_ID = :p1 "), {prodID}, FTran);
    for (; !q->Eof(); q->Next())
        values[q->Fields(0).AsInteger()] = q->Fields(1).IsNull() ? 0.0 : q->Fields(1).AsDouble();
    return values;
}

void TProdStore::WriteParam(int prodID, int paramID, double value) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select PROD_PARAM_ID from PROD_PARAMS where RAW_ID=:p1 and "
                                                   "RACION_PARAM_ID=:p2"),
                               {prodID, paramID}, FTran);
    if (q->Eof())
        ExecFIBSQL(FDb,
                   QStringLiteral("insert into prod_params (prod_param_id, racion_param_id, raw_id, val) values "
                                  "(gen_id(PROD_PARAMS_GEN, 1), :p2, :p3, :p4)"),
                   {paramID, prodID, value}, FTran);
    else
        ExecFIBSQL(FDb, QStringLiteral("update prod_params set val=:p1 where prod_param_id=:p2"), {value, q->Fields(0).AsInteger()},
                   FTran);
}

std::optional<QString> TProdStore::KindName(int kindID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select PROD_KIND_NAME s from v_prod_kinds where PROD_KIND_ID=:p"), {kindID}, FTran);
    if (q->Eof())
        return std::nullopt;
    return TrimmedText(q->Fields(0));
}
