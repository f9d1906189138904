#pragma once
// The set-up of a compound feed's selling-price sheets and of a raw's loss
// coefficient through the windows the forms layer lends the recipes
// (IRcpViews). An accepted sheet is one undo entry of the recipe's history:
// the recipe as it was before and after.
//
//   TMultiobjectUndoRedoItem* item = nullptr;
//   if (SetupOVPAlg(rcp, &item)) ...   // item: none without a history

#include "recipes/model/undo/UndoRedoMgr.h"

class TMixedFeedRcpData;

// The recipe's own sheet, started from its raw cost; on acceptance the
// selling price is calculated again. False, changing nothing, when the
// user cancelled or no window can be opened. `undoProc` applies the item
// (the editing module's procedure); without one the recipe applies it.
bool SetupOVPAlg(TMixedFeedRcpData& rcp, TMultiobjectUndoRedoItem** undoItem = nullptr, TUndoRedoProc undoProc = {});
// The concentrate's sheet (document type 23), started from the raw cost in
// the concentrate. False without one.
bool SetupConcOVPAlg(TMixedFeedRcpData& rcp, TMultiobjectUndoRedoItem** undoItem = nullptr, TUndoRedoProc undoProc = {});
// The loss coefficient of one raw; on acceptance the recipe's
// OnRawCoeffLossChnage hears of it.
bool SetupRawCoeffLoss(TMixedFeedRcpData& rcp, int rawID);
