#pragma once
// Animal kinds: one tree below kind 1, read from the database and not
// edited in the program. A kind bound to an object applies to its whole
// subtree. Each program user (or group) may be given a set of kinds; the
// dictionary windows then hide objects bound only to other kinds.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "dictionaries/reference/RefDatabase.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TBeastDct;

class TBeast : public TObjectGroup {
public:
    TBeast(TAbstObjectTreeNode* owner, int id, int parentID) : TObjectGroup(owner, id, parentID) {}

    // Creates the kind on its tree node (the parent must be loaded) with its long name.
    static TBeast* Load(TAbstObjectTreeNode* owner, int id, int parentID, int sequenceID, const QString& name,
                        const QString& longName, const QUuid& guid);

    const QString& LongName() const { return FLongName; }
    // The kind is `beast` or one of its descendants.
    bool IsIncludedIn(const TBeast* beast) const;
    // The economic worksheet template of the kind (column ECONOMIC_TPL),
    // read on the first call; empty when the kind has none.
    const QByteArray& EconomicTPL();

private:
    friend class TBeastDct;
    QString FLongName;
    TBeastDct* FDct = nullptr;
    std::optional<QByteArray> FEconomicTPL;
};

// A kind as the tree procedure returns it.
struct TBeastRow {
    int ID = 0;
    int ParentID = 0;
    int SequenceID = 0;
    QString Name;
    QString LongName;
    QUuid GUID;
};

class TBeastDct : public IOwnedDictionary {
public:
    // The context whose working database it reads (null: none).
    explicit TBeastDct(const TAppContext* context);
    ~TBeastDct() override;

    // Reads the tree below kind 1 (sp_sel_beast_groups) anew.
    void Load() override;
    // Builds the tree from rows given parents first; a row whose parent is
    // not loaded, or whose key came before, is left out and logged.
    void Build(const std::vector<TBeastRow>& rows);

    // The kind of that key, or none.
    TBeast* Find(int id) const;
    // The kind of that key; "Item not found" when there is none.
    TBeast& Get(int id) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::unordered_map<int, TBeast*>& Items() const { return FItems; }
    TGenericObjectTree<TBeast>& DctTree() { return FDctTree; }
    // The ECONOMIC_TPL of a kind; empty when null.
    QByteArray ReadEconomicTPL(int id) const;

private:
    TFbDatabase* Database() const;

    const TAppContext* FContext = nullptr;
    TGenericObjectTree<TBeast> FDctTree;
    std::unordered_map<int, TBeast*> FItems;
};

// Kinds of one object or user: a list that does not own them and matches
// kinds by key. Every change marks it modified.
class TBeastList {
public:
    const std::vector<TBeast*>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

    void Add(TBeast* beast);
    // Removes the kind with that key; false when it is not there.
    bool Remove(int id);
    void Clear();
    // The same kinds as `source`, in its order.
    void Assign(const TBeastList& source);
    // The first kind with that key, or none.
    TBeast* GetByID(int id) const;
    // The list holds kind `id` or, with `withParented`, one of its
    // ancestors, followed through the kind dictionary `dct`. False for a key
    // the dictionary does not know, and without a dictionary.
    bool ContainsID(int id, bool withParented, const TBeastDct* dct) const;
    // Whether an object bound to this list's kinds is visible for the kinds
    // of `list` (the signed-in user's; none: the user has no entry, false):
    // true when either list is empty, else when this list holds a kind of
    // `list` or an ancestor of one.
    bool HasBeastFromList(const TBeastList* list, const TBeastDct* dct) const;

private:
    std::vector<TBeast*> FItems;
    bool FModified = false;
};

// The kinds of each program user (table user_beasts).
class TUserBeastDct : public IOwnedDictionary {
public:
    // The context gives the connection, the kind dictionary and the
    // signed-in user (null: none of them).
    explicit TUserBeastDct(const TAppContext* context);

    // The application loads it, forced, with its dictionaries.
    void Load() override { Load(true); }
    // Reads user_beasts unless loaded already (`forced` reads anyway).
    void Load(bool forced);
    // Rewrites the rows of every user in the map, in a transaction of its
    // own, when anything changed; nothing is written when it fails.
    void Save() override;
    // Discards unsaved changes by reading the table again.
    void RollbackChanges();

    // A new empty list for the user; "Duplicates not allowed" when the user has one.
    TBeastList* AddNewUser(int userID);
    // Drops the user's list (saved as "no rows" for that user only when the map ends empty).
    void RemoveUser(int userID);
    TBeastList* TryGetValue(int userID) const;
    // The signed-in user's list, or none.
    TBeastList* CurrUserBeastList() const;
    const std::map<int, std::unique_ptr<TBeastList>>& Items() const { return FItems; }
    bool Loaded() const { return FLoaded; }
    bool Modified() const;

private:
    TFbDatabase* Database() const;
    const TBeastDct* Beasts() const;
    const TAppContext& Context() const;

    const TAppContext* FContext = nullptr;
    std::map<int, std::unique_ptr<TBeastList>> FItems;
    bool FLoaded = false;
    bool FModified = false;
};

// The economic worksheets: the template of each type is the ECONOMIC_TPL of
// one animal kind (24 layers, 25 broilers, 3 pigs, 4 cattle). The mapping
// goes both ways, cattle included, so that a cattle recipe is offered the
// worksheet whose template kind 4 holds.
enum TEconomicType { etNone = 0, etLayer, etBroiler, etPig, etCow };
// The type of exactly these kinds; etNone for any other kind.
TEconomicType BeastTypeToEconomicType(int bstID);
// The kind whose template a type uses; 0 for etNone.
int EconomicTypeToBeastType(TEconomicType type);
