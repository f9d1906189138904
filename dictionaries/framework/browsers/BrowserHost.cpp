/*
 * Answers the windows' questions to the program, putting a default in place of each callback left
 * empty. The check comes before the call because invoking an empty std::function throws.
 */
#include "dictionaries/framework/browsers/BrowserHost.h"

#include "dictionaries/framework/AppContext.h"
#include "platform/ui/AppForms.h"

#include <QMainWindow>
#include <QMdiArea>

const TBrowserHost& BrowserHostOf(const TAppContext& context)
{
    // Static, so the returned reference stays valid after the call; a host taken from the context
    // must itself outlive its users.
    static const TBrowserHost defaults;
    return context.Browsers ? *context.Browsers : defaults;
}

TFbDatabase* TBrowserHost::DatabaseOrNull() const
{
    return Database ? Database() : nullptr;
}

TAbstAttributesList* TBrowserHost::SettingsOrNull() const
{
    return Settings ? Settings() : nullptr;
}

TAppWindowList* TBrowserHost::WindowListOrNull() const
{
    return WindowList ? WindowList() : nullptr;
}

std::optional<TAccessType> TBrowserHost::PrivilegeAccessOf(const QString& privilege) const
{
    // No value covers both a missing callback and a callback that has no answer.
    return PrivilegeAccess ? PrivilegeAccess(privilege) : std::nullopt;
}

TAccessType TBrowserHost::FolderAccessOf(TACLType kind, int objectID) const
{
    // Objects of no access list are everybody's; a folder or price list
    // that does not exist (id 0), or that no security can vouch for, is
    // nobody's.
    if (kind == aclNone)
        return atAllAccess;
    // Tested after aclNone, so id 0 without an access list still gets full access.
    if (objectID == 0 || !FolderAccess)
        return atDenyAll;
    return FolderAccess(kind, objectID);
}

bool TBrowserHost::IsFolderVisible(TACLType kind, int objectID) const
{
    return !IsAccessHidden(FolderAccessOf(kind, objectID));
}

void TBrowserHost::SyncFolder(TACLType kind, TDocACLSyncMode mode, int id, int parentID, const QString& name,
                              TFbTransaction* transaction) const
{
    if (kind != aclNone && SyncFolderACL)
        SyncFolderACL(kind, mode, id, parentID, name, transaction);
}

void TBrowserHost::EditFolder(QWidget* owner, TACLType kind, int folderID, TFbTransaction* transaction) const
{
    if (EditFolderACL)
        EditFolderACL(owner, kind, folderID, transaction);
}

QMdiArea* TBrowserHost::WorkAreaOrNull() const
{
    // An installed callback is final, even when it returns null; the main form is tried only
    // without one.
    if (WorkArea)
        return WorkArea();
    auto* main = qobject_cast<QMainWindow*>(TAppForms::MainForm());
    // The cast gives null when the central widget is not an MDI area.
    return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}
