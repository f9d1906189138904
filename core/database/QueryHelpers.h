#pragma once
// The query helpers through which every subsystem runs its SQL. Values are
// bound by position; an empty text binds as NULL. Handles are shared
// pointers: the query or transaction goes with its last reference, and a
// transaction that is still active is rolled back then.

#include "core/DeveloperMode.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

using IGCFIBQuery = std::shared_ptr<TFbQuery>;
using IGCFIBTransaction = std::shared_ptr<TFbTransaction>;

IGCFIBQuery NewGCFIBQuery();
// Concurrency, write, no wait: a row another transaction holds fails the
// statement at once (IsLockConflict); SetLockTimeout for a caller that waits.
IGCFIBTransaction NewGCFIBTransaction();

// Prepares, binds and runs on `tr` (used as it is) or on the database's
// default transaction (started when needed). Nothing is committed.
IGCFIBQuery ExecFIBSQL(TFbDatabase* db, const QString& sql, const QVariantList& params = {},
                       TFbTransaction* tr = nullptr);
// Binds the values and runs a prepared statement. A statement with n > 0
// parameters and a list of another length raises
// "ExecPreparedFIBSQL: params count mismatch" before anything runs.
void ExecPreparedFIBSQL(const IGCFIBQuery& query, const QVariantList& params);
void PrepareFIBSQL(TFbDatabase* db, const QString& sql, TFbTransaction* tr, const IGCFIBQuery& query);
IGCFIBQuery PrepareFIBSQLQuery(TFbDatabase* db, const QString& sql, TFbTransaction* tr = nullptr);
// Runs in a read-committed transaction of its own and commits it; on
// failure rolls it back and passes the error on. The current row stays
// readable after the commit.
IGCFIBQuery ExecFIBSQLCommit(TFbDatabase* db, const QString& sql, const QVariantList& params = {});

// read_committed, rec_version, nowait; started.
std::unique_ptr<TFbTransaction> CreateReadCommittedTransaction(TFbDatabase* db);
IGCFIBTransaction CreateGCReadCommittedTransaction(TFbDatabase* db);

// The generator's new value (step 0 reads it). The name must be a plain
// identifier (it is spliced into the statement).
qint64 GenID(TFbDatabase* db, const QString& generatorName, int step = 1);
// GenID negated, unless the database is in developer mode (core/DeveloperMode.h).
qint64 GetNewID(TFbDatabase* db, const QString& generatorName, int step = 1);
void SetGeneratorFlag(TFbDatabase* db, const QString& generatorName, bool value);
bool GetGeneratorFlag(TFbDatabase* db, const QString& generatorName);

// RDB$SET_CONTEXT('USER_SESSION', name, value) on the given database.
void SetSessionContext(TFbDatabase* db, const QString& name, int value);

// Names as stored in the catalogue (upper case for unquoted names).
bool TableExists(TFbDatabase* db, const QString& tableName);
bool FieldExists(TFbDatabase* db, const QString& tableName, const QString& fieldName);

// True when `name` is a plain SQL identifier (letters, digits, _ and $).
bool IsPlainSqlIdentifier(const QString& name);

// Text to stand for itself inside a LIKE pattern: "%", "_" and the escape
// character are escaped with "\\"; the statement says `like :P escape '\\'`.
QString EscapeLikeText(const QString& text);

// The developer mode of an attachment, which GetNewID reads (core/DeveloperMode.h).
