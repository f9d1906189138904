/*
 * Turns a user's level for a privilege into refused, read-only or full, with a message when
 * refused.
 */
#include "recipes/editing/forms/WindowAccess.h"

#include "core/AccessTypes.h"
#include "core/forms/RightsMessages.h"
#include "dictionaries/framework/browsers/BrowserHost.h"

std::optional<bool> OpenReadOnly(const TBrowserHost& host, const QString& privilege)
{
    // A privilege for which the host gives no level counts as full access.
    const TAccessType access = host.PrivilegeAccessOf(privilege).value_or(atAllAccess);
    if (IsAccessHidden(access)) {
        ShowNoRightsMessage();
        return std::nullopt;
    }
    return !IsAccessFull(access);
}
