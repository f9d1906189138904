// The row operations every dataset list window inherits: inserting under a
// new generator key, editing in the entry editor or in the grid, deleting
// one row, copying, the find box's filter, the grids' keys and the delayed
// refresh of the detail panel. The marked rows' deletion, the search
// window, the sort and the grids' other handlers are parts of their own.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include "dictionaries/framework/AppContext.h"
#include "core/database/DataSetHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/forms/FKViolationHandler.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/browsers/BrowserGrids.h"
#include "dictionaries/framework/browsers/BrowserSearch.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/storage/DctQueries.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Puts the cursor on the row with that key if it can: a null or closed dataset, an unknown key
// field and key 0 (no row) are passed over, so callers need no checks of their own. Whether the
// row was found is not reported.
void LocateKey(TDataSet* ds, const QString& keyField, int key)
{
    if (ds && ds->Active() && key != 0 && !keyField.isEmpty() && ds->FindField(keyField))
        ds->Locate(keyField, key);
}

// With a log, a single call both records the text and, through its message box flag, shows it;
// without one only the box is left.
void LogAndShowError(ILog* log, const QString& text)
{
    if (log)
        log->Write(text, CONFMSG_ERROR, LF_TIMESTAMP | LF_SHOWMSGBOX);
    else
        AppMessageBox(text, CONFMSG_ERROR);
}

// Keeps a dataset's filter state over a scope.
class TFilterScope {
public:
    // The state is read before it is changed, so the destructor knows what to go back to. A null
    // dataset makes the whole scope do nothing.
    TFilterScope(TDataSet* ds, bool unfilter) : FDataSet(ds), FFiltered(ds && ds->Filtering().Filtered())
    {
        if (ds && unfilter && FFiltered)
            ds->Filtering().SetFiltered(false);
    }
    // Restores the state only when it differs and the dataset is open and not being edited. Errors
    // are swallowed because the scope may end during the unwinding of another exception, where a
    // second one would terminate the program.
    ~TFilterScope()
    {
        if (FDataSet && FDataSet->Active() && FDataSet->Filtering().Filtered() != FFiltered && !FDataSet->IsEditing()) {
            try {
                FDataSet->Filtering().SetFiltered(FFiltered);
            } catch (...) {
            }
        }
    }
    TFilterScope(const TFilterScope&) = delete;
    TFilterScope& operator=(const TFilterScope&) = delete;

private:
    TDataSet* FDataSet;
    bool FFiltered;
};

} // namespace

// ---------------------------------------------------------------- adding

void TfmAbstDctBrowser::AddRecord(QObject* sender)
{
    // Adds a row through InsertGridRecord and then settles the cursor: on the new row (ikey) after
    // success, back on the old one (okey) otherwise.
    if (!acAdd->isEnabled() || IsAddDisabled(sender))
        return;
    TDataSet* ds = GetDefaultDataSet();
    const bool gridActive = GridIsActive();
    if (gridActive)
        okey = CurrentKeyOf(ds, KeyField());
    bool ok = false;
    try {
        ok = InsertGridRecord();
    } catch (...) {
        // The way back is skipped while a row is still being edited, so that the cursor does not
        // leave an unfinished edit.
        if (gridActive && ds && ds->Active() && !ds->IsEditing())
            LocateKey(ds, KeyField(), okey);
        UpdateActions(ActiveControl());
        throw;
    }
    if (ok) {
        FDataChanged = true;
        // When ShowEntryEditor opens no editor, the row is still in dsInsert here and waits to be
        // filled in the grid; moving the cursor would disturb it, so only a row already posted is
        // located.
        if (gridActive && ds->State() != dsInsert) {
            okey = ikey;
            LocateKey(ds, KeyField(), ikey);
        }
    } else if (gridActive && ds && ds->Active()) {
        LocateKey(ds, KeyField(), okey);
    }
    // Runs after the cursor has been placed, so an override finds a posted new row current.
    if (ok)
        AfterDataChanged();
    UpdateActions(ActiveControl());
}

bool TfmAbstDctBrowser::InsertGridRecord()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!GridIsActive() || !ds || !ds->Active())
        return false;
    // The key is negated: a generator value of 57 makes ikey -57. AddRecord reads ikey afterwards
    // to find the row.
    ikey = GetNewKey(true, QString());
    // The find filter could hide the new row, so it goes off before Insert. The TFilterScope in
    // ShowEntryEditor then finds it already off and does not turn it on again.
    if (!GetDefaultFiltered() && ds->Filtering().Filtered())
        ds->Filtering().SetFiltered(false);
    ds->Insert();
    ds->FieldByName(KeyField()).SetValue(ikey);
    // A sequenced table numbers its rows from a second generator: for UNITS that is
    // UNITS_SEQ_ID_GEN.
    if (isSequenced && ds->FindField(QStringLiteral("SEQUENCE_ID")))
        ds->FieldByName(QStringLiteral("SEQUENCE_ID"))
            .SetValue(DctNextKey(Database(), TblName() + QStringLiteral("_SEQ_ID_GEN")));
    // Comes after the key and the sequence, so an override can read or replace them, and before
    // the editor, which thus shows the defaults.
    NewRowDefaults(ds);
    const bool result = ShowEntryEditor(true);
    if (result && !ds->Updates().CachedUpdates() && ds->State() != dsInsert)
        LocateKey(ds, KeyField(), ikey);
    return result;
}

int TfmAbstDctBrowser::GetNewKey(bool negate, const QString& tableName)
{
    // A generator named by the descendant wins even over the tableName argument. Otherwise the
    // name is derived: an empty tableName in a window on UNITS gives UNITS_GEN.
    QString generator = GetGeneratorName();
    if (generator.isEmpty())
        generator = (tableName.isEmpty() ? TblName() : tableName) + QStringLiteral("_GEN");
    const int value = DctNextKey(Database(), generator);
    return negate ? -value : value;
}

bool TfmAbstDctBrowser::ShowEntryEditor(bool inserting)
{
    const TEntryEditorFactory factory = GetEntryEditorClass();
    // True without a dialog means "accepted": the caller goes on and an inserted row stays open
    // for typing in the grid.
    if (!factory || (Flag & dfSmartInsert))
        return true;
    // The delayed detail refresh is run now rather than left to fire while the editor is open, so
    // the details already belong to the current row.
    tmNavigationDelay->stop();
    NavigationTimerFired();
    TDataSet* ds = GetDefaultDataSet();
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    std::unique_ptr<TfmAbstDctEditor> editor = factory(*this);
    ::TranslateForm(editor.get());
    // Keeps the row from being filtered away while its naming field is edited. The scope ends
    // after the changes are written or cancelled, which matters because its destructor restores
    // nothing during an edit.
    const TFilterScope filter(ds, !GetDefaultFiltered());
    try {
        // The row is taken for editing before the editor opens, so that a
        // row another workstation holds or has deleted is said at once.
        if (!inserting && ds && ds->State() == dsBrowse && !ds->IsEmpty() && ds->CanModify() && !BrowserReadOnly())
            ds->Edit();
        // Writing stays inside the try block, so a refusal by the server at this point is reported
        // below and ends as false, just like a cancelled dialog.
        if (editor->ShowDlg(nullptr) == mrOk) {
            if (fds)
                FlushDataSet(fds, true, false);
            else
                PostIfEditing(ds);
            return true;
        }
        if (fds)
            CancelDataSetUpdates(fds, false, false);
        else
            CancelIfEditing(ds);
        return false;
    } catch (const std::exception& error) {
        // Only refusals that came from the server are handled here; any other exception goes on to
        // the caller.
        const TDctDbError refused = DctDbErrorOf(error);
        if (!refused.FromServer)
            throw;
        // The edit is given up; what the server refused is said once.
        if (refused.LockConflict)
            AppMessageBox(LC("Объект используется другим пользователем!"), CONFMSG_ERROR);
        else
            LogAndShowError(Context().Log, refused.Message);
        // A failure while cancelling is ignored: the user has already been told the real cause,
        // and the result is false either way.
        try {
            if (fds)
                CancelDataSetUpdates(fds, false, false);
            else
                CancelIfEditing(ds);
        } catch (const std::exception&) {
        }
        return false;
    }
}

// ---------------------------------------------------------------- editing

void TfmAbstDctBrowser::EditCurrentRecord()
{
    // With dfSmartInsert ShowEntryEditor would return true without opening anything, and the list
    // would count as changed; hence the early return.
    if (!acEdit->isEnabled() || IsEditDisabled(acEdit) || (Flag & dfSmartInsert))
        return;
    TDataSet* ds = GetDefaultDataSet();
    const bool gridActive = GridIsActive();
    if (gridActive)
        okey = CurrentKeyOf(ds, KeyField());
    // While this is set DataScrolled returns at once, so cursor moves during the edit and the
    // re-read neither restart the navigation delay nor change FCurrKey. It has to be cleared on
    // both ways out.
    UpdateInProgress = true;
    bool ok = false;
    try {
        ok = EditGridRecord();
        if (ok) {
            FDataChanged = true;
            if (gridActive)
                RefreshDataSetKeepPosition(ds, KeyField(), QVariant(), true);
        }
    } catch (...) {
        UpdateInProgress = false;
        if (gridActive)
            LocateKey(ds, KeyField(), okey);
        throw;
    }
    // Cleared before LocateKey, so that DataScrolled is no longer held back when the cursor
    // returns to the edited row.
    UpdateInProgress = false;
    if (gridActive)
        LocateKey(ds, KeyField(), okey);
    if (ok)
        AfterDataChanged();
}

bool TfmAbstDctBrowser::EditGridRecord() { return GridIsActive() && ShowEntryEditor(false); }

// ---------------------------------------------------------------- deleting

void TfmAbstDctBrowser::DeleteRecord(QObject* sender)
{
    // The control is taken before the deletion, and the same one is used to update the actions
    // afterwards. Unless it is a grid or a tree nothing is deleted, for instance while the focus
    // is in the find box.
    QWidget* control = ActiveControl();
    const bool dataControl = qobject_cast<TDBGridEh*>(control) || qobject_cast<TDBTreeView*>(control);
    if (acDelete->isEnabled() && !IsDeleteDisabled(sender) && dataControl) {
        if (DeleteCurrentRecord()) {
            FDataChanged = true;
            AfterDataChanged();
        }
    }
    UpdateActions(control);
}

QString TfmAbstDctBrowser::GetTrimmedFieldText(TDataSet* dataSet, const QString& fieldName) const
{
    // A null dataset, an empty name or a missing field gives an empty string instead of an error.
    const TField* field = dataSet && !fieldName.isEmpty() ? dataSet->FindField(fieldName) : nullptr;
    return field ? field->AsString().trimmed() : QString();
}

bool TfmAbstDctBrowser::DeleteCurrentRecord()
{
    if (!GridIsActive())
        return false;
    TDataSet* ds = GetDefaultDataSet();
    if (!DataSetHasRecords(ds))
        return false;
    if (Flag & dfSmartDelete) {
        // Read before Delete, since afterwards the row and its name are no longer current.
        const QString name = GetTrimmedFieldText(ds, NamingField());
        try {
            ds->Delete();
        } catch (const std::exception& error) {
            // A database error is taken as a row still referred to and is reported by name;
            // anything else is passed on.
            if (!DctDbErrorOf(error).FromDatabase)
                throw;
            LogAndShowError(Context().Log, Fmt(LC("Нельзя удалить %s. Возможно, на эту запись есть ссылки."), name));
            return false;
        }
        FDataChanged = true;
        return true;
    }
    // The helper is given the virtual GetTrimmedFieldText, so a descendant's override also decides
    // how the row is named. A refusal is shown and the result stays false.
    const TRecordDeletion deletion = DeleteDataSetRecord(
        ds, KeyField(), NamingField(),
        [this](TDataSet* d, const QString& field) { return GetTrimmedFieldText(d, field); }, false, {},
        &TfmFKViolationHandler::ShowDependedObjects, {}, Context().Log);
    ShowOutcome(deletion.Refusal);
    return deletion.Deleted;
}

// ---------------------------------------------------------------- copying

int TfmAbstDctBrowser::CopyRecord(int key)
{
    // Without a copy of its own, a list copies the row through its dataset:
    // every data field but the key, under a new key (and sequence).
    TDataSet* ds = GetDefaultDataSet();
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    // A dataset without an insert statement cannot write a new row, so nothing is copied and the
    // result is 0.
    if (!ds || !ds->Active() || KeyField().isEmpty() || (fds && fds->InsertSQL().trimmed().isEmpty()))
        return 0;
    if (!ds->Locate(KeyField(), key))
        return 0;
    // The values are taken out before Append, because after it the same field objects stand for
    // the new, empty row.
    QVariantList values;
    std::vector<TField*> fields;
    for (const auto& f : ds->Fields()) {
        // Calculated and other non-data fields and read-only ones cannot be written; the key is
        // left out because the copy gets its own.
        if (f->FieldKind() != fkData || f->ReadOnly() || f->FieldName().compare(KeyField(), Qt::CaseInsensitive) == 0)
            continue;
        fields.push_back(f.get());
        values << f->Value();
    }
    const int newKey = GetNewKey(true, QString());
    ds->Append();
    try {
        ds->FieldByName(KeyField()).SetValue(newKey);
        for (size_t i = 0; i < fields.size(); ++i)
            fields[i]->SetValue(values[static_cast<int>(i)]);
        // Must follow the loop, which has also copied the source row's SEQUENCE_ID; the new number
        // replaces it.
        if (isSequenced && ds->FindField(QStringLiteral("SEQUENCE_ID")))
            ds->FieldByName(QStringLiteral("SEQUENCE_ID"))
                .SetValue(DctNextKey(Database(), TblName() + QStringLiteral("_SEQ_ID_GEN")));
        ds->Post();
        // With cached updates Post only keeps the row in memory; ApplyUpdates sends it to the
        // database.
        if (ds->Updates().CachedUpdates())
            ds->ApplyUpdates();
    } catch (...) {
        CancelIfEditing(ds);
        throw;
    }
    // Called once the copy is saved, so an override can write rows that refer to newKey.
    InsertDctRecord(key, newKey);
    return newKey;
}

// ---------------------------------------------------------------- the find box's filter

void TfmAbstDctBrowser::ApplyFindText()
{
    TDataSet* ds = GetDefaultDataSet();
    if (ds && !NamingField().isEmpty() && ds->Active()) {
        // An empty text brings back the list's default filter state, and a list filtered by
        // default is evaluated again.
        if (FSearch->FindingText().isEmpty()) {
            ds->Filtering().SetFiltered(GetDefaultFiltered());
            if (ds->Filtering().Filtered())
                ds->Filtering().RefreshFilter();
        } else if (dynamic_cast<TMemTableEh*>(ds) || !ds->Filtering().Filtered()) {
            // Switching off and on makes the rows pass through the filter with the new text; a
            // filtered dataset of another kind needs only RefreshFilter.
            ds->Filtering().SetFiltered(false);
            ds->Filtering().SetFiltered(true);
        } else {
            ds->Filtering().RefreshFilter();
        }
    }
}

bool TfmAbstDctBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edFindText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Stays false when the operation fails, so the key then goes on to the dialog.
        bool handled = false;
        RunUserOperation([&] { handled = FSearch->FindTextKeyDown(key); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmAbstDctBrowser::FilterRecord(TDataSet* dataSet, bool& accept)
{
    const QString& text = FSearch->FindingText();
    if (NamingField().isEmpty() || text.isEmpty()) {
        accept = true;
        return;
    }
    const TField* field = dataSet->FindField(NamingField());
    // Only the field is upper-cased, so the text has to be in upper case already: "KG" finds "Kg
    // net", "kg" would not. A missing naming field rejects the row.
    accept = field && field->AsString().toUpper().contains(text);
}

// ---------------------------------------------------------------- sorting

void TfmAbstDctBrowser::GridSortMarkerChanged(TDBGridEh* grid) { FSearch->SortByMarkers(grid); }

// ---------------------------------------------------------------- grids

void TfmAbstDctBrowser::SetupGridEditing(TDBGridEh* grid)
{
    if (!grid)
        return;
    // The column decides first; the row may then only take editing away, never grant it.
    UpdateGridEditingForColumn(grid);
    if (grid->Editing() && !IsRecordEditable(FGrids->GridKeyValue(grid)))
        grid->SetEditing(false);
}

void TfmAbstDctBrowser::dgrDDBKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers)
{
    // In this handler key = 0 means the key is used up; a key left as it is goes on to its usual
    // handling.
    TDataSet* ds = GetGridDataSet(grid);
    if (!ds)
        return;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter posts a row being edited and otherwise chooses the current one. Under
        // dfSmartReturnKey it chooses nothing, but the key is still used up.
        if (ds->IsEditing())
            ds->Post();
        else if (!(Flag & dfSmartReturnKey))
            ChooseCurrent(true);
        key = 0;
        return;
    case Qt::Key_Escape:
        // A pending change is given up; without one Esc is the window's.
        if (ds->IsEditing()) {
            // The calculation handler is taken off while Cancel runs, so it is not called for
            // values being thrown away, and is put back afterwards.
            const TDataSetNotifyEvent calc = std::move(ds->OnCalcFields);
            ds->OnCalcFields = nullptr;
            ds->Cancel();
            ds->OnCalcFields = calc;
            key = 0;
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return;
    case Qt::Key_Delete:
        // During an edit Delete is left to the cell. In browse state DeleteRecord makes its own
        // checks of the action and the active control.
        if (ds->State() == dsBrowse) {
            DeleteRecord(grid);
            key = 0;
        }
        return;
    default:
        // In an open list without records the remaining keys are swallowed, and a row just begun
        // is given up.
        if (!DataSetHasRecords(ds) && ds->Active()) {
            if (ds->State() == dsInsert)
                ds->Cancel();
            key = 0;
        }
        return;
    }
}

// ---------------------------------------------------------------- navigation delay

void TfmAbstDctBrowser::DataScrolled()
{
    if (UpdateInProgress)
        return;
    // Each scroll starts the 300 ms afresh, so running through ten rows quickly refreshes the
    // details once, after the last.
    tmNavigationDelay->start(300);
    TDataSet* ds = GetDefaultDataSet();
    if (ds && ds->Active() && !KeyField().isEmpty())
        FCurrKey = CurrentKeyOf(ds, KeyField());
    if (TDBGridEh* grid = GetMainGrid(); grid && GridIsActive())
        SetupGridEditing(grid);
    if (FPrepared)
        UpdateActions(ActiveControl());
}

void TfmAbstDctBrowser::NavigationTimerFired()
{
    const int cursor = ChangeScreenCursor(crHourGlass);
    try {
        if (RefreshesDetailsOnTimer())
            RefreshDetails();
    } catch (...) {
        RestoreScreenCursor(cursor);
        tmNavigationDelay->stop();
        throw;
    }
    RestoreScreenCursor(cursor);
    // Stopping after the refresh makes the timer fire once per scroll and also drops a start
    // caused by the refresh itself.
    tmNavigationDelay->stop();
}

// ---------------------------------------------------------------- refresh from other workstations

void TfmAbstDctBrowser::RefreshList()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!ds || !ds->Active())
        return;
    if (ds->IsEditing() || ds->Updates().UpdatesPending()) {
        // What is being typed stays; the list is read once the row is
        // posted or given up.
        if (!FRefreshPending) {
            // Further calls during the same edit find the flag set and return, so they all end in
            // one re-read.
            FRefreshPending = true;
            for (TDataSource* source : findChildren<TDataSource*>())
                if (source->DataSet() == ds)
                    connect(source, &TDataSource::StateChanged, this, &TfmAbstDctBrowser::DoRefreshList,
                            Qt::UniqueConnection);
        }
        return;
    }
    // Cleared before reading, so state changes caused by the re-read itself make DoRefreshList
    // return at once.
    FRefreshPending = false;
    RefreshDataSetKeepPosition(ds, KeyField(), QVariant(), true);
}

void TfmAbstDctBrowser::DoRefreshList()
{
    TDataSet* ds = GetDefaultDataSet();
    // The slot stays connected and runs on later state changes too; without a postponed refresh,
    // or with changes still pending, it does nothing.
    if (!FRefreshPending || !ds || ds->IsEditing() || ds->Updates().UpdatesPending())
        return;
    // After the state change has been seen by everybody.
    QTimer::singleShot(0, this, [this] {
        // Checked again because several state changes may have queued several calls; the first one
        // that reads the list clears the flag. If a new edit has begun meanwhile, RefreshList
        // leaves the refresh pending.
        if (FRefreshPending)
            RunUserOperation([this] { RefreshList(); });
    });
}

bool TfmAbstDctBrowser::RefreshesDetailsOnTimer() const { return acExpand->isChecked(); }
