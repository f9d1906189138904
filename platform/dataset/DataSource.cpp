/*
 * Carries dataset events to the links and then to the data source's own handlers and signals. An
 * event enters at NotifyDataEvent, and Dispatch turns it into one of the link's virtual calls.
 * Each link caches whether it is active and editing; CheckActive refreshes both when the source,
 * its dataset, its enabled flag or the dataset's state changes. Links are held as plain pointers,
 * so a link takes itself off the list when it is destroyed, and a dying source detaches its links.
 */
#include "platform/dataset/DataSource.h"

#include "platform/dataset/DataSet.h"

#include <algorithm>

TDataLink::~TDataLink()
{
    if (FDataSource)
        FDataSource->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (FDataSource == source)
        return;
    if (FDataSource)
        FDataSource->RemoveLink(this);
    FDataSource = source;
    if (FDataSource)
        FDataSource->AddLink(this);
    CheckActive();
}

TDataSet* TDataLink::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TDataLink::CheckActive()
{
    const bool active = FDataSource && FDataSource->Enabled() && FDataSource->DataSet() && FDataSource->DataSet()->Active();
    const bool editing = active && FDataSource->DataSet()->IsEditing();
    // A flip of the active flag reports ActiveChanged alone, even if editing changed too: closing
    // a dataset in edit state gives no EditingChanged. The flags are stored first, so a handler
    // reading Active() sees the new value.
    if (active != FActive) {
        FActive = active;
        FEditing = editing;
        ActiveChanged();
        return;
    }
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TDataLink::Dispatch(TDataEvent event, TField* field)
{
    // Handled before the active test, because this is the event by which an inactive link learns
    // that its dataset has opened.
    if (event == deUpdateState) {
        CheckActive();
        StateChanged();
        return;
    }
    if (!FActive)
        return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
        RecordChanged(field);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deRowChange:
        RowValuesChanged(FDataSource->DataSet() ? FDataSource->DataSet()->Rows().ChangedDisplayRow() : -1);
        break;
    case deDataSetScroll:
        DataSetScrolled();
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateData();
        break;
    case deBeforeRowChange:
        BeforeRowChange();
        break;
    default:
        break;
    }
}

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::TDataSource(TDataSet* dataSet, QObject* parent) : QObject(parent)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    if (FDataSet)
        FDataSet->FLinks.Unregister(this);
    // SetDataSource(nullptr) erases the link from FLinks, so the loop needs a copy.
    const auto links = FLinks;
    for (TDataLink* l : links)
        l->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (FDataSet == dataSet)
        return;
    if (FDataSet)
        FDataSet->FLinks.Unregister(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->FLinks.Register(this);
    const auto links = FLinks;
    for (TDataLink* l : links)
        l->CheckActive();
    // Swapping one open dataset for another leaves the active flag true and CheckActive silent, so
    // active links are told here to read the new rows.
    for (TDataLink* l : links)
        if (l->Active())
            l->DataSetChanged();
    if (OnStateChange)
        OnStateChange(this);
    emit StateChanged();
}

void TDataSource::SetEnabled(bool enabled)
{
    if (FEnabled == enabled)
        return;
    FEnabled = enabled;
    const auto links = FLinks;
    for (TDataLink* l : links)
        l->CheckActive();
}

TDataSetState TDataSource::State() const
{
    return FDataSet && FEnabled ? FDataSet->State() : dsInactive;
}

void TDataSource::Edit()
{
    if (FDataSet && FDataSet->State() == dsBrowse)
        FDataSet->Edit();
}

void TDataSource::AddLink(TDataLink* link)
{
    FLinks.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link)
{
    FLinks.erase(std::remove(FLinks.begin(), FLinks.end(), link), FLinks.end());
}

void TDataSource::NotifyFieldsDestroyed()
{
    const auto links = FLinks;
    // A handler may detach or destroy other links, so each pointer is looked up in the live list
    // before it is used. Links added meanwhile are not called.
    for (TDataLink* l : links)
        if (std::find(FLinks.begin(), FLinks.end(), l) != FLinks.end())
            l->FieldsDestroyed();
}

void TDataSource::NotifyDataEvent(TDataEvent event, TField* field)
{
    // State changes pass even when disabled, keeping the links' flags current.
    if (!FEnabled && event != deUpdateState)
        return;
    const auto links = FLinks;
    for (TDataLink* l : links)
        if (std::find(FLinks.begin(), FLinks.end(), l) != FLinks.end())
            l->Dispatch(event, field);
    switch (event) {
    case deUpdateState:
        if (OnStateChange)
            OnStateChange(this);
        emit StateChanged();
        break;
    case deFieldChange:
    case deRecordChange:
    case deDataSetChange:
    case deRowChange:
    case deDataSetScroll:
    case deLayoutChange: {
        // Handlers get the field for deFieldChange only; a deRecordChange field reaches just the
        // links.
        TField* f = event == deFieldChange ? field : nullptr;
        if (OnDataChange)
            OnDataChange(this, f);
        emit DataChanged(f);
        break;
    }
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        emit UpdateData();
        break;
    default:
        break;
    }
}
