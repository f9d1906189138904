// The mix editor's concentrate commands: the switch, the grouping of the
// components, and the concentrate filed in the archive.
#include "recipes/editing/forms/MixEditorConcActions.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>

// Turns clicks on three menu actions into changes of the module's concentrate state, and keeps the
// checks in step when that state changes elsewhere. A click runs through FCommands.Run to
// SwitchConcentrateMode, which may ask first and then hands over to ApplyConcentrateMode, the step
// that writes to the data module and refreshes the window. In the other direction UpdateActions
// calls SyncConcActions, which reads the module and corrects the checks. Both paths hold
// fLockAction while they apply, so neither starts the other again.
TMixEditorConcActions::TMixEditorConcActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, QMenu* rcpMenu)
    : QObject(&commands), FCommands(commands), FEditor(editor)
{
    setObjectName(QStringLiteral("alConcentrate"));
    const auto make = [this](const char* name, const QString& caption) {
        return NewAction(&FEditor, name, caption,
                         TActionLook{.Category = QStringLiteral("Concentrate"), .FormShortcut = false}, this);
    };
    acConc = make("acConc", LC("Режим концентрат"));
    acConc->setCheckable(true);
    acConcDown = make("acConcDown", LC("Сгруппировать компоненты концентрата"));
    acConcDown->setCheckable(true);
    acConcDown->setEnabled(false);
    acSaveConc = make("acSaveConc", LC("Сохранить концентрат"));
    // The checks turn with the click; the handlers read the new state.
    for (QAction* action : {acConc, acConcDown})
        connect(action, &QAction::triggered, this,
                [this, action] { FCommands.Run([this, action] { SwitchConcentrateMode(action); }); });
    connect(acSaveConc, &QAction::triggered, this, [this] { FCommands.Run([this] { SaveConcentrate(); }); });
    if (rcpMenu) {
        rcpMenu->addSeparator();
        for (QAction* action : {acConc, acConcDown, acSaveConc})
            rcpMenu->addAction(action);
    }
    // A module that holds a concentrate opens in the mode.
    SyncConcActions(false);
    UpdateActions();
}

// One ration anywhere in the module is enough. A module without recipes gives false, as does one
// without a store or a product selector.
bool TMixEditorConcActions::CanSaveConcentrate() const
{
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (!dm.Store() || !dm.Host().SelectConcentrateProduct)
        return false;
    for (int i = 0; i < dm.RcpCount(); ++i)
        if (dm.GetRcp(i)->IsRacion())
            return true;
    return false;
}

void TMixEditorConcActions::UpdateActions()
{
    // The sync comes first because the enabling below reads acConc's check, which may be out of
    // date after an undo.
    SyncConcActions();
    const bool on = acConc->isChecked();
    acConc->setEnabled(!FReadOnly && FEditor.ActiveRcp() != nullptr);
    acConcDown->setEnabled(!FReadOnly && on);
    // Only a ration carries the concentrate line that is filed.
    acSaveConc->setVisible(!FReadOnly && CanSaveConcentrate());
    acSaveConc->setEnabled(acSaveConc->isVisible() && on);
}

// There is no way back from read-only here: the flag is set and no method clears it. UpdateActions
// still runs, so the checks go on following the module while the actions stay hidden and disabled.
void TMixEditorConcActions::SetReadOnly()
{
    FReadOnly = true;
    for (QAction* action : {acConc, acConcDown, acSaveConc})
        action->setVisible(false);
    UpdateActions();
}

void TMixEditorConcActions::SyncConcActions(bool apply)
{
    if (fLockAction)
        return;
    const TAbstMultiBlendDM& dm = FEditor.MixDM();
    bool conc = false;
    bool down = false;
    if (dm.Concentrate().HasConcentrate()) {
        conc = true;
        down = dm.Grids().RawDisplayMode() == rdmConcentrateFull;
    }
    // Both checks must agree with the module to stop here. If an undo removes the concentrate
    // while both are ticked, conc and down are false, the checks are cleared and the window is
    // brought up to date.
    if (acConc->isChecked() == conc && acConcDown->isChecked() == down)
        return;
    // setChecked emits toggled but not triggered, so correcting the checks does not run
    // SwitchConcentrateMode or its question.
    acConc->setChecked(conc);
    acConcDown->setChecked(down);
    acConcDown->setEnabled(!FReadOnly && conc);
    if (!apply)
        return;
    // The module is there already: the window follows, nothing is asked.
    const QScopedValueRollback lock(fLockAction, true);
    ApplyConcentrateMode(true);
}

void TMixEditorConcActions::SwitchConcentrateMode(QAction* sender)
{
    if (fLockAction || !FEditor.ActiveRcp())
        return;
    const QScopedValueRollback lock(fLockAction, true);
    // An edit still open in a grid is posted before the mode changes the rows and columns beneath
    // it.
    FEditor.PostGridEdits();
    // Only switching acConc off goes on to the question. Regrouping and switching on apply at
    // once; acConcDown is disabled while the mode is off, so a click on it finds acConc ticked.
    if (sender == acConcDown || acConc->isChecked()) {
        ApplyConcentrateMode(sender == acConc);
        return;
    }
    // Switching off takes the concentrate line out of the recipes.
    if (AppMessageBox(LC("Выключение режима \"Концентрат\" приведет к удалению адресного концентрата. Продолжить?"),
                      CONFMSG_QUESTION, TMsgButtons::YesNo)
        == TMsgAnswer::Yes)
        ApplyConcentrateMode(true);
    else
        acConc->setChecked(true);
}

void TMixEditorConcActions::ApplyConcentrateMode(bool fromConc)
{
    // The checks are the input here, so callers set them first. With acConc on and acConcDown off
    // the raw grid gets rdmConcentrateShort; with both on, rdmConcentrateFull.
    TAbstMultiBlendDM& dm = FEditor.MixDM();
    if (acConc->isChecked()) {
        dm.SetRawDisplayMode(acConcDown->isChecked() ? rdmConcentrateFull : rdmConcentrateShort);
        dm.Concentrate().SetHasConcentrate(true);
    } else {
        dm.Concentrate().SetHasConcentrate(false);
        // The grouping is cleared with the mode, so the next switching on starts ungrouped.
        acConcDown->setChecked(false);
    }
    acConcDown->setEnabled(!FReadOnly && acConc->isChecked());
    // The membership columns come or go, the recipe of the column stays active.
    FEditor.SyncRcpColumnsVisibility();
    if (fromConc)
        FEditor.ColEnter(FEditor.dgrDDB);
    FEditor.RefreshAfterUndo();
}

void TMixEditorConcActions::SaveConcentrate()
{
    if (!acConc->isChecked() || !CanSaveConcentrate())
        return;
    // Values still being typed must reach the recipe before it is filed.
    FEditor.PostGridEdits();
    FEditor.MixDM().Concentrate().SaveConcentrateToArchive();
}
