#pragma once
// TAbstMultiBlendDM: the editing model under every recipe editor. It owns
// the recipes of one editor window side by side, shows them in in-memory
// tables whose per-recipe columns ("RCP<id>_<suffix>") are made at run time
// (the raw grid, the header grid, the nutrient, ratio and section grids and
// the nutrient values of the current raw), keeps their undo history, and
// loads and saves the document through its store.
//
// The tables follow the recipes as narrowly as they can: after a change of
// values (ShowRecipeChanges) only the rows whose cells differ are rewritten,
// each announced alone, and a raw that comes or goes is one row appended or
// deleted. The columns are made anew (a reset of the views) only when the
// recipes themselves come or go (AttachRcp, DetachRcp, Load).
//
// The module shows nothing: bad requests raise EMultiBlendError with the
// program's text, and the window shows it.
//
//   TAbstMultiBlendDM dm(host, store, true);
//   dm.Load(rcpID);                       // the recipe, its tables
//   dm.SetRcpRawPct(*dm.ActiveRcp(), wheatID, 42);   // one row, one header row
//   dm.Save(false);

#include "dictionaries/raw/Raw.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ScopeGuard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "recipes/editing/FieldsCache.h"
#include "recipes/editing/MultiBlendAttributes.h"
#include "recipes/editing/MultiBlendConcentrate.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/MultiBlendEdits.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/MultiBlendPriceLists.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "recipes/editing/MultiBlendRawQlt.h"
#include "recipes/editing/MultiBlendRaws.h"
#include "recipes/editing/MultiBlendSources.h"
#include "recipes/editing/GridRowSync.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/editing/MultiBlendTypes.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TMultiobjectUndoRedoItem;
struct TNestedRecipeRead;
struct TParamStore;
class TRacionRcpData;
class TSection;
class TRcpQlt;
class TRcpRaw;
class TRcpRawQlt;

PABULON_EXCEPTION_CLASS(EMultiBlendError, Exception)

// A feeding section of a ration: its id, name and head count.
struct TRcpSection {
    int ID = 0;
    QString Name;
    int HeadNumber = 0;
};

class TAbstMultiBlendDM : public IRawRecipeSet {
    // The parts the module is composed of call the kinds' operations.
    friend class TMultiBlendConcentrate;
    friend class TMultiBlendAttributes;
    friend class TMultiBlendCosts;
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

    TAbstMultiBlendDM(TMultiBlendHost host, IMultiBlendStore* store, bool needLock);
    virtual ~TAbstMultiBlendDM();
    TAbstMultiBlendDM(const TAbstMultiBlendDM&) = delete;
    TAbstMultiBlendDM& operator=(const TAbstMultiBlendDM&) = delete;

    // ---- Recipes
    int RcpCount() const { return static_cast<int>(FRcpList.size()); }
    const std::vector<std::unique_ptr<TMixedFeedRcpData>>& Recipes() const { return FRcpList; }
    // By position (the recipe set's answer, narrowed to the recipe kind).
    TMixedFeedRcpData* GetRcp(int index) const override { return FRcpList.at(static_cast<size_t>(index)).get(); }
    TMixedFeedRcpData* GetRcpByID(int rcpID, int* index = nullptr) const;
    int IndexOfRcp(const TMixedFeedRcpData* rcp) const;
    TMixedFeedRcpData* ActiveRcp() const { return FActiveRcp; }
    void SetActiveRcp(TMixedFeedRcpData* rcp);
    static TRcpRaw* GetRcpRawByID(const TMixedFeedRcpData* rcp, int rawID);
    // Raises "Recipe is not loaded" while the module holds no recipe.
    virtual void CheckLoaded() const;
    bool IsRacion() const { return GetIsRacion(); }
    bool IsPremix() const;
    int MixID() const { return FMixID; }
    bool IsNew() const { return FIsNew; }

    // Takes the recipe (appended, or inserted at `index`) and returns its
    // position; a recipe whose id is already here is refused, and the
    // caller keeps it. Outside loading the tables are built anew.
    int AttachRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp, int index = -1);
    // Removes the recipe and frees it; "Rcp not found in list" otherwise.
    void DetachRcp(TMixedFeedRcpData* rcp);
    void ClearRcpList();

    // ---- Documents
    // Opens the document (its recipes) and returns the number of recipes;
    // 0 while loading.
    int Load(int mixID);
    // Several stored recipes side by side as one document, the last one active.
    int LoadRecipes(const std::vector<int>& rcpIDs);
    // Writes every recipe and commits; the undo history is cleared only
    // after the commit, so that a failed save can still be undone.
    void Save(bool showProgress = false);
    void Cancel();

    // ---- Valuation
    // Sets a line's share and revalues the recipe; the tables show the
    // change cell by cell.
    virtual void SetRcpRawPct(TMixedFeedRcpData& rcp, int rawID, double pct);
    // Recomputes the recipe's values and shows what changed.
    void RevalueRcp(TMixedFeedRcpData& rcp);
    // Optimises the recipe with the optimiser of its kind (a ration's and a
    // premix's have rows of their own) as one step of the history; the
    // optimiser values the recipe, the tables follow it cell by cell.
    void PerformOptimization(TMixedFeedRcpData& rcp);
    void BeginOptimization() { ++FOptimizationProgress; }
    void EndOptimization() { FOptimizationProgress = std::max(0, FOptimizationProgress - 1); }
    bool IsOptimizing() const { return FOptimizationProgress > 0; }

    // ---- Costs
    TMultiBlendCosts& Costs() const { return *FCosts; }
    TMultiBlendConcentrate& Concentrate() const { return *FConcentrate; }
    TMultiBlendPriceLists& PriceLists() const { return *FPriceLists; }
    bool AllowedShowRcpPrices() const { return FAllowedShowRcpPrices; }

    // ---- Context of the event log and of the undo history
    virtual QString GetMixName() const;
    virtual QString GetContextName() const;
    QString GetContextFilterForLog() const;
    QString KindWord() const;

    // ---- Grid tables (TMultiBlendGrids)
    TMultiBlendGrids& Grids() const { return *FGrids; }
    void BeginLoading() { ++FLoading; }
    void EndLoading() { FLoading = std::max(0, FLoading - 1); }
    bool IsLoading() const { return FLoading > 0; }
    // The raw grid shows the concentrate whole or short (TMultiBlendGrids::ShowRawDisplayMode).
    virtual void SetRawDisplayMode(TRawDisplayMode mode);

    // ---- The current raw's nutrient values (TMultiBlendRawQltTable)
    TMultiBlendRawQltTable& RawQlt() const { return *FRawQlt; }
    // ---- The source lists beside the editor (TMultiBlendSources), made
    // when first asked for: a module without a window reads no lists.
    TMultiBlendSources& Sources() const;

    // ---- New recipes and new documents (MultiBlendCreate.cpp)
    // The window message sent to every window after a document was saved as new.
    static constexpr int SavedAsNewMessage = 1034;
    // One new recipe per product, in order; a module that held a recipe
    // gives them its raws at its prices; raws no recipe allows then leave.
    void CreateRecipes(const std::vector<int>& prodIDs,
                       const std::function<void(TMixedFeedRcpData& rcp, int count, int done)>& progress = {});
    // Stores the document again under a new id ("ID", and "DOC_NUM", in the
    // parameters) and goes on with the new one.
    TParamStore& SaveAsNew(TParamStore& params);
    // The price list new recipes take.
    virtual int GetHotRawListID() const;

    // ---- Raw lines across the recipes (the kinds' operations; TMultiBlendRaws)
    TMultiBlendRaws& Raws() const { return *FRaws; }
    // One ingredient into one recipe (TMultiBlendRaws::AddLine).
    virtual TRcpRaw* AddIngredientToRcp(TMixedFeedRcpData& rcp, int rawID, int hotRawListID,
                                        const TNestedRecipeRead* nested);
    // The raw of the raw grid's row leaves every recipe (the concentrate
    // row switches the concentrate off; TMultiBlendRaws::DeleteCurrentRaw).
    virtual void DelCurrRaw();
    // The ingredient leaves every recipe (TMultiBlendRaws::RemoveFromEveryRcp).
    virtual void RemoveIngredientFromAllRcps(int rawID, int nestedRcpID, TMultiobjectUndoRedoItem* undoItem);
    // The raw's price per tonne in every recipe that holds it, as typed
    // (TMultiBlendRaws::SetPriceInEveryRcp).
    virtual void SetRawPriceInAllRcps(int rawID, double newValue);
    // Every recipe composed again from its price list (the product's
    // recommended raws), one undo step; ENoActivePriceList, with nothing
    // changed, when a recipe has no list the program knows.
    virtual void ReloadRawFromPrice();

    // ---- Nutrients, ratios and sections across the recipes (TMultiBlendQltLists)
    TMultiBlendQltLists& Qlts() const { return *FQlts; }
    // A nutrient shown in every recipe (TMultiBlendQltLists::ShowInEveryRcp).
    virtual void AddRcpQlt(int qltID);

    // What the window tells the user after a command did its work.
    std::function<void(const QString& text)> OnInformation;

    // ---- IRawRecipeSet
    int GetRcpCount() const override { return RcpCount(); }

    // ---- Events
    std::function<void()> OnCalcStateChange;
    std::function<void()> OnCalcModeChange;

    // ---- Grid edits (TMultiBlendEdits)
    TMultiBlendEdits& Edits() const { return *FEdits; }
    // Asked before humidity or dry matter corrects the other values, and
    // before a recipe number already in use is kept; no answer is No.
    std::function<bool(const QString& question)> OnConfirm;

    // ---- Attributes (the kinds' operations; TMultiBlendAttributes)
    TMultiBlendAttributes& Attributes() const { return *FAttributes; }
    // An attribute edited on the editor's panel.
    virtual void AttributeChange(TParamAttribute attribute, const QVariant& value);
    // Fires every attribute again.
    virtual void RefreshAttributes();
    virtual void RefreshAll();
    virtual QString GetDescription() const;
    virtual void SetDescription(const QString& value);
    virtual QString GetHotRawListName() const;
    virtual QString GetClientName() const { return {}; }
    virtual void SetMixName(const QString&) {}
    virtual TDateTime GetMixDate() const;
    virtual void SetMixDate(const TDateTime&) {}
    int ClientID() const { return FClientID; }
    virtual void SetClientID(int value);
    int DaysOfFeeding() const { return FActiveRcp ? FActiveRcp->DaysOfFeeding() : 0; }
    virtual void SetDaysOfFeeding(int value);
    int HeadNumber() const { return FActiveRcp ? FActiveRcp->HeadNumber() : 0; }
    virtual void SetHeadNumber(int value);
    // The first recipe's enterprise (0: none); every recipe takes it, one undo step.
    virtual int EnterpriseID() const;
    virtual void SetEnterpriseID(int value);
    double MixerVolume() const;
    virtual void SetMixerVolume(double value);
    virtual void SetEconomicType(int) {}
    // Nothing in a module of several recipes.
    virtual void SetIsEconomics(bool) {}

    // ---- Document numbers, printing, economics (MultiBlendDocNum.cpp)
    // True unless another document of the kind has the number (in the
    // numbering period) and the user declines to keep it.
    bool CheckDocNumIsUnique(int newNum);
    // The recipe of that id (0: every recipe) can be printed; false for an
    // id not in the module.
    bool CanPrint(int rcpID) const;
    // The economics template of the recipes' animal kind, when economics is on.
    bool GetEconomicTemplate(QByteArray& stream);

    // ---- Undo and redo (TMultiBlendHistory)
    TMultiBlendHistory& History() const { return *FHistory; }
    // Applies a step (its old value) through the operation that recorded it:
    // the parts apply the steps they record.
    virtual void UndoRedoProc(TAbstUndoRedoItem& item);

    IMultiBlendStore* Store() const { return FStore; }
    // The store's stored recipes to nest; EMultiBlendError for a store without.
    INestedRecipeSource& NestedRecipes() const;
    const TMultiBlendHost& Host() const { return FHost; }


protected:
    // ---- Operations the kinds of module give
    virtual int LoadMix(int mixID);
    // Reads the stored recipes (all of them, or none is taken) and attaches them.
    int AttachStoredRecipes(const std::vector<int>& rcpIDs);
    virtual bool GetIsRacion() const;
    virtual bool IsSingleRcpModule() const { return RcpCount() <= 1; }
    // The feeding sections of a ration (none for other recipes).
    virtual std::vector<TRcpSection> RcpSections(const TMixedFeedRcpData& rcp) const;
    // Hooks of the descendants' own columns and cells.
    virtual void SetupRawGridFields() {}
    virtual void AfterCreateQltFields(TMemTableEh& table) {}
    virtual void FillRawRowFields(std::vector<QVariant>& row, int rcpIndex, TRcpRaw& line) {}
    virtual void FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp) {}
    // The central handler of grid edits (TMultiBlendEdits::FieldTyped): it
    // checks the edit, then hands it by the column's kind to the grid's
    // handler (TMultiBlendEdits::RawCellTyped, QltCellTyped).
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
    virtual int GetNewRcpDocTypeID() const { return 21; }
    virtual int GetNewRcpDocGroupID() const { return 2; }
    // A recipe made by CreateRecipes joins the document (the base attaches it).
    virtual int AddRcp(std::unique_ptr<TMixedFeedRcpData>&& rcp);
    virtual void InternalSaveAsNew(TParamStore& params);
    // A copy of the recipe as a new document of its kind (its own id, date
    // and number, the same lines and settings), not stored; none without
    // the recipe kinds.
    std::unique_ptr<TMixedFeedRcpData> NewDocumentCopy(const TMixedFeedRcpData& rcp) const;
    // The line's place in the module's storage (programmes keep one).
    virtual void AssignStorageID(TRcpRaw& line) {}

private:
    int OpenDocument(int mixID, const std::function<int()>& attach);
    // Grid building (MultiBlendGrids.cpp, MultiBlendQltGrids.cpp, MultiBlendRawQlt.cpp).
    void BindRcpEvents(TMixedFeedRcpData& rcp);
    void RcpCalcStateChange();
    void RcpCalcModeChange();
    void RcpRefreshRequired();

    TMultiBlendHost FHost;
    IMultiBlendStore* FStore;
    bool FNeedLock;
    std::vector<std::unique_ptr<TMixedFeedRcpData>> FRcpList;
    TMixedFeedRcpData* FActiveRcp = nullptr;
    // The parts, each made before those that use it and gone after them.
    std::unique_ptr<TMultiBlendGrids> FGrids;
    std::unique_ptr<TMultiBlendRawQltTable> FRawQlt;
    std::unique_ptr<TMultiBlendEdits> FEdits;
    std::unique_ptr<TMultiBlendHistory> FHistory;
    std::unique_ptr<TMultiBlendAttributes> FAttributes;
    std::unique_ptr<TMultiBlendCosts> FCosts;
    int FLoading = 0;
    int FOptimizationProgress = 0;
    int FMixID = 0;
    bool FIsNew = true;
    std::unique_ptr<TMultiBlendConcentrate> FConcentrate;
    std::unique_ptr<TMultiBlendPriceLists> FPriceLists;
    std::unique_ptr<TMultiBlendRaws> FRaws;
    std::unique_ptr<TMultiBlendQltLists> FQlts;
    mutable std::unique_ptr<TMultiBlendSources> FSources;
    bool FAllowedShowRcpPrices = false;
    int FClientID = 0;
};
