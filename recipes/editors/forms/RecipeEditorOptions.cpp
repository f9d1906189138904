// The recipe editor's options ("Опции"): whether the native trace elements
// of the raws count in the recipe ("Учитывать нативное содержание БАВ").
#include "recipes/editors/forms/RecipeEditor.h"

#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TfmRecipeEditor::CreateOptionActions()
{
    QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"));
    dxbOptions = rcpMenu ? rcpMenu->addMenu(QStringLiteral("Опции")) : mmMain->addMenu(QStringLiteral("Опции"));
    dxbOptions->setObjectName(QStringLiteral("dxbOptions"));
    acCalcNativeBAV = new QAction(QStringLiteral("Учитывать нативное содержание БАВ"), this);
    acCalcNativeBAV->setObjectName(QStringLiteral("acCalcNativeBAV"));
    acCalcNativeBAV->setCheckable(true);
    // The switch follows the recipes as stored (the first one's).
    acCalcNativeBAV->setChecked(MixDM().RcpCount() == 0 || MixDM().GetRcp(0)->CalcNativeBAV());
    addAction(acCalcNativeBAV);
    dxbOptions->addAction(acCalcNativeBAV);
    connect(acCalcNativeBAV, &QAction::triggered, this, [this](bool checked) {
        PostGridEdits();
        MixDM().AccountingBAV(checked);
        RefreshCostAttributes();
        dgrDDB->viewport()->update();
    });
}
