#pragma once
// The link between a dataset and the views that show it. A dataset tells
// each of its data sources what happened (a field changed, the cursor
// moved, the rows changed, the state changed); the data source passes it
// on to its data links (the Qt models, a master-detail link, edits) and to
// its own handlers and signals. Disabling the dataset's controls holds all
// of this back until they are enabled again.

#include "platform/dataset/DBConsts.h"

#include <QObject>
#include <functional>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

// A receiver of a data source's notifications.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return FActive; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}        // rows, order or filter changed
    // One row's values changed in place (a link that cannot tell one row
    // from another re-reads them all).
    virtual void RowValuesChanged(int /*displayRow*/) { DataSetChanged(); }
    virtual void DataSetScrolled() {}       // the cursor moved
    virtual void RecordChanged(TField*) {}  // the current row's values; null: the whole row
    virtual void EditingChanged() {}        // entered or left edit/insert state
    virtual void LayoutChanged() {}         // fields or their display attributes
    // Fields were destroyed: drop every pointer to them now, even with the
    // controls disabled or the link inactive (the layout change follows later).
    virtual void FieldsDestroyed() {}
    virtual void UpdateData() {}            // write pending input into the fields
    virtual void BeforeRowChange() {}       // the row is about to change; raise to refuse
    virtual void StateChanged() {}

private:
    friend class TDataSource;
    void Dispatch(TDataEvent event, TField* field);
    void CheckActive();
    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
};

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    explicit TDataSource(TDataSet* dataSet, QObject* parent = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    TDataSetState State() const;
    // Puts the dataset into edit state when it browses (as an edit does on typing).
    void Edit();

    std::function<void(TDataSource* sender, TField* field)> OnDataChange;
    std::function<void(TDataSource* sender)> OnStateChange;
    std::function<void(TDataSource* sender)> OnUpdateData;

    const std::vector<TDataLink*>& Links() const { return FLinks; }

signals:
    // field is null when the whole row or the rows changed.
    void DataChanged(TField* field);
    void StateChanged();
    void UpdateData();

private:
    friend class TDataSet;
    friend class TDataSetLinks;
    friend class TDataLink;
    void NotifyDataEvent(TDataEvent event, TField* field);
    void NotifyFieldsDestroyed();
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);

    TDataSet* FDataSet = nullptr;
    bool FEnabled = true;
    std::vector<TDataLink*> FLinks;
};
