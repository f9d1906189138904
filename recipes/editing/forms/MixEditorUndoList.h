#pragma once
// TMixEditorUndoList: the undo history as a mix editor offers it. The undo
// tool button drops down the applied steps, newest first; choosing one
// undoes it and everything after it, and the caption under the entries says
// how many steps the entry under the pointer takes back. The editor's undo
// and redo commands go through it by one step.
//
//   editor.UndoList().UndoSteps(3);

class QLabel;
class QMenu;
class QString;
class QToolButton;
class TfmAbstMixEditor;

class TMixEditorUndoList {
public:
    explicit TMixEditorUndoList(TfmAbstMixEditor& editor) : FEditor(editor) {}
    TMixEditorUndoList(const TMixEditorUndoList&) = delete;
    TMixEditorUndoList& operator=(const TMixEditorUndoList&) = delete;

    // The drop-down and its tool button on the editor's tool bar.
    void CreateComponents();
    void UndoSteps(int steps);
    void RedoSteps(int steps);

    // The pop-up list of the undo history: a choice undoes down to it; its
    // last line says how many steps the entry under the pointer undoes.
    QToolButton* btnUndoList = nullptr;
    QMenu* pmUndoList = nullptr;
    QLabel* dxUndoCaption = nullptr;

private:
    void FillUndoList();
    // "Отмена", or "Отмена 3 действий" for the entry at position 2.
    static QString UndoCaption(int position);

    TfmAbstMixEditor& FEditor;
};
