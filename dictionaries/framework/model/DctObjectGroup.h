#pragma once
// The group of a dictionary and the list of the objects it files.
//
// TDctObjectGroup<TAbstDctObject> and TSubObjectList<TAbstDctObject> are
// the untyped views that windows use for any dictionary; the typed
// instances derive from them and only add typed access.

#include "dictionaries/framework/model/DctObjectTree.h"

#include <map>
#include <vector>

// The objects filed directly in one group, by ID (the dictionary owns
// them). Adding indexes the object in the tree (node of this group);
// extracting unindexes it; removing also has the dictionary destroy it.
// Nothing is maintained while the tree is being destroyed.
template <>
class TSubObjectList<TAbstDctObject> {
public:
    // The node's tree must be a dictionary tree.
    explicit TSubObjectList(TAbstObjectTreeNode* owner);
    virtual ~TSubObjectList();
    TSubObjectList(const TSubObjectList&) = delete;
    TSubObjectList& operator=(const TSubObjectList&) = delete;

    TAbstObjectTreeNode* Owner() const { return FOwner; }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool ContainsKey(int id) const { return FItems.count(id) != 0; }
    TAbstDctObject* Find(int id) const;
    const std::map<int, TAbstDctObject*>& Items() const { return FItems; }

    void Add(TAbstDctObject* object);
    // Takes the object out without destroying it; none when absent.
    TAbstDctObject* Extract(int id);
    // Takes the object out and has the dictionary destroy it.
    void Remove(int id);
    // Removes every object of the list (unless the tree is being destroyed).
    void Clear();

protected:
    TAbstDctObjectTree* Tree() const;

private:
    TAbstObjectTreeNode* FOwner;
    std::map<int, TAbstDctObject*> FItems;
};

template <class T>
class TSubObjectList : public TSubObjectList<TAbstDctObject> {
public:
    using TSubObjectList<TAbstDctObject>::TSubObjectList;
    T* Find(int id) const { return static_cast<T*>(TSubObjectList<TAbstDctObject>::Find(id)); }
    void Add(T* object) { TSubObjectList<TAbstDctObject>::Add(object); }
    T* Extract(int id) { return static_cast<T*>(TSubObjectList<TAbstDctObject>::Extract(id)); }
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& [id, object] : Items())
            f(static_cast<T*>(object));
    }
};

template <>
class TDctObjectGroup<TAbstDctObject> : public TObjectGroup {
public:
    TDctObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID);
    ~TDctObjectGroup() override;

    // The first access runs LoadSubObjects once.
    TSubObjectList<TAbstDctObject>& SubObjects();
    bool SubObjectsLoaded() const { return FSubobjectsLoaded; }
    // Files an object at load time, without the on-demand loading.
    void FileObject(TAbstDctObject* object);

    // Detaches the object with that key without destroying it; none when absent.
    TAbstDctObject* ExtractSubObject(int key);
    // Refused while the group files objects, then as TObjectGroup::Delete.
    void Delete() override;

    // True exactly when the group files no object (child groups not counted).
    virtual bool CanDelete(bool raiseException);
    // Fetches the objects on first access; nothing to fetch here.
    virtual bool LoadSubObjects() { return true; }
    // Appends the IDs (objects) of this group, then of each child group.
    virtual void CollectSubObjectsIDs(std::vector<int>& list);
    virtual void CollectSubObjects(std::vector<TAbstDctObject*>& list);
    void EnumSubObjectsIDs(std::vector<int>& list);
    void EnumSubObjects(std::vector<TAbstDctObject*>& list);

protected:
    // Typed groups hand in their typed list.
    TDctObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID,
                    std::unique_ptr<TSubObjectList<TAbstDctObject>> subObjects);

private:
    std::unique_ptr<TSubObjectList<TAbstDctObject>> FSubObjects;
    bool FSubobjectsLoaded = false;
};

template <class T>
class TDctObjectGroup : public TDctObjectGroup<TAbstDctObject> {
public:
    TDctObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID)
        : TDctObjectGroup<TAbstDctObject>(owner, id, parentID, std::make_unique<TSubObjectList<T>>(owner))
    {}
    TSubObjectList<T>& SubObjects()
    {
        return static_cast<TSubObjectList<T>&>(TDctObjectGroup<TAbstDctObject>::SubObjects());
    }
    T* ExtractSubObject(int key)
    {
        return static_cast<T*>(TDctObjectGroup<TAbstDctObject>::ExtractSubObject(key));
    }
    void EnumSubObjects(std::vector<T*>& list)
    {
        std::vector<TAbstDctObject*> all;
        TDctObjectGroup<TAbstDctObject>::EnumSubObjects(all);
        list.clear();
        for (TAbstDctObject* o : all)
            list.push_back(static_cast<T*>(o));
    }
    using TDctObjectGroup<TAbstDctObject>::EnumSubObjects;
};

