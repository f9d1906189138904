#pragma once
// What the certificate's texts read of a recipe: its animal kind and lines
// with what they carry, the raws those name (groups, enzyme flag, use
// constraints per animal kind), the animal-kind tree and the rows of the
// ingredient table as the print orders them.

#include "quality/certificates/CertTexts.h"

#include <map>
#include <set>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// A group and every group above it in a tree of (group, parent) pairs; a
// loop in the tree ends the walk.
std::set<int> GroupPath(const std::map<int, int>& parents, int group);

struct TCertTextSource {
    TCertRecipe Recipe;
    std::vector<TCertIngredientRow> Ingredients;
};

// How the ingredient table names and orders its rows: the report names or
// the short report names; by falling share or in the recipe's order.
struct TCertIngredientOptions {
    bool FullNames = false;
    bool RecipeOrder = false;
};

TCertTextSource ReadCertTextSource(TFbDatabase* db, TFbTransaction* tran, int rcpID,
                                   const TCertIngredientOptions& options);
