// The mix editor's view commands: the nutrient panel's place, the ratios
// among the limits, the event log, the costs per kilogram.
#include "recipes/editing/forms/MixEditorViewActions.h"

#include "core/AttributesList.h"
#include "core/ParamStore.h"
#include "core/forms/LogContextFilter.h"
#include "core/forms/LogMessagesViewer.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/AppContext.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <algorithm>

namespace {

// The panel is never made smaller than this.
constexpr int kMinPanelSize = 100;

// The events of the editor's documents, as the log viewer asks for them.
class TMixLogContext : public ILogContextSource {
public:
    // Keeps only a reference, so the module must outlive this object; ShowLogMessages makes it on
    // the stack for one call.
    explicit TMixLogContext(const TAbstMultiBlendDM& dm) : FDM(dm) {}
    QString GetContextFilterForLog() const override { return FDM.GetContextFilterForLog(); }

private:
    const TAbstMultiBlendDM& FDM;
};

// The program's log as the editor's context gives it (none without a context).
const TLogViewerSessions& LogSessionsOf(const TAbstMultiBlendDM& dm)
{
    // A static empty object, because the function returns a reference and needs something lasting
    // to refer to when there is no application context.
    static const TLogViewerSessions none;
    return dm.Host().App ? dm.Host().App->Service<TLogViewerSessions>() : none;
}

} // namespace

// The commands object is the Qt parent here, and the premix flag is taken from the editor's type
// once. The saved choices are applied during construction, so the editor's grids, pages and module
// must already exist.
TMixEditorViewActions::TMixEditorViewActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor,
                                             TAbstAttributesList* vars, QMenu* viewMenu, QMenu* rcpMenu)
    : QObject(&commands), FCommands(commands), FEditor(editor), FVars(vars),
      FPremix(IsPremixMixType(editor.MixType()))
{
    setObjectName(QStringLiteral("alView"));
    const auto make = [this](const char* name, const QString& caption, const char* category) {
        return NewAction(&FEditor, name, caption,
                         TActionLook{.Category = QLatin1String(category), .FormShortcut = false}, this);
    };
    acDisplayRcpQMPanelVert = make("acDisplayRcpQMPanelVert", LC("Вертикальное расположение панели питательности"), "Other");
    acDisplayRcpQMPanelVert->setCheckable(true);
    connect(acDisplayRcpQMPanelVert, &QAction::triggered, this, [this] {
        FCommands.Run([this] {
            // False marks a user's choice as opposed to loading: the size of the layout being left
            // is remembered and the attribute panel follows. The choice is stored after it has
            // been applied.
            ArrangeRcpQMPanel(false);
            KeepChoice("DisplayRcpQMPanelVert", acDisplayRcpQMPanelVert->isChecked());
        });
    });
    acDisplayRelationsInQltList =
        make("acDisplayRelationsInQltList", LC("Требования к питательности и отношения одним списком"), "Other");
    acDisplayRelationsInQltList->setCheckable(true);
    connect(acDisplayRelationsInQltList, &QAction::triggered, this, [this] {
        FCommands.Run([this] {
            // Open edits are posted before the grid's columns are set up anew and its contents
            // refreshed.
            FEditor.PostGridEdits();
            ApplyRelationsInQltList(false);
            KeepChoice("ShowRelationsInQltList", acDisplayRelationsInQltList->isChecked());
        });
    });
    acLogMessages = make("acLogMessages", LC("Журнал событий"), "Other");
    connect(acLogMessages, &QAction::triggered, this, [this] { FCommands.Run([this] { ShowLogMessages(); }); });
    // The log is the program's: without its connection the command waits.
    acLogMessages->setVisible(static_cast<bool>(LogSessionsOf(FEditor.MixDM()).Current));
    acPricePerKG = make("acPricePerKG", LC("Печатать стоимостные показатели на 1 кг"), "Print");
    acPricePerKG->setCheckable(true);
    // Only the prints read it: the editors that print offer it.
    acPricePerKG->setVisible(false);
    connect(acPricePerKG, &QAction::triggered, this, [this] { FCommands.Run([this] { SetPriceCalcPerKg(); }); });

    if (viewMenu) {
        viewMenu->addSeparator();
        viewMenu->addAction(acDisplayRcpQMPanelVert);
        viewMenu->addAction(acDisplayRelationsInQltList);
    }
    if (rcpMenu) {
        rcpMenu->addAction(acPricePerKG);
        rcpMenu->addSeparator();
        rcpMenu->addAction(acLogMessages);
    }

    // The user's choices of the last time.
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    // setChecked does not emit triggered, so restoring a choice neither runs the handler nor saves
    // the value again. That is why the choices are applied by explicit calls with loading set to
    // true.
    acDisplayRelationsInQltList->setChecked(ReadChoice("ShowRelationsInQltList", dm.Grids().ShowRelationsInQltList()));
    ApplyRelationsInQltList(true);
    acDisplayRcpQMPanelVert->setChecked(ReadChoice("DisplayRcpQMPanelVert", false));
    // An unchecked choice needs no call, since the splitter simply keeps the layout it was built
    // with.
    if (acDisplayRcpQMPanelVert->isChecked())
        ArrangeRcpQMPanel(true);
    UpdateActions();
}

// Prefixed with the runtime class name, so the choices are kept per editor class and not shared by
// all editors.
QString TMixEditorViewActions::VarName(const char* suffix) const
{
    return QString::fromLatin1(FEditor.metaObject()->className()) + QLatin1String(suffix);
}

// Binds the variable with the default before reading it. Without a settings store the default is
// returned, and KeepChoice likewise does nothing.
bool TMixEditorViewActions::ReadChoice(const char* suffix, bool defaultValue) const
{
    if (!FVars)
        return defaultValue;
    FVars->BindUserVar(VarName(suffix), CFGVT_BOOL, defaultValue);
    return FVars->GetVarValues(VarName(suffix)).toBool();
}

void TMixEditorViewActions::KeepChoice(const char* suffix, bool value) const
{
    if (FVars)
        FVars->SetVarValues(VarName(suffix), value);
}

void TMixEditorViewActions::UpdateActions()
{
    const TMixedFeedRcpData* rcp = FEditor.ActiveRcp();
    // A premix's nutrients stay under its raws.
    acDisplayRcpQMPanelVert->setVisible(!FPremix);
    acPricePerKG->setEnabled(!FReadOnly && rcp);
    // The check mark follows the active recipe's document, so it changes when another recipe
    // becomes active. setChecked does not trigger the command, so nothing is written back.
    acPricePerKG->setChecked(rcp && rcp->Doc().PriceCalcPerKg);
}

// Takes away only the command that changes the recipe; the layout choices and the log stay
// available. The flag is set before UpdateActions reads it.
void TMixEditorViewActions::SetReadOnly()
{
    FReadOnly = true;
    acPricePerKG->setVisible(false);
    UpdateActions();
}

// ------------------------------------------------------------ the commands

void TMixEditorViewActions::ArrangeRcpQMPanel(bool loading)
{
    if (FPremix)
        return;
    // The splitter is found by object name. If it is missing, or the panel does not stand directly
    // in it, the index is -1 and the layout is left alone.
    auto* grids = FEditor.findChild<QSplitter*>(QStringLiteral("pnlMainGrids"));
    const int at = grids ? grids->indexOf(FEditor.pgcRcpQM) : -1;
    if (at < 0)
        return;
    QList<int> sizes = grids->sizes();
    const bool vertical = acDisplayRcpQMPanelVert->isChecked();
    // The words cross over: a vertical panel stands beside the raws, which for QSplitter is the
    // Horizontal orientation.
    const bool wasVertical = grids->orientation() == Qt::Horizontal;
    // The size the panel had in the layout it leaves.
    if (!loading && vertical != wasVertical) {
        // Must be read before the orientation changes, since afterwards the sizes no longer
        // measure the same direction. Width and height are remembered separately, so each layout
        // gets its own size back.
        const int size = std::max(sizes.value(at), kMinPanelSize);
        if (wasVertical)
            FRcpPropPanelWidth = size;
        else
            FRcpPropPanelHeight = size;
    }
    grids->setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
    const int whole = vertical ? grids->width() : grids->height();
    int panel = vertical ? FRcpPropPanelWidth : FRcpPropPanelHeight;
    // A negative value means that no size is remembered for this layout. Then a splitter 1200 wide
    // gives the panel 600, and one 900 high gives it 300.
    if (panel < 0)
        panel = vertical ? whole / 2 : whole / 3;
    // With a height of 240 the third would be 80, so the panel gets 100 and the raws the remaining
    // 140.
    panel = std::max(panel, kMinPanelSize);
    sizes = grids->sizes();
    // The index 1 - at names the other pane only when there are exactly two; with any other count
    // the orientation changes but the sizes are not set.
    if (sizes.size() == 2) {
        sizes[at] = panel;
        sizes[1 - at] = std::max(whole - panel, kMinPanelSize);
        grids->setSizes(sizes);
    }
    // Beside the raws the nutrients take the attribute panel's room.
    if (!loading)
        FCommands.acHidePanelInfo->setChecked(vertical);
}

void TMixEditorViewActions::ApplyRelationsInQltList(bool loading)
{
    const bool joined = acDisplayRelationsInQltList->isChecked();
    QTabWidget* pages = FEditor.pgcRcpQM;
    // Moves off the relations page before its tab is hidden, so the nutrient page is the one shown
    // and not whatever the tab widget would pick.
    if (joined && pages->currentWidget() == FEditor.tsRcpRelations)
        pages->setCurrentWidget(FEditor.tsRcpQM);
    pages->setTabVisible(pages->indexOf(FEditor.tsRcpRelations), !joined);
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    // The module is told only of a real change.
    if (dm.Grids().ShowRelationsInQltList() != joined)
        dm.Grids().SetShowRelationsInQltList(joined);
    // While loading, only the tab and the module's flag are set; rebuilding the columns and
    // refreshing are left out.
    if (loading)
        return;
    // The columns are set up first, then finished, and the refresh comes last so that it works on
    // the new columns.
    FEditor.SetupRcpQMGridColumns();
    FEditor.FinishRcpColumns();
    FEditor.RefreshAfterUndo();
}

void TMixEditorViewActions::ShowLogMessages()
{
    const TLogViewerSessions& sessions = LogSessionsOf(FEditor.MixDM());
    if (!sessions.Current)
        return;
    // Lives on the stack while the parameters hold a bare pointer to it, so the pointer must not
    // be used after this method returns.
    TMixLogContext context(FEditor.MixDM());
    TParamStore params;
    // Stored as the interface pointer, because the concrete class is private to this file and a
    // reader can know only the interface.
    params.SetObjectVar(QStringLiteral("Object"), static_cast<ILogContextSource*>(&context));
    params.SetVar(QStringLiteral("Type"), 1);
    TLogMessagesViewerForm::ShowDialog(&params, sessions.Current());
}

void TMixEditorViewActions::SetPriceCalcPerKg()
{
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (!FEditor.ActiveRcp() || FReadOnly)
        return;
    // Qt toggles a checkable action before it emits triggered, so the check state is already the
    // value the user wants.
    const bool perKg = acPricePerKG->isChecked();
    // A step of the history, so that the recipe asks to be saved.
    dm.History().ChangeRcpsAsOneStep(acPricePerKG->text(), [&dm, perKg] { dm.Attributes().SetPriceCalcPerKg(perKg); });
    FEditor.RefreshAfterUndo();
}
