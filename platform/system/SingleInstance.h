#pragma once
// What the start of the application asks of the guard that keeps one
// instance running per user. The guard itself (a lock file and a local
// socket, platform/network) is made by the program, which links the
// network library; the base of the application sees only this.

#include <functional>

class ISingleInstance {
public:
    virtual ~ISingleInstance() = default;

    // True when this process now holds the guard; false when another
    // process holds it, in which case that process has been asked to
    // come to the front.
    virtual bool Acquire() = 0;

    // Called in the holding process when another start asks to be shown.
    std::function<void()> OnActivateRequest;
};
