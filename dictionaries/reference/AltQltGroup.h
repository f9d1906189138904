#pragma once
// Alternative nutrient groups: named sets of nutrients that users compose
// besides the nutrients' one place in the group tree (the amino acids that
// matter for broilers, say), filed in folders of their own that are always
// ordered by name. The application makes the dictionary anew at each load
// of its dictionaries; it follows no version generator.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"

#include <memory>
#include <vector>

class TAltQltGroupItem;
class TQlt;
struct TAltQltSetRow;

// The membership of one nutrient in one set.
class TQltGroupAssociation {
public:
    TQltGroupAssociation(TAltQltGroupItem* owner, int qltID) : FOwner(owner), FQltID(qltID) {}
    TAltQltGroupItem* Owner() const { return FOwner; }
    int QltID() const { return FQltID; }
    // The nutrient in the application's nutrient dictionary; "Item not found" when it is not there.
    TQlt* Qlt() const;
    // Leaves the set, which frees the association.
    void Delete();

private:
    TAltQltGroupItem* FOwner;
    int FQltID;
};

// One set of nutrients.
class TAltQltGroupItem : public TAbstDctObject {
public:
    explicit TAltQltGroupItem(TBaseDct* owner = nullptr);
    ~TAltQltGroupItem() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    // "Показатель питательности уже входит в данную группу" when the nutrient is a member already.
    TQltGroupAssociation* AddQlt(int qltID);
    // Removes the nutrient's membership; nothing when it is not a member.
    void RemoveQlt(int qltID);
    void RemoveQlt(TQltGroupAssociation* association);
    TQltGroupAssociation* GetQltGroupAssociationByID(int qltID) const;
    // The member at `index`; "Item not found" outside the list.
    TQltGroupAssociation* GetQltGroupAssociation(int index) const;
    const std::vector<std::unique_ptr<TQltGroupAssociation>>& Items() const { return FItems; }
    std::vector<std::unique_ptr<TQltGroupAssociation>>::const_iterator begin() const { return FItems.begin(); }
    std::vector<std::unique_ptr<TQltGroupAssociation>>::const_iterator end() const { return FItems.end(); }

    // Fills the set from its stored row and reads its members.
    void Load(const TAltQltSetRow& row, TFbTransaction* tran);
    // Names, then the source's members appended.
    void AssignProperties(const TAbstDctObject& source) override;
    // Writes the set and its members (kept rows upserted, the others
    // deleted), always; true.
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    QString ClassName() const override { return QStringLiteral("TAltQltGroupItem"); }

private:
    TFbDatabase* Database() const;
    std::vector<std::unique_ptr<TQltGroupAssociation>> FItems;
};

// A folder of sets: its position among its siblings follows the names.
class TAltQltGroup : public TDctObjectGroup<TAltQltGroupItem> {
public:
    using TDctObjectGroup<TAltQltGroupItem>::TDctObjectGroup;
    // The position (from 0) among the siblings ordered by name, ignoring case.
    int GetSequenceID() const override;
    // Folders are ordered by name: a position cannot be set.
    void SetSequenceID(int) override {}
};

class TAltQltGroupDct : public TAbstDct<TAltQltGroupItem, TAltQltGroup>, public IOwnedDictionary {
public:
    TAltQltGroupDct(const TAppContext* context, TFbTransaction* tran);

    void Load(TFbTransaction* tran) override;
    using TBaseDct::Reload;
    using TBaseDct::Save;
    QString DctName() const override { return QStringLiteral("TAltQltGroupDct"); }

    void Load() override { Load(Tran()); }
    void Reload() override { Reload(Tran()); }

private:
    TFbDatabase* Database() const;
    int WriteFolder(TObjectGroup* folder, TNodeDataEventKind kind, TFbTransaction* tran);
};
