#pragma once
// The statements of the schema editor and its dialogs: the stored schemas
// (list, read, insert with a new key, update by name, rename, delete,
// activate), the figures and hint texts of the dosing-unit and mixer
// models, the raw groups and the groups a dosing-unit model takes. Every
// statement runs on the transaction it is handed; the caller commits.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TTechSchemaListRow {
    int ID = 0;
    QString Name;
    QDateTime CDate;
    bool Active = false;
};

struct TTechModelFigures {
    QString Name;
    QString Description; // the model's kind
    double A = 0; // dosing unit: error limit; mixer: uniformity
    double B = 0; // dosing unit: smallest dose; mixer: capacity
    double C = 0; // dosing unit: largest dose
};

struct TRawGroupRow {
    int ID = 0;
    QString Name;
};

class TTechSchemaEditStore {
public:
    TTechSchemaEditStore(TFbDatabase* db, TFbTransaction* tran) : FDb(db), FTran(tran) {}

    std::vector<TTechSchemaListRow> ListSchemas();
    int CountSchemas();
    std::optional<QByteArray> ReadData(int schemaID);
    QString ReadName(int schemaID);
    int CountByName(const QString& name);
    // The active schema's key (0 when none), making one the only active
    // one, and the newest schema made active when none is.
    int ActiveSchemaID();
    void Activate(int schemaID);
    int EnsureOneActive();
    // A new row keyed by the negated next value of the schemas' generator,
    // made now; returns its key.
    int Insert(const QString& name, const QByteArray& data);
    void UpdateDataByName(const QString& name, const QByteArray& data);
    void Rename(int schemaID, const QString& name);
    void Delete(int schemaID);

    // The model's figures, none when there is no such model.
    std::optional<TTechModelFigures> DozatorModel(int modelID);
    std::optional<TTechModelFigures> MixerModel(int modelID);
    // The figures of the model of that name (the defaults of a new element).
    std::optional<TTechModelFigures> DozatorByName(const QString& name);
    std::optional<TTechModelFigures> MixerByName(const QString& name);

    std::vector<TRawGroupRow> RawGroups();
    // The raw groups the dosing-unit model takes (its own and their
    // sub-groups).
    std::vector<int> AllowedRawGroups(int dozatorModelID);

private:
    TFbDatabase* FDb;
    TFbTransaction* FTran;
};

// A read-committed transaction of its own with the store on it; rolled
// back unless committed.
class TTechSchemaEditSession {
public:
    explicit TTechSchemaEditSession(TFbDatabase* db);
    ~TTechSchemaEditSession();
    TTechSchemaEditSession(const TTechSchemaEditSession&) = delete;
    TTechSchemaEditSession& operator=(const TTechSchemaEditSession&) = delete;
    TTechSchemaEditStore& Store() { return *FStore; }
    void Commit();

private:
    std::unique_ptr<TFbTransaction> FTran;
    std::unique_ptr<TTechSchemaEditStore> FStore;
};
