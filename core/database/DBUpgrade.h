#pragma once
// The pieces of the database upgrade that do not need a connection: the
// result codes, the version marker and the choice of the script's lines.
// The upgrade itself is TdmAbstApp's (TryToDBUpgrade, DoUpgrade,
// RunUpgradeScript, MakeDistDB in core/database/DBConnection.h).
//
// The upgrade script ("sql/Upgrade.sql") holds one section per earlier
// database version. A section starts with a one-line comment ("/*" at the
// start of the line) that names the version it upgrades from, "v." and the
// four numbers with the build number written as 1 ("v.1.0.0.1" upgrades
// databases of 1.0.0). Everything after the first header of the database's
// version runs, to the end of the file.

#include "core/VersionInfo.h"

#include <QString>
#include <QStringList>

// RunUpgradeScript's results.
enum TUpgradeScriptResult : int {
    usrNoErrors = 0,
    usrNotNeeded = 1,
    usrSoftErrors = 2,
    usrHardError = 3,
    usrScriptNotFound = 4,
    usrNoSection = 6,
};

// GetUpgradeState's results.
enum TUpgradeState : int { usUpToDate = 1, usNeedsUpgrade = 4 };

// "v.%d.%d.%d.1" of the version.
QString UpgradeVersionMarker(const TAppVerInfo& version);
// True when a header line holds `marker`; `selected` gets every line after
// the first such header.
bool SelectUpgradeSection(const QStringList& lines, const QString& marker, QStringList& selected);
// Reads the script's lines (UTF-8, a byte-order mark skipped).
bool ReadUpgradeScriptLines(const QString& fileName, QStringList& lines);
// The script to use: `script` when it exists, else "Upgrade.sql" in its folder.
QString ResolveUpgradeScript(const QString& script);
// The script's folder with a trailing "/", empty when it names no folder.
QString UpgradeScriptBaseFolder(const QString& script);
// The log beside the database: its file + ".DB-Upgrade.log".
QString UpgradeLogFileName(const QString& dbName);
// The connection character set of the script run. The databases of this
// program are UTF8 from their creation; a database of the old WIN1251
// generation (before 2010.2 and not UTF8 by default) is run as WIN1251.
QString UpgradeLCCType(const TAppVerInfo& version, const QString& defaultCharSet);
// The program folder's client library for a database of that on-disk
// structure ("Firebird_3_0/libfbclient.so.2" for 120 ...).
QString UpgradeClientLibrary(const QString& startupDir, int ods);
