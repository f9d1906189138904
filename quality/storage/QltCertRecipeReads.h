#pragma once
// What the analysis editor reads of its recipe when it opens: the recipe
// loaded read-only through the recipes' context, its product's guaranteed
// nutrients and certificate defaults, the units of its nutrients.

#include "quality/analyses/QltCertRecipe.h"

#include <optional>

class IRcpContext;
class TFbDatabase;
class TFbTransaction;

// None when the recipe cannot be read.
std::optional<TQltCertRecipe> ReadQltCertRecipe(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran, int rcpID);
