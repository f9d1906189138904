#pragma once
// The mix editor's concentrate mode. "Режим концентрат" switches the
// module's concentrate on (the rations' concentrated feeds become its
// components and the concentrate line comes in; the membership columns
// show) or, asked first, off (the concentrate line goes, the marks stay for
// undo); "Сгруппировать компоненты концентрата" gives the components a band
// of their own in the raw grid; "Сохранить концентрат" files the active
// ration's concentrate as a concentrate recipe of the archive. The two
// switches follow the module without a question when it changed under them
// (an undo, the concentrate row deleted).
//
//   auto* conc = new TMixEditorConcActions(commands, editor, rcpMenu);
//   conc->acConc->trigger();     // the module's concentrate on

#include <QObject>

class QAction;
class QMenu;
class TfmAbstMixEditor;
class TMixEditorCommands;

class TMixEditorConcActions : public QObject {
    Q_OBJECT
public:
    TMixEditorConcActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, QMenu* rcpMenu);

    QAction* acConc = nullptr;
    QAction* acConcDown = nullptr;
    QAction* acSaveConc = nullptr;

    // The switches as the module has them; with `apply` a change is shown
    // at once (the window stands), without a question.
    void SyncConcActions(bool apply = true);
    void UpdateActions();
    void SetReadOnly();

private:
    void SwitchConcentrateMode(QAction* sender);
    void ApplyConcentrateMode(bool fromConc);
    void SaveConcentrate();
    // The module can file a concentrate: it saves, the program asks for the
    // product, and its recipes are rations (theirs is the concentrate line).
    bool CanSaveConcentrate() const;

    TMixEditorCommands& FCommands;
    TfmAbstMixEditor& FEditor;
    // A switch is being applied: the states it sets call for nothing more.
    bool fLockAction = false;
    bool FReadOnly = false;
};
