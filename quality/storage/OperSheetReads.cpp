/*
 * Builds the operation sheet's picture of a premix in two stages. A single query first yields the
 * product line and the document type, so a recipe of another type is turned away before anything
 * is loaded. The recipe is then loaded on the same transaction, and its raws are copied one by one
 * into components. Two sets of group numbers, gathered beforehand, tell which components count as
 * vitamins or trace elements.
 */
#include "quality/storage/OperSheetReads.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpRaw.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <set>

namespace {

constexpr int kPremixDocType = 22;
// Roots in RAW_GROUPS: a raw in a subgroup at whatever depth counts as belonging to them.
constexpr int kVitaminsGroup = 17;
constexpr int kTraceElementsGroup = 18;

// The raw-material group and every group under it.
std::set<int> GroupsUnder(TFbDatabase* db, TFbTransaction* tran, int groupID)
{
    std::set<int> groups;
    for (IGCFIBQuery q = ExecFIBSQL(db,
                                    QStringLiteral("with recursive g as (select RAW_GROUP_ID from RAW_GROUPS where "
                                                   "RAW_GROUP_ID = ? union all select c.RAW_GROUP_ID from RAW_GROUPS c "
                                                   "join g on c.PARENT = g.RAW_GROUP_ID) select RAW_GROUP_ID from g"),
                                    {groupID}, tran);
         !q->Eof(); q->Next())
        groups.insert(q->Fields(0).AsInteger());
    // The root is added by hand, so the set holds it even when RAW_GROUPS has no such row.
    groups.insert(groupID);
    return groups;
}

} // namespace

std::optional<TOperSheetPremix> ReadOperSheetPremix(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran,
                                                    int rcpID)
{
    // A premix without its code is named by its number.
    IGCFIBQuery line = ExecFIBSQL(
        db,
        QStringLiteral("select /*dt.doc_type_name||*/'Премикс '||coalesce(nullif(trim(d.strnum), ''), cast(d.doc_num as varchar(20)))||' '||"
                       "coalesce(cast(round(rl.prmx_conc,1) as varchar(10))||'%',' ') a, dt.Doc_type_id from   "
                       "doc_dct d   join v_doc_types dt on "
                       "d.doc_type_id=dt.doc_type_id   join rcplist rl on rl.rcp_id=d.doc_id where d.doc_id=?"),
        {rcpID}, tran);
    // The inner joins also give no line when the document type or the rcplist row is missing. A
    // null prmx_conc becomes a blank in the query, since joining text with NULL would make the
    // whole line NULL.
    if (line->Eof() || line->Fields(1).AsInteger() != kPremixDocType)
        return std::nullopt;
    TOperSheetPremix premix;
    premix.ProductLine = line->Fields(0).AsString();
    premix.DocTypeID = kPremixDocType;
    const std::unique_ptr<TAbstRcpData> rcp = TRcpStorage::LoadReadOnly(context, tran, rcpID);
    // prmx only borrows from rcp, which has to live until the components are copied.
    auto* prmx = dynamic_cast<TPremixRcpData*>(rcp.get());
    if (!prmx)
        return std::nullopt;
    premix.MixerCapacity = prmx->MixerCapacity();
    const std::set<int> vitamins = GroupsUnder(db, tran, kVitaminsGroup);
    const std::set<int> traceElements = GroupsUnder(db, tran, kTraceElementsGroup);
    for (const auto& item : prmx->RawList()) {
        auto* raw = dynamic_cast<TPremixRaw*>(item.get());
        if (!raw)
            continue;
        TOperSheetComponent c;
        c.RawID = raw->RawID();
        c.ExternalID = raw->ExternalID();
        c.ShortName = raw->RawShortName();
        c.Name = raw->RawName();
        c.RawPct = raw->RawPct();
        c.Activity = raw->CarrierActivity();
        c.RawRatio = raw->RawRatio();
        c.IsFiller = raw->IsFiller();
        c.IsTara = raw->IsTara();
        // True only when the raw names a primary nutrient and the recipe itself has that nutrient;
        // a PrimaryQltID of 0 means none.
        c.PrimaryInRecipe = raw->PrimaryQltID() != 0 && prmx->GetQltByID(raw->PrimaryQltID()) != nullptr;
        c.UnderVitamins = vitamins.count(raw->GroupID()) != 0;
        c.UnderTraceElements = traceElements.count(raw->GroupID()) != 0;
        c.SequenceID = raw->SequenceID();
        premix.Components.push_back(c);
    }
    return premix;
}
