/*
 * Builds the database side of the application at start and takes it down at exit. Create reads the
 * command line switches, sets up the settings list and the engine, then has FetchInfo find the
 * program folder and load the database list that UserDBName and EnsureWorkingDatabase rely on. The
 * two connections are handed in through the setters and owned here. The destructor saves the
 * settings while the working connection is still open, and only then releases the objects.
 */
#include "core/database/DBApplication.h"

#include "core/AttributesList.h"
#include "core/CmdLine.h"
#include "core/database/DBConnection.h"
#include "core/database/DatabaseList.h"
#include "platform/system/HostInfo.h"
#include "core/database/ISCEngine.h"
#include "core/Logger.h"
#include "core/database/QueryHelpers.h"
#include "platform/system/SettingsStore.h"

#include <QFileInfo>

TAbstDBApplication::TAbstDBApplication() = default;

TAbstDBApplication::~TAbstDBApplication()
{
    // The settings of a working database are saved; a failed one is not
    // written to.
    if (FMainDBConnection && !FMainDBConnection->DBFailed() && FMainDBConnection->Connected() && VList) {
        // An exception leaving a destructor would terminate the program, so a failed save is only
        // logged.
        try {
            VList->Save(false);
        } catch (const std::exception& e) {
            if (Logger)
                Logger->WriteMessage(ExceptionMessage(e), CONFMSG_ERROR);
        }
    }
    // The connections go before the engine, whose client and credentials a connection takes by
    // default.
    VList.reset();
    FGlobalDBConnection.reset();
    FMainDBConnection.reset();
    IscEng.reset();
    DBList.reset();
    TablesWGens.clear();
}

bool TAbstDBApplication::SingleInstanceOnly()
{
    // Reads the switch itself, because FAllowStartSecondInstance is filled only in Create; the
    // answer is the same before and after that call.
    return !Start.CommandLine.HasSwitch(QStringLiteral("allow-start-second-instance"));
}

void TAbstDBApplication::Create()
{
    TAbstApplication::Create();
    // 1. The upgrade switches.
    const TCmdLine& cmd = Start.CommandLine;
    FDontDefragmentOnDBUpgrade = cmd.HasSwitch(QStringLiteral("dont-defragment")) || cmd.HasSwitch(QStringLiteral("do-not-defragment"));
    FDontRestoreDBOnError = cmd.HasSwitch(QStringLiteral("do-not-restore-db-on-error"));
    FDontBackupDBFileOnDBUpgrade = cmd.HasSwitch(QStringLiteral("do-not-backup-dbfile-on-upgrade"));
    FAllowStartSecondInstance = cmd.HasSwitch(QStringLiteral("allow-start-second-instance"));
    // 2. The database list file; "-dbcfg" without a value keeps "db.ini".
    DBIniFileName = QStringLiteral("db.ini");
    QString cfg;
    if (cmd.SwitchValue(QStringLiteral("dbcfg"), cfg) && !cfg.isEmpty())
        DBIniFileName = cfg;
    // 3, 4.
    VList = std::make_unique<TDBAttributesList>();
    // Whose the per-user settings are and whether the shared ones may be
    // changed: the signed-in user's.
    VList->CurrentUserID = [this] { return CurrentUserID(); };
    VList->MayChangeGlobals = [this] { return HasFullAccess(QStringLiteral("program_settings")); };
    IscEng = std::make_unique<TISCEngine>(this);
    // RegisterTablesWGens appends, so the list has to be empty first or a repeated Create would
    // double the descriptors.
    TablesWGens.clear();
    // 5, 6.
    RegisterTablesWGens();
    // Must come before DistDBName is put together, since it sets BinDir and gives it the trailing
    // "/".
    FetchInfo();
    // 7.
    DistDBName = BinDir + QStringLiteral("PabulonOvrant-GlobDB.fdb");
}

void TAbstDBApplication::FetchInfo()
{
    TAbstApplication::FetchInfo();
    BinDir.clear();
    TSettingsStore machine(TRegRoot::LocalMachine, true);
    if (machine.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\qel\\") + AppSignature()))
        BinDir = machine.ReadString(QStringLiteral("BinDirectory"));
    // A registered folder that no longer exists counts as none, and the program's own folder takes
    // its place.
    if (BinDir.isEmpty() || !QFileInfo::exists(BinDir))
        BinDir = StartupDir;
    if (!BinDir.endsWith(QLatin1Char('/')))
        BinDir += QLatin1Char('/');
    // The user's own list; the program folder's is the default of a first run.
    DBList = std::make_unique<TAppDataBasesList>(this, HostInfo::UserConfigDir(), QString(), StartupDir);
    ShowOutcome(DBList->ReadOutcome());
}

void TAbstDBApplication::SetMainDBConnection(std::unique_ptr<TdmAbstApp> value) { FMainDBConnection = std::move(value); }
void TAbstDBApplication::SetGlobalDBConnection(std::unique_ptr<TdmAbstApp> value) { FGlobalDBConnection = std::move(value); }

// Null before Create has made the list, and also when VList holds another kind of list.
TDBAttributesList* TAbstDBApplication::DBVList() const { return dynamic_cast<TDBAttributesList*>(VList.get()); }

QString TAbstDBApplication::UserDBName() const
{
    // With two entries only the indexes 0 and 1 pass; a negative or outdated default index gives
    // an empty string.
    if (!DBList || DBList->DefIdx() < 0 || DBList->DefIdx() >= DBList->Count())
        return {};
    return DBList->DefaultDB().ConnectString();
}

TOutcome TAbstDBApplication::EnsureWorkingDatabase(const QString& dataFolder)
{
    TOutcome outcome;
    // The list exists once FetchInfo has run; before that the result is an error status without a
    // message.
    if (!DBList)
        outcome.Worsen(TOutcomeStatus::Error);
    else
        outcome = DBList->EnsureDefaultEntry(dataFolder);
    return outcome;
}
