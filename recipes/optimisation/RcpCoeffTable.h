#pragma once
// The coefficients of a recipe's nutrient rows as a dense line x nutrient
// table: each nutrient's column is gathered once (the value of every line
// that takes part, through a reader such as TSOptimizer::GetRawQltCoeff)
// and read by every later build of the optimisation's problems, so that the
// stages, the relaxation and the price probes do not look up each line's
// value again.
//
// A value of a line may depend on the shares found (enzyme effects act only
// while the enzyme is in the mix, a premix's matrix values follow its
// doses): the table remembers what its values were read under (the lines,
// their limits, which enzyme lines have a share, the recipe's switches, the
// enzyme additivity's state) and starts afresh when any of it differs.
//
//   TRcpCoeffTable table;
//   table.Check(rcp);                                   // before each build
//   const std::vector<double>& c = table.Column(qlt, [&](const TRcpRaw& line) { return Coeff(line, qlt); });

#include <functional>
#include <unordered_map>
#include <vector>

class TMixedFeedRcpData;
class TRcpQlt;
class TRcpRaw;

class TRcpCoeffTable {
public:
    using TReader = std::function<double(const TRcpRaw&)>;

    // Forgets every column when the recipe is no longer what the values
    // were read under.
    void Check(TMixedFeedRcpData& rcp);
    // Forgets every column.
    void Clear();
    // The coefficient of every line of the recipe in the nutrient's row, in
    // the order of its lines; read through `reader`, line by line, when the
    // column is not kept. A reader that throws leaves the column unkept.
    const std::vector<double>& Column(const TRcpQlt& qlt, const TReader& reader);
    int KeptColumns() const { return static_cast<int>(FColumns.size()); }

private:
    // What one line's values may depend on besides its stored values.
    struct TLineState {
        const TRcpRaw* Line;
        double Min, Max;
        // The exact share where values follow it (premixes, manual recipes),
        // else 0; for an enzyme's line whether it has a share (`Share`: 1
        // some, 2 none, 3 below 0), 0 for any other line.
        double Pct;
        signed char Share;
        bool Virtual, Disabled;
        bool operator==(const TLineState&) const = default;
    };
    struct TRecipeState {
        int HumidityNormalisation = -1;
        bool FmntAffection = false;
        bool NativeBAV = false;
        bool Betaine = false;
        int CalcMode = -1;
        int BeastType = 0;
        double Concentration = 0;
        int AdditivityResets = -1;
        bool operator==(const TRecipeState&) const = default;
    };
    struct TColumn {
        double BaseToCurrent;
        std::vector<double> Values;
    };

    const TMixedFeedRcpData* FRcp = nullptr;
    TRecipeState FRecipe;
    std::vector<TLineState> FLines;
    std::vector<TLineState> FNow; // room for the state read in Check
    std::unordered_map<int, TColumn> FColumns; // by nutrient id
};
