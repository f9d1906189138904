/*
 * Keeps the ration parameters in a map ordered by id and fills it from the database store. Load
 * reads everything but the scripts, which each parameter fetches through a callback when first
 * asked. The lookups return raw pointers owned by the map, valid until Load, Empty or an Add with
 * the same id.
 */
#include "formulas/rations/RcpParamsDct.h"

#include "formulas/storage/RacionScriptStore.h"
#include "platform/base/Exceptions.h"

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
    // Emptied first, so a row with an unknown data type ends the load with only the earlier rows
    // present.
    FItems.clear();
    const TRcpParamsStore store(FDatabase());
    // Captures the getter rather than `store`, which is gone by the time a script is read; each
    // read asks for the database anew.
    auto scriptSource = [getter = FDatabase](int id) { return TRcpParamsStore(getter()).Script(id); };
    for (const TRcpParamRow& row : store.Params()) {
        const int id = row.ID;
        const TRacionParamDataType dataType = RacionParamDataTypeOf(row.DataTypeID);
        // Types outside 1 to 3 are taken as entered parameters.
        const int type = row.TypeID - 1;
        // Stored type 2 becomes 1 and gives a script parameter, 3 becomes 2 and gives a total one.
        auto param = std::make_unique<TRcpParam>(id, row.Name, row.SequenceID,
                                                 type == 1 ? rptScriptParam : type == 2 ? rptScriptTotalParam : rptSimpleParam,
                                                 dataType);
        if (dataType == rpdtEnum)
            for (const auto& [value, name] : store.EnumValues(id)) {
                // Value and name are appended together, so equal positions belong to each other.
                param->ValueEnumIDList().push_back(value);
                param->ValueEnumNameList() << name;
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
    // Taken before the move empties `param`. An existing parameter with this id is destroyed by
    // the assignment.
    TRcpParam* added = param.get();
    FItems[param->ID()] = std::move(param);
    return added;
}
