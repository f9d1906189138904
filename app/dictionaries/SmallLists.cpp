#include "app/dictionaries/SmallLists.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "localisation/LCStrings.h"
#include "recipes/model/HumidityNormalisationModes.h"
#include "recipes/model/RcpTypes.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Rows of a two-column select (key, text) in a committed read of its own.
std::map<int, QString> ReadKeyTexts(TFbDatabase* db, const QString& sql)
{
    std::map<int, QString> rows;
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tr.get());
    for (; !q->Eof(); q->Next())
        rows[q->Fields(0).AsInteger()] = q->Fields(1).AsString();
    q->Close();
    tr->Commit();
    return rows;
}
} // namespace

QString TKeyTextList::Text(int key) const
{
    auto it = FItems.find(key);
    return it == FItems.end() ? QString() : it->second;
}

void TRcpStatusList::Load()
{
    FItems = ReadKeyTexts(FDatabase(), QStringLiteral("select RSL_ID, NAME from V_RCPSTATUSLIST order by 1"));
}

void TRcpStatusList::FillListUI(std::vector<TIDName>& list, bool uiReadOnly) const
{
    list.clear();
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
    FItems = ReadKeyTexts(FDatabase(),
                          QStringLiteral("select RSES_ID, RSES_NAME from V_RACION_SCRIPT_EQ_SYS order by abs(RSES_ID)"));
    FItems.erase(2);
}

std::vector<int> TRacionScriptEQSysDct::GetKeysBySort() const
{
    std::vector<int> keys;
    for (const auto& item : FItems)
        keys.push_back(item.first);
    std::stable_sort(keys.begin(), keys.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
    return keys;
}

void RegisterSmallLists()
{
    RegisterOwnedDictionary({.Key = OwnedDct::LangDct, .LoadOrder = 10, .StartupName = "Языки интерфейса", .FreeOrder = 290});
    RegisterOwnedDictionary({.Key = OwnedDct::RcpStatusList,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TRcpStatusList>(ctx.Database); },
                             .LoadOrder = 30,
                             .StartupName = "Статусы рецептов",
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 90,
                             .FreeOrder = 180});
    RegisterOwnedDictionary({.Key = OwnedDct::HumidityNormalisationList,
                             .Factory = [](const TAppContext&) { return std::make_unique<THumidityNormalisationList>(); },
                             .LoadOrder = 40,
                             .FreeOrder = 190});
    RegisterOwnedDictionary({.Key = OwnedDct::RacionScriptEQSysDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TRacionScriptEQSysDct>(ctx.Database);
                             },
                             .LoadOrder = 70,
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 120,
                             .FreeOrder = 200});
}
