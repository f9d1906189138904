/*
 * Holds the marks of a multi-selection picker and deletes the rows marked in a list's SEL column.
 * The two do not share state: the marks live in FManager from StartMarking to Reset and
 * FillSelectedRecords turns them into the window's result, while the deletion reads SEL from the
 * default dataset. The deletion first gathers the keys, then locates and deletes them one by one,
 * and finally goes back to the starting row and tells the window that its data changed.
 */
#include "dictionaries/framework/browsers/BrowserSelection.h"

#include "dictionaries/framework/AppContext.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/Outcome.h"
#include "core/VersionInfo.h"
#include "core/forms/FKViolationHandler.h"
#include "core/forms/WinWait.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <vector>

TBrowserSelection::TBrowserSelection(TfmAbstDctBrowser& browser) : FBrowser(browser) {}

// Defined here because the header only forward-declares TRecordsSelectionManager, and unique_ptr
// needs the complete type to delete it.
TBrowserSelection::~TBrowserSelection() = default;

void TBrowserSelection::StartMarking()
{
    // A second call replaces the manager, and the marks made so far go with it.
    FManager = std::make_unique<TRecordsSelectionManager>(FBrowser.dgrDDB, FBrowser.KeyField(), true);
}

void TBrowserSelection::Reset() { FManager.reset(); }

void TBrowserSelection::FillSelectedRecords()
{
    if (!FManager)
        return;
    // With no mark the current row's key is put into the manager's own list, so it counts as
    // selected from then on. An empty dataset still produces a result, an empty list.
    if (FManager->SelectedRecordCount() == 0) {
        TDataSet* ds = GetGridDataSet(FBrowser.dgrDDB);
        if (DataSetHasRecords(ds))
            FManager->SelRecords.push_back(ds->FieldByName(FBrowser.KeyField()).AsInteger());
    }
    auto list = NewGCIDList();
    AssignIntList(list->IDList(), FManager->SelRecords);
    FBrowser.Params.SelectedRecords = list;
}

void TBrowserSelection::DeleteSelectedRecords()
{
    TDataSet* ds = FBrowser.GetDefaultDataSet();
    if (!ds || !ds->Active() || !ds->FindField(QStringLiteral("SEL"))) {
        AppMessageBox(LC("Не удалось выполнить операцию."), CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(LC("Вы действительно хотите удалить выбранные записи?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    const QString keyField = FBrowser.KeyField();
    // The row to return to afterwards; 0 when the list is empty or has no usable key field.
    const int currentKey = DataSetHasRecords(ds) && !keyField.isEmpty() && ds->FindField(keyField)
                               ? ds->FieldByName(keyField).AsInteger()
                               : 0;
    // The marked rows are taken first: a deletion moves the cursor and reopens the list.
    std::vector<int> marked;
    // Walking over the rows must not set off the dataset's event handlers. They are switched on
    // again on both ways out, before any deletion starts.
    DisableDataSetEvents(ds);
    try {
        for (int row = 0; row < ds->Rows().DisplayRowCount(); ++row) {
            const TDataSet::TRecordScope scope(*ds, row);
            if (ds->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                marked.push_back(ds->FieldByName(keyField).AsInteger());
        }
    } catch (...) {
        EnableDataSetEvents(ds);
        throw;
    }
    EnableDataSetEvents(ds);

    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(&FBrowser, wait, QString(), QString(), {});
    TWaitScope finish(wait);
    wait->InitProgress(static_cast<qint64>(marked.size()), 0, 0);
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    // Automatic commit is off during the loop and its old value is put back on success and on
    // failure alike. For a dataset of another class the cast gives null and all of this is
    // skipped.
    const bool autoCommit = fds && fds->AutoCommit;
    if (fds)
        fds->AutoCommit = false;
    bool incomplete = false;
    try {
        for (int key : marked) {
            bool deleted = false;
            // Each row has its own try, so one failure does not stop the rest. A key that is not
            // found, a refusal by CanDeleteMarked and an exception all count as not deleted: with
            // five marked and one refused, the loop still handles the other four and the closing
            // message reports the shortfall.
            try {
                if (ds->Locate(keyField, key) && FBrowser.CanDeleteMarked()) {
                    const TRecordDeletion deletion = DeleteDataSetRecord(
                        ds, keyField, FBrowser.NamingField(),
                        [this](TDataSet* d, const QString& field) { return FBrowser.GetTrimmedFieldText(d, field); },
                        true, {}, &TfmFKViolationHandler::ShowDependedObjects, {}, FBrowser.Context().Log);
                    ShowOutcome(deletion.Refusal);
                    deleted = deletion.Deleted;
                }
            } catch (const std::exception&) {
                deleted = false;
            }
            incomplete = incomplete || !deleted;
            wait->Bump(1);
        }
    } catch (...) {
        if (fds)
            fds->AutoCommit = autoCommit;
        throw;
    }
    if (fds)
        fds->AutoCommit = autoCommit;
    // If the starting row was itself deleted, there is nothing for this Locate to find.
    if (ds->Active() && currentKey != 0 && !keyField.isEmpty() && ds->FindField(keyField))
        ds->Locate(keyField, currentKey);
    // Set even when no row could be deleted.
    FBrowser.FDataChanged = true;
    TWaitCompletion::Finish(wait);
    if (incomplete)
        AppMessageBox(LC("Не все выбранные записи удалось удалить."), CONFMSG_ERROR);
    FBrowser.AfterDataChanged();
}
