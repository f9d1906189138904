#pragma once
// The Firebird client library, loaded once per process at run time
// (dlopen + fb_get_master_interface). Everything else of the layer reaches
// the engine through it. The same library serves embedded attachments (a
// plain file path, no server) and attachments to a server ("host/port:path").

#include <QString>
#include <QStringList>

class TFbClient {
public:
    // Loads the first library of `candidates` that opens and exposes the
    // master interface; returns false with the reasons in `error`. A
    // library already loaded is released first.
    static bool Load(const QStringList& candidates, QString* error = nullptr);
    static bool IsLoaded();
    // Releases the library (only when no attachment is open).
    static void Unload();
    // The file that was loaded.
    static QString LibraryFile();
    // The client's major and minor version (3, 0 for Firebird 3.0).
    static int MajorVersion();
    static int MinorVersion();
    // The on-disk structure the embedded engine writes, major * 10 + minor
    // (120 for Firebird 3.0, 130 for 4.0, 131 for 5.0).
    static int EngineODS();
    // The lock folder of the embedded engine for a user who may not write
    // the shared one: a private folder (0700, owned, no link) in the user's
    // temporary folder; empty when none can be made.
    static QString PrivateLockFolder();
    // The system's client library (tried last).
    static QString SystemLibraryName() { return QStringLiteral("libfbclient.so.2"); }
};
