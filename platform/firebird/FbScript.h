#pragma once
// Splits an SQL script into statements: ";" ends a statement (or the
// terminator set by "SET TERM x ;"), outside literals and comments.
// "SET TERM" lines are consumed; "COMMIT" statements are returned as such.

#include <QString>
#include <QStringList>

QStringList SplitSqlScript(const QString& script);
