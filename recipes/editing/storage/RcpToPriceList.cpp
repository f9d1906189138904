#include "recipes/editing/storage/RcpToPriceList.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"

TRcpToPriceList::TRcpToPriceList(TPriceListDct& lists, TFbDatabase* db, TGrantAccess grant)
    : FLists(lists), FDb(db), FGrant(std::move(grant))
{}

int TRcpToPriceList::Save(const TMixedFeedRcpData& rcp, const TRcpPriceListTarget& target)
{
    // Another workstation's changes first, so that the target is looked up
    // in the tree as it stands.
    FLists.GetPriceList(target.ListOrFolderID);
    if (!FLists.FindListOrFolder(target.ListOrFolderID))
        return 0;
    std::unique_ptr<TFbTransaction> tran = CreateReadCommittedTransaction(FDb);
    try {
        const int listID = Write(rcp, target, tran.get());
        tran->Commit();
        return listID;
    } catch (...) {
        if (tran->Active())
            tran->Rollback();
        // What was added or removed in memory goes: the lists as stored.
        FLists.Reload();
        throw;
    }
}

int TRcpToPriceList::Write(const TMixedFeedRcpData& rcp, const TRcpPriceListTarget& target, TFbTransaction* tran)
{
    TPriceListOrFolder* node = FLists.FindListOrFolder(target.ListOrFolderID);
    const bool fresh = node->IsGroup();
    TPriceList* list = nullptr;
    if (fresh) {
        list = static_cast<TPriceList*>(FLists.AddListOrFolder(node->ID(), target.Name, target.ClientID, false));
    } else {
        list = static_cast<TPriceList*>(node);
        list->DeleteRows(tran);
    }
    const int listID = list->ID();
    for (const auto& line : rcp.RawList()) {
        if (line->IsNestedRecipe() || line->IsVirtualConcentrate())
            continue;
        TPriceListRaw* row = list->AddRowFrom(*line);
        // The price in the line's currency as the recipe has it; the price
        // itself stays the recipe's, whatever the dictionary's rate.
        if (line->CurrencyPrice() != 0) {
            row->SetCurrencyPrice(line->CurrencyPrice());
            row->SetPrice(line->RawPrice());
        }
    }
    // (The save reads the lists again: `list` and `node` are gone after it.)
    FLists.Save(tran);
    if (fresh && FGrant)
        FGrant(listID, target.ListOrFolderID, target.Name.trimmed(), tran);
    return listID;
}
