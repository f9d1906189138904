#include "planning/RawRemainStock.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QHash>
#include <QStringList>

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
    auto tran = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RAW_ID, EXTERNAL_ID from RAW_DICT"), {}, tran.get());
         !q->Eof(); q->Next()) {
        const int id = q->Fields(0).AsInteger();
        const QString ext = q->Fields(1).AsString().trimmed();
        ownKey.insert(id, ext.isEmpty() ? QString::number(id) : ext);
        if (!ext.isEmpty() && !byExternal.contains(ext))
            byExternal.insert(ext, id);
    }
    tran->Commit();
    std::vector<std::pair<int, double>> stock;
    QStringList unresolved;
    for (const TXMLRawRemainType& rem : data.RawRemainList) {
        int raw = 0;
        if (rem.PabulonRawID != 0 && ownKey.value(rem.PabulonRawID) == rem.RawID)
            raw = rem.PabulonRawID;
        else if (!rem.RawID.isEmpty())
            raw = byExternal.value(rem.RawID, 0);
        if (raw == 0)
            unresolved << Format(LC("строка %d: %s ID=%s"), {rem.Line, rem.RawName, rem.RawID});
        else
            stock.emplace_back(raw, rem.Qnt);
    }
    if (!unresolved.isEmpty())
        throw ERawRemainFile(Format(LC("Для данного сырья нет соответствия в базе данных: %s"),
                                    {QLatin1Char('\n') + unresolved.join(QLatin1Char('\n'))}));
    return stock;
}

void ApplyRawRemainsByExternalKey(TProductionPlanModel& plan, const TXMLRawRemainExportDataType& data)
{
    for (int i = 0; i < static_cast<int>(plan.Raws().size()); ++i) {
        const QString key = plan.Raws()[static_cast<size_t>(i)].ExternalID.trimmed();
        double sum = 0;
        if (!key.isEmpty())
            for (const TXMLRawRemainType& rem : data.RawRemainList)
                if (rem.RawID == key)
                    sum += rem.Qnt;
        plan.SetInitQnt(i, sum);
    }
}
