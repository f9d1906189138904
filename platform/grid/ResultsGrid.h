#pragma once
// A read-only table of results in the program's data grid: the window
// names the columns of its table and hands over the rows; the grid keeps
// them in an in-memory table of its own and tells the window the row the
// user moves to. A new set of columns or rows replaces the old one.
//
//   grid->SetColumns({{"PRICE", LC("Цена компонента"), ftFloat, "#,##0.00"}, {"OK", LC("Оптимальный"), ftWideString}});
//   grid->SetRows({{12.5, LC("да")}, {QVariant(), LC("нет")}});   // a null value shows empty
//   grid->OnRowChanged = [this](int row) { ShowPoint(row); };

#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"

#include <functional>
#include <memory>
#include <vector>

class TDataSource;

class TResultsGrid : public TDBGridEh {
    Q_OBJECT
public:
    struct TColumn {
        QString Field;
        QString Caption;
        TFieldType Type = ftFloat;
        QString DisplayFormat{}; // none: as the type shows values
        int Width = 0;          // 0: as wide as the title and the values
        bool Visible = true;    // a hidden column is a key the window reads
    };

    explicit TResultsGrid(QWidget* parent = nullptr);
    ~TResultsGrid() override;

    // The table gets these columns and no rows.
    void SetColumns(const std::vector<TColumn>& columns);
    // The rows, values in the order of the columns; the first row becomes
    // current (the window is told).
    void SetRows(std::vector<std::vector<QVariant>> rows);

    int RowCount() const;
    int ColumnCount() const;
    // The row under the cursor, -1 without rows.
    int CurrentRow() const;
    // Moves to a row (the window is told); a row out of range is ignored.
    void SetCurrentRow(int row);
    // A cell as the grid shows it and its value; column counts every column
    // given to SetColumns, hidden ones too.
    QString CellText(int row, int column) const;
    QVariant CellValue(int row, int column) const;
    // The display row of the first row whose column holds the text, or -1.
    int FindRow(int column, const QString& text) const;
    QString Caption(int column) const;

    TMemTableEh& Table() { return FTable; }

    std::function<void(int row)> OnRowChanged;

private:
    void RowChanged();
    void FitToContents(int column);

    TMemTableEh FTable;
    std::unique_ptr<TDataSource> FSource;
    std::vector<TColumn> FColumns;
    bool FFilling = false;
};
