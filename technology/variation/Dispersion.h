#pragma once
// TDispersion: the expected variance of every balanced nutrient of a
// compound feed produced on the active line. The line is walked block by
// block (a mixer with the bunkers under its dosing units); a premix bunker's
// sub-line is calculated first and enters its parent block as one
// component. The variance is the sum of the raw materials' variation under
// a condition (its source), the dosing error, the mixer's uniformity and
// the laboratory method's reproducibility. Failures are codes (texts:
// TError), never exceptions; a nutrient that fails leaves the others.
//
//   TDispersion disp(schema, source, recipe);
//   if (disp.GetLastError() == 0)
//       for (const TDispersionByQltID& e : disp.GetDispByMemBalanceQltID({1, 2, 3, 5})) ...

#include "technology/loading/RcpTechLoadingText.h"
#include "technology/variation/VariationSource.h"
#include "technology/variation/VariationTypes.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

class TTechSchema;
class TTechNode;

// The application's settings the calculation follows.
struct TDispersionOptions {
    // Dosing and mixing give a fixed variance of StaticVariationPct / 100.
    bool StaticVariation = false;
    double StaticVariationPct = 0;
};

class TDispersion {
public:
    // The laboratory's constant (1 / 2.77 rounded) and its square.
    static constexpr double kLabK = 0.36;
    static constexpr double kLabK2 = 0.1296;

    // Loads the recipe's loading on the schema (made by the caller on the
    // active key, 0 when none is active) and checks it: GetLastError.
    TDispersion(TTechSchema& schema, IVariationSource& source, const IVariationRecipe& rcp,
                TDispersionOptions options = {});

    int GetLastError() const { return FError; }
    // The text of a dosing unit whose minimum the recipe's mass does not
    // reach (code 9); empty otherwise.
    const QString& DozatorMinimumText() const { return FDozatorMinimumText; }

    const TACondition& ACondition() const { return FACondition; }
    // Keeps the valid conditions (1 to 5) in their order.
    void SetACondition(const TACondition& conditions);

    // The balanced nutrients of the recipe.
    TListQltID GetMemListBalanceQltID() const;
    // One nutrient; an empty list keeps the current conditions.
    TDispersionByQltID GetDispersionByQltID(int qltID, const TACondition& conditions = {});
    // The same with the guaranteed limits.
    TDispersionByQltIDEx GetDispersionByQltIDEx(int qltID, const TACondition& conditions = {});
    // A list of nutrients, stopping before the next one once TerminateWork
    // is set; OnDisprsnCounted after each.
    TDispersionList GetDispByAnyQltID(const TACondition& conditions, const TListQltID& list);
    TDispersionList GetDispByMemBalanceQltID(const TACondition& conditions);

    bool TerminateWork() const { return FTerminateWork; }
    void SetTerminateWork(bool value) { FTerminateWork = value; }
    std::function<void(TDispersion&)> OnDisprsnCounted;
    int CountQltID() const { return FCountQltID; }
    // The batch weight: the capacity of the root mixer's model (kg).
    double WeightMixedFodder() const { return FAllWeightMixedFodder; }
    int TechSchemaActiveID() const;

private:
    // One bunker of a block.
    struct TItem {
        const TTechNode* Node = nullptr;
        const TTechNode* Dozator = nullptr;
        bool Premix = false;
        int RawID = 0;
        double Share = 0;   // of the recipe, a fraction
        double Content = 0; // of the nutrient
        std::vector<double> PremixSd; // a premix: its sub-line's deviation per condition
    };
    struct TBlock {
        int Code = 0;
        double Mi = 0;  // the block's share of the recipe
        double Cij = 0; // the nutrient's content of the block's mix
        std::vector<double> Sd;  // the raw materials' deviation per condition
        std::vector<double> Var; // the variance per condition
    };
    // A term's value, or why it has none.
    struct TTerm {
        double Value = 0;
        int Code = 0; // -1 cannot be computed, 6 above a dosing limit, 12 no variation data
    };

    void Load();
    int CheckDozatorMinimum();
    const TInfBunkerEx* RowOf(const TTechNode* bunker) const;
    double RowPercent(const TTechNode* bunker) const;
    double BlockWeight(const TTechNode* mixer) const;
    TBlock CalcSjForBlock(const TTechNode* mixer);
    TTerm RawTerm(const std::vector<TItem>& items, int condition, size_t pass, double& sd);
    TTerm ComponentDeviation(const TItem& item, int situation, double& s);
    TTerm DosingTerm(const TTechNode* mixer, std::vector<TItem> items);
    TTerm DozatorError(const TItem& item, double share, double weight, std::map<const TTechNode*, double>& weighed);
    TTerm MixingTerm(const TTechNode* mixer, const std::vector<TItem>& items);
    int PreCheck();

    TTechSchema& FSchema;
    IVariationSource& FSource;
    const IVariationRecipe& FRcp;
    TDispersionOptions FOptions;
    TACondition FACondition{vcTable};
    TListInfBunkerEx FRows;
    std::map<int, size_t> FRowOfBunker;
    bool FHasLoadingText = false;
    double FAllWeightMixedFodder = 0;
    int FError = 0;
    QString FDozatorMinimumText;
    // The nutrient being calculated.
    int FQltID = 0;
    double FCj = 0;
    std::optional<TLabMethod> FMethod;
    bool FTerminateWork = false;
    int FCountQltID = 0;
};
