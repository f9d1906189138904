#pragma once
// Connect strings: "path" (embedded), "host:path", "host/port:path",
// "inet://host[:port]/path".

#include <QString>

struct TFbConnectString {
    QString Server; // "host" or "host/port", empty for a local file
    QString Path;   // the file as the engine sees it
    bool HasServer() const { return !Server.isEmpty(); }
    static TFbConnectString Parse(const QString& connectString);
};

// The on-disk structure version of a database file read from its header,
// major * 10 + minor (120 for Firebird 3.0). Raises EFIBError when the file
// cannot be read or is no Firebird database.
int ReadFileODS(const QString& fileName);
