/*
 * Ties the formula scripts and the quality systems to the application's context: it registers a
 * factory and lifecycle settings for each, and looks them up there by key. The script list is
 * built on the context and asks for the quality systems through a callback when it needs them. The
 * provider for raw materials finds the script list through the raw context it is given, so it
 * holds no state of its own.
 */
#include "formulas/FormulaServices.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/scripts/RawScriptContext.h"
#include "platform/script/ScriptLibrary.h"

TRawScriptList* AppRawScriptList(const TAppContext& context)
{
    return context.Dct<TRawScriptList>(OwnedDct::RawScriptList);
}

TQltSysDM* AppQltSystems(const TAppContext& context)
{
    return context.Dct<TQltSysDM>(OwnedDct::QltSystems);
}

void RegisterFormulas(TOwnedDctRegistry& records)
{
    records.Register({.Key = OwnedDct::RawScriptList,
                             .Factory = [](const TAppContext& ctx) {
                                 auto list = std::make_unique<TRawScriptList>(AppRawScriptContext(ctx));
                                 // The systems are looked up at each call instead of being stored,
                                 // because they are made anew at a load and a kept pointer would
                                 // then dangle. The lambda holds the context by reference, so the
                                 // context must outlive the list.
                                 list->SetQltSystems([&ctx] { return AppQltSystems(ctx); });
                                 list->SetScriptLibrary(&ctx.Service<TScriptLibrary>());
                                 return list;
                             },
                             .LoadOrder = 210,
                             .Emptied = true,
                             .DependsOn = {OwnedDct::RawDct},
                             .OnReloadOfBase = TOwnedDctReload::Empty,
                             .ReloadOrder = 60,
                             .FreeOrder = 90});
    // The systems have lower load and reload numbers than the script list that uses them (110
    // against 210, 50 against 60) and a higher free number (280 against 90). Keep these relations
    // when changing either entry.
    records.Register({.Key = OwnedDct::QltSystems,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TQltSysDM>(ctx.MainDatabase(), AppRawScriptContext(ctx));
                             },
                             .LoadOrder = 110,
                             .AlwaysAnew = true,
                             .DependsOn = {OwnedDct::ProdDct, OwnedDct::BeastDct},
                             .OnReloadOfBase = TOwnedDctReload::Refresh,
                             .ReloadOrder = 50,
                             .FreeOrder = 280});
}

TRawQltScriptProvider FormulaRawQltScripts()
{
    return [](IRawContext& raws, int bookID, int rawID) -> IRawQltScript* {
        // Book 0 means no book: a call with (0, 17) returns null without looking for the cache. A
        // context that has no script list gives null too, so callers must expect it.
        auto* scripts = bookID != 0 ? RawContextDct<TRawScriptList>(raws, OwnedDct::RawScriptList) : nullptr;
        return scripts ? scripts->GetScript(false, bookID, rawID) : nullptr;
    };
}
