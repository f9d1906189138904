#pragma once
// The dictionaries and lists that the application object owns, loads once
// per database and reloads in a cascade. Their classes belong to the
// subsystems above this framework: each registers a factory for its slot
// when the application starts, and a slot without a factory is simply
// skipped (its subsystem is not built yet). A factory gets the
// application's context (AppContext.h), which is all a dictionary may ask
// of the application.

#include "core/DocListVersions.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class TAppContext;

// Slots in the order in which LoadDictionaries creates and loads them;
// BeastDct, FeedTypeList (made on first use) and OVPTemplates (made when a
// database is prepared) follow.
enum class TOwnedDct {
    LangDct,
    OVPNamingDict,
    RcpStatusList,
    HumidityNormalisationList,
    MeasureDct,
    CurrencyDct,
    RacionScriptEQSysDct,
    RcpParamsDct,
    QltDct,
    PhytaseTensorDct,
    QltSystems,
    AltQltGroupDct,
    FermentCategoryDct,
    FermentMatrixDct,
    RawCategoryDct,
    RawDct,
    ProdDct,
    PriceListDct,
    GuarantedQltDct,
    UserBeastDct,
    RawScriptList,
    RcpParamScriptList,
    RacionScriptList,
    FeedPrgTemplateDct,
    RcpEnumParamList,
    RestrictionTriggerList,
    BeastDct,
    FeedTypeList,
    OVPTemplates,
    Count
};
constexpr int OwnedDctCount = static_cast<int>(TOwnedDct::Count);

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
    // OVPTemplates: written back when the program ends.
    virtual void Save() {}
};

using TOwnedDictionaryFactory = std::function<std::unique_ptr<IOwnedDictionary>(const TAppContext& context)>;

// The hook through which a subsystem supplies the class of a slot (called
// from the subsystem's registration at start-up, or by a test before the
// database is prepared). Returns the factory it replaces, so that a
// stand-in can be undone.
TOwnedDictionaryFactory RegisterOwnedDictionary(TOwnedDct slot, TOwnedDictionaryFactory factory);
bool OwnedDictionaryRegistered(TOwnedDct slot);

struct TOwnedDctInfo {
    const char* Field;
    // The name in the start-up step "Загрузка справочника "%s"" (a message
    // table text), or null when the step is not reported.
    const char* StartupName;
    bool AlwaysAnew; // replaced at every preparation
    bool Emptied;    // LoadDictionaries empties instead of loading
};
const TOwnedDctInfo& OwnedDctInfo(TOwnedDct slot);

class TOwnedDictionaries {
public:
    explicit TOwnedDictionaries(const TAppContext& context);
    ~TOwnedDictionaries();
    TOwnedDictionaries(const TOwnedDictionaries&) = delete;
    TOwnedDictionaries& operator=(const TOwnedDictionaries&) = delete;

    IOwnedDictionary* Get(TOwnedDct slot) const { return FItems[Index(slot)].get(); }
    // The slot's dictionary has objects or groups changed and not saved.
    bool HoldsUnsavedChanges(TOwnedDct slot) const;
    template <class T>
    T* As(TOwnedDct slot) const
    {
        return dynamic_cast<T*>(Get(slot));
    }
    // Creates the slot's object through its factory when it is absent (or
    // always, with `anew`); null when nothing is registered for the slot.
    IOwnedDictionary* Ensure(TOwnedDct slot, bool anew = false);
    // Puts an object in a slot (the application's own language dictionary, tests).
    void Set(TOwnedDct slot, std::unique_ptr<IOwnedDictionary> item);
    // Which slot holds this dictionary; Count when none.
    TOwnedDct SlotOf(const void* dictionary) const;

    // Creates when absent and loads everything of the load order; reports
    // each named step; `beforeRawLoad` runs before the raw materials load.
    // Errors pass on.
    void LoadDictionaries(const std::function<void(const QString& step)>& startupEvent,
                          const std::function<void()>& beforeRawLoad);
    // Reloads what depends on the edited dictionary (none: everything).
    void ReloadDictionaries(TOwnedDct edited);
    // Reloads the dictionaries whose version moved, in a cascade; with
    // `priceListsMoved` the caller has already seen the price lists' move.
    void CheckAndReloadDictionaries(TDictionaries target, TDocListVersions& versions, bool priceListsMoved = false);
    // The animal kinds and the feed types: made and loaded on first use.
    IOwnedDictionary* OnFirstUse(TOwnedDct slot);
    // Frees everything in the fixed order (OVPTemplates first).
    void FreeAll();

private:
    static int Index(TOwnedDct slot) { return static_cast<int>(slot); }
    // Runs the operation on the slot's dictionary, when there is one.
    void Call(TOwnedDct slot, void (IOwnedDictionary::*operation)());

    const TAppContext& FContext;
    std::array<std::unique_ptr<IOwnedDictionary>, OwnedDctCount> FItems;
};
