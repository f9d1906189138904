#pragma once
// The parts a recipe (AbstRcpData.h) composes, each reached through its
// accessor and each reaching the recipe it belongs to:
//   Header()    the header's fields beyond the document's identity: product,
//               price list, quantity, status, client, economics, feeding
//   Options()   the switches of the calculation stored with the header
//   Calc()      the calculation mode and state, the last error, the status
//               lines and the depth of loading
//   Prices()    the selling price, its sheets, the price lock, the currency rates
//   Sums()      the sums and summaries over the lines and constraints
//   Events()    what the recipe tells the editing module and the windows it asks for
//
//   rcp->Header().SetProdQnt(500);
//   rcp->Calc().SetCalcMode(rcmManually);
//   double cost = rcp->Sums().NonDavalRawCost();

#include "recipes/model/RcpTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class TAbstRcpData;
class TAbstQltTensorList;
class TClientInfo;
class TNestedIngredientsList;
class TOVPCalculator;
class TProd;
class TRcpQlt;
class TUndoRedoMgr;

class TRcpHeader {
public:
    explicit TRcpHeader(TAbstRcpData& rcp);
    ~TRcpHeader();
    TRcpHeader(const TRcpHeader&) = delete;
    TRcpHeader& operator=(const TRcpHeader&) = delete;

    int DocGroupID() const { return FDocGroupID; }
    void SetDocGroupID(int value) { FDocGroupID = value; }
    const QUuid& RcpGuid() const { return FRcpGUID; }
    void SetRcpGuid(const QUuid& value) { FRcpGUID = value; }
    int DOC_NUM() const { return FDOC_NUM; }
    void SetDOC_NUM(int value) { FDOC_NUM = value; }
    int ProdID() const { return FProdID; }
    void SetProdID(int value);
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
    int BeastType() const;
    void SetBeastType(int value);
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
    int CLIENT_ID() const;
    void SetCLIENT_ID(int value);
    int EnterpriseID() const;
    void SetEnterpriseID(int value);
    // The client's card, read from the recipe's database on first use; none
    // without a client or a database.
    const TClientInfo* Client();
    // The economics worksheet.
    bool IsEconomics() const;
    // A change fires OnIsEconomicsChange.
    void SetIsEconomics(bool value);
    int EconomicType() const;
    void SetEconomicType(int value);
    const QByteArray& EconomicData() const;
    // A copy of the whole worksheet; marks it changed.
    void SetEconomicData(const QByteArray& value);
    bool EconomicDataChanged() const { return FEconomicDataChanged; }
    void SetEconomicDataChanged(bool value) { FEconomicDataChanged = value; }
    int UlvikMonthNumber() const;
    void SetUlvikMonthNumber(int value);
    bool ReadOnly() const { return FReadOnly; }
    // Opened for reading only (locked elsewhere), whatever the status.
    void SetReadOnly(bool value) { FReadOnly = value; }
    int TRANSACTED() const { return FTRANSACTED; }
    void SetTRANSACTED(int value) { FTRANSACTED = value; }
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
    QString GetDocTypeName() const;

private:
    friend class TAbstRcpData;
    TAbstRcpData& FRcp;
    int FDocGroupID = 0;
    QUuid FRcpGUID;
    int FDOC_NUM = 0;
    int FProdID = 0;
    QString FKProd;
    int FProdTypeID = 0;
    int FHotRawListID = 0;
    QString FHotRawListName;
    double FProdQnt = 0;
    QString FCOMMENT;
    int FRcpStatusID = 0;
    bool FReadOnly = false;
    int FTRANSACTED = 0;
    bool FEconomicDataChanged = false;
    std::unique_ptr<TClientInfo> FClient;
    bool FStrongCopy = false;
    int FDaysOfFeeding = 0;
    int FHeadNumber = 0;
};

class TRcpCalcOptions {
public:
    explicit TRcpCalcOptions(TAbstRcpData& rcp) : FRcp(rcp) {}
    TRcpCalcOptions(const TRcpCalcOptions&) = delete;
    TRcpCalcOptions& operator=(const TRcpCalcOptions&) = delete;

    bool CalcNativeBAV() const;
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

private:
    friend class TAbstRcpData;
    TAbstRcpData& FRcp;
    bool FCalcNativeBAV = false;
    bool FCalcFmntAffection = true;
    bool FCalcConcentrates = false;
    THumidityNormalisation FHumidityNormalisation = hnNone;
    bool FRacionStructureEnabled = false;
    bool FDryMatterPercentConstraintEnabled = false;
    int FPhytaseTensorListVersionID = 0;
};

class TRcpCalcState {
public:
    explicit TRcpCalcState(TAbstRcpData& rcp) : FRcp(rcp) {}
    TRcpCalcState(const TRcpCalcState&) = delete;
    TRcpCalcState& operator=(const TRcpCalcState&) = delete;

    TCalcMode CalcMode() const { return FCalcMode; }
    // Compound feeds and rations record the change in the undo history;
    // manual mode clears the optimiser's ranges.
    void SetCalcMode(TCalcMode value);
    // The undo history of the editing module that holds the recipe, none outside one.
    TUndoRedoMgr* UndoRedoMgr() const { return FUndoRedoMgr; }
    void SetUndoRedoMgr(TUndoRedoMgr* value) { FUndoRedoMgr = value; }
    bool ManualModifiedRcp() const { return FCalcMode == rcmManually; }
    TCalcState CalcState() const;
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

    // ---- Loading depth
    void BeginLoading() { ++FLoadingCnt; }
    void EndLoading();
    bool IsLoading() const { return FLoadingCnt > 0; }

private:
    friend class TAbstRcpData;
    TAbstRcpData& FRcp;
    TCalcMode FCalcMode = rcmOptimization;
    TCalcState FCalcState = rcsRcpNotCalc;
    TRcpCalcError FCalcError;
    QStringList FStatusMsg;
    bool FIgnoreStatusMessages = false;
    int FLoadingCnt = 0;
    TUndoRedoMgr* FUndoRedoMgr = nullptr;
};

class TRcpPrices {
public:
    explicit TRcpPrices(TAbstRcpData& rcp);
    ~TRcpPrices();
    TRcpPrices(const TRcpPrices&) = delete;
    TRcpPrices& operator=(const TRcpPrices&) = delete;

    // The selling price: the default sheet applied to the raw cost, worked
    // out again only when the raw cost changed (or after RefreshOutCost).
    void RefreshOutCost();
    double OutCost1Kg() const;
    // The sheet of the recipe's document type, and that of its concentrate
    // (none for a kind without a concentrate price).
    TOVPCalculator& OVPCalculator() const { return *FOVPCalculator; }
    TOVPCalculator* ConcOVPCalculator() const { return FConcOVPCalculator.get(); }
    double PrevOutCost() const { return FPrevOutCost; }
    void SetPrevOutCost(double value);
    void LockPrice() { ++FPriceLockCounter; }
    void UnLockPrice();
    bool IsPriceLocked() const { return FPriceLockCounter > 0; }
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

private:
    friend class TAbstRcpData;
    friend class TRcpHeader;
    TAbstRcpData& FRcp;
    mutable double FPrevOutCost = 0;
    int FPriceLockCounter = 0;
    std::map<int, double> FCurrencyRates;
    std::unique_ptr<TOVPCalculator> FOVPCalculator;
    std::unique_ptr<TOVPCalculator> FConcOVPCalculator;
    mutable double FOutCost = 0;
    mutable double FOutCostRawCost = StaleOutCost;
    static constexpr double StaleOutCost = -100200300400.0;
};

class TRcpSums {
public:
    explicit TRcpSums(TAbstRcpData& rcp) : FRcp(rcp) {}
    TRcpSums(const TRcpSums&) = delete;
    TRcpSums& operator=(const TRcpSums&) = delete;

    // ---- Sums over the lines (the virtual concentrate left out)
    bool HasConcentrate() const;
    double NonDavalRawCost() const;
    double DavalRawCost() const;
    double DavalPct() const;
    double RawCostInConc() const;
    double LostByRawSum() const;
    double DryMatterValue() const;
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
    // The value in 10 characters with the constraint's digits; empty for 0
    // or a nutrient the recipe has no constraint of.
    QString FormatQltValue(int qltID, double value) const;
    double FmntCost() const;
    bool FmntInclusion() const;

private:
    TAbstRcpData& FRcp;
};

class TRcpEvents {
public:
    explicit TRcpEvents(TAbstRcpData& rcp) : FRcp(rcp) {}
    TRcpEvents(const TRcpEvents&) = delete;
    TRcpEvents& operator=(const TRcpEvents&) = delete;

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

    // ---- Windows about the recipe (the context's views)
    void ShowQltBalanceChart();
    void ShowQltHistogram(int qltID);
    void ShowSelfpriceChart();
    void ShowQltComments(int qltID);
    void ShowRawComments(int rawID);

private:
    TAbstRcpData& FRcp;
};
