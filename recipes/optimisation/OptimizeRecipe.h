#pragma once
// The one call that optimises a recipe at least cost: the checks, the
// staged solve, the price analysis, the rounding and valuation, the
// calculation state and the status lines of the recipe, and one undo step
// in the history of the editing module that holds the recipe.
//
//   if (!OptimizeRecipe(rcp, blockOptions))
//       show(rcp.StatusMsg());       // the refusal or the failure, in words

#include "platform/base/Exceptions.h"

class ESolveCutOff;
class TMixedFeedRcpData;
class TSOptimizer;
struct TSimplexPBlockOptions;

// An optimisation that a solve cut off ended (the solve reached its limit,
// or the user broke it): no answer was found, the recipes stand as they
// were before it, and the message says which, in the program's words.
PABULON_EXCEPTION_CLASS(EOptimizationCutOff, Exception)
// The optimisation's words for a solve the solver cut off.
[[noreturn]] void ThrowOptimizationCutOff(const ESolveCutOff& cutOff);

struct TOptimizeOptions {
    // Add the time the optimisation took to the status lines.
    bool RunInDebugMode = false;
};

// True when the solve produced a recipe (optimal, relaxed, or found by
// dropping ratios or by the elastic pass). A manual recipe, a failed check
// and a recipe without a solution give false with the reason in the
// recipe's status lines (and CalcError for the refusals). A solve cut off
// puts the recipe back as it was and raises EOptimizationCutOff; no undo
// step is recorded then.
bool PerformOptimize(TSOptimizer& opt, const TOptimizeOptions& options = {});
// PerformOptimize with the optimiser of the recipe's kind (a ration's and a
// premix's have rows of their own; RegisterOptimizerKinds).
bool OptimizeRecipe(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& block, const TOptimizeOptions& options = {});

// The checks before an optimisation, in order; false (the error recorded in
// the recipe) at the first that fails. Humidity normalisation needs the dry
// matter of every line that takes part.
bool ValidateOptConstraints(TSOptimizer& opt);

// Before an optimisation: no line or nutrient keeps the price effects of
// the last one, and every line but the fixed ones starts from no share.
void CleanRawLimitations(TMixedFeedRcpData& rcp);
void CleanQltLimitations(TMixedFeedRcpData& rcp);
void CleanResults(TMixedFeedRcpData& rcp);
