#include "formulas/rations/RcpParamsDct.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbQuery.h"

TRacionParamDataType RacionParamDataTypeOf(int rpdtID)
{
    switch (rpdtID) {
    case 0:
        return rpdtDouble;
    case 1:
        return rpdtInteger;
    case 2:
        return rpdtBoolean;
    case 10:
        return rpdtEnum;
    default:
        throw EConvertError(QStringLiteral("Error convertion %1 to TRacionParamDataType").arg(rpdtID));
    }
}

const QString& TRcpParam::Script()
{
    if (FScript.isEmpty() && FScriptSource)
        FScript = FScriptSource(FID);
    return FScript;
}

void TRcpParamsDct::Load()
{
    FItems.clear();
    TFbDatabase* db = FDatabase();
    const IGCFIBQuery q = ExecFIBSQL(
        db, QStringLiteral("select   RACION_PARAM_ID,   RCP_PARAM_TYPE_ID,   RPDT_ID,   SEQUENCE_ID,   NAME from v_racion_params"));
    auto scriptSource = [getter = FDatabase](int id) {
        const IGCFIBQuery s =
            ExecFIBSQL(getter(), QStringLiteral("select SCRIPT from racion_params where racion_param_id=:p1"), {id});
        return s->Eof() || s->Fields(0).IsNull() ? QString() : s->Fields(0).AsString();
    };
    for (; !q->Eof(); q->Next()) {
        const int id = q->Fields(0).AsInteger();
        const TRacionParamDataType dataType = RacionParamDataTypeOf(q->Fields(2).AsInteger());
        // Types outside 1 to 3 are taken as entered parameters.
        const int type = q->Fields(1).AsInteger() - 1;
        auto param = std::make_unique<TRcpParam>(id, q->Fields(4).AsString(), q->Fields(3).AsInteger(),
                                                 type == 1 ? rptScriptParam : type == 2 ? rptScriptTotalParam : rptSimpleParam,
                                                 dataType);
        if (dataType == rpdtEnum) {
            const IGCFIBQuery values = ExecFIBSQL(
                db, QStringLiteral("select v2.val, v2.name from v_rcp_params_val_enum v2 where v2.racion_param_id=:p1 order by v2.val"),
                {id});
            for (; !values->Eof(); values->Next()) {
                param->ValueEnumIDList().push_back(values->Fields(0).AsInteger());
                param->ValueEnumNameList() << values->Fields(1).AsString();
            }
        }
        param->SetScriptSource(scriptSource);
        FItems[id] = std::move(param);
    }
}

TRcpParam* TRcpParamsDct::GetByName(const QString& name) const
{
    for (const auto& [id, param] : FItems)
        if (param->Name() == name)
            return param.get();
    return nullptr;
}

TRcpParam* TRcpParamsDct::Find(int id) const
{
    const auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second.get();
}

std::vector<TRcpParam*> TRcpParamsDct::Items() const
{
    std::vector<TRcpParam*> items;
    items.reserve(FItems.size());
    for (const auto& [id, param] : FItems)
        items.push_back(param.get());
    return items;
}

TRcpParam* TRcpParamsDct::Add(std::unique_ptr<TRcpParam> param)
{
    TRcpParam* added = param.get();
    FItems[param->ID()] = std::move(param);
    return added;
}
