#pragma once
// The generic dictionary: all objects of one kind by ID, with the tree of
// their groups, the dictionary-wide order of the objects, loading, saving
// and reloading.
//
// TBaseDct (= TAbstDct<TAbstDctObject, TBaseDctGroup>) is the untyped core
// through which windows hold any dictionary; TAbstDct<T, G> derives from it
// and adds typed access only, so every operation works through either view
// on the same objects.
//
// A concrete dictionary overrides Load: Clear, read the objects ordered by
// SEQUENCE_ID and AddLoaded each, read the group rows and LoadGroupRows,
// FileLoadedObjects, then call the generic Load.

#include "dictionaries/framework/model/BaseDct.h"
#include "dictionaries/framework/model/DctObjectGroup.h"

#include <memory>

template <class T, class G>
class TAbstDct : public TBaseDct {
public:
    using Tree = TGenericDctObjectTree<T, G>;
    using Node = TObjectTreeNode<G>;

    TAbstDct(const TAppContext* context, TFbTransaction* tran) : TBaseDct(context, tran)
    {
        SetDctTree(std::make_unique<Tree>(this));
    }

    using TBaseDct::AddLoaded;
    using TBaseDct::Attach;
    T* GetByID(int id) const { return static_cast<T*>(TBaseDct::GetByID(id)); }
    Tree* DctTree() const { return static_cast<Tree*>(TBaseDct::DctTree()); }
    T* Attach(std::unique_ptr<T> object) { return static_cast<T*>(TBaseDct::Attach(std::move(object))); }
    T* AddLoaded(std::unique_ptr<T> object) { return static_cast<T*>(TBaseDct::AddLoaded(std::move(object))); }
    G* GetGroup(int groupID) const
    {
        Node* node = DctTree()->GetNodeByID(groupID);
        return node ? node->Item() : nullptr;
    }
    template <class F>
    void ForEach(F&& f) const
    {
        for (const auto& [id, object] : this->Items())
            f(static_cast<T*>(object));
    }
};
