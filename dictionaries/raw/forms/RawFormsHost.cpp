#include "dictionaries/raw/forms/RawFormsHost.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "dictionaries/reference/forms/QltDict.h"

namespace {

bool PickQltInDictionary(int& id, QString& name)
{
    const int chosen = TfmQltDict::SelectQlt(id);
    if (chosen == 0)
        return false;
    id = chosen;
    TQltDct* qlts = RawContext().QltDct();
    TQltDctItem* qlt = qlts ? qlts->GetByID(chosen) : nullptr;
    name = qlt ? qlt->QltName() : QString();
    return true;
}

bool PickAltQltGroupInDictionary(int& id, QString& name)
{
    if (!TfmAltQltGroupsDict::SelectAltQltGroup(id))
        return false;
    auto* groups = AppContext().Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
    TAltQltGroupItem* group = groups ? groups->GetByID(id) : nullptr;
    name = group ? group->Name() : QString();
    return true;
}

bool PctLostFlagOfDatabase()
{
    TFbDatabase* db = RawContext().DatabaseOrNull();
    return db && GetGeneratorFlag(db, QStringLiteral("PCT_LOST_BY_RAW"));
}

TRawFormsHost Defaults()
{
    TRawFormsHost host;
    host.PctLostByRaw = PctLostFlagOfDatabase;
    host.PickQlt = PickQltInDictionary;
    host.PickAltQltGroup = PickAltQltGroupInDictionary;
    return host;
}

} // namespace

TRawFormsHost& RawFormsHost()
{
    static TRawFormsHost host = Defaults();
    return host;
}
