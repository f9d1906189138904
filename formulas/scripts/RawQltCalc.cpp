/*
 * Runs a raw material's formula over a list of nutrient values and copies the results back. The
 * overload without a nutrient list chooses the nutrients and hands over to the other one, which
 * finds the script, runs it and then reads each result from the script's engine.
 */
#include "formulas/scripts/RawQltCalc.h"

#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/RawContext.h"
#include "formulas/FormulaServices.h"
#include "formulas/scripts/RawFormulaRecipe.h"
#include "formulas/scripts/RawScript.h"

TRawScript* TRawQltCalc::GetScript(IRawContext& raws, bool isGroup, int bookID, int itemID, bool& itemIDModify)
{
    auto* scripts = RawContextDct<TRawScriptList>(raws, OwnedDct::RawScriptList);
    TRawScript* script = scripts ? scripts->GetScript(isGroup, bookID, itemID) : nullptr;
    // Without a script itemIDModify keeps the value it came with, so the caller has to initialise
    // it.
    if (script)
        itemIDModify = script->IsGroup != isGroup;
    return script;
}

bool TRawQltCalc::PerformCalculation(int bookID, int itemID, TAbstRawQltList* data, bool update, const std::vector<int>& writeBack)
{
    if (!data || (data->Raw() && data->Raw()->ManualQltCalc()))
        return false;
    IRawContext& raws = data->Raws();
    // This comes before the run, so that the formula starts from the refreshed amino acids.
    if (raws.IsCalcAminoAcidByProtein())
        data->CalcAminoAcidByProtein();
    bool modify = false;
    TRawScript* script = GetScript(raws, false, bookID, itemID, modify);
    if (!script)
        return false;
    script->Run(*data, itemID);
    if (update)
        for (int qltID : writeBack) {
            const QVariant value = script->QltValue(qltID);
            if (!value.isNull() && data->GetByID(qltID))
                data->AssignNewQltValue(qltID, value.toDouble());
        }
    return true;
}

bool TRawQltCalc::PerformCalculation(int bookID, int itemID, TAbstRawQltList* data, bool update)
{
    if (!data)
        return false;
    // The ids are gathered before the run, so the write-back loop does not walk the items it
    // changes.
    std::vector<int> writeBack;
    if (const IRawFormulaRecipe* recipe = FormulaRecipeOf(*data))
        writeBack = recipe->FormulaQltIDs();
    else
        for (const auto& [qltID, value] : data->Items())
            writeBack.push_back(qltID);
    return PerformCalculation(bookID, itemID, data, update, writeBack);
}

const IRawFormulaRecipe* FormulaRecipeOf(const TAbstRawQltList& values)
{
    // A null owner casts to null as well, so the raw pointer is the only one to check.
    const TRaw* raw = values.Raw();
    return raw ? dynamic_cast<const IRawFormulaRecipe*>(raw->OwnerRecipe()) : nullptr;
}
