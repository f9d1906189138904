// The mix editor's set-up command of its active recipe's raw losses
// ("Процент потерь"): the loss window of the recipe for the current raw,
// offered while losses are kept per raw and the program lends the recipes
// their windows.
#include "recipes/editing/forms/MixEditorCommands.h"

#include "localisation/LCStrings.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpPriceSetup.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QMenu>

void TMixEditorCommands::CreateSetupActions()
{
    acRawCoeffLoss = new QAction(LC("Процент потерь"), &FEditor);
    acRawCoeffLoss->setObjectName(QStringLiteral("acRawCoeffLoss"));
    acRawCoeffLoss->setShortcutContext(Qt::WindowShortcut);
    FEditor.addAction(acRawCoeffLoss);
    mnuRaws->insertAction(acCustomSortRcpRawList, acRawCoeffLoss);
    connect(acRawCoeffLoss, &QAction::triggered, this, [this] { Run([this] { SetupRawCoeffLoss(); }); });
}

void TMixEditorCommands::UpdateSetupActions()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    const bool offered = rcp && rcp->Context().Settings().PctLostByRaw && rcp->Context().Views();
    acRawCoeffLoss->setEnabled(offered);
    acRawCoeffLoss->setVisible(offered);
}

void TMixEditorCommands::SetupRawCoeffLoss()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    FEditor.PostGridEdits();
    const TRcpRaw* line = FEditor.MixDM().Grids().GetCurrentRaw();
    if (::SetupRawCoeffLoss(*rcp, line ? line->RawID() : 0))
        RefreshAfterEdit();
}
