#pragma once
// How the callers of the script engine (the upgrade and the anonymisation)
// judge a report of its failure event: a hard error stops the script, a soft
// error is counted and the run goes on, a timing report is no error.
//
// Soft are the failures that mean "already done": metadata changes whose
// object already exists, drops of what is missing, the known duplicates of
// the raw-material nutrient table, and empty statements. The texts are the
// engine's own (Firebird 3.0) together with those of older servers.

#include <QString>

enum class TScriptErrorKind { Hard, Soft, Timing };

// `expression` is the failing statement, `line` the event's text.
// With `ignoreHardErrors` ("ignore errors on") every error is soft.
TScriptErrorKind ClassifyScriptError(const QString& expression, const QString& line, bool ignoreHardErrors);

// The log heading of an error: "*** Hard error ***" or "*** Soft error ***".
QString ScriptErrorHeading(TScriptErrorKind kind);
