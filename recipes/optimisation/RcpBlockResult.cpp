/*
 * Rounds a solved block's values in place before writing them to the recipe, so that the lines
 * receive the rounded ones.
 */
#include "recipes/optimisation/RcpBlockResult.h"

#include "recipes/model/RcpKinds.h"
#include "solver/SimplexPBlock.h"

void IxRound(TMixedFeedRcpData& rcp, TSimplexPBlock& block, bool showSuppWarnings)
{
    rcp.RoundByVal(block.ResultValues(), showSuppWarnings);
}

void ApplyBlockResult(TMixedFeedRcpData& rcp, TSimplexPBlock& block, bool showSuppWarnings)
{
    IxRound(rcp, block, showSuppWarnings);
    rcp.AssignResultToRcp(block.ResultValues());
}
