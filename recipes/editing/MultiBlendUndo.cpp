// Undo and redo of the module's edits: the history locks itself, calls
// UndoRedoProc with the item whose old value is the one to apply, and swaps
// the values afterwards. The procedure applies the value through the same
// operation that recorded the item; that operation records nothing while
// the history is locked, and leaves the tables as after a user's edit.
#include "recipes/editing/MultiBlendHistory.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/editing/MultiBlendSort.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

TMultiBlendHistory::TMultiBlendHistory(TAbstMultiBlendDM& dm) : FDM(dm)
{
    FUndoRedoMgr = std::make_unique<TUndoRedoMgr>(
        [this](const QString& message, const QString& context, int type, TFbTransaction* tran) {
            if (FDM.Host().WriteLog)
                FDM.Host().WriteLog(message, context, type, tran != nullptr);
        });
    FUndoRedoMgr->SetOnGetContext([this](QString& context) { context = FDM.GetContextName(); });
    if (FDM.Store())
        FUndoRedoMgr->SetTransaction(FDM.Store()->Transaction());
}

TUndoRedoProc TMultiBlendHistory::Proc()
{
    return [this](TAbstUndoRedoItem& item) { FDM.UndoRedoProc(item); };
}

void TMultiBlendHistory::ChangeRcpsAsOneStep(const QString& text, const std::function<void()>& change)
{
    std::vector<TMixedFeedRcpData*> recipes;
    for (const auto& rcp : FDM.Recipes())
        recipes.push_back(rcp.get());
    ChangeRcpsAsOneStep(text, recipes, change);
}

void TMultiBlendHistory::ChangeRcpsAsOneStep(const QString& text, const std::vector<TMixedFeedRcpData*>& recipes,
                                             const std::function<void()>& change)
{
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(text, rutWholeRecipe);
    std::vector<std::pair<TMixedFeedRcpData*, std::unique_ptr<TAbstRcpData>>> before;
    for (TMixedFeedRcpData* rcp : recipes)
        before.emplace_back(rcp, rcp->Duplicate());
    try {
        change();
    } catch (...) {
        // A change that fails leaves every recipe as it was (a joint
        // optimisation that a solve cut off).
        for (auto& [rcp, copy] : before)
            if (FDM.IndexOfRcp(rcp) >= 0) {
                const TRcpUndoCopy was(std::move(copy));
                rcp->ApplyUndoCopy(&was);
            }
        FUndoRedoMgr->DropEmptyLast(item);
        throw;
    }
    if (!item)
        return;
    for (auto& [rcp, copy] : before)
        if (FDM.IndexOfRcp(rcp) >= 0)
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(copy)), rcp->RcpID());
}

void TMultiBlendHistory::RecordRcpChange(const QString& text, const TMixedFeedRcpData& rcp,
                                         std::unique_ptr<TAbstRcpData> before)
{
    FUndoRedoMgr->AddDataAction(text, rutWholeRecipe, std::make_shared<TRcpUndoCopy>(rcp.Duplicate()),
                                std::make_shared<TRcpUndoCopy>(std::move(before)), Proc(), Proc(), nullptr);
}

void TMultiBlendHistory::RecordRcpsChange(const QString& text, TRcpCopies before)
{
    TMultiobjectUndoRedoItem* item = before.empty() ? nullptr : CreateRcpsUndoItem(text, rutWholeRecipe);
    if (!item)
        return;
    for (auto& [rcp, copy] : before)
        FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                 std::make_unique<TRcpUndoCopy>(std::move(copy)), rcp->RcpID());
}

int TMultiBlendHistory::UndoParam(const TAbstUndoRedoItem& item, const char* name)
{
    const auto it = item.Params().constFind(QLatin1String(name));
    if (it == item.Params().constEnd())
        throw Exception(QStringLiteral("Variable with name \"%1\" not found in param storage").arg(QLatin1String(name)));
    return it->toInt();
}

void TMultiBlendHistory::RestoreRcpCopy(TAbstUndoRedoItem& item)
{
    const TRcpUndoCopy* copy = nullptr;
    TMixedFeedRcpData* rcp = nullptr;
    if (auto* multi = dynamic_cast<TMultiobjectUndoRedoItem*>(&item)) {
        copy = dynamic_cast<const TRcpUndoCopy*>(multi->CurrentUndoRedoOldValue());
        rcp = FDM.GetRcpByID(multi->CurrentUndoRedoID());
    } else if (auto* object = dynamic_cast<TObjectUndoRedoItem*>(&item)) {
        copy = dynamic_cast<const TRcpUndoCopy*>(object->OldValue().get());
        rcp = copy ? FDM.GetRcpByID(copy->Rcp().RcpID()) : nullptr;
    }
    if (rcp && copy) {
        rcp->Header().SetStrongCopy(true);
        const auto weak = ScopeExit([rcp] { rcp->Header().SetStrongCopy(false); });
        rcp->Assign(copy->Rcp());
        if (item.PropertyTag() == rutOVPAlg)
            rcp->Prices().RefreshOutCost();
    }
    // A step of many recipes is shown and costed once all of them are back:
    // the cost before it is one the user saw, not that of a document half
    // put back.
    if (auto* multi = dynamic_cast<TMultiobjectUndoRedoItem*>(&item);
        multi && multi->CurrentUndoRedoValueIndex() >= 0 && multi->CurrentUndoRedoValueIndex() < multi->Count() - 1)
        return;
    FDM.Grids().ShowRecipeChanges();
    FDM.Costs().GetTotalCost(false);
    FDM.PriceLists().FireHotRawListAttribute();
    if (item.PropertyTag() == 56 && FDM.ActiveRcp())
        FDM.Attributes().DoAttributeChange(paQltCalcSystem, FDM.ActiveRcp()->CurrentQltCalcSystem());
}

void TAbstMultiBlendDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    switch (item.PropertyTag()) {
    case rutWholeRecipe:
    case rutOVPAlg:
    case 56: // nutrient calculation system
        // Recipes put back whole from their copies.
        FParts.History->RestoreRcpCopy(item);
        return;
    default:
        // The parts apply the steps they record; a step none of them knows changes nothing.
        [[maybe_unused]] const bool applied = FParts.Concentrate->ApplyUndo(item) || FParts.Raws->ApplyUndo(item)
                                              || FParts.Qlts->ApplyUndo(item) || FParts.Attributes->ApplyUndo(item)
                                              || FParts.RawQlt->ApplyUndo(item) || FParts.Edits->ApplyUndo(item);
        return;
    }
}

TMultiobjectUndoRedoItem* TMultiBlendHistory::CreateRcpsUndoItem(const QString& text, int tag)
{
    if (FDM.Recipes().empty())
        return nullptr;
    const TUndoRedoProc proc = [this](TAbstUndoRedoItem& item) { FDM.UndoRedoProc(item); };
    return FUndoRedoMgr->CreateMultidataAction(text, tag, proc, proc, nullptr);
}

void TMultiBlendHistory::ChangeEveryRcp(TMultiobjectUndoRedoItem* item,
                                        const std::function<void(TMixedFeedRcpData&)>& change)
{
    // The list may not change under the walk: the recipes are taken first.
    std::vector<TMixedFeedRcpData*> recipes;
    for (const auto& rcp : FDM.Recipes())
        recipes.push_back(rcp.get());
    for (TMixedFeedRcpData* rcp : recipes) {
        std::unique_ptr<TAbstRcpData> before = item ? rcp->Duplicate() : nullptr;
        change(*rcp);
        if (item)
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(before)), rcp->RcpID());
    }
}
