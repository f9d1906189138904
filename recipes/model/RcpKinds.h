#pragma once
// The recipe kinds: compound feed and concentrate (document types 21 and
// 23), premix (22) and ration (24), each with its line and constraint
// class, and the registry through which the program makes recipes of a
// document type and finds the print module of a kind.
//
//   TRcpKindRegistry kinds;
//   RegisterRecipeKinds(kinds);
//   auto rcp = kinds.CreateNewRecipe(ctx, &tran, prodID, 24);   // a ration

#include "recipes/model/AbstRcpData.h"
#include "recipes/model/DigitsList.h"
#include "formulas/scripts/RawFormulaRecipe.h"

#include <functional>
#include <map>

class TMixedFeedRaw : public TRcpRaw {
public:
    using TRcpRaw::TRcpRaw;
    QString ClassName() const override { return QStringLiteral("TMixedFeedRaw"); }

protected:
    // The line's money per tonne of feed (a ration: per head and day):
    // share x price, to the kopeck; nothing for a share of 0.
    double GetCost() const override;
    // The same inside the concentrate, by the share there.
    double GetConcCost() const override;
};

// The deviation of a constraint: the percentage by which its rounded value
// in the current unit lies below its minimum (negative) or above its
// maximum (positive).
class TMixedFeedQlt : public TRcpQlt {
public:
    using TRcpQlt::TRcpQlt;

protected:
    double GetDelta() const override;
};

// How the editor shows the raws of a concentrate.
enum TRawDisplayMode { rdmConcentrateFull, rdmConcentrateShort };
// The result check after an optimisation.
enum TValidateResult { vsOK, vsWarning, vsStop };

// The codes of a calculation the checks stop (TRcpCalcError::ErrorCode).
namespace RcpCalcErrors {
constexpr int OuterDozeExceeding = 1;
constexpr int RawInputNormsConflict = 2;
constexpr int QltConstraintConflict = 3;
constexpr int RawInputNormOutside0To100 = 4;
constexpr int RoundDigitsExceeding = 5;
constexpr int RawMaxSumBelow100 = 6;
constexpr int DesiredConcPctAboveConcRawMaxSum = 7;
constexpr int OptimizationUnavailable = 8;
constexpr int ManuallyComposed = 9;
constexpr int RoundingGroups = 10;
constexpr int FermentMinPct = 11;
} // namespace RcpCalcErrors

// The compound feed and the concentrate (document types 21 and 23), the
// base of the premix and the ration: price bounds, the rounding groups of
// the shares, the concentrate part (the virtual line 100 whose minimum is
// the wanted share, the lines marked concentrated and their shares inside
// it), the product's requirements as constraints, the checks before and
// after an optimisation (MixedFeedChecks.cpp) and the rounding of shares
// (MixedFeedRounding.cpp).
// Its lines are calculated by its own formula book (IRawFormulaRecipe).
class TMixedFeedRcpData : public TAbstRcpData, public IRawFormulaRecipe {
public:
    TMixedFeedRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                      int docGroupID);
    static int DefaultDocTypeID() { return RcpIDs::DocRcp; }
    bool IsMixedFeed() const override { return true; }
    bool UseMethionineFromBetaine() const override { return FUseMethionineFromBetaine; }
    void SetUseMethionineFromBetaine(bool value) { FUseMethionineFromBetaine = value; }
    void Assign(const TAbstRcpData& source) override;
    void InitQltRounding(TRcpQlt& qlt) override;
    std::unique_ptr<TRcpRaw> NewRcpRaw() override { return std::make_unique<TMixedFeedRaw>(this); }
    std::unique_ptr<TRcpQlt> NewRcpQlt(int qltID) override { return std::make_unique<TMixedFeedQlt>(this, qltID); }
    // Copies the kind's own settings (not the loss event, the price
    // constraints, the display mode nor the last result).
    void AssignMixedFeed(const TMixedFeedRcpData& source);

    // ---- Events (the editing module's)
    // A nutrient's rounding digits changed in the rounding set-up.
    std::function<void(int qltID)> OnQltRoundDigitsChange;
    // The loss coefficient of a raw was accepted.
    std::function<void(int rawID)> OnRawCoeffLossChnage;

    // ---- Own fields, stored in the recipe row
    // The setters of these numbers refuse one that is not finite
    // (ERcpEditRefused, RcpValueChecks.h).
    double RacionMin() const { return FRacionMin; }
    void SetRacionMin(double value);
    double RacionMax() const { return FRacionMax; }
    void SetRacionMax(double value);
    // Bounds of the selling price per unit; 0: no bound.
    double MinPrice() const { return FMinPrice; }
    void SetMinPrice(double value);
    double MaxPrice() const { return FMaxPrice; }
    void SetMaxPrice(double value);
    bool PriceRestricted() const { return FMinPrice != 0 || FMaxPrice != 0; }
    // The nutrient formula book used when raws are added; 0 none.
    int CurrentQltCalcSystem() const override { return FCurrentQltCalcSystem; }
    // The nutrients of the recipe, which its lines take from their formulas.
    std::vector<int> FormulaQltIDs() const override;
    void SetCurrentQltCalcSystem(int value) { FCurrentQltCalcSystem = value; }
    bool CommerceMode() const { return FCommerceMode; }
    void SetCommerceMode(bool value) { FCommerceMode = value; }
    bool PrintQltWOFmnt() const { return FPrintQltWOFmnt; }
    void SetPrintQltWOFmnt(bool value) { FPrintQltWOFmnt = value; }
    TRawDisplayMode RawDisplayMode() const { return FRawDisplayMode; }
    void SetRawDisplayMode(TRawDisplayMode value) { FRawDisplayMode = value; }
    // Its own columns of the recipe row, by name.
    void WriteKindColumns(TRcpKindColumns& columns) const override;
    void ReadKindColumns(const TRcpKindColumns& columns) override;
    // A concentrate's share in the feed it is made for, percent (the
    // concentrate extension of the recipe row, CONCENTRATE_RCP_EXT).
    double ConcentratePercent() const { return FConcentratePercent; }
    void SetConcentratePercent(double value);

    // ---- In memory only
    // The price bounds as raw cost (set by the optimisation for its price row).
    double MinPriceConstr() const { return FMinPriceConstr; }
    void SetMinPriceConstr(double value);
    double MaxPriceConstr() const { return FMaxPriceConstr; }
    void SetMaxPriceConstr(double value);
    // 1 optimal, 2 with relaxed nutrient limits, 3 after dropping a ratio,
    // 4 no solution.
    int OptResult() const { return FOptResult; }
    void SetOptResult(int value) { FOptResult = value; }
    double FeedConsumption() const { return FFeedConsumption; }
    void SetFeedConsumption(double value);
    // The first status line of an optimum.
    const QString& OptMsgSuccess() const { return FOptMsgSuccess; }
    TDigitsList& DigitsList() { return FDigitsList; }

    // ---- New recipes and the product's requirements
    // The product's nutrient requirements (PRODQREQ) become constraints.
    void LoadProdRequirements();
    // Hides every nutrient, drops the ratios and loads the requirements again.
    void ReloadQltConstraints();
    // The processing surcharge of the product type (0: the product's own);
    // a recipe whose product is unknown raises ERcpNoProduct.
    void ChangeProdOverPrice(int prodTypeID);
    // The surcharge row of the default price sheet gets the name and the
    // argument; the price sheets fill it, nothing without one.
    std::function<void(const QString& name, double value)> OnProcessingSurcharge;

    // ---- The concentrate part
    // The recipe is itself a concentrate (document type 23).
    bool IsConc() const { return DocTypeID() == RcpIDs::DocConcentrate; }
    // The concentrated lines make more than 0 and less than 100 percent.
    bool IsConcentrated() const;
    // The virtual concentrate line (raw 100), none without.
    TRcpRaw* Concentrate() const { return GetRawByID(RcpIDs::VirtualConcentrateRaw); }
    double DesiredConcPct() const;
    bool ConcPctRestricted() const { return DesiredConcPct() != 0; }
    // The lines inside and outside the concentrate, in recipe order, without line 100.
    std::vector<TRcpRaw*> ConcRawList() const;
    std::vector<TRcpRaw*> NonConcRawList() const;
    // Sum of the maxima of the concentrated inner-dose lines that are not switched off.
    double ConcRawMaxSum() const;
    // Sum of the maxima of the inner-dose lines.
    double RawMaxSum() const;
    // The lines' shares inside the concentrate (rounded to make 100).
    void CalcIntegrals() override;
    // Lines neither concentrated nor the concentrate line.
    double RawCostWOConc() const;
    void CalcConcentrateShares();

    // ---- Quantities
    bool Is100Pct() const { return GetIs100Pct(); }
    virtual double GetProdQnt() const { return Header().ProdQnt(); }
    // The quantity of one raw in the batch, 0 when it is not in the recipe.
    virtual double GetRawTotalQnt(int rawID) const;
    // The daily feed of an animal of kind 24 (or below it): the wanted daily
    // amount (nutrient 283's minimum) over the feed's nutrient 123, x 1000;
    // 0 for other kinds or without both values.
    double DaylyFeedRequirement() const;

    // ---- Checks before an optimisation; a failing one stops the
    // calculation (ERcpCalcError) with its code in CalcError.
    void CheckRawInputNormsConflict(const TRcpRaw& line);
    void CheckRawInputNormIn0_100(const TRcpRaw& line);
    void CheckRoundDigitsExceeding(const TRcpRaw& line);
    void CheckOuterDozeExceeding(const TRcpRaw& line);
    void CheckFermentMinPct(const TRcpRaw& line);
    void CheckRawMaxSum();
    void CheckDesiredConcPctAboveConcRawMaxSum();
    void CheckQltConstraintConflict(const TRcpQlt& qlt);
    void CheckOptimizationAvailability();
    void CheckRoundingGroups();
    void CheckFermentCategories();
    void CheckPhytaseMatrix();
    // All of them in the optimiser's order: every line except the
    // concentrate line, then the whole recipe.
    void CheckOptConstraints();
    // The dry matter after drying exceeds the natural one; else a warning
    // and false.
    bool CheckNormalisedDryMatterValue();

    // ---- Checks after an optimisation
    // Doses of raws with dose-response tables within their range; each
    // violation appends a paragraph to `msg`.
    bool CheckFermentDoses(QString& msg);
    // The warning that no premix is in the recipe, empty when one is.
    QString CheckPremixExistence();
    // The status lines about nutrients rounding moved out of their limits.
    virtual void WarnQltDeviationAfterRounding();
    // The share of nutrient value that comes from enzyme matrices.
    virtual TValidateResult ValidateRcp(QString& msg, bool showMsg);

    // ---- Rounding of shares (one value per line of the raw list)
    virtual void RoundByVal(std::vector<double>& values, bool showSuppWarnings);
    void RoundToSpecDigits(std::vector<double>& values, double desiredValue, const std::vector<TRcpRaw*>& wanted,
                           bool showSuppWarnings, bool dontWarnLimitsViolation, int concentrateRounding);
    double RoundBy(std::vector<double>& roundingVector, double desiredRoundedValue, int precision,
                   const std::vector<TRcpRaw*>& wanted, bool ignoreLimits, bool dontWarnLimitsViolation,
                   int concentrateRounding);
    // The position of the largest value among the wanted lines not yet
    // tried (position 0 only when nothing else qualifies).
    int GetIndexOfMaxValue(const std::vector<double>& values, const std::vector<TRcpRaw*>& wanted,
                           const std::vector<TRcpRaw*>& excluded) const;
    void WarnGroupRoundingViolation(int wantedCount, int precision, int concentrateRounding);
    // The solved shares into the lines (the concentrate line keeps its own).
    void AssignResultToRcp(const std::vector<double>& values);
    // EArgumentOutOfRangeException when a value per line is missing.
    void RequireValuePerLine(const std::vector<double>& values) const;
    static QString RoundingWarningExplanation(int concentrateRounding);

protected:
    TRcpType GetRcpType() const override { return DocTypeID() == RcpIDs::DocConcentrate ? rtConc : rtRcp; }
    std::unique_ptr<IRcpPrintModule> NewPrintModule() override;
    void InitNewRecipe() override;
    virtual bool GetIs100Pct() const;
    // A recipe with a concentrate buys it at its selling price.
    double GetRawCost() const override;
    // What a stop does to the status lines before the error event puts its
    // text into empty ones.
    enum class TStatusOnStop { Replace, Add, Keep };
    // Stops the calculation: the code, the text, the recipe not calculated,
    // the error event, ERcpCalcError.
    [[noreturn]] void StopCalculation(int code, const QString& msg, const void* relatedObject, TStatusOnStop status);

private:
    bool FUseMethionineFromBetaine = false;
    TDigitsList FDigitsList;
    int FOptResult = 0;
    double FRacionMin = 0, FRacionMax = 0;
    double FMinPrice = 0, FMaxPrice = 0;
    double FMinPriceConstr = 0, FMaxPriceConstr = 0;
    int FCurrentQltCalcSystem = 0;
    bool FCommerceMode = false;
    bool FPrintQltWOFmnt = false;
    double FFeedConsumption = 0;
    TRawDisplayMode FRawDisplayMode = rdmConcentrateFull;
    double FConcentratePercent = 0;
    QString FOptMsgSuccess;
};

// The premix (TPremixRcpData) is declared in PremixRcpData.h.
// The ration (TRacionRcpData) is declared in RacionRcpData.h.

// The recipe kinds by document type and the print modules by kind. The
// recipe layer registers its kinds; the printing layer adds its modules
// (a kind without one prints nothing).
class TRcpKindRegistry {
public:
    using TFactory = std::function<std::unique_ptr<TAbstRcpData>(IRcpContext&, TFbTransaction*, int rcpID, int docTypeID)>;
    using TNewFactory = std::function<std::unique_ptr<TAbstRcpData>(IRcpContext&, TFbTransaction*, int prodID, int docTypeID)>;
    using TPrintModuleFactory = std::function<std::unique_ptr<IRcpPrintModule>(TAbstRcpData&)>;

    template <class T>
    void RegisterKind(int docTypeID)
    {
        FKinds[docTypeID] = {
            [](IRcpContext& ctx, TFbTransaction* tran, int rcpID, int docType) -> std::unique_ptr<TAbstRcpData> {
                return TAbstRcpData::Create<T>(ctx, tran, rcpID, docType);
            },
            [](IRcpContext& ctx, TFbTransaction* tran, int prodID, int docType) -> std::unique_ptr<TAbstRcpData> {
                return TAbstRcpData::CreateNewRecipe<T>(ctx, tran, prodID, docType);
            }};
    }
    void RegisterPrintModule(TRcpType kind, TPrintModuleFactory factory) { FPrintModules[kind] = std::move(factory); }

    bool HasKind(int docTypeID) const { return FKinds.count(docTypeID) != 0; }
    // An empty recipe of the document type's kind; none for an unknown type.
    std::unique_ptr<TAbstRcpData> Create(IRcpContext& ctx, TFbTransaction* tran, int rcpID, int docTypeID) const;
    // A new recipe (new id) of the document type's kind for a product.
    std::unique_ptr<TAbstRcpData> CreateNewRecipe(IRcpContext& ctx, TFbTransaction* tran, int prodID, int docTypeID) const;
    // The kind's print module, one that prints nothing when none is registered.
    std::unique_ptr<IRcpPrintModule> NewPrintModule(TAbstRcpData& rcp) const;

private:
    struct TKind {
        TFactory Create;
        TNewFactory CreateNew;
    };
    std::map<int, TKind> FKinds;
    std::map<TRcpType, TPrintModuleFactory> FPrintModules;
};

// Registers the four document types (21, 22, 23, 24).
void RegisterRecipeKinds(TRcpKindRegistry& registry);
