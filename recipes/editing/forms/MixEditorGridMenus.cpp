// The pop-up menus of the mix editor's grids: each offers the commands that
// work on its rows (the raw lines, the nutrient limits and ratios, the
// current raw's nutrient values, the price lists and their raws). A right
// click gives the grid the focus first, so the commands see the grid they
// were asked from.
#include "recipes/editing/forms/MixEditorCommands.h"

#include "core/forms/WidgetKit.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"

#include <QAction>
#include <QMenu>

QMenu* TMixEditorCommands::NewGridMenu(TDBGridEh* grid, const char* name, std::initializer_list<QAction*> actions)
{
    QMenu* menu = Named(new QMenu(&FEditor), name);
    for (QAction* action : actions)
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid, menu](const QPoint& pos) {
        grid->setFocus(Qt::PopupFocusReason);
        UpdateActions();
        // A scrolling view gives the place on its viewport.
        menu->popup(grid->viewport()->mapToGlobal(pos));
    });
    return menu;
}

void TMixEditorCommands::CreateGridMenus()
{
    pmDefault = NewGridMenu(FEditor.dgrDDB, "pmDefault",
                            {acAdd, acDelete, nullptr, Tools->acWhatIsThis, Tools->acAnalizeParamRaw, acRawCoeffLoss,
                             nullptr, acCustomSortRcpRawList, acAutoSortRcpRawList, acRawRoundDigits});
    pmRcpQM = NewGridMenu(FEditor.dgrRcpQM, "pmRcpQM",
                          {acAdd, acDelete, nullptr, Tools->acWhatIsThis, Tools->acAnalizeParamQlt, Tools->acQltInRaw,
                           nullptr, acSignRcpQltList, acQltRoundDigits, acReloadQltConstraints});
    pmRawQM = NewGridMenu(FEditor.dgrRawQM, "pmRawQM", {Tools->acWhatIsThis, Tools->acAnalizeParamQlt, Tools->acQltInRaw});
}
