#pragma once
// A whole recipe kept by an undo item (an exact copy made before an
// optimisation or the removal of a line).

#include "recipes/model/AbstRcpData.h"
#include "recipes/model/undo/UndoRedoMgr.h"

class TRcpUndoCopy : public TUndoObject {
public:
    explicit TRcpUndoCopy(std::unique_ptr<TAbstRcpData> rcp) : FRcp(std::move(rcp)) {}
    const TAbstRcpData& Rcp() const { return *FRcp; }

private:
    std::unique_ptr<TAbstRcpData> FRcp;
};
