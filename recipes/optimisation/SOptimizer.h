#pragma once
// The optimiser of one recipe: it turns a compound feed (or any recipe of the
// mixed-feed family) into the linear problem of a solver block, one column
// per line of the recipe and, for an elastic problem, a pair of columns per
// balanced nutrient; rows for the nutrient limits, the ratios, the lines'
// limits, the concentrate share, the price, the kind's own rows and the
// mass; the raw cost as objective. On top of the build it solves in stages
// (SOptimizerStages.cpp) and prices the limits (SOptimizerPrices.cpp).
//
// A recipe kind with rows of its own derives from TSOptimizer and overrides
// the kind's slots (BuildRacionConstraints, BuildAdditionalConstraints,
// FillRawRow); TOptimizerKinds makes the optimiser of a recipe's kind.
//
//   TSOptimizer opt(rcp, blockOptions);
//   opt.AssignTempLimits();
//   opt.BuildPBlock(opt.ResultPBlock());
//   if (opt.SolveBlock(opt.ResultPBlock()) == TSimplexStatus::Solved) ...

#include "recipes/model/RcpKinds.h"
#include "recipes/optimisation/RcpCoeffTable.h"
#include "recipes/optimisation/RelaxationThreshold.h"
#include "solver/SimplexPBlock.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TRcpQltRelation;

enum TOptimizationMode { omSingleRcp, omFeedPrg };

// The results of a staged solve (and of a recipe's OptResult).
namespace OptResults {
constexpr int Optimal = 1;
constexpr int Relaxed = 2;
constexpr int RatioOrElastic = 3;
constexpr int NoSolution = 4;
} // namespace OptResults

// The codes of the optimiser's own refusals (TRcpCalcError::ErrorCode),
// after those of the checks (RcpCalcErrors).
namespace OptCalcErrors {
// Humidity normalisation needs every line's dry matter.
constexpr int NoDryMatterForNormalisation = 12;
} // namespace OptCalcErrors

// The divisor id of a ratio "to the mass" (a coefficient of 1 per column).
constexpr int MassDivisorQltID = 9999999;

class TSOptimizer : public TSimplexOwner {
public:
    TSOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions);
    ~TSOptimizer() override;
    TSOptimizer(const TSOptimizer&) = delete;
    TSOptimizer& operator=(const TSOptimizer&) = delete;

    TMixedFeedRcpData& Rcp() const { return FRcp; }
    TOptimizationMode OptimizationMode() const { return FOptimizationMode; }

    // ---- The counters and the stage that name the dump folder of a solve
    int OptimizationCount() const override { return FOptimizationCount; }
    int OptIterCount() const override { return FOptIterCount; }
    std::string OptStage() const override { return FOptStage; }
    void IncIterCount() override { ++FOptIterCount; }
    void SetOptStage(std::string AStage) { FOptStage = std::move(AStage); }
    // A new optimisation: its solves count from 0.
    void BeginOptimization();

    // ---- The three blocks: the main solve, the working copy, the price probes
    TSimplexPBlock& ResultPBlock() { return *FResultPBlock; }
    TSimplexPBlock& TempPBlock() { return *FTempPBlock; }
    TSimplexPBlock& PriceDiffPBlock() { return *FPriceDiffPBlock; }

    // ---- Sizes of the last build
    int RawCount() const { return FRawCount; }
    int QltCount() const { return FQltCount; }
    int Columns() const { return FColumns; }
    int SuppConstrCount() const { return FSuppConstrCount; }
    bool ElasticProg() const { return FElasticProg; }
    int ElasticQltID() const { return FElasticQltID; }

    // ---- Building
    // The standard problem: no elastic columns.
    void BuildPBlock(TSimplexPBlock& block) { BuildPBlockEx(block, false, 0); }
    // Replaces every row of the block: with AElasticProg an elastic pair for
    // every nutrient row (AElasticQltID 0) or for that nutrient alone.
    void BuildPBlockEx(TSimplexPBlock& block, bool AElasticProg, int AElasticQltID);
    // The coefficient of a line's column in a nutrient's row, in the
    // nutrient's current unit per share; on a dry-matter basis under humidity
    // normalisation (ERcpCalcError for a line without dry matter there).
    double GetRawQltCoeff(const TRcpRaw& raw, const TRcpQlt& qlt) const;
    // GetRawQltCoeff of every line of the recipe (0 for a line that takes no
    // part), gathered once per optimisation while the recipe's lines stay as
    // they were (see TRcpCoeffTable).
    const std::vector<double>& QltCoeffs(const TRcpQlt& qlt);
    // Rows that express min <= sum(a x) / sum(b x) <= max through the row's
    // limits (which become 0); QltID2 MassDivisorQltID divides by the mass.
    virtual TSimplexConstraintRow& BuildRatioRow(TSimplexPBlock& block, TMixedFeedRcpData& rcp, int QltID, int QltID2,
                                                 TSimplexConstraintRow& row);

    // ---- Counting and lookups
    virtual int CountRaws();
    virtual int CountQlts();
    virtual int CountSuppConstraints();
    // The nutrient of elastic pair `Index`.
    virtual TRcpQlt* GetBalancedQlt(int Index) const;
    // The n-th active ratio (balanced, with a limit), none beyond them.
    virtual TRcpQltRelation* GetActiveRelation(int n, TMixedFeedRcpData*& rcp) const;
    virtual int CountActiveRelations() const;
    virtual double MaxRawPrice() const;
    // The temporary limits from the stored ones (see AssignTempLimits below).
    virtual void AssignTempLimits();

    // ---- Solving and results
    // Simplex, then the variables into the result values (percent, a
    // ration's amounts as they are).
    virtual TSimplexStatus SolveBlock(TSimplexPBlock& block);
    // Rounds the block's results and writes them into the recipe; with
    // ADump (and the debug switch) also "simplex-5.tst".
    virtual void ApplyResult(TSimplexPBlock& block, bool ADump);
    virtual void DumpRawResults(const std::string& folder);
    virtual void StatusMessage(const QString& text);

    // ---- The staged solve (SOptimizerStages.cpp)
    // Builds, solves, relaxes every nutrient by one bisected percentage when
    // needed and applies the result: Optimal, Relaxed or NoSolution.
    virtual int FindSolution(TSimplexPBlock& APBlock);
    // Relaxes the nutrient rows of a block in place by APercent percent.
    void RelaxQltRows(TSimplexPBlock& block, double APercent);
    // The rows RelaxQltRows moves, with their limits as the block holds them.
    std::vector<TRelaxedRow> RelaxedRows(const TSimplexPBlock& block) const;
    // One step of the last relaxation: its stage, whether it was feasible,
    // and whether that took a solve (else the threshold told).
    struct TRelaxStep {
        std::string Stage;
        bool Feasible = false;
        bool Solved = false;
        bool operator==(const TRelaxStep&) const = default;
    };
    const std::vector<TRelaxStep>& RelaxSteps() const { return FRelaxSteps; }
    // On: the relaxation solves every step of its bisection (as the debug
    // switch does, to dump each), not the threshold and the last step alone.
    void SetRelaxStageByStage(bool on) { FRelaxStageByStage = on; }
    // The limits of one row of a block.
    struct TRowLimits {
        double Min;
        double Max;
    };
    // Finds the ratios whose dropping makes the recipe solvable; leaves the
    // best such solution in the recipe and says which ratios.
    bool CheckRelations();
    // The elastic pass: Optimal, RatioOrElastic (the limiting nutrients
    // relaxed and named) or NoSolution.
    virtual int FindElasticSolution();
    virtual void CollectElasticCoeffs(TSimplexPBlock& block);
    void AbsRelaxElasticQlts();
    const std::map<TRcpQlt*, double>& ElasticCoeffs() const { return FElasticCoeffs; }
    const QStringList& ElasticNutrientsFoundAtFirstPass() const { return FElaticNutrientsFoundAtFirstPass; }
    const QStringList& LimitedNutrients() const { return FLimitedNutrients; }

    // ---- Prices (SOptimizerPrices.cpp)
    virtual void CalcAllDiffPrices();
    void CalcRawDiffPrices();
    double CalcSingleRawDiffPrice(TRcpRaw& CurrRaw, bool TouchMin, bool ShiftUp);
    void CalcQltDiffPrices();
    void CalculateSingleQltEntry(TRcpQlt& AQlt);
    double CalcSingleQltDiffPrice(TRcpQlt& AQlt, bool TouchMin, bool ShiftUp);
    void CalcShadowPrices();
    virtual void CalcRawShadowPrices(TSimplexPBlock& block);
    // The selling-price change of other limits of one nutrient; Status -1
    // (and 0) when the recipe is then not optimal.
    double CalcPriceDeltaForQlt(int QltID, double Min, double Max, int& Status);
    double OldPrice() const { return FOldPrice; }
    // The recipe's selling price after CalcIntegrals.
    double SellingPrice();

    // ---- Checks around the road (OptimizeRecipe.cpp)
    void AnalyzeInfeasibleRcp();
    void ValidateOptimalResult();

    // ---- The ratio check's settings (kept only around CheckRelations)
    int ExcludedRelNo = -1;
    std::vector<int> IncludedRelNoList;
    bool DoNotBuildRelConstraints = false;

protected:
    // Every line is a column; then the elastic pairs.
    virtual void PrepareColumns(TSimplexPBlock& block);
    virtual void BuildQltConstraints(TSimplexPBlock& block);
    virtual void BuildRelationConstraints(TSimplexPBlock& block);
    // The kind's own rows (a ration's dry-matter and structure rows);
    // nothing for compound feeds, concentrates and premixes.
    virtual void BuildRacionConstraints(TSimplexPBlock& block) {}
    virtual void BuildRawConstraints(TSimplexPBlock& block);
    // The coefficients of the row of line `column` (1 on its own column).
    virtual void FillRawRow(const TRcpRaw& line, int column, TSimplexConstraintRow& row);
    virtual void BuildPriceConstraint(TSimplexPBlock& block);
    virtual int BuildElasticObjective(TSimplexPBlock& block);
    virtual void BuildVolumeConstraint(TSimplexPBlock& block);
    // Rows a kind adds after all others; nothing here.
    virtual void BuildAdditionalConstraints(TSimplexPBlock& block) {}
    virtual void BuildObjective(TSimplexPBlock& block);
    // A new row of the block's width for the recipe.
    std::unique_ptr<TSimplexConstraintRow> NewRow(TSimplexPBlock& block) const;
    // Lines that take part in the rows: not the virtual concentrate, not disabled.
    static bool TakesPart(const TRcpRaw& line);
    // The name of a line, nutrient or ratio as the rows and columns carry
    // it (UTF-8), made once while the name stays what it was.
    const std::string& NameOf(const void* object, const QString& name);

private:
    // The bisection of FindSolution, from an infeasible block.
    bool RelaxByBisection(TSimplexPBlock& APBlock);
    // The bisection over the relaxation in percent: from [0, 100] and 50,
    // halving until a feasible step lies within 0.1 of the last infeasible
    // one; that step.
    static double Bisect(const std::function<bool(double)>& feasible);
    // Solves `block` relaxed by APercent from its limits as built, as `stage`.
    bool RelaxStep(TSimplexPBlock& block, const std::vector<TRowLimits>& original, double APercent, std::string stage);
    // Every step solved; false when even the full relaxation is infeasible.
    bool RelaxStageByStage(TSimplexPBlock& temp, const std::vector<TRowLimits>& original);
    // The steps' verdicts from the least feasible relaxation, the last step
    // solved; false when that does not settle them. `start`: the basis the
    // block's problem as built ended on (TLpModel::LastBasis), or empty.
    bool RelaxToThreshold(TSimplexPBlock& temp, const std::vector<TRowLimits>& original, const std::vector<int>& start);

    TMixedFeedRcpData& FRcp;
    TSimplexPBlockOptions FOptions;
    int FOptimizationCount = 0;
    int FOptIterCount = 0;
    std::string FOptStage;
    TOptimizationMode FOptimizationMode = omSingleRcp;
    std::unique_ptr<TSimplexPBlock> FTempPBlock, FPriceDiffPBlock, FResultPBlock;
    double FOldPrice = 0;
    QStringList FElaticNutrientsFoundAtFirstPass;
    QStringList FLimitedNutrients;
    bool FElasticProg = false;
    int FElasticQltID = 0;
    int FRawCount = 0;
    int FQltCount = 0;
    int FColumns = 0;
    int FSuppConstrCount = 0;
    std::map<TRcpQlt*, double> FElasticCoeffs;
    std::vector<TRelaxStep> FRelaxSteps;
    bool FRelaxStageByStage = false;
    TRcpCoeffTable FCoeffs;
    struct TName {
        QString Source;
        std::string Utf8;
    };
    std::unordered_map<const void*, TName> FNames;
};

// The temporary limits of every nutrient, ratio and line from the stored
// ones; under humidity normalisation the nutrient limits are put on dry
// matter (humidity and dry matter themselves unlimited).
void AssignTempLimits(TMixedFeedRcpData& rcp);
// Widens one nutrient's temporary limits by an elastic amount: a positive
// one lowers the minimum (not below 0), a negative one raises the maximum
// (a percentage of a compound feed at most to 100).
void AbsRelaxSimplexLine(TRcpQlt& qlt, double Relaxation);

// The optimiser of each recipe kind by document type; a type without one
// gets the plain TSOptimizer.
class TOptimizerKinds {
public:
    using TFactory = std::function<std::unique_ptr<TSOptimizer>(TMixedFeedRcpData&, const TSimplexPBlockOptions&)>;
    template <class T>
    void Register(int docTypeID)
    {
        FFactories[docTypeID] = [](TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options) {
            return std::unique_ptr<TSOptimizer>(std::make_unique<T>(rcp, options));
        };
    }
    std::unique_ptr<TSOptimizer> Make(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options) const;

private:
    std::map<int, TFactory> FFactories;
};

// Registers the optimisers of the recipe kinds that have one of their own.
void RegisterOptimizerKinds(TOptimizerKinds& kinds);
