#pragma once
// The price lists: a tree of folders and lists (table HOT_RAW_LISTS) below
// the root -1, holding what the signed-in user may see, and the rows of
// each list (TPriceListRaw), read when the list is first asked for them.
// Recipes take the rows of a list and the row of a raw in a list from here;
// a save writes the tree and the rows and advances VER_PRICE_LIST_GEN, so
// that other workstations reload.
//
// Visibility: an administrator sees every list. Another user sees a folder
// or list when the greatest level among its access entries for him, for
// his groups and for everyone (-1) is 10 or less (no entry: 0), and a
// hidden folder hides everything below it.
//
//   TPriceListDct& lists = *AppPriceListDct(context);
//   TPriceListRaw* row = nullptr;
//   if (lists.TryGetByRawID(listID, rawID, row)) price = row->Price();

#include "dictionaries/framework/OwnedDictionaries.h"
#include "platform/base/DateTime.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/reference/ClientInfo.h"
#include "dictionaries/reference/RawContext.h"

#include <QString>
#include <vector>

class TPriceList;

// A folder or a list of the tree; its items are the rows of a list.
class TPriceListOrFolder : public TDctObjectGroup<TPriceListRaw> {
public:
    TPriceListOrFolder(TAbstObjectTreeNode* owner, int id, int parentID);
    ~TPriceListOrFolder() override;

    // Creates the node's object (the root is always named "Прайс-листы"),
    // unmodified.
    static TPriceListOrFolder* Load(TAbstObjectTreeNode* node, int id, int parentID, int sequenceID, const QString& name,
                                    int clientID, bool isActive, TDateTime creationDate, const QUuid& guid, int basedOn);

    // A folder; the tree makes folders and lists only.
    virtual bool IsGroup() const { return false; }
    // The raw materials' context of its dictionary, none outside one.
    IRawContext& Raws() const;
    // The client the list is made for, read on first use.
    const TClientInfo& Client();
    int ClientID() const { return FClientInfoLoaded ? FClient.ClientID : FClientID; }
    // Reads the card of another client; marks the object modified.
    void SetClientID(int clientID);
    TDateTime CreationDate() const { return FCreationDate; }
    void SetCreationDate(TDateTime value);
    // The list this one was copied from, 0 for none.
    int BasedOn() const { return FBasedOn; }
    void SetBasedOn(int value);
    bool IsActive() const { return FIsActive; }

    // True when no recipe uses the list; raises "Нельзя удалить прайс-лист,
    // используемый в рецептах!" when asked to. The rows do not count.
    bool CanDelete(bool raiseException) override;

protected:
    bool FIsActive = false;

private:
    TClientInfo FClient;
    int FClientID = 0;
    bool FClientInfoLoaded = false;
    TDateTime FCreationDate = 0;
    int FBasedOn = 0;
};

class TPriceList : public TPriceListOrFolder {
public:
    TPriceList(TAbstObjectTreeNode* owner, int id, int parentID) : TPriceListOrFolder(owner, id, parentID) {}
    bool IsGroup() const override { return false; }
    // Reads the list's rows into the dictionary (once, on first use).
    bool LoadSubObjects() override;
    // Activating a list deactivates every other list of the tree.
    void SetIsActive(bool value);
    // The row of the raw, none when the list does not price it.
    bool TryGetByRawID(int rawID, TPriceListRaw*& row);
    // A new list named `newName` in the folder `folderID` (0: this list's
    // folder) for the client (0: this list's), based on this list, with a
    // copy of every row that keeps prices, priorities and their dates. Nothing
    // is saved. A failure leaves nothing behind and raises EPriceListError.
    TPriceList* Copy(const QString& newName, int clientID, int folderID);
    // A new row of this list copied from a raw (a dictionary raw, a recipe
    // line with its price, another list's row), in the source's order.
    // Nothing is saved; a row the dictionary refuses raises and is not kept.
    TPriceListRaw* AddRowFrom(const TRaw& source);
    // Deletes every row of the list in `tran` (nothing of the raws).
    void DeleteRows(TFbTransaction* tran);
};

class TPriceFolder : public TPriceListOrFolder {
public:
    TPriceFolder(TAbstObjectTreeNode* owner, int id, int parentID) : TPriceListOrFolder(owner, id, parentID) {}
    bool IsGroup() const override { return true; }
};

// A node that makes a folder or a list.
class TPriceListTreeNode : public TObjectTreeNode<TPriceListOrFolder> {
public:
    explicit TPriceListTreeNode(TAbstTree* owner) : TObjectTreeNode(owner) {}
    void SetIsGroup(bool value) { FIsGroup = value; }
    bool IsGroup() const { return Item() ? Item()->IsGroup() : false; }
    std::unique_ptr<TObjectGroup> CreateNodeObject(int id, int parentID) override;

private:
    bool FIsGroup = false;
};

class TPriceListTree : public TGenericDctObjectTree<TPriceListRaw, TPriceListOrFolder> {
public:
    explicit TPriceListTree(TBaseDct* owner) : TGenericDctObjectTree(owner) {}

protected:
    std::unique_ptr<TAbstObjectTreeNode> CreateNode() override { return std::make_unique<TPriceListTreeNode>(this); }
};

// A list that another table still refers to ("used in a feed programme",
// "used in a recipe").
PABULON_EXCEPTION_CLASS(EPriceListInUse, EPriceListError)

class TPriceListDct : public TAbstDct<TPriceListRaw, TPriceListOrFolder>, public IOwnedDictionary, public IRawContextOwner {
public:
    static constexpr int RootID = -1;

    // In the application's context, or in the raw materials' context handed.
    TPriceListDct(const TAppContext* context, TFbTransaction* tran);
    // The dictionary works in the application context `raws` is a view of,
    // or in `app` when `raws` is not made yet (a member of a class still
    // being made).
    TPriceListDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app = nullptr);
    ~TPriceListDct() override;

    IRawContext& Raws() const override { return *FRaws; }

    // Reads the tree the current user may see; rows are read per list.
    void Load(TFbTransaction* tran) override;
    // Checks every changed row first (nothing is written when one is
    // refused), then the generic save; without any transaction in one of
    // its own. A failure rolls the writes back.
    using IOwnedDictionary::Save; // the owner's save stays callable
    bool Save(TFbTransaction* tran) override;
    void InvalidateDct() override;
    void CheckDctIsInvalid() override;
    // Rows keep the order of their raws.
    void ReorderObjects(TAbstDctObject*) override {}
    QString DctName() const override { return QStringLiteral("TPriceListDct"); }

    // The rows of a list (none for a folder), after a reload when another
    // workstation changed the price lists; null for an unknown id.
    TSubObjectList<TPriceListRaw>* GetPriceList(int id);
    bool TryGetByRawID(int priceListID, int rawID, TPriceListRaw*& row) const;
    // The list marked active, none when no list is.
    TPriceList* ActivePriceList() const;
    // The list or folder of the tree with key `id`; none for an unknown key.
    TPriceListOrFolder* FindListOrFolder(int id) const;
    // A new folder or list named `name` for the client under the folder
    // `parentID`, dated today; nothing is saved. "Папку нельзя добавить в
    // прайс-лист." (EPriceListError) when `parentID` is a list, none when
    // it is not in the tree.
    TPriceListOrFolder* AddListOrFolder(int parentID, const QString& name, int clientID, bool isFolder);

    // The user's date filter of the tree views (0: open).
    TDateTime FilterDate_N() const;
    void SetFilterDate_N(TDateTime value);
    TDateTime FilterDate_K() const;
    void SetFilterDate_K(TDateTime value);
    // Folders, the root and undated lists pass; a list passes when its
    // creation date is inside the filter.
    bool FilterTreeNodeByDate(TAbstObjectTreeNode* node) const;

    // The tree's writer: a new key, insert, update and delete of a folder
    // or list. A delete that a feed programme or a recipe blocks raises
    // EPriceListInUse with the message for the user.
    int PriceListNodeData(TObjectGroup* nodeData, TNodeDataEventKind eventKind, TFbTransaction* tran);

    // ---- The application's owned dictionary
    void Load() override { Load(Tran()); }
    void Reload() override { Reload(Tran()); }
    using TBaseDct::Reload;

private:
    TFbDatabase* Database() const;
    void WatchTree();
    void WriteNode(TPriceListOrFolder& item, TNodeDataEventKind eventKind, TFbTransaction* tran);
    // Attaches the rows of a list read from the database.
    friend class TPriceList;
    void AddListRows(TPriceList& list);

    TRawContextRef FRaws;
};

// The price lists of a context, none when absent.
TPriceListDct* AppPriceListDct(IRawContext& raws);
TPriceListDct* AppPriceListDct(const TAppContext& context);
// Their list or folder with key `id`; none for an unknown key or before they are made.
TPriceListOrFolder* AppPriceListNode(const TAppContext& context, int id);
