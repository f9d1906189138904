#pragma once
// The Firebird client library, loaded at run time (dlopen +
// fb_get_master_interface) by whoever starts the program and handed to what
// opens databases. Everything else of the layer reaches the engine through
// it. The same library serves embedded attachments (a plain file path, no
// server) and attachments to a server ("host/port:path").
//
// A TFbClient is a handle: copies share one client, and a database or a
// service manager keeps a copy of the client it was given. A client made
// anew is independent of every other. An attachment keeps the library it
// was opened with until it closes, so the library stays loaded while any
// attachment made through it is open, even when every handle of its client
// is gone or the client loaded another library meanwhile.

#include <QString>
#include <QStringList>
#include <memory>

namespace fbi { struct TLibrary; }

class TFbClient {
public:
    TFbClient(); // nothing loaded
    ~TFbClient();
    TFbClient(const TFbClient&);
    TFbClient& operator=(const TFbClient&);

    // Loads the first library of `candidates` that opens and exposes the
    // master interface; returns false with the reasons in `error`. The
    // library loaded before is let go (attachments open through it keep it).
    bool Load(const QStringList& candidates, QString* error = nullptr);
    bool IsLoaded() const;
    // Lets the library go: attachments open through it keep it until they
    // close; new ones need a library loaded again.
    void Unload();
    // The file that was loaded.
    QString LibraryFile() const;
    // The client's major and minor version (3, 0 for Firebird 3.0).
    int MajorVersion() const;
    int MinorVersion() const;
    // The on-disk structure the embedded engine writes, major * 10 + minor
    // (120 for Firebird 3.0, 130 for 4.0, 131 for 5.0).
    int EngineODS() const;
    // The library an attachment is opened with; throws EFIBError when none
    // is loaded.
    std::shared_ptr<const fbi::TLibrary> Library() const;

    // The lock folder of the embedded engine for a user who may not write
    // the shared one: a private folder (0700, owned, no link) in the user's
    // temporary folder; empty when none can be made.
    static QString PrivateLockFolder();
    // The system's client library (tried last).
    static QString SystemLibraryName() { return QStringLiteral("libfbclient.so.2"); }

private:
    struct TShared;
    std::shared_ptr<TShared> FShared;
};
