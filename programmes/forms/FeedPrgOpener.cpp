// Opening a programme in the editor of its kind.
#include "programmes/forms/FeedPrgOpener.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/GridTypes.h"
#include "recipes/editing/storage/RcpDbStore.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "solver/SolverError.h"
#include "programmes/Multioptimizer.h"
#include "programmes/PrmxFeedPrgDM.h"
#include "programmes/RacionFeedPrgDM.h"
#include "programmes/forms/ProgrammeKindEditors.h"
#include "programmes/forms/RawParametricAnalysisFeedPrgDlg.h"

#include <QEventLoop>

std::unique_ptr<TMultiBlendDM> NewFeedPrgDM(int feedPrgType, TMultiBlendHost host, IMultiBlendStore* store)
{
    switch (feedPrgType) {
    case TMultiBlendDM::fptRacion:
        return std::make_unique<TRacionFeedPrgDM>(std::move(host), store);
    case TMultiBlendDM::fptPremix:
        return std::make_unique<TPrmxFeedPrgDM>(std::move(host), store);
    default:
        return std::make_unique<TMultiBlendDM>(std::move(host), store);
    }
}

QString OptimizeFeedPrgJointly(TMultiBlendDM& dm, bool activeOnly)
{
    TMultioptimizer optimizer(dm);
    // The active recipe alone changes unless the programme's limits tie the
    // recipes: the step keeps only its copies, the grids show only its cells.
    const std::vector<TMixedFeedRcpData*> touched = optimizer.RecipesChangedBy(activeOnly);
    TMixedFeedRcpData* alone = activeOnly && !optimizer.IsJointProgramme() ? dm.ActiveRcp() : nullptr;
    // One step of the history: an undo puts the recipes back. A solve cut
    // off puts them back at once.
    try {
        dm.History().ChangeRcpsAsOneStep(LC("Оптимизация кормовой программы"), touched, [&] {
            if (activeOnly)
                optimizer.PerformOptimizeSingleRcp();
            else
                optimizer.PerformOptimize();
        });
    } catch (const ESolveCutOff& cutOff) {
        dm.Grids().ShowRecipeChanges(alone);
        ThrowOptimizationCutOff(cutOff);
    } catch (const EOptimizationCutOff&) {
        dm.Grids().ShowRecipeChanges(alone);
        throw;
    }
    // Only the cells that changed are rewritten, each announced alone.
    dm.Grids().ShowRecipeChanges(alone);
    // The module's status: the summary of the recipes' states, the run's
    // own lines, the recipes' lines (the run's alone are empty on success).
    return dm.GetStatusMsg().trimmed();
}

std::unique_ptr<TfmFeedPrgEditor> NewFeedPrgEditor(const TFeedPrgEditorEnv& env, TMultiBlendDM& dm, bool readOnly,
                                                   QWidget* owner)
{
    TMixEditorArgs args;
    args.MixDM = &dm;
    args.Settings = env.Recipe.Settings;
    args.Parent = owner;
    TFeedPrgEditorHooks hooks = env.Hooks;
    if (!hooks.OptimizeJointly)
        hooks.OptimizeJointly = OptimizeFeedPrgJointly;
    if (!hooks.SweepRawPrice)
        hooks.SweepRawPrice = [](TMultiBlendDM& module, QWidget* window) {
            TMultioptimizer optimizer(module);
            TfmRawParametricAnalysysFeedPrgDlg::ShowModalBrowser(window, module, optimizer);
        };
    std::unique_ptr<TfmFeedPrgEditor> editor;
    switch (dm.FeedPrgType()) {
    case TMultiBlendDM::fptRacion:
        editor = std::make_unique<TfmRacionPrgEditor>(
            std::move(args), env.Recipe.Commands, readOnly, hooks,
            env.Recipe.RacionEquationSystems ? env.Recipe.RacionEquationSystems() : std::vector<TIDName>{});
        break;
    case TMultiBlendDM::fptPremix:
        editor = std::make_unique<TfmPremixPrgEditor>(std::move(args), env.Recipe.Commands, readOnly, hooks);
        break;
    default:
        editor = std::make_unique<TfmFeedPrgEditor>(std::move(args), env.Recipe.Commands, readOnly, hooks);
        break;
    }
    editor->OnRcpSaved = [&env, &dm](int, int) {
        if (env.FeedPrgSaved)
            env.FeedPrgSaved(dm.FeedPrgType(), dm.Header().FeedPrgID);
    };
    return editor;
}

int ShowFeedPrgEditor(const TFeedPrgEditorEnv& env, TMultiBlendDM& dm, bool readOnly, QWidget* owner)
{
    const std::unique_ptr<TfmFeedPrgEditor> editor = NewFeedPrgEditor(env, dm, readOnly, owner);
    editor->setWindowFlag(Qt::Window, true);
    editor->setWindowModality(Qt::ApplicationModal);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->Initialize();
    const int savesBefore = dm.SaveCount();
    QEventLoop loop;
    editor->show();
    // The window closes by itself (its close button, the save question).
    while (editor->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return dm.SaveCount() > savesBefore ? 1 : 2;
}

int OpenFeedPrgEditor(const TFeedPrgEditorEnv& env, int feedPrgID, int feedPrgType, bool readOnly, QWidget* owner)
{
    if (!env.Recipe.Host.Rcp || !env.Recipe.Database || feedPrgID == 0)
        return 0;
    // The editor's own transaction, rolled back unless the programme is saved.
    TRcpDbSession session(*env.Recipe.Host.Rcp, env.Recipe.Database);
    const std::unique_ptr<TMultiBlendDM> dm = NewFeedPrgDM(feedPrgType, env.Recipe.Host, &session.Store());
    bool opened = false;
    RunReported(
        [&] {
            dm->Load(feedPrgID);
            if (dm->FeedPrgType() != feedPrgType)
                throw EMultiBlendError(LC("Программа другого вида не может быть открыта в этом редакторе."));
            opened = true;
        },
        ShowFailure);
    if (!opened) {
        session.Rollback();
        return 0;
    }
    const int result = ShowFeedPrgEditor(env, *dm, readOnly, owner);
    if (session.Active())
        session.Rollback();
    return result;
}

int NewFeedPrgInEditor(const TFeedPrgEditorEnv& env, int feedPrgType, int folderID,
                       const std::function<void(TMultiBlendDM& dm)>& fill, QWidget* owner)
{
    if (!env.Recipe.Host.Rcp || !env.Recipe.Database)
        return 0;
    // The editor's own transaction: the new programme is kept only when it is saved.
    TRcpDbSession session(*env.Recipe.Host.Rcp, env.Recipe.Database);
    const std::unique_ptr<TMultiBlendDM> dm = NewFeedPrgDM(feedPrgType, env.Recipe.Host, &session.Store());
    int feedPrgID = 0;
    const bool made = RunReported(
        [&] {
            const auto hourGlass = HourGlassScope();
            feedPrgID = dm->CreateNewFeedProgram(feedPrgType, folderID, 0);
            if (fill)
                fill(*dm);
        },
        ShowFailure);
    const bool saved = made && ShowFeedPrgEditor(env, *dm, false, owner) == 1;
    if (session.Active())
        session.Rollback();
    return saved ? feedPrgID : 0;
}
