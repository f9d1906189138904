#pragma once
// The few reads core's own classes make on the working database, each on
// the database's default transaction.

#include <QString>

class TFbDatabase;

namespace CoreReads {

// The installation's client signature (APP$VERSION.CLIENT), trimmed; empty
// for none.
QString ClientSignature(TFbDatabase* db);
// A price list of that id is in HOT_RAW_LISTS.
bool PriceListExists(TFbDatabase* db, int priceListID);
// The generator's value after the step (0: its current value).
qint64 StepGenerator(TFbDatabase* db, const QString& generatorName, int step);

} // namespace CoreReads
