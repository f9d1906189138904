#include "dictionaries/framework/OwnedDictionaries.h"

#include "dictionaries/framework/model/Dct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace {

std::map<TOwnedDctKey, TOwnedDctRecord>& Records()
{
    static std::map<TOwnedDctKey, TOwnedDctRecord> records;
    return records;
}

// The records in the order of one of their fields (ties by name).
std::vector<const TOwnedDctRecord*> RecordsBy(int TOwnedDctRecord::*order)
{
    std::vector<const TOwnedDctRecord*> result;
    for (const auto& [key, record] : Records())
        result.push_back(&record);
    std::stable_sort(result.begin(), result.end(),
                     [order](const TOwnedDctRecord* a, const TOwnedDctRecord* b) { return a->*order < b->*order; });
    return result;
}

// What a reload of `base` reaches: the dictionaries built on it and those
// it names as reloading with it, and so on.
std::set<TOwnedDctKey> ReachedByReloadOf(TOwnedDctKey base)
{
    std::set<TOwnedDctKey> reached;
    std::vector<TOwnedDctKey> pending{base};
    while (!pending.empty()) {
        const TOwnedDctKey at = pending.back();
        pending.pop_back();
        std::vector<TOwnedDctKey> next;
        for (const auto& [key, record] : Records())
            if (std::find(record.DependsOn.begin(), record.DependsOn.end(), at) != record.DependsOn.end())
                next.push_back(key);
        if (const TOwnedDctRecord* record = OwnedDctRecord(at))
            next.insert(next.end(), record->Reloads.begin(), record->Reloads.end());
        for (TOwnedDctKey key : next)
            if (!(key == base) && reached.insert(key).second)
                pending.push_back(key);
    }
    return reached;
}

} // namespace

bool operator==(TOwnedDctKey a, TOwnedDctKey b)
{
    return std::strcmp(a.Name ? a.Name : "", b.Name ? b.Name : "") == 0;
}

bool operator<(TOwnedDctKey a, TOwnedDctKey b)
{
    return std::strcmp(a.Name ? a.Name : "", b.Name ? b.Name : "") < 0;
}

void RegisterOwnedDictionary(TOwnedDctRecord record)
{
    const TOwnedDctKey key = record.Key;
    Records().insert_or_assign(key, std::move(record));
}

TOwnedDictionaryFactory ReplaceOwnedDictionaryFactory(TOwnedDctKey key, TOwnedDictionaryFactory factory)
{
    auto it = Records().find(key);
    if (it == Records().end())
        return {};
    return std::exchange(it->second.Factory, std::move(factory));
}

bool OwnedDictionaryRegistered(TOwnedDctKey key)
{
    const TOwnedDctRecord* record = OwnedDctRecord(key);
    return record && record->Factory;
}

const TOwnedDctRecord* OwnedDctRecord(TOwnedDctKey key)
{
    auto it = Records().find(key);
    return it == Records().end() ? nullptr : &it->second;
}

TOwnedDictionaries::TOwnedDictionaries(const TAppContext& context) : FContext(context) {}

TOwnedDictionaries::~TOwnedDictionaries()
{
    FreeAll();
}

IOwnedDictionary* TOwnedDictionaries::Get(TOwnedDctKey slot) const
{
    auto it = FItems.find(slot);
    return it == FItems.end() ? nullptr : it->second.get();
}

IOwnedDictionary* TOwnedDictionaries::Ensure(TOwnedDctKey slot, bool anew)
{
    IOwnedDictionary* present = Get(slot);
    if (present && !anew)
        return present;
    const TOwnedDctRecord* record = OwnedDctRecord(slot);
    if (!record || !record->Factory)
        return present;
    auto& item = FItems[slot];
    item.reset();
    item = record->Factory(FContext);
    return item.get();
}

void TOwnedDictionaries::Set(TOwnedDctKey slot, std::unique_ptr<IOwnedDictionary> item)
{
    FItems[slot] = std::move(item);
}

TOwnedDctKey TOwnedDictionaries::SlotOf(const void* dictionary) const
{
    if (dictionary)
        for (const auto& [key, item] : FItems)
            if (item && dynamic_cast<const void*>(item.get()) == dictionary)
                return key;
    return {};
}

void TOwnedDictionaries::Call(TOwnedDctKey slot, TOwnedDctReload operation)
{
    IOwnedDictionary* d = Get(slot);
    if (!d)
        return;
    switch (operation) {
    case TOwnedDctReload::None:
        break;
    case TOwnedDctReload::Load:
        d->Load();
        break;
    case TOwnedDctReload::ForceLoad:
        d->ForceLoad();
        break;
    case TOwnedDctReload::Refresh:
        d->Refresh();
        break;
    case TOwnedDctReload::Empty:
        d->Empty();
        break;
    }
}

bool TOwnedDictionaries::HoldsUnsavedChanges(TOwnedDctKey slot) const
{
    const auto* dct = dynamic_cast<const TBaseDct*>(Get(slot));
    return dct && dct->HasUnsavedChanges();
}

void TOwnedDictionaries::LoadDictionaries(const std::function<void(const QString&)>& startupEvent)
{
    for (const TOwnedDctRecord* record : RecordsBy(&TOwnedDctRecord::LoadOrder)) {
        if (record->LoadOrder <= 0)
            continue;
        if (record->StepBefore && startupEvent)
            startupEvent(LC(record->StepBefore));
        if (record->BeforeLoad)
            record->BeforeLoad(FContext);
        IOwnedDictionary* d = Ensure(record->Key, record->AlwaysAnew);
        if (!d)
            continue;
        if (record->StartupName && startupEvent)
            startupEvent(Format(LC("Загрузка справочника \"%s\""), {LC(record->StartupName)}));
        if (record->Emptied)
            d->Empty();
        else
            d->Load();
    }
}

void TOwnedDictionaries::ReloadDictionaries(TOwnedDctKey edited)
{
    // The hourglass for the length of a reload, restored also after an error.
    const auto hourGlass = HourGlassScope();
    // Nothing given: every dictionary that an edit of another reloads.
    const TOwnedDctRecord* editedRecord = edited ? OwnedDctRecord(edited) : nullptr;
    if (edited && !editedRecord)
        return;
    const std::set<TOwnedDctKey> reached = edited ? ReachedByReloadOf(edited) : std::set<TOwnedDctKey>{};
    // A dictionary that holds changes not yet saved (an open window edits
    // it) is left as it is: a reload would drop them. It is read again when
    // its own window saves. What is read into it waits with it.
    std::set<TOwnedDctKey> kept;
    const auto reload = [&](const TOwnedDctRecord& record, TOwnedDctReload operation) {
        bool keep = HoldsUnsavedChanges(record.Key);
        if (record.WaitsWithBase)
            for (TOwnedDctKey base : record.DependsOn)
                keep = keep || kept.count(base) > 0;
        if (keep)
            kept.insert(record.Key);
        else
            Call(record.Key, operation);
    };
    for (const TOwnedDctRecord* record : RecordsBy(&TOwnedDctRecord::ReloadOrder)) {
        if (record->OnReloadOfBase != TOwnedDctReload::None && (!edited || reached.count(record->Key)))
            reload(*record, record->OnReloadOfBase);
    }
    for (const TOwnedDctRecord* record : RecordsBy(&TOwnedDctRecord::ReloadOrder))
        if (record->ReloadsAfterDependents && (!edited || record->Key == edited))
            reload(*record, TOwnedDctReload::Load);
}

void TOwnedDictionaries::CheckAndReloadDictionaries(TOwnedDctKey target, TDocListVersions& versions, bool targetMoved)
{
    // The versioned dictionaries on the way to the target, from the one
    // everything is built on.
    std::vector<const TOwnedDctRecord*> path;
    for (const TOwnedDctRecord* at = OwnedDctRecord(target); at;) {
        path.insert(path.begin(), at);
        const TOwnedDctRecord* base = nullptr;
        for (TOwnedDctKey dep : at->DependsOn)
            if (const TOwnedDctRecord* r = OwnedDctRecord(dep); r && r->DocumentList != dltUnknown) {
                base = r;
                break;
            }
        at = base;
    }
    // A moved dictionary reloads with every versioned dictionary built on
    // it, whose versions are then taken as seen.
    const auto reloadCascade = [&](const TOwnedDctRecord& moved) {
        if (!versions.CheckDocumentListIsInvalid(moved.DocumentList))
            return;
        const std::set<TOwnedDctKey> reached = ReachedByReloadOf(moved.Key);
        for (const TOwnedDctRecord* record : RecordsBy(&TOwnedDctRecord::LoadOrder)) {
            const bool self = record->Key == moved.Key;
            if (!self && (record->DocumentList == dltUnknown || !reached.count(record->Key)))
                continue;
            if (!self)
                versions.CheckDocumentListIsInvalid(record->DocumentList);
            if (IOwnedDictionary* d = Get(record->Key))
                d->Reload();
        }
        targetMoved = false;
    };
    for (const TOwnedDctRecord* record : path) {
        if (record->VersionCascade)
            reloadCascade(*record);
        else if (record->Key == target && (versions.CheckDocumentListIsInvalid(record->DocumentList) || targetMoved))
            if (IOwnedDictionary* d = Get(record->Key))
                d->Reload();
    }
}

IOwnedDictionary* TOwnedDictionaries::OnFirstUse(TOwnedDctKey slot)
{
    if (IOwnedDictionary* d = Get(slot))
        return d;
    IOwnedDictionary* d = Ensure(slot);
    if (d)
        d->Load();
    return d;
}

void TOwnedDictionaries::FreeAll()
{
    for (const TOwnedDctRecord* record : RecordsBy(&TOwnedDctRecord::FreeOrder))
        if (auto it = FItems.find(record->Key); it != FItems.end())
            it->second.reset();
    FItems.clear();
}
