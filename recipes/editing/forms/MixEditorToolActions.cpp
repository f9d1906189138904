// The mix editor's tool commands: each opens its window on the active
// recipe and brings the editor up to what the window changed.
#include "recipes/editing/forms/MixEditorToolActions.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorTools.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpPriceSetup.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>

namespace {

// A closed or empty table, a table without a QLT_ID column and a null value all give 0, so callers
// need no checks of their own.
int CurrentQltOf(const TDataSet& table)
{
    if (!table.Active() || table.IsEmpty())
        return 0;
    const TField* f = table.FindField(QStringLiteral("QLT_ID"));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

// The editor becomes the Qt parent and deletes this object with itself. The commands and the
// editor are held by reference, without ownership.
TMixEditorToolActions::TMixEditorToolActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor,
                                             TMixEditorToolsEnv env, QMenu* rawMenu, QMenu* qltMenu)
    : QObject(&editor), FCommands(commands), FEditor(editor), FEnv(env)
{
    setObjectName(QStringLiteral("alTools"));
    CreateActions(rawMenu, qltMenu);
}

// Makes the actions first, then hangs them in whichever menus exist, and ends with UpdateActions,
// which dereferences the actions unchecked and so must not run before all of them are made.
void TMixEditorToolActions::CreateActions(QMenu* rawMenu, QMenu* qltMenu)
{
    // The keys work anywhere in the window the editor stands in.
    const auto make = [this](const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* action = NewAction(&FEditor, name, caption, TActionLook{.Key = key, .FormShortcut = false}, this);
        return action;
    };
    // The editor's commands run them (and update every state after them).
    const auto run = [this](QAction* action, std::function<void()> command) {
        // The command is moved into the connection's closure and lives as long as the connection;
        // the inner lambda only refers to it. Grid edits are posted before the command, so that it
        // starts from what has been typed.
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
            FCommands.Run([this, &command] {
                FEditor.PostGridEdits();
                command();
            });
        });
    };
    // The windows of the recipe itself are the program's (its views).
    IRcpContext* context = FEditor.MixDM().Host().Rcp;
    // Gates the price sheet, the three charts and the comment book, which go to windows of the
    // recipe's own. The two parametric analyses do not depend on it and stay visible.
    const bool views = context && context->Views();

    acRefreshAlgoCalcMixPrice = make("acRefreshAlgoCalcMixPrice", LC("Расчет отпускной цены"), Qt::Key_F4);
    run(acRefreshAlgoCalcMixPrice, [this] { SetupOVPAlg(); });
    // The menu is looked up by object name. When there is none, the action is still made and its
    // key assigned; it is just not listed there.
    if (QMenu* rcpMenu = FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"))) {
        rcpMenu->addSeparator();
        rcpMenu->addAction(acRefreshAlgoCalcMixPrice);
    }
    acRefreshAlgoCalcMixPrice->setVisible(views);

    acAnalizeParamRaw = make("acAnalizeParamRaw", LC("Параметрический анализ сырья"));
    run(acAnalizeParamRaw, [this] { AnalyseRaw(); });
    acAnalizeParamQlt = make("acAnalizeParamQlt", LC("Параметрический анализ качества"));
    run(acAnalizeParamQlt, [this] { AnalyseQlt(); });

    acBalanceQlt = make("acBalanceQlt", LC("Сбалансированность рецепта"));
    run(acBalanceQlt, [this] { FEditor.ActiveRcp()->Events().ShowQltBalanceChart(); });
    acStructCost = make("acStructCost", LC("Структура себестоимости"));
    run(acStructCost, [this] { FEditor.ActiveRcp()->Events().ShowSelfpriceChart(); });
    acQltInRaw = make("acQltInRaw", LC("Данный показатель в сырье"));
    run(acQltInRaw, [this] { FEditor.ActiveRcp()->Events().ShowQltHistogram(CurrentQltID()); });

    acLoadRawPctFromExcel = make("acLoadRawPctFromExcel", LC("Загрузить из Excel % содержания для имеющегося сырья в рецепте"));
    run(acLoadRawPctFromExcel, [this] { LoadRawPctFromWorkbook(false); });
    acLoadAllRawPctFromExcel = make("acLoadAllRawPctFromExcel", LC("Загрузить из Excel % содержания всего сырья в рецепт"));
    run(acLoadAllRawPctFromExcel, [this] { LoadRawPctFromWorkbook(true); });

    if (rawMenu) {
        rawMenu->addSeparator();
        rawMenu->addAction(acAnalizeParamRaw);
        // Made only when there is a raw menu, so this pointer can stay null and has to be checked
        // before use, as SetReadOnly does.
        dxbLoadFromExcel = Named(rawMenu->addMenu(LC("Загрузить из Excel % содержания сырья")), "dxbLoadFromExcel");
        dxbLoadFromExcel->addAction(acLoadRawPctFromExcel);
        dxbLoadFromExcel->addAction(acLoadAllRawPctFromExcel);
        // A submenu's entry in its parent is its menuAction. Hiding the two import actions alone
        // would leave an empty submenu title behind.
        dxbLoadFromExcel->menuAction()->setVisible(FEnv.ImportFromWorkbook);
    }
    // Hidden here too, outside the menu branch, because the two actions exist even when no raw
    // menu was given.
    for (QAction* action : {acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setVisible(FEnv.ImportFromWorkbook);
    if (qltMenu) {
        qltMenu->addSeparator();
        qltMenu->addAction(acAnalizeParamQlt);
        qltMenu->addAction(acQltInRaw);
    }
    // The charts stand together; the nutrient's spread also under the nutrients.
    mnuCharts = Named(new QMenu(LC("Графики"), &FEditor), "mnuCharts");
    // Inserted before the view menu when that is found by name, otherwise appended at the end of
    // the menu bar.
    if (QMenu* view = FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuView")))
        FEditor.mmMain->insertMenu(view->menuAction(), mnuCharts);
    else
        FEditor.mmMain->addMenu(mnuCharts);
    mnuCharts->addAction(acBalanceQlt);
    mnuCharts->addAction(acStructCost);
    mnuCharts->addAction(acQltInRaw);
    mnuCharts->addSeparator();
    mnuCharts->addAction(acAnalizeParamQlt);
    mnuCharts->addAction(acAnalizeParamRaw);
    for (QAction* action : {acBalanceQlt, acStructCost, acQltInRaw})
        action->setVisible(views);

    // The comment book is the program's too; the grids' menus offer it.
    acWhatIsThis = make("acWhatIsThis", LC("Что это такое?"));
    run(acWhatIsThis, [this] { WhatIsThis(); });
    acWhatIsThis->setVisible(views);
    UpdateActions();
}

// The read-only pass has to come last: the loop before it enables the three changing commands by
// the presence of a recipe alone, and the second loop takes that back.
void TMixEditorToolActions::UpdateActions()
{
    const bool hasRcp = FEditor.ActiveRcp() != nullptr;
    for (QAction* action : {acRefreshAlgoCalcMixPrice, acAnalizeParamRaw, acAnalizeParamQlt, acStructCost, acQltInRaw,
                            acBalanceQlt, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setEnabled(hasRcp);
    // WhatIsThis chooses between raw and nutrient by the focused grid, so a recipe without a
    // focused grid is not enough.
    acWhatIsThis->setEnabled(hasRcp && FCommands.FocusedGrid() != nullptr);
    if (FReadOnly)
        for (QAction* action : {acRefreshAlgoCalcMixPrice, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
            action->setEnabled(false);
}

// One-way: nothing here sets the flag back to false. It is set before UpdateActions, which reads
// it. The analyses stay offered, but AnalyseQlt then hands its window no way to write limits.
void TMixEditorToolActions::SetReadOnly()
{
    FReadOnly = true;
    for (QAction* action : {acRefreshAlgoCalcMixPrice, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setVisible(false);
    if (dxbLoadFromExcel)
        dxbLoadFromExcel->menuAction()->setVisible(false);
    UpdateActions();
}

// The module's grid data is rebuilt first and the window refreshed second, by the same call that
// the undo list uses after its steps.
void TMixEditorToolActions::RefreshAfterChange()
{
    FEditor.MixDM().Grids().BuildData(false);
    FEditor.RefreshAfterUndo();
}

// ------------------------------------------------------------ the commands

void TMixEditorToolActions::SetupOVPAlg()
{
    // The checks repeat what the action's state already expresses, because the method is public
    // and can be called without the action.
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp || FReadOnly)
        return;
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // Passes each undo item that the sheet's window produces to the module. The unqualified name
    // would find this method itself, hence the leading :: in the call below.
    const TUndoRedoProc proc = [&dm](TAbstUndoRedoItem& item) { dm.UndoRedoProc(item); };
    // The sheet's window edits in place; an accepted sheet is one undo step
    // and the selling price is counted again from it.
    if (::SetupOVPAlg(*rcp, nullptr, proc))
        RefreshAfterChange();
}

// Passes raw 0 on when no row is current. No refresh follows, unlike the nutrient analysis, which
// can write limits.
void TMixEditorToolActions::AnalyseRaw()
{
    // The sweep leaves the recipe as it was.
    if (TMixedFeedRcpData* rcp = FEditor.ActiveRcp())
        ShowRawParametricAnalysis(*rcp, CurrentRawID(), &FEditor);
}

void TMixEditorToolActions::AnalyseQlt()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp)
        return;
    // A level taken over from the chart is an edit of the nutrient's limits,
    // each with its undo step.
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // Writes both limits of the nutrient, the minimum first and then the maximum; the last
    // argument tells them apart, false for the minimum and true for the maximum.
    const auto apply = [&dm, rcp](TRcpQlt& qlt, double min, double max) {
        dm.Edits().SetRcpQltLimit(rcp, qlt.QltID(), 0, min, false);
        dm.Edits().SetRcpQltLimit(rcp, qlt.QltID(), 0, max, true);
    };
    // A read-only editor passes an empty callback, so the chart can be looked at but has nothing
    // to write a level with. The refresh runs only when the window returns true.
    if (ShowQltParametricAnalysis(*rcp, CurrentQltID(), &FEditor, FReadOnly ? TQltLevelApply{} : apply))
        RefreshAfterChange();
}

// The name starts with the runtime class from the meta-object, so editor classes that declare
// Q_OBJECT keep separate settings. An object of class TfmAbstMixEditor with the suffix
// ".Excel.FileName" gives "TfmAbstMixEditor.Excel.FileName".
QString TMixEditorToolActions::ExcelVarName(const char* suffix) const
{
    return QString::fromLatin1(FEditor.metaObject()->className()) + QLatin1String(suffix);
}

void TMixEditorToolActions::LoadRawPctFromWorkbook(bool addMissing)
{
    if (!FEditor.ActiveRcp() || FReadOnly)
        return;
    // The workbook and its cells as last used in this kind of editor.
    struct TKept {
        const char* Suffix;
        const char* Param;
        const char* Default;
    };
    static constexpr TKept kept[] = {{".Excel.FileName", "Excel.FileName", ""},
                                     {".Excel.IDCellName", "Excel.IDCellName", "A3"},
                                     {".Excel.ValueCellName", "Excel.ValueCellName", ""}};
    TParamStore params;
    // The variable is bound with its default before it is read. Without a settings store the
    // defaults go straight into the parameters: "A3" for the ID cell, empty for the file and the
    // value cell.
    for (const TKept& k : kept) {
        QString value = QString::fromUtf8(k.Default);
        if (FEnv.Vars) {
            FEnv.Vars->BindUserVar(ExcelVarName(k.Suffix), CFGVT_STRING, value);
            value = FEnv.Vars->GetVarValues(ExcelVarName(k.Suffix)).toString();
        }
        params.SetVar(QLatin1String(k.Param), value);
    }
    const bool written = ImportRawPctFromWorkbook(FEditor.MixDM(), params, addMissing, &FEditor);
    // Runs whatever the import returned, so a file and cells entered before a failed import are
    // kept for the next attempt. Only the refresh depends on shares having been written.
    if (FEnv.Vars)
        for (const TKept& k : kept)
            FEnv.Vars->SetVarValues(ExcelVarName(k.Suffix), params.GetVar(QLatin1String(k.Param)).toString());
    if (written)
        RefreshAfterChange();
}

void TMixEditorToolActions::WhatIsThis()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    const TDBGridEh* grid = FCommands.FocusedGrid();
    if (!rcp || !grid)
        return;
    // Only the main grid means a raw. For any other focused grid the nutrient is asked for, and
    // CurrentQltID gives 0 if that grid is neither of the two it knows.
    if (grid == FEditor.dgrDDB)
        rcp->Events().ShowRawComments(CurrentRawID());
    else
        rcp->Events().ShowQltComments(CurrentQltID());
}

int TMixEditorToolActions::CurrentRawID() const
{
    // The grids are asked only when there is an active recipe; otherwise the line counts as none
    // and the result is 0.
    const TRcpRaw* line = FEditor.ActiveRcp() ? FEditor.MixDM().Grids().GetCurrentRaw() : nullptr;
    return line ? line->RawID() : 0;
}

// Depends on the keyboard focus, not only on the cursor rows: with the focus in the main grid the
// result is 0, even if a nutrient row is current elsewhere.
int TMixEditorToolActions::CurrentQltID() const
{
    const TDBGridEh* grid = FCommands.FocusedGrid();
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    // One grid serves both pages of the nutrient panel, so the page shown decides which table
    // holds its current row.
    if (grid == FEditor.dgrRcpQM)
        return CurrentQltOf(FCommands.RelationsPageShown() ? dm.Grids().mdsRcpRelData : dm.Grids().mdsRcpQltData);
    if (grid == FEditor.dgrRawQM)
        return CurrentQltOf(dm.RawQlt().mdsRawQltData);
    return 0;
}
