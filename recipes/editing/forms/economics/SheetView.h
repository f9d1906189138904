#pragma once
// TSheetView: a worksheet on screen, as a spreadsheet shows it: the cell's
// name and its content in the edit line above the table (a formula with
// its "="), the table of what the cells show, and the commands on blocks
// of cells in the table's menu and on their keys: cut, copy and paste of a
// block (Ctrl+X, Ctrl+C, Ctrl+V), clearing (Delete), inserting and deleting
// cells with the neighbours moving aside, undo and redo (Ctrl+Z, Ctrl+Y).
// The sheet's hidden rows and columns stay hidden, its widths are kept.
//
//   TSheetView view(sheet, parent);
//   view.SetHeadersVisible(false);

#include "recipes/model/economics/SheetDocument.h"
#include "recipes/model/economics/SheetHistory.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class TSheetTableModel;

class TSheetView : public QWidget {
    Q_OBJECT
public:
    explicit TSheetView(TSheetDocument& sheet, QWidget* parent = nullptr);
    ~TSheetView() override;

    TSheetDocument& Sheet() const { return FSheet; }
    TSheetHistory& History() { return FHistory; }
    // The row and column headers (hidden for the economic sheet).
    void SetHeadersVisible(bool visible);
    void SetReadOnly(bool value);
    // The selected block; the current cell when nothing is selected.
    TSheetRange Selection() const;
    TSheetPos CurrentCell() const;
    void SetCurrentCell(int row, int col);

    // ---- The commands (also on the actions below)
    void CopySelection();
    void CutSelection();
    // At the current cell: the block cut or copied here, or the text of the
    // clipboard (rows by lines, cells by tabs) typed into the cells.
    void Paste();
    void ClearSelection();
    void InsertCells(TSheetShift shift);
    void DeleteCells(TSheetShift shift);
    void Undo();
    void Redo();

    QLabel* lblCell = nullptr;
    QLineEdit* edtFormula = nullptr;
    QTableView* grdSheet = nullptr;
    QAction* acCut = nullptr;
    QAction* acCopy = nullptr;
    QAction* acPaste = nullptr;
    QAction* acClear = nullptr;
    QAction* acInsertRight = nullptr;
    QAction* acInsertDown = nullptr;
    QAction* acDeleteLeft = nullptr;
    QAction* acDeleteUp = nullptr;
    QAction* acUndo = nullptr;
    QAction* acRedo = nullptr;

protected:
    // The table's keys are the sheet's own: the window's Ctrl+Z (its recipe's
    // undo) does not take them while the table has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* NewAction(const char* name, const QString& caption, const QList<QKeySequence>& keys, void (TSheetView::*command)());
    void ShowCurrentCell();
    // The current cell in a hidden row or column (the program's key cells)
    // moves to the first one shown below and right of it, so that the edit
    // line never shows a key.
    void LeaveHiddenCell();
    void CommitEditLine();
    // The sheet's widths and hidden rows and columns on the table.
    void ApplyLayout();
    void RefreshActions();
    // One edit of the sheet as one step of its history.
    template <class F>
    void Edit(F&& edit);

    TSheetDocument& FSheet;
    TSheetHistory FHistory;
    std::unique_ptr<TSheetTableModel> FModel;
    // The block last cut or copied, and the text it gave the clipboard.
    TSheetClip FClip;
    TSheetRange FClipRange;
    QString FClipText;
    bool FClipIsCut = false;
    bool FReadOnly = false;
};
