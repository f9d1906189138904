#pragma once
// The dictionaries and lists that the application object owns, loads once
// per database and reloads in a cascade. Their classes belong to the
// subsystems above this framework: each registers a record for each of its
// dictionaries when the application starts (name, factory, load order,
// what it is built on), and a dictionary nobody registered does not exist
// (its subsystem is not built yet). A factory gets the
// application's context (AppContext.h), which is all a dictionary may ask
// of the application.

#include "core/DocListVersions.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TAppContext;

// The name of an owned dictionary. Each subsystem declares the names of
// its dictionaries in namespace OwnedDct in a header of its own
// (dictionaries/reference/ReferenceDictionaries.h: OwnedDct::QltDct), and
// registers a record for each (TOwnedDctRecord); this framework knows none
// of them. An empty key names nothing.
struct TOwnedDctKey {
    const char* Name = nullptr;
    explicit operator bool() const { return Name && *Name; }
    friend bool operator==(TOwnedDctKey a, TOwnedDctKey b);
    friend bool operator<(TOwnedDctKey a, TOwnedDctKey b);
};

// What the application object does with an owned dictionary. A dictionary
// class implements the operations it has; the others fall back to Load.
class IOwnedDictionary {
public:
    virtual ~IOwnedDictionary() = default;
    virtual void Load() = 0;
    // Loads even when the dictionary thinks it is current.
    virtual void ForceLoad() { Load(); }
    // Reload after its version moved (the generic dictionary's Reload).
    virtual void Reload() { Load(); }
    // QltSystems: recomputes from the loaded dictionaries.
    virtual void Refresh() { Load(); }
    // The script lists: emptied, they fill again on demand.
    virtual void Empty() {}
    // Writes what changed, for a dictionary its window saves as a whole.
    virtual void Save() {}
};

using TOwnedDictionaryFactory = std::function<std::unique_ptr<IOwnedDictionary>(const TAppContext& context)>;

// What a reload of a dictionary it is built on does to it.
enum class TOwnedDctReload { None, Load, ForceLoad, Refresh, Empty };

// What a subsystem declares of a dictionary the application owns, from its
// Register...() function at start-up.
struct TOwnedDctRecord {
    TOwnedDctKey Key{};
    // Makes the dictionary (empty: the application puts it in itself, Set).
    TOwnedDictionaryFactory Factory{};
    // Its place when LoadDictionaries makes and loads the dictionaries,
    // lowest first; 0: made otherwise (on first use, or by the application).
    int LoadOrder = 0;
    // The name in the start-up step "Загрузка справочника "%s"" (a message
    // table text), or null when the step is not reported; a step reported
    // before it loads (null: none); work done before it loads.
    const char* StartupName = nullptr;
    const char* StepBefore = nullptr;
    std::function<void(const TAppContext& context)> BeforeLoad{};
    bool AlwaysAnew = false; // replaced at every preparation
    bool Emptied = false;    // LoadDictionaries empties instead of loading
    // The dictionaries it is built on: a reload of one of them (or of one
    // they are built on) does OnReloadOfBase to it, in ReloadOrder. A
    // dictionary of a lower layer that reads this one is named in Reloads
    // instead (the lower layer cannot name this one).
    std::vector<TOwnedDctKey> DependsOn{};
    std::vector<TOwnedDctKey> Reloads{};
    TOwnedDctReload OnReloadOfBase = TOwnedDctReload::None;
    int ReloadOrder = 0;
    // An edit of it loads it again after what is built on it, and a reload
    // of everything includes it.
    bool ReloadsAfterDependents = false;
    // It is read into a dictionary it is built on: while a reload keeps
    // that one (it holds unsaved changes), this one waits with it.
    bool WaitsWithBase = false;
    // The shared list whose version tells that another workstation changed
    // it (dltUnknown: none). A move of the version of a VersionCascade
    // dictionary reloads it with every versioned dictionary built on it.
    TDocumentListType DocumentList = dltUnknown;
    bool VersionCascade = false;
    // Its place when the application frees what it owns, lowest first.
    int FreeOrder = 0;
};

// The records of the dictionaries a program owns: each subsystem puts its
// own in at start-up (Register...Dictionaries(records)). The application
// keeps one and hands it to the dictionaries it owns; a test makes its own.
class TOwnedDctRegistry {
public:
    // Puts a subsystem's record in, replacing one of the same key.
    void Register(TOwnedDctRecord record);
    // Replaces the factory of a registered record (a stand-in of a test);
    // returns the factory it replaces.
    TOwnedDictionaryFactory ReplaceFactory(TOwnedDctKey key, TOwnedDictionaryFactory factory);
    bool Registered(TOwnedDctKey key) const;
    // The record of a key (null: none registered).
    const TOwnedDctRecord* Record(TOwnedDctKey key) const;
    // The records in the order of one of their fields (ties by name).
    std::vector<const TOwnedDctRecord*> By(int TOwnedDctRecord::*order) const;
    // What a reload of `base` reaches: the dictionaries built on it and
    // those it names as reloading with it, and so on.
    std::set<TOwnedDctKey> ReachedByReloadOf(TOwnedDctKey base) const;

private:
    std::map<TOwnedDctKey, TOwnedDctRecord> FRecords;
};

class TOwnedDictionaries {
public:
    // Makes and reloads the dictionaries as the records declare.
    TOwnedDictionaries(const TAppContext& context, const TOwnedDctRegistry& records);
    // Without records: holds only what is put in it (Set).
    explicit TOwnedDictionaries(const TAppContext& context);
    ~TOwnedDictionaries();
    TOwnedDictionaries(const TOwnedDictionaries&) = delete;
    TOwnedDictionaries& operator=(const TOwnedDictionaries&) = delete;

    // The slot's dictionary; one waiting for its first use is loaded now.
    IOwnedDictionary* Get(TOwnedDctKey slot) const;
    // The slot's dictionary has objects or groups changed and not saved.
    bool HoldsUnsavedChanges(TOwnedDctKey slot) const;
    template <class T>
    T* As(TOwnedDctKey slot) const
    {
        return dynamic_cast<T*>(Get(slot));
    }
    // Creates the slot's object through its factory when it is absent (or
    // always, with `anew`); null when nothing is registered for the slot.
    IOwnedDictionary* Ensure(TOwnedDctKey slot, bool anew = false);
    // Puts an object in a slot (the application's own language dictionary, tests).
    void Set(TOwnedDctKey slot, std::unique_ptr<IOwnedDictionary> item);
    // Which slot holds this dictionary; an empty key when none.
    TOwnedDctKey SlotOf(const void* dictionary) const;

    // Creates when absent and loads every record of the load order, in it;
    // reports each named step. Errors pass on.
    void LoadDictionaries(const std::function<void(const QString& step)>& startupEvent);
    // The same dictionaries, each made and loaded when it is first asked
    // for (Get), after those it is built on; only what the application put
    // in itself (a record without a factory) is loaded at once, with its
    // step. A load's error passes on to the one who asked. The start of the
    // program needs few of them.
    void LoadDictionariesOnFirstUse(const std::function<void(const QString& step)>& startupEvent);
    // One slot made and loaded when it is first asked for (Get), as
    // Ensure(slot) and its Load would do now.
    void LoadOnFirstUse(TOwnedDctKey slot);
    // The slot waits for its first use (LoadDictionariesOnFirstUse).
    bool WaitsForFirstUse(TOwnedDctKey slot) const { return FWaiting.count(slot) > 0; }
    // Reloads what is built on the edited dictionary, as the records
    // declare (an empty key: everything).
    void ReloadDictionaries(TOwnedDctKey edited);
    // Reloads the dictionaries on the way to `target` whose version moved,
    // with what is built on them; with `targetMoved` the caller has already
    // seen the target's move.
    void CheckAndReloadDictionaries(TOwnedDctKey target, TDocListVersions& versions, bool targetMoved = false);
    // A dictionary made and loaded on first use (the animal kinds, the feed types).
    IOwnedDictionary* OnFirstUse(TOwnedDctKey slot);
    // Frees everything in the records' free order.
    void FreeAll();

private:
    // Runs the operation on the slot's dictionary, when there is one; one
    // waiting for its first use is left to load then.
    void Call(TOwnedDctKey slot, TOwnedDctReload operation);
    // The slot's dictionary as it is, without loading one that waits.
    IOwnedDictionary* Present(TOwnedDctKey slot) const;
    // Makes and loads a record of the load order as LoadDictionaries does.
    void LoadRecord(const TOwnedDctRecord& record, const std::function<void(const QString& step)>& startupEvent);
    // Loads a waiting slot, after the waiting ones it is built on.
    void LoadWaiting(TOwnedDctKey slot);

    const TAppContext& FContext;
    const TOwnedDctRegistry FNoRecords;
    const TOwnedDctRegistry& FRecords;
    std::map<TOwnedDctKey, std::unique_ptr<IOwnedDictionary>> FItems;
    std::set<TOwnedDctKey> FWaiting;
};
