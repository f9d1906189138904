// The raw lines of the module's recipes kept in step: a raw, an archived
// recipe or a nested ingredient comes into every recipe or leaves every
// recipe as one step of the undo history; a raw's price, marks and order
// change in every recipe that holds it, an enzyme line's values become a
// dose-response matrix. The tables show the change row by row.
#include "recipes/editing/MultiBlendRaws.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "recipes/editing/MultiBlendSort.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawFormulas.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <optional>

namespace {

// The units an enzyme's dose is offered in.
constexpr int kPercent = 4;
constexpr int kGramsPerTonne = 20;

const QString kRawID = QStringLiteral("RAW_ID");
const QString kDocID = QStringLiteral("DOC_ID");

// The line takes the price list's row of its raw: values, price, currency
// and the list's id; a list that does not price the raw leaves the line
// without a list.
void TakePriceListRow(IRcpContext& context, TRcpRaw& line, int hotRawListID)
{
    // The list's id is cleared first and set again only once the row is found, so a raw the list
    // does not price keeps no link to it.
    line.SetHotRawListID(0);
    TRcpPriceEntry entry;
    if (hotRawListID != 0 && context.PriceListEntry(hotRawListID, line.RawID(), entry)) {
        // A row may carry a price without nutrient values; the line then keeps the values it has
        // and takes only the price and currency.
        if (entry.Raw) {
            line.SetManualQltCalc(entry.Raw->ManualQltCalc());
            line.LoadRawQltFromPriceList(*entry.Raw);
            line.AssignTensorsFrom(*entry.Raw);
        }
        line.SetHotRawListID(hotRawListID);
        // A row without a currency falls back to currency 1.
        line.SetCurrencyID(entry.CurrencyID != 0 ? entry.CurrencyID : 1);
        line.SetCurrencyPrice(entry.CurrencyPrice);
        line.SetRawPrice(entry.Price);
    }
    // Comes after all the setters, so the line leaves here unmodified whatever they did to the
    // flag: filling it from the price list does not count as an edit.
    line.SetModified(false);
}

// Whether the raw grid has a row whose field holds the value (the cursor
// stays where it was).
bool GridHasRow(const TMemTableEh& table, const QString& field, int value)
{
    // Zero is never looked for, so a caller that passes 0 as the id is told that there is no such
    // row.
    return table.Active() && value != 0 && !table.Lookup(field, value, field).isNull();
}

const TRcpRaw* ActiveRcpRaw(const TAbstMultiBlendDM& dm, int rawID)
{
    // A rawID of 0 stands for the raw under the grid's cursor. The result is null when there is no
    // current row, no active recipe or no such line in it.
    if (rawID == 0) {
        const TRcpRaw* current = dm.Grids().GetCurrentRaw();
        rawID = current ? current->RawID() : 0;
    }
    return rawID != 0 && dm.ActiveRcp() ? TAbstMultiBlendDM::GetRcpRawByID(dm.ActiveRcp(), rawID) : nullptr;
}

// The history keeps an order as text: ids 12, 5, 40 become "12,5,40", which OrderOfText turns back
// into the same ids. SetRawOrder also compares two orders in this form.
QString OrderText(const std::vector<int>& order)
{
    QStringList ids;
    for (const int id : order)
        ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

std::vector<int> OrderOfText(const QString& text)
{
    std::vector<int> order;
    // Empty parts are skipped, so an empty text gives an empty order and not a single id of 0.
    for (const QString& id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        order.push_back(id.toInt());
    return order;
}

int Param(const TAbstUndoRedoItem& item, const char* name)
{
    return TMultiBlendHistory::UndoParam(item, name);
}

} // namespace

// --------------------------------------------------------------- undo items

QString TMultiBlendRaws::RawShortName(int rawID) const
{
    // Used for the texts of the undo steps, so a missing dictionary or an unknown raw gives an
    // empty name and does not stop the operation.
    TRawDct* raws = FDM.Host().Rcp ? FDM.Host().Rcp->RawDct() : nullptr;
    const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    return raw ? raw->RawShortName() : QString();
}

// ------------------------------------------------------------ adding lines

TRcpRaw* TMultiBlendRaws::AddLine(TMixedFeedRcpData& rcp, int rawID, int hotRawListID, const TNestedRecipeRead* nested)
{
    // A stored recipe comes in with what it calculated and its selling
    // price; a raw with the price list's row.
    TRcpRaw* line = nested ? AddNestedRecipe(rcp, *nested) : rcp.AddIngredient(rawID, hotRawListID, 0);
    if (!line)
        return nullptr;
    // A nested recipe brings its own calculated values and price, which the price list's row would
    // overwrite; only a plain raw takes the row.
    if (!nested && FDM.Host().Rcp)
        TakePriceListRow(*FDM.Host().Rcp, *line, hotRawListID);
    FDM.AssignStorageID(*line);
    return line;
}

void TMultiBlendRaws::PrepareAddedLine(TMixedFeedRcpData& rcp, TRcpRaw& line)
{
    // Runs once the line is in the recipe. The formulas are evaluated only if the recipe has a
    // calculation system; with 0 the line keeps the values it came with.
    FDM.Concentrate().JoinAddedLine(line);
    if (const int book = rcp.CurrentQltCalcSystem())
        RecalcRawQltByFormulas(line, book);
}

TRcpRaw* TMultiBlendRaws::AddRaw(int rawID, int hotRawListID, double price, bool disableUndoRedo)
{
    // With undo disabled the change still runs through ChangeEveryRcp, only with a null item, so
    // both ways change the recipes by the same path.
    TMultiobjectUndoRedoItem* item =
        disableUndoRedo
            ? nullptr
            : FDM.History().CreateRcpsUndoItem(Fmt(LC("Добавление сырья %s"), RawShortName(rawID)), rutWholeRecipe);
    TRcpRaw* last = nullptr;
    FDM.History().ChangeEveryRcp(item, [&](TMixedFeedRcpData& rcp) {
        last = FDM.AddIngredientToRcp(rcp, rawID, hotRawListID, nullptr);
        if (!last)
            return;
        PrepareAddedLine(rcp, *last);
        // A price of 0 means none was given and leaves the one from the price list. Set last, a
        // given price replaces that one.
        if (price != 0)
            last->SetRawPrice(price);
    });
    if (!FDM.Recipes().empty()) {
        FDM.Grids().ShowRecipeChanges();
        FDM.PriceLists().FireHotRawListAttribute();
    }
    // This is the line of the recipe visited last, not of the active one; it is null when that
    // recipe took no line or there are no recipes.
    return last;
}

TRcpRaw* TMultiBlendRaws::AddRcpIngredient(int prodID, int rcpID, int hotRawListID, double prmxConc)
{
    // An open recipe cannot become an ingredient, as the ingredient goes into every open recipe
    // and so into itself. Without a stored recipe (rcpID 0) the test is another: the active recipe
    // must not hold the product already.
    if (rcpID != 0 && FDM.GetRcpByID(rcpID))
        throw EMultiBlendError(Fmt(LC("Нельзя добавлять %s в состав самого себя"), FDM.KindWord().toLower()));
    if (rcpID == 0 && FDM.ActiveRcp() && FDM.ActiveRcp()->GetRawByID(prodID))
        throw EMultiBlendError(
            Fmt(LC("В %sе уже содержится ингредиент с тем же самым типом продукции"), FDM.KindWord().toLower()));
    // A stored recipe is read once for every recipe; one the recipes cannot
    // take (open for editing elsewhere, saved by an old version) is refused
    // before anything changes.
    std::optional<TNestedRecipeRead> nested;
    // The check may throw, so it comes before the undo item is created: a refused recipe leaves
    // neither a step nor a half-changed set of recipes. The result is then shared by all the
    // recipes.
    if (rcpID != 0 && !FDM.Recipes().empty())
        nested = CheckNestedRecipe(*FDM.Recipes().front(), FDM.NestedRecipes(), prodID, rcpID);
    TMultiobjectUndoRedoItem* item =
        FDM.History().CreateRcpsUndoItem(Fmt(LC("Добавление сырья %s"), RawShortName(prodID)), rutWholeRecipe);
    TRcpRaw* last = nullptr;
    FDM.History().ChangeEveryRcp(item, [&](TMixedFeedRcpData& rcp) {
        last = FDM.AddIngredientToRcp(rcp, prodID, hotRawListID, nested ? &*nested : nullptr);
        if (!last)
            return;
        // Equal limits pin the share: a concentration of 5 sets both minimum and maximum to 5,
        // leaving the optimiser no range. With 0 the limits stay as the line came with them.
        if (prmxConc != 0) {
            last->SetRawMin(prmxConc);
            last->SetRawMax(prmxConc);
        }
        PrepareAddedLine(rcp, *last);
    });
    if (!FDM.Recipes().empty()) {
        FDM.Grids().ShowRecipeChanges();
        FDM.PriceLists().FireHotRawListAttribute();
    }
    return last;
}

// ---------------------------------------------------------- removing lines

void TMultiBlendRaws::RemoveFromEveryRcp(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem)
{
    // The grid and the price list attribute are refreshed once, after all recipes have lost the
    // line, not recipe by recipe.
    FDM.History().ChangeEveryRcp(undoItem, [&](TMixedFeedRcpData& rcp) { rcp.RemoveIngredient(rawID, nestedRcpID); });
    FDM.Grids().ShowRecipeChanges();
    FDM.PriceLists().FireHotRawListAttribute();
}

void TMultiBlendRaws::DeleteRaw(int rawID)
{
    // Passes no undo item, so this call creates no step of its own; DeleteRawWithUndo is the
    // variant that does.
    if (GridHasRow(FDM.Grids().mdsMultiBlendData, kRawID, rawID))
        FDM.RemoveIngredientFromAllRcps(rawID, 0, nullptr);
}

void TMultiBlendRaws::DeleteRcpIngredient(int prodID, int rcpID)
{
    // The row is searched by the stored recipe's id and not by the product, so a plain raw of the
    // same product does not count as a match, and rcpID 0 ends here.
    if (!GridHasRow(FDM.Grids().mdsMultiBlendData, kDocID, rcpID))
        return;
    TMultiobjectUndoRedoItem* item =
        FDM.History().CreateRcpsUndoItem(Fmt(LC("Удаление сырья %s"), RawShortName(prodID)), rutWholeRecipe);
    FDM.RemoveIngredientFromAllRcps(prodID, rcpID, item);
}

void TMultiBlendRaws::DeleteCurrentRaw()
{
    TMemTableEh& grid = FDM.Grids().mdsMultiBlendData;
    // The virtual concentrate's row stands for a mode of the recipes and not for a raw, so
    // deleting it switches the concentrate off. The other rows go the usual way with an undo step.
    if (grid.Active() && !grid.IsEmpty() && grid.FieldByName(kRawID).AsInteger() == RcpIDs::VirtualConcentrateRaw)
        FDM.Concentrate().SetHasConcentrate(false);
    else
        RemoveRawOfGridRow(true);
}

void TMultiBlendRaws::RemoveRawOfGridRow(bool withUndo)
{
    TMemTableEh& grid = FDM.Grids().mdsMultiBlendData;
    if (!grid.Active() || grid.IsEmpty())
        return;
    const int rawID = grid.FieldByName(kRawID).AsInteger();
    const int docID = grid.FieldByName(kDocID).AsInteger();
    // The row after it keeps the cursor; the last row's goes to the new last.
    const int row = grid.RecNo();
    // The ids and the row number have been copied by now: removing the raw refreshes the grid,
    // after which the cursor may stand on another row.
    TMultiobjectUndoRedoItem* item =
        withUndo ? FDM.History().CreateRcpsUndoItem(Fmt(LC("Удаление сырья %s"), RawShortName(rawID)), rutWholeRecipe)
                 : nullptr;
    FDM.RemoveIngredientFromAllRcps(rawID, docID > 0 ? docID : 0, item);
    // The grid is tested again because the removal may have emptied it. From five rows, deleting
    // row 2 leaves the cursor on 2; deleting row 5 gives min(5, 4) = 4.
    if (grid.Active() && !grid.IsEmpty())
        grid.SetRecNo(std::min(row, grid.RecordCount()));
}

// ------------------------------------------------------- nested ingredients

void TMultiBlendRaws::AddNestedIngredient(int rawID, int hostRawID)
{
    // Host 0 means the raw under the cursor; if there is none, the call ends before a step is
    // registered.
    if (hostRawID == 0)
        if (const TRcpRaw* current = FDM.Grids().GetCurrentRaw())
            hostRawID = current->RawID();
    if (hostRawID == 0)
        return;
    QString host = RawShortName(hostRawID);
    if (host.isEmpty())
        host = LC(" Вложенный рецепт");
    // Tag 36 serves both directions: adding records the ingredient as the new value with 0 as the
    // old one, removing records them the other way round. ApplyUndo tells them apart by the old
    // value.
    FDM.History().RegisterUndo(Fmt(LC("Добавление вложенного ингредиента %s в %s"), RawShortName(rawID), host), 36,
                               rawID, 0, {{QStringLiteral("RAWID"), hostRawID}});
    for (const auto& rcp : FDM.Recipes())
        if (TRcpRaw* line = rcp->GetRawByID(hostRawID))
            line->AddNestedIngredient(rawID);
    // The table is rebuilt for the host after the lines have changed, and the cursor is then put
    // on the new ingredient so that its share can be typed at once.
    FDM.RawQlt().BuildRawQltData(rsRcp, hostRawID);
    if (FDM.RawQlt().mdsRawQltData.Active())
        FDM.RawQlt().mdsRawQltData.Locate(kRawID, rawID);
}

void TMultiBlendRaws::RemoveNestedIngredient(int rawID, int hostRawID)
{
    if (hostRawID == 0)
        if (const TRcpRaw* current = FDM.Grids().GetCurrentRaw())
            hostRawID = current->RawID();
    if (hostRawID == 0)
        return;
    const TRcpRaw* hostLine = FDM.GetRcpRawByID(FDM.ActiveRcp(), hostRawID);
    FDM.History().RegisterUndo(Fmt(LC("Удаление вложенного ингредиента %s из %s"), RawShortName(rawID),
                                   hostLine ? hostLine->RawShortName() : QString()),
                               36, 0, rawID, {{QStringLiteral("RAWID"), hostRawID}});
    // Every recipe that holds the host, as the adding did: an undone
    // addition leaves no recipe with the ingredient.
    bool changed = false;
    for (const auto& rcp : FDM.Recipes())
        if (TRcpRaw* line = rcp->GetRawByID(hostRawID)) {
            line->RemoveNestedIngredient(rawID);
            changed = true;
        }
    if (changed)
        FDM.Grids().ShowRecipeChanges();
}

bool TMultiBlendRaws::CurrentRcpRawIsPremix() const
{
    if (FDM.Recipes().empty())
        return false;
    const TRcpRaw* line = FDM.Grids().GetCurrentRaw();
    return line && line->IsPremix();
}

void TMultiBlendRaws::SetRawDisabled(int rcpID, int rawID, bool disabled)
{
    // The lines are collected first, and only those whose mark differs: if the raw is already in
    // the wanted state everywhere, the history gets no empty step. rcpID 0 takes in every recipe.
    // The change touches marks alone, so the collected pointers stay valid.
    std::vector<TRcpRaw*> lines;
    for (const auto& rcp : FDM.Recipes())
        if (rcpID == 0 || rcp->RcpID() == rcpID)
            if (TRcpRaw* line = rcp->GetRawByID(rawID); line && line->IsDisabledIngredient() != disabled)
                lines.push_back(line);
    if (lines.empty())
        return;
    const QString name = RawShortName(rawID);
    FDM.History().ChangeRcpsAsOneStep(disabled ? Fmt(LC("Исключение ингредиента %s из оптимизации"), name)
                                               : Fmt(LC("Включение ингредиента %s в оптимизацию"), name),
                                      [&lines, disabled] {
                                          for (TRcpRaw* line : lines)
                                              line->SetIsDisabledIngredient(disabled);
                                      });
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendRaws::DisableRaw(int rcpID, int rawID)
{
    SetRawDisabled(rcpID, rawID, true);
}

void TMultiBlendRaws::EnableRaw(int rcpID, int rawID)
{
    SetRawDisabled(rcpID, rawID, false);
}

// ------------------------------------------------------------------ prices

void TMultiBlendRaws::SetPriceInEveryRcp(int rawID, double newValue)
{
    // The recipes may hold different prices, while the step has room for one old value: it is
    // taken from the first recipe that has the raw. An undo writes that price to every recipe
    // through this same method.
    TRcpRaw* first = nullptr;
    for (const auto& rcp : FDM.Recipes())
        if (TRcpRaw* line = rcp->GetRawByID(rawID); line && !first)
            first = line;
    if (!first)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Изменение цены %s"), first->RawShortName()), 31, newValue, first->RawPrice(),
                               {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [newValue](TRcpRaw& line) { line.SetRawPrice(newValue); });
}

bool TMultiBlendRaws::RawUsageChanges(const TMixedFeedRcpData* excludedRcp, int rawID, double oldPct,
                                      double newPct) const
{
    // Tells whether the raw enters or leaves use across the recipes as a whole. With no share in
    // the others, 0 to 5 or 5 to 0 gives true, 3 to 5 gives false; if another recipe uses 2, the
    // answer is false in each case.
    double sum = 0;
    for (const auto& rcp : FDM.Recipes())
        if (rcp.get() != excludedRcp)
            if (const TRcpRaw* line = rcp->GetRawByID(rawID))
                sum += line->RawPct();
    return sum == 0 && ((oldPct == 0) != (newPct == 0));
}

bool TMultiBlendRaws::VerifyRawQlt(TRaw& raw, bool raiseError) const
{
    QString text;
    // The first recipe serves as the context of the check, or null when none is open. A failure
    // throws only if the caller asked for it and the check gave a text; otherwise it is reported
    // as false.
    if (raw.VerifyQlt(text, FDM.Recipes().empty() ? nullptr : FDM.Recipes().front().get(), nullptr))
        return true;
    if (raiseError && !text.isEmpty())
        throw EMultiBlendError(text);
    return false;
}

bool TMultiBlendRaws::ConvertRawQltToTensor(int rawID)
{
    TRcpRaw* line = FDM.ActiveRcp() ? FDM.ActiveRcp()->GetRawByID(rawID) : nullptr;
    // A line that passes VerifyQlt ends here with false: only one that fails the check goes on to
    // the conversion. A filled matrix is refused, so existing values are not overwritten.
    if (!line || line->VerifyQlt(FDM.ActiveRcp(), nullptr))
        return false;
    if (!line->RawQltTensorList().IsEmpty())
        throw EMultiBlendError(LC("Матрица ферментов не пуста, продолжение невозможно!"));
    if (!FDM.Host().ConvertRawQltToTensor)
        return false;
    // The recipe's animal type is passed on only when the line has no animals of its own;
    // otherwise it is 0.
    const int beastID = line->BeastList().Count() == 0 ? FDM.ActiveRcp()->Header().BeastType() : 0;
    // The dose offered is the line's maximum share in g/t.
    double dose = line->RawMax();
    TMeasureDct* measures = FDM.Host().Rcp ? FDM.Host().Rcp->Raws().MeasureDct() : nullptr;
    const TMeasure* percent = measures ? measures->GetByID(kPercent) : nullptr;
    // Percent and g/t are of one kind: their factor is in the direct table.
    if (double coefficient = 0; percent
                                && (percent->TryConvertTo(kGramsPerTonne, true, coefficient)
                                    || percent->TryConvertTo(kGramsPerTonne, false, coefficient)))
        dose *= coefficient;
    // When the host answers false the method returns before the history step, so declining leaves
    // the recipe's history untouched.
    if (!FDM.Host().ConvertRawQltToTensor(*line, beastID, dose))
        return false;
    // A step of the history, so that the recipe asks to be saved.
    FDM.History().ChangeRcpsAsOneStep(LC("Конвертировать питательность фермента в матрицу значений"), [&] {
        line->ConvertRawQltListToTensor(FDM.Store() ? FDM.Store()->Transaction() : nullptr, dose, false);
    });
    FDM.Grids().ShowRecipeChanges(FDM.ActiveRcp());
    return true;
}

TRcpRaw* TMultiBlendRaws::FirstRcpRaw(int& rawID) const
{
    // The parameter works both ways: 0 is replaced by the raw under the cursor, so the caller then
    // records and changes by a real id. The line comes from the first recipe; if that has none,
    // the result is null and the setters below do nothing.
    if (rawID == 0) {
        const TRcpRaw* current = FDM.Recipes().empty() ? nullptr : FDM.Grids().GetCurrentRaw();
        if (!current)
            return nullptr;
        rawID = current->RawID();
    }
    return FDM.Recipes().empty() ? nullptr : FDM.GetRcpRawByID(FDM.Recipes().front().get(), rawID);
}

void TMultiBlendRaws::ChangeRawInAllRcps(int rawID, const std::function<void(TRcpRaw& line)>& change)
{
    for (const auto& rcp : FDM.Recipes())
        if (TRcpRaw* line = rcp->GetRawByID(rawID)) {
            // Only recipes that hold the raw are changed and integrated. The grid and the total
            // cost follow once at the end, when all the integrals are up to date.
            change(*line);
            rcp->CalcIntegrals();
        }
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
}

void TMultiBlendRaws::SetManualQltCalc(int rawID, bool value)
{
    const TRcpRaw* first = FirstRcpRaw(rawID);
    if (!first)
        return;
    // The step is registered before the lines change, because it reads the old mode from the first
    // recipe's line. The setters below keep to the same order.
    FDM.History().RegisterUndo(Fmt(LC("Изменение режима задания показателей питательности (ручной/по формулам) для %s"),
                                   first->RawShortName()),
                               37, value, first->ManualQltCalc(), {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [value](TRcpRaw& line) { line.SetManualQltCalc(value); });
    FDM.RawQlt().RefreshCurrentRawQlt();
}

void TMultiBlendRaws::SetQltByDMSate(int rawID, bool state)
{
    const TRcpRaw* first = FirstRcpRaw(rawID);
    if (!first)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Изменение режима ввода показателей (на СВ или на натуральную влажность) для %s"),
                                   first->RawShortName()),
                               39, state, first->QltByDM(), {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [state](TRcpRaw& line) { line.SetQltByDM(state); });
    // The nutrient table is rebuilt last, so that it reads the lines in their new input mode.
    FDM.RawQlt().RefreshCurrentRawQlt();
}

void TMultiBlendRaws::SetIsOuterDoze(int rawID, bool value)
{
    const TRcpRaw* first = FirstRcpRaw(rawID);
    if (!first)
        return;
    FDM.History().RegisterUndo(Fmt(LC("Изменение режима \"сверх 100%%\" для %s"), first->RawShortName()), 45, value,
                               first->IsOuterDoze(), {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [value](TRcpRaw& line) { line.SetIsOuterDoze(value); });
}

void TMultiBlendRaws::SetIsDavalRaw(int rawID, bool value)
{
    // An undo step like every other mark of a line: without it a recipe
    // whose only change is this mark closed without the question to save.
    const TRcpRaw* first = FirstRcpRaw(rawID);
    if (!first)
        return;
    // ApplyUndo picks this step up under mutDavalRaw, so the number given here has to equal that
    // constant.
    FDM.History().RegisterUndo(Fmt(LC("Изменение признака давальческого сырья для %s"), first->RawShortName()), 61,
                               value, first->IsDavalRaw(), {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [value](TRcpRaw& line) { line.SetIsDavalRaw(value); });
}

bool TMultiBlendRaws::GetIsOuterDoze(int rawID) const
{
    const TRcpRaw* line = ActiveRcpRaw(FDM, rawID);
    return line && line->IsOuterDoze();
}

bool TMultiBlendRaws::GetIsDavalRaw(int rawID) const
{
    const TRcpRaw* line = ActiveRcpRaw(FDM, rawID);
    return line && line->IsDavalRaw();
}

void TMultiBlendRaws::SetRawOrder(const std::vector<int>& rawOrder)
{
    if (FDM.Recipes().empty())
        return;
    const QString old = OrderText(RawOrderOf(*FDM.Recipes().front()));
    const QString wanted = OrderText(rawOrder);
    // A step is registered only if the order differs from the first recipe's, but the order is
    // applied in any case, which also brings recipes that had drifted apart into line.
    if (old != wanted)
        FDM.History().RegisterUndo(LC("Изменение порядка сырья"), TMultiBlendHistory::mutRawOrder, wanted, old);
    ApplyRawOrder(FDM, rawOrder);
}

void TMultiBlendRaws::CopyRawRoundDigits(const TMixedFeedRcpData& from)
{
    // Lines are matched by raw id; a raw missing from the other recipe is passed over. The source
    // recipe is skipped by address, and no undo step is registered here.
    for (const auto& rcp : FDM.Recipes())
        if (rcp.get() != &from)
            for (const auto& line : from.RawList())
                if (TRcpRaw* other = rcp->GetRawByID(line->RawID()))
                    other->SetRoundDigits(line->RoundDigits());
}

void TMultiBlendRaws::DeleteRawWithUndo(int rawID)
{
    if (!FDM.Grids().mdsMultiBlendData.Active()
        || FDM.Grids().mdsMultiBlendData.Lookup(QStringLiteral("RAW_ID"), rawID, QStringLiteral("RAW_ID")).isNull())
        return;
    TMultiobjectUndoRedoItem* item =
        FDM.History().CreateRcpsUndoItem(Fmt(LC("Удаление сырья %s"), RawShortName(rawID)), rutWholeRecipe);
    FDM.RemoveIngredientFromAllRcps(rawID, 0, item);
}

bool TMultiBlendRaws::IsRawDisabled(int rcpID, int rawID) const
{
    if (rcpID != 0) {
        const TRcpRaw* line = FDM.GetRcpRawByID(FDM.GetRcpByID(rcpID), rawID);
        // A raw the recipe does not hold counts as disabled, since it takes no part in the
        // optimisation either. For rcpID 0 the same rule runs over all recipes: one enabled line
        // is enough for false, and no line at all gives true.
        return !line || line->IsDisabledIngredient();
    }
    for (const auto& rcp : FDM.Recipes())
        if (const TRcpRaw* line = rcp->GetRawByID(rawID); line && !line->IsDisabledIngredient())
            return false;
    return true;
}

bool TMultiBlendRaws::ApplyUndo(TAbstUndoRedoItem& item)
{
    // Most steps are undone by calling the setter again with the old value, so recipes, totals and
    // tables are refreshed as after the edit itself. False tells the caller that the tag belongs
    // to another part of the module.
    switch (item.PropertyTag()) {
    case 31:
        // The recorded price is in the recipe's unit: no module's conversion
        // of typed prices applies to it.
        SetPriceInEveryRcp(Param(item, "RAWID"), TMultiBlendHistory::OldOf<double>(item));
        return true;
    case 36:
        // A nested ingredient added (old value 0) or removed.
        if (const int old = TMultiBlendHistory::OldOf<int>(item); old != 0)
            AddNestedIngredient(old, Param(item, "RAWID"));
        else
            RemoveNestedIngredient(static_cast<const TIntegerUndoRedoItem&>(item).Value(), Param(item, "RAWID"));
        return true;
    case 37:
        SetManualQltCalc(Param(item, "RAWID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case 39:
        SetQltByDMSate(Param(item, "RAWID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case 45:
        SetIsOuterDoze(Param(item, "RAWID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case TMultiBlendHistory::mutDavalRaw:
        SetIsDavalRaw(Param(item, "RAWID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case TMultiBlendHistory::mutRawOrder:
        // Calls ApplyRawOrder directly and not SetRawOrder, so the undo itself registers no new
        // step for the order.
        ApplyRawOrder(FDM, OrderOfText(TMultiBlendHistory::OldOf<QString>(item)));
        return true;
    default:
        return false;
    }
}
