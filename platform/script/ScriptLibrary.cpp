/*
 * Fills the library's unit with the standard functions at construction, and returns the run watch
 * only to the thread that last called SetRunWatch.
 */
#include "platform/script/ScriptLibrary.h"

#include "platform/script/detail/ScriptStdLib.h"

TScriptLibrary::TScriptLibrary() { scriptengine::RegisterStandardLibrary(FUnit); }

void TScriptLibrary::SetRunWatch(IScriptRunWatch* watch)
{
    // The thread goes first, so a reader that finds the new watch never pairs it with the previous
    // thread.
    FWatchThread.store(std::this_thread::get_id());
    FWatch.store(watch);
}

IScriptRunWatch* TScriptLibrary::RunWatch() const
{
    IScriptRunWatch* watch = FWatch.load();
    return watch && FWatchThread.load() == std::this_thread::get_id() ? watch : nullptr;
}
