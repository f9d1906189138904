/*
 * Maps document list kinds to their records and detects changes by comparing database generators
 * with the values seen last. TDocListVersions looks a kind up in the registry before it touches
 * the database, so an unregistered one causes no query. InvalidateDocumentList raises the
 * generator that CheckDocumentListIsInvalid later compares.
 */
#include "core/DocListVersions.h"

#include "core/storage/CoreReads.h"

#include <algorithm>

void TDocumentListRegistry::Register(TDocumentListRecord record)
{
    // The key is read before the assignment moves the record's contents.
    if (record.List != dltUnknown)
        FRecords[record.List] = std::move(record);
}

const TDocumentListRecord* TDocumentListRegistry::Find(TDocumentListType list) const
{
    const auto it = FRecords.find(list);
    return it == FRecords.end() ? nullptr : &it->second;
}

std::vector<TDocumentListType> TDocumentListRegistry::Registered() const
{
    std::vector<TDocumentListType> lists;
    // The map iterates in ascending order of kind.
    for (const auto& [list, record] : FRecords)
        lists.push_back(list);
    return lists;
}

std::vector<TDocumentListType> TDocumentListRegistry::Polled() const
{
    std::vector<const TDocumentListRecord*> polled;
    for (const auto& [list, record] : FRecords)
        if (record.PollOrder > 0)
            polled.push_back(&record);
    // Kinds with equal PollOrder stay in number order. Orders 10, 0 and 5 for kinds 1, 2 and 3
    // give 3, 1.
    std::stable_sort(polled.begin(), polled.end(),
                     [](const TDocumentListRecord* a, const TDocumentListRecord* b) { return a->PollOrder < b->PollOrder; });
    std::vector<TDocumentListType> lists;
    for (const TDocumentListRecord* record : polled)
        lists.push_back(record->List);
    return lists;
}

QString TDocumentListRegistry::GeneratorName(TDocumentListType list) const
{
    const TDocumentListRecord* record = Find(list);
    return record ? record->Generator : QStringLiteral("???");
}

int TDocumentListRegistry::ChangedMessage(TDocumentListType list) const
{
    const TDocumentListRecord* record = Find(list);
    return record ? record->ChangedMessage : 0;
}

TDocListVersions::TDocListVersions(const TDocumentListRegistry& lists, std::function<TFbDatabase*()> database)
    : FLists(lists), FDatabase(std::move(database))
{
}

bool TDocListVersions::CheckDocumentListIsInvalid(TDocumentListType list)
{
    if (!FLists.Find(list))
        return false;
    const qint64 current = GetDocumentListVersion(list);
    // Starts at 0 for a new kind: a generator at 7 reports a change, a second check at 7 does not.
    qint64& kept = FLocal[list];
    const bool moved = current > kept;
    // Kept even when lower, so counting goes on from a generator that was set back.
    kept = current;
    return moved;
}

qint64 TDocListVersions::GetDocumentListVersion(TDocumentListType list) const
{
    if (!FLists.Find(list))
        return 0;
    // A step of 0 reads the generator without changing it.
    return CoreReads::StepGenerator(FDatabase(), FLists.GeneratorName(list), 0);
}

void TDocListVersions::InvalidateDocumentList(TDocumentListType list)
{
    // FLocal is not updated, so this workstation's next check reports its own change too.
    if (FLists.Find(list))
        CoreReads::StepGenerator(FDatabase(), FLists.GeneratorName(list), 1);
}

qint64 TDocListVersions::LocalVersion(TDocumentListType list) const
{
    const auto it = FLocal.find(list);
    return it == FLocal.end() ? 0 : it->second;
}
