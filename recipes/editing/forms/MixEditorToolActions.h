#pragma once
// The mix editor's commands that open the tool windows on its active
// recipe: the selling-price sheet (F4), the parametric analyses of the
// current raw and nutrient, the charts (balance, cost structure, the
// current nutrient over the raws), the comment book of the current raw or
// nutrient and the shares read from a workbook. The editor's commands make
// them over their menus, run them and keep their states; a command whose
// window the program does not give (no recipe views) is hidden, and so is
// the workbook import unless the program was started with "-import_excel".
//
//   auto* tools = new TMixEditorToolActions(commands, editor, env, rawMenu, qltMenu);
//   tools->acBalanceQlt->trigger();

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TAbstAttributesList;
class TfmAbstMixEditor;
class TMixEditorCommands;

// What the tool commands need of the program.
struct TMixEditorToolsEnv {
    // The workbook import is offered (the program's switch "import_excel").
    bool ImportFromWorkbook = false;
    // The per-user settings that keep the workbook's file and cells by
    // editor class; none: they start empty each time.
    TAbstAttributesList* Vars = nullptr;
};

class TMixEditorToolActions : public QObject {
    Q_OBJECT
public:
    // The analyses go into the raw and nutrient menus (when given), the
    // charts into a menu of their own, the sheet into the recipe menu.
    TMixEditorToolActions(TMixEditorCommands& commands, TfmAbstMixEditor& editor, TMixEditorToolsEnv env,
                          QMenu* rawMenu, QMenu* qltMenu);

    QAction* acRefreshAlgoCalcMixPrice = nullptr;
    QAction* acAnalizeParamRaw = nullptr;
    QAction* acAnalizeParamQlt = nullptr;
    QAction* acStructCost = nullptr;
    QAction* acQltInRaw = nullptr;
    QAction* acBalanceQlt = nullptr;
    QAction* acLoadRawPctFromExcel = nullptr;
    QAction* acLoadAllRawPctFromExcel = nullptr;
    QAction* acWhatIsThis = nullptr;
    QMenu* mnuCharts = nullptr;
    QMenu* dxbLoadFromExcel = nullptr;

    // A read-only editor offers no command that changes the recipe.
    void SetReadOnly();
    // The states by the active recipe and the focused grid (the editor's
    // commands call it with their own).
    void UpdateActions();

    // ---- What the commands run
    void SetupOVPAlg();
    void AnalyseRaw();
    void AnalyseQlt();
    void LoadRawPctFromWorkbook(bool addMissing);
    // The comment book at the current raw (main grid) or nutrient.
    void WhatIsThis();
    // The raw of the main grid's current row, 0 for none.
    int CurrentRawID() const;
    // The nutrient of the focused nutrient or raw-nutrient grid, 0 for none.
    int CurrentQltID() const;

private:
    void CreateActions(QMenu* rawMenu, QMenu* qltMenu);
    // After a tool changed the active recipe: the tables and the window again.
    void RefreshAfterChange();
    QString ExcelVarName(const char* suffix) const;

    TMixEditorCommands& FCommands;
    TfmAbstMixEditor& FEditor;
    TMixEditorToolsEnv FEnv;
    bool FReadOnly = false;
};
