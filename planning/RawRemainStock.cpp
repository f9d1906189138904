#include "planning/RawRemainStock.h"

#include "localisation/LCStrings.h"
#include "planning/storage/PlanningReads.h"
#include "platform/base/Format.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace {

// A raw material's items summed beyond what a number holds (each item is
// finite, their sum need not be): the file is refused at the item that
// made the sum overflow.
void CheckFiniteSum(double sum, const TXMLRawRemainType& rem)
{
    if (!std::isfinite(sum))
        throw ERawRemainFile(Format(LC("Файл остатков сырья не может быть загружен: строка %d: %s"),
                                    {rem.Line, Format(LC("сумма количеств сырья \"%s\" ID=%s не является конечным числом"),
                                                      {rem.RawName, rem.RawID})}));
}

} // namespace

TXMLRawRemainExportDataType RawRemainFromPlan(const TProductionPlanModel& plan, const QDateTime& moment,
                                              const QString& enterpriseName,
                                              const std::function<bool(const TPlanRawRow&)>& visible)
{
    TXMLRawRemainExportDataType data;
    data.ExportDateTime = moment;
    data.Comment = LC("Экспорт из данных предприятия") + QLatin1Char(' ') + enterpriseName;
    for (const TPlanRawRow& row : plan.Raws()) {
        if (visible && !visible(row))
            continue;
        TXMLRawRemainType rem;
        rem.RawID = row.ExternalID.trimmed().isEmpty() ? QString::number(row.RawID) : row.ExternalID.trimmed();
        rem.PabulonRawID = row.RawID;
        rem.RawName = row.RawName;
        rem.Qnt = row.InitQnt;
        data.RawRemainList.push_back(rem);
    }
    data.HasRawRemainList = !data.RawRemainList.empty();
    return data;
}

std::vector<std::pair<int, double>> MatchRawRemains(TFbDatabase* db, const TXMLRawRemainExportDataType& data)
{
    QHash<int, QString> ownKey;       // raw id -> the RawID this database writes for it
    QHash<QString, int> byExternal;   // external key -> raw id
    for (const auto& [id, stored] : ReadRawExternalKeys(db)) {
        const QString ext = stored.trimmed();
        ownKey.insert(id, ext.isEmpty() ? QString::number(id) : ext);
        if (!ext.isEmpty() && !byExternal.contains(ext))
            byExternal.insert(ext, id);
    }
    std::vector<std::pair<int, double>> stock;
    QHash<int, double> sums; // what ReplaceStock will write per raw material
    QStringList unresolved;
    for (const TXMLRawRemainType& rem : data.RawRemainList) {
        int raw = 0;
        if (rem.PabulonRawID != 0 && ownKey.value(rem.PabulonRawID) == rem.RawID)
            raw = rem.PabulonRawID;
        else if (!rem.RawID.isEmpty())
            raw = byExternal.value(rem.RawID, 0);
        if (raw == 0)
            unresolved << Format(LC("строка %d: %s ID=%s"), {rem.Line, rem.RawName, rem.RawID});
        else {
            double& sum = sums[raw];
            sum += rem.Qnt;
            CheckFiniteSum(sum, rem);
            stock.emplace_back(raw, rem.Qnt);
        }
    }
    if (!unresolved.isEmpty())
        throw ERawRemainFile(Format(LC("Для данного сырья нет соответствия в базе данных: %s"),
                                    {QLatin1Char('\n') + unresolved.join(QLatin1Char('\n'))}));
    return stock;
}

void ApplyRawRemainsByExternalKey(TProductionPlanModel& plan, const TXMLRawRemainExportDataType& data)
{
    // Every sum is made and checked before a row changes: a refused file
    // leaves the whole stock as it was.
    std::vector<double> sums(plan.Raws().size(), 0.0);
    for (size_t i = 0; i < sums.size(); ++i) {
        const QString key = plan.Raws()[i].ExternalID.trimmed();
        if (!key.isEmpty())
            for (const TXMLRawRemainType& rem : data.RawRemainList)
                if (rem.RawID == key) {
                    sums[i] += rem.Qnt;
                    CheckFiniteSum(sums[i], rem);
                }
    }
    for (size_t i = 0; i < sums.size(); ++i)
        plan.SetInitQnt(static_cast<int>(i), sums[i]);
}
