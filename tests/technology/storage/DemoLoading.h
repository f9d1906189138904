#pragma once
// A demo compound feed laid onto the active demo line and stored, as the
// loading window stores it: each raw that found no bunker of its group put
// into an empty bunker. Empty when stored, else why not.
#include "technology/loading/RcpTechLoading.h"
#include "technology/schema/TechSchema.h"
#include "technology/storage/RcpLoadingStore.h"
#include "technology/storage/TechSchemaStore.h"

#include <algorithm>
#include <QString>

namespace tech_test {

inline QString LayOnDemoLine(TFbDatabase* db, TFbTransaction* tran, int rcpID)
{
    const int active = TTechSchemaStore::ActiveSchemaID(db, tran);
    TDbTechSchemaSource source(db, tran);
    TTechSchema schema(source, active);
    TRcpLoadingStore store(db, tran);
    TRcpTechLoading loading(schema, store.RcpRaws(rcpID));
    if (const int code = loading.Prepare(); code != 0)
        return QStringLiteral("prepare %1").arg(code);
    loading.Fill(TRcpTechLoadingText::kNoRow, {});
    for (const TLoadRcpRaw& raw : loading.RawList()) {
        if (raw.RawID <= 0)
            continue;
        const auto& rows = loading.Rows();
        if (std::any_of(rows.begin(), rows.end(), [&](const TLoadingRow& r) { return r.RawID == raw.RawID; }))
            continue;
        auto empty = std::find_if(rows.begin(), rows.end(), [](const TLoadingRow& r) { return r.RawID == TRcpTechLoading::kEmptyRaw; });
        if (empty == rows.end())
            empty = std::find_if(rows.begin(), rows.end(), [&](const TLoadingRow& r) {
                return r.RawID > 0 && r.RawPercent.value_or(1) == 0 &&
                       std::count_if(rows.begin(), rows.end(), [&](const TLoadingRow& o) { return o.RawID == r.RawID; }) > 1;
            });
        if (empty == rows.end())
            return QStringLiteral("no bunker for raw %1").arg(raw.RawID);
        loading.SetRaw(static_cast<int>(empty - rows.begin()), raw.RawID);
    }
    TRcpTechSchemaTexts texts;
    texts.Data = TRcpTechLoadingText::ToStored(TRcpTechLoadingText::FormatLoading(loading.GridRows()));
    TTechSchemaStore::WriteRcpLoading(db, tran, rcpID, active, texts);
    return {};
}

} // namespace tech_test
