// The concentrate of the module's rations: the switch that marks the
// concentrated feeds as components and brings in the concentrate line, and
// its undo, which gives the components back line by line.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

namespace {

constexpr int kConcentrateUndoTag = 40;
// A concentrated feed has at least this share of dry matter.
constexpr double kConcentrateMinDryMatter = 0.8;

} // namespace

QVariant TAbstMultiBlendDM::ConcentrateComponents() const
{
    // Row i: the raw ids of recipe i's components in line order, padded
    // with 0 to the longest row; null when no line is a component.
    std::vector<std::vector<int>> rows;
    size_t width = 0;
    for (const auto& rcp : FRcpList) {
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
        array.append(QVariant(row));
    }
    return array;
}

void TAbstMultiBlendDM::SetHasConcentrate(bool value)
{
    if (FRcpList.empty() || value == FHasConcentrate)
        return;
    RegisterUndo(LC("Изменение режима \"концентрат\""), kConcentrateUndoTag, value, FHasConcentrate,
                 {{QStringLiteral("RAWIDARRAY"), value ? QVariant() : ConcentrateComponents()}});
    FHasConcentrate = value;
    if (value) {
        for (const auto& rcp : FRcpList) {
            if (!rcp->IsRacion())
                continue;
            for (const auto& line : rcp->RawList())
                if (line->RawID() != RcpIDs::VirtualConcentrateRaw)
                    line->SetConcentrated(line->FeedTypeID() == 1
                                         && line->DryMatterFraction() >= kConcentrateMinDryMatter - 1e-9);
            if (!rcp->GetRawByID(RcpIDs::VirtualConcentrateRaw))
                AddIngredientToRcp(*rcp, RcpIDs::VirtualConcentrateRaw, 0, nullptr);
            rcp->CalcIntegrals();
        }
    } else {
        RemoveConcentrateLine();
    }
    ShowRecipeChanges();
}

void TAbstMultiBlendDM::RemoveConcentrateLine()
{
    // Taking the line out changes no recipe's calculation state.
    std::vector<TCalcState> states;
    for (const auto& rcp : FRcpList)
        states.push_back(rcp->CalcState());
    {
        // The caller shows the recipes once the states are back.
        const auto held = HoldShowing();
        RemoveIngredientFromAllRcps(RcpIDs::VirtualConcentrateRaw, 0, nullptr);
    }
    for (size_t i = 0; i < FRcpList.size(); ++i) {
        FRcpList[i]->SetCalcState(states[i], true);
        FRcpList[i]->SetCalcConcentrates(false);
    }
}

void TAbstMultiBlendDM::RestoreConcentrate(bool value, const QVariant& components)
{
    SetHasConcentrate(value);
    if (!value || components.isNull())
        return;
    const QVariantList rows = components.toList();
    for (int i = 0; i < rows.size() && i < RcpCount(); ++i)
        for (const QVariant& id : rows[i].toList())
            if (id.toInt() != 0)
                if (TRcpRaw* line = GetRcp(i)->GetRawByID(id.toInt()))
                    line->SetConcentrated(true);
    for (const auto& rcp : FRcpList)
        rcp->CalcIntegrals();
    ShowRecipeChanges();
}

QString TAbstMultiBlendDM::ConcFieldGetText(int rawID, bool value)
{
    return rawID == RcpIDs::VirtualConcentrateRaw || !value ? QStringLiteral("False") : QStringLiteral("True");
}

int TAbstMultiBlendDM::SaveConcentrateToArchive()
{
    TMixedFeedRcpData* active = FActiveRcp;
    const TRcpRaw* concLine = active ? active->GetRawByID(RcpIDs::VirtualConcentrateRaw) : nullptr;
    if (!concLine || !FStore || !FHost.Rcp || !FHost.SelectConcentrateProduct)
        return 0;
    int prodID = 0, docGroupID = 0;
    QString comment;
    if (!FHost.SelectConcentrateProduct(prodID, docGroupID, comment))
        return 0;
    if (prodID == 0)
        throw EMultiBlendError(LC("Для сохранения концентрата необходимо указать тип продукции."));
    if (docGroupID == 0)
        throw EMultiBlendError(LC("Для сохранения концентрата необходимо указать папку в архиве."));
    int newID = 0;
    QString number;
    // Everything in one transaction of its own: a step that fails leaves
    // nothing of the concentrate in the archive.
    FStore->InSeparateTransaction([&](TFbTransaction* tran) {
        std::unique_ptr<TMixedFeedRcpData> conc = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(
            *FHost.Rcp, tran, prodID, RcpIDs::DocConcentrate, docGroupID, 0, nullptr, active->HotRawListID());
        conc->SetCOMMENT(comment);
        conc->Clear();
        for (const auto& line : active->RawList()) {
            if (!line->Concentrated() || line->RawPctInConc() == 0)
                continue;
            const bool nested = line->DocID() > 0;
            TRcpRaw* added = conc->AddIngredient(nested ? line->RawProdID() : line->RawID(), 0, nested ? line->DocID() : 0);
            if (!added)
                continue;
            added->LoadRawQltFromPriceList(*line);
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
        conc->SetCalcMode(rcmManually);
        conc->CalcIntegrals();
        conc->SetCalcState(rcsRcpOptimal, true);
        if (const TOVPCalculator* sheet = active->ConcOVPCalculator()) {
            conc->OVPCalculator().Assign(*sheet);
            conc->OVPCalculator().Upsize(conc->RawCost());
            if (TOVPCalculator* concSheet = conc->ConcOVPCalculator()) {
                concSheet->Assign(*sheet);
                concSheet->Upsize(conc->RawCost());
            }
        }
        conc->SetCLIENT_ID(active->CLIENT_ID());
        conc->Doc().ConcentratePercent = concLine->RawPct();
        conc->SetConcentratePercent(concLine->RawPct());
        FStore->Save(*conc);
        newID = conc->RcpID();
        number = conc->Doc().STRNUM;
    });
    if (FHost.BroadcastMessage)
        FHost.BroadcastMessage(ConcentrateSavedMessage, newID, 0);
    if (OnInformation)
        OnInformation(Fmt(LC("Концентрат успешно сохранен в архив с номером %s"), number));
    if (FHost.InvalidateDocumentList)
        FHost.InvalidateDocumentList(RcpIDs::DocConcentrate);
    return newID;
}
