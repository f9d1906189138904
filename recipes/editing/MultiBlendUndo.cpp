// Undo and redo of the module's edits: the history locks itself, calls
// UndoRedoProc with the item whose old value is the one to apply, and swaps
// the values afterwards. The procedure applies the value through the same
// operation that recorded the item; that operation records nothing while
// the history is locked, and leaves the tables as after a user's edit.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/editing/MultiBlendSort.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

namespace {

int Param(const TAbstUndoRedoItem& item, const char* name)
{
    return TAbstMultiBlendDM::UndoParam(item, name);
}

} // namespace

void TAbstMultiBlendDM::ChangeRcpsAsOneStep(const QString& text, const std::function<void()>& change)
{
    TMultiobjectUndoRedoItem* item = CreateRcpsUndoItem(text, rutWholeRecipe);
    std::vector<std::pair<TMixedFeedRcpData*, std::unique_ptr<TAbstRcpData>>> before;
    if (item)
        for (const auto& rcp : FRcpList)
            before.emplace_back(rcp.get(), rcp->Duplicate());
    change();
    if (!item)
        return;
    for (auto& [rcp, copy] : before)
        if (IndexOfRcp(rcp) >= 0)
            FUndoRedoMgr->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                     std::make_unique<TRcpUndoCopy>(std::move(copy)), rcp->RcpID());
}

int TAbstMultiBlendDM::UndoParam(const TAbstUndoRedoItem& item, const char* name)
{
    const auto it = item.Params().constFind(QLatin1String(name));
    if (it == item.Params().constEnd())
        throw Exception(QStringLiteral("Variable with name \"%1\" not found in param storage").arg(QLatin1String(name)));
    return it->toInt();
}

void TAbstMultiBlendDM::RestoreRcpCopy(TAbstUndoRedoItem& item)
{
    const TRcpUndoCopy* copy = nullptr;
    TMixedFeedRcpData* rcp = nullptr;
    if (auto* multi = dynamic_cast<TMultiobjectUndoRedoItem*>(&item)) {
        copy = dynamic_cast<const TRcpUndoCopy*>(multi->CurrentUndoRedoOldValue());
        rcp = GetRcpByID(multi->CurrentUndoRedoID());
    } else if (auto* object = dynamic_cast<TObjectUndoRedoItem*>(&item)) {
        copy = dynamic_cast<const TRcpUndoCopy*>(object->OldValue().get());
        rcp = copy ? GetRcpByID(copy->Rcp().RcpID()) : nullptr;
    }
    if (rcp && copy) {
        rcp->SetStrongCopy(true);
        const auto weak = ScopeExit([rcp] { rcp->SetStrongCopy(false); });
        rcp->Assign(copy->Rcp());
        if (item.PropertyTag() == rutOVPAlg)
            rcp->RefreshOutCost();
    }
    ShowRecipeChanges();
    Costs().GetTotalCost(false);
    PriceLists().FireHotRawListAttribute();
    if (item.PropertyTag() == 56 && FActiveRcp)
        DoAttributeChange(paQltCalcSystem, FActiveRcp->CurrentQltCalcSystem());
}

void TAbstMultiBlendDM::UndoHeaderEdit(TAbstUndoRedoItem& item, TMixedFeedRcpData& rcp)
{
    // The header grid's edits of one recipe: the old value back into it.
    switch (item.PropertyTag()) {
    case 5:
        rcp.SetDOC_NUM(OldOf<int>(item));
        break;
    case 7:
        rcp.Doc().SuppNumber = OldOf<QString>(item);
        break;
    case 10:
        rcp.SetMinPrice(OldOf<double>(item));
        break;
    case 11:
        rcp.SetMaxPrice(OldOf<double>(item));
        break;
    case 13:
        rcp.SetProdQnt(OldOf<double>(item));
        if (OnPriceChange)
            OnPriceChange();
        DoAttributeChange(paProdQnt, Costs().GetProdQnt());
        break;
    case 24:
        rcp.SetCOMMENT(OldOf<QString>(item));
        break;
    case mutHeaderName:
        rcp.Doc().STRNUM = OldOf<QString>(item);
        if (OnRcpStrnumChange)
            OnRcpStrnumChange(&rcp);
        break;
    case 59:
        rcp.SetHeadNumber(OldOf<int>(item));
        break;
    default:
        return;
    }
    ShowRecipeChanges(&rcp);
    if (item.PropertyTag() == 13 || item.PropertyTag() == 59)
        Costs().GetTotalCost(false);
}

void TAbstMultiBlendDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    // The parts apply the steps they record.
    if (FConcentrate->ApplyUndo(item) || FRaws->ApplyUndo(item) || FQlts->ApplyUndo(item))
        return;
    const int tag = item.PropertyTag();
    const auto rcp = [&] { return GetRcpByID(Param(item, "RCPID")); };
    const auto line = [&] { return GetRcpRawByID(rcp(), Param(item, "RAWID")); };
    switch (tag) {
    case rutWholeRecipe:
    case rutOVPAlg:
    case 56: // nutrient calculation system
        // Recipes put back whole from their copies.
        RestoreRcpCopy(item);
        return;
    case 5:
    case 7:
    case 10:
    case 11:
    case 13:
    case 24:
    case 59:
    case mutHeaderName:
        if (TMixedFeedRcpData* r = rcp())
            UndoHeaderEdit(item, *r);
        return;
    case 15:
        SetClientID(OldOf<int>(item));
        return;
    case 16:
        if (TMixedFeedRcpData* r = rcp()) {
            r->SetProdTypeID(OldOf<int>(item));
            ShowRecipeChanges(r);
            DoAttributeChange(paProdType, r->ProdTypeID());
        }
        return;
    case 17:
        if (TMixedFeedRcpData* r = rcp()) {
            r->SetProdID(OldOf<int>(item));
            ShowRecipeChanges(r);
            DoAttributeChange(paProdID, r->ProdID());
        }
        return;
    case 18:
        if (TMixedFeedRcpData* r = rcp()) {
            r->SetBeastType(OldOf<int>(item));
            ShowRecipeChanges(r);
            DoAttributeChange(paBeastID, r->BeastType());
        }
        return;
    case 19:
        SetFmntAddMatrix(OldOf<int>(item));
        DoAttributeChange(paFmntAddMX, FmntAddMatrixID());
        return;
    case 20:
        SetPhytaseTensorListVersion(OldOf<int>(item));
        DoAttributeChange(paPhytaseTensorListVersion, OldOf<int>(item));
        BuildData(true);
        return;
    case 21:
        SetStatus(OldOf<int>(item));
        DoAttributeChange(paRcpStatus, OldOf<int>(item));
        return;
    case 22:
        SetHumidityNormalisation(OldOf<int>(item));
        DoAttributeChange(paHumidityNormalisation, OldOf<int>(item));
        return;
    case 23:
        SetDescription(OldOf<QString>(item));
        return;
    case 25:
        SetEnterpriseID(OldOf<int>(item));
        return;
    case 26:
    case 27:
        if (TMixedFeedRcpData* r = rcp())
            SetRcpRawLimit(r, Param(item, "RAWID"), OldOf<double>(item), tag == 27);
        return;
    case 28:
    case 29:
        if (TMixedFeedRcpData* r = rcp())
            SetRcpQltLimit(r, Param(item, "QLTID"), Param(item, "QLTID2"), OldOf<double>(item), tag == 29);
        return;
    case 30:
        ChangeRcpRawPct(line(), OldOf<double>(item));
        return;
    case 32:
        SetNestedIngredientPct(Param(item, "RAWID"), Param(item, "NESTEDINGREDIENTID"), OldOf<double>(item));
        return;
    case 33:
        if (TRcpRaw* l = line()) {
            const auto recalc = item.Params().constFind(QStringLiteral("RECALCBYDM"));
            ApplyRawQltValue(*l, Param(item, "QLTID"), OldOf<double>(item),
                             recalc == item.Params().constEnd() || recalc->toBool());
        }
        return;
    case 38:
        SetRawQltCalcByFormula(Param(item, "RAWID"), Param(item, "QLTID"), OldOf<bool>(item));
        return;
    case 41:
        SetRawConcentrated(rcp(), Param(item, "RAWID"), OldOf<bool>(item));
        return;
    case 42:
        SetQltPrintable(Param(item, "QLTID"), Param(item, "QLTID_2"), OldOf<bool>(item));
        return;
    case 43:
        if (TRcpQlt* q = GetRcpQltByID(rcp(), Param(item, "QLTID"), Param(item, "QLTID_2"))) {
            q->SetBalanced(OldOf<bool>(item));
            ShowRecipeChanges();
        }
        return;
    case 52:
        SetMixerVolume(OldOf<double>(item));
        DoAttributeChange(paMixerVolume, OldOf<double>(item));
        return;
    case 57:
        SetHeadNumber(OldOf<int>(item));
        DoAttributeChange(paNumberOfHeads, HeadNumber());
        return;
    case 58:
        SetDaysOfFeeding(OldOf<int>(item));
        DoAttributeChange(paDaysOfFeeding, DaysOfFeeding());
        return;
    case 60:
        SetRawDMValue(line(), OldOf<double>(item));
        return;
    default:
        return;
    }
}
