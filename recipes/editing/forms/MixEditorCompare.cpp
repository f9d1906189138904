// The comparison of recipes: each recipe shows only its shares, the
// selected one its shadow prices too. Switching the mode runs the title
// click of a neighbour's percent column and then of the active recipe's, so
// that the columns, the frame and the active recipe are worked out again
// exactly as a click on those titles does.
#include "recipes/editing/forms/AbstMixEditor.h"

#include "platform/grid/DBGridEh.h"

#include <QAction>

bool TfmAbstMixEditor::IsCompareMode() const
{
    return acShowOnlyColPct->isChecked();
}

void TfmAbstMixEditor::RefreshComparisonColumns()
{
    TMixedFeedRcpData* active = ActiveRcp();
    if (!FInitialized || !active)
        return;
    // The recipe after the active one, or before it for the last.
    const int index = FMixDM->IndexOfRcp(active);
    const int neighbour = index + 1 < FMixDM->RcpCount() ? index + 1 : index - 1;
    const int activeID = active->RcpID();
    if (neighbour >= 0 && neighbour != index)
        ClickRcpColumnTitle(FMixDM->GetRcp(neighbour)->RcpID());
    ClickRcpColumnTitle(activeID);
    // A recipe alone has no neighbour to move away to: its columns follow
    // the mode at once all the same.
    SyncRcpColumnsVisibility();
    RefreshGridColumns();
    for (TDBGridEh* grid : {dgrDDB, dgrRcpQM})
        grid->viewport()->update();
}

void TfmAbstMixEditor::ClickRcpColumnTitle(int rcpID)
{
    int index = -1;
    if (!FMixDM->GetRcpByID(rcpID, &index))
        return;
    TColumnEh* column = FColumnsCache.RcpColumn(index, mdstMultiblendData, mbctPercent);
    if (!column || column->Index() <= 0)
        return;
    TitleClick(column);
}

TColumnEh* TfmAbstMixEditor::RcpFrameLastColumn(const TDBGridEh& grid, int rcpIndex) const
{
    const TMultiblendDataSetType type = FColumnsCache.GetGridType(grid);
    if (!IsCompareMode())
        return FColumnsCache.RcpColumn(rcpIndex, type, mbctMaxPercent);
    // Compared, a recipe's block ends with its share (and its dry matter).
    TColumnEh* last = IsRacionMixType(GetMixType()) ? FColumnsCache.RcpColumn(rcpIndex, type, mbctSV) : nullptr;
    return last ? last : FColumnsCache.RcpColumn(rcpIndex, type, mbctPercent);
}
