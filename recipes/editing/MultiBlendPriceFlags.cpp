// The price lists that changed since the module's recipes were saved: the
// database flags a recipe (and a feed programme) when a row or a value of a
// price list its lines use changes; the module reads the flags once, turns
// them into one warning and deletes them.
#include "recipes/editing/MultiBlendPriceLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QStringList>
#include <algorithm>

QString TMultiBlendPriceLists::CheckHotRawListPriceChangeFlag()
{
    TFbTransaction* tran = FDM.Store() ? FDM.Store()->Transaction() : nullptr;
    if (FDM.Host().DoNotWarnAboutPriceChanges || !FDM.ActiveRcp() || !tran)
        return {};
    TFbDatabase* db = tran->DefaultDatabase();
    std::vector<int> ids;
    const auto collect = [&](const QString& sql, int key) {
        for (IGCFIBQuery q = ExecFIBSQL(db, sql, {key}, tran); !q->Eof(); q->Next())
            if (const int id = q->Fields(0).AsInteger(); std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
    };
    const int feedPrgID = FDM.ActiveRcp()->FeedPrgID();
    if (feedPrgID != 0)
        collect(QStringLiteral("select HOT_RAW_LIST_ID from FEED_PRG_PRICE_LIST_CHANGE_FLAG where FEED_PRG_ID = ?p"),
                feedPrgID);
    for (const auto& rcp : FDM.Recipes())
        collect(QStringLiteral("select HOT_RAW_LIST_ID from RCP_PRICE_LIST_CHANGE_FLAG where RCP_ID = ?p"), rcp->RcpID());
    if (ids.empty())
        return {};
    QStringList names;
    for (const int id : ids) {
        QString name;
        names.append(FDM.Host().Rcp && FDM.Host().Rcp->PriceListName(id, name) ? name : QString::number(id));
    }
    if (feedPrgID != 0)
        ExecFIBSQL(db, QStringLiteral("delete from FEED_PRG_PRICE_LIST_CHANGE_FLAG where FEED_PRG_ID = ?p"), {feedPrgID},
                   tran);
    for (const auto& rcp : FDM.Recipes())
        ExecFIBSQL(db, QStringLiteral("delete from RCP_PRICE_LIST_CHANGE_FLAG where RCP_ID = ?p"), {rcp->RcpID()}, tran);
    return Fmt(LC("Изменились данные в следующих прайслистах: %s. Обновите цены и питательность!"), names.join(QStringLiteral("; ")));
}
