#include "dictionaries/framework/model/DctObjectGroup.h"

#include "dictionaries/framework/model/BaseDct.h"
#include "localisation/LCStrings.h"

// ---------------------------------------------------------------------------
// TSubObjectList<TAbstDctObject>

TSubObjectList<TAbstDctObject>::TSubObjectList(TAbstObjectTreeNode* owner) : FOwner(owner)
{
    if (!owner || !dynamic_cast<TAbstDctObjectTree*>(owner->Owner()))
        throw Exception(QStringLiteral("TSubobjectList<T>.Create: node owner is not TAbstDctObjectTree"));
}

TSubObjectList<TAbstDctObject>::~TSubObjectList()
{
    Clear();
}

TAbstDctObjectTree* TSubObjectList<TAbstDctObject>::Tree() const
{
    return static_cast<TAbstDctObjectTree*>(FOwner->Owner());
}

TAbstDctObject* TSubObjectList<TAbstDctObject>::Find(int id) const
{
    auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second;
}

void TSubObjectList<TAbstDctObject>::Add(TAbstDctObject* object)
{
    if (!Tree()->Deleting())
        Tree()->AddLink(FOwner, object); // raises for an ID indexed already
    FItems[object->ID()] = object;
}

TAbstDctObject* TSubObjectList<TAbstDctObject>::Extract(int id)
{
    auto it = FItems.find(id);
    if (it == FItems.end())
        return nullptr;
    TAbstDctObject* object = it->second;
    FItems.erase(it);
    if (!Tree()->Deleting())
        Tree()->RemoveLink(id, object);
    return object;
}

void TSubObjectList<TAbstDctObject>::Remove(int id)
{
    if (TAbstDctObject* object = Extract(id))
        if (TBaseDct* dct = Tree()->Dct())
            dct->DestroyObject(object);
}

void TSubObjectList<TAbstDctObject>::Clear()
{
    // While the tree is being destroyed the dictionary drops its objects
    // itself; otherwise the list has the dictionary destroy them.
    if (Tree()->Deleting()) {
        FItems.clear();
        return;
    }
    while (!FItems.empty())
        Remove(FItems.begin()->first);
}

// ---------------------------------------------------------------------------
// TDctObjectGroup<TAbstDctObject>

TDctObjectGroup<TAbstDctObject>::TDctObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID)
    : TDctObjectGroup(owner, id, parentID, std::make_unique<TSubObjectList<TAbstDctObject>>(owner))
{}

TDctObjectGroup<TAbstDctObject>::TDctObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID,
                                                 std::unique_ptr<TSubObjectList<TAbstDctObject>> subObjects)
    : TObjectGroup(owner, id, parentID), FSubObjects(std::move(subObjects))
{}

TDctObjectGroup<TAbstDctObject>::~TDctObjectGroup()
{
    FSubObjects.reset();
}

TSubObjectList<TAbstDctObject>& TDctObjectGroup<TAbstDctObject>::SubObjects()
{
    if (!FSubobjectsLoaded) {
        FSubobjectsLoaded = true;
        LoadSubObjects();
    }
    return *FSubObjects;
}

void TDctObjectGroup<TAbstDctObject>::FileObject(TAbstDctObject* object)
{
    FSubObjects->Add(object);
}

TAbstDctObject* TDctObjectGroup<TAbstDctObject>::ExtractSubObject(int key)
{
    return FSubObjects->Extract(key);
}

bool TDctObjectGroup<TAbstDctObject>::CanDelete(bool raiseException)
{
    const bool empty = SubObjects().Count() == 0;
    if (!empty && raiseException)
        throw Exception(LC("Нельзя удалить узел, имеющий связанные с ним объекты!"));
    return empty;
}

void TDctObjectGroup<TAbstDctObject>::Delete()
{
    CanDelete(true);
    TObjectGroup::Delete();
}

void TDctObjectGroup<TAbstDctObject>::CollectSubObjectsIDs(std::vector<int>& list)
{
    for (const auto& [id, object] : SubObjects().Items())
        list.push_back(id);
    for (TAbstObjectTreeNode* child : Owner()->Children()) {
        if (auto* group = dynamic_cast<TDctObjectGroup<TAbstDctObject>*>(child->NodeObject()))
            group->CollectSubObjectsIDs(list);
    }
}

void TDctObjectGroup<TAbstDctObject>::CollectSubObjects(std::vector<TAbstDctObject*>& list)
{
    for (const auto& [id, object] : SubObjects().Items())
        list.push_back(object);
    for (TAbstObjectTreeNode* child : Owner()->Children()) {
        if (auto* group = dynamic_cast<TDctObjectGroup<TAbstDctObject>*>(child->NodeObject()))
            group->CollectSubObjects(list);
    }
}

void TDctObjectGroup<TAbstDctObject>::EnumSubObjectsIDs(std::vector<int>& list)
{
    list.clear();
    CollectSubObjectsIDs(list);
}

void TDctObjectGroup<TAbstDctObject>::EnumSubObjects(std::vector<TAbstDctObject*>& list)
{
    list.clear();
    CollectSubObjects(list);
}
