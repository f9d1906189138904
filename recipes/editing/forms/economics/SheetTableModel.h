#pragma once
// TSheetTableModel: a worksheet as a Qt table model. Each cell shows what
// the sheet shows, edits as the user types it (a formula with its "="),
// and the model announces exactly the cells the sheet says changed. The
// table is a little larger than the used part of the sheet and grows with
// it. An edit through the model is one step of the sheet's history.

#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/economics/SheetHistory.h"

#include <QAbstractTableModel>

class TSheetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TSheetTableModel(TSheetDocument& sheet, TSheetHistory& history, QObject* parent = nullptr);

    // The least size of the table, and the room kept below and right of
    // the sheet's used part.
    static constexpr int MinRows = 100;
    static constexpr int MinCols = 26;
    static constexpr int Spare = 20;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The typed text into the cell ("=" starts a formula).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Columns by their letters, rows by their numbers from 1.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void SetReadOnly(bool value) { FReadOnly = value; }
    bool IsReadOnly() const { return FReadOnly; }
    TSheetDocument& Sheet() const { return FSheet; }

private:
    void CellsChanged(const TSheetRange& block);
    void Reset();
    // Grows the table to hold the block with its spare room.
    void Grow(const TSheetRange& block);

    TSheetDocument& FSheet;
    TSheetHistory& FHistory;
    int FRows = MinRows;
    int FCols = MinCols;
    bool FReadOnly = false;
};
