#include "formulas/FormulaServices.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawQlt.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/scripts/RawScriptContext.h"

#include <memory>

namespace {

struct TFormulaServices {
    std::unique_ptr<TRawScriptList> Scripts;
    std::unique_ptr<TQltSysDM> Systems;
};

TFormulaServices& Services()
{
    static TFormulaServices services;
    return services;
}

} // namespace

TRawScriptList& RawScriptList()
{
    auto& scripts = Services().Scripts;
    if (!scripts) {
        scripts = std::make_unique<TRawScriptList>(AppRawScriptContext());
        scripts->SetQltSystems([] { return &QltSystems(); });
    }
    return *scripts;
}

TQltSysDM& QltSystems()
{
    auto& systems = Services().Systems;
    if (!systems) {
        IRawScriptContext& context = AppRawScriptContext();
        auto made = std::make_unique<TQltSysDM>(context.Database(), context);
        made->Init();
        systems = std::move(made);
    }
    return *systems;
}

void ResetFormulaServices()
{
    if (Services().Scripts)
        Services().Scripts->Clear();
    Services().Systems.reset();
}

void RegisterFormulas()
{
    SetRawQltScriptProvider([](int bookID, int rawID) -> IRawQltScript* {
        return bookID != 0 ? RawScriptList().GetScript(false, bookID, rawID) : nullptr;
    });
    AppSteps().ClearFormulaCaches = [] { ResetFormulaServices(); };
}
