#pragma once
// The mix editor's view commands: the nutrient panel at the right of the
// raw grid (the attribute panel gives it room) or under it; the nutrient
// limits and the ratios in one list; the event log of the editor's
// documents; and the costs printed per kilogram, which waits for the
// editors that print (hidden here). The two layout choices are the user's
// and come back the next time ("<editor class>DisplayRcpQMPanelVert",
// "<editor class>ShowRelationsInQltList").
//
//   auto* view = new TMixEditorViewActions(commands, editor, vars, viewMenu, rcpMenu);
//   view->acDisplayRcpQMPanelVert->trigger();   // the nutrients beside the raws

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TAbstAttributesList;
class TfmAbstMixEditor;
class TMixEditorCommands;

class TMixEditorViewActions : public QObject {
    Q_OBJECT
public:
    // `vars` keeps the user's choices (none: they start anew each time).
    TMixEditorViewActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, TAbstAttributesList* vars,
                          QMenu* viewMenu, QMenu* rcpMenu);

    QAction* acDisplayRcpQMPanelVert = nullptr;
    QAction* acDisplayRelationsInQltList = nullptr;
    QAction* acLogMessages = nullptr;
    QAction* acPricePerKG = nullptr;

    void UpdateActions();
    void SetReadOnly();

private:
    // The nutrient panel beside the raw grid or under it; while loading
    // the sizes are not taken and the attribute panel stays as it is.
    void ArrangeRcpQMPanel(bool loading);
    // The ratios among the nutrient limits, or on their own page.
    void ApplyRelationsInQltList(bool loading);
    void ShowLogMessages();
    void SetPriceCalcPerKg();
    QString VarName(const char* suffix) const;
    bool ReadChoice(const char* suffix, bool defaultValue) const;
    void KeepChoice(const char* suffix, bool value) const;

    TMixEditorCommands& FCommands;
    TfmAbstMixEditor& FEditor;
    TAbstAttributesList* FVars;
    // The editor's kind, taken while it is being made.
    bool FPremix = false;
    // The nutrient panel's size in each layout, -1 until the user had it.
    int FRcpPropPanelHeight = -1;
    int FRcpPropPanelWidth = -1;
    bool FReadOnly = false;
};
