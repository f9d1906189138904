/*
 * Reads the value names into a map by key and writes back three separate lists of changes: keys
 * deleted, names changed and names added. Save applies all three on one transaction, so they are
 * stored together or not at all. Keys for added names come from NewID and must already be in the
 * records that Save receives.
 */
#include "recipes/data/OVPNamingDbStorage.h"

#include "core/database/QueryHelpers.h"

std::map<int, QString> TOVPNamingDbStorage::Load()
{
    std::map<int, QString> items;
    const auto tran = CreateReadCommittedTransaction(FDb);
    TFbQuery q(FDb, tran.get());
    q.SetSQL(QStringLiteral("select OAVN_ID, OAVN_NAME  from v_ovp_alg_val_naming order by oavn_name"));
    q.ExecQuery();
    while (!q.Eof()) {
        // The map is ordered by key, not by name as the query is; emplace keeps the first row if a
        // key came twice.
        items.emplace(q.FieldByName(QStringLiteral("OAVN_ID")).AsInteger(), q.FieldByName(QStringLiteral("OAVN_NAME")).AsString());
        q.Next();
    }
    tran->Commit();
    return items;
}

bool TOVPNamingDbStorage::DeveloperMode() const { return DBDeveloperMode(FDb); }

int TOVPNamingDbStorage::NewID()
{
    return static_cast<int>(GetNewID(FDb, QStringLiteral("OVP_ALG_VAL_NAMING_GEN"), 1));
}

// Deletions run first, then renames, then insertions, so a name given up by one step can be taken
// by a later one.
void TOVPNamingDbStorage::Save(const std::vector<int>& deleted, const std::vector<TOVPRec>& renamed,
                               const std::vector<TOVPRec>& inserted)
{
    const auto tran = CreateReadCommittedTransaction(FDb);
    try {
        TFbQuery q(FDb, tran.get());
        q.SetSQL(QStringLiteral("delete from v_ovp_alg_val_naming where OAVN_ID=?p"));
        for (const int id : deleted) {
            q.SetParam(0, id);
            q.ExecQuery();
        }
        q.SetSQL(QStringLiteral("update v_ovp_alg_val_naming set OAVN_NAME=?p1 where OAVN_ID=?p2"));
        for (const TOVPRec& entry : renamed) {
            q.SetParam(0, entry.Name);
            q.SetParam(1, entry.ID);
            q.ExecQuery();
        }
        q.SetSQL(QStringLiteral("Insert into v_ovp_alg_val_naming (OAVN_ID, OAVN_NAME)  Values(?p1,?p2)"));
        for (const TOVPRec& entry : inserted) {
            q.SetParam(0, entry.ID);
            q.SetParam(1, entry.Name);
            q.ExecQuery();
        }
        tran->Commit();
    } catch (...) {
        // The error may come when the transaction has already ended, so it is rolled back just
        // while active.
        if (tran->Active())
            tran->Rollback();
        throw;
    }
}

std::unique_ptr<TOVPNamingDict> LoadedOVPNamingDict(TFbDatabase* db)
{
    return TOVPNamingDict::Loaded(std::make_unique<TOVPNamingDbStorage>(db));
}
