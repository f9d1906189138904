#include "core/DocListVersions.h"

#include "core/storage/CoreReads.h"

#include <algorithm>

namespace {

std::map<TDocumentListType, TDocumentListRecord>& Registry()
{
    static std::map<TDocumentListType, TDocumentListRecord> records;
    return records;
}

} // namespace

void RegisterDocumentList(TDocumentListRecord record)
{
    if (record.List != dltUnknown)
        Registry()[record.List] = std::move(record);
}

const TDocumentListRecord* FindDocumentList(TDocumentListType list)
{
    const auto it = Registry().find(list);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<TDocumentListType> RegisteredDocumentLists()
{
    std::vector<TDocumentListType> lists;
    for (const auto& [list, record] : Registry())
        lists.push_back(list);
    return lists;
}

std::vector<TDocumentListType> PolledDocumentLists()
{
    std::vector<const TDocumentListRecord*> polled;
    for (const auto& [list, record] : Registry())
        if (record.PollOrder > 0)
            polled.push_back(&record);
    std::stable_sort(polled.begin(), polled.end(),
                     [](const TDocumentListRecord* a, const TDocumentListRecord* b) { return a->PollOrder < b->PollOrder; });
    std::vector<TDocumentListType> lists;
    for (const TDocumentListRecord* record : polled)
        lists.push_back(record->List);
    return lists;
}

QString DocListGeneratorName(TDocumentListType list)
{
    const TDocumentListRecord* record = FindDocumentList(list);
    return record ? record->Generator : QStringLiteral("???");
}

int DocListChangedMessage(TDocumentListType list)
{
    const TDocumentListRecord* record = FindDocumentList(list);
    return record ? record->ChangedMessage : 0;
}

TDocListVersions::TDocListVersions(std::function<TFbDatabase*()> database) : FDatabase(std::move(database)) {}

bool TDocListVersions::CheckDocumentListIsInvalid(TDocumentListType list)
{
    if (!FindDocumentList(list))
        return false;
    const qint64 current = GetDocumentListVersion(list);
    qint64& kept = FLocal[list];
    const bool moved = current > kept;
    kept = current;
    return moved;
}

qint64 TDocListVersions::GetDocumentListVersion(TDocumentListType list) const
{
    if (!FindDocumentList(list))
        return 0;
    return CoreReads::StepGenerator(FDatabase(), DocListGeneratorName(list), 0);
}

void TDocListVersions::InvalidateDocumentList(TDocumentListType list)
{
    if (FindDocumentList(list))
        CoreReads::StepGenerator(FDatabase(), DocListGeneratorName(list), 1);
}

qint64 TDocListVersions::LocalVersion(TDocumentListType list) const
{
    const auto it = FLocal.find(list);
    return it == FLocal.end() ? 0 : it->second;
}
