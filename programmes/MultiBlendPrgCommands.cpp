// What a programme does over all its recipes at once: the check of their raw
// lists when it opens, the status of the last optimisation, a selling-price
// build-up or loss coefficients of the active recipe given to the others,
// and the raws that no recipe uses dropped after a reload from the price list.
#include "programmes/MultiBlendDataModule.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRaw.h"

#include <set>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Stops at the first recipe whose raw list fails the check and returns one general text for the
// whole programme. What VerifyRawList writes into the string it is given is dropped. An empty
// result means that no recipe failed, which is also the answer for a programme without recipes.
QString TMultiBlendDM::CheckOnOpen()
{
    QString ignored;
    for (const auto& rcp : Recipes())
        if (!rcp->Sums().VerifyRawList(ignored))
            return LC("Кормовая программа содержит рецепты с некорректным сырьем!");
    return QString();
}

void TMultiBlendDM::SetOptimizationStatus(const QStringList& lines, bool onlyActiveRcp, bool limitsGivenUp,
                                         bool limitsBrokenByRounding)
{
    FStatusMsgList = lines;
    FOnlyActiveRcpOptimizationMode = onlyActiveRcp;
    FGlobalRawConstraintRejectedByOptimizer = limitsGivenUp;
    FLimitsBrokenByRounding = limitsBrokenByRounding;
}

// The order of the tests decides the text. With 3 recipes, 2 optimal, 1 with deviations and none
// uncalculated, the first three tests fail and the deviations text is returned. With 3 of 3
// optimal but limitsGivenUp set, no test matches and the text is empty, so the caller's own status
// lines have to tell what happened.
QString TMultiBlendDM::StatusSummaryOf(int recipes, int optimal, int optimalWithDeviations, int notCalculated,
                                       bool limitsGivenUp)
{
    if (recipes > 0 && optimal == recipes && !limitsGivenUp)
        return LC("Получена оптимальная кормовая программа.");
    if (recipes > 0 && notCalculated == recipes)
        return LC("Получение оптимальной кормовой программы невозможно.");
    if (notCalculated > 0)
        return LC("Часть из рецептов кормовой программы невозможно рассчитать!");
    if (optimalWithDeviations > 0)
        return LC("Получена кормовая программа с отклонениями в питательности.");
    return QString();
}

QString TMultiBlendDM::GetStatusMsg() const
{
    // After a run of the active recipe alone, the text is that recipe's own status lines. The
    // programme summary and FStatusMsgList are left out.
    if (FOnlyActiveRcpOptimizationMode)
        return ActiveRcp() ? ActiveRcp()->Calc().StatusMsg().join(kCrLf) : QString();
    int optimal = 0, deviations = 0, notCalculated = 0;
    for (const auto& rcp : Recipes()) {
        // Each comparison adds 0 or 1, so the three counters are filled in one pass.
        optimal += rcp->Calc().CalcState() == rcsRcpOptimal;
        deviations += rcp->Calc().CalcState() == rcsRcpOptimalDelta;
        notCalculated += rcp->Calc().CalcState() == rcsRcpNotCalc;
    }
    // A programme whose rounded recipes break one of its limits is no optimal one.
    QString text = StatusSummaryOf(RcpCount(), optimal, deviations, notCalculated,
                                   FGlobalRawConstraintRejectedByOptimizer || FLimitsBrokenByRounding)
                   + kCrLf;
    for (const QString& line : FStatusMsgList)
        text += line + kCrLf;
    // The recipes' own messages are added only when at least one recipe is not optimal. A recipe
    // without messages gives no line.
    if (optimal != RcpCount())
        for (const auto& rcp : Recipes())
            if (!rcp->Calc().StatusMsg().isEmpty())
                text += Fmt(QStringLiteral("%s: %s"), rcp->Doc().STRNUM, rcp->Calc().StatusMsg().join(QLatin1Char(' ')))
                        + kCrLf;
    return text;
}

// Applies the change to every recipe but the active one, which is the source of the data. With an
// undo item, each recipe is duplicated before and after the change and the pair is filed under its
// RcpID. Without one, no copies are made. The callers here check that there is an active recipe
// first: with none, no recipe would be skipped.
void TMultiBlendDM::ChangeOtherRcps(TMultiobjectUndoRedoItem* undoItem, const std::function<void(TMixedFeedRcpData&)>& change)
{
    TMixedFeedRcpData* active = ActiveRcp();
    for (const auto& rcp : Recipes()) {
        if (rcp.get() == active)
            continue;
        std::unique_ptr<TAbstRcpData> before = undoItem ? rcp->Duplicate() : nullptr;
        change(*rcp);
        if (undoItem)
            History().UndoRedoMgr().AddDataActionToMultiaction(*undoItem, std::make_unique<TRcpUndoCopy>(rcp->Duplicate()),
                                                               std::make_unique<TRcpUndoCopy>(std::move(before)),
                                                               rcp->RcpID());
    }
}

void TMultiBlendDM::OVPDataChange(TMultiobjectUndoRedoItem* undoItem)
{
    if (TMixedFeedRcpData* active = ActiveRcp(); active && ApplyOVPDataForAllRcps())
        ChangeOtherRcps(undoItem, [active](TMixedFeedRcpData& rcp) {
            rcp.Prices().OVPCalculator().Assign(active->Prices().OVPCalculator());
            rcp.Prices().RefreshOutCost();
        });
    // The grids are rebuilt even when nothing was passed on, since the active recipe's own data
    // has changed.
    Grids().BuildData(false);
}

void TMultiBlendDM::ConcentrateOVPDataChange(TMultiobjectUndoRedoItem* undoItem)
{
    TMixedFeedRcpData* active = ActiveRcp();
    if (!active || !ApplyOVPDataForAllRcps() || !active->Prices().ConcOVPCalculator())
        return;
    ChangeOtherRcps(undoItem, [active](TMixedFeedRcpData& rcp) {
        // A recipe without a concentrate calculator has nowhere to take the data and stays as it
        // is.
        if (!rcp.Prices().ConcOVPCalculator())
            return;
        rcp.Prices().ConcOVPCalculator()->Assign(*active->Prices().ConcOVPCalculator());
        rcp.Header().RefreshOVPProdType(rcp.Header().ProdTypeID());
    });
    Grids().BuildData(false);
}

void TMultiBlendDM::UpdateCoeffLost()
{
    TMixedFeedRcpData* active = ActiveRcp();
    if (!active)
        return;
    // Lines are matched by raw id, so a raw that another recipe lacks is passed over there.
    for (const auto& line : active->RawList())
        for (const auto& rcp : Recipes())
            if (rcp.get() != active)
                if (TRcpRaw* same = rcp->GetRawByID(line->RawID()))
                    same->SetCoeffLost(line->CoeffLost());
    Grids().BuildData(false);
}

void TMultiBlendDM::PruneUnusedRaws()
{
    if (RcpCount() == 0)
        return;
    std::vector<int> unused;
    // The candidates are the lines of the first recipe. One non-zero minimum, maximum or share in
    // any recipe keeps the raw in all: a raw at 0 everywhere but with a maximum of 5 in the third
    // recipe stays.
    for (const auto& line : GetRcp(0)->RawList()) {
        const int rawID = line->RawID();
        bool used = false;
        for (const auto& rcp : Recipes())
            if (const TRcpRaw* same = rcp->GetRawByID(rawID))
                used = used || same->RawMin() != 0 || same->RawMax() != 0 || same->RawPct() != 0;
        if (!used)
            unused.push_back(rawID);
    }
    // The removal comes after the search, because it changes the raw list that the loop above
    // walks.
    for (const int rawID : unused)
        RemoveIngredientFromAllRcps(rawID, 0, nullptr);
}
