// The concentrate of the module's rations: the switch that marks the
// concentrated feeds as components and brings in the concentrate line, and
// its undo, which gives the components back line by line.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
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
    TUndoParams params;
    params.insert(QStringLiteral("RAWIDARRAY"), value ? QVariant() : ConcentrateComponents());
    const TUndoRedoProc proc = [this](TAbstUndoRedoItem& item) { UndoRedoProc(item); };
    FUndoRedoMgr->AddDataAction(LC("Изменение режима \"концентрат\""), kConcentrateUndoTag, value, FHasConcentrate, proc,
                                proc, &params);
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
                AddIngredientToRcp(*rcp, RcpIDs::VirtualConcentrateRaw, 0, 0);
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
    for (const auto& rcp : FRcpList)
        rcp->RemoveIngredient(RcpIDs::VirtualConcentrateRaw, 0);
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
