#pragma once
// The new-version check: an HTTPS GET of the maker's what's-new page, whose
// first word is the latest version of the program. TLS certificates are
// always verified. The host is a setting of the installation; without one
// no request is made.

#include "core/VersionInfo.h"

#include <QString>

struct TWhatsNewRequest {
    QString URL;           // "https://<host>/whats-new/request/"
    int ConnectTimeout = 1500; // ms
    int TotalTimeout = 10000;  // ms, so that a stalled transfer cannot hang the start
    QString CAFile;        // certificates to trust instead of the system's (empty: the system's)
};

// The installation's request: machine store "SOFTWARE\qel\<signature>",
// values "WhatsNewHost" (host, or host:port) and "WhatsNewCAFile". An empty
// URL when no host is configured.
TWhatsNewRequest WhatsNewRequestFromSettings(const QString& signature, int connectTimeout);

// Runs the GET; false on any error (connection, TLS, HTTP status >= 400).
bool FetchWhatsNew(const TWhatsNewRequest& request, QString& body);

// The first 14 characters of the body after removing line breaks and
// blanks, when they are a dotted version (up to four whole numbers);
// false for an empty page, HTML or a version run on into other text.
bool ParseWhatsNewVersion(const QString& body, QString& versionText, TAppVerInfo& version);

// True when `received` is newer than `own`, comparing major, minor,
// release and build in this order.
bool IsNewerVersion(const TAppVerInfo& received, const TAppVerInfo& own);
