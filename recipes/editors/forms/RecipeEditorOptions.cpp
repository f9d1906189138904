// The recipe editor's options ("Опции"): whether the recipes show and count
// the effect of enzymes, whether the native trace elements of the raws
// count, whether cost differences run from the opening of the recipe, and
// whether the balanced nutrients head the nutrient grid.
#include "recipes/editors/forms/RecipeEditor.h"

#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpKinds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* TfmRecipeEditor::NewOption(const char* name, const QString& caption, std::function<void(bool checked)> apply)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(true);
    addAction(action);
    dxbOptions->addAction(action);
    connect(action, &QAction::triggered, this, [this, apply = std::move(apply)](bool checked) {
        PostGridEdits();
        apply(checked);
    });
    return action;
}

void TfmRecipeEditor::CreateOptionActions()
{
    QMenu* rcpMenu = mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"));
    dxbOptions = rcpMenu ? rcpMenu->addMenu(LC("Опции")) : mmMain->addMenu(LC("Опции"));
    dxbOptions->setObjectName(QStringLiteral("dxbOptions"));
    // The recipes' values change with the first three: the costs and the
    // grids are shown again.
    const auto repaint = [this] {
        RefreshCostAttributes();
        dgrDDB->viewport()->update();
    };
    acShowQltFmnt = NewOption("acShowQltFmnt", LC("Показывать воздействие ферментов"),
                              [this](bool checked) { MixDM().Qlts().ShowRcpQltFmnt(checked); });
    acCalcFmntAffection =
        NewOption("acCalcFmntAffection", LC("Учет воздействия ферментов"), [this, repaint](bool checked) {
            MixDM().Qlts().AccountingFmnt(checked);
            repaint();
        });
    acCalcNativeBAV =
        NewOption("acCalcNativeBAV", LC("Учитывать нативное содержание БАВ"), [this, repaint](bool checked) {
            MixDM().Qlts().AccountingBAV(checked);
            repaint();
        });
    acShowDeltaPriceSinceRcpOpen =
        NewOption("acShowDeltaPriceSinceRcpOpen", LC("Показывать разницу в цене с момента открытия рецепта"),
                  [this](bool checked) {
                      if (OnShowDeltaPriceSinceRcpOpenChange)
                          OnShowDeltaPriceSinceRcpOpenChange(checked);
                      MixDM().Costs().SetShowDeltaPriceSinceRcpOpen(checked);
                      RefreshCostAttributes();
                  });
    acSortingBalansedQltFirst =
        NewOption("acSortingBalansedQltFirst", LC("Балансируемые показатели питательности в начало списка"),
                  [this](bool checked) {
                      if (OnSortingBalansedQltFirstChange)
                          OnSortingBalansedQltFirstChange(checked);
                      MixDM().Grids().SetSortingBalansedQltFirst(checked);
                  });
    LoadViewSettings();
    SyncOptionActions();
}

void TfmRecipeEditor::LoadViewSettings()
{
    // The user's own choices, as the program holds them.
    acShowDeltaPriceSinceRcpOpen->setChecked(MixDM().Costs().ShowDeltaPriceSinceRcpOpen());
    acSortingBalansedQltFirst->setChecked(MixDM().Grids().SortingBalansedQltFirst());
}

void TfmRecipeEditor::ApplyViewSettings()
{
    if (OnShowDeltaPriceSinceRcpOpenChange)
        OnShowDeltaPriceSinceRcpOpenChange(acShowDeltaPriceSinceRcpOpen->isChecked());
}

void TfmRecipeEditor::ShowOptionStates()
{
    // The switches the recipes keep, as they are now (after an undo).
    if (MixDM().RcpCount() == 0)
        return;
    const TMixedFeedRcpData& first = *MixDM().GetRcp(0);
    acShowQltFmnt->setChecked(!first.PrintQltWOFmnt());
    acCalcFmntAffection->setChecked(first.Options().CalcFmntAffection());
    acCalcNativeBAV->setChecked(first.Options().CalcNativeBAV());
}

void TfmRecipeEditor::SyncOptionActions()
{
    if (MixDM().RcpCount() == 0)
        return;
    // Every recipe takes the first one's switches; the tables are built
    // once, when all are set. Opening the editor is no change of the user's.
    MixDM().Grids().DisableBuildData();
    const auto rebuild = ScopeExit([this] { MixDM().Grids().EnableBuildData(); });
    MixDM().History().UndoRedoMgr().Lock();
    const auto unlock = ScopeExit([this] { MixDM().History().UndoRedoMgr().Unlock(); });
    const TMixedFeedRcpData& first = *MixDM().GetRcp(0);
    acShowQltFmnt->setChecked(!first.PrintQltWOFmnt());
    MixDM().Qlts().ShowRcpQltFmnt(acShowQltFmnt->isChecked());
    acCalcFmntAffection->setChecked(first.Options().CalcFmntAffection());
    MixDM().Qlts().AccountingFmnt(acCalcFmntAffection->isChecked());
    acCalcNativeBAV->setChecked(first.Options().CalcNativeBAV());
    MixDM().Qlts().AccountingBAV(acCalcNativeBAV->isChecked());
}
