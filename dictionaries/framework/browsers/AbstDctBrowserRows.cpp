// The row operations every dataset list window inherits: inserting under a
// new generator key, editing in the entry editor or in the grid, deleting
// one row or every marked row, copying, the find box and the search
// window, sorting by the grids' sort markers, the grids' keys and the
// delayed refresh of the detail panel.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

#include "core/DataSetHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "core/forms/FKViolationHandler.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "core/forms/WinWait.h"
#include "dictionaries/framework/browsers/DctEditors.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbError.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "platform/ui/AppForms.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

int CurrentKeyOf(const TDataSet* ds, const QString& keyField)
{
    if (!DataSetHasRecords(ds) || keyField.isEmpty())
        return 0;
    const TField* key = ds->FindField(keyField);
    return key ? key->AsInteger() : 0;
}

void LocateKey(TDataSet* ds, const QString& keyField, int key)
{
    if (ds && ds->Active() && key != 0 && !keyField.isEmpty() && ds->FindField(keyField))
        ds->Locate(keyField, key);
}

void LogAndShowError(const QString& text)
{
    if (AppLogger())
        AppLogger()->WriteMessage(text, CONFMSG_ERROR, LF_TIMESTAMP | LF_SHOWMSGBOX);
    else
        AppMessageBox(text, CONFMSG_ERROR);
}

// Keeps a dataset's filter state over a scope.
class TFilterScope {
public:
    TFilterScope(TDataSet* ds, bool unfilter) : FDataSet(ds), FFiltered(ds && ds->Filtering().Filtered())
    {
        if (ds && unfilter && FFiltered)
            ds->Filtering().SetFiltered(false);
    }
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
        if (gridActive && ds && ds->Active() && !ds->IsEditing())
            LocateKey(ds, KeyField(), okey);
        UpdateActions(ActiveControl());
        throw;
    }
    if (ok) {
        FDataChanged = true;
        if (gridActive && ds->State() != dsInsert) {
            okey = ikey;
            LocateKey(ds, KeyField(), ikey);
        }
    } else if (gridActive && ds && ds->Active()) {
        LocateKey(ds, KeyField(), okey);
    }
    if (ok)
        AfterDataChanged();
    UpdateActions(ActiveControl());
}

bool TfmAbstDctBrowser::InsertGridRecord()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!GridIsActive() || !ds || !ds->Active())
        return false;
    ikey = GetNewKey(true, QString());
    if (!GetDefaultFiltered() && ds->Filtering().Filtered())
        ds->Filtering().SetFiltered(false);
    ds->Insert();
    ds->FieldByName(KeyField()).SetValue(ikey);
    if (isSequenced && ds->FindField(QStringLiteral("SEQUENCE_ID")))
        ds->FieldByName(QStringLiteral("SEQUENCE_ID"))
            .SetValue(GenID(Database(), TblName() + QStringLiteral("_SEQ_ID_GEN"), 1));
    NewRowDefaults(ds);
    const bool result = ShowEntryEditor(true);
    if (result && !ds->Updates().CachedUpdates() && ds->State() != dsInsert)
        LocateKey(ds, KeyField(), ikey);
    return result;
}

int TfmAbstDctBrowser::GetNewKey(bool negate, const QString& tableName)
{
    QString generator = GetGeneratorName();
    if (generator.isEmpty())
        generator = (tableName.isEmpty() ? TblName() : tableName) + QStringLiteral("_GEN");
    const int value = static_cast<int>(GenID(Database(), generator, 1));
    return negate ? -value : value;
}

bool TfmAbstDctBrowser::ShowEntryEditor(bool inserting)
{
    const TEntryEditorFactory factory = GetEntryEditorClass();
    if (!factory || (Flag & dfSmartInsert))
        return true;
    tmNavigationDelay->stop();
    NavigationTimerFired();
    TDataSet* ds = GetDefaultDataSet();
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    std::unique_ptr<TfmAbstDctEditor> editor = factory(*this);
    ::TranslateForm(editor.get());
    const TFilterScope filter(ds, !GetDefaultFiltered());
    try {
        // The row is taken for editing before the editor opens, so that a
        // row another workstation holds or has deleted is said at once.
        if (!inserting && ds && ds->State() == dsBrowse && !ds->IsEmpty() && ds->CanModify() && !BrowserReadOnly())
            ds->Edit();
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
    } catch (const EFIBInterBaseError& e) {
        // The edit is given up; what the server refused is said once.
        if (e.IsLockConflict())
            AppMessageBox(LC("Объект используется другим пользователем!"), CONFMSG_ERROR);
        else
            LogAndShowError(e.Message());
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
    if (!acEdit->isEnabled() || IsEditDisabled(acEdit) || (Flag & dfSmartInsert))
        return;
    TDataSet* ds = GetDefaultDataSet();
    const bool gridActive = GridIsActive();
    if (gridActive)
        okey = CurrentKeyOf(ds, KeyField());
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
        const QString name = GetTrimmedFieldText(ds, NamingField());
        try {
            ds->Delete();
        } catch (const EFIBError&) {
            LogAndShowError(Fmt(LC("Нельзя удалить %s. Возможно, на эту запись есть ссылки."), name));
            return false;
        }
        FDataChanged = true;
        return true;
    }
    const TRecordDeletion deletion = DeleteDataSetRecord(
        ds, KeyField(), NamingField(),
        [this](TDataSet* d, const QString& field) { return GetTrimmedFieldText(d, field); }, false, {},
        &TfmFKViolationHandler::ShowDependedObjects);
    ShowOutcome(deletion.Refusal);
    return deletion.Deleted;
}

void TfmAbstDctBrowser::DeleteSelectedRecords()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!ds || !ds->Active() || !ds->FindField(QStringLiteral("SEL"))) {
        AppMessageBox(LC("Не удалось выполнить операцию."), CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(LC("Вы действительно хотите удалить выбранные записи?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    const int currentKey = CurrentKeyOf(ds, KeyField());
    // The marked rows are taken first: a deletion moves the cursor and reopens the list.
    std::vector<int> marked;
    DisableDataSetEvents(ds);
    try {
        for (int row = 0; row < ds->Rows().DisplayRowCount(); ++row) {
            const TDataSet::TRecordScope scope(*ds, row);
            if (ds->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                marked.push_back(ds->FieldByName(KeyField()).AsInteger());
        }
    } catch (...) {
        EnableDataSetEvents(ds);
        throw;
    }
    EnableDataSetEvents(ds);

    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(this, wait, QString(), QString(), {});
    TWaitScope finish(wait);
    wait->InitProgress(static_cast<qint64>(marked.size()), 0, 0);
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    const bool autoCommit = fds && fds->AutoCommit;
    if (fds)
        fds->AutoCommit = false;
    bool incomplete = false;
    try {
        for (int key : marked) {
            bool deleted = false;
            try {
                if (ds->Locate(KeyField(), key) && CanDeleteMarked()) {
                    const TRecordDeletion deletion = DeleteDataSetRecord(
                        ds, KeyField(), NamingField(),
                        [this](TDataSet* d, const QString& field) { return GetTrimmedFieldText(d, field); }, true, {},
                        &TfmFKViolationHandler::ShowDependedObjects);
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
    LocateKey(ds, KeyField(), currentKey);
    FDataChanged = true;
    TWaitCompletion::Finish(wait);
    if (incomplete)
        AppMessageBox(LC("Не все выбранные записи удалось удалить."), CONFMSG_ERROR);
    AfterDataChanged();
}

// ---------------------------------------------------------------- copying

int TfmAbstDctBrowser::CopyRecord(int key)
{
    // Without a copy of its own, a list copies the row through its dataset:
    // every data field but the key, under a new key (and sequence).
    TDataSet* ds = GetDefaultDataSet();
    auto* fds = dynamic_cast<TpFIBDataSet*>(ds);
    if (!ds || !ds->Active() || KeyField().isEmpty() || (fds && fds->InsertSQL().trimmed().isEmpty()))
        return 0;
    if (!ds->Locate(KeyField(), key))
        return 0;
    QVariantList values;
    std::vector<TField*> fields;
    for (const auto& f : ds->Fields()) {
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
        if (isSequenced && ds->FindField(QStringLiteral("SEQUENCE_ID")))
            ds->FieldByName(QStringLiteral("SEQUENCE_ID"))
                .SetValue(GenID(Database(), TblName() + QStringLiteral("_SEQ_ID_GEN"), 1));
        ds->Post();
        if (ds->Updates().CachedUpdates())
            ds->ApplyUpdates();
    } catch (...) {
        CancelIfEditing(ds);
        throw;
    }
    InsertDctRecord(key, newKey);
    return newKey;
}

void TfmAbstDctBrowser::acCopyExecute()
{
    if (KeyField().isEmpty() || !CopyAllowed())
        return;
    TDataSet* ds = GetDefaultDataSet();
    const int key = CurrentKeyOf(ds, KeyField());
    if (key == 0)
        return;
    const int cursor = ChangeScreenCursor(crHourGlass);
    int newKey = 0;
    auto reopen = [&] {
        ReopenDataSet(ds);
        LocateKey(ds, KeyField(), newKey != 0 ? newKey : key);
        TAppForms::ProcessMessages();
        RestoreScreenCursor(cursor);
    };
    try {
        newKey = CopyRecord(key);
    } catch (...) {
        try {
            reopen();
        } catch (...) {
        }
        throw;
    }
    reopen();
    if (newKey != 0) {
        FDataChanged = true;
        AfterCopy();
    }
}

// ---------------------------------------------------------------- finding

void TfmAbstDctBrowser::acFindExecute()
{
    QWidget* control = ActiveControl();
    if (!control)
        return;
    TDataSet* ds = nullptr;
    if (auto* grid = qobject_cast<TDBGridEh*>(control))
        ds = GetGridDataSet(grid);
    else if (findChildren<TDBGridEh*>().size() == 1)
        ds = GetDefaultDataSet();
    // The find fields the data set has.
    QStringList fields;
    for (const QString& field : GetFindFields().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (ds && ds->FindField(field))
            fields << field;
    if (fields.isEmpty()) {
        AppMessageBox(LC("Нет источника данных для поиска"), CONFMSG_ERROR);
        return;
    }
    FFindWindow->FindX(ds, fields.join(QLatin1Char(';')), false);
}

void TfmAbstDctBrowser::edFindTextChange()
{
    FFindingText = edFindText->text().toUpper();
    ApplyFindText();
    TDBGridEh* grid = GetMainGrid();
    if (!grid)
        return;
    grid->SetColor(FFindingText.isEmpty() ? QColor() : QColor(242, 242, 255));
    if (TColumnEh* column = NamingField().isEmpty() ? nullptr : grid->FindFieldColumn(NamingField())) {
        if (FFindingText.isEmpty())
            column->Title().SetCaption(FNamingColumnTitle);
        else
            column->Title().SetCaption(FNamingColumnTitle + QStringLiteral(" (")
                                       + LCKey(QStringLiteral("D21F7DD7-8AFA-4EF3-B485-6E31991019F3"))
                                       + Fmt(QStringLiteral(" \"%s\")"), FFindingText));
    }
}

void TfmAbstDctBrowser::ApplyFindText()
{
    TDataSet* ds = GetDefaultDataSet();
    if (ds && !NamingField().isEmpty() && ds->Active()) {
        if (FFindingText.isEmpty()) {
            ds->Filtering().SetFiltered(GetDefaultFiltered());
            if (ds->Filtering().Filtered())
                ds->Filtering().RefreshFilter();
        } else if (dynamic_cast<TMemTableEh*>(ds) || !ds->Filtering().Filtered()) {
            ds->Filtering().SetFiltered(false);
            ds->Filtering().SetFiltered(true);
        } else {
            ds->Filtering().RefreshFilter();
        }
    }
}

bool TfmAbstDctBrowser::edFindTextKeyDown(int key)
{
    TDataSet* ds = GetDefaultDataSet();
    switch (key) {
    case Qt::Key_Up:
        if (ds && ds->Active())
            ds->Prior();
        return true;
    case Qt::Key_Down:
        if (ds && ds->Active())
            ds->Next();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (BrowseMode == bm4Select) {
            ChooseCurrent(true);
        } else if (IsMultiSelect()) {
            // Enter marks the current row (or takes the mark off).
            if (FSelRecManager && DataSetHasRecords(ds))
                FSelRecManager->SelectCurrentRecord();
        } else if (TDBGridEh* grid = GetMainGrid()) {
            SetActiveControl(grid);
            EditGridRecord();
        }
        return true;
    default:
        return false;
    }
}

bool TfmAbstDctBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edFindText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        bool handled = false;
        RunUserOperation([&] { handled = edFindTextKeyDown(key); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmAbstDctBrowser::FilterRecord(TDataSet* dataSet, bool& accept)
{
    if (NamingField().isEmpty() || FFindingText.isEmpty()) {
        accept = true;
        return;
    }
    const TField* field = dataSet->FindField(NamingField());
    accept = field && field->AsString().toUpper().contains(FFindingText);
}

// ---------------------------------------------------------------- sorting

void TfmAbstDctBrowser::GridSortMarkerChanged(TDBGridEh* grid)
{
    const std::vector<TColumnEh*> marked = grid->Sorting().SortMarkedColumns();
    TColumnEh* column = nullptr;
    for (const auto& c : grid->Columns())
        if (c->Title().SortMarker() != smNoneEh) {
            column = c.get();
            break;
        }
    if (!column && !marked.empty())
        column = marked.front();
    // Up is ascending and down descending, as the grid draws them.
    int flag = 0;
    if (column && column->Title().SortMarker() == smUpEh)
        flag = 1;
    else if (column && column->Title().SortMarker() == smDownEh)
        flag = 2;
    TField* field = column ? column->Field() : FSortField;
    if (!field && flag == 0)
        if (TDataSet* ds = GetGridDataSet(grid))
            field = ds->FindField(QStringLiteral("SEQUENCE_ID"));
    DoSort(field, flag);
}

void TfmAbstDctBrowser::DoSort(TField* field, int flag)
{
    TDataSet* ds = field ? field->DataSet() : GetDefaultDataSet();
    if (!ds)
        return;
    int key = 0;
    if (!KeyField().isEmpty() && ds->FindField(KeyField()))
        key = CurrentKeyOf(ds, KeyField());
    ds->DisableControls();
    TDataSetNotifyEvent afterScroll = std::move(ds->AfterScroll);
    ds->AfterScroll = nullptr;
    auto restore = [&] {
        LocateKey(ds, KeyField(), key);
        ds->EnableControls();
        ds->AfterScroll = std::move(afterScroll);
    };
    try {
        if (ds->Active()) {
            if (flag == 0) {
                // Back to the list's own order: SEQUENCE_ID, else the order it was read in.
                ds->Filtering().SetSortOrder(ds->FindField(QStringLiteral("SEQUENCE_ID")) ? QStringLiteral("SEQUENCE_ID") : QString());
            } else if (field) {
                ds->Filtering().SetSortOrder(field->FieldName() + (flag == 2 ? QStringLiteral(" desc") : QString()));
            }
        }
        FSortField = field;
        FSortFlag = flag;
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// ---------------------------------------------------------------- grids

void TfmAbstDctBrowser::PrepareGrids()
{
    for (TDBGridEh* grid : findChildren<TDBGridEh*>()) {
        if (!OwnsWidget(grid))
            continue;
        grid->SetAllowedOperations(grid->AllowedOperations() & ~alopAppendEh);
        if (grid->minimumHeight() == 0)
            grid->setMinimumHeight(90);
        if (!grid->Events().OnColEnter)
            grid->Events().OnColEnter = [this](TDBGridEh* g) { dgrDDBColEnter(g); };
        if (!grid->Events().OnEnter)
            grid->Events().OnEnter = [this](TDBGridEh* g) { dgrDDBColEnter(g); };
        if (!grid->Events().OnKeyPress)
            grid->Events().OnKeyPress = [this](TDBGridEh* g, QChar& key) { dgrDDBKeyPress(g, key); };
        if (!grid->Events().OnKeyDown)
            grid->Events().OnKeyDown = [this](TDBGridEh* g, int& key, Qt::KeyboardModifiers shift) {
                RunUserOperation([&] { dgrDDBKeyDown(g, key, shift); });
            };
        if (!grid->Events().OnDblClick)
            grid->Events().OnDblClick = [this](TDBGridEh*) {
                if (!(Flag & dfSmartReturnKey))
                    RunUserOperation([this] { ChooseCurrent(true); });
            };
        if (!grid->Events().OnEditButtonClick)
            grid->Events().OnEditButtonClick = [this](TDBGridEh* g, TColumnEh*, bool& handled) {
                handled = true;
                TDataSet* ds = GetGridDataSet(g);
                RunUserOperation([&] {
                    if (ds && ds->State() == dsInsert)
                        AddRecord(g);
                    else
                        EditCurrentRecord();
                });
            };
        grid->SetOptionEh(dghAutoSortMarking, true);
        grid->Sorting().OnSortMarkingChanged = [this](TDBGridEh* g) { RunUserOperation([&] { GridSortMarkerChanged(g); }); };
        grid->SetCheckBoxesAlwaysEditable(true);
        for (const auto& column : grid->Columns())
            if (column->MinWidth() == 0)
                column->SetMinWidth(15);
    }
}

void TfmAbstDctBrowser::SetupGridEditing(TDBGridEh* grid)
{
    if (!grid)
        return;
    UpdateGridEditingForColumn(grid);
    if (grid->Editing() && !IsRecordEditable(GetGridKeyValue(grid)))
        grid->SetEditing(false);
}

void TfmAbstDctBrowser::dgrDDBColEnter(TDBGridEh* grid) { SetupGridEditing(grid); }

void TfmAbstDctBrowser::dgrDDBKeyDown(TDBGridEh* grid, int& key, Qt::KeyboardModifiers)
{
    TDataSet* ds = GetGridDataSet(grid);
    if (!ds)
        return;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ds->IsEditing())
            ds->Post();
        else if (!(Flag & dfSmartReturnKey))
            ChooseCurrent(true);
        key = 0;
        return;
    case Qt::Key_Escape:
        // A pending change is given up; without one Esc is the window's.
        if (ds->IsEditing()) {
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
        if (ds->State() == dsBrowse) {
            DeleteRecord(grid);
            key = 0;
        }
        return;
    default:
        if (!DataSetHasRecords(ds) && ds->Active()) {
            if (ds->State() == dsInsert)
                ds->Cancel();
            key = 0;
        }
        return;
    }
}

void TfmAbstDctBrowser::dgrDDBKeyPress(TDBGridEh* grid, QChar& key)
{
    if (key == QLatin1Char('\r'))
        return;
    TDataSet* ds = GetGridDataSet(grid);
    if (ds && ds->Active() && ds->IsEmpty() && ds->State() != dsInsert) {
        key = QChar();
        return;
    }
    if (ds && ds->Active() && ds->IsEmpty() && ds->State() == dsInsert && !ds->Modified()) {
        ds->Cancel();
        key = QChar();
        return;
    }
    const QChar separator = FormatSettings().DecimalSeparator;
    if ((key == QLatin1Char('.') || key == QLatin1Char(',')) && key != separator) {
        const TField* field = grid->SelectedField();
        if (field && IsFloatFieldType(field->DataType()))
            key = separator;
    }
}

// ---------------------------------------------------------------- navigation delay

void TfmAbstDctBrowser::DataScrolled()
{
    if (UpdateInProgress)
        return;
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
    tmNavigationDelay->stop();
}

void TfmAbstDctBrowser::acExpandExecute()
{
    // The action's own toggle has set the check mark already.
    RightPanel->setVisible(acExpand->isChecked());
    if (acExpand->isChecked())
        RefreshDetails();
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
            FRefreshPending = true;
            for (TDataSource* source : findChildren<TDataSource*>())
                if (source->DataSet() == ds)
                    connect(source, &TDataSource::StateChanged, this, &TfmAbstDctBrowser::DoRefreshList,
                            Qt::UniqueConnection);
        }
        return;
    }
    FRefreshPending = false;
    RefreshDataSetKeepPosition(ds, KeyField(), QVariant(), true);
}

void TfmAbstDctBrowser::DoRefreshList()
{
    TDataSet* ds = GetDefaultDataSet();
    if (!FRefreshPending || !ds || ds->IsEditing() || ds->Updates().UpdatesPending())
        return;
    // After the state change has been seen by everybody.
    QTimer::singleShot(0, this, [this] {
        if (FRefreshPending)
            RunUserOperation([this] { RefreshList(); });
    });
}

bool TfmAbstDctBrowser::RefreshesDetailsOnTimer() const { return acExpand->isChecked(); }
