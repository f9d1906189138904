#pragma once
// Three small key-to-text lists owned by the application object: recipe
// statuses, moisture normalisation modes and ration equation systems.

#include "core/Types.h"
#include "dictionaries/framework/OwnedDictionaries.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

// The application's own owned dictionaries: the interface languages (put in
// by the application) and the three lists.
namespace OwnedDct {
inline constexpr TOwnedDctKey LangDct{"LangDct"};
inline constexpr TOwnedDctKey RcpStatusList{"RcpStatusList"};
inline constexpr TOwnedDctKey HumidityNormalisationList{"HumidityNormalisationList"};
inline constexpr TOwnedDctKey RacionScriptEQSysDct{"RacionScriptEQSysDct"};
} // namespace OwnedDct

// Reads a list's rows (key, text) from its database.
using TKeyTextReader = std::function<std::map<int, QString>()>;

class TKeyTextList : public IOwnedDictionary {
public:
    const std::map<int, QString>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Contains(int key) const { return FItems.count(key) != 0; }
    // The text of a key; empty for an unknown key.
    QString Text(int key) const;

protected:
    std::map<int, QString> FItems;
};

// Recipe statuses (V_RCPSTATUSLIST). From 30 on a recipe is read-only.
class TRcpStatusList : public TKeyTextList {
public:
    explicit TRcpStatusList(TKeyTextReader read) : FRead(std::move(read)) {}
    void Load() override;
    // Keys ascending with their texts; 30 and 40 only for a read-only view.
    void FillListUI(std::vector<TIDName>& list, bool uiReadOnly) const;

private:
    TKeyTextReader FRead;
};

// 0 natural moisture, 1 dry feed, 2 wet feed (the last is not offered).
class THumidityNormalisationList : public TKeyTextList {
public:
    THumidityNormalisationList() { Load(); }
    void Load() override;
    void FillListUI(std::vector<TIDName>& list) const;
};

// Ration requirement equation systems, without system 2.
class TRacionScriptEQSysDct : public TKeyTextList {
public:
    explicit TRacionScriptEQSysDct(TKeyTextReader read) : FRead(std::move(read)) {}
    void Load() override;
    // The keys by absolute value, smallest first.
    std::vector<int> GetKeysBySort() const;

private:
    TKeyTextReader FRead;
};

// Registers the records of the application's own dictionaries.
void RegisterSmallLists(TOwnedDctRegistry& records);
