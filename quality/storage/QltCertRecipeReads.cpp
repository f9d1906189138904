/*
 * Condenses one recipe into a plain result that outlives the loaded model, which is freed when the
 * read returns. The model gives the mode flags, the product's defaults and the unit factors.
 * Queries on the caller's transaction add the guaranteed nutrients, the directions for use and the
 * list of nutrients that need a factor.
 */
#include "quality/storage/QltCertRecipeReads.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "platform/firebird/FbQuery.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpDataParts.h"
#include "recipes/model/RcpQlt.h"

#include <QVariant>
#include <exception>
#include <memory>
#include <set>

namespace {

// The directions for use of the product's group, else of the nearest
// group above it that has them.
QString DirectionToUse(TFbDatabase* db, TFbTransaction* tran, int prodID)
{
    IGCFIBQuery p = ExecFIBSQL(db, QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {prodID}, tran);
    if (p->Eof() || p->Fields(0).IsNull())
        return {};
    // Remembers the groups already visited, so parents that form a loop end the walk: with 5 under
    // 8 and 8 under 5, the second insert of 5 fails and the result is empty. A null parent turns
    // into 0 and ends it too.
    std::set<int> seen;
    for (int group = p->Fields(0).AsInteger(); group != 0 && seen.insert(group).second;) {
        IGCFIBQuery g = ExecFIBSQL(
            db, QStringLiteral("select DIRECTION_TO_USE, PARENT from V_PROD_GROUPS where PROD_GROUP_ID = ?"), {group}, tran);
        if (g->Eof())
            break;
        // Text of blanks counts as none, so the search goes on to the parent.
        const QString text = g->Fields(0).AsString().trimmed();
        if (!text.isEmpty())
            return text;
        group = g->Fields(1).IsNull() ? 0 : g->Fields(1).AsInteger();
    }
    return {};
}

std::vector<int> GuaranteedQlts(TFbDatabase* db, TFbTransaction* tran, int groupID)
{
    std::vector<int> ids;
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select QLT_ID from GUARANTED_QLT_LIST where GQG_ID = ?"),
                                    {groupID}, tran);
         !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    return ids;
}

} // namespace

std::optional<TQltCertRecipe> ReadQltCertRecipe(IRcpContext& context, TFbDatabase* db, TFbTransaction* tran, int rcpID)
{
    const std::unique_ptr<TAbstRcpData> rcp = TRcpStorage::LoadReadOnly(context, tran, rcpID);
    if (!rcp)
        return std::nullopt;
    TQltCertRecipe r;
    const TRcpHeader& header = rcp->Header();
    r.GuaranteedMode = header.IsBirdRecept() || header.IsPigRecept() || header.IsCowRecept();
    r.IsPremix = rcp->IsPremix();
    r.Okp = header.OKP();
    // A product missing from the dictionary has no guaranteed list.
    if (const TProd* prod = header.CurrProd()) {
        r.GuaranteedGroupID = prod->GuarantedQltGroupID();
        r.Defaults.StorageTime = prod->DefaultStorageTime();
        r.Defaults.UsabilityPeriod = prod->DefaultUsabilityPeriod();
    }
    // A group id of 0 means no guaranteed list, and the query is skipped.
    if (r.GuaranteedGroupID != 0)
        r.GuaranteedQlts = GuaranteedQlts(db, tran, r.GuaranteedGroupID);
    r.Defaults.Okp = r.Okp;
    r.Defaults.Comment = DirectionToUse(db, tran, header.ProdID());
    // Rows that name a second nutrient in QLT_ID_2 are left out.
    for (IGCFIBQuery q = ExecFIBSQL(db,
                                    QStringLiteral("select QLT_ID from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is null"),
                                    {rcpID}, tran);
         !q->Eof(); q->Next()) {
        const int qltID = q->Fields(0).AsInteger();
        const TRcpQlt* qlt = rcp->GetQltByID(qltID);
        // A nutrient the loaded recipe does not hold gets no entry at all, unlike one whose units
        // fail to convert, which gets 1.0.
        if (!qlt)
            continue;
        try {
            r.UnitFactors[qltID] = qlt->BaseToCurrent();
        } catch (const std::exception&) {
            // Units that do not convert show the stored value as it is.
            r.UnitFactors[qltID] = 1.0;
        }
    }
    return r;
}
