#pragma once
// A table model for QTableView over a dataset (through a data source): one
// row per display row of the dataset read so far (a row being inserted
// included; a dataset that reads on demand reads on as views scroll), one
// column per grid column. Edits go through the dataset (edit state, field
// text input, validation); check-box columns show and take check states;
// columns with a key list show the pick-list text of their key.
//
// The model announces what happened to the rows as precisely as it can
// tell: an inserted, posted-away, deleted or filtered row arrives as
// rowsInserted/rowsRemoved, a sort as a layout change that keeps the
// views' persistent indexes, an edit as dataChanged; only a re-read or a
// change it cannot follow (open, close, refresh) resets the model. So a
// view keeps its scroll position, selection and editors. What a view shows
// of a column (width, visibility, order) is the view's business: the model
// knows nothing of it.
//
//   TDataSetTableModel model(&dataSource);
//   model.AddColumn("RAW_NAME", "Сырьё");
//   AttachView(model, &tableView);  // platform/grid/ModelViews.h: the view's
//                                   // current row follows the cursor

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <exception>
#include <functional>

class QItemSelectionModel;

// What the model knows of a column: the data it shows and how it takes input.
struct TDBGridColumn {
    QString FieldName;
    QString Title;              // empty: the field's display label
    bool ReadOnly = false;
    bool CheckBox = false;      // shown and edited as a check box
    QVariant CheckedValue = 1;  // stored when checked
    QVariant UncheckedValue = 0;
    // With a key list the field holds keys and the cells show the pick-list
    // text at the key's position; a pick list alone offers values to type.
    QStringList KeyList;
    QStringList PickList;
    QString DisplayFormat;      // empty: the field's own
    Qt::Alignment Alignment = {}; // none: the field's alignment
    int Tag = 0;
};

// What the cell callback may change; the dataset's fields read the cell's row.
struct TCellParams {
    int Row = -1;
    int Column = -1;
    TField* Field = nullptr;
    const TDBGridColumn* GridColumn = nullptr;
    // A QColor or QFont as the roles carry them; invalid: unchanged.
    QVariant Background;
    QVariant Foreground;
    QVariant Font;
    bool Current = false; // the dataset's current row
};

using TGetCellParamsEvent = std::function<void(TDataSet* dataSet, TCellParams& params)>;
using TDataErrorEvent = std::function<void(const std::exception& e)>;

// What the callback set for a colour or font role; invalid when it left it.
QVariant CellParamsRoleValue(const TCellParams& params, int role);
// A failed edit goes to the handler, else to the program's handler.
void ReportDataError(const TDataErrorEvent& handler, const std::exception& e);

// A view that shares a model's current row, as the model sees it (an item
// view gives one through AttachView, platform/grid/ModelViews.h).
struct TAttachedView {
    // The view's selection model at this moment; null once the view is gone.
    std::function<QItemSelectionModel*()> Selection;
    // Makes the index the view's current one and brings it into sight.
    std::function<void(const QModelIndex&)> MoveTo;
};

class TDataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int FieldValueRole = Qt::UserRole + 1;
    // setData with this role and a lookup field's key values (one value, or
    // a list for several key fields) sets the key fields of the row.
    static constexpr int LookupKeyRole = Qt::UserRole + 2;
    // headerData: the field name the column shows.
    static constexpr int FieldNameRole = Qt::UserRole + 70;

    explicit TDataSetTableModel(QObject* parent = nullptr);
    explicit TDataSetTableModel(TDataSource* source, QObject* parent = nullptr);
    ~TDataSetTableModel() override;

    TDataSource* DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return FLink.DataSet(); }

    // Columns: without any added, every visible field is a column (booleans
    // as check boxes with true/false).
    TDBGridColumn& AddColumn(const QString& fieldName, const QString& title = {});
    TDBGridColumn& InsertColumn(int position, const QString& fieldName, const QString& title = {});
    void RemoveColumn(int column);
    void ClearColumns();
    bool HasOwnColumns() const { return FExplicitColumns; }
    // The columns made from the fields become the caller's (kept when the fields change).
    void KeepColumns() { FExplicitColumns = true; }
    const std::vector<TDBGridColumn>& Columns() const { return FColumns; }
    TDBGridColumn& Column(int column) { return FColumns.at(static_cast<size_t>(column)); }
    const TDBGridColumn& Column(int column) const { return FColumns.at(static_cast<size_t>(column)); }
    TField* ColumnField(int column) const;
    int ColumnOfField(const QString& fieldName) const;
    // Call after changing columns' attributes (one column, or all with -1).
    void ColumnsChanged(int column = -1);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Post at once after each cell edit (else when the row is left).
    bool AutoPost = false;
    TGetCellParamsEvent OnGetCellParams;
    // Failures of edits made through the model; default: the program's handler.
    TDataErrorEvent OnEditError;
    // Called when the dataset asks its controls for pending input (before a
    // post): a view writes the text of an open cell editor here.
    std::function<void()> OnUpdateData;

    // Keeps the view's current row and the dataset's cursor together.
    void AttachView(TAttachedView view);
    // The model index of the dataset's current row (column 0 or the given one).
    QModelIndex CurrentIndex(int column = 0) const;

    // The dataset's display row of a model row (they differ only while the
    // model is announcing a change), -1 when the row is gone.
    int DisplayRowOf(int row) const;
    // The row key (TDataSet::RowKeyAt) of a model row.
    quint64 RowKey(int row) const;
    // The model is announcing a change of its rows (views move their
    // current index meanwhile; they need not scroll sideways for it).
    bool Announcing() const { return FAnnouncing; }
    // Texts of a column for the dataset's active record (call them inside a
    // TDataSet::TRecordScope to read another row): what a cell shows, and
    // what an editor starts from.
    QString ColumnDisplayText(int column) const;
    QString ColumnEditText(int column) const;
    bool ColumnChecked(int column) const;
    // Whether a cell takes input: the model, column, field and dataset allow it.
    bool ColumnWritable(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The rows a dataset reads on demand come as the views scroll to the end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column's title (the display role of the horizontal header).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void CurrentRowChanged(int row);
    // The dataset entered or left edit or insert state.
    void EditingChanged();

private:
    class TLink : public TDataLink {
    public:
        explicit TLink(TDataSetTableModel& model) : FModel(model) {}
    protected:
        void ActiveChanged() override { FModel.ResetAll(); }
        void DataSetChanged() override { FModel.RowsChanged(); }
        void RowValuesChanged(int displayRow) override { FModel.RowValuesChanged(displayRow); }
        void DataSetScrolled() override { FModel.Scrolled(); }
        void RecordChanged(TField* field) override { FModel.CurrentRecordChanged(field); }
        void EditingChanged() override { FModel.CurrentRecordChanged(nullptr); emit FModel.EditingChanged(); }
        void LayoutChanged() override { FModel.ResetAll(); }
        void FieldsDestroyed() override { FModel.ForgetFields(); }
        void UpdateData() override { if (FModel.OnUpdateData) FModel.OnUpdateData(); }
    private:
        TDataSetTableModel& FModel;
    };

    void ResetAll();
    void ForgetFields();
    void RowsChanged();
    void RowValuesChanged(int displayRow);
    void Scrolled();
    void CurrentRecordChanged(TField* field);
    void BindColumns();
    void BindColumn(size_t column);
    void SyncView();
    std::vector<quint64> CurrentKeys() const;
    void RemoveRuns(const std::vector<quint64>& keys);
    void InsertRuns(const std::vector<quint64>& keys);
    void Reorder(const std::vector<quint64>& keys, const QHash<quint64, int>& newRow);
    static QHash<quint64, int> RowsByKey(const std::vector<quint64>& keys);
    void AllRowsChanged();
    QVariant CellParamsValue(int row, int column, int role) const;
    TDBGridColumn MakeColumn(const QString& fieldName, const QString& title) const;

    TLink FLink{*this};
    std::vector<TDBGridColumn> FColumns;
    std::vector<TField*> FColumnFields;
    bool FExplicitColumns = false;
    bool FReadOnly = false;
    // The row keys in the order the views know them.
    std::vector<quint64> FRowKeys;
    bool FAnnouncing = false; // FRowKeys differ from the dataset's order
    int FLastCurrent = -1;
    TAttachedView FView;
    bool FSyncing = false;
};
