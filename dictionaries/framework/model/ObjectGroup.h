#pragma once
// A group of a dictionary: one node of the group tree holds one group. Its
// SequenceID is its 1-based position among the children of its parent.

#include "dictionaries/framework/model/DctTypes.h"

#include <QString>
#include <QUuid>
#include <functional>
#include <memory>

class TAbstObjectTreeNode;
class TAbstDctObject;

class TObjectGroup {
public:
    // Stores node, ID and parent ID; the group is new (not yet in its table).
    TObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID);
    virtual ~TObjectGroup();
    TObjectGroup(const TObjectGroup&) = delete;
    TObjectGroup& operator=(const TObjectGroup&) = delete;

    int ID() const { return FID; }
    const QUuid& GUID() const { return FGUID; }
    void SetGUID(const QUuid& guid);
    const QString& Name() const { return FName; }
    int SequenceID() const { return GetSequenceID(); }
    int ParentID() const { return FParentID; }
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }
    bool IsNew() const { return FIsNew; }
    TAbstObjectTreeNode* Owner() const { return FOwner; }

    // Detaches the object with that key without destroying it; none here.
    virtual TAbstDctObject* ExtractSubObject(int key);
    virtual int GetSequenceID() const { return FSequenceID; }
    // Moves the group among its siblings; the stored value ends as the
    // group's position, not necessarily the value given.
    virtual void SetSequenceID(int value);
    // Stores the parent and marks the group modified; the tree is not touched.
    virtual void SetParentID(int parentID);
    virtual void SetName(const QString& name);
    // Writes a modified group through the tree's node-data event (insert
    // for a new group, update otherwise). Aborts silently without an event.
    virtual void Save(TFbTransaction* tran);
    // Deletes the row through the node-data event and then the group with
    // its node. The root group is refused. `this` is gone afterwards.
    virtual void Delete();

    // Creates the group in the node through the node's group class and
    // links the node into its tree; the parent must be loaded already.
    static TObjectGroup* Load(TAbstObjectTreeNode* owner, int id, int parentID, int sequenceID,
                              const QString& name, const QUuid& guid);

protected:
    // Writes the position without moving the group (renumbering).
    void StoreSequenceID(int value) { FSequenceID = value; }

private:
    friend class TAbstObjectTreeNode;
    friend class TAbstTree;
    int FParentID;
    int FID;
    QUuid FGUID;
    TAbstObjectTreeNode* FOwner;
    QString FName;
    bool FModified = false;
    int FSequenceID = 0;
    bool FIsNew = true;
};

// The class reference of a group class: creates a group on a node.
using TObjectGroupClass = std::function<std::unique_ptr<TObjectGroup>(TAbstObjectTreeNode* owner, int id, int parentID)>;

template <class G>
TObjectGroupClass GroupClassOf()
{
    return [](TAbstObjectTreeNode* owner, int id, int parentID) -> std::unique_ptr<TObjectGroup> {
        return std::make_unique<G>(owner, id, parentID);
    };
}
