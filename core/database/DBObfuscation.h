#pragma once
// The anonymised copy of a database: the file is copied beside itself and
// the program folder's "sql/DB-Obfuscator.sql" runs on the copy through
// TdmAbstApp::ObfuscationDB, which logs to the copy's ".DB-OBFUS.log".
// The working database is started again afterwards.

#include <QString>

class TOutcome;
class TdmAbstApp;

// "<folder>/<name without extension>-Obfuscated.fdb".
QString ObfuscatedCopyName(const QString& dbName);

// Copies `dbName` to ObfuscatedCopyName (replacing a file of that name: the
// caller has asked) and anonymises the copy with `script`. Succeeded only
// when the script ran without any error; what went wrong comes back for
// the caller to show. `dm` is stopped for the copy and comes back to its
// database when it was connected.
TOutcome MakeObfuscatedCopy(TdmAbstApp& dm, const QString& dbName, const QString& script);
