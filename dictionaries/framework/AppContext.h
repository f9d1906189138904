#pragma once
// What the data modules and windows of the subsystems may ask of the
// application, and no more: the working database, the program settings,
// the dictionaries the application owns, the versions of the shared
// document lists, who is signed in and what that user may do, the prompt
// for questions, the program's log and the list windows' host. The narrower views the
// subsystems use (the raw materials' IRawContext, BrowserHostOf) read this
// one context.
//
// The application fills one context at start-up from its focused services
// and hands it on: to the owned-dictionary factories, to the windows it
// opens (TBrowserArgs) and to the editing host. Every class below the
// application works in the context it is handed. A test fills a context of
// its own the way the application does.
//
//   TAppContext& ctx = ...;
//   auto* units = ctx.Dct<TMeasureDct>(OwnedDct::MeasureDct);
//   ctx.DocLists->InvalidateDocumentList(dltQltDict);

#include "core/Logger.h"
#include "core/UserPrompt.h"
#include "dictionaries/framework/ContextStore.h"
#include "dictionaries/framework/OwnedDictionaries.h"

#include <QString>
#include <functional>
#include <memory>

class TCustomerSwitches;
struct TBrowserHost;
class TDocListVersions;
class TFbDatabase;
class TFbTransaction;
class TProgramSettings;

class TAppContext {
public:
    // The working connection's database, asked for at each use (it changes
    // with a database switch); null while none is connected.
    std::function<TFbDatabase*()> Database;
    // The signed-in user, -1 when nobody is; whether that user has full
    // access to a privilege.
    std::function<int()> CurrentUserID;
    std::function<bool(const QString& privilegeName)> HasFullAccess;
    // The signed-in user is an administrator.
    std::function<bool()> CurrentUserIsAdmin;
    // The program runs in the developers' mode (program objects editable,
    // internal keys shown); empty: it does not.
    std::function<bool()> DebugMode;
    // The program settings (null before the application exists).
    TProgramSettings* Settings = nullptr;
    // What the installation's customer switches on (null: nothing).
    const TCustomerSwitches* Customer = nullptr;
    // The dictionaries the application owns (null: none are).
    TOwnedDictionaries* Dictionaries = nullptr;
    // The versions of the shared document lists (null: no notification).
    TDocListVersions* DocLists = nullptr;
    // Questions to the user (empty: the message box).
    TUserPrompt Prompt;
    // The program's log (null: nothing is logged).
    ILog* Log = nullptr;
    // Writes an entry of the program's event log on the transaction (what
    // dictionaries and documents changed); empty: nothing is written.
    std::function<void(const QString& message, const QString& context, int logMessageType, TFbTransaction* transaction)>
        WriteEventLog;
    // What the list windows ask of the program (null: the defaults,
    // BrowserHostOf).
    const TBrowserHost* Browsers = nullptr;
    // What the subsystems keep for this context, each of its subsystem's
    // type (Service<T>): the services the program gives their windows, the
    // hooks their forms fill, the caches of its database's rows. A copy of
    // the context shares them, a new context has its own.
    std::shared_ptr<TContextStore> Store = std::make_shared<TContextStore>();

    // The working database; raises when there is none.
    TFbDatabase* MainDatabase() const;
    TFbDatabase* DatabaseOrNull() const { return Database ? Database() : nullptr; }
    int UserID() const { return CurrentUserID ? CurrentUserID() : -1; }
    bool UserIsAdmin() const { return CurrentUserIsAdmin && CurrentUserIsAdmin(); }
    bool InDebugMode() const { return DebugMode && DebugMode(); }
    // The working database takes a developer's writes of the program's own
    // rows (core/DeveloperMode.h); false without a database.
    bool InDBDeveloperMode() const;
    void LogEvent(const QString& message, const QString& context, int logMessageType, TFbTransaction* transaction) const
    {
        if (WriteEventLog)
            WriteEventLog(message, context, logMessageType, transaction);
    }
    // The owned dictionary of a slot, typed; null when it is absent.
    template <class T>
    T* Dct(TOwnedDctKey slot) const
    {
        return Dictionaries ? Dictionaries->As<T>(slot) : nullptr;
    }
    // The same for a dictionary made and loaded on its first use.
    template <class T>
    T* FirstUseDct(TOwnedDctKey slot) const
    {
        return Dictionaries ? dynamic_cast<T*>(Dictionaries->OnFirstUse(slot)) : nullptr;
    }
    // The subsystem's object of type T in this context: the one provided,
    // else the context's own with T's defaults, made on first use.
    template <class T>
    T& Service() const
    {
        return Store->Get<T>();
    }
    // Notes a change of the list for the other workstations (nothing without notification).
    void InvalidateDocumentList(TDocumentListType list) const;
    // Reads the list's version and keeps it; true when it moved.
    bool CheckDocumentListIsInvalid(TDocumentListType list) const;
    // Asks through the prompt; without one through the message box.
    TMsgAnswer Ask(const QString& question, TSeverityCode severity, TMsgButtons buttons = TMsgButtons::Default) const;
};

// The context a class was handed when it was made; raises, naming the
// class (`who`), when it was handed none, so that a missing wiring shows at
// once instead of working in an empty context.
const TAppContext& RequiredContext(const TAppContext* context, const char* who);

