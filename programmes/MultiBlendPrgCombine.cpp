// Archive recipes combined into a new programme: copies of them with common
// stub ids for their nested recipes, one raw list for all, the nutrients and
// ratios of one shown in all, and what differed between them.
#include "programmes/MultiBlendDataModule.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCStrings.h"
#include "programmes/storage/FeedPrgStore.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"

#include <map>

namespace {

// The stub raw ids of nested recipes start here (950..999 stand for them).
constexpr int kFirstStubRawID = 950;
// The phytase effect line takes no part in the union.
constexpr int kPhytaseEffectRawID = 110;

bool SameValues(const TRcpRaw& a, const TRcpRaw& b)
{
    for (const auto& [qltID, value] : const_cast<TRcpRaw&>(a).RawQltList().Items()) {
        if (!value)
            continue;
        const TRawQlt* other = const_cast<TRcpRaw&>(b).RawQltList().GetByID(qltID);
        if (!other || other->ValueWOFerment() != value->ValueWOFerment())
            return false;
    }
    return true;
}

} // namespace

namespace {

// The nutrient goes back to its default unit with its limits carried over:
// a ration's limit typed in kilograms per head stays the same amount when
// it is shown in the default unit, so the optimiser keeps the same bounds.
void ResetMeasureKeepingLimits(TRcpQlt& qlt)
{
    const TMeasure* before = qlt.CurrentMeasure();
    qlt.ResetCurrentMeasure();
    const TMeasure* after = qlt.CurrentMeasure();
    if (!before || !after || before == after)
        return;
    const double factor = before->ConvertTo(*after);
    qlt.SetQltMin(qlt.QltMin() * factor);
    qlt.SetQltMax(qlt.QltMax() * factor);
}

} // namespace

TCombineOutcome TMultiBlendDM::CombineRcpsToFeedProgram(const std::vector<int>& rcpIDs)
{
    TCombineOutcome outcome = CombineRcps(rcpIDs);
    // The tables and their columns once, for every recipe.
    if (RcpCount() > 0)
        SetActiveRcp(GetRcp(0));
    Grids().BuildData(true);
    Attributes().UpdateEconomicsState();
    return outcome;
}

int TMultiBlendDM::ProgrammeOfRcp(int rcpID) const
{
    TFbTransaction* tran = Store() ? TFeedPrgStore::Started(Store()->Transaction()) : nullptr;
    return tran ? TFeedPrgStore(*tran).ProgrammeOfRecipe(rcpID) : 0;
}

void TMultiBlendDM::TakeValuesOfProgramme(TMixedFeedRcpData& rcp, int feedPrgID) const
{
    const TFeedPrgStore db(*Store()->Transaction());
    std::map<int, int> storageOfRaw;
    for (const TFeedPrgRawRow& row : db.RawRows(feedPrgID))
        storageOfRaw[row.RawID] = row.StorageID;
    TFeedPrgRawSubObjects values;
    values.Load(db, feedPrgID);
    rcp.SetFeedPrgID(feedPrgID);
    for (const auto& line : rcp.RawList())
        if (const auto it = storageOfRaw.find(line->RawID()); it != storageOfRaw.end()) {
            line->SetStorageID(it->second);
            values.ApplyTo(*line);
        }
    rcp.CalcIntegrals();
}

TCombineOutcome TMultiBlendDM::CombineRcps(const std::vector<int>& rcpIDs)
{
    CheckLoaded();
    TCombineOutcome outcome;
    if (rcpIDs.empty())
        return outcome;
    // The recipes as stored, all of them read and checked before any is copied.
    std::vector<std::unique_ptr<TMixedFeedRcpData>> loaded;
    for (const int rcpID : rcpIDs) {
        // Read under its lock: a recipe open in another editor is refused.
        std::unique_ptr<TAbstRcpData> read = Store()->Load(rcpID, NeedLock());
        auto* rcp = dynamic_cast<TMixedFeedRcpData*>(read.get());
        if (!rcp || rcp->DocTypeID() != RcpDocTypeOf(FHeader.Type))
            throw EMultiBlendError(LC("Рецепт этого вида нельзя включить в данную кормовую программу."));
        if (const int holder = ProgrammeOfRcp(rcpID); holder != 0)
            TakeValuesOfProgramme(*rcp, holder);
        read.release();
        loaded.emplace_back(rcp);
    }
    const int priceList = loaded.front()->Header().HotRawListID();
    for (const auto& rcp : loaded)
        if (rcp->Header().HotRawListID() != priceList)
            throw EMultiBlendError(
                LC("Рецепты с разными прайс-листами нельзя объединить в одну кормовую программу."));
    FLockRawList = true;
    const auto unlock = ScopeExit([this] { FLockRawList = false; });
    const auto held = Grids().HoldShowing();
    // The same nested recipe has the same stub id in every copy.
    std::map<int, int> stubs;
    int nextStub = kFirstStubRawID;
    for (const auto& rcp : loaded) {
        for (const auto& line : rcp->RawList())
            if (line->DocID() != 0) {
                auto [it, added] = stubs.emplace(line->DocID(), nextStub);
                if (added)
                    ++nextStub;
                line->SetRawID(it->second);
            }
        CopyRcp(rcp.get());
    }
    if (priceList != 0)
        FHeader.HotRawListID = priceList;
    if (RcpCount() == 0)
        return outcome;

    // One raw list for all: the first line met of each raw.
    std::vector<const TRcpRaw*> union_;
    {
        std::map<int, const TRcpRaw*> seen;
        for (const auto& rcp : Recipes())
            for (const auto& line : rcp->RawList())
                if (line->RawID() != kPhytaseEffectRawID && seen.emplace(line->RawID(), line.get()).second)
                    union_.push_back(line.get());
    }
    // What differs, judged on the recipes as they came.
    TMixedFeedRcpData& first = *GetRcp(0);
    std::vector<int> priceDiffIDs;
    for (const auto& line : first.RawList()) {
        bool qltNoted = false;
        for (int i = 1; i < RcpCount(); ++i) {
            const TRcpRaw* other = GetRcp(i)->GetRawByID(line->RawID());
            if (!other)
                continue;
            if (!qltNoted && !SameValues(*line, *other)) {
                outcome.QltDiffRaws << line->RawName();
                qltNoted = true;
            }
            if (!other->IsVirtualConcentrate() && other->RawPrice() != line->RawPrice()) {
                outcome.PriceDiffRaws << line->RawName();
                priceDiffIDs.push_back(line->RawID());
                break;
            }
        }
    }
    // A raw added to a recipe takes the price of the line it came from.
    MergeRcpRawLists(union_);
    // A raw priced differently takes the programme price list's price in
    // every recipe: a price of 0 would make it free to the optimiser.
    for (const int rawID : priceDiffIDs) {
        TPriceListRaw* row = nullptr;
        if (Host().PriceLists && priceList != 0) {
            Host().PriceLists->GetPriceList(priceList);
            Host().PriceLists->TryGetByRawID(priceList, rawID, row);
        }
        if (row)
            for (const auto& rcp : Recipes())
                if (TRcpRaw* line = rcp->GetRawByID(rawID))
                    line->SetRawPrice(row->Price());
    }
    // A nutrient shown in one recipe is shown and printed in all.
    for (const auto& qlt : first.QltList()) {
        bool visible = false;
        for (const auto& rcp : Recipes())
            if (const TRcpQlt* q = rcp->QltList().GetByID(qlt->QltID()))
                visible = visible || q->Visible();
        for (const auto& rcp : Recipes())
            if (TRcpQlt* q = rcp->QltList().GetByID(qlt->QltID())) {
                ResetMeasureKeepingLimits(*q);
                q->SetVisible(visible);
                q->SetPrintable(visible);
            }
    }
    // The ratios of one recipe go to all.
    std::map<std::pair<int, int>, bool> relations;
    for (const auto& rcp : Recipes())
        for (const auto& rel : rcp->QltRelList())
            relations.emplace(std::pair{rel->QltID(), rel->QltID_2()}, true);
    for (const auto& [key, unused] : relations)
        for (const auto& rcp : Recipes())
            if (!rcp->QltRelList().GetByID(key.first, key.second))
                rcp->AddQltRelConstraint(key.first, key.second);
    for (const auto& rcp : Recipes())
        rcp->CalcIntegrals();
    SyncStorageIDs();
    return outcome;
}

void TMultiBlendDM::MergeRcpRawLists(const std::vector<const TRcpRaw*>& rawList)
{
    std::map<int, const TRcpRaw*> byID;
    for (const TRcpRaw* entry : rawList)
        byID.emplace(entry->RawID(), entry);
    for (const TRcpRaw* entry : rawList) {
        for (const auto& rcp : Recipes()) {
            if (rcp->GetRawByID(entry->RawID()))
                continue;
            TRcpRaw* added = rcp->AddIngredient(entry->RawID(), entry->HotRawListID(), entry->DocID());
            if (!added)
                continue;
            added->RawQltList().Assign(const_cast<TRcpRaw*>(entry)->RawQltList());
            added->NestedIngredients().Assign(const_cast<TRcpRaw*>(entry)->NestedIngredients());
            added->SetRawMin(0);
            added->SetRawMax(0);
            added->SetRawPct(0);
            added->SetRawPrice(entry->RawPrice());
            BeginLoading();
            const auto endLoading = ScopeExit([this] { EndLoading(); });
            added->SetRoundDigits(entry->RoundDigits());
        }
    }
    if (TMixedFeedRcpData* active = ActiveRcp() ? ActiveRcp() : (RcpCount() > 0 ? GetRcp(0) : nullptr))
        for (int k = active->RawList().Count() - 1; k >= 0; --k) {
            const int rawID = active->RawList().Items(k)->RawID();
            if (!byID.count(rawID))
                for (const auto& rcp : Recipes())
                    if (rcp->GetRawByID(rawID))
                        rcp->RemoveIngredient(rawID, 0);
        }
    if (RcpCount() > 0)
        for (auto it = FFeedPrgRawList.begin(); it != FFeedPrgRawList.end();)
            it = GetRcp(0)->GetRawByID(it->first) ? std::next(it) : FFeedPrgRawList.erase(it);
}
