#pragma once
// The dictionary as its objects and groups see it: all objects of one kind
// by ID, their ownership, the tree of their groups, the dictionary-wide
// order of the objects, loading, saving and reloading. This is the untyped
// core TBaseDct (= TAbstDct<TAbstDctObject, TBaseDctGroup>) through which
// windows, objects and groups hold any dictionary; the typed dictionaries
// derive from it (Dct.h).
//
// It declares the classes it holds without including them, so that the
// object and its groups, below it, include it and not the other way round:
// DctTypes, the group tree (ObjectTree), BaseDct, the object (DctObject),
// the dictionary's tree (DctObjectTree), its groups (DctObjectGroup), the
// typed dictionary (Dct). Its code is in Dct.cpp, which sees them all.

#include "dictionaries/framework/model/DctTypes.h"

#include <QString>
#include <QUuid>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TAbstDctObjectTree;
class TAbstTree;
class TAppContext;

// One row of a group table as the loader needs it.
struct TGroupRow {
    int ID = 0;
    int ParentID = 0;
    int SequenceID = 0;
    QString Name;
    QUuid GUID;
};

template <>
class TAbstDct<TAbstDctObject, TBaseDctGroup> {
public:
    // `context`: the application's context the dictionary works in (a
    // test's own in tests); raises when there is none.
    TAbstDct(const TAppContext* context, TFbTransaction* tran);
    virtual ~TAbstDct();
    TAbstDct(const TAbstDct&) = delete;
    TAbstDct& operator=(const TAbstDct&) = delete;

    // ---- The map of objects
    int Count() const { return static_cast<int>(FItems.size()); }
    TAbstDctObject* GetByID(int id) const;
    bool ContainsKey(int id) const { return FItems.count(id) != 0; }
    // Every object by ID (ascending); the dictionary owns them.
    const std::map<int, TAbstDctObject*>& Items() const { return FItems; }
    // Takes the object over and attaches it (see TAbstDctObject::SetOwner);
    // on failure the object is taken out of whatever it was entered in,
    // destroyed, and the error propagates.
    TAbstDctObject* Attach(std::unique_ptr<TAbstDctObject> object);
    // Takes over a loaded object under its ID without further checks;
    // raises "Duplicates not allowed" for an ID already there.
    TAbstDctObject* AddLoaded(std::unique_ptr<TAbstDctObject> object);
    // Takes the object out of its group, the tree's index and the map and
    // destroys it.
    void Remove(int id);
    void Remove(TAbstDctObject* object);
    // Clears the tree, then the map; IsLoaded is kept.
    void Clear();

    TAbstDctObjectTree* DctTree() const { return FDctTree.get(); }
    // The same tree as a group tree (what an object needs of its groups).
    TAbstTree* GroupTree() const;
    // The context the dictionary was made with.
    const TAppContext& Context() const;
    TFbTransaction* Tran() const { return FTran; }
    void SetTran(TFbTransaction* tran) { FTran = tran; }
    bool IsLoaded() const { return FIsLoaded; }
    int ftag = 0;

    // ---- Virtual operations
    virtual void InvalidateDct() {}
    virtual void CheckDctIsInvalid() {}
    // Places `subObject` (may be outside the map yet) among the others by
    // its SequenceID, midway between its neighbours; renumbers the whole
    // dictionary 100, 200, ... when two objects share a SequenceID.
    virtual void ReorderObjects(TAbstDctObject* subObject);
    // The generic tail of every concrete Load: repairs duplicate
    // SequenceIDs (logged), sets IsLoaded, runs CheckDctIsInvalid.
    virtual void Load(TFbTransaction* tran);
    // Drops pending changes (RollbackRetaining), clears and loads again.
    virtual void Reload(TFbTransaction* tran);
    // Writes modified groups and objects, commits (retaining), runs
    // InvalidateDct when something was written, then reloads, unless the
    // dictionary keeps its objects on a save (KeepsObjectsOnSave) and no
    // group was written; true when something was written.
    virtual bool Save(TFbTransaction* tran);
    // The objects of this dictionary are written exactly as they are held,
    // so that after a save they are the stored state: the save keeps them
    // instead of reading everything again, and what is built on them (and
    // holds them) needs no reload.
    virtual bool KeepsObjectsOnSave() const { return false; }
    // The last save read the whole dictionary again (its objects were replaced).
    bool LastSaveReloaded() const { return FLastSaveReloaded; }
    // The IDs of the objects the last save wrote.
    const std::vector<int>& SavedObjectIDs() const { return FSavedObjectIDs; }
    // An object or group changed in memory, or written into the
    // dictionary's transaction ahead of it, waits for Save (a reload would
    // drop it).
    bool HasUnsavedChanges() const;
    // An object was written into the dictionary's transaction before its
    // Save (a copy that takes the source's rows at once): Save commits it,
    // Reload rolls it back.
    void NoteWrittenAhead() { FWrittenAhead = true; }
    // Name unique, else the short name's uniqueness decides; raising
    // reports a duplicate name first.
    virtual bool CheckObject(TAbstDctObject* object, bool raiseException);

    // ---- Loading helpers for concrete dictionaries
    // Builds the group tree from rows in any order: the group with ID 1 is
    // the root; a group whose parent is missing, or that is cut off by a
    // cycle, is put under the root and marked modified; duplicate IDs keep
    // the first row; duplicate sibling SequenceIDs are renumbered. Every
    // repair is logged. Returns the number of repairs.
    int LoadGroupRows(const std::vector<TGroupRow>& rows);
    // Files every object of the map into its group; an object whose group
    // is not in the tree stays in the map only (logged).
    void FileLoadedObjects();
    // The dictionary's name in log lines.
    virtual QString DctName() const { return QStringLiteral("TBaseDct"); }

protected:
    // Typed dictionaries hand in their typed tree.
    void SetDctTree(std::unique_ptr<TAbstDctObjectTree> tree);
    void SetLoaded(bool loaded) { FIsLoaded = loaded; }

private:
    friend class TAbstDctObject;
    friend class TSubObjectList<TAbstDctObject>;
    // What an object does in its dictionary (TAbstDctObject::SetOwner,
    // SetGroupID, AssignNewSequenceID), done here where the groups are
    // known. Enters the object in the map and in its group, then places it.
    void EnterObject(TAbstDctObject* object);
    // Moves the object into another group and to that group's end in the
    // dictionary order; a missing group leaves it where it was.
    void RegroupObject(TAbstDctObject* object, int newGroupID);
    // The SequenceID of a new object at the end of its group: the smallest
    // one of the next group in pre-order that files objects, else the last
    // one; none when the group is not in the tree.
    std::optional<int> SequenceIDAtEndOfGroup(int groupID) const;
    // Drops the object from the map (when it is the one registered under
    // its ID) and destroys it when the dictionary owns it; the group and
    // the tree's index are the caller's.
    void DestroyObject(TAbstDctObject* object);
    int RepairDuplicateSequenceIDs();

    const TAppContext* FContext;
    // The objects by ID, and their ownership (by object, so that an ID
    // changed in place keeps its owner).
    std::map<int, TAbstDctObject*> FItems;
    std::unordered_map<const TAbstDctObject*, std::unique_ptr<TAbstDctObject>> FOwned;
    std::vector<int> FSavedObjectIDs;
    bool FLastSaveReloaded = true;
    bool FWrittenAhead = false;
    std::unique_ptr<TAbstDctObjectTree> FDctTree;
    bool FIsLoaded = false;
    TFbTransaction* FTran;
};

// The dictionary-wide order, as pure functions over SequenceIDs.
namespace DctOrder {
// New objects of the last group (or of an empty dictionary) go here.
constexpr int LastSequenceID = 2147483647;
// Step of renumbering.
constexpr int RenumberStep = 100;
// previous + (next - previous) / 2 (truncating) when they differ by more
// than 1, else `current`.
int MidPoint(int previous, int next, int current);
// True when two neighbours of a list sorted ascending are equal.
bool HasDuplicates(const std::vector<int>& sortedIDs);
// 100, 200, ... for positions 0, 1, ...
std::vector<int> Renumbered(size_t count);
} // namespace DctOrder
