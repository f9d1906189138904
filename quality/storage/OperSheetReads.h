#pragma once
// What the operation sheet of a premix batch reads: the premix's product
// line and document type, and, for a premix, its components with their
// groups and its mixer capacity (the recipe loaded read-only on the given
// transaction).

#include "quality/analyses/OperSheet.h"

#include <optional>

class IRcpContext;
class TFbDatabase;
class TFbTransaction;

// Nothing when the recipe is no premix (document type 22).
std::optional<TOperSheetPremix> ReadOperSheetPremix(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran,
                                                    int rcpID);
