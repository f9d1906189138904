#pragma once
// The data module of the database text editor: the language tables of the
// database (TPBQTableLngDict) shown as three in-memory lists that the
// window's grids bind to: the tables, the text columns of the current
// table, and the native texts of the current column beside their
// translations into the target language. A typed translation goes into the
// model at once (made unique where the column requires it); saves run in a
// transaction of their own and mark the translations saved only after the
// commit; machine translation fills the model for one text, one column,
// one table or every table.
//
// The text list follows the column list once a burst of moves has settled
// (tmNaviTrans, 400 ms). No widgets and no messages here.

#include "localisation/storage/TransEditorDBModel.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QObject>
#include <QTimer>
#include <functional>

class TFbDatabase;
class TLangDct;

// How a save ended: Saved, or the database's message of the refusal that
// stopped it (empty when the scope is not in the model).
struct TTransSaveOutcome {
    bool Saved = true;
    QString Error;
};

class TdmTransEditorDB : public QObject {
    Q_OBJECT
public:
    // Base language 1; the model and the translator are made at once.
    TdmTransEditorDB(QObject* owner, TFbDatabase* db, TLangDct* langDct, int defaultTransSysID, int defaultLangIDTo,
                     TTranslationServices services = {});
    ~TdmTransEditorDB() override;

    // Reloads the model and refills the three lists (all edits are dropped).
    void BuildData();

    // Change markers; language 0 means the target language, an empty table
    // or column the current one.
    bool IsDataFieldChanged(int keyID, int langID, const QString& tableName, const QString& fieldName) const;
    bool IsFieldChanged(int langID, const QString& tableName, const QString& fieldName) const;
    bool IsTableChanged(int langID, const QString& tableName) const;
    // True unless a text in scope carries the duplicate prefix; language 0
    // means every language, an empty table every table, an empty column
    // every column, key 0 every row.
    bool CheckTransDuplicate(int langID, const QString& tableName, const QString& fieldName, int keyID,
                             bool onlyModified) const;
    // Saves in one transaction (language 0: every language); the scope
    // widens as in CheckTransDuplicate. Committed, or rolled back with
    // nothing changed in memory.
    TTransSaveOutcome SaveTranslation(int langID, const QString& tableName, const QString& fieldName, int keyID);
    // Machine translation into the target language (empty table: every
    // table, all of them tried); true when every part succeeded.
    bool Translate(const QString& tableName, const QString& fieldName, int nativeKeyID);
    // Sorts the field's dataset by it (marker 1 descending, else
    // ascending) and keeps the row with the same key current.
    void DoDataSort(TField* field, int sortMarker, const QString& keyFieldName);

    int LangIDFrom() const { return FLangIDFrom; }
    // A new base language reloads the model and the text list.
    void SetLangIDFrom(int langID);
    int LangIDTo() const { return FLangIDTo; }
    // A new target language refills the text list; 0 keeps the current one.
    void SetLangIDTo(int langID);
    int CurrTransSysID() const { return FTransSysID; }
    void SetCurrTransSysID(int id) { FTransSysID = id; }
    bool IsLoaded() const { return FIsLoaded; }
    TLangDct* LangDct() const { return FLangDct; }

    // The search of the text list: "NATIVE" or "TRANSLATED".
    QString FilterFieldName = QStringLiteral("NATIVE");
    const QString& FilterByNativeText() const { return FFilterByNativeText; }
    void SetFilterByNativeText(const QString& text);
    const QString& FilterByTransText() const { return FFilterByTransText; }
    void SetFilterByTransText(const QString& text);

    // Raised after the user changed a translation.
    std::function<void(QObject* sender)> OnChangeTransText;

    QString CurrTableName() const;
    QString CurrFieldName() const;
    QString CurrNativeText() const;
    int CurrKeyID() const;

    TPBQTableLngDict& Model() { return *FModel; }
    TDBTranslator& Translator() { return FTranslator; }

    TMemTableEh mdsTables{QStringLiteral("mdsTables")};
    TMemTableEh mdsFields{QStringLiteral("mdsFields")};
    TMemTableEh mdsTrans{QStringLiteral("mdsTrans")};
    TDataSource dsTables{&mdsTables};
    TDataSource dsFields{&mdsFields};
    TDataSource dsTrans{&mdsTrans};
    QTimer tmNaviTrans;
    void tmNaviTransTimer();
    // Refills the text list for the current table and column.
    void FillTransList();

private:
    void CreateFields();
    void FillTableList();
    void FillFieldList(const QString& tableName);
    void RefreshFilter(const QString& text);
    void TranslatedSetText(TField* field, const QString& text);
    void TranslatedValidate(TField* field);
    bool TranslateTable(const QString& tableName, const QString& fieldName, int key);
    void SaveTransInTran(TFbTransaction& tr, int langID, const QString& tableName, const QString& fieldName, int keyID,
                         TTransSaveJournal& journal);
    bool NativeHasDuplicate(const TNativeValue& native, int langID, bool onlyModified) const;
    bool FieldHasDuplicate(const TDataField& field, int langID, int keyID, bool onlyModified) const;

    TFbDatabase* FDB;
    TLangDct* FLangDct;
    std::unique_ptr<TPBQTableLngDict> FModel;
    TDBTranslator FTranslator;
    int FLangIDFrom = 1;
    int FLangIDTo;
    int FTransSysID;
    bool FIsLoaded = false;
    QString FFilterByNativeText;
    QString FFilterByTransText;
    // The column the text list shows (the column list may have moved on).
    QString FTransTable;
    QString FTransField;
};
