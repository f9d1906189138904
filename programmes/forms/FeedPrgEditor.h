#pragma once
// TfmFeedPrgEditor: the editor of one feed programme, the recipe editor
// turned into a window of several recipes. The main grid shows every recipe
// of the programme as a group of columns side by side (raws by rows, with
// the programme-wide limits in tonnes beside the raw names), the recipe
// list above it one row per recipe (name, number, quantity, costs, mode,
// economics, product). The commands add recipes for products, remove the
// active one, copy it, move it left or right, optimise the active recipe or
// every recipe of the programme one by one, and save the programme whole.
//
// The joint optimisation under the programme-wide limits, the price sweep
// and the programme's print are commands of their own subsystems: they are
// offered once the program hands them in (TFeedPrgEditorEnv), hidden until
// then.
//
//   auto* editor = new TfmFeedPrgEditor({&dm, nullptr, settings}, commands);
//   editor->Initialize();
//   editor->show();

#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpTypes.h"

#include <functional>

class TColumnEh;
class TMultiBlendDM;
class TSheetDocument;

// What the program hands a programme editor beyond a recipe editor's.
struct TFeedPrgEditorHooks {
    // The joint optimisation of the programme (every recipe at once under
    // the programme-wide limits; `activeOnly` asks it for the active
    // recipe's command); returns the status lines. None: hidden.
    std::function<QString(TMultiBlendDM& dm, bool activeOnly)> OptimizeJointly;
    // The raw-price sweep dialog of the programme. None: hidden.
    std::function<void(TMultiBlendDM& dm, QWidget* owner)> SweepRawPrice;
    // The programme's print (report type 0 programme, 2 commercial offer)
    // with the programme's economic worksheet when it has one. None: hidden.
    std::function<void(TMultiBlendDM& dm, int reportType, const TSheetDocument* economic, QWidget* owner)> PrintFeedPrg;
    // A product for a new recipe of the document type; 0 when cancelled.
    // None: the product dictionary of the kind.
    std::function<int(int docTypeID)> SelectProduct;
};

class TfmFeedPrgEditor : public TfmRecipeEditor {
    Q_OBJECT
public:
    TfmFeedPrgEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false,
                     TFeedPrgEditorHooks hooks = {}, TMixType kind = mixFeedPrg);
    ~TfmFeedPrgEditor() override;

    TMultiBlendDM& FeedPrgDM() const;

    // ---- The commands (each shows its refusal once and changes nothing then)
    // One new recipe per product picked (the picker again until cancelled
    // is not asked: one pick, one recipe).
    void AddRcp();
    // A new recipe for the product; its id, 0 when refused.
    int AddRcpForProd(int prodID);
    // Asks, then removes the active recipe; the neighbour becomes active.
    void DelRcp();
    void RemoveRcp();
    // The recipe before the active one, the second for the first, 0 with
    // one recipe or none.
    int GetNeighbourRcpID() const;
    void CopyRecipe();
    // The raw of the raw grid's row out of every recipe's optimisation, or
    // back in when it is out of all of them; one step of the history.
    void SwitchPrgRawDisabled();
    // The active recipe one place left or right; the cursor stays on its column.
    void MoveRcp(bool left);
    // Every recipe not composed by hand optimised by itself, in order
    // (useProgrammeLimits: jointly, when the program handed the joint
    // optimisation in); then the status lines once.
    void OptimizeFeedPrg(bool useProgrammeLimits);
    // The active recipe optimised (withVolumeRaws: jointly under the
    // programme-wide limits when the programme has any).
    void OptimizeActiveRcp(bool withVolumeRaws);
    const QString& LastStatus() const { return FLastStatus; }
    // The weighted average cost of a tonne over the programme's recipes.
    double AverageCost() const;
    // The picture of a recipe's calculation state in the recipe list (an
    // image index, -1 for none) and the hint of its cell: the state shown
    // of a recipe composed by hand, else the messages of its optimisation.
    static int RcpCalcStateImage(TCalcState state);
    QString RcpCalcStateHint(int rcpID, TCalcState shown) const;
    // The recipe list's hints stay this long, ms.
    static constexpr int kRcpListHintHidePause = 30'000;
    // The recipe list shows at most this many rows without scrolling.
    static constexpr int kMaxListedRcps = 8;

    // ---- Components
    QWidget* pnlContainerRcp = nullptr;
    TDBGridEh* dgrRcpQnt = nullptr;
    QLineEdit* edtAttrAvgCost = nullptr;
    QMenu* mnuFeedPrg = nullptr;
    QAction* acRcpOptWithoutVolumeRaws = nullptr;
    QAction* acFeedPrgOptimization = nullptr;
    QAction* acFeedPrgOptWithoutVolumeRaws = nullptr;
    QAction* acAddRcp = nullptr;
    QAction* acDelRcp = nullptr;
    QAction* acCopyRecipe = nullptr;
    QAction* acMoveLeftRcp = nullptr;
    QAction* acMoveRightRcp = nullptr;
    QAction* acPrintFeedPrg = nullptr;
    QAction* acPrintCommercialFeedPrg = nullptr;
    QAction* acRawParametricAnalysisFromFeedPrg = nullptr;
    QAction* acPrintFPConcCommPropos = nullptr;
    QAction* acIsPrgRawDisabled = nullptr;

protected:
    // ---- What a kind of programme answers
    virtual QString GetFeedPrgKindName() const;
    // Ration and premix programmes optimise recipe by recipe only.
    virtual bool UsesProgrammeLimits() const { return true; }
    // Shows what follows an optimisation of the whole programme.
    virtual void AfterFeedPrgOptimization() {}

    QString GetDocKindName() const override;
    QString GetAttributesTitle() const override;
    void UpdateCaption() override;
    QString SaveQuestion() const override;
    void SaveAsNewMix() override;
    bool PerformOptimization() override;
    void ShowCalcStatus(const QString& prefix) override;
    void RefreshCostAttributes() override;
    void RefreshView() override;
    void DoGridsColumnsChange() override;
    void showEvent(QShowEvent* event) override;

    const TFeedPrgEditorHooks& Hooks() const { return FHooks; }
    // Builds the recipe list's columns (a kind adds or hides some).
    virtual void SetupRcpQntColumns();
    // Hides a command that waits for another part of the program.
    static void HideAction(QAction* action);

private:
    void CreateRcpListGrid();
    void CreateFeedPrgActions();
    void RefreshFeedPrgActions();
    // Runs a change of the module; a refusal is shown once, in its words.
    bool RunChange(const std::function<void()>& change);
    void FocusRcpPercentColumn(int rcpID);
    void DrawRcpCalcState(const QRect& rect, const TColumnEh* column) const;
    // The recipe list as high as its recipes want, once their number changed.
    void FitRcpListToRecipes();
    // The recipe list's current row made the active recipe.
    void RcpListRowChanged();
    // The product (or animal-kind) picker for the recipe of the recipe
    // list's row; the choice goes into the row, one step of the history.
    void PickForRcpListRow(bool beast);

    TFeedPrgEditorHooks FHooks;
    bool FUseVolumeRawsConstraint = false;
    bool FSyncingRcpList = false;
    int FFittedRcpCount = -1;
    QString FLastStatus;
};
