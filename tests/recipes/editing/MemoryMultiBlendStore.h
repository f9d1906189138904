#pragma once
// The documents of an editing module in memory: a load hands out an exact
// copy of the stored recipe; a save can be made to fail.

#include "platform/base/Exceptions.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/model/AbstRcpData.h"

#include <map>
#include <memory>
#include <vector>

class TMemoryStore : public IMultiBlendStore {
public:
    std::unique_ptr<TAbstRcpData> Load(int rcpID, bool) override
    {
        const auto it = Stored.find(rcpID);
        if (it == Stored.end())
            throw ERcpStorageErrorStub(QStringLiteral("Recipe ID=%1 not found").arg(rcpID));
        return it->second->Duplicate();
    }
    void Save(TAbstRcpData& rcp) override
    {
        if (FailSave)
            throw Exception(QStringLiteral("deadlock"));
        Saved.push_back(rcp.RcpID());
    }
    void CommitRetaining() override { ++Commits; }
    void RollbackRetaining() override { ++Rollbacks; }

    PABULON_EXCEPTION_CLASS(ERcpStorageErrorStub, Exception)
    std::map<int, std::unique_ptr<TAbstRcpData>> Stored;
    std::vector<int> Saved;
    bool FailSave = false;
    int Commits = 0;
    int Rollbacks = 0;
};

