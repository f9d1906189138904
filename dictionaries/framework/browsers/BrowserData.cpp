/*
 * Ties the datasets of a list window to one transaction and settles their changes when the window
 * closes. BindTransaction and Finish both work on the list from FormDataSets, so a dataset takes
 * part only if it is fdsDct or is shown by a data source owned within the window.
 */
#include "dictionaries/framework/browsers/BrowserData.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "platform/dataset/DataSource.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <algorithm>

TBrowserData::TBrowserData(TfmAbstDctBrowser& browser, TFbTransaction* usedTransaction)
    : FBrowser(browser), FTransaction(usedTransaction)
{
}

void TBrowserData::BindTransaction(TFbDatabase* db)
{
    if (!db || !FTransaction.Get())
        return;
    FTransaction.BindDatabase(db);
    AssignDatabaseToDataSets(FormDataSets(), db, FTransaction.Get());
}

std::vector<TDataSet*> TBrowserData::FormDataSets() const
{
    // The list's own dataset comes first, and one shared by several sources is entered once, so
    // Finish does not flush it twice.
    std::vector<TDataSet*> result{&FBrowser.fdsDct};
    for (TDataSource* source : FBrowser.findChildren<TDataSource*>())
        if (TDataSet* ds = source->DataSet(); ds && std::find(result.begin(), result.end(), ds) == result.end())
            result.push_back(ds);
    return result;
}

TDataSet* TBrowserData::DefaultDataSet()
{
    if (FDefaultDataSet)
        return FDefaultDataSet;
    TDBGridEh* grid = FBrowser.GetMainGrid();
    // Only a found dataset is kept; while there is none, later calls look again but stay silent.
    FDefaultDataSet = grid ? GetGridDataSet(grid) : nullptr;
    if (!FDefaultDataSet && !FDefaultDataSetReported) {
        FDefaultDataSetReported = true;
        AppMessageBox(FBrowser.ClassName() + QStringLiteral(".GetDefaultDataSet: Unassigned DataSet"), CONFMSG_ERROR);
    }
    return FDefaultDataSet;
}

bool TBrowserData::Finish(bool dropChanges, bool readOnly)
{
    if (!FTransaction.Active())
        return false;
    // The datasets are settled before the transaction ends, because their pending changes are
    // written in it. Datasets that are closed or not TpFIBDataSet are skipped.
    for (TDataSet* ds : FormDataSets()) {
        auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
        if (!fds || !fds->Active())
            continue;
        if (dropChanges)
            CancelDataSetUpdates(fds, false, true);
        else if (DataSetHasRecords(fds) || fds->Updates().UpdatesPending())
            FlushDataSet(fds, false, true);
    }
    return FTransaction.End(dropChanges, readOnly);
}
