#pragma once
// The user's rights on a window that a privilege guards: refused (the
// message is shown), read-only, or full (also without a security manager).
//
//   const std::optional<bool> readOnly = OpenReadOnly(QStringLiteral("TfmOVPTemplates"));
//   if (!readOnly) return false;

#include <QString>
#include <optional>

// Nothing when the user may not open the window; otherwise whether only to look.
std::optional<bool> OpenReadOnly(const QString& privilege);
