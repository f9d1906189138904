#pragma once
// The model behind the import wizard: loads one exchange package through a
// new importer, refuses a package whose main kind does not fit the window
// the wizard was opened from, keeps the package's main objects in a table
// with a tick each (ticked objects are imported), the map of object types
// that still have objects not found in the database (one resolver page
// each), the package's information line, and runs the import. Everything
// reaches the database through the importer. Questions and warnings go
// through the prompt it is handed; it shows nothing itself.
//
// A load that fails leaves nothing of the package loaded before it: the
// table, the map and the main list are emptied before the new importer
// reads the file.

#include "core/Types.h"
#include "core/UserPrompt.h"
#include "exchange/import/Importer.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>

enum TObjHighlightType { ohtNone, ohtNestedRcp, ohtParentRcp };

// What the packet header says of the package; "не задано" for what it leaves empty.
class TPackageInfo {
public:
    QString ExportTime() const { return OrNotSet(FExportTime); }
    QString UserName() const { return OrNotSet(FUserName); }
    QString CompName() const { return OrNotSet(FCompName); }
    // The export time as it stands in the package (empty when none).
    const QString& RawExportTime() const { return FExportTime; }
    void Clear() { FExportTime.clear(), FUserName.clear(), FCompName.clear(); }
    void Fill(const TXMLPacketHeaderType& header);

private:
    static QString OrNotSet(const QString& text);
    QString FExportTime, FUserName, FCompName;
};

// Refused: the package holds no objects of the kind the window imports.
PABULON_EXCEPTION_CLASS(EPackageKindRefused, EImportError)

class TdmXMLImportWizard : public QObject {
public:
    // Makes the importer of one load (its catalogue and context are the caller's).
    using TImporterFactory = std::function<std::unique_ptr<TImporter>()>;
    using TBadImpObjectList = std::map<TImportingObjectType, TImportingObjectList*>;

    TdmXMLImportWizard(TImportingObjectTypeUI importingObjTypeUI, TImporterFactory makeImporter, TUserPrompt prompt,
                       QObject* parent = nullptr);
    ~TdmXMLImportWizard() override;

    // Loads the package and builds the table and the map. A failure throws
    // and leaves no package loaded.
    void BuildData(const QString& packageFileName);
    // The same file again into a new importer (after an import); the rows stay.
    void ReopenXMLPackage();

    TImportingObjectType GetMainImportType() const;
    // The window messages on which the open archives and dictionaries read
    // their lists again after the loaded package was imported: 1037 and
    // 1038 after programmes, 1038 after recipes, 1039 after anything else.
    std::vector<int> ImportedObjectsMessages() const;
    TImportingObjectHolder* CurrObj() const;
    bool ExistsObjToImport() const { return ImpObjCount() > 0; }
    int ImpObjCount() const;
    bool BadImpObjectsExists() const { return !FBadImpObjectList.empty(); }
    const TBadImpObjectList& BadImpObjectList() const { return FBadImpObjectList; }
    bool IsAllObjectsHasAssignedAction();
    bool CheckBeforeImporting(QString& msg);

    // Ticks (or clears) every row without the selection rules.
    void SelectAllObjListToImport(bool clearAll);
    // A decision a resolver page reported.
    void DoChangedActionBadObject(TImportingObjectHolder* badObj, TObjectAction oldAction, TObjectAction newAction);
    void SetObjHighlight(TObjHighlightType type);
    // Applies the decisions, new main objects going into the group, and
    // loads the package again; an exception leaves the database as it was.
    void MakeImport(int groupIDToImport);
    // The steps of the import's progress: one per ticked object and three more.
    int ProgressStepCount() const { return ImpObjCount() + 3; }

    bool IsLoadedPackage() const { return FIsLoadedPackage; }
    bool IsImportingObjects() const { return FIsImportingObjects; }
    void SetIsImportingObjects(bool v) { FIsImportingObjects = v; }
    bool ImportPerformed() const { return FImportPerformed; }
    bool IsObjHightlight() const { return FIsObjHightlight; }
    bool IsDataBuilding() const { return FDataBuilding > 0; }
    TImportingObjectTypeUI ImportingObjTypeUI() const { return FImportingObjTypeUI; }
    const TPackageInfo& PackageInfo() const { return FPackageInfo; }
    const QString& PackageFileName() const { return FPackageFileName; }
    TImporter* Importer() const { return FImporter.get(); }
    // The parameter of the importer that names the group of new main objects.
    static QString GroupParameterOf(TImportingObjectTypeUI kind);

    // After the user changed the ticks.
    std::function<void(TDataSet*)> OnImportObjectListChanged;
    // One step of the import's progress.
    std::function<void()> OnProgressStep;

    TMemTableEh mdsImpObjects{QStringLiteral("mdsImpObjects")};
    TDataSource dsObjects;

private:
    void LoadPackage();
    void CheckPackageKind() const;
    void Clear();
    void CreateFields();
    void FillRows();
    void RebuildBadImpObjectList();
    void SelChanged(TField* field, const QString& text);
    bool RowOfID(int id);
    void SetSel(int sel);
    TObjectAction TickedAction(const TImportingObjectHolder& h) const;

    TImportingObjectTypeUI FImportingObjTypeUI;
    TImporterFactory FMakeImporter;
    TUserPrompt FPrompt;
    std::unique_ptr<TImporter> FImporter;
    TImportingObjectList* FImpRootObjList = nullptr;
    TBadImpObjectList FBadImpObjectList;
    int FDataBuilding = 0;
    bool FIsLoadedPackage = false;
    bool FIsImportingObjects = false;
    QString FPackageFileName;
    TPackageInfo FPackageInfo;
    bool FImportPerformed = false;
    bool FIsObjHightlight = false;
};
