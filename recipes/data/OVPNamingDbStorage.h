#pragma once
// The names of the build-up values in the database (the view
// V_OVP_ALG_VAL_NAMING): what TOVPNamingDict loads and saves, each in a
// read-committed transaction of its own.
//
//   auto names = LoadedOVPNamingDict(db);

#include "recipes/model/OVPNamingDict.h"

class TFbDatabase;

class TOVPNamingDbStorage : public IOVPNamingStorage {
public:
    explicit TOVPNamingDbStorage(TFbDatabase* db) : FDb(db) {}

    std::map<int, QString> Load() override;
    int NewID() override;
    bool DeveloperMode() const override;
    // A failure rolls the transaction back and passes the error on.
    void Save(const std::vector<int>& deleted, const std::vector<TOVPRec>& renamed,
              const std::vector<TOVPRec>& inserted) override;

private:
    TFbDatabase* FDb;
};

// The names as stored now in `db`.
std::unique_ptr<TOVPNamingDict> LoadedOVPNamingDict(TFbDatabase* db);
