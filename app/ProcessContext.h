#pragma once
// The process-wide lookups of the composition root: the application's
// context, the raw materials' view of it and the list windows' host. Only
// the application itself (and its tests) asks for them; every library below
// works in the context it is handed, so these are not declared there.

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/reference/RawContext.h"

// The process-wide context: the application's, or an empty one before the
// application sets it (and after it ends).
const TAppContext& AppContext();
// Makes `context` (not owned; null: none) the process-wide one.
void SetAppContext(const TAppContext* context);

// The raw materials' context in force: the installed one, else the view of
// the process-wide context.
IRawContext& RawContext();
// Installs a context (none: the view of the process-wide one again); returns
// the one it replaces.
IRawContext* SetRawContext(IRawContext* context);

// The typed dictionary of a slot in the context in force, none when absent
// or of another class.
template <class T>
T* RawContextDct(TOwnedDctKey slot)
{
    return RawContextDct<T>(RawContext(), slot);
}

// The host of a scope (tests), else the process-wide context's, else the
// defaults.
const TBrowserHost& BrowserHost();

// Installs a host for the life of the object and then puts the previous one
// back; it takes precedence over the process-wide context's (tests).
class TBrowserHostScope {
public:
    explicit TBrowserHostScope(const TBrowserHost& host);
    ~TBrowserHostScope();
    TBrowserHostScope(const TBrowserHostScope&) = delete;
    TBrowserHostScope& operator=(const TBrowserHostScope&) = delete;

private:
    const TBrowserHost* FPrevious;
};
