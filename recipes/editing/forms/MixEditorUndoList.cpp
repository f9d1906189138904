/*
 * Offers the undo history as a drop-down that is rebuilt each time it opens, and runs several undo
 * or redo steps as one user action. Every entry carries its step count, which both the click and
 * the hover caption rely on. After the steps the collected calculation errors are dropped and the
 * editor is refreshed once.
 */
#include "recipes/editing/forms/MixEditorUndoList.h"

#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/grid/GridTypes.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

void TMixEditorUndoList::CreateComponents()
{
    pmUndoList = NewNamed<QMenu>(&FEditor, "pmUndoList");
    QObject::connect(pmUndoList, &QMenu::aboutToShow, &FEditor, [this] { FillUndoList(); });
    // The entry under the pointer says how far it goes back.
    QObject::connect(pmUndoList, &QMenu::hovered, &FEditor, [this](QAction* entry) {
        // The step entries are added first, so an entry's index is its step count less one. The
        // separator and the caption lack the property and fall back to -1, the plain caption.
        const int position = pmUndoList->actions().indexOf(entry);
        const bool isEntry = position >= 0 && entry->property("UndoSteps").isValid();
        if (dxUndoCaption)
            dxUndoCaption->setText(UndoCaption(isEntry ? position : -1));
    });
    btnUndoList = NewNamed<QToolButton>(&FEditor, "btnUndoList");
    // The button itself runs the ordinary undo; only its arrow opens the list.
    btnUndoList->setDefaultAction(FEditor.acUndo);
    btnUndoList->setMenu(pmUndoList);
    btnUndoList->setPopupMode(QToolButton::MenuButtonPopup);
    btnUndoList->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FEditor.tbMain->addWidget(btnUndoList);
}

void TMixEditorUndoList::FillUndoList()
{
    // Cleared first, because clearing the menu deletes the caption's action together with its
    // label.
    dxUndoCaption = nullptr;
    pmUndoList->clear();
    // The list comes oldest first. With three applied steps, index 2 is added first with 1 step
    // and index 0 last with 3.
    const std::vector<TAbstUndoRedoItem*> applied = FEditor.FMixDM->History().UndoRedoMgr().FillUndoList();
    // The newest first: choosing an entry undoes it and everything after it.
    for (int i = static_cast<int>(applied.size()) - 1, steps = 1; i >= 0; --i, ++steps) {
        QAction* entry = pmUndoList->addAction(applied[static_cast<size_t>(i)]->Description());
        entry->setProperty("UndoSteps", steps);
        QObject::connect(entry, &QAction::triggered, &FEditor, [this, steps] { UndoSteps(steps); });
    }
    // The caption under the entries (the menu owns it and frees it with them).
    pmUndoList->addSeparator();
    dxUndoCaption = new QLabel(UndoCaption(-1));
    dxUndoCaption->setObjectName(QStringLiteral("dxUndoCaption"));
    dxUndoCaption->setContentsMargins(8, 2, 8, 2);
    auto* caption = new QWidgetAction(pmUndoList);
    caption->setDefaultWidget(dxUndoCaption);
    // Disabled so that the caption cannot be chosen like an entry.
    caption->setEnabled(false);
    pmUndoList->addAction(caption);
}

QString TMixEditorUndoList::UndoCaption(int position)
{
    if (position < 0)
        return LC("Отмена");
    return LC("Отмена") + QLatin1Char(' ') + QString::number(position + 1) + QLatin1Char(' ')
           + (position == 0 ? LC("действия") : LC("действий"));
}

void TMixEditorUndoList::UndoSteps(int steps)
{
    TAbstMultiBlendDM& dm = *FEditor.FMixDM;
    RunReported([this, &dm, steps] {
        FEditor.PostGridEdits();
        // Stops early when the history runs out, so a count larger than the history is harmless.
        for (int i = 0; i < steps && dm.History().CanUndo(); ++i)
            dm.History().Undo();
    });
    // The errors collected belong to a calculation the user took back.
    FEditor.FMsgCalcError.clear();
    FEditor.RefreshAfterUndo();
}

// The mirror of UndoSteps: open edits are posted first, CanRedo bounds the loop, and one refresh
// follows all the steps.
void TMixEditorUndoList::RedoSteps(int steps)
{
    TAbstMultiBlendDM& dm = *FEditor.FMixDM;
    RunReported([this, &dm, steps] {
        FEditor.PostGridEdits();
        for (int i = 0; i < steps && dm.History().CanRedo(); ++i)
            dm.History().Redo();
    });
    FEditor.FMsgCalcError.clear();
    FEditor.RefreshAfterUndo();
}
