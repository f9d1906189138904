/*
 * Switches the actions of a list window on and off and runs its copy and expand commands. The four
 * SetXxxDisabled methods pass over an action marked kActionUpdateRemoved and finish with
 * UpdateToolbarMask, so a set mask has the last word on the actions behind tagged buttons. The two
 * Hide...Commands and Print methods write to the actions directly, without those checks. Copy
 * brackets the window's CopyRecord with a wait cursor and a reopening of the list.
 */
#include "dictionaries/framework/browsers/BrowserCommands.h"

#include "core/database/DataSetHelpers.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/base/ScreenCursor.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

void TBrowserCommands::ShowAction(QAction* action, bool show)
{
    if (!action || FBrowser.IsLockedInReadOnly(action) || action->property(kActionUpdateRemoved).toBool())
        return;
    action->setEnabled(show);
    action->setVisible(show);
}

void TBrowserCommands::SetAddDisabled(bool disabled)
{
    QAction* add = FBrowser.acAdd;
    if (!FBrowser.IsLockedInReadOnly(add) && !add->property(kActionUpdateRemoved).toBool())
        add->setEnabled(!disabled);
    UpdateToolbarMask();
}

void TBrowserCommands::SetDeleteDisabled(bool disabled)
{
    QAction* del = FBrowser.acDelete;
    if (!FBrowser.IsLockedInReadOnly(del) && !del->property(kActionUpdateRemoved).toBool()) {
        del->setEnabled(!disabled);
        // Allowing deletion also brings back an action hidden earlier, for instance by
        // HideEditingCommands; refusing it here leaves the action visible but disabled.
        if (!disabled)
            del->setVisible(true);
    }
    UpdateToolbarMask();
}

void TBrowserCommands::SetEditDisabled(bool disabled)
{
    if (!FBrowser.acEdit->property(kActionUpdateRemoved).toBool())
        FBrowser.acEdit->setEnabled(!disabled);
    // The button is set apart from the action, so it follows the flag even when the action itself
    // was passed over.
    if (FBrowser.tbEdit)
        FBrowser.tbEdit->setEnabled(!disabled);
    UpdateToolbarMask();
}

void TBrowserCommands::SetCopyDisabled(bool disabled)
{
    FCopyDisabled = disabled;
    // Only a refusal touches the action. Allowing the copy again clears the flag, and the action
    // stays hidden until ShowAction is called for it.
    if (disabled)
        ShowAction(FBrowser.acCopy, false);
    UpdateToolbarMask();
}

void TBrowserCommands::HideCopyEditPrint()
{
    for (QAction* a : {FBrowser.acCopy, FBrowser.acEdit, FBrowser.acPrint}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}

void TBrowserCommands::HideEditingCommands()
{
    // The setter is needed for FCopyDisabled, which the loop does not record; the loop then hides
    // even the actions the setters pass over.
    SetCopyDisabled(true);
    SetDeleteDisabled(true);
    for (QAction* a : {FBrowser.acAdd, FBrowser.acDelete, FBrowser.acEdit, FBrowser.acCopy, FBrowser.acDelSelRecords}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
}

void TBrowserCommands::SetActionHints()
{
    // Qt derives a tool tip from the action's text when none was set, so a tip equal to the icon
    // text counts as missing.
    for (QAction* a : FBrowser.alDct->findChildren<QAction*>())
        if (a->toolTip().isEmpty() || a->toolTip() == a->iconText())
            a->setToolTip(a->text());
}

void TBrowserCommands::UpdateToolbarMask()
{
    if (FTBParams == -1)
        return;
    for (QToolButton* button : FBrowser.tbrMain->findChildren<QToolButton*>()) {
        const int tag = ControlTag(button);
        // With a mask of 5, a button tagged 4 is enabled (5 & 4 = 4) and one tagged 2 is disabled
        // (5 & 2 = 0). Untagged buttons keep their state.
        if (tag != 0 && button->defaultAction())
            button->defaultAction()->setEnabled((FTBParams & tag) != 0);
    }
}

void TBrowserCommands::HideDoubleSeparators()
{
    for (QToolBar* bar : FBrowser.findChildren<QToolBar*>()) {
        QAction* previousVisible = nullptr;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible())
                continue;
            if (a->isSeparator() && previousVisible && previousVisible->isSeparator()) {
                a->setVisible(false);
                // The hidden separator does not become previousVisible, so in a run of three the
                // second and third both go. Invisible actions between two separators do not part
                // them.
                continue;
            }
            previousVisible = a;
        }
    }
}

void TBrowserCommands::UpdateActionStates()
{
    for (QAction* a : FBrowser.alDct->findChildren<QAction*>())
        if (!a->isVisible() && a->isEnabled())
            a->setEnabled(false);
}

void TBrowserCommands::Copy()
{
    const QString keyField = FBrowser.KeyField();
    if (keyField.isEmpty() || !FBrowser.CopyAllowed())
        return;
    TDataSet* ds = FBrowser.GetDefaultDataSet();
    // Zero stands for no row or no key field, so a row whose key is 0 is not copied either.
    const int key = DataSetHasRecords(ds) && ds->FindField(keyField) ? ds->FieldByName(keyField).AsInteger() : 0;
    if (key == 0)
        return;
    const int cursor = ChangeScreenCursor(crHourGlass);
    int newKey = 0;
    // Shared by success and failure. With key 12 and a copy 57 the list lands on 57; when newKey
    // stayed 0 it returns to 12.
    auto reopen = [&] {
        ReopenDataSet(ds);
        const int target = newKey != 0 ? newKey : key;
        if (ds && ds->Active() && ds->FindField(keyField))
            ds->Locate(keyField, target);
        TAppForms::ProcessMessages();
        RestoreScreenCursor(cursor);
    };
    try {
        newKey = FBrowser.CopyRecord(key);
    } catch (...) {
        // A second failure while reopening is swallowed, so that the caller gets the exception of
        // CopyRecord and not its consequence.
        try {
            reopen();
        } catch (...) {
        }
        throw;
    }
    reopen();
    if (newKey != 0) {
        FBrowser.FDataChanged = true;
        FBrowser.AfterCopy();
    }
}

void TBrowserCommands::Expand()
{
    // The action's own toggle has set the check mark already.
    FBrowser.RightPanel->setVisible(FBrowser.acExpand->isChecked());
    if (FBrowser.acExpand->isChecked())
        FBrowser.RefreshDetails();
}
