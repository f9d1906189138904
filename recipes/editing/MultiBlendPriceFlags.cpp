// The price lists that changed since the module's recipes were saved: the
// database flags a recipe (and a feed programme) when a row or a value of a
// price list its lines use changes; the module reads the flags once, turns
// them into one warning and deletes them.
#include "recipes/editing/MultiBlendPriceLists.h"

#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QStringList>
#include <algorithm>

QString TMultiBlendPriceLists::CheckHotRawListPriceChangeFlag()
{
    IMultiBlendStore* store = FDM.Store();
    if (FDM.Host().DoNotWarnAboutPriceChanges || !FDM.ActiveRcp() || !store)
        return {};
    const int feedPrgID = FDM.ActiveRcp()->FeedPrgID();
    std::vector<int> rcpIDs;
    for (const auto& rcp : FDM.Recipes())
        rcpIDs.push_back(rcp->RcpID());
    const std::vector<int> ids = store->ChangedPriceLists(feedPrgID, rcpIDs);
    if (ids.empty())
        return {};
    QStringList names;
    for (const int id : ids) {
        QString name;
        names.append(FDM.Host().Rcp && FDM.Host().Rcp->PriceListName(id, name) ? name : QString::number(id));
    }
    store->ForgetPriceListChanges(feedPrgID, rcpIDs);
    return Fmt(LC("Изменились данные в следующих прайслистах: %s. Обновите цены и питательность!"), names.join(QStringLiteral("; ")));
}
