/*
 * Adds lines to a recipe from a priced raw or from another recipe, fills a whole recipe from a
 * price list, and reports enzymes that have nothing to act on. A nested recipe is read and checked
 * into a record first and added from that record, so a refusal comes before the receiving recipe
 * changes. Both ways of adding end in the same finishing step, which sets the phytase constraint
 * and runs the formulas, and then clear the line's modified mark. A line whose filling or formulas
 * fail is removed before the exception goes on.
 */
#include "recipes/optimisation/RcpIngredients.h"

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpNestedSource.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRawFormulas.h"
#include "recipes/model/RcpRawQlt.h"

#include <cmath>

namespace {

// Null stands for no lists, no list chosen or no row for the raw; the caller then adds the line
// unpriced.
TPriceListRaw* PriceRow(TPriceListDct* lists, int listID, int rawID)
{
    TPriceListRaw* row = nullptr;
    if (!lists || listID == 0)
        return nullptr;
    lists->GetPriceList(listID); // reads the list's rows on first use
    return lists->TryGetByRawID(listID, rawID, row) ? row : nullptr;
}

// The line takes the list's values of every nutrient the list holds.
void TakeListValues(TRcpRaw& line, TPriceListRaw& row)
{
    TAbstRawQltList& values = row.RawQltList();
    for (const auto& [qltID, value] : values.Items()) {
        if (!value)
            continue;
        // Nutrients the line does not hold are skipped, and those missing from the list keep the
        // value the line already had.
        if (TRcpRawQlt* target = line.RcpRawQltList().GetByID(qltID))
            target->SetValueInBaseUnits(value->Value());
    }
}

// What every added line goes through last: the phytase constraint and the
// recipe's formula book. A failing formula takes the line out again.
void FinishNewLine(TMixedFeedRcpData& rcp, TRcpRaw& line)
{
    // Phytase in the line: the recipe constrains it, in the unit of its doses.
    const TRcpRawQlt* phytase = line.RcpRawQltList().Find(RcpIDs::Phytase);
    if (phytase && phytase->ValueWOFerment() > 0)
        if (TRcpQlt* qlt = rcp.AddQltConstraint(RcpIDs::Phytase))
            qlt->SetCurrentMeasureID(TPhytaseTensorList::PhytaseDoseMeasureID);
    // System 0 runs no formulas, so nothing below can fail for it.
    if (rcp.CurrentQltCalcSystem() == 0)
        return;
    // Kept apart because the line must not be touched once it has been removed.
    const int rawID = line.RawID();
    try {
        RecalcRawQltByFormulas(line, rcp.CurrentQltCalcSystem());
    } catch (...) {
        rcp.RemoveIngredient(rawID, 0);
        throw;
    }
}

// The line carries the nested recipe's calculated values.
void TakeNestedValues(TRcpRaw& line, const std::vector<TNestedRecipeQlt>& values)
{
    TRcpRawQltList& list = line.RcpRawQltList();
    // Cleared first, so a nutrient the nested recipe lacks does not keep a value that came with
    // the new line.
    list.ClearValues();
    for (const TNestedRecipeQlt& row : values) {
        TRcpRawQlt* value = list.GetByID(row.QltID);
        if (!value)
            continue;
        value->LoadFromRec({row.QltID, row.Value, row.ValueInDM, false});
        value->SetValueNative(row.ValueNative);
        value->SetValuePremix(row.ValuePremix);
        value->SetCurrentMeasureID(row.MeasureID);
    }
    list.SetModified(true);
}

bool AllZero(const std::vector<TNestedRecipeQlt>& values)
{
    // Absolute values are summed, so 5 and -5 do not cancel out. An empty list also counts as all
    // zero, which is why the caller tests for that first.
    double sum = 0;
    for (const TNestedRecipeQlt& row : values)
        sum += std::abs(row.Value);
    return sum == 0;
}

// The product of the nested line: the one asked for, else that of the
// stored recipe's row.
int NestedProdID(TMixedFeedRcpData& rcp, const TNestedRecipeHead& head, int prodID)
{
    TProdDct* products = rcp.Context().ProdDct();
    // The requested product is replaced only when the dictionary is there, does not know it, and
    // the stored recipe was found.
    if (products && !products->GetByID(prodID) && head.Found)
        return head.ProdID;
    return prodID;
}

// A recipe stored with values that are all 0 was saved before they were
// kept: refused before any line is made, by the name its line would have.
void RefuseValuesOfAnOldVersion(TMixedFeedRcpData& rcp, int prodID, int nestedRcpID,
                                const std::vector<TNestedRecipeQlt>& values)
{
    if (values.empty() || !AllZero(values))
        return;
    // A temporary line that is never added to the recipe; it only supplies the name for the
    // message.
    TMixedFeedRaw probe(&rcp);
    probe.SetDocID(nestedRcpID);
    probe.SetRawProdID(prodID);
    throw ENestedRecipeRefused(
        Fmt(LC("Рецепт \"%s\" сохранен в старой версии программы и не может быть корректно использован в таком виде. "
               "Пожалуйста, зайдите в него и сохраните вновь."),
            probe.LineName()));
}

// Its additives first, then the nested ingredients of its lines, summed
// into those it has already.
void TakeNestedIngredients(TRcpRaw& line, const std::vector<TNestedRecipeShare>& additives,
                           const std::vector<TNestedRecipeShare>& inner)
{
    TNestedIngredientsList& list = line.NestedIngredients();
    // Runs backwards because each removal shifts the entries after it. An entry without an
    // ingredient has no raw id to remove it by, so it is deleted by position.
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (const TRaw* ingredient = list.Items(i)->Ingredient())
            line.RemoveNestedIngredient(ingredient->RawID());
        else
            list.Delete(i);
    }
    for (const TNestedRecipeShare& share : additives) {
        line.AddNestedIngredient(share.RawID);
        line.SetNestedIngredientPct(share.RawID, share.Pct);
    }
    for (const TNestedRecipeShare& share : inner) {
        const TNestedIngredient* known = list.GetIngredientByRawID(share.RawID);
        // Read before the share is set: an additive at 0.5 met again at 0.2 among the inner
        // ingredients ends at 0.7.
        const double before = known ? known->Pct() : 0;
        line.AddNestedIngredient(share.RawID);
        line.SetNestedIngredientPct(share.RawID, before + share.Pct);
    }
}

} // namespace

namespace {

void RefuseItself(TMixedFeedRcpData& rcp, int nestedRcpID)
{
    if (nestedRcpID == rcp.RcpID())
        throw ENestedRecipeRefused(LC("Нельзя включить в рецепт ссылку на самого себя!"));
}

} // namespace

TNestedRecipeRead CheckNestedRecipe(TMixedFeedRcpData& rcp, INestedRecipeSource& source, int prodID, int nestedRcpID)
{
    // Self-reference and lock are tested first, so a refused recipe is not read at all.
    RefuseItself(rcp, nestedRcpID);
    source.CheckNotLocked(nestedRcpID);
    // Everything is read, and checked, before any recipe changes.
    TNestedRecipeRead nested;
    nested.RcpID = nestedRcpID;
    nested.Head = source.Head(nestedRcpID);
    nested.ProdID = NestedProdID(rcp, nested.Head, prodID);
    nested.Values = source.QltValues(nestedRcpID);
    // Needs the resolved product, which goes into the name shown, and the values; so it follows
    // both.
    RefuseValuesOfAnOldVersion(rcp, nested.ProdID, nestedRcpID, nested.Values);
    nested.Additives = source.Additives(nestedRcpID);
    nested.Inner = source.InnerIngredients(nestedRcpID);
    nested.SellingPrice = source.SellingPrice(nestedRcpID);
    return nested;
}

TRcpRaw* AddNestedRecipe(TMixedFeedRcpData& rcp, INestedRecipeSource& source, int prodID, int nestedRcpID)
{
    return AddNestedRecipe(rcp, CheckNestedRecipe(rcp, source, prodID, nestedRcpID));
}

TRcpRaw* AddNestedRecipe(TMixedFeedRcpData& rcp, const TNestedRecipeRead& nested)
{
    // Tested again because the record may have been read for another recipe than the one it is now
    // added to.
    RefuseItself(rcp, nested.RcpID);
    TRcpRaw* line = rcp.AddIngredient(nested.ProdID, 0, nested.RcpID);
    if (!line)
        return nullptr;
    // The catch below removes the line by this id.
    const int stub = line->RawID();
    try {
        line->SetFeedTypeID(1);
        const TNestedRecipeHead& head = nested.Head;
        // A premix concentration within 1e-6 of 0 counts as not given: 0 with a Concentrate of 5
        // gives 5.
        line->SetPremixConc(std::abs(head.PrmxConc) >= 1e-6 ? head.PrmxConc : head.Concentrate);
        const bool fromProduct = rcp.Context().Settings().TakeNestedRcpExternalIDFromProd;
        TProdDct* products = rcp.Context().ProdDct();
        TProd* prod = products ? products->GetByID(nested.ProdID) : nullptr;
        const QString externalID = fromProduct ? (prod ? prod->ExternalID() : QString()) : head.ExternalID;
        // An empty id never overwrites. The product's id only fills a gap, while the nested
        // recipe's own id replaces what the line has.
        if (!externalID.isEmpty() && (!fromProduct || line->ExternalID().isEmpty()))
            line->SetExternalID(externalID);
        if (!nested.Values.empty())
            TakeNestedValues(*line, nested.Values);
        TakeNestedIngredients(*line, nested.Additives, nested.Inner);
        line->SetRawPrice(nested.SellingPrice);
        // Comes after the nested ingredients are in place, since they can bring enzymes of their
        // own.
        rcp.ResetFermentAdditivity();
    } catch (...) {
        rcp.RemoveIngredient(stub, 0);
        throw;
    }
    // Outside the try block because it removes the line itself when a formula fails; inside, the
    // removal would be attempted twice.
    FinishNewLine(rcp, *line);
    // Last, so that the setters used while filling the line do not leave it marked as changed.
    line->SetModified(false);
    return line;
}

TRcpRaw* AddPricedIngredient(TMixedFeedRcpData& rcp, TPriceListDct* lists, int rawID, int hotRawListID)
{
    TRcpRaw* line = rcp.AddIngredient(rawID, hotRawListID, 0);
    if (!line)
        return nullptr;
    // The list id goes back on only when a price row is found, so a line without one does not
    // refer to the list.
    line->SetHotRawListID(0);
    if (TPriceListRaw* row = PriceRow(lists, hotRawListID, rawID)) {
        line->SetManualQltCalc(row->ManualQltCalc());
        TakeListValues(*line, *row);
        line->SetHotRawListID(hotRawListID);
        line->SetRawPrice(row->Price());
        line->SetCurrencyPrice(row->CurrencyPrice());
        // A row without a currency falls back to currency id 1.
        line->SetCurrencyID(row->PriceCurrencyID() != 0 ? row->PriceCurrencyID() : 1);
    }
    // Runs after the list's values are in, so the formulas start from them and not from the raw's
    // own.
    FinishNewLine(rcp, *line);
    line->SetModified(false);
    return line;
}

void ComposeFromHotRawList(TMixedFeedRcpData& rcp, TPriceListDct* lists, bool fullMode)
{
    rcp.Clear();
    const int listID = rcp.Header().HotRawListID();
    TSubObjectList<TPriceListRaw>* rows = lists && listID != 0 ? lists->GetPriceList(listID) : nullptr;
    if (!rows)
        throw ENoActivePriceList(LC("Отсутствует активный прайс-лист"));
    TRawDct* raws = rcp.Context().RawDct();
    TProd* prod = rcp.Header().CurrProd();
    // The rows in the list's own order.
    std::vector<int> rawIDs;
    // The ids are copied out first because adding a line goes back to the same price list.
    rows->ForEach([&](TPriceListRaw* row) { rawIDs.push_back(row->RawID()); });
    for (int rawID : rawIDs) {
        TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        if (!raw || raw->Blocked())
            continue;
        if (!fullMode) {
            // Outside full mode only raws recommended by the product's norms are taken, so without
            // a current product nothing is added.
            const TRawInputNormValue* norm = prod ? prod->RawInputNorms().GetNormsForRawMaterial(*raw) : nullptr;
            if (!norm || !norm->IsRecomended())
                continue;
        }
        AddPricedIngredient(rcp, lists, rawID, listID);
    }
}

QString DetectUnnecessaryFerments(TMixedFeedRcpData& rcp)
{
    QString text;
    if (!rcp.Sums().FmntInclusion())
        return text;
    const auto test = [&](TRaw& raw) {
        if (!raw.IsFerment() || !raw.FmntAffection().AffExists())
            return;
        const auto& affected = raw.FmntAffection().AffValueDict();
        // One affected raw with a share other than 0 is enough to justify the enzyme, and the test
        // ends there.
        for (const auto& line : rcp.RawList())
            if (affected.count(line->RawID()) && line->RawPct() != 0)
                return;
        // Each message starts with a line break, so a non-empty result does too. An enzyme present
        // both as a line and as a nested ingredient is named twice.
        text += QStringLiteral("\r\n") + Fmt(LC("Для фермента %s в рецепте отсутствует субстрат."), raw.RawName());
    };
    for (const auto& line : rcp.RawList()) {
        test(*line);
        // Nested enzymes are looked at only while the line carrying them has a share.
        if (line->RawPct() > 0)
            for (int i = 0; i < line->NestedIngredients().Count(); ++i)
                if (TRaw* ingredient = line->NestedIngredients().Items(i)->Ingredient())
                    test(*ingredient);
    }
    return text;
}
