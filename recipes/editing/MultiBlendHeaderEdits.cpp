// Edits of the header grid, one row per recipe: its number, name, quantity,
// comment, supplementary number, price limits, product and animal kind and
// head number. Each edit changes the recipe of the row and records its undo
// item (the programme module applies the header's own tags); the row is
// posted first, and the tables then show the recipe.
#include "recipes/editing/MultiBlendEdits.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpContext.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"

namespace {

// The column that ties a header row to its recipe. The change handlers find the recipe through
// this id, not through the row's position, so sorting the grid cannot send an edit to another
// recipe.
const QString kRcpID = QStringLiteral("RCP_ID");

} // namespace

// Hangs one guarded OnChange on each editable header column and sets up the delayed refresh after
// a change of calculation mode. The handlers sit on the field objects themselves, so the columns
// have to exist before this runs.
void TMultiBlendEdits::BindHeaderEditHandlers()
{
    TMemTableEh& t = FDM.Grids().mdsRcpQntGridData;
    // The stored lambda keeps its own copy of the member pointer, so it stays valid after this
    // helper has gone out of scope. Each handler gets a recipe that was found, which is why none
    // of them tests for null.
    const auto bind = [this, &t](const char* name, void (TMultiBlendEdits::*handler)(TField*, TMixedFeedRcpData&)) {
        t.FieldByName(QLatin1String(name)).OnChange = [this, handler](TField* f) {
            // Values written while the module loads or while the table's controls are disabled are
            // not a user's edits. Without this test, filling the grid would run the handlers and
            // put undo items in the history.
            if (FDM.IsLoading() || f->DataSet()->ControlsDisabled())
                return;
            TMixedFeedRcpData* rcp = FDM.GetRcpByID(f->DataSet()->FieldByName(kRcpID).AsInteger());
            if (rcp)
                (this->*handler)(f, *rcp);
        };
    };
    bind("RCP_NAME", &TMultiBlendEdits::HeaderNameChange);
    bind("RCP_NUM", &TMultiBlendEdits::HeaderNumChange);
    bind("RCP_QNT", &TMultiBlendEdits::HeaderQntChange);
    bind("RCP_COMMENT", &TMultiBlendEdits::HeaderCommentChange);
    bind("RCP_SUPP_NUMBER", &TMultiBlendEdits::HeaderSuppNumberChange);
    // Both price limits share one handler, which tells them apart by the field name. Renaming the
    // maximum column means changing the comparison there as well.
    bind("RCP_MIN_PRICE", &TMultiBlendEdits::HeaderPriceChange);
    bind("RCP_MAX_PRICE", &TMultiBlendEdits::HeaderPriceChange);
    bind("RCP_PRODTYPE", &TMultiBlendEdits::HeaderProdTypeChange);
    bind("RCP_PROD_ID", &TMultiBlendEdits::HeaderProdChange);
    bind("RCP_BEAST_ID", &TMultiBlendEdits::HeaderBeastChange);
    bind("RCP_HEAD_NUMBER", &TMultiBlendEdits::HeaderHeadNumberChange);
    bind("RCP_CALC_MODE", &TMultiBlendEdits::HeaderCalcModeChange);
    bind("RCP_IS_ECONOMICS", &TMultiBlendEdits::HeaderIsEconomicsChange);
    // A calculation mode changed while its header row was being edited is
    // taken once the grid's edit has finished.
    FPostDelayOnRcpQntCalcMode.setSingleShot(true);
    FPostDelayOnRcpQntCalcMode.setInterval(CalcModePostDelay);
    QObject::connect(&FPostDelayOnRcpQntCalcMode, &QTimer::timeout, [this] {
        FPostDelayOnRcpQntCalcMode.stop();
        // The user may have left the row during the delay, so it is posted only if an edit is
        // still open. The refresh then compares every recipe, since the timer does not know which
        // one changed.
        if (FDM.Grids().mdsRcpQntGridData.IsEditing())
            FDM.Grids().mdsRcpQntGridData.Post();
        FDM.Grids().ShowRecipeChanges();
        FDM.Costs().GetTotalCost(false);
    });
}

// Returns true when an open header edit makes the refresh wait for the timer, and false when the
// caller has to show the change itself. Starting a running timer restarts its interval, so several
// quick changes end in one refresh.
bool TMultiBlendEdits::TakeCalcModeAfterHeaderEdit()
{
    if (!FDM.Grids().mdsRcpQntGridData.IsEditing())
        return false;
    FPostDelayOnRcpQntCalcMode.start();
    return true;
}

// The common end of the header edits: the row is posted first, then the grids are compared with
// the recipe. A null recipe compares all of them, for a change that also shows in cells outside
// the edited recipe's own.
void TMultiBlendEdits::HeaderEditDone(TField* field, TMixedFeedRcpData* rcp)
{
    if (field->DataSet()->IsEditing())
        field->DataSet()->Post();
    FDM.Grids().ShowRecipeChanges(rcp);
}

void TMultiBlendEdits::HeaderNameChange(TField* field, TMixedFeedRcpData& rcp)
{
    // The listener is told before the comparison, so it also hears of an edit that leaves the
    // value as it was, and at this moment the recipe still holds the old name.
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    // Only a real difference makes an undo item. It is recorded before the assignment below,
    // because the old name is read from the recipe itself.
    if (field->AsString() != rcp.Doc().STRNUM)
        FDM.History().RegisterUndo(LC("Изменение наименования рецепта"), TMultiBlendHistory::mutHeaderName,
                                   field->AsString(), rcp.Doc().STRNUM, {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Doc().STRNUM = field->AsString();
    if (OnRcpStrnumChange)
        OnRcpStrnumChange(&rcp);
    // The concentrate line made from this recipe is named after it: the
    // raw grid shows the new name.
    HeaderEditDone(field, nullptr);
}

void TMultiBlendEdits::HeaderNumChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int num = field->AsInteger();
    // Typing the recipe's present number again skips the uniqueness check. A number that fails the
    // check stops here, before the listener, the history or the recipe has seen it.
    if (num != rcp.Header().DOC_NUM() && !FDM.CheckDocNumIsUnique(num)) {
        // The pending edit is dropped before Abort throws, so the row goes back to its stored
        // number instead of staying open with the refused one.
        field->DataSet()->Cancel();
        Abort();
    }
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    if (num == rcp.Header().DOC_NUM())
        return;
    FDM.History().RegisterUndo(LC("Изменение номера рецепта"), 5, num, rcp.Header().DOC_NUM(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Header().SetDOC_NUM(num);
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderQntChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    // An emptied cell counts as 0. Clearing the cell of a recipe whose quantity is already 0
    // therefore changes nothing and returns below.
    const double qnt = field->IsNull() ? 0 : field->AsFloat();
    if (qnt == rcp.Header().ProdQnt())
        return;
    // The old quantity is kept aside because here the recipe is changed before the undo item is
    // recorded.
    const double old = rcp.Header().ProdQnt();
    rcp.Header().SetProdQnt(qnt);
    FDM.History().RegisterUndo(LC("Изменение количества рецепта"), 13, qnt, old,
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    if (FDM.Grids().OnPriceChange)
        FDM.Grids().OnPriceChange();
    // The attribute carries the quantity that the cost part reports, not the number typed, so the
    // recipe must hold its new quantity by now. The loss row follows and the grids come after
    // both, so the refresh already sees their results.
    FDM.Attributes().DoAttributeChange(paProdQnt, FDM.Costs().GetProdQnt());
    ApplyQntToLossRow(rcp, false);
    HeaderEditDone(field, &rcp);
    FDM.Costs().GetTotalCost(false);
}

void TMultiBlendEdits::HeaderCommentChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const QString text = field->AsString();
    if (text == rcp.Header().COMMENT())
        return;
    FDM.History().RegisterUndo(LC("Изменение комментария"), 24, text, rcp.Header().COMMENT(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Header().SetCOMMENT(text);
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderSuppNumberChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const QString text = field->AsString();
    if (text == rcp.Doc().SuppNumber)
        return;
    FDM.History().RegisterUndo(LC("Изменение дополнительного номера рецепта"), 7, text, rcp.Doc().SuppNumber,
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Doc().SuppNumber = text;
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderPriceChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    // The field name picks the limit, the undo text and the tag. Raising a minimum price from 120
    // to 150 records tag 10 with old value 120, and undoing it calls SetMinPrice(120); a maximum
    // goes the same way under tag 11.
    const bool isMax = field->FieldName() == QLatin1String("RCP_MAX_PRICE");
    const double value = field->IsNull() ? 0 : field->AsFloat();
    const double old = isMax ? rcp.MaxPrice() : rcp.MinPrice();
    if (value == old)
        return;
    FDM.History().RegisterUndo(isMax ? LC("Изменение максимальной цены рецепта")
                                     : LC("Изменение минимальной цены рецепта"),
                               isMax ? 11 : 10, value, old, {{QStringLiteral("RCPID"), rcp.RcpID()}});
    isMax ? rcp.SetMaxPrice(value) : rcp.SetMinPrice(value);
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderProdTypeChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const int value = field->AsInteger();
    if (value == rcp.Header().ProdTypeID())
        return;
    // Tags 16, 17 and 18 (feed type, product and animal kind) are undone in ApplyUndo itself and
    // not in UndoHeaderEdit, because their undo also announces an attribute.
    FDM.History().RegisterUndo(LC("Изменение типа комбикорма"), 16, value, rcp.Header().ProdTypeID(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Header().SetProdTypeID(value);
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderProdChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value == rcp.Header().ProdID())
        return;
    FDM.History().RegisterUndo(LC("Изменение типа продукции"), 17, value, rcp.Header().ProdID(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Header().SetProdID(value);
    HeaderEditDone(field, &rcp);
}

// Throws when the animal kind does not fit the recipe's product. A recipe without a product, or
// with a product that names no kind, accepts any id.
void TMultiBlendEdits::CheckBeastOfRcp(const TMixedFeedRcpData& rcp, int beastID) const
{
    const TProd* prod = rcp.Header().CurrProd();
    const TBeast* kind = prod ? prod->Beast() : nullptr;
    if (!kind)
        return;
    const TBeastDct* kinds = FDM.Host().Rcp ? FDM.Host().Rcp->Raws().BeastDct() : nullptr;
    const TBeast* chosen = kinds && beastID != 0 ? kinds->Find(beastID) : nullptr;
    // The product's own kind and the kinds included in it pass. If the product is for poultry,
    // poultry and a subgroup such as layers are accepted and pigs are refused; id 0 or an id not
    // in the dictionary is refused too, since nothing is found for it.
    if (!chosen || !(chosen == kind || chosen->IsIncludedIn(kind)))
        throw EMultiBlendError(Fmt(LC("Недопустимый вид животных. Для данного рецепта допустимым является группа "
                                      "животных \"%s\" и её подгруппы."),
                                   kind->Name()));
}

void TMultiBlendEdits::HeaderBeastChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value == rcp.Header().BeastType())
        return;
    FDM.History().RegisterUndo(LC("Изменение вида животных"), 18, value, rcp.Header().BeastType(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Header().SetBeastType(value);
    HeaderEditDone(field, &rcp);
}

void TMultiBlendEdits::HeaderHeadNumberChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value != rcp.Header().HeadNumber()) {
        // A ration fed in sections counts its heads there.
        if (rcp.IsRacion() && !FDM.RcpSections(rcp).empty()) {
            // The edit is cancelled before the throw, so the row shows the stored head number
            // again when the message appears. An unchanged number does not get this far, even for
            // a ration with sections.
            field->DataSet()->Cancel();
            throw EMultiBlendError(LC("Для данного рациона число голов задано в секциях раздачи кормов"));
        }
        FDM.History().RegisterUndo(LC("Изменение количества голов"), 59, value, rcp.Header().HeadNumber(),
                                   {{QStringLiteral("RCPID"), rcp.RcpID()}});
        rcp.Header().SetHeadNumber(value);
        HeaderEditDone(field, &rcp);
        FDM.Costs().GetTotalCost(false);
    }
    // Here the listener is told after the recipe has changed, and also when the number stayed the
    // same. A refused edit does not reach it, because the throw leaves first.
    if (OnFieldDataChange)
        OnFieldDataChange(field);
}

// Makes the recipe's head number the sum of its sections: sections of 40 and 60 heads give 100.
// Without sections the number entered by hand is left alone.
void TMultiBlendEdits::UpdateHeadNumberFromSections(TMixedFeedRcpData& rcp)
{
    const std::vector<TRcpSection> sections = FDM.RcpSections(rcp);
    if (sections.empty())
        return;
    int sum = 0;
    for (const TRcpSection& s : sections)
        sum += s.HeadNumber;
    if (rcp.Header().HeadNumber() != sum)
        rcp.Header().SetHeadNumber(sum);
    // The attribute and the grids are brought up to date even if the sum did not change, for
    // instance when heads only moved from one section to another.
    FDM.Attributes().DoAttributeChange(paNumberOfHeads, sum);
    FDM.Grids().ShowRecipeChanges(&rcp);
}

void TMultiBlendEdits::HeaderCalcModeChange(TField* field, TMixedFeedRcpData& rcp)
{
    // The recipe records the change of its mode itself and announces it
    // (OnCalcModeChange) once the row is posted.
    PostEdit(*field->DataSet());
    // Only the value 1 means manual; any other value in the cell selects optimization.
    rcp.Calc().SetCalcMode(field->AsInteger() == 1 ? rcmManually : rcmOptimization);
}

void TMultiBlendEdits::HeaderIsEconomicsChange(TField* field, TMixedFeedRcpData& rcp)
{
    // The value is read before the row is posted, and the listener is called last, when the row is
    // posted and the recipe already holds the new flag.
    const bool value = field->AsInteger() == 1;
    PostEdit(*field->DataSet());
    rcp.Header().SetIsEconomics(value);
    if (OnIsEconomicsChange)
        OnIsEconomicsChange(&FDM, value);
}

// Sets the loss percentage of the recipe's price sheet according to the quantity, for one client's
// settings only. For other clients, or for a sheet without a loss item, it does nothing.
void TMultiBlendEdits::ApplyQntToLossRow(TMixedFeedRcpData& rcp, bool bulkStep)
{
    if (!FDM.Host().Rcp || FDM.Host().Rcp->Settings().ClientSignature.toUpper() != QLatin1String("SOLVANE"))
        return;
    TOVPCalculator& sheet = rcp.Prices().OVPCalculator();
    TOVPItem* loss = sheet.FindByFlag(OVPFlags::PctLost);
    if (!loss)
        return;
    const double qnt = FDM.Costs().GetProdQnt();
    // The quantity is the one the cost part reports, not this recipe's own. With bulkStep, 25
    // gives 0.1; without it, 25 gives 0.2. A quantity of 1.5 gives 0.7 either way, and exactly 2
    // already gives 0.2.
    loss->SetArgument(bulkStep && qnt >= 20 ? 0.1 : qnt < 2 ? 0.7 : 0.2);
    // The output cost is worked out again at once, because it depends on the argument just set.
    rcp.Prices().RefreshOutCost();
}

// Writes the old value straight into the recipe instead of through the change handlers, which
// would record a new undo item. The case numbers have to match the tags those handlers register.
void TMultiBlendEdits::UndoHeaderEdit(TAbstUndoRedoItem& item, TMixedFeedRcpData& rcp)
{
    // The header grid's edits of one recipe: the old value back into it.
    switch (item.PropertyTag()) {
    case 5:
        rcp.Header().SetDOC_NUM(TMultiBlendHistory::OldOf<int>(item));
        break;
    case 7:
        rcp.Doc().SuppNumber = TMultiBlendHistory::OldOf<QString>(item);
        break;
    case 10:
        rcp.SetMinPrice(TMultiBlendHistory::OldOf<double>(item));
        break;
    case 11:
        rcp.SetMaxPrice(TMultiBlendHistory::OldOf<double>(item));
        break;
    case 13:
        rcp.Header().SetProdQnt(TMultiBlendHistory::OldOf<double>(item));
        if (FDM.Grids().OnPriceChange)
            FDM.Grids().OnPriceChange();
        FDM.Attributes().DoAttributeChange(paProdQnt, FDM.Costs().GetProdQnt());
        break;
    case 24:
        rcp.Header().SetCOMMENT(TMultiBlendHistory::OldOf<QString>(item));
        break;
    case TMultiBlendHistory::mutHeaderName:
        rcp.Doc().STRNUM = TMultiBlendHistory::OldOf<QString>(item);
        if (OnRcpStrnumChange)
            OnRcpStrnumChange(&rcp);
        break;
    case 59:
        rcp.Header().SetHeadNumber(TMultiBlendHistory::OldOf<int>(item));
        break;
    default:
        // An unknown tag leaves before the refresh, as nothing was changed.
        return;
    }
    FDM.Grids().ShowRecipeChanges(&rcp);
    // Of the edits undone here, only the quantity and the head number have the total cost worked
    // out again, as their handlers do.
    if (item.PropertyTag() == 13 || item.PropertyTag() == 59)
        FDM.Costs().GetTotalCost(false);
}

// Undoes one history item by its tag. True means the tag belongs to this method, even when its
// recipe no longer exists and nothing was changed; false leaves the item to the caller.
bool TMultiBlendEdits::ApplyUndo(TAbstUndoRedoItem& item)
{
    const auto param = [&item](const char* name) { return TMultiBlendHistory::UndoParam(item, name); };
    // The recipe is looked up by the id stored in the item, and only in the cases that need it.
    // Items hold ids and not pointers, so one can outlive its recipe.
    const auto rcp = [&] { return FDM.GetRcpByID(param("RCPID")); };
    const auto line = [&] { return TAbstMultiBlendDM::GetRcpRawByID(rcp(), param("RAWID")); };
    const int tag = item.PropertyTag();
    switch (tag) {
    case 5:
    case 7:
    case 10:
    case 11:
    case 13:
    case 24:
    case 59:
    case TMultiBlendHistory::mutHeaderName:
        if (TMixedFeedRcpData* r = rcp())
            UndoHeaderEdit(item, *r);
        return true;
    case 16:
        if (TMixedFeedRcpData* r = rcp()) {
            r->Header().SetProdTypeID(TMultiBlendHistory::OldOf<int>(item));
            FDM.Grids().ShowRecipeChanges(r);
            // The attribute is announced after the recipe has its old value back, and it is read
            // from the recipe, so listeners get the restored value.
            FDM.Attributes().DoAttributeChange(paProdType, r->Header().ProdTypeID());
        }
        return true;
    case 17:
        if (TMixedFeedRcpData* r = rcp()) {
            r->Header().SetProdID(TMultiBlendHistory::OldOf<int>(item));
            FDM.Grids().ShowRecipeChanges(r);
            FDM.Attributes().DoAttributeChange(paProdID, r->Header().ProdID());
        }
        return true;
    case 18:
        if (TMixedFeedRcpData* r = rcp()) {
            r->Header().SetBeastType(TMultiBlendHistory::OldOf<int>(item));
            FDM.Grids().ShowRecipeChanges(r);
            FDM.Attributes().DoAttributeChange(paBeastID, r->Header().BeastType());
        }
        return true;
    // Each pair of tags shares one call, and the last argument tells which of the two limits gets
    // its old value back. The same holds for the nutrient limits under 28 and 29.
    case 26:
    case 27:
        if (TMixedFeedRcpData* r = rcp())
            SetRcpRawLimit(r, param("RAWID"), TMultiBlendHistory::OldOf<double>(item), tag == 27);
        return true;
    case 28:
    case 29:
        if (TMixedFeedRcpData* r = rcp())
            SetRcpQltLimit(r, param("QLTID"), param("QLTID2"), TMultiBlendHistory::OldOf<double>(item), tag == 29);
        return true;
    case 30:
        ChangeRcpRawPct(line(), TMultiBlendHistory::OldOf<double>(item));
        return true;
    case 41:
        SetRawConcentrated(rcp(), param("RAWID"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case 42:
        SetQltPrintable(param("QLTID"), param("QLTID_2"), TMultiBlendHistory::OldOf<bool>(item));
        return true;
    case 43:
        if (TRcpQlt* q = GetRcpQltByID(rcp(), param("QLTID"), param("QLTID_2"))) {
            q->SetBalanced(TMultiBlendHistory::OldOf<bool>(item));
            // Called without a recipe, so every recipe's cells are compared, not only those of the
            // recipe whose nutrient changed.
            FDM.Grids().ShowRecipeChanges();
        }
        return true;
    case 60:
        SetRawDMValue(line(), TMultiBlendHistory::OldOf<double>(item));
        return true;
    default:
        return false;
    }
}
