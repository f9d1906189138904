#pragma once
// Raw materials into a compound-feed recipe from a price list: one raw
// priced by the list (its price, currency price and the list's nutrient
// values), another recipe as an ingredient (a nested recipe), or every
// suitable raw of the recipe's price list at once; and the enzymes of a
// recipe that have nothing to act on. A line added either way is
// calculated by the recipe's own formula book, and a line carrying
// phytase gives the recipe a phytase constraint.
//
//   ComposeFromHotRawList(rcp, lists, false);   // the product's recommended raws
//   TDbNestedRecipeSource stored(rcp.Tran());
//   AddNestedRecipe(rcp, stored, prodID, otherRcpID);
//   // One read for several recipes, refused before any of them changes:
//   const TNestedRecipeRead read = CheckNestedRecipe(first, stored, prodID, otherRcpID);
//   for (TMixedFeedRcpData* each : recipes)
//       AddNestedRecipe(*each, read);
//   QString note = DetectUnnecessaryFerments(rcp);

#include "platform/base/Exceptions.h"
#include "recipes/data/RcpNestedSource.h"

#include <QString>
#include <vector>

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

// A stored recipe as it comes into a recipe as a nested recipe: read once
// for a command, however many recipes it goes into.
struct TNestedRecipeRead {
    int RcpID = 0;
    // The product of its line: the one asked for, else that of its row.
    int ProdID = 0;
    TNestedRecipeHead Head;
    std::vector<TNestedRecipeQlt> Values;
    std::vector<TNestedRecipeShare> Additives;
    std::vector<TNestedRecipeShare> Inner;
    double SellingPrice = 0;
};

// Reads the recipe `nestedRcpID` to nest it as a line of its product
// (`prodID`, else the product of its row) and refuses, with nothing made,
// what `rcp` could not take: ENestedRecipeRefused for the recipe itself or
// one stored without calculated values, ENestedRecipeLocked when it is
// open for editing elsewhere. A caller that must refuse before it records
// an undo step checks first and adds what was read.
TNestedRecipeRead CheckNestedRecipe(TMixedFeedRcpData& rcp, INestedRecipeSource& source, int prodID, int nestedRcpID);
// Adds the recipe read as a line with a free stub id: its calculated
// nutrient values, additives and nested ingredients, its selling price,
// its premix concentration and external id. ENestedRecipeRefused when it
// is `rcp` itself; ETooManyStubRawUsed past 50 nested recipes.
TRcpRaw* AddNestedRecipe(TMixedFeedRcpData& rcp, const TNestedRecipeRead& nested);
// Checks and adds in one step.
TRcpRaw* AddNestedRecipe(TMixedFeedRcpData& rcp, INestedRecipeSource& source, int prodID, int nestedRcpID);

// Refills the recipe from its price list: every raw the raw dictionary does
// not block; outside full mode only those the product recommends (an input
// norm with a minimum or a maximum). ENoActivePriceList when the recipe
// has no price list, after removing every line.
void ComposeFromHotRawList(TMixedFeedRcpData& rcp, TPriceListDct* lists, bool fullMode);

// One paragraph per enzyme whose substrate is not in the recipe; empty when
// every enzyme has one.
QString DetectUnnecessaryFerments(TMixedFeedRcpData& rcp);
