#include "app/ProcessContext.h"

#include <map>
#include <memory>
#include <utility>

namespace {
// The process-wide context before the application sets one (and after it
// ends): no database, dictionaries or settings, nobody signed in.
const TAppContext& EmptyAppContext()
{
    static const TAppContext nothing;
    return nothing;
}

const TAppContext* gContext = nullptr;
IRawContext* gRawContext = nullptr;
const TBrowserHost* gHost = nullptr;
} // namespace

const TAppContext& AppContext()
{
    return gContext ? *gContext : EmptyAppContext();
}

void SetAppContext(const TAppContext* context) { gContext = context; }

IRawContext& RawContext()
{
    if (gRawContext)
        return *gRawContext;
    // One view for each context made process-wide; a view reads whatever
    // context lives at its address.
    static std::map<const TAppContext*, std::unique_ptr<TAppRawContext>> views;
    std::unique_ptr<TAppRawContext>& view = views[&AppContext()];
    if (!view)
        view = std::make_unique<TAppRawContext>(AppContext());
    return *view;
}

IRawContext* SetRawContext(IRawContext* context)
{
    return std::exchange(gRawContext, context);
}

const TBrowserHost& BrowserHost()
{
    if (gHost)
        return *gHost;
    return BrowserHostOf(AppContext());
}

TBrowserHostScope::TBrowserHostScope(const TBrowserHost& host) : FPrevious(gHost) { gHost = &host; }

TBrowserHostScope::~TBrowserHostScope() { gHost = FPrevious; }
