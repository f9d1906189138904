#pragma once
// The recipe-saved event: a list of handlers, called in the order they were
// added with the document type id and the recipe id of a saved recipe. The
// recipe archives add their handler when created and remove it when freed.

#include <functional>
#include <utility>
#include <vector>

using TOnRcpSaveEvent = std::function<void(int docTypeID, int rcpID)>;

class TRcpSaveDelegate {
public:
    // `owner` identifies the handler for Remove (duplicates are allowed).
    void Add(const void* owner, TOnRcpSaveEvent handler) { FHandlers.emplace_back(owner, std::move(handler)); }
    // Removes the first handler added for `owner`.
    void Remove(const void* owner)
    {
        for (auto it = FHandlers.begin(); it != FHandlers.end(); ++it)
            if (it->first == owner) {
                FHandlers.erase(it);
                return;
            }
    }
    int Count() const { return static_cast<int>(FHandlers.size()); }
    // Calls every handler (on a copy: a handler may remove itself).
    void Invoke(int docTypeID, int rcpID) const
    {
        const auto handlers = FHandlers;
        for (const auto& h : handlers)
            if (h.second)
                h.second(docTypeID, rcpID);
    }

private:
    std::vector<std::pair<const void*, TOnRcpSaveEvent>> FHandlers;
};
