#pragma once
// An entry of a dictionary: identity (ID and GUID), names, the group that
// files it and its place in the dictionary-wide order (SequenceID).
//
// Ownership: an object attached to a dictionary (TBaseDct::Attach,
// AddLoaded) belongs to it and only the dictionary destroys it: Remove,
// Delete, its group's Remove, Clear. Its destructor touches no container.

#include "dictionaries/framework/model/DctTypes.h"

#include <QString>
#include <QUuid>
#include <memory>

class TAbstObjectTreeNode;

class TAppContext;

class TAbstDctObject {
public:
    // Records the owner only; the object is registered nowhere yet.
    explicit TAbstDctObject(TBaseDct* owner = nullptr);
    virtual ~TAbstDctObject();
    TAbstDctObject(const TAbstDctObject&) = delete;
    TAbstDctObject& operator=(const TAbstDctObject&) = delete;

    // ---- Properties
    int ID() const { return GetID(); }
    QString Name() const { return GetName(); }
    QString ShortName() const { return GetShortName(); }
    int SequenceID() const { return GetSequenceID(); }
    QString GroupName() const { return GetGroupName(); }
    int SeqGroupID() const { return GetSeqGroupID(); }
    int GroupID() const { return FGroupID; }
    // Regroups the object (see SetGroupID below).
    void SetGroupID(int newGroupID);
    bool Modified() const { return FModified; }
    // The object or a list it writes with itself waits for Save.
    virtual bool HasUnsavedChanges() const { return Modified(); }
    TBaseDct* Owner() const { return FOwner; }
    // The application's context the object works in: its dictionary's, else
    // (a new object outside any dictionary) the one it was made to work in;
    // raises when it has neither.
    const TAppContext& Context() const;
    // The same, null when it has neither (a copy outside any dictionary, as
    // a recipe's nutrient): what it looks up there it then does not find.
    const TAppContext* ContextOrNull() const;
    // A new object made outside any dictionary works in `context` (the
    // sample's it was made from), which outlives it.
    void WorkIn(const TAppContext& context) { FHomeContext = &context; }
    // Enters the object in a dictionary's map and group after its checks;
    // the dictionary owns only what it was handed (TBaseDct::Attach).
    void SetOwner(TBaseDct* newOwner);
    const QUuid& GUID() const { return FGUID; }
    void SetGUID(const QUuid& guid);

    // ---- Virtual operations
    virtual int GetID() const { return FID; }
    virtual QString GetGroupName() const;
    virtual QString GetName() const { return FName; }
    virtual int GetSeqGroupID() const;
    virtual QString GetShortName() const { return FShortName; }
    virtual int GetSequenceID() const { return FSequenceID; }
    virtual void SetID(int id);
    // Raises the uniqueness error of an owned object; stores the name untrimmed.
    virtual void SetName(const QString& name);
    virtual void SetSequenceID(int sequenceID);
    virtual void SetModified(bool modified) { FModified = modified; }
    virtual void SetShortName(const QString& shortName);
    // Places a new object at the end of its group in the dictionary order.
    virtual void AssignNewSequenceID();
    virtual bool IsNameUnique(const QString& newName, bool raiseException, const TBaseDct* dct = nullptr) const;
    virtual bool IsShortNameUnique(const QString& newShortName, bool raiseException,
                                   const TBaseDct* dct = nullptr) const;
    // A new object of this object's class: fresh ID and GUID, the group
    // set, marked modified. Each concrete class supplies it.
    virtual std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const = 0;
    // Copies ID, GUID and SequenceID, then AssignProperties.
    virtual void Assign(const TAbstDctObject& source);
    // Copies name and short name as they stand (no checks, Modified kept).
    virtual void AssignProperties(const TAbstDctObject& source);
    // Has the owner remove the object, which ends its life; nothing
    // without an owner. After Delete on an owned object `this` is gone.
    virtual void Delete(TFbTransaction* tran);
    // Writes the object when modified; true when it wrote.
    virtual bool Save(TFbTransaction* tran) = 0;

    // A new object of the sample's class in the sample's group, placed
    // just before the sample when an owner is given.
    static std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, const TAbstDctObject& sample);
    // Regrouping is done by writing GroupID; this always fails.
    void MoveToNewGroup(int newGroupID);

    // The class name shown in the uniqueness messages.
    virtual QString ClassName() const { return QStringLiteral("TAbstDctObject"); }

protected:
    int FID = 0;
    QString FName;
    TBaseDct* FOwner = nullptr;
    const TAppContext* FHomeContext = nullptr;
    int FGroupID = 0;
    bool FModified = false;
    int FSequenceID = 0;
    QString FShortName;
    QUuid FGUID;

private:
    friend TBaseDct;
    // The node of the object's group in the owner's tree; raises "Item not
    // found" when the group is not 0 and the tree holds groups but not it.
    TAbstObjectTreeNode* GroupNodeOrRaise() const;
};

// The class reference through which data modules create objects of one
// concrete class: the constructor with owner and the two CreateNew forms.
// A new object made without an owner works in the context of `home`, the
// dictionary it is made for (none: of no dictionary).
class CAbstDctObjClass {
public:
    virtual ~CAbstDctObjClass() = default;
    virtual std::unique_ptr<TAbstDctObject> Create(TBaseDct* owner) const = 0;
    virtual std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID, TBaseDct* home = nullptr) const = 0;
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, const TAbstDctObject& sample) const
    {
        return TAbstDctObject::CreateNew(owner, sample);
    }
};

// The class reference of a concrete object class T, which must offer a
// constructor taking the owner.
template <class T>
class TDctObjClassOf : public CAbstDctObjClass {
public:
    std::unique_ptr<TAbstDctObject> Create(TBaseDct* owner) const override { return std::make_unique<T>(owner); }
    // The object is made by a sample that names `home` as its owner
    // without belonging to it.
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID, TBaseDct* home = nullptr) const override
    {
        return T(home).CreateNew(owner, groupID);
    }
    using CAbstDctObjClass::CreateNew;
};
