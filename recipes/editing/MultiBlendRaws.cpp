// The raw lines of the module's recipes kept in step: a raw, an archived
// recipe or a nested ingredient comes into every recipe or leaves every
// recipe as one step of the undo history; prices and nutrient values follow
// the price lists. The tables show the change row by row.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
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
    line.SetHotRawListID(0);
    TRcpPriceEntry entry;
    if (hotRawListID != 0 && context.PriceListEntry(hotRawListID, line.RawID(), entry)) {
        if (entry.Raw) {
            line.SetManualQltCalc(entry.Raw->ManualQltCalc());
            line.LoadRawQltFromPriceList(*entry.Raw);
            line.AssignTensorsFrom(*entry.Raw);
        }
        line.SetHotRawListID(hotRawListID);
        line.SetCurrencyID(entry.CurrencyID != 0 ? entry.CurrencyID : 1);
        line.SetCurrencyPrice(entry.CurrencyPrice);
        line.SetRawPrice(entry.Price);
    }
    line.SetModified(false);
}

// Whether the raw grid has a row whose field holds the value (the cursor
// stays where it was).
bool GridHasRow(const TMemTableEh& table, const QString& field, int value)
{
    return table.Active() && value != 0 && !table.Lookup(field, value, field).isNull();
}

} // namespace

// --------------------------------------------------------------- undo items

TMultiobjectUndoRedoItem* TAbstMultiBlendDM::CreateRcpsUndoItem(const QString& text, int tag)
{
    if (FRcpList.empty())
        return nullptr;
    const TUndoRedoProc proc = [this](TAbstUndoRedoItem& item) { UndoRedoProc(item); };
    return FUndoRedoMgr->CreateMultidataAction(text, tag, proc, proc, nullptr);
}

void TAbstMultiBlendDM::ChangeEveryRcp(TMultiobjectUndoRedoItem* item,
                                       const std::function<void(TMixedFeedRcpData&)>& change)
{
    // The list may not change under the walk: the recipes are taken first.
    std::vector<TMixedFeedRcpData*> recipes;
    for (const auto& rcp : FRcpList)
        recipes.push_back(rcp.get());
    for (TMixedFeedRcpData* rcp : recipes) {
        std::unique_ptr<TAbstRcpData> before = item ? rcp->Duplicate() : nullptr;
        change(*rcp);
        if (item)
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(before)), rcp->RcpID());
    }
}

QString TAbstMultiBlendDM::RawShortName(int rawID) const
{
    TRawDct* raws = FHost.Rcp ? FHost.Rcp->RawDct() : nullptr;
    const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    return raw ? raw->RawShortName() : QString();
}

// ------------------------------------------------------------ adding lines

INestedRecipeSource& TAbstMultiBlendDM::NestedRecipes() const
{
    INestedRecipeSource* source = FStore ? FStore->NestedRecipes() : nullptr;
    if (!source)
        throw EMultiBlendError(LC("Рецепты архива недоступны: вложить рецепт нельзя"));
    return *source;
}

TRcpRaw* TAbstMultiBlendDM::AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID,
                                              const TNestedRecipeRead* nested)
{
    // A stored recipe comes in with what it calculated and its selling
    // price; a raw with the price list's row.
    TRcpRaw* line = nested ? AddNestedRecipe(rcp, *nested) : rcp.AddIngredient(rawID, hotRawListID, 0);
    if (!line)
        return nullptr;
    if (!nested && FHost.Rcp)
        TakePriceListRow(*FHost.Rcp, *line, hotRawListID);
    AssignStorageID(*line);
    return line;
}

void TAbstMultiBlendDM::PrepareAddedLine(TMixedFeedRcpData& rcp, TRcpRaw& line)
{
    FConcentrate->JoinAddedLine(line);
    if (const int book = rcp.CurrentQltCalcSystem())
        RecalcRawQltByFormulas(line, book);
}

TRcpRaw* TAbstMultiBlendDM::AddRaw(int rawID, int hotRawListID, double price, bool disableUndoRedo)
{
    TMultiobjectUndoRedoItem* item =
        disableUndoRedo ? nullptr : CreateRcpsUndoItem(Fmt(LC("Добавление сырья %s"), RawShortName(rawID)), rutWholeRecipe);
    TRcpRaw* last = nullptr;
    ChangeEveryRcp(item, [&](TMixedFeedRcpData& rcp) {
        last = AddIngredientToRcp(rcp, rawID, hotRawListID, nullptr);
        if (!last)
            return;
        PrepareAddedLine(rcp, *last);
        if (price != 0)
            last->SetRawPrice(price);
    });
    if (!FRcpList.empty()) {
        ShowRecipeChanges();
        PriceLists().FireHotRawListAttribute();
    }
    return last;
}

TRcpRaw* TAbstMultiBlendDM::AddRcpIngredient(int prodID, int rcpID, int hotRawListID, double prmxConc)
{
    if (rcpID != 0 && GetRcpByID(rcpID))
        throw EMultiBlendError(Fmt(LC("Нельзя добавлять %s в состав самого себя"), KindWord().toLower()));
    if (rcpID == 0 && FActiveRcp && FActiveRcp->GetRawByID(prodID))
        throw EMultiBlendError(
            Fmt(LC("В %sе уже содержится ингредиент с тем же самым типом продукции"), KindWord().toLower()));
    // A stored recipe is read once for every recipe; one the recipes cannot
    // take (open for editing elsewhere, saved by an old version) is refused
    // before anything changes.
    std::optional<TNestedRecipeRead> nested;
    if (rcpID != 0 && !FRcpList.empty())
        nested = CheckNestedRecipe(*FRcpList.front(), NestedRecipes(), prodID, rcpID);
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(Fmt(LC("Добавление сырья %s"), RawShortName(prodID)), rutWholeRecipe);
    TRcpRaw* last = nullptr;
    ChangeEveryRcp(item, [&](TMixedFeedRcpData& rcp) {
        last = AddIngredientToRcp(rcp, prodID, hotRawListID, nested ? &*nested : nullptr);
        if (!last)
            return;
        if (prmxConc != 0) {
            last->SetRawMin(prmxConc);
            last->SetRawMax(prmxConc);
        }
        PrepareAddedLine(rcp, *last);
    });
    if (!FRcpList.empty()) {
        ShowRecipeChanges();
        PriceLists().FireHotRawListAttribute();
    }
    return last;
}

// ---------------------------------------------------------- removing lines

void TAbstMultiBlendDM::RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem)
{
    ChangeEveryRcp(undoItem, [&](TMixedFeedRcpData& rcp) { rcp.RemoveIngredient(rawID, nestedRcpID); });
    ShowRecipeChanges();
    PriceLists().FireHotRawListAttribute();
}

void TAbstMultiBlendDM::DeleteRaw(int rawID)
{
    if (GridHasRow(mdsMultiBlendData, kRawID, rawID))
        RemoveIngredientFromAllRcps(rawID, 0, nullptr);
}

void TAbstMultiBlendDM::DeleteRcpIngredient(int prodID, int rcpID)
{
    if (!GridHasRow(mdsMultiBlendData, kDocID, rcpID))
        return;
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(Fmt(LC("Удаление сырья %s"), RawShortName(prodID)), rutWholeRecipe);
    RemoveIngredientFromAllRcps(prodID, rcpID, item);
}

void TAbstMultiBlendDM::DelCurrRaw()
{
    TMemTableEh& grid = mdsMultiBlendData;
    if (grid.Active() && !grid.IsEmpty() && grid.FieldByName(kRawID).AsInteger() == RcpIDs::VirtualConcentrateRaw)
        Concentrate().SetHasConcentrate(false);
    else
        RemoveRawOfGridRow(true);
}

void TAbstMultiBlendDM::RemoveRawOfGridRow(bool withUndo)
{
    TMemTableEh& grid = mdsMultiBlendData;
    if (!grid.Active() || grid.IsEmpty())
        return;
    const int rawID = grid.FieldByName(kRawID).AsInteger();
    const int docID = grid.FieldByName(kDocID).AsInteger();
    // The row after it keeps the cursor; the last row's goes to the new last.
    const int row = grid.RecNo();
    TMultiobjectUndoRedoItem* item =
        withUndo ? CreateRcpsUndoItem(Fmt(LC("Удаление сырья %s"), RawShortName(rawID)), rutWholeRecipe) : nullptr;
    RemoveIngredientFromAllRcps(rawID, docID > 0 ? docID : 0, item);
    if (grid.Active() && !grid.IsEmpty())
        grid.SetRecNo(std::min(row, grid.RecordCount()));
}

// ------------------------------------------------------- nested ingredients

void TAbstMultiBlendDM::AddNestedIngredient(int rawID, int hostRawID)
{
    if (hostRawID == 0)
        if (const TRcpRaw* current = GetCurrentRaw())
            hostRawID = current->RawID();
    if (hostRawID == 0)
        return;
    QString host = RawShortName(hostRawID);
    if (host.isEmpty())
        host = LC(" Вложенный рецепт");
    RegisterUndo(Fmt(LC("Добавление вложенного ингредиента %s в %s"), RawShortName(rawID), host), 36, rawID, 0,
                 {{QStringLiteral("RAWID"), hostRawID}});
    for (const auto& rcp : FRcpList)
        if (TRcpRaw* line = rcp->GetRawByID(hostRawID))
            line->AddNestedIngredient(rawID);
    BuildRawQltData(rsRcp, hostRawID);
    if (mdsRawQltData.Active())
        mdsRawQltData.Locate(kRawID, rawID);
}

void TAbstMultiBlendDM::RemoveNestedIngredient(int rawID, int hostRawID)
{
    if (hostRawID == 0)
        if (const TRcpRaw* current = GetCurrentRaw())
            hostRawID = current->RawID();
    if (hostRawID == 0)
        return;
    const TRcpRaw* hostLine = GetRcpRawByID(FActiveRcp, hostRawID);
    RegisterUndo(Fmt(LC("Удаление вложенного ингредиента %s из %s"), RawShortName(rawID),
                     hostLine ? hostLine->RawShortName() : QString()),
                 36, 0, rawID, {{QStringLiteral("RAWID"), hostRawID}});
    // Every recipe that holds the host, as the adding did: an undone
    // addition leaves no recipe with the ingredient.
    bool changed = false;
    for (const auto& rcp : FRcpList)
        if (TRcpRaw* line = rcp->GetRawByID(hostRawID)) {
            line->RemoveNestedIngredient(rawID);
            changed = true;
        }
    if (changed)
        ShowRecipeChanges();
}

bool TAbstMultiBlendDM::CurrentRcpRawIsPremix() const
{
    if (FRcpList.empty())
        return false;
    const TRcpRaw* line = GetCurrentRaw();
    return line && line->IsPremix();
}

void TAbstMultiBlendDM::SetRawDisabled(int rcpID, int rawID, bool disabled)
{
    std::vector<TRcpRaw*> lines;
    for (const auto& rcp : FRcpList)
        if (rcpID == 0 || rcp->RcpID() == rcpID)
            if (TRcpRaw* line = rcp->GetRawByID(rawID); line && line->IsDisabledIngredient() != disabled)
                lines.push_back(line);
    if (lines.empty())
        return;
    const QString name = RawShortName(rawID);
    ChangeRcpsAsOneStep(disabled ? Fmt(LC("Исключение ингредиента %s из оптимизации"), name)
                                 : Fmt(LC("Включение ингредиента %s в оптимизацию"), name),
                        [&lines, disabled] {
                            for (TRcpRaw* line : lines)
                                line->SetIsDisabledIngredient(disabled);
                        });
    ShowRecipeChanges();
}

void TAbstMultiBlendDM::DisableRaw(int rcpID, int rawID) { SetRawDisabled(rcpID, rawID, true); }

void TAbstMultiBlendDM::EnableRaw(int rcpID, int rawID) { SetRawDisabled(rcpID, rawID, false); }

// ------------------------------------------------------------------ prices

void TAbstMultiBlendDM::SetRawPriceInAllRcps(int rawID, double newValue)
{
    TRcpRaw* first = nullptr;
    for (const auto& rcp : FRcpList)
        if (TRcpRaw* line = rcp->GetRawByID(rawID); line && !first)
            first = line;
    if (!first)
        return;
    RegisterUndo(Fmt(LC("Изменение цены %s"), first->RawShortName()), 31, newValue, first->RawPrice(),
                 {{QStringLiteral("RAWID"), rawID}});
    ChangeRawInAllRcps(rawID, [newValue](TRcpRaw& line) { line.SetRawPrice(newValue); });
}

bool TAbstMultiBlendDM::RawUsageChanges(const TMixedFeedRcpData* excludedRcp, int rawID, double oldPct,
                                        double newPct) const
{
    double sum = 0;
    for (const auto& rcp : FRcpList)
        if (rcp.get() != excludedRcp)
            if (const TRcpRaw* line = rcp->GetRawByID(rawID))
                sum += line->RawPct();
    return sum == 0 && ((oldPct == 0) != (newPct == 0));
}

bool TAbstMultiBlendDM::VerifyRawQlt(TRaw& raw, bool raiseError) const
{
    QString text;
    if (raw.VerifyQlt(text, FRcpList.empty() ? nullptr : FRcpList.front().get(), nullptr))
        return true;
    if (raiseError && !text.isEmpty())
        throw EMultiBlendError(text);
    return false;
}

bool TAbstMultiBlendDM::ConvertRawQltToTensor(int rawID)
{
    TRcpRaw* line = FActiveRcp ? FActiveRcp->GetRawByID(rawID) : nullptr;
    if (!line || line->VerifyQlt(FActiveRcp, nullptr))
        return false;
    if (!line->RawQltTensorList().IsEmpty())
        throw EMultiBlendError(LC("Матрица ферментов не пуста, продолжение невозможно!"));
    if (!FHost.ConvertRawQltToTensor)
        return false;
    const int beastID = line->BeastList().Count() == 0 ? FActiveRcp->BeastType() : 0;
    // The dose offered is the line's maximum share in g/t.
    double dose = line->RawMax();
    TMeasureDct* measures = FHost.Rcp ? FHost.Rcp->Raws().MeasureDct() : nullptr;
    const TMeasure* percent = measures ? measures->GetByID(kPercent) : nullptr;
    // Percent and g/t are of one kind: their factor is in the direct table.
    if (double coefficient = 0; percent
                                && (percent->TryConvertTo(kGramsPerTonne, true, coefficient)
                                    || percent->TryConvertTo(kGramsPerTonne, false, coefficient)))
        dose *= coefficient;
    if (!FHost.ConvertRawQltToTensor(*line, beastID, dose))
        return false;
    // A step of the history, so that the recipe asks to be saved.
    ChangeRcpsAsOneStep(LC("Конвертировать питательность фермента в матрицу значений"), [&] {
        line->ConvertRawQltListToTensor(FStore ? FStore->Transaction() : nullptr, dose, false);
    });
    ShowRecipeChanges(FActiveRcp);
    return true;
}
