/*
 * Builds the table of functions through which the list windows reach the running application: its
 * database, settings, windows, rights, event log and help. The functions look up ThisApp and SecDM
 * anew when called and have an answer ready for a missing one, so the table can be made once and
 * still follow a change of connection or user. The two that change folder access lists go through
 * OnTransaction, which lends the caller's transaction to the security module while they work.
 */
#include "app/AppBrowserHost.h"

#include "app/ThisApp.h"
#include "app/security/ACLMemberList.h"
#include "app/security/ACLMemberListUI.h"
#include "app/security/DocumentAccess.h"
#include "app/security/SecDM.h"
#include "core/AttributesList.h"
#include "core/database/DBConnection.h"
#include "core/forms/WindowList.h"
#include "core/forms/HelpViewer.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "platform/ui/AppForms.h"

#include <QMdiArea>

namespace {

// Runs `work` with the three access lists on the window's transaction.
template <class F>
void OnTransaction(TFbTransaction* transaction, F work)
{
    // SecDM must exist here; both callers return early without it. A null transaction leaves the
    // module on the one it has.
    if (transaction)
        SecDM->SetTransaction(transaction);
    try {
        work();
    } catch (...) {
        // Reset on the failing way out too, or the security module would stay on a transaction
        // that the window goes on to end.
        SecDM->ResetTransaction();
        throw;
    }
    SecDM->ResetTransaction();
}

TBrowserHost MakeHost()
{
    TBrowserHost host;
    // The working connection while it works, the configuration variables
    // and the window list of the application.
    host.Database = []() -> TFbDatabase* {
        TdmAbstApp* dm = ThisApp ? ThisApp->MainDBConnection() : nullptr;
        return dm && !dm->DBFailed() ? dm->fdbApp.get() : nullptr;
    };
    host.Settings = []() -> TAbstAttributesList* { return ThisApp ? ThisApp->VList.get() : nullptr; };
    host.WindowList = []() -> TAppWindowList* { return ThisApp ? ThisApp->WindowList.get() : nullptr; };
    // No security manager gives no answer here, whereas FolderAccess below answers with a denial;
    // the caller can tell "unknown" from "denied".
    host.PrivilegeAccess = [](const QString& privilege) -> std::optional<TAccessType> {
        if (!SecDM)
            return std::nullopt;
        return SecDM->GetPrivilegeAccessType(privilege);
    };
    host.FolderAccess = [](TACLType kind, int objectID) {
        // Without the security manager nobody is signed in to have rights.
        if (!SecDM)
            return atDenyAll;
        return TdmACLMemberList::GetUserAccessType(kind, objectID, SecDM->CurrentUserID());
    };
    host.SyncFolderACL = [](TACLType kind, TDocACLSyncMode mode, int id, int parentID, const QString& name,
                            TFbTransaction* transaction) {
        if (!SecDM || mode == syncNone)
            return;
        // A kind whose list is not a folder list fails the cast and is left alone.
        auto* list = dynamic_cast<TFolderAccessList*>(TdmACLMemberList::GetDocAccessList(kind));
        if (!list)
            return;
        OnTransaction(transaction, [&] {
            if (mode == syncAdd)
                list->AddNew(id, parentID, name);
            else
                list->Refresh(nullptr);
        });
    };
    host.EditFolderACL = [](QWidget* owner, TACLType kind, int folderID, TFbTransaction* transaction) {
        if (!SecDM)
            return;
        // Refreshes meanwhile keep the entries being edited.
        SecDM->LockACL();
        try {
            OnTransaction(transaction, [&] { TfmACLMemberListUI::ShowDlg(owner, ACLInfo(folderID, kind)); });
        } catch (...) {
            // The lock has to be released before the exception goes on, or refreshes would stay
            // held back after the dialog is gone.
            SecDM->UnlockACL();
            throw;
        }
        SecDM->UnlockACL();
    };
    host.WriteEventLog = [](const QString& message, const QString& context, int type, TFbTransaction* transaction) {
        if (ThisApp)
            ThisApp->WriteLogMessage(message, context, type, transaction);
    };
    host.UseACL = [] { return ThisApp && ThisApp->CheckLogin() != 0; };
    host.LinkDctsWithOtherPrograms = [] { return ThisApp && ThisApp->LinkDctsWithOtherPrograms(); };
    host.ShowHelpTopic = [](QWidget* form, int) { return ShowHelpForForm(ThisApp ? ThisApp->StartupDir : QString(), form); };
    host.WorkArea = []() -> QMdiArea* {
        QWidget* main = TAppForms::MainForm();
        // The search goes by object name, which TfmRootAppPanel's constructor gives to its MDI
        // area; the two strings must stay equal.
        return main ? main->findChild<QMdiArea*>(QStringLiteral("MDIClientArea")) : nullptr;
    };
    return host;
}

} // namespace

const TBrowserHost& AppBrowserHost()
{
    static const TBrowserHost host = MakeHost();
    return host;
}
