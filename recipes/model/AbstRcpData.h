#pragma once
// The in-memory recipe every recipe kind shares (compound feed, concentrate,
// premix, ration): the document header, the lines, the nutrient constraints
// and ratios with the lists drawn from them, the calculation state and its
// last error. The kinds (RcpKinds.h) supply the line and constraint classes,
// the rounding of nutrients and the print module.
//
// A recipe is made on a transaction that it keeps for every later query and
// gets its context (RcpContext.h) for the dictionaries and settings; making
// one reads nothing from the database.
//
//   auto rcp = TMixedFeedRcpData::CreateNewRecipe(ctx, &tran, prodID, 21);
//   rcp->AddIngredient(wheatID, 0, 0)->SetRawPct(60);
//   rcp->AddQltConstraint(7)->SetQltMin(16);
//   double protein = rcp->GetQltValue(7, 0);

#include "dictionaries/raw/Raw.h"
#include "recipes/model/FermentAdditivity.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpDocHeader.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpDataParts.h"
#include "recipes/model/RcpPrintModule.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpTypes.h"

#include <QStringList>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TAbstUndoRedoItem;
class TRcpUndoCopy;
class TAbstQltTensorList;
class TClientInfo;
class TFbTransaction;
class TProd;
class TRcpRawQlt;
class TNestedIngredientsList;
class TUndoRedoMgr;
class TAbstUndoRedoItem;

// The tags of undo items that a recipe applies itself.
enum TRcpUndoTag { rutWholeRecipe = 3, rutCalcMode = 14, rutOVPAlg = 53 };

class TAbstRcpData : public IRawRecipe {
public:
    ~TAbstRcpData() override;
    TAbstRcpData(const TAbstRcpData&) = delete;
    TAbstRcpData& operator=(const TAbstRcpData&) = delete;

    // ---- Context
    IRcpContext& Context() const { return *FContext; }
    // A unit of the context's unit dictionary, none for 0 or an unknown one.
    TMeasure* Measure(int measureID) const;
    TFbTransaction* Tran() const { return FTran; }

    // ---- Parts (RcpDataParts.h)
    TRcpHeader& Header() const { return *FHeader; }
    TRcpCalcOptions& Options() const { return *FOptions; }
    TRcpCalcState& Calc() const { return *FCalc; }
    TRcpPrices& Prices() const { return *FPrices; }
    TRcpSums& Sums() const { return *FSums; }
    TRcpEvents& Events() const { return *FEvents; }

    // ---- Header
    int RcpID() const override { return FRcpID; }
    void SetRcpID(int value) { FRcpID = value; }
    int FeedPrgID() const override { return FFeedPrgID; }
    void SetFeedPrgID(int value) { FFeedPrgID = value; }
    int DocTypeID() const { return FDocTypeID; }
    void SetDocTypeID(int value) { FDocTypeID = value; }
    TRcpType RcpType() const { return GetRcpType(); }
    // The stored header fields (dates, numbers, client, templates, parameters).
    TRcpDocHeader& Doc() { return FDoc; }
    const TRcpDocHeader& Doc() const { return FDoc; }
    std::unique_ptr<TRcpStoredRows>& StoredRows() { return FStoredRows; }
    // The document row is locked in the recipe's transaction when it loads.
    bool NeedLock() const { return FNeedLock; }

    // ---- Kind tests
    virtual bool IsRacion() const { return false; }
    virtual bool IsPremix() const { return false; }
    // The mixed-feed family (compound feed, concentrate, premix, ration).
    virtual bool IsMixedFeed() const { return false; }

    // ---- Calculation state
    // ---- Prices
    // The selling price: the default sheet applied to the raw cost, worked
    // out again only when the raw cost changed (or after RefreshOutCost).
    double OutCost() const { return GetOutCost(); }
    virtual bool HasConcCalculator() const { return true; }
    double RawCost() const { return GetRawCost(); }
    // The selling price of the concentrate part (the virtual concentrate line's price).
    virtual double ConcOutCost() const { return 0; }
    // The coefficient of losses of the price sheet.
    virtual double SheetCoeffLost() const
    {
        return Prices().FOVPCalculator ? Prices().FOVPCalculator->CoeffLost() : 1.0;
    }
    // The recipe's own rate of a currency, 0 when it has none.
    virtual double CurrencyRate(int currencyID) const;
    // ---- Sums over the lines (the virtual concentrate left out)
    double RawCostWOConc() const;
    // Shares times the lines' credit percentages, each term rounded to the currency.
    virtual double CalcCreditPercent() const;
    virtual double NeedFeedG() const { return 0; }
    virtual QString ValidateErrorText() const;
    // ---- Valuation
    // Scales the energy minimum to `newME` and every other displayed limit alike.
    void CorrectMetabolizableEnergy(double newME);
    virtual QString RecipeSpecString() const;

    // ---- Enzymes
    // Rebuilds the virtual phytase line from the phytase in the recipe;
    // false (and no line) when the dose is below the smallest of the tables.
    bool CalcVirtualPhytase();
    // ---- Lists
    TRcpQltList& QltList() { return *FQltList; }
    // The ids of the recipe's nutrients, in the list's order.
    std::vector<int> QltIDs() const;
    TRcpQltRelList& QltRelList() { return *FQltRelList; }
    TRcpRawList& RawList() { return *FRawList; }
    const TRcpRawList& RawList() const { return *FRawList; }
    const std::vector<TRcpQlt*>& BalancedQltList() const { return FBalancedQltList; }
    const std::vector<TRcpQlt*>& PremixQltList() const { return FPremixQltList; }
    const std::vector<TRcpQlt*>& PrintableQltList() const { return FPrintableQltList; }
    const std::vector<TRcpQlt*>& DisplayedQltList() const { return FDisplayedQltList; }
    TRcpFermentAdditivityData& FermentAdditivityData() { return FFermentAdditivityData; }
    TFermentAddMatrix* FermentAddMatrix() const { return FFermentAddMatrix; }
    void SetFermentAddMatrix(TFermentAddMatrix* value) { FFermentAddMatrix = value; }

    // ---- Lookups
    TRcpQlt* GetQltByID(int qltID, int qltID_2 = 0) const;
    TRcpQlt* GetQltByPKGenID(int pkGenID) const;
    double GetQltValue(int qltID, int qltID_2 = 0) const;
    TRcpRaw* GetRawByID(int rawID) const { return FRawList->GetByID(rawID); }
    TRcpRawQlt* GetRawQltByID(int rawID, int qltID) const;
    int FindBalancedQltByID(int qltID) const;
    static bool NotExcludedRaw(int rawID) { return rawID != RcpIDs::VirtualConcentrateRaw; }

    // ---- Lines
    // A new line of the raw (nested recipe: `rcpID`), limits from the Part's
    // rules; ECantAddRaw for a matrix raw present already. A kind that
    // composes its lines its own way makes them its own way.
    virtual TRcpRaw* AddIngredient(int rawID, int hotRawListID, int rcpID);
    virtual void RemoveIngredient(int rawID, int docID);
    void Clear();
    // At most one line.
    bool IsEmpty() const { return FRawList->Count() <= 1; }
    // A raw value in absolute terms: unit 1 / 100, units 2 and 4 x 10.
    static double CalcAbsRawQlt(double value, int measureID)
    {
        if (measureID == 1)
            return value / 100;
        return measureID == 2 || measureID == 4 ? value * 10 : value;
    }
    // The smallest stub id (950..999) no line uses; ETooManyStubRawUsed.
    int GetFreeStubRawID() const;
    // Whether a raw with dose-response tables may be added (not yet present
    // as a line or nested ingredient).
    bool CanAddThisMatrixRaw(int rawID);
    double ConcPct() const { return GetConcPct(); }
    double RawPctSum() const { return GetRawPctSum(); }
    virtual double PctBase() const { return 100.0; }
    virtual double PctToAbsCoeff() const { return 0.01; }
    virtual double ConcPctToAbsCoeff() const { return 1.0; }
    // The kinds recalculate the recipe's values here.
    virtual void CalcIntegrals() {}
    // The input rate of a premix in feed (premixes only).
    virtual double Concentration() const { return 0; }
    // Methionine from betaine counts (compound feeds may switch it on).
    virtual bool UseMethionineFromBetaine() const { return false; }

    // ---- Constraints
    // Shows, balances and prints the nutrient (a kind may bring more with it).
    virtual TRcpQlt* AddQltConstraint(int qltID);
    TRcpQltRelation* AddQltRelConstraint(int qltID, int qltID_2);
    // The constraint of the row key (or the constraint itself, stored or
    // not) leaves the recipe: a nutrient is hidden and answered, a ratio
    // is freed (none answered).
    TRcpQlt* RemoveQltConstraint(int qltPKGenID);
    virtual TRcpQlt* RemoveQltConstraint(TRcpQlt& qlt);
    void ClearLimits();
    void RebuildQltLists();
    // Sets the rounding digits of a constraint for the kind.
    virtual void InitQltRounding(TRcpQlt& qlt) = 0;

    // ---- Copies
    // Copies `source` into this recipe: exactly (id, date, number, GUID, row
    // keys) while StrongCopy is set, else as a new document (new id and date,
    // a GUID and a number when it has none). The kinds add their fields.
    virtual void Assign(const TAbstRcpData& source);
    // A new exact copy of the same kind, owned by the caller.
    std::unique_ptr<TAbstRcpData> Duplicate() const;
    // Applies an undo or redo item: tag 3 puts back a whole recipe (a
    // TRcpUndoCopy), tag 53 the whole recipe of its entry in a multi-object
    // item (a selling-price sheet set up), tag 14 the calculation mode.
    virtual void UndoRedoProc(TAbstUndoRedoItem& item);
    // Becomes the recipe an undo item kept (exactly); nothing without one.
    void ApplyUndoCopy(const TRcpUndoCopy* copy);

    // ---- Class hooks of the kinds
    // The kind's own columns of the recipe row: written on save, read on load.
    virtual void WriteKindColumns(TRcpKindColumns& columns) const {}
    virtual void ReadKindColumns(const TRcpKindColumns& columns) {}
    // The kind's own rows beside the recipe (a ration's sections and animal
    // parameters), in the recipe's transaction: read after the recipe's
    // rows; brought into the header (PrepareKindRows) before a save compares
    // what changed; written last inside the save's savepoint.
    virtual void LoadKindRows() {}
    // The recipe's parameter rows (RCP_PARAMS) as they are read before
    // LoadKindRows: (parameter id, value), a NULL value as a null variant.
    virtual void ReadKindParams(const std::vector<std::pair<int, QVariant>>& rows) {}
    virtual void PrepareKindRows() {}
    virtual void SaveKindRows() {}
    // The save that ran SaveKindRows is complete (its rows are stored).
    virtual void KindRowsSaved() {}
    // A completed save was taken back by the caller's rollback: the kind's
    // rows count as not stored, so that the next save writes them all.
    virtual void KindRowsForgotten() {}
    virtual std::unique_ptr<TRcpRaw> NewRcpRaw() = 0;
    virtual std::unique_ptr<TRcpQlt> NewRcpQlt(int qltID);

    // ---- Printing
    void Print(const QString& callerSignature);
    IRcpPrintModule& RcpDM() { return *FRcpDM; }

    // ---- IRawRecipe
    bool IsQltConstraintHidden(int qltID) const override;
    void ResetFermentAdditivity() override { FFermentAdditivityData.Reset(); }
    IRawRecipeSet* OwnerDataModule() const override { return FOwnerDataModule; }
    // `singleRecipe`: a single-recipe editing module (lines print in
    // dictionary order only inside programmes).
    void SetOwnerDataModule(IRawRecipeSet* value, bool singleRecipe = true)
    {
        FOwnerDataModule = value;
        FOwnerIsSingleRecipeModule = singleRecipe;
    }
    bool OwnerIsSingleRecipeModule() const { return FOwnerIsSingleRecipeModule; }
    std::vector<TRaw*> LinesOfRaw(int rawID) const override;

    // Makes a recipe of a kind (the constructor and the parts that need the
    // kind's virtual operations); reads nothing from the database.
    template <class T>
    static std::unique_ptr<T> Create(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID,
                                     int feedPrgID = 0, bool needLock = false, int docGroupID = 0)
    {
        std::unique_ptr<T> rcp(new T(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID));
        rcp->Construct();
        return rcp;
    }
    // A new recipe of a kind for a product, with a new id from DOC_DCT_GEN.
    template <class T>
    static std::unique_ptr<T> CreateNewRecipe(IRcpContext& context, TFbTransaction* tran, int prodID, int docTypeID,
                                              int docGroupID = 1, int feedPrgID = 0, const TAbstRcpData* source = nullptr,
                                              int hotRawListID = 0)
    {
        std::unique_ptr<T> rcp = Create<T>(context, tran, 0, docTypeID, feedPrgID, true, 1);
        rcp->StartNewRecipe(prodID, docGroupID, source, hotRawListID);
        return rcp;
    }

protected:
    // Refuses a missing transaction with "Empty transaction in TAbstRcpData.Create!".
    TAbstRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                 int docGroupID);
    // The parts a constructor of a kind must run once the object is whole:
    // the nutrient list and the print module.
    void Construct();
    // The header of a new recipe.
    virtual void InitNewRecipe();
    // Fills a new recipe from its price list (full: every raw of it).
    virtual void ComposeFromHotRawList(bool fullMode) {}
    void StartNewRecipe(int prodID, int docGroupID, const TAbstRcpData* source, int hotRawListID);
    virtual TRcpType GetRcpType() const = 0;
    virtual bool GetCalcNativeBAV() const;
    virtual void DoSetProdID(int value);
    virtual int GetBeastType() const;
    virtual void DoSetBeastType(int value) { FBstID = value; }
    virtual TCalcState GetCalcState() const { return FCalc->FCalcState; }
    virtual double GetOutCost() const;
    virtual double GetRawCost() const;
    virtual double GetConcPct() const;
    virtual double GetRawPctSum() const;
    virtual std::unique_ptr<IRcpPrintModule> NewPrintModule();
    // The line's limits when it is added (enzyme dose, input norms).
    virtual void InitNewLineLimits(TRcpRaw& line);

private:
    friend class TRcpHeader;
    friend class TRcpCalcOptions;
    friend class TRcpCalcState;
    friend class TRcpPrices;
    friend class TRcpSums;
    friend class TRcpEvents;
    // The parts first: made before and gone after the lists and the print module.
    const std::unique_ptr<TRcpHeader> FHeader = std::make_unique<TRcpHeader>(*this);
    const std::unique_ptr<TRcpCalcOptions> FOptions = std::make_unique<TRcpCalcOptions>(*this);
    const std::unique_ptr<TRcpCalcState> FCalc = std::make_unique<TRcpCalcState>(*this);
    const std::unique_ptr<TRcpPrices> FPrices = std::make_unique<TRcpPrices>(*this);
    const std::unique_ptr<TRcpSums> FSums = std::make_unique<TRcpSums>(*this);
    const std::unique_ptr<TRcpEvents> FEvents = std::make_unique<TRcpEvents>(*this);
    IRcpContext* FContext;
    TFbTransaction* FTran;
    int FRcpID;
    int FDocTypeID;
    int FFeedPrgID;
    bool FNeedLock;
    TRcpDocHeader FDoc;
    std::unique_ptr<TRcpStoredRows> FStoredRows;
    int FBstID = 0;
    TRcpFermentAdditivityData FFermentAdditivityData;
    TFermentAddMatrix* FFermentAddMatrix = nullptr;
    IRawRecipeSet* FOwnerDataModule = nullptr;
    bool FOwnerIsSingleRecipeModule = true;
    std::unique_ptr<TRcpQltList> FQltList;
    std::unique_ptr<TRcpQltRelList> FQltRelList;
    std::unique_ptr<TRcpRawList> FRawList;
    std::vector<TRcpQlt*> FBalancedQltList, FPremixQltList, FPrintableQltList, FDisplayedQltList;
    std::unique_ptr<IRcpPrintModule> FRcpDM;
};
