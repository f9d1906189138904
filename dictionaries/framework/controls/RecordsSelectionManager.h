#pragma once
// Ticking records of a grid in multi-selection mode: the set of selected
// keys, a calculated marker field (1 selected, 0 not) on the grid's
// dataset, an optional check-box column bound to it, and whether the
// selection differs from a remembered state.
//
// The grid is a data grid (TDBGridEh).

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "platform/dataset/DataSet.h"

class TDBGridEh;

enum TResultSelRec { UnSelRec = 0, SelRec, ErrorSelRec };

using TSelectedRecordList = std::vector<int>;
// Raised after every select or unselect; recUnSel when the record was unselected.
using TChangeSelectRecord = std::function<void(const TSelectedRecordList& sender, bool recUnSel)>;

class TRecordsSelectionManager : public QObject {
    Q_OBJECT
public:
    // The marker field's name.
    static QString MultiSelFieldName() { return QStringLiteral("{D589680E-7A44-45AA-B163-A554CE453646}"); }

    TRecordsSelectionManager(TDBGridEh* grid, const QString& keyFieldForMultiSel, bool isNeedCreateGridColMultiSel);
    ~TRecordsSelectionManager() override;

    // Binds to the grid's current dataset, adding the marker field when
    // asked (the dataset is closed and reopened for it).
    void ChangeGridDS(bool isNeedOpen, bool isNeedCreateMultiSelField);
    void InitDSEventForMultiSel();

    TResultSelRec SelectRecord(int id, bool oneRecord);
    TResultSelRec SelectCurrentRecord(TDBGridEh* grid, const QString& keyFieldForMultiSel);
    // The current record when `column` of the grid is bound to the marker.
    TResultSelRec SelectCurrentRecord(TDBGridEh* grid, int column, const QString& keyFieldForMultiSel);
    TResultSelRec SelectCurrentRecord();
    TResultSelRec SelectAllRecord(TDBGridEh* grid, const QString& keyFieldForMultiSel);

    // True when the selection differs from the snapshot; writing false
    // takes a new snapshot, writing true does nothing.
    bool IsDataChanged() const;
    void SetIsDataChanged(bool value);

    int SelectedRecordCount() const { return static_cast<int>(SelRecords.size()); }
    int LastSelRecordID() const { return FLastSelRecordID; }
    TDBGridEh* Grid() const { return FGrid; }
    const QString& KeyFieldForMultiSel() const { return FKeyFieldForMultiSel; }
    void SetKeyFieldForMultiSel(const QString& name) { FKeyFieldForMultiSel = name; }
    TChangeSelectRecord OnChangeSelectRecord;

    // The grid's cell click (a click on the marker column toggles the record).
    void GridCellClick(int column);

    // The selected keys, in the order they were selected.
    TSelectedRecordList SelRecords;

private:
    static TDataSet* GridDataSet(TDBGridEh* grid);
    bool ColumnIsMarker(TDBGridEh* grid, int column) const;
    void CreateMultiSelField(TDataSet* ds);
    void CalcMultiSelField(TDataSet* ds);
    void AddMultiSelColumn();
    void ShowMarkers();

    TDataSetNotifyEvent FOldCalcEvt;
    TDBGridEh* FGrid;
    TDataSet* FCurrDS = nullptr;
    bool FCalcInstalled = false;
    QString FKeyFieldForMultiSel;
    TSelectedRecordList FSelRecordsLastState;
    int FLastSelRecordID = 0;
    QMetaObject::Connection FClickConnection;
};
