// Undo and redo of the module's edits: the history locks itself, calls
// UndoRedoProc with the item whose old value is the one to apply, and swaps
// the values afterwards. The procedure applies the value through the same
// operation that recorded the item; that operation records nothing while
// the history is locked, and leaves the tables as after a user's edit.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

namespace {

// A named integer of the item's bag; a missing one is an error of the bag.
int Param(const TAbstUndoRedoItem& item, const char* name)
{
    const auto it = item.Params().constFind(QLatin1String(name));
    if (it == item.Params().constEnd())
        throw Exception(QStringLiteral("Variable with name \"%1\" not found in param storage").arg(QLatin1String(name)));
    return it->toInt();
}

template <class T>
const T& OldOf(const TAbstUndoRedoItem& item)
{
    return static_cast<const TTypedUndoRedoItem<T>&>(item).OldValue();
}

} // namespace

void TAbstMultiBlendDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    const int tag = item.PropertyTag();
    const auto rcp = [&] { return GetRcpByID(Param(item, "RCPID")); };
    const auto line = [&] { return GetRcpRawByID(rcp(), Param(item, "RAWID")); };
    switch (tag) {
    case 3: {
        // A recipe restored whole from its copy.
        const TRcpUndoCopy* copy = nullptr;
        int rcpID = 0;
        if (auto* multi = dynamic_cast<TMultiobjectUndoRedoItem*>(&item)) {
            copy = dynamic_cast<const TRcpUndoCopy*>(multi->CurrentUndoRedoOldValue());
            rcpID = multi->CurrentUndoRedoID();
        } else if (auto* single = dynamic_cast<TObjectUndoRedoItem*>(&item)) {
            copy = dynamic_cast<const TRcpUndoCopy*>(single->OldValue().get());
            rcpID = copy ? copy->Rcp().RcpID() : 0;
        }
        TMixedFeedRcpData* target = GetRcpByID(rcpID);
        if (!copy || !target)
            return;
        target->SetStrongCopy(true);
        {
            const auto weak = [target] { target->SetStrongCopy(false); };
            try {
                target->Assign(copy->Rcp());
            } catch (...) {
                weak();
                throw;
            }
            weak();
        }
        BuildData(true);
        const int lists = GetUsedPriceListsCount();
        DoAttributeChange(paHotRawList, lists < 2 ? QVariant(GetHotRawListName()) : QVariant(lists));
        return;
    }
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
        DoAttributeChange(paDescription, GetDescription());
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
    case 31:
        ChangeRawPrice(Param(item, "RAWID"), OldOf<double>(item));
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
    case 37:
        SetManualQltCalc(Param(item, "RAWID"), OldOf<bool>(item));
        return;
    case 38:
        SetRawQltCalcByFormula(Param(item, "RAWID"), Param(item, "QLTID"), OldOf<bool>(item));
        return;
    case 39:
        SetQltByDMSate(Param(item, "RAWID"), OldOf<bool>(item));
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
    case 45:
        SetIsOuterDoze(Param(item, "RAWID"), OldOf<bool>(item));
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
