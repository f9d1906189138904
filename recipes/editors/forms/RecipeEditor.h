#pragma once
// TfmRecipeEditor: the editor of one compound-feed or concentrate recipe on
// the mix editor. It adds the recipe's own attributes (number, quantity,
// price limits, cost with losses, external key) to the attribute panel,
// asks whether to save when it closes, saves the recipe as a new one, and
// stays read-only when opened so. The archives open it by the recipe's id:
//
//   TParamStore p;
//   p.SetVar("SelKey", rcpID);
//   p.SetVar("ReadOnly", false);
//   TfmRecipeEditor::ShowModalBrowser(env, p);   // 1: closed, the recipe saved or not
//
// The economics switch shows the recipe's economic worksheet on a page
// beside the nutrient requirements (TRecipeEconomics). The links to the
// technology schema and the nutrient variation are not offered until those
// windows exist.

#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editors/forms/RecipeAttrControls.h"

#include "core/ParamStore.h"
#include "core/Types.h"

#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class IMultiBlendStore;
class TFbDatabase;
class TRcpPrintActions;
class TRecipeEconomics;
class TSingleRcpDM;

// What the program gives the recipe editors it opens.
struct TRcpEditorEnv {
    // The editing module's host; its recipe context is required.
    TMultiBlendHost Host;
    // Each editor works on a transaction of its own in this database.
    TFbDatabase* Database = nullptr;
    TMixEditorSettings Settings;
    TMixEditorCommandsEnv Commands;
    // The requirement equation systems of rations, in their order.
    std::function<std::vector<TIDName>()> RacionEquationSystems;
    // The name of a feed type.
    std::function<QString(int feedTypeID)> FeedTypeName;
    // The program's recipe-saved event (document type, recipe id).
    std::function<void(int docTypeID, int rcpID)> RcpSaved;
    // The user's choice to see the balanced nutrients first, kept by the program.
    std::function<void(bool first)> SortingBalansedQltFirstChanged;
    // The user's choice of cost differences since the recipe was opened.
    std::function<void(bool sinceOpening)> ShowDeltaPriceSinceRcpOpenChanged;
};

class TfmRecipeEditor : public TfmAbstMixEditor {
    Q_OBJECT
public:
    // The editor over a module the caller keeps (or owns through args).
    TfmRecipeEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly = false);
    ~TfmRecipeEditor() override;

    // Opens the recipe "SelKey" of the bag in an editor of its own
    // transaction, modally. "ReadOnly" opens it for reading; "IsNewRcp"
    // tells that the recipe was just created. Returns 1 when the editor
    // closed, 0 when the recipe could not be opened (the reason was shown).
    static int ShowModalBrowser(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner = nullptr);

    // "%s (ID %d) %s №%d для %s" of the active recipe.
    QString RecipeCaption() const;
    bool IsReadOnly() const { return FReadOnly; }
    TMixEditorCommands& Commands() const { return *FCommands; }
    // Stores a copy of the active recipe as a new document and says under
    // which number; the editor goes on with the copy.
    virtual void SaveAsNewMix();
    // Asks whether to save the recipe (named by its number and product)
    // when it changed, or when it is new and was never saved; false when
    // the user chose to stay. A new recipe never saved and not kept ("Нет")
    // leaves the archive.
    bool ConfirmClose();
    // The recipe was made for this editor (written to the archive when it
    // was made) and is not the user's until saved.
    void SetNewRecipe(bool value) { FNewUnsaved = value; }
    bool IsNewUnsavedRecipe() const { return FNewUnsaved; }
    // A recipe of a feed programme opens for reading in its own editor (its
    // programme's editor changes it); true when it did so.
    bool SetReadOnlyIfInFeedPrg();
    // This window is the editor of single recipes of its kind, not a
    // programme's editor built on it.
    bool IsSingleRcpEditor() const { return FSingleRcpEditor; }
    // The product dictionary of the recipe's kind, to pick its product.
    TProdDictPicker GetProdDictClass() const;
    TRecipeAttrControls& AttrControls() const { return *FAttrs; }
    // The economics switch and the worksheet's page.
    TRecipeEconomics& Economics() const { return *FEconomics; }
    // An attribute was written into the module: its undo step is offered.
    void AttributeWritten() { RefreshUndoActions(); }
    void RefreshCaption() { UpdateCaption(); }
    void SetupConcentratePrice();
    // Saves the active recipe and lays it onto the active line.
    void LoadRcpTech();
    // The variation of the active recipe's nutrients on the active line;
    // afterwards the recipe is optimised again unless it is modified by hand.
    void CalcVariation();

    // Raised after each save of the recipe, so that open archives follow it.
    std::function<void(int docTypeID, int rcpID)> OnRcpSaved;
    QAction* acSaveAs = nullptr;
    // The nutrients of the wide report; the premix editors offer it.
    QAction* acPrintRcpPQlt = nullptr;
    QAction* acLoadRcpTech = nullptr;
    QAction* acCalcVariation = nullptr;
    // The concentrate's selling-price sheet of the active recipe (Shift+F4);
    // an accepted sheet is one undo step.
    QAction* acRefreshAlgoCalcConcPrice = nullptr;
    // The print commands (the menu "Печать").
    TRcpPrintActions* Prints = nullptr;
    // The user chose to see the balanced nutrients first (or not).
    std::function<void(bool first)> OnSortingBalansedQltFirstChange;
    // The user chose how cost differences are counted (also told at closing).
    std::function<void(bool sinceOpening)> OnShowDeltaPriceSinceRcpOpenChange;
    // "Опции": how the recipes count and show enzymes and native trace
    // elements, and the order of the nutrient grid. The switches follow
    // the first recipe when the window opens.
    QMenu* dxbOptions = nullptr;
    QAction* acShowQltFmnt = nullptr;
    QAction* acCalcFmntAffection = nullptr;
    QAction* acCalcNativeBAV = nullptr;
    // Cost differences since the recipe was opened, or since the last change.
    QAction* acShowDeltaPriceSinceRcpOpen = nullptr;
    QAction* acSortingBalansedQltFirst = nullptr;
    // The raw grid's menu: the current raw dosed over 100 %, or the
    // customer's own raw.
    QAction* acOuterDoze = nullptr;
    QAction* acDavalRaw = nullptr;
    // The nutrient grid's menu: the energy minimum typed anew, the other
    // limits following it.
    QAction* acCorrectME = nullptr;
    QLineEdit* edtAttrNumber = nullptr;
    QLineEdit* edtAttrProdQnt = nullptr;
    QLineEdit* edtAttrMinPrice = nullptr;
    QLineEdit* edtAttrMaxPrice = nullptr;
    QLineEdit* edtAttrCostWLost = nullptr;
    QLineEdit* edtExternalID = nullptr;
    // "% ввода:" of a concentrate (shown for concentrates only).
    QLineEdit* edtAttrConcPct = nullptr;

protected:
    using TModuleFactory =
        std::function<std::unique_ptr<TSingleRcpDM>(TMultiBlendHost host, IMultiBlendStore* store, bool needLock)>;
    using TEditorFactory =
        std::function<std::unique_ptr<TfmRecipeEditor>(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly)>;
    // The modal opening of ShowModalBrowser over a module and an editor of
    // the kind's own classes.
    static int ShowModalEditor(const TRcpEditorEnv& env, TParamStore& params, QWidget* owner,
                               const TModuleFactory& makeModule, const TEditorFactory& makeEditor);
    // The number typed into an attribute edit (empty: 0); a text that is no
    // number is refused in the program's words, and the edit keeps it and
    // the focus.
    static bool ReadNumber(QLineEdit& edit, double& value);

    // For the editors built on this one: the single-recipe editors of the
    // other kinds are single editors, a programme's editor is not. The kind
    // is given here because the parts made while this editor is being built
    // (the column widths first) ask for it before a derived class exists.
    TfmRecipeEditor(TMixEditorArgs args, TMixEditorCommandsEnv commands, bool readOnly, bool singleRcpEditor,
                    TMixType kind = mixRcp);

    // A committed attribute edit: numbers are checked first.
    void CommitAttribute(QLineEdit* edit, TParamAttribute attribute);

    QString GetDocKindName() const override;
    TMixType GetMixType() const override { return FKind; }
    QString GetAttributesTitle() const override;
    void UpdateCaption() override;
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value) override;
    void RefreshCostAttributes() override;
    void RefreshView() override;
    void SaveRcp() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // "Сохранить изменения в рецепте № 12 "<product>"?"
    virtual QString SaveQuestion() const;

private:
    void CreateAttributeControls();
    void CreateRecipeActions();
    void CreateOptionActions();
    QAction* NewOption(const char* name, const QString& caption, std::function<void(bool checked)> apply);
    // The first recipe's switches go into the options and to every recipe.
    void SyncOptionActions();
    // The options show the switches the recipes keep.
    void ShowOptionStates();
    // The options the user keeps: read when the window opens, written back
    // when it closes.
    void LoadViewSettings();
    void ApplyViewSettings();
    void CreatePopupActions();
    void SyncRawPopup();
    void AskCorrectedME();
    // The key would start typing a value the raw keeps fixed; it is refused.
    bool IsFixedRawQltKey(const QKeyEvent& key) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyReadOnly();
    void CommitNumber();
    TSingleRcpDM* SingleDM() const;

    TMixEditorCommands* FCommands = nullptr;
    TRecipeAttrControls* FAttrs = nullptr;
    TRecipeEconomics* FEconomics = nullptr;
    bool FEconomicsPrepared = false;
    bool FReadOnly = false;
    bool FSingleRcpEditor = true;
    TMixType FKind = mixRcp;
    bool FFeedPrgChecked = false;
    bool FClosing = false;
    bool FNewUnsaved = false;
    QVariant FOldRcpAttrNum;
};
