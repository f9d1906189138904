#pragma once
// A table model for QTableView over a dataset (through a data source): one
// row per display row of the dataset (a row being inserted included), one
// column per grid column. Edits go through the dataset (edit state, field
// text input, validation); boolean columns show check boxes; colours and
// fonts come from a callback that reads the row's fields. The model follows
// the dataset's current row and edits, and AttachView keeps a view's
// current row and the dataset's cursor together.

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <exception>
#include <functional>

class QAbstractItemView;

struct TDBGridColumn {
    QString FieldName;
    QString Title;              // empty: the field's display label
    bool Visible = true;
    bool ReadOnly = false;
    bool CheckBox = false;      // shown and edited as a check box
    QVariant CheckedValue = 1;  // stored when checked
    QVariant UncheckedValue = 0;
    Qt::Alignment Alignment = {}; // none: the field's alignment
    int Width = 0;
    int Tag = 0;
};

// What the cell callback may change; the dataset's fields read the cell's row.
struct TCellParams {
    int Row = -1;
    int Column = -1;
    TField* Field = nullptr;
    const TDBGridColumn* GridColumn = nullptr;
    QColor Background;  // invalid: unchanged
    QColor Foreground;
    QFont Font;
    bool FontSet = false;
    bool Current = false; // the dataset's current row
};

using TGetCellParamsEvent = std::function<void(TDataSet* dataSet, TCellParams& params)>;
using TDataErrorEvent = std::function<void(const std::exception& e)>;

// What the callback set for a colour or font role; invalid when it left it.
QVariant CellParamsRoleValue(const TCellParams& params, int role);
// A failed edit goes to the handler, else to the program's handler.
void ReportDataError(const TDataErrorEvent& handler, const std::exception& e);

class TDataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int FieldValueRole = Qt::UserRole + 1;

    explicit TDataSetTableModel(QObject* parent = nullptr);
    explicit TDataSetTableModel(TDataSource* source, QObject* parent = nullptr);
    ~TDataSetTableModel() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return FLink.DataSet(); }

    // Columns: without any added, every visible field is a column (booleans
    // as check boxes with true/false).
    TDBGridColumn& AddColumn(const QString& fieldName, const QString& title = {});
    void ClearColumns();
    const std::vector<TDBGridColumn>& Columns() const { return FColumns; }
    TDBGridColumn& Column(int column) { return FColumns.at(static_cast<size_t>(column)); }
    TField* ColumnField(int column) const;
    int ColumnOfField(const QString& fieldName) const;
    // Call after changing columns' attributes.
    void ColumnsChanged();

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Post at once after each cell edit (else when the row is left).
    bool AutoPost = false;
    TGetCellParamsEvent OnGetCellParams;
    // Failures of edits made through the model; default: the program's handler.
    TDataErrorEvent OnEditError;

    // Keeps the view's current row and the dataset's cursor together.
    void AttachView(QAbstractItemView* view);
    // The model index of the dataset's current row (column 0 or the given one).
    QModelIndex CurrentIndex(int column = 0) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void CurrentRowChanged(int row);

private:
    class TLink : public TDataLink {
    public:
        explicit TLink(TDataSetTableModel& model) : FModel(model) {}
    protected:
        void ActiveChanged() override { FModel.ResetAll(); }
        void DataSetChanged() override { FModel.RowsChanged(); }
        void DataSetScrolled() override { FModel.Scrolled(); }
        void RecordChanged(TField* field) override { FModel.CurrentRowChanged_(field); }
        void EditingChanged() override { FModel.CurrentRowChanged_(nullptr); }
        void LayoutChanged() override { FModel.ResetAll(); }
    private:
        TDataSetTableModel& FModel;
    };

    void ResetAll();
    void RowsChanged();
    void Scrolled();
    void CurrentRowChanged_(TField* field);
    void BindColumns();
    void SyncView();
    QVariant CellParamsValue(int row, int column, int role) const;

    TLink FLink{*this};
    std::vector<TDBGridColumn> FColumns;
    std::vector<TField*> FColumnFields;
    bool FExplicitColumns = false;
    bool FReadOnly = false;
    int FRowCount = 0;
    int FLastCurrent = -1;
    QPointer<QAbstractItemView> FView;
    bool FSyncing = false;
};
