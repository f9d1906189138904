#pragma once
// The user's rights on a window that a privilege guards: refused (the
// message is shown), read-only, or full (also without a security manager).
//
//   const std::optional<bool> readOnly = OpenReadOnly(host, QStringLiteral("TfmOVPTemplates"));
//   if (!readOnly) return false;

#include <QString>
#include <optional>

struct TBrowserHost;

// Nothing when the user may not open the window; otherwise whether only to
// look: the user's level as the host gives it.
std::optional<bool> OpenReadOnly(const TBrowserHost& host, const QString& privilege);
