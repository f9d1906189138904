#include "programmes/FeedPrgRawSubObjects.h"

#include "core/QueryHelpers.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

namespace {

int IntOf(TFbQuery& q, int index)
{
    return q.Fields(index).IsNull() ? 0 : q.Fields(index).AsInteger();
}

double FloatOf(TFbQuery& q, int index)
{
    return q.Fields(index).IsNull() ? 0 : q.Fields(index).AsDouble();
}

QVariant ValueOf(TFbQuery& q, int index)
{
    return q.Fields(index).IsNull() ? QVariant() : q.Fields(index).AsVariant();
}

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
    for (auto list = lists.begin(); list != lists.end();) {
        if (!programmeStorageIDs.count(list->first)) {
            list = lists.erase(list);
            continue;
        }
        for (auto rec = list->second.begin(); rec != list->second.end();) {
            if (rec->second->NeedDelete()) {
                rec = list->second.erase(rec);
            } else {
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

void TFeedPrgRawSubObjects::Load(TFbTransaction* tran, int feedPrgID)
{
    Clear();
    TFbDatabase* db = tran->DefaultDatabase();
    auto values = ExecFIBSQL(db,
                             QStringLiteral("select rq.feed_prg_raw_list_id, rq.qlt_id, rq.qlt_val, rq.value_in_dm, "
                                            "rq.value_native, rq.value_premix, rq.is_calc_by_formula from "
                                            "feed_prg_raw_list rl join feed_prg_raw_qlt rq on rq.feed_prg_raw_list_id = "
                                            "rl.feed_prg_raw_list_id  where rl.feed_prg_id = ?p"),
                             {feedPrgID}, tran);
    for (; !values->Eof(); values->Next()) {
        const int storageID = IntOf(*values, 0);
        const int qltID = IntOf(*values, 1);
        GetRawQltData(storageID)[qltID] =
            std::make_unique<TFeedPrgRawQltRec>(storageID, qltID, FloatOf(*values, 2), FloatOf(*values, 3),
                                             FloatOf(*values, 4), FloatOf(*values, 5), IntOf(*values, 6) == 1);
    }
    auto nested = ExecFIBSQL(db,
                             QStringLiteral("select ni.feed_prg_raw_list_id, ni.nested_ing_id, ni.pct from "
                                            "feed_prg_raw_list rl join feed_prg_nested_ingrs ni on "
                                            "ni.feed_prg_raw_list_id = rl.feed_prg_raw_list_id  where rl.feed_prg_id = ?p"),
                             {feedPrgID}, tran);
    for (; !nested->Eof(); nested->Next()) {
        const int storageID = IntOf(*nested, 0);
        const int ingID = IntOf(*nested, 1);
        GetNestedIngrData(storageID)[ingID] = std::make_unique<TNestedIngrDataRec>(storageID, ingID, FloatOf(*nested, 2));
    }
    auto groups = ExecFIBSQL(db,
                             QStringLiteral("select fa.raw_group_id, fa.FEED_PRG_FMNT_AFF_RAW_ID, fa.feed_prg_raw_list_id "
                                            "from FEED_PRG_FMNT_AFF_RAW fa join feed_prg_raw_list fprl on "
                                            "fa.feed_prg_raw_list_id = fprl.feed_prg_raw_list_id where fprl.feed_prg_id = ?p"),
                             {feedPrgID}, tran);
    for (; !groups->Eof(); groups->Next()) {
        const int rowID = IntOf(*groups, 1);
        const int storageID = IntOf(*groups, 2);
        GetFmntAffRawData(storageID)[rowID] = std::make_unique<TFmntAffRawDataRec>(rowID, storageID, IntOf(*groups, 0));
    }
    auto effects = ExecFIBSQL(
        db,
        QStringLiteral("select faq.FEED_PRG_fmnt_aff_qlt_id , faq.feed_prg_fmnt_aff_raw_id, faq.qlt_id, faq.qlt_group_id, "
                       "faq.qlt_diff from (select f.raw_group_id, f.feed_prg_fmnt_aff_raw_id from  FEED_PRG_FMNT_AFF_RAW f "
                       "join feed_prg_raw_list frl on f.feed_prg_raw_list_id = frl.feed_prg_raw_list_id where "
                       "frl.feed_prg_id = ?p ) fa join FEED_PRG_FMNT_AFF_QLT faq on faq.feed_prg_fmnt_aff_raw_id = "
                       "fa.feed_prg_fmnt_aff_raw_id where faq.qlt_id is not null or faq.qlt_group_id is not null"),
        {feedPrgID}, tran);
    for (; !effects->Eof(); effects->Next()) {
        const int rowID = IntOf(*effects, 0);
        const int groupRowID = IntOf(*effects, 1);
        GetFmntAffQltData(groupRowID)[rowID] = std::make_unique<TFmntAffQltDataRec>(
            rowID, groupRowID, ValueOf(*effects, 2), ValueOf(*effects, 3), ValueOf(*effects, 4));
    }
}

std::set<int> TFeedPrgRawSubObjects::StorageIDsWithValues() const
{
    std::set<int> ids;
    for (const auto& [storageID, values] : FRawQltList)
        if (!values.empty())
            ids.insert(storageID);
    return ids;
}

void TFeedPrgRawSubObjects::ApplyTo(TRcpRaw& line)
{
    const int storageID = line.StorageID();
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
    for (const auto& [rowID, group] : GetFmntAffRawData(storageID)) {
        effects.Groups.push_back({rowID, group->RawGroupID});
        for (const auto& [effectID, effect] : GetFmntAffQltData(rowID))
            effects.Effects.push_back({effectID, rowID, effect->QltID, effect->QltGroupID, effect->QltDiff});
    }
    line.FmntAffection().LoadRows(effects);
}

void TFeedPrgRawSubObjects::CollectFromRecipe(const TMixedFeedRcpData& firstRcp)
{
    MarkAll(FRawQltList);
    MarkAll(FNestedIngrList);
    for (const auto& line : firstRcp.RawList()) {
        const int storageID = line->StorageID();
        TRawQltDataList& values = GetRawQltData(storageID);
        for (const auto& [qltID, item] : line->RawQltList().Items()) {
            const auto* value = static_cast<const TRcpRawQlt*>(item.get());
            auto rec = values.find(qltID);
            if (rec == values.end()) {
                values[qltID] = TFeedPrgRawQltRec::CreateNew(storageID, qltID, value->StoredValueWOFerment(),
                                                          value->ValueInDM(), value->ValueNative(),
                                                          value->ValuePremix(), value->IsCalcByFormula());
                continue;
            }
            rec->second->SetQltVal(value->StoredValueWOFerment());
            rec->second->SetValueInDM(value->ValueInDM());
            rec->second->SetValueNative(value->ValueNative());
            rec->second->SetValuePremix(value->ValuePremix());
            rec->second->SetIsCalcByFormula(value->IsCalcByFormula());
        }
        TNestedIngrDataList& ingredients = GetNestedIngrData(storageID);
        const TNestedIngredientsList& nested = line->NestedIngredients();
        for (int i = 0; i < nested.Count(); ++i) {
            const TNestedIngredient* entry = nested.Items(i);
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

void TFeedPrgRawSubObjects::Write(TFbTransaction* tran, const TMixedFeedRcpData& firstRcp,
                                  const std::set<int>& programmeStorageIDs)
{
    CollectFromRecipe(firstRcp);
    TFbDatabase* db = tran->DefaultDatabase();
    IGCFIBQuery delQlt = PrepareFIBSQLQuery(
        db, QStringLiteral("delete from FEED_PRG_RAW_QLT where feed_prg_raw_list_id=?a1 and qlt_id=?a2 "), tran);
    IGCFIBQuery updQlt = PrepareFIBSQLQuery(
        db,
        QStringLiteral("update FEED_PRG_RAW_QLT  set qlt_val =?a1, value_in_dm=?a2, value_native=?a3, value_premix=?a4, "
                       "is_calc_by_formula=?a7 where feed_prg_raw_list_id=?a5 and qlt_id=?a6"),
        tran);
    IGCFIBQuery insQlt = PrepareFIBSQLQuery(
        db,
        QStringLiteral("insert into FEED_PRG_RAW_QLT(feed_prg_raw_list_id, QLT_ID, qlt_val, value_in_dm, value_native, "
                       "value_premix, is_calc_by_formula) Values(?a1, ?a2, ?a3, ?a4, ?a5, ?a6, ?a7) "),
        tran);
    for (const auto& [storageID, list] : FRawQltList) {
        const bool own = programmeStorageIDs.count(storageID) > 0;
        for (const auto& [qltID, rec] : list) {
            if (rec->NeedDelete()) {
                if (own && !rec->NewObj())
                    ExecPreparedFIBSQL(delQlt, {storageID, qltID});
            } else if (rec->NewObj()) {
                ExecPreparedFIBSQL(insQlt, {storageID, qltID, rec->QltVal(), rec->ValueInDM(), rec->ValueNative(),
                                            rec->ValuePremix(), rec->IsCalcByFormula() ? 1 : 0});
            } else if (rec->Modified()) {
                ExecPreparedFIBSQL(updQlt, {rec->QltVal(), rec->ValueInDM(), rec->ValueNative(), rec->ValuePremix(),
                                            rec->IsCalcByFormula() ? 1 : 0, storageID, qltID});
            }
        }
    }
    IGCFIBQuery delIng = PrepareFIBSQLQuery(
        db, QStringLiteral("delete from FEED_PRG_NESTED_INGRS where feed_prg_raw_list_id=?a1 and nested_ing_id=?a2"), tran);
    IGCFIBQuery updIng = PrepareFIBSQLQuery(
        db, QStringLiteral("update FEED_PRG_NESTED_INGRS  set pct =?a0 where feed_prg_raw_list_id=?a1 and nested_ing_id=?a2"),
        tran);
    // The lines of a programme recipe may have written their nested
    // ingredients under the same key already.
    IGCFIBQuery insIng = PrepareFIBSQLQuery(
        db,
        QStringLiteral("update or insert into FEED_PRG_NESTED_INGRS(feed_prg_raw_list_id, nested_ing_id, pct) "
                       "Values(?a1, ?a2, ?a3) matching (feed_prg_raw_list_id, nested_ing_id)"),
        tran);
    for (const auto& [storageID, list] : FNestedIngrList) {
        const bool own = programmeStorageIDs.count(storageID) > 0;
        for (const auto& [ingID, rec] : list) {
            if (rec->NeedDelete()) {
                if (own && !rec->NewObj())
                    ExecPreparedFIBSQL(delIng, {storageID, ingID});
            } else if (rec->NewObj()) {
                ExecPreparedFIBSQL(insIng, {storageID, ingID, rec->Pct()});
            } else if (rec->Modified()) {
                ExecPreparedFIBSQL(updIng, {rec->Pct(), storageID, ingID});
            }
        }
    }
}

void TFeedPrgRawSubObjects::Written(const std::set<int>& programmeStorageIDs)
{
    KeepStored(FRawQltList, programmeStorageIDs);
    KeepStored(FNestedIngrList, programmeStorageIDs);
}
