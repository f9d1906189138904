// The module's undo and redo: an item's old value is applied through the
// operation that recorded it (the history is locked meanwhile, so nothing
// is recorded again); recipe copies are put back whole.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"

namespace {

// Undo tags of the module's own items.
enum TModuleUndoTag {
    mutRawPrice = 31,
    mutQlt = 34,
    mutRelation = 35,
    mutNestedIngredient = 36,
    mutConcentrate = 40,
    mutOVP = 53,
    mutQltCalcSystem = 56
};

int ParamInt(const TAbstUndoRedoItem& item, const char* name)
{
    return item.Params().value(QString::fromLatin1(name)).toInt();
}

} // namespace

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
        if (item.PropertyTag() == mutOVP)
            rcp->RefreshOutCost();
    }
    ShowRecipeChanges();
    GetTotalCost(false);
    FireHotRawListAttribute();
    if (item.PropertyTag() == mutQltCalcSystem && FActiveRcp)
        DoAttributeChange(paQltCalcSystem, FActiveRcp->CurrentQltCalcSystem());
}

void TAbstMultiBlendDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    switch (item.PropertyTag()) {
    case rutWholeRecipe:
    case mutOVP:
    case mutQltCalcSystem:
        RestoreRcpCopy(item);
        break;
    case mutRawPrice:
        if (auto* typed = dynamic_cast<TDoubleUndoRedoItem*>(&item))
            SetRawPriceInAllRcps(ParamInt(item, "RAWID"), typed->OldValue());
        break;
    case mutNestedIngredient:
        if (auto* typed = dynamic_cast<TIntegerUndoRedoItem*>(&item)) {
            if (typed->OldValue() != 0)
                AddNestedIngredient(typed->OldValue(), ParamInt(item, "RAWID"));
            else
                RemoveNestedIngredient(typed->Value(), ParamInt(item, "RAWID"));
        }
        break;
    case mutQlt:
        if (auto* typed = dynamic_cast<TIntegerUndoRedoItem*>(&item)) {
            if (typed->OldValue() != 0)
                AddRcpQlt(typed->OldValue());
            else
                DeleteRcpQlt(typed->Value());
        }
        break;
    case mutRelation:
        // The value in effect tells which way to go.
        if (auto* typed = dynamic_cast<TBooleanUndoRedoItem*>(&item)) {
            if (typed->Value())
                DeleteRcpRelation(ParamInt(item, "QLTID"), ParamInt(item, "QLTID_2"));
            else
                AddRcpRelation(ParamInt(item, "QLTID"), ParamInt(item, "QLTID_2"));
        }
        break;
    case mutConcentrate:
        if (auto* typed = dynamic_cast<TBooleanUndoRedoItem*>(&item))
            RestoreConcentrate(typed->OldValue(), item.Params().value(QStringLiteral("RAWIDARRAY")));
        break;
    default:
        break;
    }
}
