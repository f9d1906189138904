// The mix editor's tool commands: each opens its window on the active
// recipe and brings the editor up to what the window changed.
#include "recipes/editing/forms/MixEditorToolActions.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/ParamStore.h"
#include "core/forms/WidgetKit.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorTools.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpPriceSetup.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>

namespace {

int CurrentQltOf(const TDataSet& table)
{
    if (!table.Active() || table.IsEmpty())
        return 0;
    const TField* f = table.FindField(QStringLiteral("QLT_ID"));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

TMixEditorToolActions::TMixEditorToolActions(TfmAbstMixEditor& editor, TMixEditorToolsEnv env, QMenu* rawMenu,
                                             QMenu* qltMenu)
    : QObject(&editor), FEditor(editor), FEnv(env)
{
    setObjectName(QStringLiteral("alTools"));
    CreateActions(rawMenu, qltMenu);
}

void TMixEditorToolActions::CreateActions(QMenu* rawMenu, QMenu* qltMenu)
{
    // The keys work anywhere in the window the editor stands in.
    const auto make = [this](const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* action = NewAction(&FEditor, name, caption, TActionLook{.Key = key, .FormShortcut = false}, this);
        return action;
    };
    const auto run = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
            FEditor.PostGridEdits();
            RunReported(command, [](const std::exception& e) { AppMessageBox(QString::fromUtf8(e.what()), CONFMSG_ERROR); });
            UpdateActions();
        });
    };
    // The windows of the recipe itself are the program's (its views).
    IRcpContext* context = FEditor.MixDM().Host().Rcp;
    const bool views = context && context->Views();

    acRefreshAlgoCalcMixPrice = make("acRefreshAlgoCalcMixPrice", QStringLiteral("Расчет отпускной цены"), Qt::Key_F4);
    run(acRefreshAlgoCalcMixPrice, [this] { SetupOVPAlg(); });
    if (QMenu* rcpMenu = FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"))) {
        rcpMenu->addSeparator();
        rcpMenu->addAction(acRefreshAlgoCalcMixPrice);
    }
    acRefreshAlgoCalcMixPrice->setVisible(views);

    acAnalizeParamRaw = make("acAnalizeParamRaw", QStringLiteral("Параметрический анализ сырья"));
    run(acAnalizeParamRaw, [this] { AnalyseRaw(); });
    acAnalizeParamQlt = make("acAnalizeParamQlt", QStringLiteral("Параметрический анализ качества"));
    run(acAnalizeParamQlt, [this] { AnalyseQlt(); });

    acBalanceQlt = make("acBalanceQlt", QStringLiteral("Сбалансированность рецепта"));
    run(acBalanceQlt, [this] { FEditor.ActiveRcp()->ShowQltBalanceChart(); });
    acStructCost = make("acStructCost", QStringLiteral("Структура себестоимости"));
    run(acStructCost, [this] { FEditor.ActiveRcp()->ShowSelfpriceChart(); });
    acQltInRaw = make("acQltInRaw", QStringLiteral("Данный показатель в сырье"));
    run(acQltInRaw, [this] { FEditor.ActiveRcp()->ShowQltHistogram(CurrentQltID()); });

    acLoadRawPctFromExcel = make("acLoadRawPctFromExcel", QStringLiteral("Загрузить из Excel % содержания для имеющегося сырья в рецепте"));
    run(acLoadRawPctFromExcel, [this] { LoadRawPctFromWorkbook(false); });
    acLoadAllRawPctFromExcel = make("acLoadAllRawPctFromExcel", QStringLiteral("Загрузить из Excel % содержания всего сырья в рецепт"));
    run(acLoadAllRawPctFromExcel, [this] { LoadRawPctFromWorkbook(true); });

    if (rawMenu) {
        rawMenu->addSeparator();
        rawMenu->addAction(acAnalizeParamRaw);
        dxbLoadFromExcel = Named(rawMenu->addMenu(QStringLiteral("Загрузить из Excel % содержания сырья")), "dxbLoadFromExcel");
        dxbLoadFromExcel->addAction(acLoadRawPctFromExcel);
        dxbLoadFromExcel->addAction(acLoadAllRawPctFromExcel);
        dxbLoadFromExcel->menuAction()->setVisible(FEnv.ImportFromWorkbook);
    }
    for (QAction* action : {acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setVisible(FEnv.ImportFromWorkbook);
    if (qltMenu) {
        qltMenu->addSeparator();
        qltMenu->addAction(acAnalizeParamQlt);
        qltMenu->addAction(acQltInRaw);
    }
    // The charts stand together; the nutrient's spread also under the nutrients.
    mnuCharts = Named(new QMenu(QStringLiteral("Графики"), &FEditor), "mnuCharts");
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

    for (QMenu* menu : {rawMenu, qltMenu, mnuCharts, FEditor.mmMain->findChild<QMenu*>(QStringLiteral("mnuRcp"))})
        if (menu)
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateActions(); });
    UpdateActions();
}

void TMixEditorToolActions::UpdateActions()
{
    const bool hasRcp = FEditor.ActiveRcp() != nullptr;
    for (QAction* action : {acRefreshAlgoCalcMixPrice, acAnalizeParamRaw, acAnalizeParamQlt, acStructCost, acQltInRaw,
                            acBalanceQlt, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setEnabled(hasRcp);
    if (FReadOnly)
        for (QAction* action : {acRefreshAlgoCalcMixPrice, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
            action->setEnabled(false);
}

void TMixEditorToolActions::SetReadOnly()
{
    FReadOnly = true;
    for (QAction* action : {acRefreshAlgoCalcMixPrice, acLoadRawPctFromExcel, acLoadAllRawPctFromExcel})
        action->setVisible(false);
    if (dxbLoadFromExcel)
        dxbLoadFromExcel->menuAction()->setVisible(false);
    UpdateActions();
}

void TMixEditorToolActions::RefreshAfterChange()
{
    FEditor.MixDM().BuildData(false);
    FEditor.RefreshAfterUndo();
}

// ------------------------------------------------------------ the commands

void TMixEditorToolActions::SetupOVPAlg()
{
    TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    if (!rcp || FReadOnly)
        return;
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    const TUndoRedoProc proc = [&dm](TAbstUndoRedoItem& item) { dm.UndoRedoProc(item); };
    // The sheet's window edits in place; an accepted sheet is one undo step
    // and the selling price is counted again from it.
    if (::SetupOVPAlg(*rcp, nullptr, proc))
        RefreshAfterChange();
}

void TMixEditorToolActions::AnalyseRaw()
{
    if (TMixedFeedRcpData* rcp = FEditor.ActiveRcp()) {
        // The recipe is optimised again after the sweep.
        ShowRawParametricAnalysis(*rcp, CurrentRawID(), &FEditor);
        RefreshAfterChange();
    }
}

void TMixEditorToolActions::AnalyseQlt()
{
    if (TMixedFeedRcpData* rcp = FEditor.ActiveRcp()) {
        ShowQltParametricAnalysis(*rcp, CurrentQltID(), &FEditor);
        RefreshAfterChange();
    }
}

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
    for (const TKept& k : kept) {
        QString value = QString::fromUtf8(k.Default);
        if (FEnv.Vars) {
            FEnv.Vars->BindUserVar(ExcelVarName(k.Suffix), CFGVT_STRING, value);
            value = FEnv.Vars->GetVarValues(ExcelVarName(k.Suffix)).toString();
        }
        params.SetVar(QLatin1String(k.Param), value);
    }
    const bool written = ImportRawPctFromWorkbook(FEditor.MixDM(), params, addMissing, &FEditor);
    if (FEnv.Vars)
        for (const TKept& k : kept)
            FEnv.Vars->SetVarValues(ExcelVarName(k.Suffix), params.GetVar(QLatin1String(k.Param)).toString());
    if (written)
        RefreshAfterChange();
}

int TMixEditorToolActions::CurrentRawID() const
{
    const TRcpRaw* line = FEditor.ActiveRcp() ? FEditor.MixDM().GetCurrentRaw() : nullptr;
    return line ? line->RawID() : 0;
}

int TMixEditorToolActions::CurrentQltID() const
{
    const QWidget* focus = QApplication::focusWidget();
    const auto focused = [focus](const TDBGridEh* grid) { return focus && (focus == grid || grid->isAncestorOf(focus)); };
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (focused(FEditor.dgrRcpQM))
        return CurrentQltOf(FEditor.pgcRcpQM->currentWidget() == FEditor.tsRcpRelations ? dm.mdsRcpRelData
                                                                                         : dm.mdsRcpQltData);
    if (focused(FEditor.dgrRawQM))
        return CurrentQltOf(dm.mdsRawQltData);
    return 0;
}
