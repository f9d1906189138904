#pragma once
// The database side of the application object: the working and the
// distribution connections, the database list, the configuration
// variables, the Firebird services engine, the upgrade switches and the
// tables whose keys come from generators.

#include "core/AbstApplication.h"
#include "core/Outcome.h"

#include <QString>
#include <memory>
#include <vector>

class TdmAbstApp;
class TISCEngine;
class TAppDataBasesList;
class TDBAttributesList;

// A table whose integer key is fed by a generator (TableName + "_GEN"
// unless GenName is given).
class TTableWGenDescriptor {
public:
    TTableWGenDescriptor(QString tableName, QString keyField, QString genName = {}, qint64 keyBound = 0)
        : TableName(std::move(tableName)), KeyField(std::move(keyField)), GenName(std::move(genName)), KeyBound(keyBound)
    {}
    QString GeneratorName() const { return GenName.isEmpty() ? TableName + QStringLiteral("_GEN") : GenName; }
    QString TableName;
    QString KeyField;
    QString GenName;
    // Keys of a larger magnitude are pseudo keys no generator drew (0: none).
    qint64 KeyBound = 0;
};

class TAbstDBApplication : public TAbstApplication {
public:
    TAbstDBApplication();
    ~TAbstDBApplication() override;

    bool SingleInstanceOnly() override;
    void Create() override;
    void FetchInfo() override;
    // The final class appends its descriptors to TablesWGens.
    virtual void RegisterTablesWGens() {}
    // Whether the working database holds the program's tables; a failure
    // carries what to tell the user.
    virtual TOutcome CheckDBStructure() { return {}; }
    virtual void SetMainDBConnection(std::unique_ptr<TdmAbstApp> value);
    void SetGlobalDBConnection(std::unique_ptr<TdmAbstApp> value);

    // The signed-in program user and whether that user has full access
    // (atAllAccess) to a privilege. Until the security model supplies them:
    // user 1, with every right.
    virtual int CurrentUserID() { return 1; }
    virtual bool HasFullAccess(const QString& /*privilegeName*/) { return true; }

    // What the database upgrade asks of the final class. The upgrade command
    // "recalc_raw_dict_qlt" marks the raw materials' nutrient values for
    // recalculation; after the script the upgrade connects the database
    // for work once (SwitchToNewDB), which recalculates them.
    virtual void RecalcRawDictQlt(const QString& /*dictName*/) {}
    virtual bool NeedForFixupQuality() const { return false; }
    // Makes entry newIdx (-1: the current default) the working database, or
    // `connectString`, and prepares it for work.
    virtual void SwitchToNewDB(int /*newIdx*/, const QString& /*connectString*/ = {}) {}

    TdmAbstApp* dm() const { return FMainDBConnection.get(); }
    TdmAbstApp* MainDBConnection() const { return FMainDBConnection.get(); }
    TdmAbstApp* gdm() const { return FGlobalDBConnection.get(); }
    TdmAbstApp* GlobalDBConnection() const { return FGlobalDBConnection.get(); }
    // The configuration variables (VList) as the database-backed list.
    TDBAttributesList* DBVList() const;
    // The connect string of the database list's default entry.
    QString UserDBName() const;
    // On a first start (no database in the list) makes the working database
    // from the distribution database in `dataFolder` and registers it.
    TOutcome EnsureWorkingDatabase(const QString& dataFolder);

    bool DontRestoreDBOnError() const { return FDontRestoreDBOnError; }
    bool DontBackupDBFileOnDBUpgrade() const { return FDontBackupDBFileOnDBUpgrade; }
    bool DontDefragmentOnDBUpgrade() const { return FDontDefragmentOnDBUpgrade; }
    bool AllowStartSecondInstance() const { return FAllowStartSecondInstance; }

    QString DistDBName;
    std::unique_ptr<TISCEngine> IscEng;
    std::unique_ptr<TAppDataBasesList> DBList;
    QString DBIniFileName;
    std::vector<std::unique_ptr<TTableWGenDescriptor>> TablesWGens;

protected:
    std::unique_ptr<TdmAbstApp> FMainDBConnection;
    std::unique_ptr<TdmAbstApp> FGlobalDBConnection;
    bool FDontRestoreDBOnError = false;
    bool FDontBackupDBFileOnDBUpgrade = false;
    bool FDontDefragmentOnDBUpgrade = false;
    bool FAllowStartSecondInstance = false;
};
