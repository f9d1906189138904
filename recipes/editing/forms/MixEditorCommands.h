#pragma once
// The mix editor's commands beyond the optimisation: adding and removing
// raws, nutrient limits and ratios by the focused grid (Ins, Del), the
// price checks against the price lists, the raw order (by hand or
// automatic), the rounding digits, the balanced nutrients of a group, the
// column widths, the attribute panel and the analysis of the recipe, and
// the pop-up menus of the three grids. Each command works on the editor's
// module and its active recipe, asks its question first and refuses in the
// program's words. The tool commands (TMixEditorToolActions) run through
// the same runner and their states follow the same focus and menus.
//
//   auto* commands = new TMixEditorCommands(editor, env);   // the editor owns it
//   commands->acAdd->trigger();

#include "recipes/editing/forms/MixEditorToolActions.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/model/RcpTypes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QFont;
class QMenu;
class TDataSet;
class TfmAbstMixEditor;
class TMixEditorConcActions;
class TMixEditorPriceListActions;
class TMixEditorRawActions;
class TMixEditorSourcePages;
class TMixEditorViewActions;
class TPriceListDct;
class TDBGridEh;

// What the commands need of the program.
struct TMixEditorCommandsEnv {
    // The price lists whose raws the add command offers (none: raws are
    // added from the raw dictionary's price-list entries only).
    TPriceListDct* PriceLists = nullptr;
    // The settings key under which the column widths are kept per user
    // ("Software\qel\Pabulon\ColumnsWidth"); empty: widths are not kept.
    QString RegKeyColWidth;
    // The screen width the small-screen widths are chosen by (0: the
    // primary screen's).
    int ScreenWidth = 0;
    // The external key column and its width are offered.
    bool DisplayExternalID = false;
    // Shares of raws whose values come from the price list are counted on
    // dry matter again ("CalcRawPctByDMOnLoadQltFrom").
    bool CalcRawPctByDMOnLoadQltFrom = false;
    // The tool windows' commands (sheet, analyses, charts, workbook).
    TMixEditorToolsEnv Tools;
    // The number of recipes the archives of the source pages (a module over
    // a database only) are cut at (0: no cut).
    int FetchingLimit = 0;
};

class TMixEditorCommands : public QObject {
    Q_OBJECT
public:
    TMixEditorCommands(TfmAbstMixEditor& editor, TMixEditorCommandsEnv env);

    // ---- The commands (object names as the menus know them)
    QAction* acAdd = nullptr;
    QAction* acDelete = nullptr;
    QAction* acRefreshPriceQlt = nullptr;
    QAction* acRefreshPrice = nullptr;
    QAction* acRefreshQlt = nullptr;
    QAction* acCustomSortRcpRawList = nullptr;
    QAction* acAutoSortRcpRawList = nullptr;
    QAction* acRcpValidate = nullptr;
    QAction* acChangeColWidth = nullptr;
    QAction* acRawRoundDigits = nullptr;
    QAction* acQltRoundDigits = nullptr;
    QAction* acRawCoeffLoss = nullptr;
    QAction* acSignRcpQltList = nullptr;
    QAction* acHidePanelInfo = nullptr;
    QAction* acSaveAsHotRawList = nullptr;
    QAction* acCurrencyRates = nullptr;
    QAction* acReloadQltConstraints = nullptr;
    QMenu* mnuRaws = nullptr;
    QMenu* mnuPrices = nullptr;
    QMenu* mnuView = nullptr;
    TMixEditorToolActions* Tools = nullptr;
    // The concentrate mode, the commands of the current raw line, those of
    // the price lists, and the view's.
    TMixEditorConcActions* Conc = nullptr;
    TMixEditorRawActions* Raws = nullptr;
    TMixEditorPriceListActions* PriceListActions = nullptr;
    TMixEditorViewActions* View = nullptr;
    // The raw lists and archives to tick from; none without a database.
    TMixEditorSourcePages* SourcePages = nullptr;
    // The pop-up menus of the raw grid, the nutrient grid and the raw's
    // nutrient values.
    QMenu* pmDefault = nullptr;
    QMenu* pmRcpQM = nullptr;
    QMenu* pmRawQM = nullptr;

    // ---- What the commands run (also for the editors built on them)
    void DoAddCommand();
    void DoDeleteCommand();
    void AddRawsFromPriceList();
    void AddRcpQltFromDict();
    void AddRcpRelationFromDict();
    void DeleteCurrRawAsk();
    void DeleteRcpQltAsk();
    void DeleteRcpRelationAsk(int qltID, int qltID_2);
    // Prices, values or both checked against the lines' price lists, or
    // only the lines of one list (which may be replaced by another). The
    // check of every line keeps the dry matter the lines bring where the
    // program says so; the check of one list keeps their shares.
    void RefreshPrice(TPriceRefreshType refreshType, bool refreshCosts, int priceListID = 0, int newPriceListID = 0);
    void CustomSortRawsDlg();
    void AutoSortRaws();
    void ChangeColWidths();
    void SetupRoundDigits(bool setupRaw);
    // The loss window of the active recipe at the current raw.
    void SetupRawCoeffLoss();
    // The balanced nutrients follow a nutrient group.
    void SignRcpQltListByGroup();
    // The active recipe's norms as its product gives them, again.
    void ReloadQltConstraints();
    void HideAttributePanel(bool hide);
    void SaveAsHotRawListDlg();
    // The price sources of the active recipe's lines and its exchange
    // rates, in their window (RcpRawPropDlg.cpp).
    void EditPriceSources();

    // The raws of the main grid in its order: names and ids.
    void CollectRawList(QStringList& names, std::vector<int>& ids) const;
    // The kept widths over the defaults of the kind and the screen; with the
    // grids' font, the defaults give a recipe's nutrient values and the
    // prices the room their numbers need (the user's kept widths hold all
    // the same).
    static void InitColWidths(TMixColumnWidths& widths, TMixType type, int screenWidth, const QString& regKey,
                              const QString& className, const QFont* font = nullptr);
    // The room a number as large as `sample` needs in a cell in the font,
    // with two decimals, written as the format settings write them.
    static int NumberColumnWidth(const QFont& font, double sample);
    static void StoreColWidths(const TMixColumnWidths& widths, const QString& regKey, const QString& className);

    // Runs a command under the hourglass; its failure is shown once; then
    // every command's state is brought up to date.
    void Run(const std::function<void()>& command);
    // A pop-up menu of the grid with the actions (none: a separator); a
    // right click gives the grid the focus and the states first.
    QMenu* NewGridMenu(TDBGridEh* grid, const char* name, std::initializer_list<QAction*> actions);
    // Reading only: nothing that changes the recipes is offered.
    void SetReadOnly();
    // The current row's value of the field, 0 or empty without one.
    static int CurrentInt(const TDataSet* table, const QString& field);
    static QString CurrentText(const TDataSet* table, const QString& field);
    // The question answered Yes.
    static bool AskYes(const QString& question);
    // The focused grid of the editor, none when another control has it.
    TDBGridEh* FocusedGrid() const;
    bool RelationsPageShown() const;
    void UpdateActions();
    // UpdateActions once the events in hand are done.
    void ScheduleUpdateActions();

private:
    void CreateActions();
    // The recipe set-up commands (MixEditorSetupCommands.cpp).
    void CreateSetupActions();
    void UpdateSetupActions();
    // The grids' pop-up menus (MixEditorGridMenus.cpp).
    void CreateGridMenus();
    void RefreshAfterEdit();
    void LocateQlt(int qltID);

    TfmAbstMixEditor& FEditor;
    TMixEditorCommandsEnv FEnv;
    bool FReadOnly = false;
    bool FUpdatePending = false;
};
