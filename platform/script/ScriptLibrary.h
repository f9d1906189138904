#pragma once
// What the program gives the scripts it runs: the unit every engine made
// with it sees besides its own (the standard library and the functions and
// classes the program adds, such as the report functions), and the watch of
// long runs that the program installs for the thread its windows run on.
// The application owns one and hands it to what makes engines; an engine
// made without one sees the standard library alone and has no watch.
//
//   TScriptLibrary scripts;
//   scripts.Unit().AddMethod("function RoundTo(...): Extended", handler);
//   TScriptEngine fs(scripts);      // sees RoundTo and the standard library

#include "platform/script/ScriptUnit.h"

#include <atomic>
#include <thread>

class IScriptRunWatch;

class TScriptLibrary {
public:
    // A unit with the standard library and no watch.
    TScriptLibrary();
    TScriptLibrary(const TScriptLibrary&) = delete;
    TScriptLibrary& operator=(const TScriptLibrary&) = delete;

    TScriptUnit& Unit() { return FUnit; }
    const TScriptUnit& Unit() const { return FUnit; }

    // The watch of long runs of the calling thread's engines, or none. The
    // caller keeps it alive until it installs another one or none.
    void SetRunWatch(IScriptRunWatch* watch);
    // The watch, when the calling thread is the one that installed it.
    IScriptRunWatch* RunWatch() const;

private:
    TScriptUnit FUnit;
    std::atomic<IScriptRunWatch*> FWatch{nullptr};
    std::atomic<std::thread::id> FWatchThread;
};
