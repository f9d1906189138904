#pragma once
// What a solve of a recipe's block brings back into the recipe: the shares
// the block fetched (percent, or a ration's amounts), rounded to the lines'
// digits in the block itself, then written into the lines.
//
//   if (block.Simplex() == TSimplexStatus::Solved) {
//       block.FetchFromBasis(rcp.IsRacion());
//       ApplyBlockResult(rcp, block, true);
//   }

class TMixedFeedRcpData;
class TSimplexPBlock;

// Rounds the block's result values in place (the recipe's RoundByVal).
void IxRound(TMixedFeedRcpData& rcp, TSimplexPBlock& block, bool showSuppWarnings);
// IxRound, then the rounded values into the lines' shares.
void ApplyBlockResult(TMixedFeedRcpData& rcp, TSimplexPBlock& block, bool showSuppWarnings);
