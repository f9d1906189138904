// The concentrate of the module's rations: the switch that marks the
// concentrated feeds as components and brings in the concentrate line, and
// its undo, which gives the components back line by line.
#include "recipes/editing/MultiBlendConcentrate.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

namespace {

// Written into the undo step by SetHasConcentrate and recognised by ApplyUndo. It must differ from
// the tags of other steps, such as 15 to 25, 52, 57 and 58 of the attributes.
constexpr int kConcentrateUndoTag = 40;
// A concentrated feed has at least this share of dry matter.
constexpr double kConcentrateMinDryMatter = 0.8;

} // namespace

// Recipes with components 5, 9 and 7 give the rows (5, 9) and (7, 0). A recipe without components
// still gets its row of zeros, so that row numbers stay equal to recipe numbers.
QVariant TMultiBlendConcentrate::ConcentrateComponents() const
{
    // Row i: the raw ids of recipe i's components in line order, padded
    // with 0 to the longest row; null when no line is a component.
    std::vector<std::vector<int>> rows;
    size_t width = 0;
    for (const auto& rcp : FDM.Recipes()) {
        std::vector<int> ids;
        for (const auto& line : rcp->RawList())
            if (line->Concentrated())
                ids.push_back(line->RawID());
        width = std::max(width, ids.size());
        rows.push_back(std::move(ids));
    }
    if (width == 0)
        return {};
    QVariantList array;
    for (const auto& ids : rows) {
        QVariantList row;
        for (size_t j = 0; j < width; ++j)
            row.append(j < ids.size() ? ids[j] : 0);
        // The explicit QVariant keeps the row as one nested element; appending the list itself
        // would join its ids flat to the array.
        array.append(QVariant(row));
    }
    return array;
}

// Switching on marks the components of each ration and adds the concentrate line; switching off
// takes that line out of every recipe. A repeated value does nothing and leaves no undo step.
void TMultiBlendConcentrate::SetHasConcentrate(bool value)
{
    if (FDM.Recipes().empty() || value == FHasConcentrate)
        return;
    // Recorded before any line changes, while the marks can still be read. The component ids are
    // needed only when switching off, since only the undo of that has to mark lines again.
    FDM.History().RegisterUndo(LC("Изменение режима \"концентрат\""), kConcentrateUndoTag, value, FHasConcentrate,
                               {{QStringLiteral("RAWIDARRAY"), value ? QVariant() : ConcentrateComponents()}});
    FHasConcentrate = value;
    if (value) {
        for (const auto& rcp : FDM.Recipes()) {
            if (!rcp->IsRacion())
                continue;
            // The mark is set or cleared on each line but the concentrate's own, so marks from an
            // earlier state do not survive. The small tolerance lets a share that rounding left at
            // 0.7999999999 pass as 0.8, while 0.799 does not.
            for (const auto& line : rcp->RawList())
                if (line->RawID() != RcpIDs::VirtualConcentrateRaw)
                    line->SetConcentrated(line->FeedTypeID() == 1
                                         && line->DryMatterFraction() >= kConcentrateMinDryMatter - 1e-9);
            // A ration that already has the line keeps it, so it is never added twice here.
            if (!rcp->GetRawByID(RcpIDs::VirtualConcentrateRaw))
                FDM.AddIngredientToRcp(*rcp, RcpIDs::VirtualConcentrateRaw, 0, nullptr);
            rcp->CalcIntegrals();
        }
    } else {
        RemoveConcentrateLine();
    }
    FDM.Grids().ShowRecipeChanges();
}

void TMultiBlendConcentrate::RemoveConcentrateLine()
{
    // Taking the line out changes no recipe's calculation state.
    std::vector<TCalcState> states;
    // Kept by position: recipe i gets states[i] back below, which holds as long as the removal
    // leaves the list of recipes as it is.
    for (const auto& rcp : FDM.Recipes())
        states.push_back(rcp->Calc().CalcState());
    {
        // The caller shows the recipes once the states are back.
        const auto held = FDM.Grids().HoldShowing();
        FDM.RemoveIngredientFromAllRcps(RcpIDs::VirtualConcentrateRaw, 0, nullptr);
    }
    for (size_t i = 0; i < FDM.Recipes().size(); ++i) {
        FDM.Recipes()[i]->Calc().SetCalcState(states[i], true);
        FDM.Recipes()[i]->Options().SetCalcConcentrates(false);
    }
}

// Switching on first marks lines by the feed type and dry matter rule; the saved ids then mark
// lines that rule may pass over, such as a nested recipe marked by JoinAddedLine. Without saved
// ids the switch alone is the whole undo.
void TMultiBlendConcentrate::RestoreConcentrate(bool value, const QVariant& components)
{
    SetHasConcentrate(value);
    if (!value || components.isNull())
        return;
    const QVariantList rows = components.toList();
    for (int i = 0; i < rows.size() && i < FDM.RcpCount(); ++i)
        for (const QVariant& id : rows[i].toList())
            if (id.toInt() != 0)
                if (TRcpRaw* line = FDM.GetRcp(i)->GetRawByID(id.toInt()))
                    line->SetConcentrated(true);
    // The switch calculated before the saved marks were set, so the recipes are calculated once
    // more.
    for (const auto& rcp : FDM.Recipes())
        rcp->CalcIntegrals();
    FDM.Grids().ShowRecipeChanges();
}

// The concentrate's own line reads "False" whatever its value, as it is not one of its own
// components.
QString TMultiBlendConcentrate::ConcFieldGetText(int rawID, bool value)
{
    return rawID == RcpIDs::VirtualConcentrateRaw || !value ? QStringLiteral("False") : QStringLiteral("True");
}

// Builds a new document from the active recipe's component lines and returns its id. The result is
// 0 when there is no concentrate line, a needed service is not set, or the choice of product is
// declined; a choice without product type or folder throws. All this is settled before the
// transaction starts.
int TMultiBlendConcentrate::SaveConcentrateToArchive()
{
    TMixedFeedRcpData* active = FDM.ActiveRcp();
    const TRcpRaw* concLine = active ? active->GetRawByID(RcpIDs::VirtualConcentrateRaw) : nullptr;
    if (!concLine || !FDM.Store() || !FDM.Host().Rcp || !FDM.Host().SelectConcentrateProduct)
        return 0;
    int prodID = 0, docGroupID = 0;
    QString comment;
    if (!FDM.Host().SelectConcentrateProduct(prodID, docGroupID, comment))
        return 0;
    if (prodID == 0)
        throw EMultiBlendError(LC("Для сохранения концентрата необходимо указать тип продукции."));
    if (docGroupID == 0)
        throw EMultiBlendError(LC("Для сохранения концентрата необходимо указать папку в архиве."));
    // Filled inside the transaction and declared outside it, because the new recipe is gone when
    // the lambda ends and the messages below still need both.
    int newID = 0;
    QString number;
    // Everything in one transaction of its own: a step that fails leaves
    // nothing of the concentrate in the archive.
    FDM.Store()->InSeparateTransaction([&](TFbTransaction* tran) {
        std::unique_ptr<TMixedFeedRcpData> conc =
            TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(*FDM.Host().Rcp, tran, prodID, RcpIDs::DocConcentrate,
                                                             docGroupID, 0, nullptr, active->Header().HotRawListID());
        conc->Header().SetCOMMENT(comment);
        conc->Clear();
        for (const auto& line : active->RawList()) {
            if (!line->Concentrated() || line->RawPctInConc() == 0)
                continue;
            // A nested recipe is added by its product and document ids, a plain feed by its raw id
            // with document 0.
            const bool nested = line->DocID() > 0;
            TRcpRaw* added = conc->AddIngredient(nested ? line->RawProdID() : line->RawID(), 0, nested ? line->DocID() : 0);
            if (!added)
                continue;
            added->LoadRawQltFromPriceList(*line);
            // The share within the concentrate becomes the percent of the new document, not the
            // share the line has in the ration.
            added->SetRawPct(line->RawPctInConc());
            added->SetRawPrice(line->RawPrice());
        }
        for (const auto& qlt : active->QltList()) {
            TRcpQlt* target = conc->GetQltByID(qlt->ID());
            if (!target)
                continue;
            target->SetVisible(qlt->Visible());
            target->SetBalanced(qlt->Balanced());
            target->SetPrintable(qlt->Printable());
            conc->InitQltRounding(*target);
        }
        conc->RebuildQltLists();
        conc->Calc().SetCalcMode(rcmManually);
        conc->CalcIntegrals();
        // Set after the calculation, so that this is the state the document is saved with.
        conc->Calc().SetCalcState(rcsRcpOptimal, true);
        // The active recipe's concentrate sheet is copied to the new document and fitted to that
        // document's own raw cost, which needs its lines and prices in place.
        if (const TOVPCalculator* sheet = active->Prices().ConcOVPCalculator()) {
            conc->Prices().OVPCalculator().Assign(*sheet);
            conc->Prices().OVPCalculator().Upsize(conc->RawCost());
            if (TOVPCalculator* concSheet = conc->Prices().ConcOVPCalculator()) {
                concSheet->Assign(*sheet);
                concSheet->Upsize(conc->RawCost());
            }
        }
        conc->Header().SetCLIENT_ID(active->Header().CLIENT_ID());
        // The percent is the concentrate line's share in the ration; the document and the recipe
        // both get it before saving.
        conc->Doc().ConcentratePercent = concLine->RawPct();
        conc->SetConcentratePercent(concLine->RawPct());
        FDM.Store()->Save(*conc);
        newID = conc->RcpID();
        number = conc->Doc().STRNUM;
    });
    // The messages go out after the transaction call has returned, when the id and number are
    // known.
    if (FDM.Host().BroadcastMessage)
        FDM.Host().BroadcastMessage(ConcentrateSavedMessage, newID, 0);
    if (FDM.OnInformation)
        FDM.OnInformation(Fmt(LC("Концентрат успешно сохранен в архив с номером %s"), number));
    if (FDM.Host().InvalidateDocumentList)
        FDM.Host().InvalidateDocumentList(RcpIDs::DocConcentrate);
    return newID;
}

double TMultiBlendConcentrate::ConcentratePercent() const
{
    return FDM.ActiveRcp() ? FDM.ActiveRcp()->ConcentratePercent() : 0;
}

// Concerns the active recipe alone. The old percent is read for the step before it is overwritten;
// the announcement is left to ApplyUndo, since an edit comes from the panel.
void TMultiBlendConcentrate::SetConcentratePercent(double value)
{
    if (!FDM.ActiveRcp() || FDM.ActiveRcp()->ConcentratePercent() == value)
        return;
    FDM.History().RegisterUndo(LC("Изменение процента ввода концентрата"), TMultiBlendHistory::mutConcentratePercent,
                               value, FDM.ActiveRcp()->ConcentratePercent());
    FDM.ActiveRcp()->SetConcentratePercent(value);
}

// A line added while the concentrate is on joins it by feed type or as a nested recipe; the dry
// matter share is not asked, unlike at the switch.
void TMultiBlendConcentrate::JoinAddedLine(TRcpRaw& line) const
{
    if (FDM.IsRacion() && FHasConcentrate && (line.FeedTypeID() == 1 || line.IsNestedRecipe()))
        line.SetConcentrated(true);
}

bool TMultiBlendConcentrate::ApplyUndo(TAbstUndoRedoItem& item)
{
    switch (item.PropertyTag()) {
    case kConcentrateUndoTag:
        // Undoing a switch-off passes true with the saved ids; undoing a switch-on passes false
        // and a null list.
        RestoreConcentrate(TMultiBlendHistory::OldOf<bool>(item), item.Params().value(QStringLiteral("RAWIDARRAY")));
        return true;
    case TMultiBlendHistory::mutConcentratePercent:
        SetConcentratePercent(TMultiBlendHistory::OldOf<double>(item));
        FDM.Attributes().DoAttributeChange(paConcentratePercent, ConcentratePercent());
        return true;
    default:
        return false;
    }
}
