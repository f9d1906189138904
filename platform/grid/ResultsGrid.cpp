/*
 * Shows rows from an in-memory table through the data grid and reports the current row to a
 * callback. SetColumns builds the fields and has to come before SetRows, which fills the table and
 * sizes the columns. Cursor moves arrive through the table's AfterScroll, and FFilling mutes that
 * path while columns or rows are being replaced. Cells are read by placing the table on a record
 * for the length of one call.
 */
#include "platform/grid/ResultsGrid.h"

#include "platform/dataset/DataSource.h"

#include <QFontMetrics>
#include <QScopedValueRollback>

#include <algorithm>

TResultsGrid::TResultsGrid(QWidget* parent)
    : TDBGridEh(parent), FTable(QStringLiteral("mdsResults")), FSource(std::make_unique<TDataSource>())
{
    FSource->SetDataSet(&FTable);
    SetDataSource(FSource.get());
    SetReadOnly(true);
    SetEditing(false);
    SetOption(dgRowSelect, true);
    FTable.AfterScroll = [this](TDataSet*) {
        if (!FFilling)
            RowChanged();
    };
}

// Members are destroyed before the base class, so without this the grid base would still refer to
// FSource and FTable after they are gone.
TResultsGrid::~TResultsGrid()
{
    // The grid lets go of the table before the table goes.
    SetDataSource(nullptr);
}

void TResultsGrid::SetColumns(const std::vector<TColumn>& columns)
{
    // The rollback restores the flag on each way out, an exception included.
    const QScopedValueRollback filling(FFilling, true);
    FColumns = columns;
    Columns().Clear();
    FTable.Close();
    FTable.ClearFields();
    for (const TColumn& c : columns) {
        TField& field = FTable.AddField(c.Field, c.Type, c.Type == ftWideString ? 256 : 0);
        field.SetDisplayLabel(c.Caption);
        field.SetDisplayFormat(c.DisplayFormat);
        field.SetVisible(c.Visible);
    }
    FTable.CreateDataSet();
    // Widths are set once the table is created with its fields. Columns with a width of 0 wait for
    // SetRows, which measures their contents.
    for (const TColumn& c : columns)
        if (TColumnEh* column = FindFieldColumn(c.Field); column && c.Width > 0)
            column->SetWidth(c.Width);
}

void TResultsGrid::SetRows(std::vector<std::vector<QVariant>> rows)
{
    {
        // The inner block ends before RowChanged, so the window gets one notice for the whole
        // fill, and a callback that moves the row is reported again as usual.
        const QScopedValueRollback filling(FFilling, true);
        FTable.EmptyTable();
        FTable.AppendRows(std::move(rows));
        for (int c = 0; c < ColumnCount(); ++c)
            if (FColumns[c].Width <= 0 && FColumns[c].Visible)
                FitToContents(c);
    }
    RowChanged();
}

int TResultsGrid::RowCount() const { return FTable.Active() ? FTable.Rows().DisplayRowCount() : 0; }

int TResultsGrid::ColumnCount() const { return static_cast<int>(FColumns.size()); }

int TResultsGrid::CurrentRow() const { return RowCount() > 0 ? FTable.Rows().CurrentDisplayRow() : -1; }

void TResultsGrid::SetCurrentRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // Staying on the same row causes no scroll to report, so the window is told directly; a real
    // move is reported through AfterScroll.
    if (row == CurrentRow()) {
        RowChanged();
        return;
    }
    FTable.Rows().MoveToDisplayRow(row);
}

QString TResultsGrid::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    // The scope needs a name: a temporary would end at once, before the field is read.
    const TDataSet::TRecordScope scope(FTable, row);
    return FTable.FieldByName(FColumns[column].Field).DisplayText();
}

QVariant TResultsGrid::CellValue(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    const TDataSet::TRecordScope scope(FTable, row);
    return FTable.FieldByName(FColumns[column].Field).Value();
}

// Compares the text as displayed, exactly and with case. A number in a column with a display
// format is therefore found by its formatted text.
int TResultsGrid::FindRow(int column, const QString& text) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (CellText(r, column) == text)
            return r;
    return -1;
}

QString TResultsGrid::Caption(int column) const
{
    return column >= 0 && column < ColumnCount() ? FColumns[column].Caption : QString();
}

// Measures the title and the text of each row in their own fonts. A title of 80 pixels and a
// widest cell of 120 give 120 + 16 = 136. The caller passes a valid column index.
void TResultsGrid::FitToContents(int column)
{
    TColumnEh* c = FindFieldColumn(FColumns[column].Field);
    if (!c)
        return;
    int width = QFontMetrics(c->Title().Font()).horizontalAdvance(FColumns[column].Caption);
    const QFontMetrics cells(c->Font());
    for (int r = 0; r < RowCount(); ++r)
        width = std::max(width, cells.horizontalAdvance(CellText(r, column)));
    c->SetWidth(width + 16);
}

// An empty table is reported as row -1, so the callback must accept that value.
void TResultsGrid::RowChanged()
{
    if (OnRowChanged)
        OnRowChanged(CurrentRow());
}
