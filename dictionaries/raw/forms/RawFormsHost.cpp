/*
 * Supplies the default answers the raw-material dialogs get from their host and finds the host of
 * a context. The pickers open a dictionary window, then read the chosen item's name from the
 * context's dictionary, leaving the name empty if the item is not there.
 */
#include "dictionaries/raw/forms/RawFormsHost.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "dictionaries/reference/forms/QltDict.h"

namespace {

bool PickQltInDictionary(const TAppContext& context, int& id, QString& name)
{
    const int chosen = TfmQltDict::SelectQlt(context, id);
    // 0 means cancelled; id and name keep what the caller passed in.
    if (chosen == 0)
        return false;
    id = chosen;
    TQltDct* qlts = context.Dct<TQltDct>(OwnedDct::QltDct);
    TQltDctItem* qlt = qlts ? qlts->GetByID(chosen) : nullptr;
    name = qlt ? qlt->QltName() : QString();
    return true;
}

bool PickAltQltGroupInDictionary(const TAppContext& context, int& id, QString& name)
{
    if (!TfmAltQltGroupsDict::SelectAltQltGroup(context, id))
        return false;
    auto* groups = context.Dct<TAltQltGroupDct>(OwnedDct::AltQltGroupDct);
    TAltQltGroupItem* group = groups ? groups->GetByID(id) : nullptr;
    name = group ? group->Name() : QString();
    return true;
}

bool PctLostFlagOfDatabase(const TAppContext& context)
{
    TFbDatabase* db = context.DatabaseOrNull();
    // Without a database the flag reads as false.
    return db && TRawFormsStorage(db).PctLostByRaw();
}

} // namespace

// The remaining functions stay empty, which the Is... helpers read as false.
TRawFormsHost::TRawFormsHost()
    : PctLostByRaw(PctLostFlagOfDatabase), PickQlt(PickQltInDictionary), PickAltQltGroup(PickAltQltGroupInDictionary)
{
}

TRawFormsHost& RawFormsHostOf(const TAppContext& context)
{
    return context.Service<TRawFormsHost>();
}
