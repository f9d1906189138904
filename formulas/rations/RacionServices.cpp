/*
 * Makes the ration parameters and the two script lists available through the application context.
 * RegisterRacionFormulas records a factory for each under its key, and the lookup functions fetch
 * the objects by the same keys. Both lists are built on the one parameter dictionary, so it must
 * exist before either of their factories runs.
 */
#include "formulas/rations/RacionServices.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamScripts.h"
#include "formulas/rations/RcpParamsDct.h"
#include "platform/script/ScriptLibrary.h"

namespace {

// The requirement scripts of the main database; the context lives with the list.
struct TAppRacionScriptContextHolder {
    std::unique_ptr<TDbRacionScriptContext> Context;
};

// The holder must stay the first base: bases are built in order and destroyed in reverse, so the
// context exists before the list takes its reference and outlives the list.
class TAppRacionScriptList : private TAppRacionScriptContextHolder, public TRacionScriptList {
public:
    explicit TAppRacionScriptList(std::unique_ptr<TDbRacionScriptContext> context)
        : TAppRacionScriptContextHolder{std::move(context)}, TRacionScriptList(*TAppRacionScriptContextHolder::Context)
    {}
    // Also makes the context forget nutrients and animal kinds, otherwise scripts read afresh
    // would meet the old kind tree.
    void Clear() override
    {
        TRacionScriptList::Clear();
        TAppRacionScriptContextHolder::Context->Forget();
    }
};

class TAppRcpParamScriptList : public TRcpParamScriptList, public IOwnedDictionary {
public:
    using TRcpParamScriptList::TRcpParamScriptList;
    void Load() override { Clear(); }
    void Empty() override { Clear(); }
};

// The factories need a reference, so a missing dictionary throws here, while AppRcpParamsDct
// passes the null on to its caller.
TRcpParamsDct& ParamsOf(const TAppContext& ctx)
{
    TRcpParamsDct* params = ctx.Dct<TRcpParamsDct>(OwnedDct::RcpParamsDct);
    if (!params)
        throw Exception(QStringLiteral("The ration parameters are not loaded"));
    return *params;
}

} // namespace

TRcpParamsDct* AppRcpParamsDct(const TAppContext& context)
{
    return context.Dct<TRcpParamsDct>(OwnedDct::RcpParamsDct);
}

TRacionScriptList* AppRacionScriptList(const TAppContext& context)
{
    return context.Dct<TRacionScriptList>(OwnedDct::RacionScriptList);
}

TRcpParamScriptList* AppRcpParamScriptList(const TAppContext& context)
{
    return context.Dct<TRcpParamScriptList>(OwnedDct::RcpParamScriptList);
}

void RegisterRacionFormulas(TOwnedDctRegistry& records)
{
    // LoadOrder 80 stands below the 220 and 230 of the script lists, whose factories call
    // ParamsOf; FreeOrder 260 stands above their 100 and 110.
    records.Register({.Key = OwnedDct::RcpParamsDct,
                             .Factory = [](const TAppContext& ctx) {
                                 // The lambda keeps a reference to the application context, which
                                 // must outlive the dictionary; the database is looked up at each
                                 // call, not now.
                                 return std::make_unique<TRcpParamsDct>([&ctx] { return ctx.MainDatabase(); });
                             },
                             .LoadOrder = 80,
                             .FreeOrder = 260});
    records.Register({.Key = OwnedDct::RcpParamScriptList,
                             .Factory = [](const TAppContext& ctx) {
                                 auto list = std::make_unique<TAppRcpParamScriptList>(ParamsOf(ctx));
                                 list->SetScriptLibrary(&ctx.Service<TScriptLibrary>());
                                 return list;
                             },
                             .LoadOrder = 220,
                             .Emptied = true,
                             .DependsOn = {OwnedDct::RawDct},
                             .OnReloadOfBase = TOwnedDctReload::Empty,
                             .ReloadOrder = 70,
                             .FreeOrder = 100});
    records.Register({.Key = OwnedDct::RacionScriptList,
                             .Factory = [](const TAppContext& ctx) {
                                 // The script context keeps the reference ParamsOf returns, so the
                                 // parameter dictionary must not be freed before this list.
                                 auto list = std::make_unique<TAppRacionScriptList>(std::make_unique<TDbRacionScriptContext>(
                                     [&ctx] { return ctx.MainDatabase(); }, ParamsOf(ctx)));
                                 list->SetScriptLibrary(&ctx.Service<TScriptLibrary>());
                                 return list;
                             },
                             .LoadOrder = 230,
                             .Emptied = true,
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Empty,
                             .ReloadOrder = 80,
                             .FreeOrder = 110});
}
