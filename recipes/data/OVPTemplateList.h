#pragma once
// The program's selling-price templates as a dictionary the application
// owns: made and read when a database is prepared for work, written by
// SaveTemplates when the template window is closed with OK (never at the
// end of the program: what was not confirmed is not stored). Recipes made
// on the application's recipe context take their sheets from it.
//
//   RegisterRecipeDictionaries(records);                // at start-up
//   TOVPTemplates* templates = AppOVPTemplates(context);      // after preparation
//   templates->CreateNew(21);  AppOVPTemplateList(context)->SaveTemplates();

#include "dictionaries/framework/OwnedDictionaries.h"
#include "recipes/data/AppRcpContext.h"
#include "recipes/data/OVPNamingDbStorage.h"
#include "recipes/model/OVPTemplates.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TFbDatabase;

namespace OwnedDct {
inline constexpr TOwnedDctKey OVPTemplates{"OVPTemplates"};
inline constexpr TOwnedDctKey OVPNamingDict{"OVPNamingDict"};
} // namespace OwnedDct

class TOVPTemplateList : public IOwnedDictionary {
public:
    // `database`: the working database, asked for at each use.
    // The templates' recipes work in the application's context `app`.
    TOVPTemplateList(const TAppContext& app, std::function<TFbDatabase*()> database);

    TOVPTemplates& Templates() { return FTemplates; }
    // The database the templates are read from; raises when there is none.
    TFbDatabase* Database() const { return FDatabase(); }
    // Reads every template with its rows; what was in memory goes.
    void Load() override;
    // Writes the changed templates and deletes those removed from the list,
    // in one transaction.
    void SaveTemplates();
    // The document types the templates serve as stored (id, name), by id;
    // none without a database or when they cannot be read.
    std::vector<std::pair<int, QString>> StoredDocTypes() const;

private:
    std::function<TFbDatabase*()> FDatabase;
    TAppRcpContext FContext;
    TOVPTemplates FTemplates{&FContext};
};

// The names of the build-up values as the application holds them: read
// when a database is prepared for work, again when the nutrients or the raw
// materials are reloaded and after the naming window saved. The rows of
// every selling-price sheet made on the application's context are named
// from here.
class TOVPNamingList : public IOwnedDictionary {
public:
    // `database`: the working database, asked for at each load.
    explicit TOVPNamingList(std::function<TFbDatabase*()> database) : FDatabase(std::move(database)) {}

    // Reads the names as stored; what was in memory goes.
    void Load() override;
    // The name of a key; false when there is none of it.
    bool TryGetName(int id, QString& name) const { return FNames && FNames->TryGetName(id, name); }
    // The names read (none before the first load).
    const TOVPNamingDict* Names() const { return FNames.get(); }

private:
    std::function<TFbDatabase*()> FDatabase;
    std::unique_ptr<TOVPNamingDict> FNames;
};

// The application's naming list; none before a database is prepared.
TOVPNamingList* AppOVPNamingList(const TAppContext& context);

// The application's template list and its templates; none before a
// database is prepared.
TOVPTemplateList* AppOVPTemplateList(const TAppContext& context);
TOVPTemplates* AppOVPTemplates(const TAppContext& context);

// Registers the dictionaries of the recipes that the application owns.
void RegisterRecipeDictionaries(TOwnedDctRegistry& records);
