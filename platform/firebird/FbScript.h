#pragma once
// Reading SQL texts: where a quoted text or comment ends, and the split of
// a script into statements.

#include <QString>
#include <QStringList>

// One past the end of the quoted text ('...'), quoted name ("...") or
// comment (-- up to the line break, /* ... */) that starts at `i`; `i` when
// none starts there. An unterminated one runs to the end of the text.
qsizetype SqlQuoteOrCommentEnd(const QString& sql, qsizetype i);

// Splits an SQL script into statements: ";" ends a statement (or the
// terminator set by "SET TERM x ;"), outside literals and comments.
// "SET TERM" lines are consumed; "COMMIT" statements are returned as such.
QStringList SplitSqlScript(const QString& script);
