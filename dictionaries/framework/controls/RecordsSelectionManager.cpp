/*
 * Keeps a list of selected record keys for a grid and shows it as a checkbox column. The list is
 * the only source of truth: a calculated field derives 1 or 0 from it for each row, through a
 * handler hooked into the dataset's OnCalcFields. A click on the marker column changes the list,
 * informs the listener, then has the calculated values refreshed and the grid repainted. The field
 * and the handler must be in place before the markers can show, so the constructor binds the
 * dataset before it adds the column.
 */
#include "dictionaries/framework/controls/RecordsSelectionManager.h"

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"

#include <algorithm>

TRecordsSelectionManager::TRecordsSelectionManager(TDBGridEh* grid, const QString& keyFieldForMultiSel,
                                                   bool isNeedCreateGridColMultiSel)
    : FGrid(grid), FKeyFieldForMultiSel(keyFieldForMultiSel)
{
    // The grid's own click handlers stay connected and run first.
    FClickConnection = connect(grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            GridCellClick(index.column());
    });
    ChangeGridDS(false, true);
    if (isNeedCreateGridColMultiSel)
        AddMultiSelColumn();
}

TRecordsSelectionManager::~TRecordsSelectionManager()
{
    // The installed handler captures this object, so the dataset must get its former handler back
    // before the object is gone.
    if (FCurrDS && FCalcInstalled)
        FCurrDS->OnCalcFields = FOldCalcEvt;
    disconnect(FClickConnection);
}

TDataSet* TRecordsSelectionManager::GridDataSet(TDBGridEh* grid)
{
    TDataSource* source = GetGridDataSource(grid);
    return source ? source->DataSet() : nullptr;
}

// Call this again after the grid has been given another dataset. Without a dataset it does
// nothing, and the handler is hooked before opening so that the first rows are already calculated
// with it.
void TRecordsSelectionManager::ChangeGridDS(bool isNeedOpen, bool isNeedCreateMultiSelField)
{
    TDataSet* ds = GridDataSet(FGrid);
    if (!ds)
        return;
    if (isNeedCreateMultiSelField && !ds->FindField(MultiSelFieldName()))
        CreateMultiSelField(ds);
    InitDSEventForMultiSel();
    if (isNeedOpen && !ds->Active())
        ds->Open();
}

void TRecordsSelectionManager::CreateMultiSelField(TDataSet* ds)
{
    // The field is added while the dataset is closed. The open state is restored on both paths, so
    // a failed AddField does not leave an open dataset closed.
    const bool wasOpen = ds->Active();
    if (wasOpen)
        ds->Close();
    try {
        TField& field = ds->AddField(MultiSelFieldName(), ftInteger, 0, fkCalculated);
        field.SetDisplayLabel(LC("Выб."));
        // Shown only through the marker column, never as a column of its own.
        field.SetVisible(false);
    } catch (...) {
        if (wasOpen)
            ds->Open();
        throw;
    }
    if (wasOpen)
        ds->Open();
}

void TRecordsSelectionManager::InitDSEventForMultiSel()
{
    TDataSet* ds = GridDataSet(FGrid);
    if (!ds)
        return;
    // Binding the same dataset again keeps the handler found the first
    // time: the manager never chains to itself.
    if (!(ds == FCurrDS && FCalcInstalled)) {
        // When moving to another dataset, the old one gets its own handler back before the new
        // one's handler is saved over it.
        if (FCurrDS && FCalcInstalled && FCurrDS != ds)
            FCurrDS->OnCalcFields = FOldCalcEvt;
        FOldCalcEvt = ds->OnCalcFields;
    }
    FCurrDS = ds;
    FCalcInstalled = true;
    ds->OnCalcFields = [this](TDataSet* d) { CalcMultiSelField(d); };
}

void TRecordsSelectionManager::CalcMultiSelField(TDataSet* ds)
{
    TField* key = ds->FindField(FKeyFieldForMultiSel);
    TField* marker = ds->FindField(MultiSelFieldName());
    if (key && marker) {
        // A row with a null key is never marked, whatever the list holds.
        const bool selected =
            !key->IsNull() && std::find(SelRecords.begin(), SelRecords.end(), key->AsInteger()) != SelRecords.end();
        marker->SetValue(selected ? 1 : 0);
    }
    // The former handler runs even if the key or marker field is missing, and it runs last, so it
    // can already read the marker.
    if (FOldCalcEvt)
        FOldCalcEvt(ds);
}

void TRecordsSelectionManager::ShowMarkers()
{
    // The marker values are calculated, so a repaint alone could still show the old ones.
    if (FCurrDS && FCurrDS->Active())
        FCurrDS->InvalidateCalcFields();
    if (FGrid)
        FGrid->viewport()->update();
}

TResultSelRec TRecordsSelectionManager::SelectRecord(int id, bool oneRecord)
{
    FLastSelRecordID = id;
    TResultSelRec result;
    auto it = std::find(SelRecords.begin(), SelRecords.end(), id);
    // With oneRecord the call toggles, without it the call only adds. From {4, 7}, SelectRecord(7,
    // true) leaves {4} and returns UnSelRec, while SelectRecord(7, false) keeps {4, 7} and returns
    // SelRec. Adding only when absent keeps the list free of duplicates, which IsDataChanged
    // relies on.
    if (oneRecord && it != SelRecords.end()) {
        SelRecords.erase(it);
        result = UnSelRec;
    } else {
        if (it == SelRecords.end())
            SelRecords.push_back(id);
        result = SelRec;
    }
    // The listener is called even when the list did not change, as for a key that was already
    // selected.
    if (OnChangeSelectRecord)
        OnChangeSelectRecord(SelRecords, result == UnSelRec);
    ShowMarkers();
    return result;
}

TResultSelRec TRecordsSelectionManager::SelectCurrentRecord(TDBGridEh* grid, const QString& keyFieldForMultiSel)
{
    TDataSet* ds = GridDataSet(grid);
    TField* key = ds && ds->Active() ? ds->FindField(keyFieldForMultiSel) : nullptr;
    if (!key || ds->IsEmpty())
        return ErrorSelRec;
    // The key comes from the dataset's current record, so the cursor must already be on the wanted
    // row.
    return SelectRecord(key->AsInteger(), true);
}

bool TRecordsSelectionManager::ColumnIsMarker(TDBGridEh* grid, int column) const
{
    return grid && column >= 0 && column < grid->Columns().Count()
        && grid->Columns()[column]->FieldName() == MultiSelFieldName();
}

TResultSelRec TRecordsSelectionManager::SelectCurrentRecord(TDBGridEh* grid, int column,
                                                            const QString& keyFieldForMultiSel)
{
    if (!ColumnIsMarker(grid, column))
        return ErrorSelRec;
    return SelectCurrentRecord(grid, keyFieldForMultiSel);
}

TResultSelRec TRecordsSelectionManager::SelectCurrentRecord()
{
    return SelectCurrentRecord(FGrid, FKeyFieldForMultiSel);
}

TResultSelRec TRecordsSelectionManager::SelectAllRecord(TDBGridEh* grid, const QString& keyFieldForMultiSel)
{
    TDataSet* ds = GridDataSet(grid);
    TField* key = ds && ds->Active() ? ds->FindField(keyFieldForMultiSel) : nullptr;
    if (!key)
        return ErrorSelRec;
    const TBookmark position = ds->GetBookmark();
    ds->DisableControls();
    ds->Links().DisableScrollEvents();
    try {
        // The field object follows the cursor, so one lookup before the loop serves all rows. Rows
        // already selected stay selected, and OnChangeSelectRecord fires once per row.
        for (ds->First(); !ds->Eof(); ds->Next())
            SelectRecord(key->AsInteger(), false);
        if (ds->BookmarkValid(position))
            ds->GotoBookmark(position);
    } catch (...) {
        // Both disabling calls must be undone here as well, or the grid would stay cut off from
        // the dataset after an exception.
        ds->Links().EnableScrollEvents();
        ds->EnableControls();
        throw;
    }
    ds->Links().EnableScrollEvents();
    ds->EnableControls();
    return SelRec;
}

bool TRecordsSelectionManager::IsDataChanged() const
{
    // Compares contents and ignores order: {3, 5} against {5, 3} is unchanged, {3, 5} against {3,
    // 6} is changed. Equal sizes make the one-way check below sufficient as long as neither list
    // has duplicates.
    if (SelRecords.size() != FSelRecordsLastState.size())
        return true;
    return std::any_of(SelRecords.begin(), SelRecords.end(), [this](int id) {
        return std::find(FSelRecordsLastState.begin(), FSelRecordsLastState.end(), id) == FSelRecordsLastState.end();
    });
}

void TRecordsSelectionManager::SetIsDataChanged(bool value)
{
    // Passing false takes the present selection as the new baseline; passing true has no effect.
    if (!value)
        FSelRecordsLastState = SelRecords;
}

void TRecordsSelectionManager::GridCellClick(int column)
{
    if (!ColumnIsMarker(FGrid, column) || !FCurrDS)
        return;
    if (SelectCurrentRecord(FGrid, column, FKeyFieldForMultiSel) == ErrorSelRec)
        AppMessageBox(LC("Выбрать запись не удалось."), CONFMSG_ERROR);
}

void TRecordsSelectionManager::AddMultiSelColumn()
{
    if (!FGrid || FGrid->FindFieldColumn(MultiSelFieldName()))
        return;
    // The marker column goes first; the other columns follow as they were.
    FGrid->Columns().Customize();
    TColumnEh* marker = FGrid->Columns().Insert(0, MultiSelFieldName());
    marker->Title().SetCaption(LC("Выб."));
    marker->SetReadOnly(true);
    // These are the two values CalcMultiSelField writes, here as text for the checkbox. The column
    // is read-only because its state changes through GridCellClick, not by editing the cell.
    marker->SetKeyList({QStringLiteral("1"), QStringLiteral("0")});
    marker->SetCheckboxes(true);
    marker->SetMinWidth(30);
    marker->SetMaxWidth(30);
    marker->SetWidth(30);
    marker->SetVisible(true);
}
