#pragma once
// The rows of the application's small key-to-text lists: recipe statuses
// (V_RCPSTATUSLIST) and ration equation systems (V_RACION_SCRIPT_EQ_SYS).

#include <QString>
#include <map>

class TFbDatabase;

namespace SmallListsStore {

// Keys ascending with their texts, each in a committed read of its own.
std::map<int, QString> ReadRcpStatuses(TFbDatabase* db);
std::map<int, QString> ReadRacionEquationSystems(TFbDatabase* db);

} // namespace SmallListsStore
