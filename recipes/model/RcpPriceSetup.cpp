/*
 * Opens the windows for the selling-price sheets and a raw's loss coefficient, and records an
 * accepted sheet as an undo entry. The two sheet functions fill a TOVPSheetSetup and pass it to
 * SetupSheet, which copies the recipe, runs the window, refreshes the selling price if asked and
 * stores both copies in the history. The loss coefficient gets no undo entry here; its change is
 * announced through the recipe's callback.
 */
#include "recipes/model/RcpPriceSetup.h"

#include "localisation/LCStrings.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpKinds.h"

namespace {

bool SetupSheet(TMixedFeedRcpData& rcp, const TOVPSheetSetup& setup, bool refreshOutCost, const QString& description,
                TMultiobjectUndoRedoItem** undoItem, TUndoRedoProc undoProc)
{
    if (undoItem)
        *undoItem = nullptr;
    IRcpViews* views = rcp.Context().Views();
    if (!views || !setup.Calculator)
        return false;
    // Copied before the window opens, because the setup points at the live recipe and calculator.
    std::unique_ptr<TAbstRcpData> before = rcp.Duplicate();
    if (!views->EditOVPSheet(setup))
        return false;
    // Done before the second copy is made, so redo brings back the new selling price as well.
    if (refreshOutCost)
        rcp.Prices().RefreshOutCost();
    TUndoRedoMgr* history = rcp.Calc().UndoRedoMgr();
    // An accepted sheet without a history still returns true, with undoItem left null.
    if (!history)
        return true;
    // The default procedure holds a bare pointer: the recipe must outlive the undo entry.
    if (!undoProc)
        undoProc = [target = &rcp](TAbstUndoRedoItem& item) { target->UndoRedoProc(item); };
    TMultiobjectUndoRedoItem* item = history->CreateMultidataAction(description, rutOVPAlg, undoProc, undoProc, nullptr);
    if (item)
        history->AddDataActionToMultiaction(*item, std::make_unique<TRcpUndoCopy>(rcp.Duplicate()),
                                            std::make_unique<TRcpUndoCopy>(std::move(before)), rcp.RcpID());
    if (undoItem)
        *undoItem = item;
    return true;
}

} // namespace

bool SetupOVPAlg(TMixedFeedRcpData& rcp, TMultiobjectUndoRedoItem** undoItem, TUndoRedoProc undoProc)
{
    const TOVPSheetSetup setup{rcp.DocTypeID(), &rcp, rcp.Doc().OVPAlgTemplateID, rcp.RawCost(),
                               &rcp.Prices().OVPCalculator()};
    return SetupSheet(rcp, setup, true, LC("Изменение алгоритма расчета цены"), undoItem, std::move(undoProc));
}

bool SetupConcOVPAlg(TMixedFeedRcpData& rcp, TMultiobjectUndoRedoItem** undoItem, TUndoRedoProc undoProc)
{
    const TOVPSheetSetup setup{RcpIDs::DocConcentrate, &rcp, rcp.Doc().ConcOVPAlgTemplateID, rcp.Sums().RawCostInConc(),
                               rcp.Prices().ConcOVPCalculator()};
    return SetupSheet(rcp, setup, false, LC("Изменение алгоритма расчета цены концентрата"), undoItem, std::move(undoProc));
}

bool SetupRawCoeffLoss(TMixedFeedRcpData& rcp, int rawID)
{
    IRcpViews* views = rcp.Context().Views();
    if (!views || !views->EditRawCoeffLoss(rcp, rawID))
        return false;
    if (rcp.OnRawCoeffLossChnage)
        rcp.OnRawCoeffLossChnage(rawID);
    return true;
}
