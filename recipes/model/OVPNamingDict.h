#pragma once
// TOVPNamingDict: the names of the cost items from which the rows of the
// selling-price sheets are named (the view V_OVP_ALG_VAL_NAMING): a key
// and a name each, unique regardless of letter case. Changes stay in memory
// and are remembered (deleted, given another name, created) until Save
// writes them in one transaction; Cancel reads the stored names again.
//
// A save that fails is rolled back, keeps the changes for another try and
// raises EOVPNamingSaveError, so that no window reports it as done.
//
// The names are kept by a storage (the database's: TOVPNamingDbStorage,
// recipes/data/OVPNamingDbStorage.h).
//
//   TOVPNamingDict names(std::make_unique<TOVPNamingDbStorage>(db));
//   names.Load();
//   int id = names.CreateNew("Доставка");    // EOVPNamingError for a name present
//   names.Save();

#include "platform/base/Exceptions.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

PABULON_EXCEPTION_CLASS(EOVPNamingError, Exception)
PABULON_EXCEPTION_CLASS(EOVPNamingSaveError, Exception)

struct TOVPRec {
    int ID = 0;
    QString Name;
};

// Where the names are kept.
class IOVPNamingStorage {
public:
    virtual ~IOVPNamingStorage() = default;
    // The names as stored, by key.
    virtual std::map<int, QString> Load() = 0;
    // The key of a new name, from OVP_ALG_VAL_NAMING_GEN (negative outside
    // database developer mode).
    virtual int NewID() = 0;
    // The delivered names (positive keys) may be changed: the database is
    // in developer mode. None by default.
    virtual bool DeveloperMode() const { return false; }
    // Deletes, renames and inserts, in this order, in one transaction: all
    // of it or, raising, nothing.
    virtual void Save(const std::vector<int>& deleted, const std::vector<TOVPRec>& renamed,
                      const std::vector<TOVPRec>& inserted) = 0;
};

class TOVPNamingDict {
public:
    explicit TOVPNamingDict(std::unique_ptr<IOVPNamingStorage> storage) : FStorage(std::move(storage)) {}
    // The names as stored now.
    static std::unique_ptr<TOVPNamingDict> Loaded(std::unique_ptr<IOVPNamingStorage> storage);

    void Load();
    void Cancel() { Load(); }
    // A new entry (the key from OVP_ALG_VAL_NAMING_GEN: negative outside
    // database developer mode); its key.
    int CreateNew(const QString& name);
    void Delete(int id);
    void EditValue(int id, const QString& name);
    void Save();

    // The delivered names may be changed (its storage's developer mode).
    bool DeveloperMode() const { return FStorage->DeveloperMode(); }
    bool Contains(int id) const { return FItems.count(id) > 0; }
    // The name of a key, empty for none.
    QString Name(int id) const;
    bool TryGetName(int id, QString& name) const;
    // Whether another entry than `exceptID` has the name (letter case ignored).
    bool HasName(const QString& name, int exceptID = 0) const;
    // The entries by key.
    const std::map<int, QString>& Items() const { return FItems; }
    bool Modified() const { return !FDeleted.empty() || !FInserted.empty() || !FUpdated.empty(); }

private:
    void CheckName(const QString& name, int id) const;

    // The entries of `ids` the dictionary holds.
    std::vector<TOVPRec> Entries(const std::vector<int>& ids) const;

    std::unique_ptr<IOVPNamingStorage> FStorage;
    std::map<int, QString> FItems;
    std::vector<int> FDeleted, FInserted, FUpdated;
};
