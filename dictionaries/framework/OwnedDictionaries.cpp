/*
 * Owns the program's shared dictionaries and decides when each is made, loaded, reloaded and
 * freed. The registry holds a record per slot with its factory, its dependencies and its place in
 * the load, reload and free orders; the container follows those records. A slot may be waiting,
 * which means its load is put off until Get is asked for it, and reloads pass it by until then.
 * Reloading spreads along the dependencies, either after an edit here or when a document list's
 * version has moved.
 */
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


// Compares the text and not the pointers, so equal literals from different source files are one
// key. A null name counts as an empty one.
bool operator==(TOwnedDctKey a, TOwnedDctKey b)
{
    return std::strcmp(a.Name ? a.Name : "", b.Name ? b.Name : "") == 0;
}

// Must agree with the equality above, since the maps and sets of slots find their keys by this
// order.
bool operator<(TOwnedDctKey a, TOwnedDctKey b)
{
    return std::strcmp(a.Name ? a.Name : "", b.Name ? b.Name : "") < 0;
}

void TOwnedDctRegistry::Register(TOwnedDctRecord record)
{
    // Copied out first, because the record is moved from in the next statement. A second record
    // for the same key replaces the first.
    const TOwnedDctKey key = record.Key;
    FRecords.insert_or_assign(key, std::move(record));
}

// Hands back the former factory so that the caller can restore it. For an unknown key nothing is
// stored and the result is empty.
TOwnedDictionaryFactory TOwnedDctRegistry::ReplaceFactory(TOwnedDctKey key, TOwnedDictionaryFactory factory)
{
    auto it = FRecords.find(key);
    if (it == FRecords.end())
        return {};
    return std::exchange(it->second.Factory, std::move(factory));
}

bool TOwnedDctRegistry::Registered(TOwnedDctKey key) const
{
    const TOwnedDctRecord* record = Record(key);
    return record && record->Factory;
}

const TOwnedDctRecord* TOwnedDctRegistry::Record(TOwnedDctKey key) const
{
    auto it = FRecords.find(key);
    return it == FRecords.end() ? nullptr : &it->second;
}

// The caller names the order by a member pointer. Equal numbers keep the key order: A, B and C
// with 20, 10 and 10 come out as B, C, A. The pointers lead into the map, whose nodes do not move
// when other records are added.
std::vector<const TOwnedDctRecord*> TOwnedDctRegistry::By(int TOwnedDctRecord::*order) const
{
    std::vector<const TOwnedDctRecord*> result;
    for (const auto& [key, record] : FRecords)
        result.push_back(&record);
    std::stable_sort(result.begin(), result.end(),
                     [order](const TOwnedDctRecord* a, const TOwnedDctRecord* b) { return a->*order < b->*order; });
    return result;
}

// Follows dependents and the records' Reloads until nothing new turns up. If B depends on A, C
// depends on B, and B reloads D, then A reaches B, C and D.
std::set<TOwnedDctKey> TOwnedDctRegistry::ReachedByReloadOf(TOwnedDctKey base) const
{
    std::set<TOwnedDctKey> reached;
    std::vector<TOwnedDctKey> pending{base};
    while (!pending.empty()) {
        const TOwnedDctKey at = pending.back();
        pending.pop_back();
        std::vector<TOwnedDctKey> next;
        for (const auto& [key, record] : FRecords)
            if (std::find(record.DependsOn.begin(), record.DependsOn.end(), at) != record.DependsOn.end())
                next.push_back(key);
        if (const TOwnedDctRecord* record = Record(at))
            next.insert(next.end(), record->Reloads.begin(), record->Reloads.end());
        // A slot is queued only when first reached, so circular dependencies end; the starting
        // slot is never part of the result.
        for (TOwnedDctKey key : next)
            if (!(key == base) && reached.insert(key).second)
                pending.push_back(key);
    }
    return reached;
}

TOwnedDictionaries::TOwnedDictionaries(const TAppContext& context, const TOwnedDctRegistry& records)
    : FContext(context), FRecords(records)
{
}

// With an empty registry no slot can be made or loaded from a record; dictionaries arrive through
// Set alone.
TOwnedDictionaries::TOwnedDictionaries(const TAppContext& context) : FContext(context), FRecords(FNoRecords) {}

TOwnedDictionaries::~TOwnedDictionaries()
{
    FreeAll();
}

// Never loads anything, unlike Get, so it suits code that must leave waiting slots alone.
IOwnedDictionary* TOwnedDictionaries::Present(TOwnedDctKey slot) const
{
    auto it = FItems.find(slot);
    return it == FItems.end() ? nullptr : it->second.get();
}

IOwnedDictionary* TOwnedDictionaries::Get(TOwnedDctKey slot) const
{
    // Loading is not a change the asker sees: the dictionary is what it
    // would have been had it been loaded with the others.
    if (!FWaiting.empty() && FWaiting.count(slot))
        const_cast<TOwnedDictionaries*>(this)->LoadWaiting(slot);
    return Present(slot);
}

// With anew the present dictionary is replaced, and pointers to it become invalid. Without a
// factory the present one is returned even then.
IOwnedDictionary* TOwnedDictionaries::Ensure(TOwnedDctKey slot, bool anew)
{
    IOwnedDictionary* present = Present(slot);
    if (present && !anew)
        return present;
    const TOwnedDctRecord* record = FRecords.Record(slot);
    if (!record || !record->Factory)
        return present;
    auto& item = FItems[slot];
    // The old dictionary is destroyed before the factory runs, so the two never exist together,
    // and a raising factory leaves the slot empty. The reference stays valid if the factory fills
    // other slots, as map entries do not move.
    item.reset();
    item = record->Factory(FContext);
    return item.get();
}

void TOwnedDictionaries::Set(TOwnedDctKey slot, std::unique_ptr<IOwnedDictionary> item)
{
    // Otherwise the next Get would run the record's load on the dictionary just put in.
    FWaiting.erase(slot);
    FItems[slot] = std::move(item);
}

TOwnedDctKey TOwnedDictionaries::SlotOf(const void* dictionary) const
{
    // The cast yields the address of the whole object, so the argument must be that address too; a
    // pointer to one of several base parts may differ and find nothing.
    if (dictionary)
        for (const auto& [key, item] : FItems)
            if (item && dynamic_cast<const void*>(item.get()) == dictionary)
                return key;
    return {};
}

void TOwnedDictionaries::Call(TOwnedDctKey slot, TOwnedDctReload operation)
{
    // A waiting dictionary needs no reload, since its first use reads the current rows anyway.
    IOwnedDictionary* d = FWaiting.count(slot) ? nullptr : Present(slot);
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
    // A dictionary not derived from TBaseDct counts as having no unsaved changes.
    const auto* dct = dynamic_cast<const TBaseDct*>(Present(slot));
    return dct && dct->HasUnsavedChanges();
}

void TOwnedDictionaries::LoadRecord(const TOwnedDctRecord& record, const std::function<void(const QString&)>& startupEvent)
{
    if (record.StepBefore && startupEvent)
        startupEvent(LC(record.StepBefore));
    // Runs before the dictionary is made and also when none will be, so a record without a factory
    // can serve as a mere step of the start-up.
    if (record.BeforeLoad)
        record.BeforeLoad(FContext);
    IOwnedDictionary* d = Ensure(record.Key, record.AlwaysAnew);
    if (!d)
        return;
    if (record.StartupName && startupEvent)
        startupEvent(Format(LC("Загрузка справочника \"%s\""), {LC(record.StartupName)}));
    if (record.Emptied)
        d->Empty();
    else
        d->Load();
}

void TOwnedDictionaries::LoadDictionaries(const std::function<void(const QString&)>& startupEvent)
{
    FWaiting.clear();
    // Records with a load order of zero or less are left out here; OnFirstUse can still make them.
    for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::LoadOrder))
        if (record->LoadOrder > 0)
            LoadRecord(*record, startupEvent);
}

void TOwnedDictionaries::LoadDictionariesOnFirstUse(const std::function<void(const QString&)>& startupEvent)
{
    FWaiting.clear();
    for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::LoadOrder)) {
        if (record->LoadOrder <= 0)
            continue;
        // Only what a factory can make later may wait. Other records run at once, in their place
        // in the order.
        if (record->Factory)
            FWaiting.insert(record->Key);
        else
            LoadRecord(*record, startupEvent);
    }
}

void TOwnedDictionaries::LoadOnFirstUse(TOwnedDctKey slot)
{
    if (const TOwnedDctRecord* record = FRecords.Record(slot); record && record->Factory)
        FWaiting.insert(slot);
}

void TOwnedDictionaries::LoadWaiting(TOwnedDctKey slot)
{
    // Taken off first: a load that asks for the slot again gets it as it
    // stands, and a failed one is not tried again at every call.
    if (!FWaiting.erase(slot))
        return;
    const TOwnedDctRecord* record = FRecords.Record(slot);
    if (!record)
        return;
    // The bases are loaded before the dictionary built on them. Direct ones suffice, as each call
    // below does the same for its own bases, and a base that is not waiting returns at once.
    std::vector<const TOwnedDctRecord*> bases;
    for (TOwnedDctKey base : record->DependsOn)
        if (const TOwnedDctRecord* r = FRecords.Record(base))
            bases.push_back(r);
    std::stable_sort(bases.begin(), bases.end(),
                     [](const TOwnedDctRecord* a, const TOwnedDctRecord* b) { return a->LoadOrder < b->LoadOrder; });
    for (const TOwnedDctRecord* base : bases)
        LoadWaiting(base->Key);
    // No event function is passed, so a late load announces nothing.
    LoadRecord(*record, {});
}

void TOwnedDictionaries::ReloadDictionaries(TOwnedDctKey edited)
{
    // The hourglass for the length of a reload, restored also after an error.
    const auto hourGlass = HourGlassScope();
    // Nothing given: every dictionary that an edit of another reloads.
    const TOwnedDctRecord* editedRecord = edited ? FRecords.Record(edited) : nullptr;
    if (edited && !editedRecord)
        return;
    const std::set<TOwnedDctKey> reached = edited ? FRecords.ReachedByReloadOf(edited) : std::set<TOwnedDctKey>{};
    // A dictionary that holds changes not yet saved (an open window edits
    // it) is left as it is: a reload would drop them. It is read again when
    // its own window saves. What is read into it waits with it.
    std::set<TOwnedDctKey> kept;
    // A record with WaitsWithBase is held back when one of its bases was. If A has unsaved changes
    // and B waits with it, A enters kept and B then finds it there. This works only if the reload
    // order places A before B.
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
    // First the dependents, each with the operation its record asks for; without an edited slot
    // all that have one take part.
    for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::ReloadOrder)) {
        if (record->OnReloadOfBase != TOwnedDctReload::None && (!edited || reached.count(record->Key)))
            reload(*record, record->OnReloadOfBase);
    }
    // A second pass, because these dictionaries must be read after those that depend on them have
    // been reloaded.
    for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::ReloadOrder))
        if (record->ReloadsAfterDependents && (!edited || record->Key == edited))
            reload(*record, TOwnedDctReload::Load);
}

void TOwnedDictionaries::CheckAndReloadDictionaries(TOwnedDctKey target, TDocListVersions& versions, bool targetMoved)
{
    // The versioned dictionaries on the way to the target, from the one
    // everything is built on.
    std::vector<const TOwnedDctRecord*> path;
    // Climbs by the first dependency that has a document list and puts each base in front. If T
    // depends on U without a list and V with one, the path is V, T. The versioned dependencies
    // must not form a circle, or the climb would not end.
    for (const TOwnedDctRecord* at = FRecords.Record(target); at;) {
        path.insert(path.begin(), at);
        const TOwnedDctRecord* base = nullptr;
        for (TOwnedDctKey dep : at->DependsOn)
            if (const TOwnedDctRecord* r = FRecords.Record(dep); r && r->DocumentList != dltUnknown) {
                base = r;
                break;
            }
        at = base;
    }
    // A moved dictionary reloads with every versioned dictionary built on
    // it, whose versions are then taken as seen.
    const auto reloadCascade = [&](const TOwnedDctRecord& moved) {
        // The check also keeps the version it read, so one move triggers one cascade.
        if (!versions.CheckDocumentListIsInvalid(moved.DocumentList))
            return;
        const std::set<TOwnedDctKey> reached = FRecords.ReachedByReloadOf(moved.Key);
        // Load order brings the moved dictionary's dependents up after the bases they read from.
        for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::LoadOrder)) {
            const bool self = record->Key == moved.Key;
            if (!self && (record->DocumentList == dltUnknown || !reached.count(record->Key)))
                continue;
            // Called for its side effect: the version is noted as seen, so that a later check does
            // not reload the same dictionary again.
            if (!self)
                versions.CheckDocumentListIsInvalid(record->DocumentList);
            if (IOwnedDictionary* d = FWaiting.count(record->Key) ? nullptr : Present(record->Key))
                d->Reload();
        }
        // The caller's flag is used up by the cascade and must not cause another reload of the
        // target at the end of the path.
        targetMoved = false;
    };
    for (const TOwnedDctRecord* record : path) {
        // Bases without VersionCascade are passed over. For the target the version check stands
        // before targetMoved, so the version is noted even when the flag alone would be enough.
        if (record->VersionCascade)
            reloadCascade(*record);
        else if (record->Key == target && (versions.CheckDocumentListIsInvalid(record->DocumentList) || targetMoved))
            if (IOwnedDictionary* d = FWaiting.count(record->Key) ? nullptr : Present(record->Key))
                d->Reload();
    }
}

IOwnedDictionary* TOwnedDictionaries::OnFirstUse(TOwnedDctKey slot)
{
    if (IOwnedDictionary* d = Get(slot))
        return d;
    // Reached when the slot was neither present nor waiting. This way makes and loads the
    // dictionary directly, without the record's BeforeLoad step or its start-up messages.
    IOwnedDictionary* d = Ensure(slot);
    if (d)
        d->Load();
    return d;
}

void TOwnedDictionaries::FreeAll()
{
    // Cleared first, so that a dictionary asking for another while being destroyed cannot start a
    // load.
    FWaiting.clear();
    for (const TOwnedDctRecord* record : FRecords.By(&TOwnedDctRecord::FreeOrder))
        if (auto it = FItems.find(record->Key); it != FItems.end())
            it->second.reset();
    // Removes what has no record, such as dictionaries put in through Set under an unregistered
    // key.
    FItems.clear();
}
