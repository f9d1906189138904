/*
 * Answers what the formulas ask about nutrients, raw materials and groups by looking it up in the
 * application's dictionaries at each call. A missing dictionary or an unknown id gives an empty
 * list, an empty name, 0 or false. AppRawScriptContext hands out one view per application context,
 * made on first request and kept in that context's service store.
 */
#include "formulas/scripts/RawScriptContext.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"

#include <map>
#include <memory>

namespace {

class TAppRawScriptContext : public IRawScriptContext {
public:
    explicit TAppRawScriptContext(const TAppContext& app) : FRaws(app) {}

    TFbDatabase* Database() override { return FRaws.MainDatabase(); }

    std::vector<int> NutrientIDs() override
    {
        std::vector<int> ids;
        if (const TQltDct* nutrients = FRaws.QltDct())
            for (const auto& [id, qlt] : nutrients->Items())
                ids.push_back(id);
        return ids;
    }

    QString NutrientName(int qltID) override
    {
        const TQltDct* nutrients = FRaws.QltDct();
        const TQltDctItem* qlt = nutrients ? nutrients->GetByID(qltID) : nullptr;
        return qlt ? qlt->QltName() : QString();
    }

    int RawGroupOf(int rawID) override
    {
        const TRawDct* raws = AppRawDct(FRaws);
        const TRaw* raw = raws && rawID != 0 ? raws->GetByID(rawID) : nullptr;
        // A group id the tree does not have counts as none: a raw material in group 30 gives 0
        // when there is no group 30.
        return raw && raws->GetGroup(raw->GroupID()) ? raw->GroupID() : 0;
    }

    int ParentGroupOf(int groupID) override
    {
        const TRawDct* raws = AppRawDct(FRaws);
        const TRawGroup* group = raws && groupID != 0 ? raws->GetGroup(groupID) : nullptr;
        // A group that is its own parent counts as a root, or the walk in GetScript would stay on
        // it forever.
        if (!group || group->ParentID() == groupID)
            return 0;
        return raws->GetGroup(group->ParentID()) ? group->ParentID() : 0;
    }

    bool IsGroup(int groupID) override
    {
        const TRawDct* raws = AppRawDct(FRaws);
        return raws && groupID != 0 && raws->GetGroup(groupID);
    }

    int FeedTypeOf(int rawID) override
    {
        const TRawDct* raws = AppRawDct(FRaws);
        const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
        return raw ? raw->FeedTypeID() : 0;
    }

private:
    TAppRawContext FRaws;
};

// The views kept in a context's store, one for the context and each copy
// that shares the store; a view reads whatever context lives at its address.
struct TRawScriptViews {
    std::map<const TAppContext*, std::unique_ptr<TAppRawScriptContext>> Views;
};

} // namespace

IRawScriptContext& AppRawScriptContext(const TAppContext& app)
{
    // This refers to the map's own slot, so the assignment below stores the view for later calls.
    std::unique_ptr<TAppRawScriptContext>& view = app.Service<TRawScriptViews>().Views[&app];
    if (!view)
        view = std::make_unique<TAppRawScriptContext>(app);
    return *view;
}
