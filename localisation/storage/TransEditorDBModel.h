#pragma once
// The per-language texts of the database as the database text editor sees
// them: every table whose name contains LNG (one row per owning row and
// language, keyed by the owning row's key column and LANG_ID), its text
// columns, the texts of each column in the base language ("native" texts)
// and their translations, read per language when first needed and changed
// in memory until a save.
//
//   TPBQTableLngDict model(db, 1);      // base language Russian
//   model.SetLangIDTo(2);
//   model.Reload();                     // tables, columns, native texts
//   TDataField* f = model.Field("QLT_DICT_LNG", "QLT_NAME");
//   f->LoadTranslations(2);
//   f->GetNativeValueByID(7)->Texts().Ensure(2, true).SetValue("Protein");
//
// A save writes modified translations with "update or insert" in the
// caller's transaction. A text that the database refuses as a duplicate of
// a unique column or as a missing required value is written again with a
// numbered prefix ("##1#text"); the first refusal that a prefix cannot
// mend stops the save with the database's message (ETransSaveError), and
// the caller rolls back. What the save wrote is kept in a journal that the
// caller applies only after its commit succeeded, so that a failed save
// leaves every translation as it was, still marked modified.
//
// Table and column names come from the database's catalogue and are quoted
// when they are put into statements; texts and keys are always bound.

#include "platform/base/Exceptions.h"
#include "localisation/Translator.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TFbDatabase;
class TFbQuery;
class TFbTransaction;
class TDataField;
class TMultilangText;
class TNativeValue;
class TTableFieldList;
class TTableLngDict;

// A save that failed: the database's message (empty when the scope is not
// in the model).
PABULON_EXCEPTION_CLASS(ETransSaveError, Exception)

class TTransText {
public:
    TTransText(TMultilangText* owner, int langID) : FOwner(owner), FLangID(langID) {}
    int LangID() const { return FLangID; }
    const QString& Value() const { return FValue; }
    // A different text marks the translation modified; it is cut to the
    // column's length (a column without a declared length cuts nothing).
    void SetValue(const QString& text);
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }
    TMultilangText* Owner() const { return FOwner; }

    // The duplicate prefix "##<n>#" anywhere in the text.
    static bool HasPrefixDuplicateTrans(const QString& text);
    // The text after the prefix, or the text when it carries none.
    static QString StripDuplicatePrefix(const QString& text);
    static QString MakeDuplicatePrefix(int number);
    // The prefix of `number` before the text without its own prefix.
    static QString GetUniqueTransText(int number, const QString& text);

private:
    friend class TTransSaveJournal;
    TMultilangText* FOwner;
    int FLangID;
    QString FValue;
    bool FModified = false;
};

// The translations of one native text, by language.
class TMultilangText {
public:
    explicit TMultilangText(TNativeValue* owner) : FOwner(owner) {}
    TNativeValue* Owner() const { return FOwner; }
    bool Loaded() const { return FLoaded; }
    void SetLoaded() { FLoaded = true; }
    // The translation in a language, or none.
    TTransText* Find(int langID) const;
    // The translation in a language, created when missing (created ones are
    // marked modified when asked).
    TTransText& Ensure(int langID, bool markCreatedModified);
    const std::map<int, std::unique_ptr<TTransText>>& Items() const { return FItems; }
    // 0: a translation in any language is modified; else that language's.
    bool IsModified(int langID) const;
    // Reads the row's translation in a language (0: every language of the
    // list) from the database, not modified; a row the table lacks and a
    // translation edited but not saved yet stay as they are.
    void Reload(int langID, const TLangDct* langDct);

private:
    TNativeValue* FOwner;
    std::map<int, std::unique_ptr<TTransText>> FItems;
    bool FLoaded = false;
};

// One base-language text of one row: the row's key and the trimmed text.
class TNativeValue {
public:
    TNativeValue(TDataField* owner, int keyID, QString value)
        : FOwner(owner), FKeyID(keyID), FValue(std::move(value)), FTexts(this) {}
    TDataField* Owner() const { return FOwner; }
    int KeyID() const { return FKeyID; }
    const QString& Value() const { return FValue; }
    TMultilangText& Texts() { return FTexts; }
    const TMultilangText& Texts() const { return FTexts; }

private:
    TDataField* FOwner;
    int FKeyID;
    QString FValue;
    TMultilangText FTexts;
};

// What a save wrote, applied to the translations once the transaction is
// committed: the written text, not modified.
class TTransSaveJournal {
public:
    void Add(TDataField* field, int keyID, int langID, const QString& text, bool cutToLength);
    void Apply();
    bool IsEmpty() const { return FWrites.empty(); }
    // A row of the field's table was written in the language in this save.
    bool WroteRow(const TDataField* field, int keyID, int langID) const;

private:
    struct TWrite {
        TDataField* Field;
        int KeyID, LangID;
        QString Text;
        bool Cut;
    };
    std::vector<TWrite> FWrites;
};

// One text column of a language table.
class TDataField {
public:
    TDataField(TFbDatabase* db, TTableFieldList* owner, QString tableName, QString fieldName, int maxLength, bool isUnique);
    virtual ~TDataField();
    TDataField(const TDataField&) = delete;
    TDataField& operator=(const TDataField&) = delete;

    const QString& TableName() const { return FTableName; }
    const QString& FieldName() const { return FFieldName; }
    TTableFieldList* Owner() const { return FOwner; }
    TFbDatabase* Database() const { return FDB; }
    int FieldMaxLength() const { return FFieldMaxLength; }
    bool IsUnique() const { return FIsUnique; }
    bool Loaded() const { return FLoaded; }

    // Reads the native texts (rows of the base language whose text is not
    // blank), one per row key.
    void Reload();
    const std::vector<std::unique_ptr<TNativeValue>>& NativeValues() const { return FNatives; }
    TNativeValue* GetNativeValueByID(int keyID) const;
    TNativeValue* GetNativeValueByText(const QString& text) const;
    // Reads, in one statement, the translations in a language of every
    // native text that has none in memory yet.
    void LoadTranslations(int langID);
    // The text to store for a row: in a unique column a text another row
    // already has in that language gets the first free "##<n>#" prefix.
    QString GetTransTextToDB(int keyID, int langID, const QString& text) const;
    // With a native text: its modified flag in the language; without: any
    // native text of the column modified.
    bool IsModified(const TNativeValue* native, int langID) const;

    // Writes the modified translations of one row (keyID) or of every row
    // (0) in one language or every language (0) in the transaction; raises
    // ETransSaveError at the first failure. What was written goes to the journal.
    virtual void Save(TFbTransaction& tr, int langID, int keyID, TTransSaveJournal& journal);

    // The statement that reads one row's translation in a language.
    TFbQuery& TranslationQuery();

protected:
    // The rows a save covers: the one with the key (none: the save fails) or all.
    std::vector<TNativeValue*> RowsToSave(int keyID) const;
    // "column" quoted for a statement.
    static QString Quoted(const QString& name);
    // The database refused a text as a duplicate of another row's.
    static bool IsDuplicateRefusal(const QString& message);
    // The database's refusal names this column (as a whole word).
    static bool MessageNamesColumn(const QString& message, const QString& column);
    static constexpr int kMaxAttempts = 10000;

private:
    void WriteTranslation(TFbQuery& stmt, const TNativeValue& native, const TTransText& trans, TTransSaveJournal& journal);

    TFbDatabase* FDB;
    TTableFieldList* FOwner;
    QString FTableName;
    QString FFieldName;
    int FFieldMaxLength;
    bool FIsUnique;
    bool FLoaded = false;
    std::vector<std::unique_ptr<TNativeValue>> FNatives;
    QHash<int, TNativeValue*> FByKey;
    std::unique_ptr<TFbQuery> FTranslationQuery;
};

// The whole-row save of the tables whose rows must be written with all
// their texts at once (QLT_DICT_LNG, PROD_KINDS_LNG): one language at a
// time, the model's target language when asked for all.
class TPBQDataField : public TDataField {
public:
    using TDataField::TDataField;
    void Save(TFbTransaction& tr, int langID, int keyID, TTransSaveJournal& journal) override;
};

// The text columns of one language table, in name order.
class TTableFieldList {
public:
    // Finds the key column (the first column of domain ID other than LANG_ID).
    TTableFieldList(TFbDatabase* db, TTableLngDict* owner, QString tableName);
    virtual ~TTableFieldList();
    TTableFieldList(const TTableFieldList&) = delete;
    TTableFieldList& operator=(const TTableFieldList&) = delete;

    const QString& TableName() const { return FTableName; }
    const QString& KeyFieldName() const { return FKeyFieldName; }
    TTableLngDict* Owner() const { return FOwner; }
    bool Loaded() const { return FLoaded; }

    // Reads the text columns (every column whose domain is not ID) with
    // their lengths and uniqueness, and their native texts.
    void Reload();
    const std::vector<std::unique_ptr<TDataField>>& Fields() const { return FFields; }
    TDataField* Field(const QString& fieldName) const;

protected:
    virtual std::unique_ptr<TDataField> CreateDataField(const QString& fieldName, int maxLength, bool isUnique);
    TFbDatabase* FDB;

private:
    TTableLngDict* FOwner;
    QString FTableName;
    QString FKeyFieldName;
    bool FLoaded = false;
    std::vector<std::unique_ptr<TDataField>> FFields;
};

class TPBQTableFieldList : public TTableFieldList {
public:
    using TTableFieldList::TTableFieldList;

protected:
    std::unique_ptr<TDataField> CreateDataField(const QString& fieldName, int maxLength, bool isUnique) override;
};

// Every language table of the database, in name order.
class TTableLngDict {
public:
    TTableLngDict(TFbDatabase* db, int langIDFrom);
    virtual ~TTableLngDict();
    TTableLngDict(const TTableLngDict&) = delete;
    TTableLngDict& operator=(const TTableLngDict&) = delete;

    TFbDatabase* Database() const { return FDB; }
    int LangIDFrom() const { return FLangIDFrom; }
    void SetLangIDFrom(int langID) { FLangIDFrom = langID; }
    bool Loaded() const { return FLoaded; }

    // Rebuilds everything from the database (all edits are dropped).
    void Reload();
    const std::vector<std::unique_ptr<TTableFieldList>>& Tables() const { return FTables; }
    TTableFieldList* Table(const QString& tableName) const;
    TDataField* Field(const QString& tableName, const QString& fieldName) const;

protected:
    virtual std::unique_ptr<TTableFieldList> CreateTableFieldList(const QString& tableName);

private:
    TFbDatabase* FDB;
    int FLangIDFrom;
    bool FLoaded = false;
    std::vector<std::unique_ptr<TTableFieldList>> FTables;
};

class TPBQTableLngDict : public TTableLngDict {
public:
    using TTableLngDict::TTableLngDict;
    // The language a whole-row save writes when asked for all languages.
    int LangIDTo() const { return FLangIDTo; }
    void SetLangIDTo(int langID) { FLangIDTo = langID; }

protected:
    std::unique_ptr<TTableFieldList> CreateTableFieldList(const QString& tableName) override;

private:
    int FLangIDTo = 0;
};

// Runs a save in a read-committed transaction of its own: committed when it
// ends, rolled back when it raises ETransSaveError or the database refuses
// a read or the commit. Nothing, or the refusal's message (empty when the
// scope is not in the model).
std::optional<QString> SaveInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tr)>& save);

// Machine translation of the native texts of one column (or one row of it)
// into a target language; the results go into the model as modified
// translations, made unique where the column requires it.
class TDBTranslator : public TTranslator {
public:
    using TTranslator::TTranslator;
    using TTranslator::Translate;
    // True when translated (or when the table or column is not in the model:
    // nothing to do); false when the list translation reports failure.
    bool Translate(int transSysID, int langIDTo, TTableLngDict& model, const QString& tableName,
                   const QString& fieldName, int nativeKeyID);
};
