#pragma once
// The 1C link's rows of the database's configuration table (CFG).

#include <QString>

class TFbDatabase;

namespace OneCConfigStore {

// Removes the variable's row from CFG in a committed transaction of its own.
void DeleteVariable(TFbDatabase* db, const QString& attribName);

} // namespace OneCConfigStore
