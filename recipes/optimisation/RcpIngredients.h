#pragma once
// Raw materials into a compound-feed recipe from a price list: one raw
// priced by the list (its price, currency price and the list's nutrient
// values), or every suitable raw of the recipe's price list at once; and the
// enzymes of a recipe that have nothing to act on.
//
//   ComposeFromHotRawList(rcp, lists, false);   // the product's recommended raws
//   QString note = DetectUnnecessaryFerments(rcp);

#include "platform/base/Exceptions.h"

#include <QString>

class TMixedFeedRcpData;
class TPriceListDct;
class TRcpRaw;

// The recipe names no price list (or one that does not exist): the recipe
// stays empty.
PABULON_EXCEPTION_CLASS(ENoActivePriceList, Exception)

// Adds the raw as a line (none when it is there already or unknown); with a
// price list that prices it, the line takes the list's price, currency and
// nutrient values and names the list.
TRcpRaw* AddPricedIngredient(TMixedFeedRcpData& rcp, TPriceListDct* lists, int rawID, int hotRawListID);

// Refills the recipe from its price list: every raw the raw dictionary does
// not block; outside full mode only those the product recommends (an input
// norm with a minimum or a maximum). ENoActivePriceList when the recipe
// has no price list, after removing every line.
void ComposeFromHotRawList(TMixedFeedRcpData& rcp, TPriceListDct* lists, bool fullMode);

// One paragraph per enzyme whose substrate is not in the recipe; empty when
// every enzyme has one.
QString DetectUnnecessaryFerments(TMixedFeedRcpData& rcp);
