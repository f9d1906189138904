#pragma once
// The import engine of exchange packages. `TImporter` reads one package:
// its header and check text, then the documents its object importers need
// (one `TAbstObjImporter` per document kind, from the run's catalogue).
// Every incoming object becomes a `TImportingObjectHolder`, matched to an
// object of this database by its GUID, through OBJECT_SYNONYMS, or by name;
// the caller decides what to do with each (map, add as new, ignore), and
// `MakeImport` writes the objects in use, referenced objects first, in the
// import's one transaction: a failure undoes every write and puts the
// holders back as they were before, so a second try writes sound rows.
// Headless: what the wizard shows comes through `OnMessage`.

#include "exchange/export/ExchangeTypes.h"
#include "exchange/export/PbqContainer.h"
#include "exchange/export/binding/CommonTypes_ct.h"
#include "exchange/export/binding/PacketHeader.h"
#include "exchange/import/ImportStore.h"
#include "core/ParamStore.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

PABULON_EXCEPTION_CLASS(EImportError, EExchangeError)
// The package's check text is not this program's.
PABULON_EXCEPTION_CLASS(EImportTagError, EPackageRefused)
// An object the package refers to and does not carry; the holder that
// refers to it names itself when the exception passes it (in the message).
class EPackageMissingObject : public EPackageRefused {
public:
    EPackageMissingObject(const QString& kind, int id);
    QString ClassName() const override { return QStringLiteral("EPackageMissingObject"); }
    const QString& Kind() const { return FKind; }
    int ID() const { return FID; }

private:
    QString FKind;
    int FID;
};
// An object the database refused to write (a text too long for its column,
// a value outside its rule, a reference to what this database lacks): the
// message names the object and what is wrong, in the program's words.
PABULON_EXCEPTION_CLASS(EImportObjectRefused, EPackageRefused)
// Throws EImportObjectRefused of a row the database refused: named after the
// object the row was written for when the store wrote it later, else after
// the object `name` of the kind `kind`.
[[noreturn]] void ThrowObjectRefused(const EStoredRowRefused& refused, const QString& name, const QString& kind);

// The name from its fourth character on ("Raw" for iotRaw).
QString ImportingObjectTypeToStr(TImportingObjectType type);
// The kind as the wizard names it ("Рецепты"); "Unknown type" for the header.
QString ImportingObjectTypeCaption(TImportingObjectType type);

enum TObjectAction { oaUnAssigned, oaMapOnExisting, oaAddAsNew, oaIgnore };
enum TObjectStateType { stNull, stOK, stNotFound, stMustBeIgnored, stNotUsed };

class TImporter;
class TAbstObjImporter;
class TImportingObjectList;

class TImportingObjectHolder {
public:
    TImportingObjectHolder(TImportingObjectList& owner, pugi::xml_node object);

    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    int SrcID() const { return FSrcID; }
    void SetSrcID(int v) { FSrcID = v; }
    const QUuid& SrcGUID() const { return FSrcGUID; }
    void SetSrcGUID(const QUuid& v) { FSrcGUID = v; }
    int SequenceID() const { return FSequenceID; }
    void SetSequenceID(int v) { FSequenceID = v; }
    int DstID() const { return FDstID; }
    // Not 0: the action becomes oaMapOnExisting.
    void SetDstID(int value);
    const QUuid& DstGUID() const { return FDstGUID; }
    void SetDstGUID(const QUuid& v) { FDstGUID = v; }
    bool IsObjectExists() const { return FIsObjectExists; }
    void SetIsObjectExists(bool v) { FIsObjectExists = v; }
    pugi::xml_node XMLObject() const { return FXMLObject; }
    TObjectAction Action() const { return FAction; }
    // oaAddAsNew outside loading is refused (EAbort, after the message)
    // when an object of one of its names exists already.
    void SetAction(TObjectAction value);
    // The stored state, stNotUsed when the current selection does not need it.
    TObjectStateType State() const;
    TObjectStateType StoredState() const { return FState; }
    bool CanBeIgnored() const;
    TImportingObjectList& Owner() const { return FOwner; }
    TImportingObjectType Type() const;
    const std::vector<TImportingObjectHolder*>& Subholders() const { return FSubHolders; }
    void AddSubholder(TImportingObjectHolder* h) { FSubHolders.push_back(h); }

    // Carries out the action; returns the action it had before.
    TObjectAction ApplyAction();

    int GetChildRcpID(std::vector<int>& list) const;
    int GetOwnerRcpID(std::vector<int>& list) const;
    bool HasChildRcp() const;
    bool HasOwnerRcp() const;

private:
    friend class TAbstObjImporter;
    friend class TImporter;
    struct TSnapshot {
        int DstID;
        QUuid DstGUID;
        TObjectAction Action;
        TObjectStateType State;
    };

    TImporter& Driver() const;

    QString FName;
    int FSrcID = 0;
    TImportingObjectList& FOwner;
    TObjectStateType FState = stNull;
    int FDstID = 0;
    QUuid FSrcGUID;
    pugi::xml_node FXMLObject;
    TObjectAction FAction = oaUnAssigned;
    std::vector<TImportingObjectHolder*> FSubHolders;
    int FSequenceID = 0;
    QUuid FDstGUID;
    bool FIsObjectExists = false;
    bool FInUse = false; // in its importer's used list (kept by the driver with the lists)
};

// An object of this database, offered for mapping.
struct TExistingObject {
    int ID = 0;
    QString GUID; // in braces
    QString Name;
};

class TImportingObjectList {
public:
    TImportingObjectList(TImportingObjectType type, TAbstObjImporter& owner) : FOwner(owner), FXMLObjectType(type) {}

    TAbstObjImporter& Owner() const { return FOwner; }
    TImportingObjectType XMLObjectType() const { return FXMLObjectType; }
    int Count() const { return int(FHolders.size()); }
    TImportingObjectHolder* operator[](int i) const { return FHolders.at(size_t(i)).get(); }
    // The first holder of that source id (an index: no scan of the list).
    TImportingObjectHolder* GetByID(int id) const;
    bool HasUnmappedObjects() const;
    QString Name() const;
    bool CanBeIgnored() const;
    // The database objects of the list's type (filled on every open).
    const std::vector<TExistingObject>& OpenExistingObjects();
    std::vector<TExistingObject>& ExistingObjects() { return FExisting; }

private:
    friend class TAbstObjImporter;
    friend class TImporter;
    void Append(std::unique_ptr<TImportingObjectHolder> holder);
    void DropLast();

    TAbstObjImporter& FOwner;
    TImportingObjectType FXMLObjectType;
    std::vector<std::unique_ptr<TImportingObjectHolder>> FHolders;
    std::unordered_map<int, TImportingObjectHolder*> FByID; // the first holder of each source id
    std::vector<TExistingObject> FExisting;
};

using TUsedImportingObjectList = std::vector<TImportingObjectHolder*>;

class TAbstObjImporter {
public:
    explicit TAbstObjImporter(TImporter& owner);
    virtual ~TAbstObjImporter();
    TAbstObjImporter(const TAbstObjImporter&) = delete;
    TAbstObjImporter& operator=(const TAbstObjImporter&) = delete;

    // What the driver runs right after construction: InitImporter, LoadDocument.
    void Initialize();

    // The slots.
    virtual void ReadObjectHeader(TImportingObjectHolder& holder);
    virtual void AddChildObjects(TImportingObjectHolder& holder) {}
    void LoadDocument();
    virtual pugi::xml_node FindXMLObjectByID(TImportingObjectType type, int id);
    virtual void InitImporter() = 0;
    // What the document may hold (its reader refuses anything else).
    virtual const TXmlShape& DocumentShape() const = 0;
    // The kind's caption (ImportingObjectTypeCaption).
    virtual QString GetImportTypeName(TImportingObjectType type) const;
    // The objects of the kind offered for mapping, as the store lists them.
    virtual void FillExistingObjects(TImportingObjectType type);
    virtual void AddObjectAsNew(TImportingObjectHolder& holder) = 0;
    virtual void PrepareSaveSQL() = 0;
    virtual bool CheckBeforeImporting(QString& msg) { return true; }
    virtual bool FindObjectByNames(int& id, TImportingObjectHolder& holder);
    virtual void AddAllObjects() = 0;
    virtual bool CanBeIgnored(TImportingObjectType type) const { return false; }
    virtual std::vector<TImportingObjectType> ImportTypeArr() const = 0;
    virtual TExportType GetExportType() const = 0;

    TImporter& Owner() const { return FOwner; }
    int AddInfo() const { return FAddInfo; }
    int Version() const { return FVersion; }
    const QString& FileName() const { return FFileName; }
    TImportingObjectType MainImportType() const { return ImportTypeArr().front(); }
    int ImportTypeCount() const { return int(ImportTypeArr().size()); }
    TImportingObjectType GetImportType(int index) const { return ImportTypeArr().at(size_t(index)); }
    bool IsImportingThisType(TImportingObjectType type) const;
    pugi::xml_node Root() const { return FXML ? FXML->Root() : pugi::xml_node(); }

    std::map<TImportingObjectType, std::unique_ptr<TImportingObjectList>>& ObjectHoldersList() { return FLists; }
    // Brings the driver's used lists up to date first.
    std::map<TImportingObjectType, TUsedImportingObjectList>& UsedObjectHoldersList();

    TImportingObjectHolder* NewImportingObject(TImportingObjectType type, pugi::xml_node object);
    TImportingObjectHolder* NewImportingObject(TImportingObjectType type, int id);
    TImportingObjectList& GetOrCreateObjectList(TImportingObjectType type);
    TImportingObjectHolder* GetObjectHolderByID(TImportingObjectType type, int id) const;
    TObjectAction ApplyActionByID(TImportingObjectType type, int id);
    // The written or mapped id (after applying the holder), Null for none.
    QVariant GetDstIDByID(TImportingObjectType type, int id, bool allowIgnored);

    void FindDBObjectByGUID(TImportingObjectHolder& holder);
    void CheckFileHeader(const TXMLFileHeaderType_ct& header);
    // Drops what was read of this database's objects at once for the
    // matching (their GUIDs, the ids taken): the next question reads again.
    void ForgetDatabaseIndexes();

protected:
    // Makes the referenced object a subholder of `holder`, once (none for id 0).
    void AddReference(TImportingObjectHolder& holder, TImportingObjectType type, int id);
    // Refuses the package: the object's `field` holds `value`, which the
    // program cannot keep (the object named by its name, else its id).
    [[noreturn]] void RefuseValue(const TImportingObjectHolder& holder, const QString& value, const char* field) const;
    // Two elements of one document under one id: the same object written
    // twice (one GUID) is read once, two objects refuse the package.
    void RequireOneObjectPerID(TImportingObjectType type, pugi::xml_node first, pugi::xml_node second);
    // How an object of a tree names its parent in the package (0 for none).
    using TParentOf = std::function<int(pugi::xml_node)>;
    // Makes the parent of a tree object (a group, an animal kind) its
    // subholder. The ancestors not read yet are read from the top down
    // first, so that a long chain of parents is walked, not recursed; a
    // chain that comes back to one of its objects refuses the package.
    void AddParentReference(TImportingObjectHolder& holder, int parentID, const TParentOf& parentOf);
    // Before a tree object is written: applies its ancestors not applied yet
    // from the top down, so that writing it applies no more than its parent.
    void ApplyAncestors(TImportingObjectType type, int parentID, const TParentOf& parentOf);
    bool FindObjectByNameList(TImportingObjectType type, const TXMLNameCollectionType_ct& names,
                              const TXMLNameCollectionType_ct* shortNames, int& id);
    // Appends the store's list of the kind's objects (none for a kind it does not list).
    void LoadExistingObjects(TImportingObjectType type);
    void AddSaveSQL(int key, TImportSql which);
    std::map<int, IStoredQuery>& GetSaveSQLList();
    void SaveObjectNames(int key, const QVariant& id, const TXMLNameCollectionType_ct& names,
                         const TXMLNameCollectionType_ct* shortNames);
    // The GUID (no braces) of the database object with that id, through the find-by-GUID registration.
    QUuid DBObjectGUID(TImportingObjectType type, int id);
    // The id rule of kinds that keep the source id: the source id when it
    // is free in this database, else a new value of the generator.
    int KeepOrNewID(int srcID, const QString& table, const QString& idField, const QString& generator);
    // A generator value as new objects of the program get them (GetNewID).
    int NewIDFromGenerator(const QString& generator);

    int FVersion = 1;
    QString FFileName;

private:
    struct TFindByGUID {
        // The objects of the table read once, so that matching a package
        // costs one select per type and not one per object.
        bool Indexed = false;
        QHash<QUuid, int> IDOfGUID;
        QHash<int, QUuid> GUIDOfID;
    };
    TFindByGUID& IndexedGUIDs(TImportingObjectType type);
    // Registers the matching of the kinds of ImportTypeArr.
    void PrepareMatching();
    TImporter& FOwner;
    int FAddInfo = 0;
    std::unique_ptr<TXMLDocument> FXML;
    std::map<TImportingObjectType, std::unique_ptr<TImportingObjectList>> FLists;
    std::map<TImportingObjectType, TUsedImportingObjectList> FUsedObjectsLists;
    std::map<TImportingObjectType, TFindByGUID> FFindDBObjQueryDct;
    std::map<TImportingObjectType, std::map<int, pugi::xml_node>> FImportingCache;
    std::map<int, IStoredQuery> FSaveSQLList;
    std::map<TImportingObjectType, IStoredQuery> FFindByNamesSQL;
    std::map<QString, QSet<int>> FTakenIDs; // KeepOrNewID's ids of a table ("TABLE.FIELD"), read once
    friend class TImporter;
};

// "Packet.xml": read first; its header becomes the driver's PacketHeader.
class TPacketImporter : public TAbstObjImporter {
public:
    using TAbstObjImporter::TAbstObjImporter;
    void InitImporter() override;
    const TXmlShape& DocumentShape() const override;
    void AddObjectAsNew(TImportingObjectHolder&) override {}
    void PrepareSaveSQL() override {}
    void AddAllObjects() override;
    std::vector<TImportingObjectType> ImportTypeArr() const override { return {iotPktHeader}; }
    TExportType GetExportType() const override { return etPktHeader; }
};

// The base of the importers whose objects carry enzyme effects: replaces an
// object's effect rows from its "FmntAff".
class TTAbstObjImporterWithFmntAffection : public TAbstObjImporter {
public:
    using TAbstObjImporter::TAbstObjImporter;
    // Effects name their groups and nutrients by the package's ids: each is
    // translated through its holder where the package carries it; an effect
    // on an ignored group, or on no nutrient left, is not kept. A row just
    // made under a new id (`newRow`) has no effects to replace.
    void SaveFmntAffection(int objectDstID, const TXMLFermentAffectionListType_ct& list, bool newRow = false);
    // Makes the groups and nutrients of the effects subholders of `holder`.
    void AddFmntAffectionReferences(TImportingObjectHolder& holder, const TXMLFermentAffectionListType_ct& list);
    void ClearFmntAffection(int objectDstID);
    int SaveFmntAffRaw(int objectDstID, int rawGroupID, double effectiveMin, double effectiveMax);
    void SaveFmntAffQlt(int rawRowID, int qltID, int qltGroupID, double qltDiff);

protected:
    // The statements of the kind's effect rows (a kind without effects has none).
    virtual TImportSql GetFmntAffClearSQLText() const;
    virtual TImportSql GetFmntAffQltInsertSQLText() const;
    virtual TImportSql GetFmntAffRawInsertSQLText() const;
    virtual QString GetFmntAffRawGenName() const { return QString(); }

private:
    IStoredQuery Prepared(IStoredQuery& query, TImportSql which);
    IStoredQuery FFmntAffClearSQL, FFmntAffRawIstSQL, FFmntAffQltIstSQL;
};

// One importer class of the catalogue: its document kind, its import
// types (main type first) and how it is made.
struct TImporterClass {
    TExportType ExportType;
    std::vector<TImportingObjectType> ImportTypes;
    std::function<std::unique_ptr<TAbstObjImporter>(TImporter&)> Make;
};
using TImporterCatalogue = std::vector<TImporterClass>;

class TImporter {
public:
    using TImportProgressEvent = std::function<void(TImporter&, TImportingObjectHolder*)>;

    // The catalogue of the run (the packet importer is always there).
    explicit TImporter(const TExchangeContext& context, TImporterCatalogue catalogue = {});
    ~TImporter(); // commits what MakeImport wrote
    TImporter(const TImporter&) = delete;
    TImporter& operator=(const TImporter&) = delete;

    void LoadFile(const QString& fileName, TExportType mainObjectType);
    QByteArray LoadBlob(const QString& blobFileName) const;
    bool CheckBeforeImporting(QString& msg);
    bool IsAllObjectsHasAssignedAction();
    // Gives every used object still without a decision the action "add as
    // new" (what an import without the wizard does); returns their count.
    int AddUndecidedAsNew();
    void MakeImport();
    void FindByNames(bool forceSilentMode);
    QString GetNameFromXML(const TXMLNameCollectionType_ct& names);
    TImportingObjectHolder* NewImportingObject(TImportingObjectType type, int id);
    TAbstObjImporter* GetImporterByImportObjectType(TImportingObjectType type) const;
    TImportingObjectList& GetImportingObjectsList(TImportingObjectType type);
    void GetImportingObjectsTypesList(std::vector<TImportingObjectType>& list) const;

    TAbstObjImporter& GetImporterByExportType(TExportType type);
    TAbstObjImporter& GetImporterByImportType(TImportingObjectType type);
    // The INTERNAL_GUID of the synonym row of that GUID; null for none or the zero GUID.
    QUuid GetSynonymGUID(const QUuid& srcGUID);
    void AddSynonym(const QUuid& externalGUID, const QUuid& internalGUID);
    // Drops what the importers read of the database for the matching.
    void ForgetDatabaseIndexes();
    void BuildUsedObjectsList();
    void MarkUsedListsStale() { FNeedToBuildUsedObjectsList = true; }

    const std::vector<std::unique_ptr<TAbstObjImporter>>& Importers() const { return FImporterList; }
    TAbstObjImporter* RootImporter() const { return FRootImporter; }
    TAbstObjImporter* PacketImporter() const { return FPacketImporter; }
    TXMLPacketHeaderType PacketHeader() const { return FPacketHeader; }
    // The import's statements on the database and its one transaction.
    IImportStore& Store() const { return *FStore; }
    TFbTransaction& Transaction() const { return FStore->Transaction(); }
    TFbDatabase* Database() const { return FContext.Db; }
    TParamStore& Parameters() { return FParameters; }
    const TExchangeContext& Context() const { return FContext; }
    bool SilentMode() const { return FSilentMode; }
    void SetSilentMode(bool v) { FSilentMode = v; }
    bool LoadingMode() const { return FLoadingMode; }
    const TPbqReader& Package() const;

    TImportProgressEvent OnProgress;
    // A message the wizard shows (a name found outside loading).
    std::function<void(const QString&)> OnMessage;

private:
    void AddUsedObject(TImportingObjectHolder* holder);
    // Refuses a package in which two objects of one kind carry one GUID
    // (the second would be taken for the first).
    void RequireOneIDPerGUID() const;
    void InitHomeGroupParameters();
    TAbstObjImporter& MakeImporter(const TImporterClass& cls);

    TExchangeContext FContext;
    std::unique_ptr<TPbqReader> FZipFile;
    std::unique_ptr<IImportStore> FStore;
    std::vector<std::unique_ptr<TAbstObjImporter>> FImporterList;
    TImporterCatalogue FAvailabelImporterList;
    TAbstObjImporter* FRootImporter = nullptr;
    std::map<TExportType, TAbstObjImporter*> FIndexOfUsedImportersByExportType;
    std::map<TImportingObjectType, TAbstObjImporter*> FIndexOfUsedImportersByImportType;
    IStoredQuery FAddSynonymSQL;
    // OBJECT_SYNONYMS read once (EXTERNAL_GUID to INTERNAL_GUID).
    bool FSynonymsRead = false;
    QHash<QUuid, QUuid> FSynonyms;
    TXMLPacketHeaderType FPacketHeader;
    TAbstObjImporter* FPacketImporter = nullptr;
    bool FNeedToBuildUsedObjectsList = true;
    std::set<QUuid> FGlobalUsedObjIdx;
    TParamStore FParameters;
    bool FSilentMode = false;
    bool FLoadingMode = false;
    bool FBuildingUsedLists = false;
    bool FLoaded = false; // LoadFile went through
};
