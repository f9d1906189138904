#pragma once
// TdmAbstDict: the data module behind every object-dictionary window. It
// holds one loaded dictionary and shows a slice of its objects in one
// in-memory table: the objects of the current group and of its sub-groups,
// optionally narrowed by a find text. It translates between rows and
// objects, makes new objects and copies, attaches accepted ones, deletes,
// moves an object in the dictionary-wide order, and saves or reloads the
// whole dictionary on its own transaction.
//
// A concrete module names its dictionary, object class, key and naming
// fields, adds its columns to mdsDct and fills one row from one object:
//
//   class TdmUnitsDict : public TdmAbstDict {
//   public:
//       explicit TdmUnitsDict(const TAppContext& context) : TdmAbstDict(context) { mdsDct.AddField("UNIT_ID", ftInteger); ... }
//   protected:
//       TBaseDct* GetDct() const override { return ...; }
//       void FillDctDSRecord(TAbstDctObject* o, bool refresh) override { ... }
//       ...
//   };
//
// The module shows nothing: refusals are raised (EDctObjectInUse), and the
// window that called shows them.

#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "platform/base/Exceptions.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class TAppContext;
struct TBrowserHost;
class TFbTransaction;

// The database refused to delete an object that other rows refer to.
PABULON_EXCEPTION_CLASS(EDctObjectInUse, EInputRefused)

class TdmAbstDict : public QObject {
    Q_OBJECT
public:
    // The module works in the context of the window it serves.
    explicit TdmAbstDict(const TAppContext& context, QObject* owner = nullptr);
    ~TdmAbstDict() override;

    // Makes a module of class T and runs its initialisation.
    template <class T, class... A>
    static std::unique_ptr<T> Create(A&&... args)
    {
        auto module = std::make_unique<T>(std::forward<A>(args)...);
        module->Init();
        return module;
    }

    // ---- Properties
    const TAppContext& Context() const { return FContext; }
    // What the module asks of the program (its database, the variables, the event log).
    const TBrowserHost& Host() const;
    TBaseDct* Dct() const { return FDct; }
    TDataSource* DctDS() const { return FDctDS; }
    TDataSet* Table() const { return FDctDS ? FDctDS->DataSet() : nullptr; }
    TFbTransaction* Tran() const { return FTran.get(); }
    TAbstDctObjectTree* Tree() const { return FTree; }
    QString KeyField() const { return GetKeyField(); }
    QString NamingField() const { return FNamingField; }
    int CurrGroupID() const { return FCurrGroupID; }
    void SetCurrGroupID(int id);
    TAbstDctObject* CurrDctObj() const { return GetCurrDctObj(); }
    int CurrDctObjID() const { return GetCurrDctObjID(); }
    // Makes the row of that object current (nothing when it is not shown).
    void SetCurrDctObjID(int id);
    const QString& FilterText() const { return FFilterText; }
    bool FillingDctDS() const { return FFillingDctDS; }
    // Called with the current object 400 ms after the current row changed.
    std::function<void(TAbstDctObject* current)> OnLoadDctObjSubObject;

    // ---- Operations
    virtual void Init();
    // Loads the dictionary when it is not loaded, then shows the group (0: all).
    void BuildData(int groupID);
    virtual void ReopenDctDS();
    virtual void FillDctDS(int groupID, const QString& filterText);
    void RefreshDctData(int groupID, const QString& filterText);
    void RefreshDctData(const QString& filterText) { RefreshDctData(FCurrGroupID, filterText); }
    void SortAndLocate(TDataSet* dataSet, const QString& keyField, const QString& sortFields);
    void SortDctDS() { SortAndLocate(Table(), KeyField(), {}); }

    // A new object: next to the current one (its group and place), else in
    // the group. Not in the dictionary yet.
    virtual std::unique_ptr<TAbstDctObject> GetNewDctObj(int groupID);
    // A new object with the properties of `source` (null: the current one);
    // null without a source.
    std::unique_ptr<TAbstDctObject> CopyDctObj(TAbstDctObject* source = nullptr);
    // Attaches an accepted object to the dictionary; with `rebuild` the
    // table is filled again on it.
    TAbstDctObject* AddDctObj(std::unique_ptr<TAbstDctObject> object, bool rebuild);
    // Writes the object's row again after it was edited.
    void RefreshDSRecord(TAbstDctObject* object);
    // The rows of these objects written again; the current row stays.
    void RefreshDSRecords(const std::vector<int>& ids);
    // Deletes the object (0: the current one) on the module's transaction
    // and drops its row. A refusal by other rows raises EDctObjectInUse;
    // any failure keeps the object and its row.
    virtual void DelDctObj(int id = 0);
    virtual bool CanDeleteDctObj(const TAbstDctObject* object) const;
    // Objects of the program (IDs 0 and above) change in developer mode only.
    virtual bool CanEditDctSysObject() const;

    bool CanMoveUp() const;
    bool CanMoveDown() const;
    void MoveUp();
    void MoveDown();

    // Writes the dictionary, commits and has what depends on it reloaded.
    virtual void Save();
    // Reloads the dictionary, dropping what was not saved.
    virtual void Cancel();

    // Fills `selection` with the keys of the ID list's rows (pre-marking
    // the objects a caller already uses in a picker).
    void SelectUsedDctObj(TDataSet* idList, const QString& keyField, std::vector<int>* selection);

    // The exchange packages. The writing and reading of a package belong to
    // the exchange subsystem (DctPackages.h); without them nothing happens
    // and the windows hide the commands. Saving asks to save the changes
    // first (when `saveFirst`), takes the objects `ids` or, without them,
    // those the user marks in a picker of the browser's own window class
    // (in the order marked), proposes a time-stamped file name in the
    // folder of "XMLPackageExportPath", stores the file chosen there and
    // writes the package under the wait window.
    virtual bool LoadFromXMLPackage(int importType, int groupID, bool saveFirst);
    virtual void SaveToXMLPackage(QWidget* browser, const std::vector<int>* ids, bool saveFirst);
    // The name of an exported object in the proposed file name: the
    // dictionary's object by default.
    virtual QString PackageObjectName(int id) const;
    // "<dictionary>_<object>_<time stamp>.pbq" for one object,
    // "<dictionary>(<count>)_<time stamp>.pbq" for several.
    static QString PackageFileName(const QString& dictionaryName, const QString& objectName, int count);

    TMemTableEh mdsDct{QStringLiteral("mdsDct")};
    TDataSource dsDct;
    QTimer tmNavi;

protected:
    // "…все внесенные изменения будут сохранены. Продолжить?"; Yes saves.
    bool AskToSaveFirst();
    // ---- What a concrete module supplies
    virtual TBaseDct* GetDct() const = 0;
    virtual const CAbstDctObjClass& GetDctObjClass() const = 0;
    virtual QString GetKeyField() const = 0;
    virtual QString GetNamingField() const = 0;
    virtual QString GetSortField() const { return QStringLiteral("SEQUENCE_ID"); }
    virtual TDataSource* GetDataSource() { return &dsDct; }
    virtual bool IsDctObjFilteredOut(const TAbstDctObject*) const { return false; }
    // Writes one object into the table's current row (refresh: an existing row).
    virtual void FillDctDSRecord(TAbstDctObject* object, bool refresh) = 0;
    // The dictionaries that depend on this one reload after a save.
    virtual void ReloadDependentDictionaries();

    virtual TAbstDctObject* GetCurrDctObj() const;
    virtual int GetCurrDctObjID() const;

private:
    void AddDctObjToDS(TAbstDctObject* object);
    TAbstDctObject* GetNeighbourObj(bool next) const;
    void DctDSAfterScroll();
    void NaviTimerFired();
    void StartTransaction();

    const TAppContext& FContext;
    TBaseDct* FDct = nullptr;
    TDataSource* FDctDS = nullptr;
    TOwnDctTransaction FTran{nullptr, nullptr};
    QString FNamingField;
    int FCurrGroupID = 0;
    QString FFilterText;
    TAbstDctObjectTree* FTree = nullptr;
    bool FFillingDctDS = false;
};
