#pragma once
// A whole recipe kept by an undo item (an exact copy made before an
// optimisation or the removal of a line).

#include "recipes/model/AbstRcpData.h"
#include "recipes/model/undo/UndoRedoMgr.h"

class TRcpUndoCopy : public TUndoObject {
public:
    explicit TRcpUndoCopy(std::unique_ptr<TAbstRcpData> rcp) : FRcp(std::move(rcp)) {}
    // The recipe after a change, copied only when the change is first
    // undone (the recipe then stands as the change left it; the recipe's
    // UndoRedoProc keeps it): a change never undone costs no copy of it.
    static std::shared_ptr<TRcpUndoCopy> WhenUndone() { return std::make_shared<TRcpUndoCopy>(nullptr); }
    bool Pending() const { return !FRcp; }
    void Keep(std::unique_ptr<TAbstRcpData> rcp) { FRcp = std::move(rcp); }
    const TAbstRcpData& Rcp() const { return *FRcp; }

private:
    std::unique_ptr<TAbstRcpData> FRcp;
};
