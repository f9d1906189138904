#pragma once
// TfmAbstMixEditor: the window in which a nutritionist works on the recipes
// of one editing module side by side. The main grid lists the raw lines with
// a block of columns per recipe, the nutrient grid below it the nutrient
// limits (or the ratios) with the same blocks standing under them, and a
// third grid the nutrient values of the current raw line. Menus and a tool
// bar carry the commands; an attribute panel shows the active recipe's
// costs.
//
// The window owns no recipe logic: edits go to the module, the optimisation
// to the active recipe through the module's optimiser, and the grids repaint
// from the module's tables. Cells are coloured by what the optimisation
// says (binding and violated limits, prices that move the optimum, unused
// and excluded raws, the active recipe's frame), the titles of a recipe's
// columns by its calculation state.
//
// A concrete editor names its document kind, its caption and its kind
// (GetMixType) and may extend the hooks below; Initialize() runs once after
// construction, when the virtual operations are in place.
//
//   auto* editor = new TfmRecipeEditor({&dm, nullptr, settings});
//   editor->Initialize();
//   editor->show();

#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/ColumnsCache.h"
#include "recipes/editing/forms/MixCalcModeChecks.h"
#include "recipes/editing/forms/MixAttrChoices.h"
#include "recipes/editing/forms/MixAttrPickers.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/editing/forms/MixEditorUndoList.h"
#include "platform/grid/GridTypes.h"

#include <QWidget>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class TColumnEh;
class TDBGridEh;

// What the program gives a mix editor.
struct TMixEditorSettings {
    QString CurrencyShortName;
    // The primary currency has fractional parts (kopecks, cents).
    bool CurrencyHasParts = true;
    bool DisplayExternalID = false;
    bool HighlightEmptyExternalID = false;
    // The user may edit a raw's nutrient values in a recipe.
    bool AllowEditingRcpRawQlt = false;
    bool ThemeActive = false;
    TMixColumnWidths Widths;
    // The entries of the attribute panel's choice boxes.
    TMixAttributeLists AttributeLists;
    // The dialogs of the price-list and client pickers.
    TMixAttrPickerHooks Pickers;
};

struct TMixEditorArgs {
    // The module the caller keeps (it outlives the window), or none...
    TAbstMultiBlendDM* MixDM = nullptr;
    // ...or the module the window owns and loads (OwnMixDM->Load(SelKey)
    // when SelKey is not 0).
    std::unique_ptr<TAbstMultiBlendDM> OwnMixDM;
    int SelKey = 0;
    TMixEditorSettings Settings;
    QWidget* Parent = nullptr;
};

class TfmAbstMixEditor : public QWidget {
    Q_OBJECT
    // The commands beyond the optimisation work on the window's parts.
    friend class TMixEditorCommands;
    friend class TMixEditorToolActions;
    friend class TMixEditorConcActions;
    friend class TMixEditorRawActions;
    friend class TMixEditorPriceListActions;
    friend class TMixEditorViewActions;
    friend class TMixEditorUndoList;

public:
    ~TfmAbstMixEditor() override;
    // Builds the grids over the module and wires its events; once.
    void Initialize();

    TAbstMultiBlendDM& MixDM() const { return *FMixDM; }
    TMixedFeedRcpData* ActiveRcp() const { return FMixDM ? FMixDM->ActiveRcp() : nullptr; }
    const TColumnsCache& ColumnsCache() const { return FColumnsCache; }
    // The drop-down of the undo history and the steps it undoes (MixEditorUndoList.h).
    TMixEditorUndoList& UndoList() const { return *FUndoList; }
    TMixType MixType() const { return GetMixType(); }
    // The kind of document the editor edits ("Рецепт").
    QString DocKindName() const { return GetDocKindName(); }
    const TMixEditorSettings& Settings() const { return FSettings; }
    // The collected calculation errors, with the active recipe's validation
    // problems after them.
    QString MsgCalcError() const;
    void SetMsgCalcError(const QString& text) { FMsgCalcError = text; }

    // ---- The recalculation road
    // The optimisation command: commits pending edits, optimises the active
    // recipe, repaints, and shows the status once.
    void RcpOptimization();
    // Optimises the active recipe (the module updates its tables row by
    // row) and refreshes the costs; false without an active recipe.
    bool RecalculateMix();
    void PostGridEdits();

    // ---- Grids (their columns, titles, footers)
    void SetupGrids();
    void RefreshGridColumns();
    void RefreshPctFooters();
    // Makes the recipe of the column active (none: the selected column's).
    void SetActiveRcp(TMixedFeedRcpData* rcp);
    TMixedFeedRcpData* GetRcpOfSelectedColumn() const;
    // Moves the main grid to the recipe's percent column.
    void SelectRcpColumn(int rcpID);
    bool IsCompareMode() const;
    // Checks every recipe's selling-price sheet, one error box per faulty
    // recipe; false when any failed.
    bool CheckAllOVPErrors();
    bool CheckOVPErrors(TMixedFeedRcpData& rcp);

    // ---- Components (object names as the commands and layouts know them)
    QMenuBar* mmMain = nullptr;
    QToolBar* tbMain = nullptr;
    QAction* acRcpOptimization = nullptr;
    QAction* acSave = nullptr;
    QAction* acCalcMixByManually = nullptr;
    QAction* acUndo = nullptr;
    QAction* acRedo = nullptr;
    // The comparison of recipes: only their shares (and the selected
    // recipe's shadow prices) are shown. Hidden here; the editors of
    // several recipes show it.
    QAction* acShowOnlyColPct = nullptr;
    TDBGridEh* dgrDDB = nullptr;
    QTabWidget* pgcRcpQM = nullptr;
    QWidget* tsRcpQM = nullptr;
    QWidget* tsRcpRelations = nullptr;
    TDBGridEh* dgrRcpQM = nullptr;
    QTabWidget* pgcMixRaws = nullptr;
    TDBGridEh* dgrRawQM = nullptr;
    QWidget* pnlMixAttributes = nullptr;
    QLabel* pnlTitleAttributes = nullptr;
    QLineEdit* edtAttrName = nullptr;
    QLineEdit* edtAttrDesc = nullptr;
    QDateEdit* edtAttrDate = nullptr;
    // The selling price of a tonne (with the build-up), and the cost of the
    // raw materials of a tonne it is built up from.
    QLineEdit* edtAttrCost1T = nullptr;
    QLineEdit* edtAttrRawCost1T = nullptr;
    QLineEdit* edtAttrPrevCost = nullptr;
    QLineEdit* edtAttrCost = nullptr;
    QLineEdit* edtAttrDeltaCost = nullptr;
    QLineEdit* edtAttrClient = nullptr;
    QLineEdit* edtAttrHotRawList = nullptr;
    QLineEdit* edtAttrEnterprise = nullptr;
    QLabel* lblCalcState = nullptr;
    // The choice boxes of the attribute panel (calculation system, product
    // type, enzyme matrix, phytase activity, status).
    TMixAttrChoices* AttrChoices = nullptr;
    TMixAttrPickers* AttrPickers = nullptr;
    // The calculation modes of the current raw's values, under their grid.
    TMixCalcModeChecks* CalcModeChecks = nullptr;

signals:
    // The window showed the module anew after an undo, a redo or a command
    // (the commands bring their states in line with the module).
    void ViewRefreshed();

protected:
    explicit TfmAbstMixEditor(TMixEditorArgs args);

    // ---- What a concrete editor gives
    virtual QString GetDocKindName() const = 0;
    virtual TMixType GetMixType() const = 0;
    virtual QString GetAttributesTitle() const = 0;
    virtual void UpdateCaption() = 0;

    // ---- Hooks with a base behaviour
    virtual bool ShowRcpNumInTitles() const { return true; }
    // A colour of the raw-name cell of its own (premixes mark their dosing).
    virtual bool GetRawCellColor(TColumnEh* column, TGridDrawState state, QColor& color) { return false; }
    virtual void AdjustGridColumns() {}
    virtual bool PerformOptimization();
    virtual void ShowCalcStatus(const QString& prefix);
    // The recipe's status says it reached its optimum and nothing more.
    static bool OnlySuccessLines(const TMixedFeedRcpData& rcp);
    virtual void RefreshCostAttributes();
    virtual void RefreshPriceFooters();
    virtual void SetupMixGridColumns();
    // The recipe's percent columns are read-only (it is optimised).
    virtual bool IsRcpPctReadOnly(const TMixedFeedRcpData* rcp) const;
    virtual void DoRcpDataChange();
    virtual void DoGridsColumnsChange();
    virtual void DoAttributeChange(TParamAttribute attribute, const QVariant& value);
    virtual void RefreshView() {}
    virtual void SaveRcp();
    void showEvent(QShowEvent* event) override;
    // An editor of its own keeps where the user leaves it, per kind of
    // editor (its class), and the next one of that kind opens there.
    void closeEvent(QCloseEvent* event) override;
    QString PlacementKind() const;

    // While above 0 the recipes' calculation errors are not collected (an
    // editor of programmes raises it around its own operations).
    int fNotifyRcpCalcError = 0;
    // The undo and redo commands follow the module's history (after an edit
    // that did not pass through the grids).
    void RefreshUndoActions();

private:
    // ---- Window (AbstMixEditor.cpp)
    void CreateComponents();
    void CreateActions();
    void RefreshActions();
    void InitMixDM();
    // Wires the module's events to this window, or (off) lets the module
    // forget it.
    void WireModule(bool on);
    void UpdateRcpColumnsReadOnly();
    void ShowCalcStateCaption();
    void RefreshAfterUndo();
    void AttributeEdited(TParamAttribute attribute, const QVariant& value);
    void ShowRelationsPage(bool relations);

    // ---- Columns (MixEditorColumns.cpp)
    // Rebuilds the columns of the main and the nutrient grid.
    void SetupMixAndQMGrids();
    void SetupRcpQMGridColumns();
    // What both recipe grids need after a build: the columns shown, the
    // cells that take input, the titles' colours.
    void FinishRcpColumns();
    void SetupRawQMGridColumns();
    void RefreshRawQltEditing();
    void CanEditRawQlt(TColCellParamsEh& params);
    void RawQltCellLook(TColumnEh* column, TColCellParamsEh& params);
    // Empties the grid's columns for a build; false without recipes.
    bool StartColumns(TDBGridEh& grid, TDataSource* source);
    void BuildMixColumns();
    void BuildQltColumns(TDataSource* source);
    void RefreshColumnTitles(TDBGridEh& grid);
    // The width of a recipe's percent column in the grid.
    int CalcPctColumnWidth(const TDBGridEh& grid, int rcpID) const;
    void CopyColumnWidths(int rcpIndex, TMultiBlendCollumnType mainKind, TMultiBlendCollumnType qltKind);
    void MixCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params);
    void QltCellParams(TColumnEh* column, bool editMode, TColCellParamsEh& params);
    void SyncRcpColumnsVisibility();
    void UpdateManualModeColumns();

    // ---- Drawing, hints, footers, keys (MixEditorDrawing.cpp)
    void ConnectGridHandlers(TDBGridEh& grid);
    void GridCellParams(TDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params);
    void DrawRcpFrame(TDBGridEh* grid, const QRect& rect, TColumnEh* column);
    void DataHintShow(TDBGridEh* grid, int cellRow, TColumnEh* column, THintParamsEh& params, bool& processed);
    void DrawFooterParams(int row, TColumnEh* column, TColCellParamsEh& params);
    void GridKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers shift);
    // Enter wrote a cell of the grid: the row is posted and the grid goes on
    // editing the cell; false when nothing was typed or left to post.
    static bool KeepEditingAfterEnter(TDBGridEh& grid);
    // A press on the cells of the recipe grids holds the column entering
    // back until the button is released, so that no column comes or goes
    // under the pointer.
    void GridMouseDown(TDBGridEh* grid);
    void GridMouseUp(TDBGridEh* grid);
    // The two recipe grids scroll sideways together.
    void ScrollGridsTogether();
    void ColorRcpColumnTitles(TDBGridEh& grid);
    void SetupMixGridFooters();
    void ColEnter(TDBGridEh* grid);
    // The nutrient grid's unit cells take no typing: on the unit column the
    // grid edits only while the unit is picked through the cell's button,
    // elsewhere as its page allows (the limits, not the ratios).
    void SyncMeasureEditor(TDBGridEh& grid);
    // A click on a column's title: the column becomes the current one.
    void TitleClick(TColumnEh* column);
    // The recipe of a column with a field, -1 for none.
    int ColumnRcpIndex(const TColumnEh* column) const;
    bool IsCurrentRawUnused() const;
    TMultiBlendCollumnType GetRcpFrameFirstKind(const TDBGridEh& grid) const;

    // ---- Comparison of recipes (MixEditorCompare.cpp)
    void RefreshComparisonColumns();
    void ClickRcpColumnTitle(int rcpID);
    TColumnEh* RcpFrameLastColumn(const TDBGridEh& grid, int rcpIndex) const;

    // ---- Module events (MixEditorEvents.cpp)
    void DoPercentChange();
    // A share or dose of a line changed: what the kind's window shows of it
    // beside the grids follows (empty here).
    virtual void AfterPercentChange() {}
    void UpdateManualCalcState(TMixedFeedRcpData& rcp);
    void DoRcpCalcError(const TRcpCalcError& error);
    void BindRcpCalcErrors(bool on);

    TAbstMultiBlendDM* FMixDM = nullptr;
    std::unique_ptr<TAbstMultiBlendDM> FOwnMixDM;
    int FSelKey = 0;
    TMixEditorSettings FSettings;
    TColumnsCache FColumnsCache;
    const std::unique_ptr<TMixEditorUndoList> FUndoList = std::make_unique<TMixEditorUndoList>(*this);
    QString FMsgCalcError;
    QString cTitleShadowPrice;
    int fLockColEnter = 0;
    // The recipe grid a mouse button is down on, and its column at the press.
    TDBGridEh* FMouseDownGrid = nullptr;
    int FMouseDownColumn = -1;
    bool FScrollingTogether = false;
    bool FInitialized = false;
    bool FShown = false;
    // The last total cost the module reported (the footers' price threshold).
    double FTotalCost = 0;
};
