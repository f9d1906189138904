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

    // ---- Header
    int RcpID() const override { return FRcpID; }
    void SetRcpID(int value) { FRcpID = value; }
    int FeedPrgID() const override { return FFeedPrgID; }
    void SetFeedPrgID(int value) { FFeedPrgID = value; }
    int DocTypeID() const { return FDocTypeID; }
    void SetDocTypeID(int value) { FDocTypeID = value; }
    int DocGroupID() const { return FDocGroupID; }
    void SetDocGroupID(int value) { FDocGroupID = value; }
    TRcpType RcpType() const { return GetRcpType(); }
    const QUuid& RcpGuid() const { return FRcpGUID; }
    void SetRcpGuid(const QUuid& value) { FRcpGUID = value; }
    // The stored header fields (dates, numbers, client, templates, parameters).
    TRcpDocHeader& Doc() { return FDoc; }
    const TRcpDocHeader& Doc() const { return FDoc; }
    std::unique_ptr<TRcpStoredRows>& StoredRows() { return FStoredRows; }
    // The document row is locked in the recipe's transaction when it loads.
    bool NeedLock() const { return FNeedLock; }
    int DOC_NUM() const { return FDOC_NUM; }
    void SetDOC_NUM(int value) { FDOC_NUM = value; }
    int ProdID() const { return FProdID; }
    void SetProdID(int value) { DoSetProdID(value); }
    const QString& KPROD() const { return FKProd; }
    TProd* CurrProd() const;
    // The current product's OKP code, group, kind and destination; empty or
    // 0 without a product.
    QString OKP() const;
    int ProdGroupID() const;
    int ProdKindID() const;
    QString PROD_NAME() const;
    int ProdTypeID() const { return FProdTypeID; }
    // A different type is stored and names the processing row of the
    // selling-price sheet (RefreshOVPProdType); while loading it is only stored.
    void SetProdTypeID(int value);
    // The row of the recipe's sheet marked as processing takes the type's
    // processing name and its charge as argument (the sheet recalculates);
    // nothing without such a row or such a type.
    void RefreshOVPProdType(int prodTypeID);
    int BeastType() const { return GetBeastType(); }
    void SetBeastType(int value) { DoSetBeastType(value); }
    int HotRawListID() const { return FHotRawListID; }
    // Switches the recipe to another price list (RcpPriceLists.cpp): the
    // lines on the old list (every line with several lists allowed) move
    // to the new one and take its prices and values. A list the price
    // lists do not know is only stored. While loading the id is only stored.
    void SetHotRawListID(int value);
    // The name of the price list, as it was when the list was last set.
    const QString& HotRawListName() const { return FHotRawListName; }
    // Takes the prices (prPrice), the values and dose-response tables
    // (prQlt), or both again from the lines' price lists; only the lines
    // on `currentPriceListID` unless it is 0; with `newPriceListID` not 0
    // the lines move to that list. `calcRawPctByDM`: a line keeps its
    // dry-matter amount under the new dry-matter content.
    // True when it changed a line (a price, a list, a share or a value);
    // false when the lines agreed with their lists already.
    bool ReloadRawPriceAndQltFromItsPriceList(TPriceRefreshType refreshType, int currentPriceListID, int newPriceListID,
                                              bool calcRawPctByDM);
    double ProdQnt() const { return FProdQnt; }
    // A quantity that is not a finite number is refused (ERcpEditRefused,
    // RcpValueChecks.h), as are the other numbers the recipe takes from
    // outside below.
    void SetProdQnt(double value);
    const QString& COMMENT() const { return FCOMMENT; }
    void SetCOMMENT(const QString& value) { FCOMMENT = value; }
    int RcpStatusID() const { return FRcpStatusID; }
    // Status 30 and above is read-only, 40 is handed to production. A status
    // the program does not know raises "RCPStatus %d dose not exist" and
    // changes nothing.
    void SetRcpStatusID(int value);
    // The client and the enterprise of the document (Doc()); a new client's
    // card is read again.
    int CLIENT_ID() const { return FDoc.ClientID; }
    void SetCLIENT_ID(int value);
    int EnterpriseID() const { return FDoc.EnterpriseID; }
    void SetEnterpriseID(int value);
    // The client's card, read from the recipe's database on first use; none
    // without a client or a database.
    const TClientInfo* Client();
    // The economics worksheet.
    bool IsEconomics() const { return FDoc.IsEconomics; }
    // A change fires OnIsEconomicsChange.
    void SetIsEconomics(bool value);
    int EconomicType() const { return FDoc.EconomicType; }
    void SetEconomicType(int value) { FDoc.EconomicType = value; }
    const QByteArray& EconomicData() const { return FDoc.EconomicData; }
    // A copy of the whole worksheet; marks it changed.
    void SetEconomicData(const QByteArray& value);
    bool EconomicDataChanged() const { return FEconomicDataChanged; }
    void SetEconomicDataChanged(bool value) { FEconomicDataChanged = value; }
    int UlvikMonthNumber() const { return FDoc.UlvikMonthNumber; }
    void SetUlvikMonthNumber(int value) { FDoc.UlvikMonthNumber = value; }
    bool ReadOnly() const { return FReadOnly; }
    // Opened for reading only (locked elsewhere), whatever the status.
    void SetReadOnly(bool value) { FReadOnly = value; }
    int TRANSACTED() const { return FTRANSACTED; }
    void SetTRANSACTED(int value) { FTRANSACTED = value; }
    bool CalcNativeBAV() const { return GetCalcNativeBAV(); }
    void SetCalcNativeBAV(bool value) { FCalcNativeBAV = value; }
    bool CalcFmntAffection() const { return FCalcFmntAffection; }
    void SetCalcFmntAffection(bool value) { FCalcFmntAffection = value; }
    bool CalcConcentrates() const { return FCalcConcentrates; }
    void SetCalcConcentrates(bool value) { FCalcConcentrates = value; }
    THumidityNormalisation HumidityNormalisation() const { return FHumidityNormalisation; }
    // Normalising makes humidity and dry matter balanced, shown and printed.
    void SetHumidityNormalisation(THumidityNormalisation value);
    bool RacionStructureEnabled() const { return FRacionStructureEnabled; }
    void SetRacionStructureEnabled(bool value) { FRacionStructureEnabled = value; }
    bool DryMatterPercentConstraintEnabled() const { return FDryMatterPercentConstraintEnabled; }
    void SetDryMatterPercentConstraintEnabled(bool value) { FDryMatterPercentConstraintEnabled = value; }
    int PhytaseTensorListVersionID() const { return FPhytaseTensorListVersionID; }
    // Stores the phytase version (0: none) and values the recipe again
    // (outside loading).
    void SetPhytaseTensorListVersionID(int value);
    // The phytase tables of the version, none for 0 or an unknown one.
    TAbstQltTensorList* PhytaseTensorListVersion() const;
    bool StrongCopy() const { return FStrongCopy; }
    void SetStrongCopy(bool value) { FStrongCopy = value; }
    // Within 0..kRcpMaxDaysOfFeeding and 0..kRcpMaxHeadNumber, else
    // ERcpEditRefused.
    int DaysOfFeeding() const { return FDaysOfFeeding; }
    void SetDaysOfFeeding(int value);
    int HeadNumber() const { return FHeadNumber; }
    void SetHeadNumber(int value);

    // ---- Kind tests
    bool IsBirdRecept() const;
    bool IsPigRecept() const;
    bool IsCowRecept() const;
    virtual bool IsRacion() const { return false; }
    virtual bool IsPremix() const { return false; }
    // The mixed-feed family (compound feed, concentrate, premix, ration).
    virtual bool IsMixedFeed() const { return false; }
    QString GetDocTypeName() const;

    // ---- Calculation state
    TCalcMode CalcMode() const { return FCalcMode; }
    // Compound feeds and rations record the change in the undo history;
    // manual mode clears the optimiser's ranges.
    void SetCalcMode(TCalcMode value);
    // The undo history of the editing module that holds the recipe, none outside one.
    TUndoRedoMgr* UndoRedoMgr() const { return FUndoRedoMgr; }
    void SetUndoRedoMgr(TUndoRedoMgr* value) { FUndoRedoMgr = value; }
    bool ManualModifiedRcp() const { return FCalcMode == rcmManually; }
    TCalcState CalcState() const { return GetCalcState(); }
    // Fires OnCalcStateChange when it changes (unless `silent`).
    void SetCalcState(TCalcState value, bool silent = false);
    bool isCalculated() const { return CalcState() != rcsRcpNotCalc; }
    const TRcpCalcError& CalcError() const { return FCalcError; }
    // Code 0, no text, no object: done before a calculation checks the recipe.
    void ClearCalcError() { FCalcError = TRcpCalcError{}; }
    // Records the error, leaves the recipe not calculated (silently), puts
    // the text into empty status lines, fires OnRcpCalcError and raises
    // ERcpCalcError.
    [[noreturn]] void RaiseRcpCalcError(int code, const QString& msg, const void* relatedObject = nullptr,
                                        const QVariant& suppInfo = {});
    QStringList& StatusMsg() { return FStatusMsg; }
    const QStringList& StatusMsg() const { return FStatusMsg; }
    // Adds a non-empty text to the status lines unless they are ignored or,
    // with `unique`, the text is there already.
    void PrintStatusMessage(const QString& text, bool unique = false);
    bool IgnoreStatusMessages() const { return FIgnoreStatusMessages; }
    void SetIgnoreStatusMessages(bool value) { FIgnoreStatusMessages = value; }

    // ---- Prices
    // The selling price: the default sheet applied to the raw cost, worked
    // out again only when the raw cost changed (or after RefreshOutCost).
    double OutCost() const { return GetOutCost(); }
    void RefreshOutCost();
    double OutCost1Kg() const { return OutCost() / 1000; }
    // The sheet of the recipe's document type, and that of its concentrate
    // (none for a kind without a concentrate price).
    TOVPCalculator& OVPCalculator() const { return *FOVPCalculator; }
    TOVPCalculator* ConcOVPCalculator() const { return FConcOVPCalculator.get(); }
    virtual bool HasConcCalculator() const { return true; }
    double PrevOutCost() const { return FPrevOutCost; }
    void SetPrevOutCost(double value);
    void LockPrice() { ++FPriceLockCounter; }
    void UnLockPrice();
    bool IsPriceLocked() const { return FPriceLockCounter > 0; }
    double RawCost() const { return GetRawCost(); }
    // The selling price of the concentrate part (the virtual concentrate line's price).
    virtual double ConcOutCost() const { return 0; }
    // The coefficient of losses of the price sheet.
    virtual double SheetCoeffLost() const { return FOVPCalculator ? FOVPCalculator->CoeffLost() : 1.0; }
    // The recipe's own rate of a currency, 0 when it has none.
    virtual double CurrencyRate(int currencyID) const;
    void SetCurrencyRate(int currencyID, double rate);
    const std::map<int, double>& CurrencyRates() const { return FCurrencyRates; }
    void ClearCurrencyRates() { FCurrencyRates.clear(); }
    // The rates of the application's currency dictionary (a new recipe's).
    void TakeDictionaryCurrencyRates();
    // Changes the recipe's own rate of a currency (kept with the recipe) and
    // reprices its lines in that currency: price in currency x rate, unrounded.
    void ChangeCurrencyRate(int currencyID, double rate);
    // Reprices every line whose currency the recipe has a rate for and whose
    // price in currency is above 0: rate x price in currency, to 2 decimals.
    void RefreshRawPrice();

    // ---- Sums over the lines (the virtual concentrate left out)
    bool HasConcentrate() const { return GetRawByID(RcpIDs::VirtualConcentrateRaw) != nullptr; }
    double NonDavalRawCost() const;
    double DavalRawCost() const;
    double DavalPct() const;
    double RawCostInConc() const;
    double RawCostWOConc() const;
    double LostByRawSum() const;
    // Shares times the lines' credit percentages, each term rounded to the currency.
    virtual double CalcCreditPercent() const;
    double DryMatterValue() const;
    virtual double NeedFeedG() const { return 0; }
    // Every line, the virtual concentrate too; 0 without lines.
    int MaxRoundDigits() const;
    // -1 without a line of the raw, its share for a tolling raw, else 0.
    double GetRawPct(int rawID) const;
    double MaxQltDelta() const;
    bool IsQltDeviation() const;
    bool ContainPremix() const;
    // The constraint of the recipe's energy, none when its kind has none.
    TRcpQlt* EnergyEntry() const;
    // No printable value that rounding moved by more than 10 %.
    bool Validate() const;
    virtual QString ValidateErrorText() const;
    bool VerifyRawList();
    bool VerifyRawList(QString& messages);
    // The raw ids of the lines and their ingredients as sorted texts.
    QStringList BuildOverallRawList() const;
    // Adds the ingredients of the lines (of the concentrate only) to `list`
    // at their shares of the recipe.
    void GetNestedIngredients(TNestedIngredientsList* list, bool fromConcentrate) const;
    // The supplements of certificates by category.
    QString GetSuppRawComponents(bool premixCertificate, bool showPct) const;
    // Whether the recipe belongs to a feed programme, and its name (empty
    // when it belongs to none).
    bool IsPartOfFeedPrg(QString& feedName) const;
    void ClearSensitivity();
    void ShowQltBalanceChart();
    void ShowQltHistogram(int qltID);
    void ShowSelfpriceChart();
    void ShowQltComments(int qltID);
    void ShowRawComments(int rawID);

    // ---- Valuation
    // Scales the energy minimum to `newME` and every other displayed limit alike.
    void CorrectMetabolizableEnergy(double newME);
    // The value in 10 characters with the constraint's digits; empty for 0
    // or a nutrient the recipe has no constraint of.
    QString FormatQltValue(int qltID, double value) const;
    virtual QString RecipeSpecString() const;

    // ---- Enzymes
    // Rebuilds the virtual phytase line from the phytase in the recipe;
    // false (and no line) when the dose is below the smallest of the tables.
    bool CalcVirtualPhytase();
    double FmntCost() const;
    bool FmntInclusion() const;

    // ---- Loading depth
    void BeginLoading() { ++FLoadingCnt; }
    void EndLoading();
    bool IsLoading() const { return FLoadingCnt > 0; }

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

    // ---- Events (the editing module's)
    std::function<void()> OnCalcModeChange;
    std::function<void()> OnCalcStateChange;
    std::function<void(const TRcpCalcError&)> OnRcpCalcError;
    // The editors must refresh (sender: a line, a constraint, or none).
    std::function<void(const void* sender)> OnRefreshRequired;
    // A warning the window shows (the recipe still did what was asked).
    std::function<void(const QString& text)> OnWarning;
    // A compound-feed line's rounding digits changed (its raw id).
    std::function<void(int rawID)> OnRawRoundDigitsChange;
    std::function<void()> OnIsEconomicsChange;
    void RefreshRequired(const void* sender) const;
    void Warn(const QString& text) const;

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
    virtual bool GetCalcNativeBAV() const { return FCalcNativeBAV; }
    virtual void DoSetProdID(int value);
    virtual int GetBeastType() const;
    virtual void DoSetBeastType(int value) { FBstID = value; }
    virtual TCalcState GetCalcState() const { return FCalcState; }
    virtual double GetOutCost() const;
    virtual double GetRawCost() const;
    virtual double GetConcPct() const;
    virtual double GetRawPctSum() const;
    virtual std::unique_ptr<IRcpPrintModule> NewPrintModule();
    // The line's limits when it is added (enzyme dose, input norms).
    virtual void InitNewLineLimits(TRcpRaw& line);

private:
    IRcpContext* FContext;
    TFbTransaction* FTran;
    int FRcpID;
    int FDocTypeID;
    int FDocGroupID;
    int FFeedPrgID;
    bool FNeedLock;
    QUuid FRcpGUID;
    TRcpDocHeader FDoc;
    std::unique_ptr<TRcpStoredRows> FStoredRows;
    int FDOC_NUM = 0;
    int FProdID = 0;
    QString FKProd;
    int FProdTypeID = 0;
    int FBstID = 0;
    int FHotRawListID = 0;
    QString FHotRawListName;
    double FProdQnt = 0;
    QString FCOMMENT;
    int FRcpStatusID = 0;
    bool FReadOnly = false;
    int FTRANSACTED = 0;
    bool FCalcNativeBAV = false;
    bool FCalcFmntAffection = true;
    bool FCalcConcentrates = false;
    THumidityNormalisation FHumidityNormalisation = hnNone;
    bool FRacionStructureEnabled = false;
    bool FDryMatterPercentConstraintEnabled = false;
    int FPhytaseTensorListVersionID = 0;
    bool FEconomicDataChanged = false;
    std::unique_ptr<TClientInfo> FClient;
    bool FStrongCopy = false;
    int FDaysOfFeeding = 0;
    int FHeadNumber = 0;
    TCalcMode FCalcMode = rcmOptimization;
    TCalcState FCalcState = rcsRcpNotCalc;
    TRcpCalcError FCalcError;
    QStringList FStatusMsg;
    bool FIgnoreStatusMessages = false;
    mutable double FPrevOutCost = 0;
    int FPriceLockCounter = 0;
    int FLoadingCnt = 0;
    std::map<int, double> FCurrencyRates;
    TRcpFermentAdditivityData FFermentAdditivityData;
    std::unique_ptr<TOVPCalculator> FOVPCalculator;
    std::unique_ptr<TOVPCalculator> FConcOVPCalculator;
    mutable double FOutCost = 0;
    mutable double FOutCostRawCost = StaleOutCost;
    static constexpr double StaleOutCost = -100200300400.0;
    TUndoRedoMgr* FUndoRedoMgr = nullptr;
    TFermentAddMatrix* FFermentAddMatrix = nullptr;
    IRawRecipeSet* FOwnerDataModule = nullptr;
    bool FOwnerIsSingleRecipeModule = true;
    std::unique_ptr<TRcpQltList> FQltList;
    std::unique_ptr<TRcpQltRelList> FQltRelList;
    std::unique_ptr<TRcpRawList> FRawList;
    std::vector<TRcpQlt*> FBalancedQltList, FPremixQltList, FPrintableQltList, FDisplayedQltList;
    std::unique_ptr<IRcpPrintModule> FRcpDM;
};
