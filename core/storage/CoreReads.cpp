#include "core/storage/CoreReads.h"

#include "core/database/QueryHelpers.h"

namespace CoreReads {

QString ClientSignature(TFbDatabase* db)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select CLIENT from APP$VERSION"));
    return q->Eof() || q->Fields(0).IsNull() ? QString() : q->Fields(0).AsString().trimmed();
}

bool PriceListExists(TFbDatabase* db, int priceListID)
{
    IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select count(*) from hot_raw_lists l where l.hot_raw_list_id = ?"),
                               {priceListID});
    return q->Fields(0).AsInteger() != 0;
}

qint64 StepGenerator(TFbDatabase* db, const QString& generatorName, int step)
{
    return GenID(db, generatorName, step);
}

} // namespace CoreReads
