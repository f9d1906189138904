/*
 * Carries the programme's raw data from the stored rows to the recipe lines and back. Load files
 * the rows in nested maps, ApplyTo copies them into a line, and Write compares the first recipe's
 * lines with what is held and sends the differences to the store. The comparison works by marks:
 * the nutrient and nested records are all marked for deletion first, and a record the recipe still
 * has loses its mark. Once the commit has succeeded, Written has to follow, since the change flags
 * are reset there.
 */
#include "programmes/FeedPrgRawSubObjects.h"

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "programmes/storage/FeedPrgStore.h"

namespace {

// Marks every record of the lists for deletion; what the recipe still holds takes the mark off.
template <class Lists>
void MarkAll(Lists& lists)
{
    for (auto& [storageID, list] : lists)
        for (auto& [key, rec] : list)
            rec->MarkAsNeedForDelete();
}

// After the commit: the deleted records and those of raws that left the programme go.
template <class Lists>
void KeepStored(Lists& lists, const std::set<int>& programmeStorageIDs)
{
    // erase returns the next iterator, so the loop advances by itself only where nothing was
    // erased.
    for (auto list = lists.begin(); list != lists.end();) {
        if (!programmeStorageIDs.count(list->first)) {
            list = lists.erase(list);
            continue;
        }
        for (auto rec = list->second.begin(); rec != list->second.end();) {
            if (rec->second->NeedDelete()) {
                rec = list->second.erase(rec);
            } else {
                // The record now equals its row. With the flag left on, an inserted record would
                // be inserted again at the next save.
                rec->second->ResetChangeFlag();
                ++rec;
            }
        }
        ++list;
    }
}

} // namespace

void TFeedPrgRawSubObjects::Clear()
{
    FRawQltList.clear();
    FNestedIngrList.clear();
    FFmntAffRawList.clear();
    FFmntAffQltList.clear();
}

void TFeedPrgRawSubObjects::Load(const TFeedPrgStore& db, int feedPrgID)
{
    Clear();
    // The plain constructors leave the new-object flag off, so loaded records count as stored;
    // CreateNew would make the next save insert them a second time.
    for (const TFeedPrgRawValueRow& v : db.RawValues(feedPrgID))
        GetRawQltData(v.StorageID)[v.QltID] = std::make_unique<TFeedPrgRawQltRec>(
            v.StorageID, v.QltID, v.QltVal, v.ValueInDM, v.ValueNative, v.ValuePremix, v.IsCalcByFormula);
    for (const TFeedPrgNestedRow& n : db.NestedIngredients(feedPrgID))
        GetNestedIngrData(n.StorageID)[n.NestedIngID] = std::make_unique<TNestedIngrDataRec>(n.StorageID, n.NestedIngID, n.Pct);
    for (const TFeedPrgEnzymeGroupRow& g : db.EnzymeGroups(feedPrgID))
        GetFmntAffRawData(g.StorageID)[g.RowID] = std::make_unique<TFmntAffRawDataRec>(g.RowID, g.StorageID, g.RawGroupID);
    // Effects are filed under the row id of their group, not under a storage id; ApplyTo gets from
    // a group to its effects by that id.
    for (const TFeedPrgEnzymeEffectRow& e : db.EnzymeEffects(feedPrgID))
        GetFmntAffQltData(e.GroupRowID)[e.RowID] =
            std::make_unique<TFmntAffQltDataRec>(e.RowID, e.GroupRowID, e.QltID, e.QltGroupID, e.QltDiff);
}

std::set<int> TFeedPrgRawSubObjects::StorageIDsWithValues() const
{
    std::set<int> ids;
    // An empty list does not count: the getters file one for any storage id they are asked about.
    for (const auto& [storageID, values] : FRawQltList)
        if (!values.empty())
            ids.insert(storageID);
    return ids;
}

void TFeedPrgRawSubObjects::ApplyTo(TRcpRaw& line)
{
    const int storageID = line.StorageID();
    // The return below comes before anything is written to the line, so its nested ingredients and
    // enzyme effects also stay its own when no nutrient values are held.
    const auto stored = FRawQltList.find(storageID);
    // Every stored programme raw has its values (the first recipe's line wrote them).
    if (stored == FRawQltList.end() || stored->second.empty())
        return;
    std::vector<TRcpRawQltRow> values;
    for (const auto& [qltID, rec] : stored->second)
        values.push_back({qltID, TRawQltRow{0, rec->QltVal(), rec->ValueInDM(), rec->IsCalcByFormula()}, rec->ValueNative(),
                          rec->ValuePremix()});
    TRcpRawQltList& own = line.RcpRawQltList();
    own.LoadStored(values);
    own.MarkSaved();
    std::vector<std::pair<int, double>> nested;
    for (const auto& [ingID, rec] : GetNestedIngrData(storageID))
        nested.emplace_back(ingID, rec->Pct());
    line.NestedIngredients().LoadEntries(nested);
    TFmntAffRows effects;
    // Two steps, as the maps are keyed: storage id to groups, then group row id to effects. Both
    // kinds go into one flat set of rows, where an effect names its group by rowID.
    for (const auto& [rowID, group] : GetFmntAffRawData(storageID)) {
        effects.Groups.push_back({rowID, group->RawGroupID});
        for (const auto& [effectID, effect] : GetFmntAffQltData(rowID))
            effects.Effects.push_back({effectID, rowID, effect->QltID, effect->QltGroupID, effect->QltDiff});
    }
    line.FmntAffection().LoadRows(effects);
}

void TFeedPrgRawSubObjects::CollectFromRecipe(const TMixedFeedRcpData& firstRcp)
{
    // The enzyme lists are not marked, because Write does not store them.
    MarkAll(FRawQltList);
    MarkAll(FNestedIngrList);
    for (const auto& line : firstRcp.RawList()) {
        const int storageID = line->StorageID();
        TRawQltDataList& values = GetRawQltData(storageID);
        for (const auto& [qltID, item] : line->RawQltList().Items()) {
            // The cast is unchecked and relies on a recipe line's list holding TRcpRawQlt items.
            const auto* value = static_cast<const TRcpRawQlt*>(item.get());
            auto rec = values.find(qltID);
            if (rec == values.end()) {
                values[qltID] = TFeedPrgRawQltRec::CreateNew(storageID, qltID, value->StoredValueWOFerment(),
                                                          value->ValueInDM(), value->ValueNative(),
                                                          value->ValuePremix(), value->IsCalcByFormula());
                continue;
            }
            // Writing a value takes the deletion mark off even when it is equal, while Modified
            // needs a difference. A record holding 12.5 stays untouched if the line has 12.5 and
            // is updated if it has 13; if the line lacks the nutrient, the mark stays and Write
            // deletes the row.
            rec->second->SetQltVal(value->StoredValueWOFerment());
            rec->second->SetValueInDM(value->ValueInDM());
            rec->second->SetValueNative(value->ValueNative());
            rec->second->SetValuePremix(value->ValuePremix());
            // This setter does not touch the deletion mark, so it relies on the setters before it
            // to have removed it.
            rec->second->SetIsCalcByFormula(value->IsCalcByFormula());
        }
        TNestedIngrDataList& ingredients = GetNestedIngrData(storageID);
        const TNestedIngredientsList& nested = line->NestedIngredients();
        for (int i = 0; i < nested.Count(); ++i) {
            const TNestedIngredient* entry = nested.Items(i);
            // Without an ingredient there is no raw id to file the entry under. A record held for
            // it earlier keeps its mark.
            if (!entry->Ingredient())
                continue;
            const int ingID = entry->Ingredient()->RawID();
            auto rec = ingredients.find(ingID);
            if (rec == ingredients.end())
                ingredients[ingID] = TNestedIngrDataRec::CreateNew(storageID, ingID, entry->Pct());
            else
                rec->second->SetPct(entry->Pct());
        }
    }
}

void TFeedPrgRawSubObjects::Write(const TFeedPrgStore& db, const TMixedFeedRcpData& firstRcp,
                                  const std::set<int>& programmeStorageIDs)
{
    // Must come first: the loops below only read the flags this call sets.
    CollectFromRecipe(firstRcp);
    const std::unique_ptr<TFeedPrgRawValueWriter> writer = db.RawValueWriter();
    for (const auto& [storageID, list] : FRawQltList) {
        const bool own = programmeStorageIDs.count(storageID) > 0;
        for (const auto& [qltID, rec] : list) {
            const TFeedPrgRawValueRow row{storageID,        qltID,           rec->QltVal(),         rec->ValueInDM(),
                                          rec->ValueNative(), rec->ValuePremix(), rec->IsCalcByFormula()};
            if (rec->NeedDelete()) {
                // A record that was new and left again before any commit has no row to delete;
                // Written drops it from memory.
                if (own && !rec->NewObj())
                    writer->DeleteValue(storageID, qltID);
            } else if (rec->NewObj()) {
                // New is tested before modified. After a rollback a changed record can carry both
                // flags, and it needs an insert because its row was taken back.
                writer->InsertValue(row);
            } else if (rec->Modified()) {
                writer->UpdateValue(row);
            }
        }
    }
    // Nested ingredients follow the same rules, keyed by the ingredient's raw id.
    for (const auto& [storageID, list] : FNestedIngrList) {
        const bool own = programmeStorageIDs.count(storageID) > 0;
        for (const auto& [ingID, rec] : list) {
            if (rec->NeedDelete()) {
                if (own && !rec->NewObj())
                    writer->DeleteNested(storageID, ingID);
            } else if (rec->NewObj()) {
                writer->InsertNested({storageID, ingID, rec->Pct()});
            } else if (rec->Modified()) {
                writer->UpdateNested({storageID, ingID, rec->Pct()});
            }
        }
    }
}

void TFeedPrgRawSubObjects::Written(const std::set<int>& programmeStorageIDs)
{
    // The ids must be those of the programme as committed: a list under any other id is dropped
    // whole.
    KeepStored(FRawQltList, programmeStorageIDs);
    KeepStored(FNestedIngrList, programmeStorageIDs);
}
