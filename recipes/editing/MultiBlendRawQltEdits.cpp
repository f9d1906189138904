// Values typed into the raw-nutrient table: a raw's value (humidity and dry
// matter correct the others when the user agrees), its by-formula flag, a
// nested ingredient's share. Each goes to the raw's line of every recipe as
// one undo step; the recipes are valued again and the tables follow.
#include "recipes/editing/MultiBlendRawQlt.h"

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/GridCells.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawFormulas.h"
#include "recipes/model/RcpRawQlt.h"

// Takes up only what the user types: while the module itself writes the table under
// FChangingRcpRawQlt, or a recipe is loading, the change must not come back as an edit with an
// undo step of its own.
void TMultiBlendRawQltTable::ValueTyped(TField* field)
{
    if (FDM.IsLoading() || !FDM.ActiveRcp() || FChangingRcpRawQlt)
        return;
    TRcpRaw* line = FDM.Grids().GetCurrentRaw();
    if (!line)
        return;
    // QLT_ID 0 marks a nested ingredient's row, where the number is a share and RAW_ID names the
    // ingredient. IDs and value are read first, because the setters called below rebuild this
    // table.
    const int qltID = mdsRawQltData.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    const double value = FieldFloat(field);
    if (qltID == 0) {
        const int ingredient = mdsRawQltData.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        TMultiBlendEdits::PostEdit(mdsRawQltData);
        SetNestedIngredientPct(line->RawID(), ingredient, value);
        return;
    }
    TMultiBlendEdits::PostEdit(mdsRawQltData);
    if (!SetRawQltValue(line, qltID, value, false))
        Abort();
}

bool TMultiBlendRawQltTable::SetRawQltValue(TRcpRaw* raw, int qltID, double newValue, bool fromUndo)
{
    if (!raw || !raw->RawQltByID(qltID))
        return false;
    // Answering no does not cancel the entry: the value is still set, only without correcting the
    // others. With no OnConfirm handler, or on an undo, the correction stays on without a
    // question.
    bool recalcByDM = true;
    if ((qltID == RcpIDs::Humidity || qltID == RcpIDs::DryMatter) && !fromUndo) {
        const TQlt* qlt = TMultiBlendEdits::GetRcpQltByID(dynamic_cast<TMixedFeedRcpData*>(raw->Rcp()), qltID, 0);
        const QString name = qlt ? qlt->QltName() : QString::number(qltID);
        recalcByDM =
            !FDM.OnConfirm
            || FDM.OnConfirm(Fmt(LC("Изменение значения показателя питательности\r\n%s\r\nприведёт к корректировке "
                                    "всех остальных показателей!\r\n\r\nПровести корректировку?"),
                                 name));
    }
    return ApplyRawQltValue(*raw, qltID, newValue, recalcByDM);
}

bool TMultiBlendRawQltTable::ApplyRawQltValue(TRcpRaw& raw, int qltID, double newValue, bool recalcByDM)
{
    TRcpRawQlt* v = raw.RawQltByID(qltID);
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(raw.Rcp());
    if (!v || !rcp)
        return false;
    const TRcpQlt* qlt = rcp->GetQltByID(qltID);
    // The typed value is in the recipe's current unit, the line keeps the base unit: with a factor
    // of 10, 115 typed is stored as 11.5. An unknown nutrient or a zero factor counts as 1, which
    // keeps the division defined.
    const double factor = qlt && qlt->BaseToCurrent() != 0 ? qlt->BaseToCurrent() : 1;
    const double base = newValue / factor;
    TAbstRawQltList& list = raw.RcpRawQltList();
    list.SetPerformRecalcByDMChange(recalcByDM);
    // The switch belongs to the line's list and outlives this call, so the guard turns it on again
    // on every way out, exceptions included.
    const auto recalcBack = ScopeExit([&list] { list.SetPerformRecalcByDMChange(true); });
    double old;
    if (qltID == RcpIDs::Humidity || qltID == RcpIDs::DryMatter) {
        // The correction keeps the values on dry matter and recomputes the
        // values as fed; without it the values as fed stay.
        old = v->Value() * factor;
        recalcByDM ? v->SetValueInDM(base) : v->SetValue(base);
    } else if (raw.QltByDM()) {
        // The old value is read on the same basis as the new one is written and in the current
        // unit, so an undo can pass it through this method like a typed value.
        old = v->ValueInDM() * factor;
        v->SetValueInDM(base);
    } else {
        old = v->Value() * factor;
        v->SetValue(base);
    }
    const QString qltName = qlt ? qlt->QltShortName() : QString::number(qltID);
    TUndoParams params{{QStringLiteral("RAWID"), raw.RawID()},
                       {QStringLiteral("RCPID"), rcp->RcpID()},
                       {QStringLiteral("QLTID"), qltID}};
    // Humidity and dry matter are undone as they were entered: with or
    // without the correction of the other values.
    if (qltID == RcpIDs::Humidity || qltID == RcpIDs::DryMatter)
        params.insert(QStringLiteral("RECALCBYDM"), recalcByDM);
    FDM.History().RegisterUndo(Fmt(LC("Изменение содержания %s в %s"), qltName, raw.RawShortName()), 33, newValue, old,
                               params);
    // The order matters: values that follow formulas are recomputed first, so that the other
    // recipes receive the results; then every recipe is integrated, and only after that are the
    // cost and the tables brought up to date.
    RecalcRawQltByFormulas(raw, rcp->CurrentQltCalcSystem());
    SyncRawQltWithOtherRcps(raw);
    for (const auto& r : FDM.Recipes())
        r->CalcIntegrals();
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
    RefreshRawQltData();
    return true;
}

void TMultiBlendRawQltTable::SyncRawQltWithOtherRcps(TRcpRaw& raw)
{
    // Hands over the whole list, not just the edited value. Recipes without the raw are passed
    // over, and recalculating the integrals is left to the caller.
    for (const auto& rcp : FDM.Recipes()) {
        if (rcp.get() == raw.Rcp())
            continue;
        if (TRcpRaw* other = rcp->GetRawByID(raw.RawID()))
            other->RcpRawQltList().Assign(raw.RcpRawQltList());
    }
}

void TMultiBlendRawQltTable::SetNestedIngredientPct(int hostRawID, int ingredientRawID, double newValue)
{
    bool registered = false;
    for (const auto& rcp : FDM.Recipes()) {
        TRcpRaw* host = rcp->GetRawByID(hostRawID);
        const TNestedIngredientsList* list = host ? host->NestedIngredientsIfMade() : nullptr;
        const TNestedIngredient* entry = list ? list->GetIngredientByRawID(ingredientRawID) : nullptr;
        if (!entry)
            continue;
        // One step covers all recipes and keeps the share of the first one that has the
        // ingredient; if none has it, no step is registered. The table's figure is 10000 times the
        // stored one: 250 typed is stored as 0.025.
        if (!registered) {
            FDM.History().RegisterUndo(
                Fmt(LC("Изменение %% ввода вложенного ингредиента %s"), entry->Ingredient()->RawShortName()), 32,
                newValue, entry->Pct() * 10000,
                {{QStringLiteral("RAWID"), hostRawID}, {QStringLiteral("NESTEDINGREDIENTID"), ingredientRawID}});
            registered = true;
        }
        host->SetNestedIngredientPct(ingredientRawID, newValue / 10000);
        rcp->CalcIntegrals();
    }
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
    RefreshRawQltData();
}

void TMultiBlendRawQltTable::RawQltCalcByFormulaChange(TField* field)
{
    if (FDM.IsLoading() || FChangingRcpRawQlt || !FDM.ActiveRcp())
        return;
    TRcpRaw* line = FDM.Grids().GetCurrentRaw();
    const int qltID = mdsRawQltData.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    if (!line || !line->RawQltByID(qltID))
        return;
    TMultiBlendEdits::PostEdit(mdsRawQltData);
    SetRawQltCalcByFormula(line->RawID(), qltID, field->AsBoolean() && qltID != 0);
}

void TMultiBlendRawQltTable::SetRawQltCalcByFormula(int rawID, int qltID, bool value)
{
    TRcpRaw* line = FDM.GetRcpRawByID(FDM.ActiveRcp(), rawID);
    TRcpRawQlt* v = line ? line->RawQltByID(qltID) : nullptr;
    if (!v)
        return;
    const TRcpQlt* qlt = FDM.ActiveRcp()->GetQltByID(qltID);
    FDM.History().RegisterUndo(Fmt(LC("Изменение режима задания значение %s (ручной/по формулам) для %s"),
                                   qlt ? qlt->QltShortName() : QString::number(qltID), line->RawShortName()),
                               38, value, v->IsCalcByFormula(),
                               {{QStringLiteral("RAWID"), rawID}, {QStringLiteral("QLTID"), qltID}});
    // Switching the flag off leaves the number as it stands, ready to be typed over. The flag is
    // set before the recalculation, which has to see the value as formula-driven.
    v->SetIsCalcByFormula(value);
    // A value that follows its formula again takes the formula's result now.
    if (value)
        RecalcRawQltByFormulas(*line, FDM.ActiveRcp()->CurrentQltCalcSystem());
    SyncRawQltWithOtherRcps(*line);
    for (const auto& r : FDM.Recipes())
        r->CalcIntegrals();
    FDM.Grids().ShowRecipeChanges();
    RefreshRawQltData();
}

void TMultiBlendRawQltTable::RefreshRawQltData()
{
    BuildRawQltData(FRawSrc, FRawSrcRawID);
}

bool TMultiBlendRawQltTable::ApplyUndo(TAbstUndoRedoItem& item)
{
    const auto param = [&item](const char* name) { return TMultiBlendHistory::UndoParam(item, name); };
    switch (item.PropertyTag()) {
    case 32:
        SetNestedIngredientPct(param("RAWID"), param("NESTEDINGREDIENTID"), TMultiBlendHistory::OldOf<double>(item));
        return true;
    case 33:
        // The step names its recipe, since another one may be active by now. If the line is not
        // found nothing changes, yet the step counts as handled. ApplyRawQltValue is called
        // directly, so the user is not asked again.
        if (TRcpRaw* l = TAbstMultiBlendDM::GetRcpRawByID(FDM.GetRcpByID(param("RCPID")), param("RAWID"))) {
            const auto recalc = item.Params().constFind(QStringLiteral("RECALCBYDM"));
            // RECALCBYDM is recorded for humidity and dry matter only; a step without it runs with
            // the correction on, as the edit itself did.
            ApplyRawQltValue(*l, param("QLTID"), TMultiBlendHistory::OldOf<double>(item),
                             recalc == item.Params().constEnd() || recalc->toBool());
        }
        return true;
    case 38:
        SetRawQltCalcByFormula(param("RAWID"), param("QLTID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    default:
        return false;
    }
}
