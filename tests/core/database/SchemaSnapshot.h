#pragma once
// Test helpers of the upgrade: a database built from a folder of DDL scripts
// and a comparable picture of a database's schema and fixed rows, read
// from the RDB$ catalogue. Names the engine makes up (INTEG_n, RDB$n) are
// left out, so that two databases built by different roads compare equal.

#include <QString>
#include <QStringList>
#include <map>

// Creates `file` and runs every *.sql of `folder` in name order, each
// statement committed on its own, then writes `version` into APP$VERSION.
void BuildDatabaseFromScripts(const QString& file, const QString& folder, const QString& version);

// Category ("columns", "indexes", ...) -> sorted lines.
using TSchemaSnapshot = std::map<QString, QStringList>;
TSchemaSnapshot ReadSchemaSnapshot(const QString& file);
// The rows of every user table and the values of the user generators.
TSchemaSnapshot ReadDataSnapshot(const QString& file);

// The lines of `b` that `a` lacks and the other way round, for messages.
QString SnapshotDifference(const TSchemaSnapshot& a, const TSchemaSnapshot& b);

// The frozen schema of a release (tests/core/database/data/schema-X.Y.Z).
QString FrozenSchemaFolder(const QString& release);
