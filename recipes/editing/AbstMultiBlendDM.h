#pragma once
// TAbstMultiBlendDM: the editing model under every recipe editor. It owns
// the recipes of one editor window side by side, their document (loaded and
// saved through its store) and their states (loading, optimising), and it is
// composed of parts, each a class with its own state:
//
//   Grids()        the grid tables: raw grid, header grid, nutrient, ratio
//                  and section grids, their run-time columns, the rebuild
//                  and the cell-exact update (TMultiBlendGrids)
//   RawQlt()       the nutrient values of the current raw, and their edits
//   Edits()        the cells typed into the grids, checked and applied
//   History()      the undo history (its steps are applied by UndoRedoProc)
//   Attributes()   the attribute panel's values and their announcement
//   Costs()        totals and their changes
//   Raws(), Qlts() the raw lines, and the nutrients, ratios and sections,
//                  kept in step across the recipes
//   PriceLists()   the price lists in use, prices and values read again
//   Concentrate()  the concentrate of rations
//   Sources()      the lists beside the editor to pick raws and recipes from
//   Document()     the document: its id, its opening from the stored recipes,
//                  what the module hears of each recipe, its number check
//
// The parts record undo steps and apply them (each part the steps it
// records); the module's virtual operations are those the kinds of module
// (single recipe, premix, programmes) override, and the parts call them
// where a kind may differ.
//
// The module shows nothing: bad requests raise EMultiBlendError with the
// program's text, and the window shows it.
//
//   TAbstMultiBlendDM dm(host, store, true);
//   dm.Load(rcpID);                                   // the recipe, its tables
//   dm.SetRcpRawPct(*dm.ActiveRcp(), wheatID, 42);    // one row, one header row
//   dm.Raws().AddRaw(barleyID, listID, 0);            // into every recipe, one undo step
//   dm.Save(false);

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "recipes/editing/MultiBlendAttributes.h"
#include "recipes/editing/MultiBlendConcentrate.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/MultiBlendDocument.h"
#include "recipes/editing/MultiBlendEdits.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/editing/MultiBlendPriceLists.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "recipes/editing/MultiBlendRawQlt.h"
#include "recipes/editing/MultiBlendRaws.h"
#include "recipes/editing/MultiBlendSources.h"
#include "recipes/editing/MultiBlendTypes.h"
#include "recipes/model/RcpKinds.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TMultiobjectUndoRedoItem;
struct TNestedRecipeRead;
struct TParamStore;
class TRcpRaw;

PABULON_EXCEPTION_CLASS(EMultiBlendError, Exception)

// A feeding section of a ration: its id, name and head count.
struct TRcpSection {
    int ID = 0;
    QString Name;
    int HeadNumber = 0;
};

class TAbstMultiBlendDM : public IRawRecipeSet {
    // The parts call the kinds' operations.
    friend class TMultiBlendAttributes;
    friend class TMultiBlendConcentrate;
    friend class TMultiBlendCosts;
    friend class TMultiBlendDocument;
    friend class TMultiBlendEdits;
    friend class TMultiBlendGrids;
    friend class TMultiBlendHistory;
    friend class TMultiBlendPriceLists;
    friend class TMultiBlendQltLists;
    friend class TMultiBlendRawQltTable;
    friend class TMultiBlendRaws;

public:
    // Event-log message types of the module.
    enum TLogType { ltRemoved = 3, ltOpened = 7, ltClosed = 8, ltSaved = 9 };
    // The window message sent to every window after a document was saved as new.
    static constexpr int SavedAsNewMessage = 1034;

    TAbstMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock);
    virtual ~TAbstMultiBlendDM();
    TAbstMultiBlendDM(const TAbstMultiBlendDM&) = delete;
    TAbstMultiBlendDM& operator=(const TAbstMultiBlendDM&) = delete;

    // ---- The parts
    TMultiBlendGrids& Grids() const { return *FParts.Grids; }
    TMultiBlendRawQltTable& RawQlt() const { return *FParts.RawQlt; }
    TMultiBlendEdits& Edits() const { return *FParts.Edits; }
    TMultiBlendHistory& History() const { return *FParts.History; }
    TMultiBlendAttributes& Attributes() const { return *FParts.Attributes; }
    TMultiBlendCosts& Costs() const { return *FParts.Costs; }
    TMultiBlendRaws& Raws() const { return *FParts.Raws; }
    TMultiBlendQltLists& Qlts() const { return *FParts.Qlts; }
    TMultiBlendPriceLists& PriceLists() const { return *FParts.PriceLists; }
    TMultiBlendConcentrate& Concentrate() const { return *FParts.Concentrate; }
    TMultiBlendDocument& Document() const { return *FParts.Document; }
    // Made when first asked for: a module without a window reads no lists.
    TMultiBlendSources& Sources();

    // ---- Recipes
    int RcpCount() const { return static_cast<int>(FRcpList.size()); }
    const std::vector<std::unique_ptr<TMixedFeedRcpData>>& Recipes() const { return FRcpList; }
    // By position (the recipe set's answer, narrowed to the recipe kind).
    TMixedFeedRcpData* GetRcp(int index) const override { return FRcpList.at(static_cast<size_t>(index)).get(); }
    int GetRcpCount() const override { return RcpCount(); }
    TMixedFeedRcpData* GetRcpByID(int rcpID, int* index = nullptr) const;
    int IndexOfRcp(const TMixedFeedRcpData* rcp) const;
    TMixedFeedRcpData* ActiveRcp() const { return FActiveRcp; }
    virtual void SetActiveRcp(TMixedFeedRcpData* rcp);
    static TRcpRaw* GetRcpRawByID(const TMixedFeedRcpData* rcp, int rawID);
    // Raises "Recipe is not loaded" while the module holds no recipe.
    virtual void CheckLoaded() const;
    bool IsRacion() const { return GetIsRacion(); }
    bool IsPremix() const;
    // Takes the recipe (appended, or inserted at `index`) and returns its
    // position; a recipe whose id is already here is refused, and the
    // caller keeps it. Outside loading the tables are built anew.
    virtual int AttachRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp, int index = -1);
    // Removes the recipe and frees it; "Rcp not found in list" otherwise.
    void DetachRcp(TMixedFeedRcpData* rcp);
    // Takes an attach back: the recipe leaves without a log entry and is
    // handed back.
    std::unique_ptr<TMixedFeedRcpData> ReleaseRcp(TMixedFeedRcpData* rcp);
    void ClearRcpList();

    // ---- The document
    int MixID() const { return FParts.Document->MixID(); }
    bool IsNew() const { return FParts.Document->IsNew(); }
    // Opens the document (its recipes) and returns the number of recipes;
    // 0 while loading.
    int Load(int mixID);
    // Several stored recipes side by side as one document, the last one active.
    int LoadRecipes(const std::vector<int>& rcpIDs);
    // Writes every recipe and commits; the undo history is cleared only
    // after the commit, so that a failed save can still be undone.
    virtual void Save(bool showProgress = false);
    virtual void Cancel();
    // One new recipe per product, in order; a module that held a recipe
    // gives them its raws at its prices; raws no recipe allows then leave.
    void CreateRecipes(const std::vector<int>& prodIDs,
                       const std::function<void(TMixedFeedRcpData& rcp, int count, int done)>& progress = {});
    // Stores the document again under a new id ("ID", and "DOC_NUM", in the
    // parameters) and goes on with the new one.
    TParamStore& SaveAsNew(TParamStore& params);
    // True unless another document of the kind has the number (in the
    // numbering period) and the user declines to keep it (Document()).
    bool CheckDocNumIsUnique(int newNum) { return FParts.Document->CheckDocNumIsUnique(newNum); }
    // The recipe of that id (0: every recipe) can be printed; false for an
    // id not in the module.
    bool CanPrint(int rcpID) const;
    IMultiBlendStore* Store() const { return FStore; }
    // The store's stored recipes to nest; EMultiBlendError for a store without.
    INestedRecipeSource& NestedRecipes() const;
    const TMultiBlendHost& Host() const { return FHost; }
    // The signed-in user may see the recipes' prices.
    bool AllowedShowRcpPrices() const { return FAllowedShowRcpPrices; }

    // ---- States
    void BeginLoading() { ++FLoading; }
    void EndLoading() { FLoading = std::max(0, FLoading - 1); }
    bool IsLoading() const { return FLoading > 0; }
    void BeginOptimization() { ++FOptimizationProgress; }
    void EndOptimization() { FOptimizationProgress = std::max(0, FOptimizationProgress - 1); }
    bool IsOptimizing() const { return FOptimizationProgress > 0; }

    // ---- Valuation
    // Sets a line's share and revalues the recipe; the tables show the
    // change cell by cell.
    virtual void SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double pct);
    // Recomputes the recipe's values and shows what changed.
    void RevalueRcp(TMixedFeedRcpData& rcp);
    // Optimises the recipe with the optimiser of its kind (a ration's and a
    // premix's have rows of their own) as one step of the history; the
    // optimiser values the recipe, the tables follow it cell by cell.
    // A solve cut off (its limit, or the break below) leaves the recipe as
    // it was and raises EOptimizationCutOff.
    void PerformOptimization(TMixedFeedRcpData& rcp);
    // How the solver runs for this module's optimisations: the program's
    // options (the host's) with the break the window offers.
    TSimplexPBlockOptions SolverOptions() const;
    // Asked while a solve runs; true breaks the optimisation. The window
    // sets it while its progress window is offered (empty: only the
    // solver's own limits end a solve).
    void SetSolveBreak(std::function<bool()> breakRequested) { FSolveBreak = std::move(breakRequested); }

    // ---- Context of the event log and of the undo history
    virtual QString GetMixName() const;
    virtual QString GetContextName() const;
    QString GetContextFilterForLog() const;
    QString KindWord() const;

    // ---- The window's part
    // Asked before humidity or dry matter corrects the other values, and
    // before a recipe number already in use is kept; no answer is No.
    std::function<bool(const QString& question)> OnConfirm;
    // What the window tells the user after a command did its work.
    std::function<void(const QString& text)> OnInformation;
    // A recipe's calculation state or mode changed.
    std::function<void()> OnCalcStateChange;
    std::function<void()> OnCalcModeChange;

    // ---- Operations the kinds of module override; the parts named do the work
    // The price list new recipes take.
    virtual int GetHotRawListID() const;
    virtual QString GetHotRawListName() const;
    // The raw grid shows the concentrate whole or short (Grids().ShowRawDisplayMode).
    virtual void SetRawDisplayMode(TRawDisplayMode mode);
    // One ingredient into one recipe (Raws().AddLine).
    virtual TRcpRaw* AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID,
                                        const TNestedRecipeRead* nested);
    // The raw of the raw grid's row leaves every recipe (the concentrate
    // row switches the concentrate off; Raws().DeleteCurrentRaw).
    virtual void DelCurrRaw();
    // The ingredient leaves every recipe (Raws().RemoveFromEveryRcp).
    virtual void RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem);
    // The raw's price per tonne in every recipe that holds it, as typed
    // (Raws().SetPriceInEveryRcp).
    virtual void SetRawPriceInAllRcps(int rawID, double newValue);
    // Every recipe composed again from its price list (PriceLists().ComposeFromPriceLists).
    virtual void ReloadRawFromPrice();
    // A nutrient shown in every recipe (Qlts().ShowInEveryRcp).
    virtual void AddRcpQlt(int qltID);
    // An attribute edited on the editor's panel (Attributes().Apply).
    virtual void AttributeChange(TParamAttribute attribute, const QVariant& value);
    // Every attribute announced again (Attributes().FireAll).
    virtual void RefreshAttributes();
    // The current raw's values and every attribute again.
    virtual void RefreshAll();
    // Applies a step (its old value) through the operation that recorded it:
    // whole recipes from their copies, the other steps by the part that
    // records them.
    virtual void UndoRedoProc(TAbstUndoRedoItem& item);
    // The active recipe's concentrate selling-price build-up was changed in
    // the step `undoItem` (none without a history); a module of several
    // recipes hands it on to them.
    virtual void ConcentrateOVPDataChange(TMultiobjectUndoRedoItem* undoItem) { (void)undoItem; }

    // ---- The document's attributes (the active recipe's, or the first
    // recipe's for those every recipe shares); a change is one undo step.
    virtual QString GetDescription() const;
    virtual void SetDescription(const QString& value);
    virtual QString GetClientName() const { return {}; }
    virtual void SetMixName(const QString&) {}
    virtual TDateTime GetMixDate() const;
    virtual void SetMixDate(const TDateTime&) {}
    int ClientID() const { return FClientID; }
    virtual void SetClientID(int value);
    int DaysOfFeeding() const { return FActiveRcp ? FActiveRcp->Header().DaysOfFeeding() : 0; }
    virtual void SetDaysOfFeeding(int value);
    int HeadNumber() const { return FActiveRcp ? FActiveRcp->Header().HeadNumber() : 0; }
    virtual void SetHeadNumber(int value);
    // The first recipe's enterprise (0: none); every recipe takes it.
    virtual int EnterpriseID() const;
    virtual void SetEnterpriseID(int value);
    double MixerVolume() const;
    virtual void SetMixerVolume(double value);
    virtual void SetEconomicType(int) {}
    // Nothing in a module of several recipes.
    virtual void SetIsEconomics(bool) {}
    // The economic worksheet of the document: the active recipe's, or the
    // programme's (which keeps one for all its recipes).
    virtual QByteArray MixEconomicData() const
    {
        return FActiveRcp ? FActiveRcp->Header().EconomicData() : QByteArray();
    }
    virtual void SetMixEconomicData(const QByteArray& data)
    {
        if (FActiveRcp && FActiveRcp->Header().EconomicData() != data)
            FActiveRcp->Header().SetEconomicData(data);
    }

protected:
    // ---- The document of a kind
    virtual int LoadMix(int mixID);
    virtual bool GetIsRacion() const;
    virtual bool IsSingleRcpModule() const { return RcpCount() <= 1; }
    // The kind, type and folder of the recipes CreateRecipes makes.
    virtual std::unique_ptr<TMixedFeedRcpData> NewMixRecipe(int prodID, int mixID, int hotRawListID);
    // A new recipe of the class T for NewMixRecipe, of the module's type and
    // folder; "Recipe is not loaded" without a context or a transaction.
    template <class T>
    std::unique_ptr<TMixedFeedRcpData> NewMixRecipeOf(int prodID, int mixID, int hotRawListID)
    {
        TFbTransaction& tran = NewRecipeTransaction();
        return TAbstRcpData::CreateNewRecipe<T>(*FHost.Rcp, &tran, prodID, GetNewRcpDocTypeID(), GetNewRcpDocGroupID(),
                                                mixID, nullptr, hotRawListID);
    }
    TFbTransaction& NewRecipeTransaction() const;
    bool NeedLock() const { return FNeedLock; }
    void SetIsNew(bool value) { FParts.Document->SetIsNew(value); }
    void SetMixID(int value) { FParts.Document->SetMixID(value); }
    // Exchanges two recipes of the list (no undo step: the kind records it);
    // the tables are built anew.
    void SwapRcps(int index1, int index2);
    virtual int GetNewRcpDocTypeID() const { return 21; }
    virtual int GetNewRcpDocGroupID() const { return 2; }
    // A recipe made by CreateRecipes joins the document (the base attaches it).
    virtual int AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp);
    virtual void InternalSaveAsNew(TParamStore& params);
    // A copy of the recipe as a new document of its kind (its own id, date
    // and number, the same lines and settings), not stored; none without
    // the recipe kinds.
    std::unique_ptr<TMixedFeedRcpData> NewDocumentCopy(const TMixedFeedRcpData& rcp) const;

    // ---- Hooks of the kinds' own columns, cells and lines
    // The feeding sections of a ration (none for other recipes).
    virtual std::vector<TRcpSection> RcpSections(const TMixedFeedRcpData& rcp) const;
    virtual void SetupRawGridFields() {}
    virtual void AfterCreateQltFields(TMemTableEh& table) {}
    virtual void FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line) {}
    virtual void FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp) {}
    // The central handler of grid edits (Edits().FieldTyped): it checks the
    // edit, then hands it by the column's kind to the grid's handler
    // (Edits().RawCellTyped, QltCellTyped).
    virtual void FieldDataChange(TField* field);
    virtual void RawGridEdit(TField* field, TMultiBlendCollumnType kind, double value);
    virtual void QltGridEdit(TField* field, TMultiBlendCollumnType kind, double value);
    // A line's share in the unit of the share column (the undo of a share
    // edit records this unit).
    virtual double ColumnRawPct(const TRcpRaw& raw) const { return TMultiBlendEdits::ShownRawPct(raw); }
    // The most a line's share column (and its limits) can hold: the whole
    // feed in the column's unit (100 %, or 1,000,000 g/t for a dose over
    // 100 %); a ration's line is what a head eats in a day, at most
    // TMultiBlendEdits::MaxRacionAmount.
    virtual double ShareColumnMax(const TRcpRaw& raw) const;
    // The line's place in the module's storage (programmes keep one).
    virtual void AssignStorageID(TRcpRaw& line) {}

private:
    // The parts, each made before those that use it and gone after them.
    struct TParts {
        std::unique_ptr<TMultiBlendDocument> Document;
        std::unique_ptr<TMultiBlendGrids> Grids;
        std::unique_ptr<TMultiBlendRawQltTable> RawQlt;
        std::unique_ptr<TMultiBlendEdits> Edits;
        std::unique_ptr<TMultiBlendHistory> History;
        std::unique_ptr<TMultiBlendAttributes> Attributes;
        std::unique_ptr<TMultiBlendCosts> Costs;
        std::unique_ptr<TMultiBlendConcentrate> Concentrate;
        std::unique_ptr<TMultiBlendPriceLists> PriceLists;
        std::unique_ptr<TMultiBlendRaws> Raws;
        std::unique_ptr<TMultiBlendQltLists> Qlts;
        std::unique_ptr<TMultiBlendSources> Sources;
    };

    TMultiBlendHost FHost;
    IMultiBlendStore* FStore;
    bool FNeedLock;
    std::vector<std::unique_ptr<TMixedFeedRcpData>> FRcpList;
    TMixedFeedRcpData* FActiveRcp = nullptr;
    int FLoading = 0;
    int FOptimizationProgress = 0;
    std::function<bool()> FSolveBreak;
    int FClientID = 0;
    bool FAllowedShowRcpPrices = false;
    TParts FParts;
};
