#pragma once
// What the list windows ask of the program around them: the working
// database, the configuration variables, the window list, the user's
// rights on windows and folders, the folder access lists, the main
// window's work area and help. The application puts its answers into its
// context (TAppContext::Browsers); before that, and for every answer it
// leaves empty, the defaults below apply: no database, variables or window
// list, no privilege levels (each window says what their absence means),
// and no folder or price list of an access list open to anybody.
//
//   TBrowserHost host;
//   host.PrivilegeAccess = [](const QString&) { return std::optional(atReadOnly); };
//   TAppContext context;
//   context.Browsers = &host; // the windows opened in `context` ask `host`

#include "core/AccessTypes.h"
#include "core/Types.h"

#include <QString>
#include <functional>
#include <optional>

class QMdiArea;
class QWidget;
class TAppContext;
class TAbstAttributesList;
class TAppWindowList;
class TFbDatabase;
class TFbTransaction;

struct TBrowserHost {
    // The working database; null while none is connected or after it failed.
    std::function<TFbDatabase*()> Database;
    // The configuration variables (null: none).
    std::function<TAbstAttributesList*()> Settings;
    // The program's open windows (null: none).
    std::function<TAppWindowList*()> WindowList;
    // The signed-in user's level for a privilege (a function name or a
    // window's class name); no value without a security manager.
    std::function<std::optional<TAccessType>(const QString& privilege)> PrivilegeAccess;
    // The signed-in user's level on a folder or price list of a kind
    // (none: nobody may see or change any).
    std::function<TAccessType(TACLType kind, int objectID)> FolderAccess;
    // Mirrors a change of a folder into the access list of its kind, on the
    // given transaction.
    std::function<void(TACLType kind, TDocACLSyncMode mode, int id, int parentID, const QString& name,
                       TFbTransaction* transaction)>
        SyncFolderACL;
    // Shows the access-list editor of a folder, with the lists held on the transaction.
    std::function<void(QWidget* owner, TACLType kind, int folderID, TFbTransaction* transaction)> EditFolderACL;
    // The program works with user logins.
    std::function<bool()> UseACL;
    // The setting that shows the external keys of dictionaries.
    std::function<bool()> LinkDctsWithOtherPrograms;
    // The area of the main window where child windows live (null: none).
    std::function<QMdiArea*()> WorkArea;
    // Writes an entry of the program's event log on the transaction (the
    // dictionary windows' changes); nothing without it.
    std::function<void(const QString& message, const QString& context, int logMessageType, TFbTransaction* transaction)>
        WriteEventLog;
    // Opens the help topic of a context; false when there is no help.
    std::function<bool(QWidget* form, int helpContext)> ShowHelpTopic;

    // The answers with their defaults.
    TFbDatabase* DatabaseOrNull() const;
    TAbstAttributesList* SettingsOrNull() const;
    TAppWindowList* WindowListOrNull() const;
    std::optional<TAccessType> PrivilegeAccessOf(const QString& privilege) const;
    // aclNone: full access; id 0 or no FolderAccess: atDenyAll.
    TAccessType FolderAccessOf(TACLType kind, int objectID) const;
    // Level of a folder is neither none nor deny-all (aclNone: visible).
    bool IsFolderVisible(TACLType kind, int objectID) const;
    void SyncFolder(TACLType kind, TDocACLSyncMode mode, int id, int parentID, const QString& name,
                    TFbTransaction* transaction) const;
    void EditFolder(QWidget* owner, TACLType kind, int folderID, TFbTransaction* transaction) const;
    bool UsesACL() const { return UseACL && UseACL(); }
    bool LinksDcts() const { return LinkDctsWithOtherPrograms && LinkDctsWithOtherPrograms(); }
    QMdiArea* WorkAreaOrNull() const;
    void LogEvent(const QString& message, const QString& context, int logMessageType, TFbTransaction* transaction) const
    {
        if (WriteEventLog)
            WriteEventLog(message, context, logMessageType, transaction);
    }
    bool ShowHelp(QWidget* form, int helpContext) const { return ShowHelpTopic && ShowHelpTopic(form, helpContext); }
};

// The host of a context (TAppContext::Browsers), else the defaults.
const TBrowserHost& BrowserHostOf(const TAppContext& context);

// The host of a scope (tests), else the application context's, else the defaults.
const TBrowserHost& BrowserHost();

// Installs a host for the life of the object and then puts the previous one
// back; it takes precedence over the application context's (tests).
class TBrowserHostScope {
public:
    explicit TBrowserHostScope(const TBrowserHost& host);
    ~TBrowserHostScope();
    TBrowserHostScope(const TBrowserHostScope&) = delete;
    TBrowserHostScope& operator=(const TBrowserHostScope&) = delete;

private:
    const TBrowserHost* FPrevious;
};
