#pragma once
// The choice lists the application's windows read from the database as
// they open, so that they follow the dictionaries: the quality calculation
// books (V_LIB_QM_BOOKS) and the product types (PRODTYPES).

#include "core/Types.h"

#include <vector>

class TFbDatabase;

namespace AppListsStore {

// (BOOK_ID, NAME) in the view's order; the database's error passes on.
std::vector<TIDName> ReadQltCalcSystems(TFbDatabase* db);
// (PRODTYPE_ID, PRODTYPE_NAME) by name; the database's error passes on.
std::vector<TIDName> ReadProdTypes(TFbDatabase* db);

} // namespace AppListsStore
