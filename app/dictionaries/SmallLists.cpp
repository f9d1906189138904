/*
 * Fills small key-to-text maps and registers them with the owned dictionaries. Statuses and
 * equation systems come through a reader passed in at construction, while the moisture modes are
 * built in code. Lookups and choice lists then work on the loaded map alone, except the moisture
 * choices, which come from their own function.
 */
#include "app/dictionaries/SmallLists.h"

#include "app/dictionaries/storage/SmallListsStore.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "recipes/model/HumidityNormalisationModes.h"
#include "recipes/model/RcpTypes.h"

#include <algorithm>
#include <cstdlib>


QString TKeyTextList::Text(int key) const
{
    auto it = FItems.find(key);
    return it == FItems.end() ? QString() : it->second;
}

void TRcpStatusList::Load()
{
    // The reader finishes before the map is replaced, so if it throws, the old items stay.
    FItems = FRead();
}

void TRcpStatusList::FillListUI(std::vector<TIDName>& list, bool uiReadOnly) const
{
    list.clear();
    // Exactly these two keys are held back, not a range: of 10, 30, 35 and 40 an editable view
    // gets 10 and 35.
    for (const auto& [key, text] : FItems) // ascending keys
        if (uiReadOnly || (key != 30 && key != 40))
            list.push_back({key, text});
}

void THumidityNormalisationList::Load()
{
    FItems.clear();
    for (const int mode : {hnNone, hnDrying, hnWetting})
        FItems[mode] = HumidityNormalisationText(mode);
}

void THumidityNormalisationList::FillListUI(std::vector<TIDName>& list) const { list = HumidityNormalisationChoices(); }

void TRacionScriptEQSysDct::Load()
{
    FItems = FRead();
    // Only key 2 goes; a key of -2 would stay, and a missing 2 does no harm.
    FItems.erase(2);
}

std::vector<int> TRacionScriptEQSysDct::GetKeysBySort() const
{
    std::vector<int> keys;
    for (const auto& item : FItems)
        keys.push_back(item.first);
    // The map yields ascending keys and the sort is stable, so on equal absolute values the
    // negative comes first: -3, -1, 1, 3 becomes -1, 1, -3, 3.
    std::stable_sort(keys.begin(), keys.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
    return keys;
}

void RegisterSmallLists(TOwnedDctRegistry& records)
{
    records.Register({.Key = OwnedDct::LangDct, .LoadOrder = 10, .StartupName = "Языки интерфейса", .FreeOrder = 290});
    records.Register({.Key = OwnedDct::RcpStatusList,
                             .Factory =
                                 [](const TAppContext& ctx) {
                                     // The lambda keeps its own copy of the database getter and
                                     // calls it on each load, so it needs neither the context
                                     // reference later nor an open database now.
                                     return std::make_unique<TRcpStatusList>(
                                         [database = ctx.Database] { return SmallListsStore::ReadRcpStatuses(database()); });
                                 },
                             .LoadOrder = 30,
                             .StartupName = "Статусы рецептов",
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 90,
                             .FreeOrder = 180});
    // No reload action is set, as these texts do not come from the database.
    records.Register({.Key = OwnedDct::HumidityNormalisationList,
                             .Factory = [](const TAppContext&) { return std::make_unique<THumidityNormalisationList>(); },
                             .LoadOrder = 40,
                             .FreeOrder = 190});
    records.Register({.Key = OwnedDct::RacionScriptEQSysDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TRacionScriptEQSysDct>([database = ctx.Database] {
                                     return SmallListsStore::ReadRacionEquationSystems(database());
                                 });
                             },
                             .LoadOrder = 70,
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 120,
                             .FreeOrder = 200});
}
