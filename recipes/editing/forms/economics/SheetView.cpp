// The worksheet's table with its edit line and block commands.
#include "recipes/editing/forms/economics/SheetView.h"

#include "localisation/LCStrings.h"
#include "recipes/editing/forms/economics/SheetTableModel.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Characters of a sheet's width in pixels of the table's font.
int WidthInPixels(const QWidget& view, double chars) { return static_cast<int>(chars * view.fontMetrics().averageCharWidth() + 8); }

} // namespace

// The order here matters. The model is built over the history, the selection model exists only
// after setModel, and the handlers of the sheet's signals call RefreshActions, which uses every
// action except Copy. The layout and first cell come last, when all of these are in place.
TSheetView::TSheetView(TSheetDocument& sheet, QWidget* parent) : QWidget(parent), FSheet(sheet), FHistory(sheet)
{
    setObjectName(QStringLiteral("SheetView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* line = new QHBoxLayout;
    lblCell = new QLabel(this);
    lblCell->setObjectName(QStringLiteral("lblCell"));
    lblCell->setMinimumWidth(48);
    edtFormula = new QLineEdit(this);
    edtFormula->setObjectName(QStringLiteral("edtFormula"));
    line->addWidget(lblCell);
    line->addWidget(edtFormula, 1);
    layout->addLayout(line);
    grdSheet = new QTableView(this);
    grdSheet->setObjectName(QStringLiteral("grdSheet"));
    FModel = std::make_unique<TSheetTableModel>(FSheet, FHistory);
    grdSheet->setModel(FModel.get());
    grdSheet->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdSheet->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grdSheet->verticalHeader()->setDefaultSectionSize(grdSheet->fontMetrics().height() + 6);
    // The filter sits on the table, not on its cell editor: while a cell is being edited, the
    // editor gets the keys first and can use Ctrl+Z or Delete on its own text.
    grdSheet->installEventFilter(this);
    layout->addWidget(grdSheet, 1);

    acCut = NewAction("acSheetCut", LC("Вырезать"), QKeySequence::keyBindings(QKeySequence::Cut), &TSheetView::CutSelection);
    acCopy = NewAction("acSheetCopy", LC("Копировать"), QKeySequence::keyBindings(QKeySequence::Copy), &TSheetView::CopySelection);
    acPaste = NewAction("acSheetPaste", LC("Вставить"), QKeySequence::keyBindings(QKeySequence::Paste), &TSheetView::Paste);
    acClear = NewAction("acSheetClear", LC("Очистить"), {QKeySequence(Qt::Key_Delete)}, &TSheetView::ClearSelection);
    // These four pass no command because NewAction takes a method without arguments, while
    // InsertCells and DeleteCells need a direction. The lambdas below supply it.
    acInsertRight = NewAction("acSheetInsertRight", LC("Вставить ячейки со сдвигом вправо"), {}, nullptr);
    acInsertDown = NewAction("acSheetInsertDown", LC("Вставить ячейки со сдвигом вниз"), {}, nullptr);
    acDeleteLeft = NewAction("acSheetDeleteLeft", LC("Удалить ячейки со сдвигом влево"), {}, nullptr);
    acDeleteUp = NewAction("acSheetDeleteUp", LC("Удалить ячейки со сдвигом вверх"), {}, nullptr);
    connect(acInsertRight, &QAction::triggered, this, [this] { InsertCells(TSheetShift::Horizontal); });
    connect(acInsertDown, &QAction::triggered, this, [this] { InsertCells(TSheetShift::Vertical); });
    connect(acDeleteLeft, &QAction::triggered, this, [this] { DeleteCells(TSheetShift::Horizontal); });
    connect(acDeleteUp, &QAction::triggered, this, [this] { DeleteCells(TSheetShift::Vertical); });
    acUndo = NewAction("acSheetUndo", LC("Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TSheetView::Undo);
    acRedo = NewAction("acSheetRedo", LC("Вернуть"), {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, &TSheetView::Redo);

    // Connected after setModel, because the table gets a new selection model with each model it is
    // given.
    connect(grdSheet->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCurrentCell(); });
    connect(edtFormula, &QLineEdit::returnPressed, this, [this] { CommitEditLine(); });
    // As in a spreadsheet: Enter in a cell goes on to the cell below.
    connect(grdSheet->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
        // The table has closed the editor already (its own connection comes first).
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            SetCurrentCell(std::min(CurrentCell().Row + 1, FModel->rowCount() - 1), CurrentCell().Col);
    });
    // A change to the current cell refreshes the edit line, but not while the user is typing
    // there, since that would replace the unfinished text. The actions are refreshed for any
    // change, so an edit typed into a cell also updates Undo and Redo.
    connect(&FSheet, &TSheetDocument::CellsChanged, this, [this](const TSheetRange& block) {
        if (block.Contains(CurrentCell().Row, CurrentCell().Col) && !edtFormula->hasFocus())
            ShowCurrentCell();
        RefreshActions();
    });
    // ShowCurrentCell is called here as well because LeaveHiddenCell updates the edit line only
    // when it moves, and a reset can change the content of a cell that stays current.
    connect(&FSheet, &TSheetDocument::ContentReset, this, [this] {
        ApplyLayout();
        LeaveHiddenCell();
        ShowCurrentCell();
        RefreshActions();
    });
    connect(&FSheet, &TSheetDocument::ColumnsChanged, this, [this] {
        ApplyLayout();
        LeaveHiddenCell();
    });
    ApplyLayout();
    // Gives the table a real current index first. Without one CurrentCell merely reports 0, 0, and
    // LeaveHiddenCell would set nothing if that cell is visible.
    SetCurrentCell(0, 0);
    LeaveHiddenCell();
    RefreshActions();
}

// Qt offers a key twice: first as ShortcutOverride, then as KeyPress. Accepting the first keeps Qt
// from firing a shortcut, so the key comes back as an ordinary KeyPress, and the action is
// triggered by hand below.
bool TSheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grdSheet || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {acCut, acCopy, acPaste, acClear, acUndo, acRedo}) {
        if (!action->shortcuts().contains(pressed))
            continue;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // The key is consumed even when its action is disabled. Otherwise Ctrl+Z with nothing to
        // undo in the sheet would pass on from the table.
        if (action->isEnabled())
            action->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Members are destroyed before the QWidget base deletes its child widgets, so without this the
// table would for a while outlive FModel.
TSheetView::~TSheetView()
{
    // The table lets go of the model before the model goes.
    grdSheet->setModel(nullptr);
}

// The view owns the action. A null command leaves it unconnected, for the caller to connect.
QAction* TSheetView::NewAction(const char* name, const QString& caption, const QList<QKeySequence>& keys, void (TSheetView::*command)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        // The keys belong to the table: the editor's own Ctrl+Z stays its own elsewhere.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    if (command)
        connect(action, &QAction::triggered, this, command);
    // Adding the action to the table serves two ends: it becomes an item of the context menu, in
    // the order of the NewAction calls, and its keys get the table as their context.
    grdSheet->addAction(action);
    return action;
}

void TSheetView::SetHeadersVisible(bool visible)
{
    grdSheet->horizontalHeader()->setVisible(visible);
    grdSheet->verticalHeader()->setVisible(visible);
}

// Each way of editing has its own lock: FReadOnly stops the commands, the model's flag covers
// typing into cells, and the edit line has its own. Copying stays possible.
void TSheetView::SetReadOnly(bool value)
{
    FReadOnly = value;
    FModel->SetReadOnly(value);
    edtFormula->setReadOnly(value);
    RefreshActions();
}

TSheetPos TSheetView::CurrentCell() const
{
    const QModelIndex current = grdSheet->currentIndex();
    return current.isValid() ? TSheetPos{current.row(), current.column()} : TSheetPos{0, 0};
}

// The position must lie inside the model, or the index is invalid and the table loses its current
// cell; callers therefore limit the row to rowCount() - 1. ShowCurrentCell is called directly
// because currentChanged is not sent when the cell was already current.
void TSheetView::SetCurrentCell(int row, int col)
{
    grdSheet->setCurrentIndex(FModel->index(row, col));
    ShowCurrentCell();
}

// Always one rectangle around everything selected. Picking only cells (0, 0) and (2, 2) yields
// rows 0 to 2 and columns 0 to 2, so block commands act on all nine cells.
TSheetRange TSheetView::Selection() const
{
    TSheetRange block;
    for (const QModelIndex& i : grdSheet->selectionModel()->selectedIndexes())
        block = block.United(TSheetRange::Cell(i.row(), i.column()));
    if (block.IsEmpty())
        block = TSheetRange::Cell(CurrentCell().Row, CurrentCell().Col);
    return block;
}

// Row and column are searched separately, each stopping at the table's last one even if that is
// hidden. With columns 0 and 1 hidden, cell (0, 0) moves to (0, 2).
void TSheetView::LeaveHiddenCell()
{
    const TSheetPos at = CurrentCell();
    int row = at.Row, col = at.Col;
    while (row + 1 < FModel->rowCount() && FSheet.IsRowHidden(row))
        ++row;
    while (col + 1 < FModel->columnCount() && FSheet.IsColumnHidden(col))
        ++col;
    if (row != at.Row || col != at.Col)
        SetCurrentCell(row, col);
}

// Replaces whatever stands in the edit line, including text typed but not entered.
void TSheetView::ShowCurrentCell()
{
    const TSheetPos at = CurrentCell();
    lblCell->setText(SheetCellName(at.Row, at.Col));
    edtFormula->setText(FSheet.EditText(at.Row, at.Col));
}

// Writes through the model, not the sheet, because the model makes the edit a step of the history.
// The row count is read after the write, which may have grown the table. On the last row of 100,
// min(99 + 1, 99) stays at 99, and SetCurrentCell still reloads the edit line.
void TSheetView::CommitEditLine()
{
    if (FReadOnly)
        return;
    const TSheetPos at = CurrentCell();
    FModel->setData(FModel->index(at.Row, at.Col), edtFormula->text());
    // As in a spreadsheet: Enter goes on to the cell below.
    SetCurrentCell(std::min(at.Row + 1, FModel->rowCount() - 1), at.Col);
    grdSheet->setFocus();
}

// Record comes before the change, so that undo has the earlier state to return to. The read-only
// check also covers commands called from code, which disabled actions do not stop.
template <class F>
void TSheetView::Edit(F&& edit)
{
    if (FReadOnly)
        return;
    FHistory.Record();
    edit();
    RefreshActions();
}

void TSheetView::CopySelection()
{
    FClipRange = Selection();
    FClip = FSheet.CopyCells(FClipRange);
    FClipIsCut = false;
    // The shown values for other programs, rows by lines and cells by tabs.
    QStringList lines;
    for (int row = FClipRange.Top; row <= FClipRange.Bottom; ++row) {
        QStringList cells;
        for (int col = FClipRange.Left; col <= FClipRange.Right; ++col)
            cells << FSheet.DisplayText(row, col);
        lines << cells.join(QLatin1Char('\t'));
    }
    // Kept so that Paste can tell whether the clipboard still holds this block. Cells 1, 2 over 3,
    // 4 give "1\t2\n3\t4".
    FClipText = lines.join(QLatin1Char('\n'));
    QApplication::clipboard()->setText(FClipText);
    RefreshActions();
}

// The sheet is not changed until Paste. The flag is set last because CopySelection clears it,
// which is also how a later copy cancels a pending cut.
void TSheetView::CutSelection()
{
    if (FReadOnly)
        return;
    CopySelection();
    FClipIsCut = true;
}

void TSheetView::Paste()
{
    const TSheetPos to = CurrentCell();
    const QString text = QApplication::clipboard()->text();
    // The same text means the clipboard still holds our block, so cells are pasted and not just
    // their shown values. Any other text is typed in cell by cell.
    if (!FClip.IsEmpty() && text == FClipText) {
        Edit([&] {
            if (FClipIsCut) {
                // Cut and paste moves the cells, their users follow them.
                FSheet.MoveCells(FClipRange, to);
                FClipIsCut = false;
                // A cut block moves once. With the clip emptied, pasting again enters the
                // clipboard's text as plain input.
                FClip = {};
            } else {
                FSheet.PasteCells(FClip, to);
            }
        });
        return;
    }
    if (text.isEmpty())
        return;
    Edit([&] {
        TSheetUpdateScope update(FSheet);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int r = 0; r < lines.size(); ++r) {
            const QString lineText = QString(lines[r]).remove(QLatin1Char('\r'));
            // Text ending in a line break leaves an empty last piece: "a\r\nb\r\n" splits into
            // three, and the third is dropped so that the cell under "b" is not overwritten. An
            // empty line in the middle still empties its first cell.
            if (r == lines.size() - 1 && lineText.isEmpty())
                break;
            const QStringList cells = lineText.split(QLatin1Char('\t'));
            for (int c = 0; c < cells.size(); ++c)
                FSheet.SetCellText(to.Row + r, to.Col + c, cells[c]);
        }
    });
}

void TSheetView::ClearSelection()
{
    Edit([&] { FSheet.ClearRange(Selection()); });
}

void TSheetView::InsertCells(TSheetShift shift)
{
    Edit([&] { FSheet.InsertCells(Selection(), shift); });
}

void TSheetView::DeleteCells(TSheetShift shift)
{
    Edit([&] { FSheet.DeleteCells(Selection(), shift); });
}

// Does not go through Edit, which would record the undo itself as a new step.
void TSheetView::Undo()
{
    if (FReadOnly)
        return;
    FHistory.Undo();
    RefreshActions();
}

void TSheetView::Redo()
{
    if (FReadOnly)
        return;
    FHistory.Redo();
    RefreshActions();
}

void TSheetView::ApplyLayout()
{
    const int cols = FModel->columnCount();
    const int rows = FModel->rowCount();
    // Hidden flags are set both ways, so a column or row the sheet shows again reappears.
    for (int col = 0; col < cols; ++col) {
        grdSheet->setColumnHidden(col, FSheet.IsColumnHidden(col));
        const double width = FSheet.ColumnWidth(col);
        // A width of zero or less falls back to 8.43 characters: at an average of 7 pixels, 8.43 *
        // 7 + 8 is cut to 67.
        grdSheet->setColumnWidth(col, WidthInPixels(*grdSheet, width > 0 ? width : 8.43));
    }
    for (int row = 0; row < rows; ++row)
        grdSheet->setRowHidden(row, FSheet.IsRowHidden(row));
}

// Copy is left out because it also works when read-only.
void TSheetView::RefreshActions()
{
    for (QAction* action : {acCut, acPaste, acClear, acInsertRight, acInsertDown, acDeleteLeft, acDeleteUp})
        action->setEnabled(!FReadOnly);
    acUndo->setEnabled(!FReadOnly && FHistory.CanUndo());
    acRedo->setEnabled(!FReadOnly && FHistory.CanRedo());
}
