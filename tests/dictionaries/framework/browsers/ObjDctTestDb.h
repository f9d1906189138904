#pragma once
// An object dictionary over the browser tests' tables: items (TEST_DCT)
// with GUIDs in groups (TEST_GRP), loaded into the dictionary model, with
// its data module, its property dialog and both dictionary windows. The
// items of the users have negative keys (-1 Шрот, -2 Жмых in Зерно, -3
// Премикс in Пшеница); -1 is used by a document (TEST_USE).

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/DictWindows.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/storage/GroupTable.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include <QLabel>
#include <QLineEdit>

namespace browser_test {

class TItemObj : public TAbstDctObject {
public:
    TItemObj(TBaseDct* owner, TFbDatabase* db = nullptr) : TAbstDctObject(owner), FDb(db) {}
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    void AssignProperties(const TAbstDctObject& source) override;
    void Read(TFbQuery& q);
    QString ExternalID;

private:
    TFbDatabase* FDb;
};

class TItemDct : public TAbstDct<TItemObj, TDctObjectGroup<TItemObj>> {
public:
    TItemDct(TFbDatabase* db, TFbTransaction* tran);
    void Load(TFbTransaction* tran) override;
    QString DctName() const override { return QStringLiteral("TItemDct"); }
    int Loads = 0;

private:
    const TAppContext FApp{}; // its own, without a database (it reads FDb)
    TFbDatabase* FDb;
};

class TdmItems : public TdmAbstDict {
    Q_OBJECT
public:
    TdmItems(const TAppContext& context, TItemDct* dct);

protected:
    TBaseDct* GetDct() const override { return FItems; }
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("ITEM_ID"); }
    QString GetNamingField() const override { return QStringLiteral("ITEM_NAME"); }
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;

private:
    TItemDct* FItems;
};

// The property dialog: name (required), short name (required), external key.
class TfmItemEditor : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmItemEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew);
    QLabel* lblName;
    QLineEdit* edName;
    QLabel* lblShort;
    QLineEdit* edShort;
    QLineEdit* edtExternalID;

protected:
    void ClearRequiredFields() override;
    void LoadObjToControls() override;
    void SaveControlsToObj() override;
    bool IsKeptEditable(const QObject* component) const override { return component == edtExternalID; }
};

class TfmObjItems : public TfmAbstDict {
    Q_OBJECT
public:
    explicit TfmObjItems(const TBrowserArgs& args);
    static inline TItemDct* Items = nullptr;
    std::vector<int> Changed;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override { return EditorClass<TfmItemEditor>(); }
    QString GetDictionaryName() const override { return QStringLiteral("Тестовые позиции"); }
    void CurrDctObjChanged(TAbstDctObject* object) override { Changed.push_back(object ? object->ID() : 0); }
};

class TfmObjGroups : public TfmAbstGroupDict {
    Q_OBJECT
public:
    explicit TfmObjGroups(const TBrowserArgs& args);
    static inline TItemDct* Items = nullptr;
    static inline bool LogChanges = false;
    std::vector<QString> Drags;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override { return EditorClass<TfmItemEditor>(); }
    QString GetDictionaryName() const override { return QStringLiteral("Тестовые группы"); }
    bool LogsObjectChanges() const override { return LogChanges; }
    QString GetCurrentObjectInfo(const QString&, const QString&) const override;
    void StartDrag(QWidget*, QMimeData* data) override;
};

struct TLoggedEvent {
    QString Message;
    QString Context;
    int Type;
};

class ObjDctTest : public BrowserDbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A name in TEST_DCT as another connection sees it (empty: no row).
    QString Stored(int key) { return StoredName(key); }
    int StoredGroup(int key);
    int StoredSeq(int key);

    std::unique_ptr<TFbTransaction> DctTran;
    std::unique_ptr<TItemDct> Items;
    std::vector<TLoggedEvent> Logged;
};

} // namespace browser_test
