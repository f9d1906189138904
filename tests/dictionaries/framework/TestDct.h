#pragma once
// A small dictionary for the tests: objects with a name and a short name,
// groups kept in memory, and a group-table writer that records its calls.

#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/Dct.h"
#include "platform/base/Values.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace dct_test {

class TTestObj : public TAbstDctObject {
public:
    using TAbstDctObject::TAbstDctObject;
    static inline int NextID = 1000;

    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override
    {
        auto o = std::make_unique<TTestObj>(owner);
        o->FID = NextID++;
        o->FGUID = NewGUID();
        o->FGroupID = groupID;
        o->FModified = true;
        return o;
    }
    bool Save(TFbTransaction*) override
    {
        if (!Modified())
            return false;
        ++Saves;
        SetModified(false);
        return true;
    }
    QString ClassName() const override { return QStringLiteral("TTestObj"); }
    // A loaded object: fields as read from a row.
    static std::unique_ptr<TTestObj> Loaded(TBaseDct* owner, int id, int groupID, int sequenceID, const QString& name)
    {
        auto o = std::make_unique<TTestObj>(owner);
        o->FID = id;
        o->FGroupID = groupID;
        o->FSequenceID = sequenceID;
        o->FName = name;
        o->FShortName = name.left(3);
        return o;
    }
    int Saves = 0;
};

using TTestGroup = TDctObjectGroup<TTestObj>;

struct TNodeCall {
    TNodeDataEventKind Kind;
    int GroupID;
};

class TTestDct : public TAbstDct<TTestObj, TTestGroup> {
public:
    // Works in its own empty context (declared below: only its address is taken here).
    // Its repairs are logged into `log` (null: nowhere).
    explicit TTestDct(ILog* log = nullptr) : TAbstDct(&FApp, nullptr)
    {
        DctTree()->OnNodeDataEvent = [this](TObjectGroup* g, TNodeDataEventKind kind, TFbTransaction*) {
            Calls.push_back({kind, g ? g->ID() : 0});
            return kind == ndekGetKey ? NextGroupID++ : 0;
        };
        FApp.Log = log;
    }
    void Build(const std::vector<TGroupRow>& groups) { LoadGroupRows(groups); }
    TTestObj* AddObj(int id, int groupID, int sequenceID, const QString& name)
    {
        TTestObj* o = AddLoaded(TTestObj::Loaded(this, id, groupID, sequenceID, name));
        if (auto* g = GetGroup(groupID))
            g->FileObject(o);
        return o;
    }
    // A new object attached to a group, as an editing window does it.
    TTestObj* AttachNew(int groupID, const QString& name)
    {
        std::unique_ptr<TAbstDctObject> o = TTestObj(nullptr).CreateNew(nullptr, groupID);
        o->SetName(name);
        return static_cast<TTestObj*>(Attach(std::move(o)));
    }
    int NextGroupID = 100;
    std::vector<TNodeCall> Calls;

private:
    TAppContext FApp{};
};

inline TGroupRow Row(int id, int parent, int seq, const QString& name)
{
    return TGroupRow{id, parent, seq, name, QUuid()};
}

// The IDs / SequenceIDs of a node's child groups, in children order.
inline std::vector<int> ChildIDs(const TAbstObjectTreeNode* node)
{
    std::vector<int> ids;
    for (TAbstObjectTreeNode* n : node->Children())
        ids.push_back(n->NodeObject()->ID());
    return ids;
}
inline std::vector<int> ChildSeqs(const TAbstObjectTreeNode* node)
{
    std::vector<int> seqs;
    for (TAbstObjectTreeNode* n : node->Children())
        seqs.push_back(n->NodeObject()->SequenceID());
    return seqs;
}

using testing_support::TLogCapture;

} // namespace dct_test
