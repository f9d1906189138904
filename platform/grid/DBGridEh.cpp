/*
 * Ties a table view to a dataset through FModel and keeps the column objects, title bar,
 * indicator, footer rows and an optional overlay of frozen columns in step with it. Model signals
 * rebuild or trim the column list and start a geometry pass, while a title dragged by the user
 * flows back into the column objects and the stored widths. Painting puts the dataset on the
 * cell's row, collects state, colours and text, lets the handlers change them and then draws. Keys
 * that leave a cell, mouse presses and posts go through CommitEditor first, so a refused value
 * keeps its editor open. FApplyingGeometry, FFitting, FUpdateCount, FInGeometries and
 * FCellEditor.Writing are the shared guards that keep these paths from answering their own
 * changes.
 */
#include "platform/grid/DBGridEh.h"

#include "platform/dataset/VariantCompare.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridParts.h"
#include "platform/grid/ModelViews.h"
#include "platform/ui/AppForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>

namespace {

// Used by the grid and by the frozen view, so that the same gestures start editing in both. The
// edit override narrows them further to cells of the current row that take input.
const QAbstractItemView::EditTriggers kEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
    | QAbstractItemView::SelectedClicked;

// The range and steps of a scroll bar over the sections of a header, and
// the header's offset, as the table view sets them.
void SetScrollRange(QScrollBar* bar, QHeaderView* header, QAbstractItemView::ScrollMode mode, int extent)
{
    const int count = header->count();
    int inViewport = 0;
    // Counts back from the last section how many whole ones fit, because the view scrolled to its
    // end is what fixes the maximum. Five sections of 100 in an extent of 250: 100 and 200 fit,
    // 300 does not, so two are counted and the maximum per item is 5 - 2 = 3.
    for (int size = 0, visual = count - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        size += header->sectionSize(logical);
        if (size > extent)
            break;
        ++inViewport;
    }
    // At least one, even if the last section alone is wider than the extent; with 0 the page step
    // would be 0 and the bar could be moved past the last section.
    inViewport = std::max(inViewport, 1);
    if (mode == QAbstractItemView::ScrollPerItem) {
        const int visible = count - header->hiddenSectionCount();
        bar->setRange(0, visible - inViewport);
        bar->setPageStep(inViewport);
        bar->setSingleStep(1);
        // The range is set before the value is read, since setRange pulls the value inside the new
        // limits. At the maximum the last section is laid against the far edge, which leaves no
        // gap behind it when the sizes do not divide evenly.
        if (inViewport >= visible)
            header->setOffset(0);
        else if (bar->maximum() > 0 && bar->value() == bar->maximum())
            header->setOffsetToLastSection();
        else
            header->setOffsetToSectionPosition(bar->value());
    } else {
        // By pixels the bar covers what does not fit: a header 1000 long in an extent of 300 gives
        // 0 to 700. A shorter header gives a negative maximum, which Qt raises to the minimum, 0.
        // With three whole sections fitting, one step is 300 / 4 = 75.
        bar->setPageStep(extent);
        bar->setRange(0, header->length() - extent);
        bar->setSingleStep(std::max(extent / (inViewport + 1), 2));
        header->setOffset(bar->value());
    }
}

// Mixes each colour channel linearly: share 0 gives base, 1 gives tint. A white base with a tint
// channel of 0 and a share of 0.15 ends at 0.85. Alpha is not carried over, so the result is
// opaque.
QColor Blend(const QColor& base, const QColor& tint, double share)
{
    return QColor::fromRgbF(base.redF() * (1 - share) + tint.redF() * share, base.greenF() * (1 - share) + tint.greenF() * share,
                            base.blueF() * (1 - share) + tint.blueF() * share);
}

} // namespace

// The header parts, footer and delegate are made first because SetRowLines, SetOptions and the
// lambdas connected below use them without testing for null. FSelectedRows is given a function
// rather than a dataset, so it follows a later change of the data source.
TDBGridEh::TDBGridEh(QWidget* parent)
    : QTableView(parent), FModel(new TDataSetTableModel(this)), FSelectedRows([this] { return DataSet(); })
{
    FTitleBar = new TGridTitleBar(this, this);
    setHorizontalHeader(FTitleBar);
    // A title click sorts or does what the window says; it never moves the cursor.
    disconnect(FTitleBar, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    // This slot is private to QTableView and can only be named as a string. A name that does not
    // match shows up as a warning at run time, not as a compile error.
    disconnect(FTitleBar, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    FIndicator = new TGridIndicator(this, this);
    setVerticalHeader(FIndicator);
    FFooterRows.FWidget = new TGridFooter(this);
    FFooterRows.FWidget->hide();
    FDelegate = new TGridCellDelegate(this, this);
    setItemDelegate(FDelegate);

    // Marked rows live in FSelectedRows and are painted from CellState. The view's selection model
    // serves for the current cell alone, which is why SetSelectedIndex moves it with NoUpdate.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(kEditTriggers);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    // Moving between cells by Tab is done in HandleKey and depends on dgTabs; without that option
    // the key is left to move the focus out of the grid.
    setTabKeyNavigation(false);
    FIndicator->setMinimumSectionSize(4);
    SetRowLines(1);

    setModel(FModel);
    AttachView(*FModel, this);
    FModel->OnUpdateData = [this] {
        // A post takes what is typed in the open cell first; a refused value
        // stops it. A post made while that text is being written (a field
        // handler that posts) takes nothing more.
        if (!FCellEditor.Writing && !CommitEditor())
            Abort();
    };
    // FColumns runs parallel to the model's columns, index for index. Each structural signal
    // therefore has a counterpart that changes the list in the same way before anything is laid
    // out from it.
    connect(FModel, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int f, int l) { ModelColumnsInserted(f, l); });
    connect(FModel, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex&, int f, int l) { ModelColumnsRemoved(f, l); });
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { ModelReset(); });
    // The footer's sums are kept between paints, so any change of values, rows or order drops them
    // before the footer is drawn again.
    const auto dataMoved = [this] {
        FFooterRows.FSums->Invalidate();
        FFooterRows.FWidget->update();
    };
    connect(FModel, &QAbstractItemModel::dataChanged, this, dataMoved);
    connect(FModel, &QAbstractItemModel::rowsInserted, this, dataMoved);
    connect(FModel, &QAbstractItemModel::layoutChanged, this, dataMoved);
    // Rows that went may have been marked, so a removal also has the marks gone through again; an
    // insertion or a changed value does not.
    connect(FModel, &QAbstractItemModel::rowsRemoved, this, [this, dataMoved] {
        dataMoved();
        FSelectedRows.Refresh();
    });
    connect(FModel, &TDataSetTableModel::EditingChanged, this, [this] { FIndicator->viewport()->update(); });
    // The highlight can span the whole current row, and that row is drawn partly by the frozen
    // view, so both viewports are repainted whole.
    connect(FModel, &TDataSetTableModel::CurrentRowChanged, this, [this] {
        viewport()->update();
        if (QTableView* frozen = FrozenView())
            frozen->viewport()->update();
    });
    connect(FTitleBar, &QHeaderView::sectionResized, this, [this](int l, int o, int n) { SectionResized(l, o, n); });
    connect(FTitleBar, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        FFooterRows.FWidget->update();
        if (FEvents.OnColumnMoved)
            FEvents.OnColumnMoved(this, from, to);
    });
    // The footer lies outside the viewport and is not scrolled with the cells; it has to be
    // repainted whenever the horizontal position moves.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, FFooterRows.FWidget, qOverload<>(&QWidget::update));
    FSelectedRows.OnChanged = [this] { SelectionChanged(); };
    // The options already hold their defaults as members. Sending them through the setters is what
    // brings the headers, grid lines and movable titles into line with them.
    SetOptions(FOptions);
    SetOptionsEh(FOptionsEh);
}

TDBGridEh::~TDBGridEh()
{
    // The layout is written only by a grid that had it restored, and the widths only after the
    // user changed one. Both happen here because the columns they are read from are destroyed with
    // the grid's members.
    if (FLayout.FLayoutRestored)
        FLayout.SaveColumnsLayout();
    if (FLayout.FUserWidthsChanged)
        FLayout.WriteUserWidths();
    // The model is a child object and is deleted after the grid's own members are gone. A post
    // arriving in between would otherwise call CommitEditor on a half destroyed grid.
    FModel->OnUpdateData = nullptr;
}

// ---------------------------------------------------------------- data

TDataSource* TDBGridEh::DataSource() const { return FModel->DataSource(); }

void TDBGridEh::SetDataSource(TDataSource* source)
{
    // Setting the same source again changes nothing, so the marked rows are kept.
    if (FModel->DataSource() == source)
        return;
    // The marks are bookmarks into the old dataset, and FSelectedRows reaches the dataset through
    // the model. They have to be cleared while the model still has the old source.
    FSelectedRows.Clear();
    FModel->SetDataSource(source);
}

TDataSet* TDBGridEh::DataSet() const { return FModel->DataSet(); }

// ---------------------------------------------------------------- columns

int TDBGridEh::DefaultColumnWidth(const TField* field) const
{
    // Width in pixels: characters times the width of "0" plus 8, or the title plus 12 if that is
    // wider, the title counting for at most 200. With a digit 7 wide, 10 characters need 78; a
    // title of 90 raises that to 102, and a title of 300 raises it to 200.
    const QFontMetrics fm(font());
    const int ch = fm.horizontalAdvance(QLatin1Char('0'));
    if (!field)
        return 64;
    // A display width of zero or less leaves the choice to the field's type. The size of a string
    // field is held between 6 and 30, so a size of 2 counts as 6 and one of 255 as 30.
    int chars = field->DisplayWidth();
    if (chars <= 0) {
        if (IsStringFieldType(field->DataType()))
            chars = std::clamp(field->Size(), 6, 30);
        else if (field->DataType() == ftBoolean)
            chars = 4;
        else if (field->DataType() == ftDate)
            chars = 10;
        else if (field->DataType() == ftDateTime || field->DataType() == ftTimeStamp)
            chars = 18;
        else
            chars = 10;
    }
    const int title = fm.horizontalAdvance(field->DisplayLabel()) + 12;
    return std::max(chars * ch + 8, std::min(title, 200));
}

// Puts new entries at the positions the model reports and then renumbers the whole list, since
// everything behind them has moved. Inserting one column at 1 into a list of three turns the old 1
// and 2 into 2 and 3. New columns start with their default width, which a width chosen by the user
// then replaces in ApplyColumnGeometry.
void TDBGridEh::ModelColumnsInserted(int first, int last)
{
    auto& list = FColumns.FList;
    for (int i = first; i <= last; ++i)
        list.insert(list.begin() + i, std::make_unique<TColumnEh>(*this, i));
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->FIndex = static_cast<int>(i);
    for (int i = first; i <= last; ++i) {
        TColumnEh* c = list[static_cast<size_t>(i)].get();
        c->FWidth = DefaultColumnWidth(c->Field());
    }
    ApplyAllColumnGeometry();
    ColumnsStructureChanged();
}

// Drops the entries from first to last inclusive, hence the + 1 for the half-open range of erase,
// and renumbers the rest. The list owns its columns, so a TColumnEh pointer to a removed one is
// dead afterwards. The columns that stay keep their widths and need no pass over each column.
void TDBGridEh::ModelColumnsRemoved(int first, int last)
{
    auto& list = FColumns.FList;
    if (FFrozen) // its header still holds the columns: let it forget them first
        FFrozen->reset();
    list.erase(list.begin() + first, list.begin() + last + 1);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->FIndex = static_cast<int>(i);
    ColumnsStructureChanged();
}

// Columns made from the fields are built anew at each reset, together with an emptied sort order.
// Columns of the grid's own survive with their settings as long as their number still matches the
// model's. Where the list is rebuilt, TColumnEh pointers taken earlier are no longer valid.
void TDBGridEh::ModelReset()
{
    auto& list = FColumns.FList;
    const int count = FModel->columnCount();
    if (!FModel->HasOwnColumns() || static_cast<int>(list.size()) != count) {
        // Columns made from the fields: made again with the fields.
        FSorting.FSortOrder.clear();
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_unique<TColumnEh>(*this, i));
            list.back()->FWidth = DefaultColumnWidth(list.back()->Field());
        }
    }
    FSelectedRows.Refresh();
    ApplyAllColumnGeometry();
    ColumnsStructureChanged();
}

// Carries one column's width and visibility from its object into the view and, if there is one,
// the frozen view. A column the model does not have yet is skipped. Fitting and layout follow at
// once unless ApplyAllColumnGeometry has put them off for a whole batch.
void TDBGridEh::ApplyColumnGeometry(TColumnEh* column)
{
    const int i = column->Index();
    if (i >= FModel->columnCount())
        return;
    // A width the user chose holds against the widths a window gives.
    if (const auto kept = FLayout.FUserWidths.constFind(column->FieldName()); kept != FLayout.FUserWidths.constEnd())
        column->FWidth = column->ClampWidth(*kept);
    {
        // setColumnWidth makes the header emit sectionResized. Without the guard SectionResized
        // would take that for a drag by the user and record it as a chosen width.
        QScopedValueRollback guard(FApplyingGeometry, true);
        setColumnHidden(i, !column->Visible());
        if (column->Width() != columnWidth(i))
            setColumnWidth(i, column->Width());
        // The frozen view shows the same model with all its columns; those from FFrozenCols on are
        // hidden there rather than absent, so column numbers agree in both views.
        if (FFrozen) {
            FFrozen->setColumnHidden(i, i >= FFrozenCols || !column->Visible());
            FFrozen->setColumnWidth(i, column->Width());
        }
    }
    if (FAutoFitColWidths)
        FitColumns();
    if (FUpdateCount == 0) {
        updateGeometries();
        FFooterRows.FWidget->update();
    }
}

// Every column's width and visibility first, then one fitting and one
// layout pass rather than one per column.
void TDBGridEh::ApplyAllColumnGeometry()
{
    {
        // A raised FUpdateCount keeps ApplyColumnGeometry from laying out after each column, and a
        // set FFitting makes its call of FitColumns return at once. The inner block ends both
        // before the single passes below, which would otherwise be skipped as well.
        QScopedValueRollback batch(FUpdateCount, FUpdateCount + 1);
        QScopedValueRollback fitLater(FFitting, true);
        for (const auto& c : FColumns)
            ApplyColumnGeometry(c.get());
    }
    if (FAutoFitColWidths)
        FitColumns();
    if (FUpdateCount == 0) {
        updateGeometries();
        FFooterRows.FWidget->update();
    }
}

// Used after columns came, went or were rebuilt. The frozen view is brought up to date before
// updateGeometries, which gives it its place. While FUpdateCount is above zero the call does
// nothing and leaves no note, so the code that raised the count makes the passes itself.
void TDBGridEh::ColumnsStructureChanged()
{
    if (FUpdateCount > 0)
        return;
    FFooterRows.FSums->Invalidate();
    UpdateFrozenView();
    updateGeometries();
    InvalidateAll();
}

void TDBGridEh::InvalidateAll()
{
    if (FUpdateCount > 0)
        return;
    viewport()->update();
    FTitleBar->viewport()->update();
    FFooterRows.FWidget->update();
    if (FFrozen) {
        FFrozen->viewport()->update();
        FFrozen->TitleBar()->viewport()->update();
    }
}

// Takes over a width the user dragged: limits it, corrects the view if the limit changed it,
// passes it to the frozen view, shares out the rest if the grid is fitted, and remembers it for
// the next time. If ClampWidth answers 50 to a drag to 20, both the column and the section end at
// 50.
void TDBGridEh::SectionResized(int logical, int, int newSize)
{
    if (FApplyingGeometry || FFitting || logical >= FColumns.Count())
        return;
    // Only the user resizes a title's section: the grid's own changes of
    // widths are guarded above.
    TColumnEh* column = FColumns[logical];
    const int clamped = column->ClampWidth(newSize);
    if (FAutoFitColWidths) {
        // The widths fitted into the grid become the columns' own, so that
        // the column keeps the width it was dragged to and the others share
        // the rest.
        for (const auto& c : FColumns)
            if (c->Visible() && c.get() != column)
                c->FWidth = c->ClampWidth(columnWidth(c->Index()));
    }
    column->FWidth = clamped;
    // Setting the section back emits the same signal again; the guard keeps that second call from
    // running through this method once more.
    if (clamped != newSize) {
        QScopedValueRollback guard(FApplyingGeometry, true);
        setColumnWidth(logical, clamped);
    }
    if (FFrozen && logical < FFrozenCols) {
        QScopedValueRollback guard(FApplyingGeometry, true);
        FFrozen->setColumnWidth(logical, clamped);
    }
    // The others are fitted around the dragged column, and the widths they end up with become
    // their own. The next fit then starts from the proportions now on screen instead of those
    // before the drag.
    if (FAutoFitColWidths) {
        FitColumns(column);
        for (const auto& c : FColumns)
            if (c->Visible() && c.get() != column)
                c->FWidth = c->ClampWidth(columnWidth(c->Index()));
    }
    // Kept for the next time (a grid not yet shown is being laid out, not
    // resized by the user); fitted grids keep the whole arrangement.
    if (isVisible()) {
        // Widths are stored under the field name, so a column without a field is not remembered.
        // In a fitted grid one drag moves all visible columns, hence all of them are stored;
        // otherwise only the dragged one is.
        for (const auto& c : FColumns)
            if (c->Field() && (c.get() == column || (FAutoFitColWidths && c->Visible())))
                FLayout.FUserWidths.insert(c->FieldName(), c->Width());
        FLayout.FUserWidthsChanged = true;
    }
    updateGeometries();
    FFooterRows.FWidget->update();
    if (FEvents.OnColWidthsChanged)
        FEvents.OnColWidthsChanged(this);
}

// Shares the viewport's width among the visible columns in proportion to their own widths. Columns
// stopped by a limit are set aside, and the others divide what is left. Example: 300 pixels, three
// columns of 100, the last limited to 50. The first round holds the last at 50, the second gives
// the other two 250 * 100 / 200 = 125 each.
void TDBGridEh::FitColumns(const TColumnEh* keep)
{
    if (FFitting || FColumns.Count() == 0)
        return;
    // Besides stopping nested fits, this makes SectionResized ignore the widths set below. They go
    // into the view alone, and the columns keep their own widths, so resizing the window many
    // times does not wear the proportions away by rounding.
    QScopedValueRollback guard(FFitting, true);
    int available = viewport()->width();
    // The kept column is not among the shared ones; its width is taken off beforehand so that the
    // others fill what remains.
    if (keep && keep->Visible())
        available -= keep->Width();
    std::vector<TColumnEh*> shared;
    for (const auto& c : FColumns)
        if (c->Visible() && c.get() != keep)
            shared.push_back(c.get());
    if (shared.empty() || available <= 0)
        return;
    // A column held by its limits takes what they allow; the others share
    // the rest in proportion, so that the columns fill the grid whenever
    // some column may grow.
    std::vector<std::pair<TColumnEh*, int>> held;
    // Another round runs only after some column moved from shared to held, so the loop ends at the
    // latest when shared is empty. Each round measures against the totals taken at its start.
    for (bool again = true; again && !shared.empty();) {
        again = false;
        int total = 0, rest = available;
        for (const TColumnEh* c : shared)
            total += std::max(c->Width(), 1);
        for (const auto& [c, w] : held)
            rest -= w;
        for (auto it = shared.begin(); it != shared.end();) {
            // Each width counts as at least 1, which keeps total above zero for the division. The
            // product is formed in 64 bits because two pixel widths multiplied may exceed an int,
            // and a rest used up by held columns counts as 0.
            const int share = static_cast<int>(static_cast<qint64>(std::max((*it)->Width(), 1)) * std::max(rest, 0) / total);
            const int w = (*it)->ClampWidth(share);
            if (w != share) {
                held.emplace_back(*it, w);
                it = shared.erase(it);
                again = true;
            } else {
                ++it;
            }
        }
    }
    int used = 0;
    for (const auto& [c, w] : held) {
        setColumnWidth(c->Index(), w);
        used += w;
    }
    int total = 0;
    for (const TColumnEh* c : shared)
        total += std::max(c->Width(), 1);
    // If all columns are held, total is 0 here, but then the loop below has nothing to run over
    // and nothing is divided by it.
    const int rest = std::max(available - used, 0);
    TColumnEh* last = nullptr;
    for (TColumnEh* c : shared) {
        const int w = c->ClampWidth(static_cast<int>(static_cast<qint64>(std::max(c->Width(), 1)) * rest / total));
        setColumnWidth(c->Index(), w);
        used += w;
        last = c;
    }
    // Whole-number division leaves pixels over: three equal columns in 100 get 33 each, and the
    // last one takes the missing pixel to reach 34. If all were held, the last held one is tried.
    // Its limits still apply, so the grid can stay partly unfilled or overflow.
    if (!last && !held.empty())
        last = held.back().first;
    if (last && used != available)
        setColumnWidth(last->Index(), last->ClampWidth(columnWidth(last->Index()) + available - used));
}

void TDBGridEh::SetFrozenCols(int count)
{
    FFrozenCols = std::max(count, 0);
    UpdateFrozenView();
    updateGeometries();
}

// Creates, updates or removes the second table view that lies over the left edge and shows the
// first FFrozenCols columns. It is made once and brought into line on each later call; a count of
// 0 or an empty column list deletes it. It shares the model and the selection model, so both views
// have one current cell.
void TDBGridEh::UpdateFrozenView()
{
    const bool wanted = FFrozenCols > 0 && FColumns.Count() > 0;
    if (!wanted) {
        delete FFrozen;
        FFrozen = nullptr;
        return;
    }
    if (!FFrozen) {
        FFrozen = new TGridFrozenView(this);
        FFrozen->setModel(FModel);
        FFrozen->setSelectionModel(selectionModel());
        FFrozen->setItemDelegate(new TGridCellDelegate(this, FFrozen));
        FFrozen->setEditTriggers(kEditTriggers);
        FFrozen->setHorizontalScrollMode(horizontalScrollMode());
        FFrozen->setVerticalScrollMode(verticalScrollMode());
        FFrozen->setShowGrid(showGrid());
        FFrozen->setWordWrap(false);
        FFrozen->verticalHeader()->setDefaultSectionSize(FIndicator->defaultSectionSize());
        FFrozen->verticalHeader()->setMinimumSectionSize(FIndicator->minimumSectionSize());
        // Focus given to the frozen part goes to the grid, so keys pressed there arrive in the
        // grid's HandleKey like the others.
        FFrozen->setFocusProxy(this);
        // The two vertical bars drive each other. This does not go round forever, because setValue
        // with the value a bar already has emits nothing.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, FFrozen->verticalScrollBar(), &QScrollBar::setValue);
        connect(FFrozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        // A drag in the frozen title is only passed to the grid's own column. That raises the
        // grid's sectionResized, and SectionResized does the limiting, storing and copying back in
        // one place.
        connect(FFrozen->TitleBar(), &QHeaderView::sectionResized, this, [this](int l, int o, int n) {
            if (!FApplyingGeometry && l < FFrozenCols)
                setColumnWidth(l, n);
            (void)o;
        });
        FFrozen->show();
    }
    QScopedValueRollback guard(FApplyingGeometry, true);
    for (const auto& c : FColumns) {
        const int i = c->Index();
        if (i >= FFrozen->model()->columnCount())
            continue;
        FFrozen->setColumnHidden(i, i >= FFrozenCols || !c->Visible());
        FFrozen->setColumnWidth(i, c->Width());
    }
    FFrozen->TitleBar()->setSectionsMovable(false);
    // Section 0 can speak for all, as SetOptions sets one resize mode for the whole title bar; the
    // test at the top ensures there is at least one column.
    FFrozen->TitleBar()->setSectionResizeMode(FTitleBar->sectionResizeMode(0));
    FFrozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    FFrozen->raise();
}

QTableView* TDBGridEh::FrozenView() const { return FFrozen; }

QAbstractItemDelegate* TDBGridEh::CellDelegate() const { return FDelegate; }

// Switching fitting off returns to the columns' own widths, which FitColumns left untouched when
// it set the widths in the view.
void TDBGridEh::SetAutoFitColWidths(bool on)
{
    FAutoFitColWidths = on;
    if (on)
        FitColumns();
    else
        ApplyAllColumnGeometry();
}

// Sets the height of all rows from the number of text lines, at least one. A font 16 high with two
// lines gives 16 * 2 + 6 = 38. The smallest section size is at most 8 and never above the row
// height. The frozen view gets the same height, or its rows would drift away from the grid's.
void TDBGridEh::SetRowLines(int lines)
{
    FRowLines = std::max(lines, 1);
    const int h = fontMetrics().height() * FRowLines + 6;
    FIndicator->setMinimumSectionSize(std::min(h, 8));
    FIndicator->setDefaultSectionSize(h);
    if (FFrozen)
        FFrozen->verticalHeader()->setDefaultSectionSize(h);
}

// ---------------------------------------------------------------- current cell

int TDBGridEh::SelectedIndex() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

// Moves the current cell to another column of the same row. If the view has no current cell yet,
// the model's current row is used; if there is none either, nothing happens. Columns outside the
// model are ignored.
void TDBGridEh::SetSelectedIndex(int column)
{
    if (column < 0 || column >= FModel->columnCount())
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : FModel->CurrentIndex().row();
    if (row < 0)
        return;
    selectionModel()->setCurrentIndex(FModel->index(row, column), QItemSelectionModel::NoUpdate);
}

TColumnEh* TDBGridEh::SelectedColumn() const
{
    const int i = SelectedIndex();
    return i >= 0 && i < FColumns.Count() ? FColumns[i] : nullptr;
}

TField* TDBGridEh::SelectedField() const
{
    TColumnEh* c = SelectedColumn();
    return c ? c->Field() : nullptr;
}

// ---------------------------------------------------------------- options

void TDBGridEh::SetOptions(TGridOptions options)
{
    // The setter may run before a dataset is connected, as it does from the constructor; it works
    // on the grid's parts and leaves the data alone.
    FOptions = options;
    FTitleBar->setVisible(HasOption(dgTitles));
    FIndicator->setVisible(HasOption(dgIndicator));
    // The view has a single switch for its grid lines, so it is on as soon as either kind is
    // wanted.
    setShowGrid(HasOption(dgColLines) || HasOption(dgRowLines));
    FTitleBar->setSectionResizeMode(HasOption(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    // Without multiple selection there is no way left to see or change the marks, so they are
    // dropped with the option.
    if (!HasOption(dgMultiSelect))
        FSelectedRows.Clear();
    if (FFrozen) {
        FFrozen->setShowGrid(showGrid());
        FFrozen->TitleBar()->setVisible(HasOption(dgTitles));
    }
    updateGeometries();
    InvalidateAll();
}

void TDBGridEh::SetOptionsEh(TGridOptionsEh options)
{
    FOptionsEh = options;
    FTitleBar->setSectionsMovable(HasOptionEh(dghColumnMove));
    updateGeometries();
    InvalidateAll();
}

void TDBGridEh::SetReadOnly(bool readOnly)
{
    // An editor still open is closed with its text discarded, since a grid that has become
    // read-only has no use for it.
    FReadOnly = readOnly;
    if (readOnly && EditorMode())
        HideEditor(true);
    InvalidateAll();
}

void TDBGridEh::SetColor(const QColor& color)
{
    FColor = color;
    InvalidateAll();
}

// ---------------------------------------------------------------- footers

// ---------------------------------------------------------------- sorting

void TDBGridEh::TitleClicked(int column, Qt::KeyboardModifiers modifiers)
{
    if (column < 0 || column >= FColumns.Count())
        return;
    TColumnEh* c = FColumns[column];
    // Both handlers run before any sort mark changes, so they still see the order from before the
    // click. A title that is a button calls both, the general one first.
    if (FEvents.OnTitleClick)
        FEvents.OnTitleClick(c);
    if (c->Title().TitleButton() && FEvents.OnTitleBtnClick)
        FEvents.OnTitleBtnClick(this, column, c);
    if (!HasOptionEh(dghAutoSortMarking) || !c->Field() || c->Field()->IsBlob())
        return;
    const TSortMarkerEh next = c->Title().NextSortMarker();
    // Without Ctrl, or without the option for several marks, the other columns lose theirs,
    // leaving the clicked column as the only sort key. With both, the marks already there stay and
    // this one joins them.
    if (!(HasOptionEh(dghMultiSortMarking) && (modifiers & Qt::ControlModifier)))
        for (const auto& other : FColumns)
            if (other.get() != c)
                other->Title().SetSortMarker(smNoneEh);
    c->Title().SetSortMarker(next);
    // A window that handles the change does the sorting itself; the grid sorts its own rows only
    // when no such handler is set and FSortLocal is on.
    if (FSorting.OnSortMarkingChanged)
        FSorting.OnSortMarkingChanged(this);
    else if (FSorting.FSortLocal)
        FSorting.ApplySortMarkers();
}

// ---------------------------------------------------------------- layout

// ---------------------------------------------------------------- drawing

TGridDrawState TDBGridEh::CellState(int row, int column) const
{
    // Works out the flags from which painting and the edit button decide. The model's row is first
    // turned into a display row; without a dataset or such a row the state stays 0.
    TGridDrawState state = 0;
    const TDataSet* ds = DataSet();
    const int displayRow = FModel->DisplayRowOf(row);
    if (!ds || displayRow < 0)
        return state;
    const bool currentRow = displayRow == ds->Rows().CurrentDisplayRow();
    const bool currentCell = currentRow && column == SelectedIndex();
    if (currentRow)
        state |= gdCurrent;
    // Marks are looked up by the row's key, not its number. gdSelected is also given to the
    // current cell or row below, so gdRowSelected is what tells a marked row from the current one.
    if (HasOption(dgMultiSelect) && FSelectedRows.ContainsKey(FModel->RowKey(row)))
        state |= gdRowSelected | gdSelected;
    if (currentRow && (HasOption(dgRowSelect) || currentCell))
        state |= gdSelected;
    // An open cell editor takes the focus away from the grid itself. Counting it as the grid's
    // focus keeps the current cell from looking inactive while it is being edited.
    const bool focused = hasFocus() || (FCellEditor.Widget && isAncestorOf(FCellEditor.Widget));
    if (currentCell && focused)
        state |= gdFocused;
    return state;
}

// Settles font, colours and alignment of a cell. The background is the column's colour, else the
// grid's, else the palette's, and the row highlight or the selection is laid over that. The result
// goes into params, the handlers may change it, and it is copied back into the canvas, so the
// handlers have the last word.
void TDBGridEh::PrepareCell(TGridCanvas& canvas, TColumnEh* column, TGridDrawState state, TColCellParamsEh& params)
{
    const QPalette& pal = palette();
    canvas.Font = column->Font();
    canvas.FontColor = pal.color(QPalette::Text);
    canvas.Brush = column->Color().isValid() ? column->Color() : (FColor.isValid() ? FColor : pal.color(QPalette::Base));
    const TField* f = column->Field();
    // The texts of a key list read as words, whatever the type of the keys.
    const Qt::Alignment a = column->Alignment()      ? column->Alignment()
        : !column->KeyList().isEmpty() || !f         ? Qt::Alignment(Qt::AlignLeft)
                                                     : f->Alignment();
    params.Alignment = a & Qt::AlignHorizontal_Mask;
    const bool gridActive = hasFocus() || (FCellEditor.Widget && isAncestorOf(FCellEditor.Widget));
    if ((state & gdCurrent) && HasOptionEh(dghRowHighlight) && !(state & gdSelected))
        canvas.Brush = Blend(canvas.Brush, pal.color(QPalette::Highlight), 0.15);
    if (state & gdSelected) {
        const bool focusedCell = (state & gdFocused) || (gridActive && (state & gdCurrent) && HasOption(dgRowSelect));
        // The full highlight belongs to an active grid. When the focus is elsewhere, marked rows
        // stay recognisable in a 35 percent mix, while the current cell or row is shown that way
        // only with dgAlwaysShowSelection.
        if (focusedCell || ((state & gdRowSelected) && gridActive)) {
            canvas.Brush = pal.color(QPalette::Active, QPalette::Highlight);
            canvas.FontColor = pal.color(QPalette::Active, QPalette::HighlightedText);
        } else if ((state & gdRowSelected) || HasOption(dgAlwaysShowSelection)) {
            canvas.Brush = Blend(pal.color(QPalette::Base), pal.color(QPalette::Active, QPalette::Highlight), 0.35);
        }
    }
    params.Font = canvas.Font;
    params.FontColor = canvas.FontColor;
    params.Background = canvas.Brush;
    params.State = state;
    // The grid's handler runs before the column's, so where both set the same value the column's
    // wins. The false passed to the column's handler tells it that the cell is being drawn;
    // CanEditCell passes true.
    if (FEvents.OnGetCellParams)
        FEvents.OnGetCellParams(this, column, params);
    if (column->OnGetCellParams)
        column->OnGetCellParams(column, false, params);
    canvas.Font = params.Font;
    canvas.FontColor = params.FontColor;
    canvas.Brush = params.Background;
}

// Draws one cell of any row, not just the current one. ColumnDisplayText, ColumnChecked and the
// handlers are given a column but no row, so they depend on the record scope standing on the right
// row until drawing is over. A row without display position or without a valid record is left
// unpainted.
void TDBGridEh::PaintCell(QPainter* painter, const QRect& rect, const QModelIndex& index, bool)
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || index.column() >= FColumns.Count())
        return;
    const int displayRow = FModel->DisplayRowOf(index.row());
    if (displayRow < 0)
        return;
    TColumnEh* column = FColumns[index.column()];
    TGridCanvas canvas(painter);
    TColCellParamsEh params;
    params.Row = displayRow;
    try {
        TDataSet::TRecordScope scope(*ds, displayRow);
        if (!scope.Valid())
            return;
        const TGridDrawState state = CellState(index.row(), index.column());
        FCellChecked = column->Checkboxes() && FModel->ColumnChecked(index.column());
        // The text is set before PrepareCell, so that a handler called there can replace what will
        // be drawn.
        params.Text = FModel->ColumnDisplayText(index.column());
        PrepareCell(canvas, column, state, params);
        // DefaultDrawColumnCell reads these two pointers, which lead to local variables of this
        // call. They are put back even when a handler throws, so none is left pointing at a dead
        // object.
        QScopedValueRollback cv(FCanvas, &canvas);
        QScopedValueRollback pv(FCellParams, &params);
        DefaultDrawColumnCell(rect, index.column(), column, state);
        // Runs after the default drawing and paints over it; while it runs, the handler may call
        // DefaultDrawColumnCell again, because canvas and params are still set.
        if (FEvents.OnDrawColumnCell)
            FEvents.OnDrawColumnCell(this, rect, index.column(), column, state);
    } catch (const std::exception&) {
        // a failing drawing handler must not break painting
    }
}

// A button appears only in the current row, and outside the current cell only for columns that ask
// for it. An ellipsis is shown even where the cell cannot be edited, as its handler does the work;
// a drop-down needs a cell that takes input.
bool TDBGridEh::ShowsButton(TColumnEh* column, TGridDrawState state) const
{
    const TColumnButtonStyleEh style = column->EffectiveButtonStyle();
    if (style == cbsNone || !(state & gdCurrent))
        return false;
    const bool currentCell = column->Index() == SelectedIndex();
    if (!currentCell && !column->AlwaysShowEditButton())
        return false;
    return style == cbsEllipsis || CanEditCell(column->Index());
}

// Serves both the drawing and the hit test in PressEditButton, so the two cannot disagree. The
// button is 16 wide but at most half the cell: a cell of 100 gives 16, one of 20 gives 10.
QRect TDBGridEh::EditButtonRect(const QRect& cellRect) const
{
    const int w = std::min(16, cellRect.width() / 2);
    return QRect(cellRect.right() - w, cellRect.top() + 1, w, cellRect.height() - 2);
}

// Works only while PaintCell has a canvas and params set; called at any other time it returns
// without drawing. A check box column draws its box alone and ignores the text. Painter changes
// are undone at the end, so the next cell starts from the same state.
void TDBGridEh::DefaultDrawColumnCell(const QRect& rect, int, TColumnEh* column, TGridDrawState state)
{
    if (!FCanvas || !FCellParams || !column)
        return;
    QPainter* p = FCanvas->Painter();
    p->save();
    p->setClipRect(rect, Qt::IntersectClip);
    FCanvas->FillRect(rect);
    if (column->Checkboxes()) {
        QStyleOptionButton box;
        const int size = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        box.rect = QRect(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
        box.state = QStyle::State_Enabled | (FCellChecked ? QStyle::State_On : QStyle::State_Off);
        box.palette = palette();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, this);
    } else {
        QRect textRect = rect.adjusted(2, 0, -2, 0);
        if (ShowsButton(column, state)) {
            const QRect button = EditButtonRect(rect);
            QStyleOptionButton opt;
            opt.rect = button;
            opt.state = QStyle::State_Enabled | QStyle::State_Raised;
            opt.palette = palette();
            style()->drawControl(QStyle::CE_PushButtonBevel, &opt, p, this);
            p->setPen(palette().color(QPalette::ButtonText));
            if (column->EffectiveButtonStyle() == cbsEllipsis) {
                p->drawText(button, Qt::AlignCenter, QStringLiteral("…"));
            } else {
                QStyleOption arrow;
                arrow.rect = button.adjusted(3, 4, -3, -4);
                arrow.palette = palette();
                arrow.state = QStyle::State_Enabled;
                style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p, this);
            }
            // The text ends two pixels before the button, so alignment and the ellipsis are worked
            // out for the narrower space.
            textRect.setRight(button.left() - 2);
        }
        p->setFont(FCanvas->Font);
        p->setPen(FCanvas->FontColor);
        const Qt::Alignment align = FCellParams->Alignment ? FCellParams->Alignment : Qt::Alignment(Qt::AlignLeft);
        // Wrapping needs a row with more than one line. Wrapped text starts at the top and is cut
        // off by the clip rectangle; a single line is centred vertically and may be shortened with
        // an ellipsis.
        if (column->WordWrap() && FRowLines > 1)
            p->drawText(textRect, static_cast<int>(align | Qt::AlignTop) | Qt::TextWordWrap, FCellParams->Text);
        else
            p->drawText(textRect, static_cast<int>(align | Qt::AlignVCenter),
                        column->EndEllipsis() ? QFontMetrics(FCanvas->Font).elidedText(FCellParams->Text, Qt::ElideRight, textRect.width())
                                              : FCellParams->Text);
    }
    p->restore();
}

// ---------------------------------------------------------------- editing

bool TDBGridEh::EditorMode() const { return !FCellEditor.Widget.isNull(); }

// Remembers the open editor with the delegate that made it. The grid and the frozen view have
// delegates of their own, and CommitEditor and HideEditor must go back to the right one.
void TDBGridEh::EditorOpened(QWidget* editor, const QModelIndex& index, TGridCellDelegate* delegate)
{
    FCellEditor.Widget = editor;
    FCellEditor.Released = false;
    FCellEditor.Index = index;
    FCellEditor.Delegate = delegate;
    viewport()->update();
}

void TDBGridEh::EditorReleased(QWidget* editor)
{
    // A reset of the rows (a write that lays them out anew) releases the
    // editor without closing it through the grid. It stays the grid's until
    // it is hidden or deleted, so that what was typed can still be read,
    // but it is written no more and is not the view's to close.
    if (editor == FCellEditor.Widget)
        FCellEditor.Released = true;
}

void TDBGridEh::ShowEditor()
{
    if (!EditorMode() && currentIndex().isValid())
        edit(currentIndex(), QAbstractItemView::EditKeyPressed, nullptr);
}

bool TDBGridEh::CommitEditor()
{
    // Writing the text may post the row, and the post asks the grid for the
    // editor's text again: that inner call has nothing left to write.
    if (!FCellEditor.Widget || FCellEditor.Released || !FCellEditor.Index.isValid() || FCellEditor.Writing)
        return true;
    // Marks the write as running until the method ends, even by an exception. OnUpdateData looks
    // at the same flag and lets an inner post go through.
    const QScopedValueRollback writing(FCellEditor.Writing, true);
    // setModelData returns nothing, so its outcome is read from CommitOk. It has to be true
    // beforehand, or an earlier refusal would make this write look refused too.
    FCellEditor.CommitOk = true;
    FCellEditor.Delegate->setModelData(FCellEditor.Widget, FModel, FCellEditor.Index);
    return FCellEditor.CommitOk;
}

// Closes the editor and gives the focus back to the grid. False means the value was refused and
// the editor is still open. Callers that have just run CommitEditor successfully pass true,
// because nothing is left to write.
bool TDBGridEh::HideEditor(bool discard)
{
    if (!FCellEditor.Widget)
        return true;
    if (!discard && !CommitEditor())
        return false;
    QWidget* editor = FCellEditor.Widget;
    // Cleared before the delegate's signal, so that whatever runs during closing already sees a
    // grid without an editor.
    FCellEditor.Widget = nullptr;
    if (!FCellEditor.Released)
        emit FCellEditor.Delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    setFocus(Qt::OtherFocusReason);
    viewport()->update();
    return true;
}

// Reached when the view closes an editor. The grid forgets it before the base class acts, because
// a hint such as moving to the next cell can open a new editor there, which EditorOpened then
// records.
void TDBGridEh::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == FCellEditor.Widget)
        FCellEditor.Widget = nullptr;
    QTableView::closeEditor(editor, hint);
}

// Decides whether the column's cell in the current row takes input; keys, mouse, the drop-down
// button and check boxes all ask here. Grid, dataset, model flags and the column's own handler
// each may refuse, and one refusal is enough.
bool TDBGridEh::CanEditCell(int column) const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || column < 0 || column >= FColumns.Count() || FReadOnly)
        return false;
    TColumnEh* c = FColumns[column];
    // Check boxes can stay usable in a grid that is otherwise not editable, if
    // FCheckBoxesAlwaysEditable says so.
    if (!HasOption(dgEditing) && !(c->Checkboxes() && FCheckBoxesAlwaysEditable))
        return false;
    // A row being inserted can be filled in even where existing rows may not be changed.
    if (!(FAllowedOperations & alopUpdateEh) && ds->State() != dsInsert)
        return false;
    const QModelIndex idx = FModel->CurrentIndex(column);
    if (!idx.isValid() || !(FModel->flags(idx) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    // Only the column's handler is asked here, not the grid-wide one; true tells it that the
    // question is about editing, and it refuses through ReadOnly.
    if (c->OnGetCellParams) {
        TColCellParamsEh params;
        params.Row = ds->Rows().CurrentDisplayRow();
        c->OnGetCellParams(c, true, params);
        if (params.ReadOnly)
            return false;
    }
    return true;
}

bool TDBGridEh::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || index.column() >= FColumns.Count())
        return false;
    // Only a cell of the current row that takes input gets an editor; the
    // cell still sees the event (a check box toggles by it).
    const bool currentRow = DataSet() && FModel->DisplayRowOf(index.row()) == DataSet()->Rows().CurrentDisplayRow();
    if (trigger != QAbstractItemView::NoEditTriggers && (!currentRow || !CanEditCell(index.column())))
        trigger = QAbstractItemView::NoEditTriggers;
    return QTableView::edit(index, trigger, event);
}

bool TDBGridEh::IsCheckColumn(int column) const
{
    return column >= 0 && column < FColumns.Count() && FColumns[column]->Checkboxes();
}

// Flips the box of the current row and does nothing for other rows. A state other than Checked
// turns into Checked, and the write goes through the model like any other edit.
void TDBGridEh::ToggleCheckBox(const QModelIndex& index)
{
    if (!IsCheckColumn(index.column()))
        return;
    TDataSet* ds = DataSet();
    if (!ds || FModel->DisplayRowOf(index.row()) != ds->Rows().CurrentDisplayRow() || !CanEditCell(index.column()))
        return;
    const bool checked = FModel->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
    FModel->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// Returns true when the press landed on the button and has been dealt with, so mousePressEvent
// does nothing further with it. ShowEditor may open no editor or one that is not a combo box; the
// cast then gives null and no list is opened.
bool TDBGridEh::PressEditButton(const QModelIndex& index, const QRect& cell, const QPoint& pos)
{
    // Only the current cell shows its button.
    if (!index.isValid() || index != currentIndex() || index.column() >= FColumns.Count())
        return false;
    TColumnEh* column = FColumns[index.column()];
    if (!ShowsButton(column, CellState(index.row(), index.column())) || !EditButtonRect(cell).contains(pos))
        return false;
    if (column->EffectiveButtonStyle() == cbsEllipsis) {
        EditButtonClicked(column);
    } else {
        ShowEditor();
        if (auto* combo = qobject_cast<QComboBox*>(FCellEditor.Widget.data()))
            combo->showPopup();
    }
    return true;
}

// The column's handler comes first; the grid's is called only if that one is missing or left
// handled at false.
void TDBGridEh::EditButtonClicked(TColumnEh* column)
{
    if (!column)
        return;
    bool handled = false;
    if (column->OnEditButtonClick)
        column->OnEditButtonClick(this, column, handled);
    if (!handled && FEvents.OnEditButtonClick)
        FEvents.OnEditButtonClick(this, column, handled);
}

// Inserting and appending are separate permissions: a grid may allow new rows at the end and
// refuse them in the middle. The rest of the conditions is common to both.
bool TDBGridEh::CanInsert(bool append) const
{
    TDataSet* ds = DataSet();
    return ds && ds->Active() && HasOption(dgEditing) && !FReadOnly && !FModel->ReadOnly() && ds->CanModify()
        && (FAllowedOperations & (append ? alopAppendEh : alopInsertEh));
}

void TDBGridEh::InsertRow(bool append)
{
    TDataSet* ds = DataSet();
    if (!CanInsert(append))
        return;
    RunReported([&] { append ? ds->Append() : ds->Insert(); });
}

// With two or more marked rows the marked ones are deleted, otherwise the current row. The user is
// asked, in wording that matches the case, only with dgConfirmDelete, and the question comes after
// the checks, so it is not put for a deletion that is not allowed.
void TDBGridEh::DeleteCurrentRow()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || !HasOption(dgEditing) || FReadOnly || FModel->ReadOnly()
        || !ds->CanModify() || !(FAllowedOperations & alopDeleteEh))
        return;
    const bool several = HasOption(dgMultiSelect) && FSelectedRows.Count() > 1;
    if (HasOption(dgConfirmDelete)
        && !AskGridQuestion(this, several ? GridText("Вы действительно хотите удалить выбранные записи?")
                                          : GridText("Удалить запись?")))
        return;
    RunReported([&] {
        if (several)
            FSelectedRows.Delete();
        else
            ds->Delete();
    });
}

// Drops a new row into which nothing was entered. Any change makes Modified true and keeps the
// row. focusOutEvent uses this when the grid is left with dgCancelOnExit.
void TDBGridEh::CancelUnchangedInsert()
{
    TDataSet* ds = DataSet();
    if (ds && ds->State() == dsInsert && !ds->Modified())
        RunReported([ds] { ds->Cancel(); });
}

// ---------------------------------------------------------------- keys

bool TDBGridEh::RunKeyDown(int& key, Qt::KeyboardModifiers modifiers)
{
    if (!FEvents.OnKeyDown)
        return false;
    // The handler gets the key by reference and swallows it by setting it to 0. True then tells
    // HandleKey to stop.
    FEvents.OnKeyDown(this, key, modifiers);
    return key == 0;
}

// Goes to the next or previous visible column in the order on screen, which differs from the
// logical one once titles have been moved. With three columns, a step of 1 from the third goes to
// the next row and its first column. The row moves before the column is chosen, since
// SetSelectedIndex stays in the current row, and a failed move ends it. At most one try per column
// is made, so a grid with all columns hidden does not loop.
void TDBGridEh::MoveToColumn(int step)
{
    const int count = FColumns.Count();
    if (count == 0)
        return;
    int visual = FTitleBar->visualIndex(std::max(SelectedIndex(), 0));
    for (int tries = 0; tries < count; ++tries) {
        visual += step;
        if (visual >= count || visual < 0) {
            // Past the last column: the next row; before the first: the previous one.
            TDataSet* ds = DataSet();
            if (!ds || !RunReported([&] { ds->MoveBy(step > 0 ? 1 : -1); }))
                return;
            visual = step > 0 ? 0 : count - 1;
        }
        const int logical = FTitleBar->logicalIndex(visual);
        if (!isColumnHidden(logical)) {
            SetSelectedIndex(logical);
            scrollTo(currentIndex());
            return;
        }
    }
}

// True means the key is used up; false passes it to the table view or the open editor. Keys that
// leave a cell follow one order: write the editor's text, ask OnKeyDown, close the editor, act.
// The handler thus finds the new value already in the field, and a refused value ends the key with
// the editor still open.
bool TDBGridEh::HandleKey(QKeyEvent* event, bool fromEditor)
{
    int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    TDataSet* ds = DataSet();
    const bool editing = fromEditor || EditorMode();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (editing && !CommitEditor())
            return true;
        if (RunKeyDown(key, mods))
            return true;
        // Enter in an editor writes and closes it; posting the row takes another Enter in the grid
        // itself. Ctrl+Enter outside an editor presses an ellipsis button instead.
        if (editing) {
            HideEditor(true);
            return true;
        }
        if ((mods & Qt::ControlModifier) && SelectedColumn() && SelectedColumn()->EffectiveButtonStyle() == cbsEllipsis) {
            EditButtonClicked(SelectedColumn());
            return true;
        }
        if (ds && ds->IsEditing()) {
            RunReported([ds] { ds->Post(); });
            return true;
        }
        return false;
    }
    case Qt::Key_Escape:
        // Escape works in two steps: first it discards the text in the editor, without asking
        // OnKeyDown, and pressed again it cancels the changes of the row.
        if (editing) {
            HideEditor(true);
            return true;
        }
        if (RunKeyDown(key, mods))
            return true;
        if (ds && ds->IsEditing()) {
            RunReported([ds] { ds->Cancel(); });
            return true;
        }
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!HasOption(dgTabs) || (mods & Qt::ControlModifier))
            return false;
        if (editing && !CommitEditor())
            return true;
        if (RunKeyDown(key, mods))
            return true;
        if (editing)
            HideEditor(true);
        // Shift+Tab may arrive as Backtab or as Tab with Shift, so both lead to the left.
        MoveToColumn(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (editing && (mods & Qt::AltModifier))
            return false; // opens a drop-down
        if (!editing && key == Qt::Key_Down && (mods & Qt::AltModifier) && SelectedColumn()
            && SelectedColumn()->EffectiveButtonStyle() == cbsDropDown) {
            ShowEditor();
            if (auto* combo = qobject_cast<QComboBox*>(FCellEditor.Widget.data()))
                combo->showPopup();
            return true;
        }
        if (editing && !CommitEditor())
            return true;
        if (RunKeyDown(key, mods))
            return true;
        if (editing)
            HideEditor(true);
        // Leaving an untouched new row upwards removes it. The cancel already takes the cursor off
        // that row, so no further step up is made.
        if (ds && ds->Active() && key == Qt::Key_Up && ds->State() == dsInsert && !ds->Modified()) {
            RunReported([ds] { ds->Cancel(); });
            return true;
        }
        // Down on the last row appends one, but only when no more rows wait to be fetched: with 10
        // rows fetched, that is display row 9. A row just added and still untouched does not
        // count, or holding the key down would pile up empty rows.
        if (ds && ds->Active() && key == Qt::Key_Down && !(mods & Qt::ShiftModifier)
            && !ds->Rows().RowsPending() && ds->Rows().CurrentDisplayRow() == ds->Rows().FetchedDisplayRowCount() - 1 && !(ds->State() == dsInsert && !ds->Modified())
            && CanInsert(true)) {
            InsertRow(true);
            return true;
        }
        // The anchor is taken before the cursor moves, so the row being left belongs to the range.
        // From row 4 with no anchor yet, Shift+Down twice marks 4 to 5 and then 4 to 6; the second
        // press finds the anchor already set and keeps it.
        if (HasOption(dgMultiSelect) && (mods & Qt::ShiftModifier) && ds && ds->Active() && FSelectAnchor.isEmpty())
            FSelectAnchor = ds->GetBookmark();
        QTableView::keyPressEvent(event);
        if (HasOption(dgMultiSelect) && (mods & Qt::ShiftModifier) && currentIndex().isValid())
            SelectByMouse(currentIndex(), Qt::ShiftModifier);
        return true;
    }
    case Qt::Key_Insert:
        if (mods != Qt::NoModifier)
            break;
        if (editing && !CommitEditor())
            return true;
        if (RunKeyDown(key, mods))
            return true;
        if (editing)
            HideEditor(true);
        InsertRow(false);
        return true;
    case Qt::Key_Delete:
        if (editing)
            return false; // the editor deletes characters
        if (RunKeyDown(key, mods))
            return true;
        // Plain Delete is passed on; deleting a row takes Ctrl, so it does not happen by a slip of
        // one key.
        if (mods & Qt::ControlModifier) {
            DeleteCurrentRow();
            return true;
        }
        return false;
    case Qt::Key_F2:
        if (editing)
            return false;
        if (RunKeyDown(key, mods))
            return true;
        ShowEditor();
        return true;
    default:
        break;
    }
    // From here on the keys belong to a grid without an editor; an open editor gets everything not
    // dealt with above.
    if (editing)
        return false;
    if (RunKeyDown(key, mods))
        return true;
    if (HasOption(dgMultiSelect) && (mods & Qt::ControlModifier)) {
        if (key == Qt::Key_A) {
            FSelectedRows.SelectAll();
            return true;
        }
        if (key == Qt::Key_Space) {
            FSelectedRows.SetCurrentRowSelected(!FSelectedRows.CurrentRowSelected());
            return true;
        }
    }
    QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        QChar c = text[0];
        // The handler may replace the character or set it to null to swallow it. Everything below
        // works with c, not with the text of the event.
        if (FEvents.OnKeyPress) {
            FEvents.OnKeyPress(this, c);
            if (c.isNull())
                return true;
        }
        const int column = SelectedIndex();
        if (ds && ds->Active() && ds->IsEmpty() && ds->State() != dsInsert)
            return true; // typing into an empty grid inserts nothing
        // Typing over a cell that takes no input feeds the incremental search if that is on. The
        // character is used up either way and does not start the view's own keyboard search.
        if (!CanEditCell(column)) {
            if (HasOptionEh(dghIncSearch))
                FSearch.Type(QString(c));
            return true;
        }
        // Space toggles the box; other characters have no meaning in such a column and are
        // dropped.
        if (IsCheckColumn(column)) {
            if (c == QLatin1Char(' '))
                ToggleCheckBox(currentIndex());
            return true;
        }
        // A new event is built because OnKeyPress may have changed the character, and the editor
        // is to start with the changed one.
        QKeyEvent replaced(event->type(), event->key(), mods, QString(c), event->isAutoRepeat(), static_cast<ushort>(event->count()));
        // The view hands the key to the editor it opens.
        edit(currentIndex(), QAbstractItemView::AnyKeyPressed, &replaced);
        return true;
    }
    // The last character is taken off the search text, and the empty addition makes the search run
    // again with what is left.
    if (key == Qt::Key_Backspace && HasOptionEh(dghIncSearch) && !FSearch.FText.isEmpty()) {
        FSearch.FText.chop(1);
        FSearch.Type(QString());
        return true;
    }
    return false;
}

void TDBGridEh::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event, false))
        return;
    QTableView::keyPressEvent(event);
}

// ---------------------------------------------------------------- mouse

void TDBGridEh::SelectByMouse(const QModelIndex& index, Qt::KeyboardModifiers modifiers)
{
    // Ctrl flips one row, Shift marks a range and a plain click leaves just the clicked row
    // marked; with both keys held, Ctrl wins. HandleKey calls this too, for Shift with the arrow
    // and page keys.
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || !index.isValid())
        return;
    const int displayRow = FModel->DisplayRowOf(index.row());
    const TBookmark clicked = ds->Rows().BookmarkAt(displayRow);
    if (modifiers & Qt::ControlModifier) {
        FSelectedRows.Select(clicked, !FSelectedRows.Contains(clicked));
        FSelectAnchor = clicked;
    } else if (modifiers & Qt::ShiftModifier) {
        // The anchor is a bookmark, so it still finds its row after the rows were reordered. If it
        // is missing or no longer displayed, the range shrinks to the clicked row. Anchor 7 and a
        // click on 3 mark 3 to 7; marks outside the range stay, and so does the anchor.
        const int anchor = FSelectAnchor.isEmpty() ? -1 : ds->Rows().DisplayRowOf(FSelectAnchor);
        const int from = std::min(anchor < 0 ? displayRow : anchor, displayRow);
        const int to = std::max(anchor < 0 ? displayRow : anchor, displayRow);
        for (int r = from; r <= to; ++r)
            FSelectedRows.Select(ds->Rows().BookmarkAt(r), true);
    } else {
        FSelectedRows.Clear();
        FSelectedRows.Select(clicked, true);
        FSelectAnchor = clicked;
    }
}

void TDBGridEh::mouseMoveEvent(QMouseEvent* event)
{
    bool handled = false;
    if (FEvents.OnMouseMove)
        FEvents.OnMouseMove(this, event->buttons(), event->modifiers(), event->position().toPoint(), handled);
    if (!handled)
        QTableView::mouseMoveEvent(event);
}

// The order matters: the window's handler, then the edit button of the current cell, then the
// write of an open editor, and only after that the base class, which may move the current cell.
// Marks and OnCellClick follow the move, so the handler finds the clicked cell current.
void TDBGridEh::mousePressEvent(QMouseEvent* event)
{
    if (FEvents.OnMouseDown)
        FEvents.OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && PressEditButton(index, visualRect(index), event->position().toPoint()))
        return;
    if (EditorMode() && !CommitEditor())
        return; // a refused value keeps the editor where it is
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid()) {
        if (HasOption(dgMultiSelect))
            SelectByMouse(index, event->modifiers());
        if (FEvents.OnCellClick)
            FEvents.OnCellClick(FColumns[index.column()]);
    }
}

void TDBGridEh::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (FEvents.OnMouseUp)
        FEvents.OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TDBGridEh::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Double clicks on empty space beside or below the cells do not reach the handler.
    if (FEvents.OnDblClick && indexAt(event->position().toPoint()).isValid())
        FEvents.OnDblClick(this);
}

// ---------------------------------------------------------------- focus, hints

void TDBGridEh::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A popup closing gives the focus back with this reason; since its opening was not reported as
    // leaving either, OnEnter and OnExit stay paired.
    if (event->reason() != Qt::PopupFocusReason && FEvents.OnEnter)
        FEvents.OnEnter(this);
    viewport()->update();
}

void TDBGridEh::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Qt has already set the new focus widget by now. If it lies inside the grid, as a cell editor
    // does, the grid has not been left. No focus widget at all counts as outside.
    QWidget* to = QApplication::focusWidget();
    const bool inside = to && (to == this || isAncestorOf(to));
    if (!inside && event->reason() != Qt::PopupFocusReason) {
        if (HasOption(dgCancelOnExit))
            CancelUnchangedInsert();
        if (FEvents.OnExit)
            FEvents.OnExit(this);
    }
    viewport()->update();
}

// Shows a hint for the cell under the mouse. The window's handler may fill in the text and set
// processed; if it does not set it, a column with ToolTips shows its full text, but only where the
// cell is too narrow for it. The record scope makes the text come from the hovered row, not the
// current one.
void TDBGridEh::ShowCellHint(QHelpEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    TDataSet* ds = DataSet();
    if (!index.isValid() || !ds || index.column() >= FColumns.Count()) {
        QToolTip::hideText();
        return;
    }
    TColumnEh* column = FColumns[index.column()];
    const int displayRow = FModel->DisplayRowOf(index.row());
    THintParamsEh params;
    bool processed = false;
    try {
        TDataSet::TRecordScope scope(*ds, displayRow);
        if (FEvents.OnDataHintShow) {
            const QRect cell = visualRect(index);
            FEvents.OnDataHintShow(this, event->pos(), {index.column(), displayRow}, event->pos() - cell.topLeft(), column, params, processed);
        }
        if (!processed && column->ToolTips()) {
            const QString text = FModel->ColumnDisplayText(index.column());
            // The 4 stands for the margin of 2 on each side that DefaultDrawColumnCell leaves
            // around the text.
            if (QFontMetrics(column->Font()).horizontalAdvance(text) > visualRect(index).width() - 4)
                params.HintStr = text;
        }
    } catch (const std::exception&) {
        params.HintStr.clear();
    }
    if (params.HintStr.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), params.HintStr, viewport(), visualRect(index), FHintHidePause);
}

bool TDBGridEh::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowCellHint(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TDBGridEh::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move within one column calls neither handler, and the first cell to become current calls
    // only OnColEnter. OnColExit runs when the current index has already changed, so SelectedIndex
    // gives the new column in both.
    if (current.column() != previous.column() && current.isValid()) {
        if (previous.isValid() && FEvents.OnColExit)
            FEvents.OnColExit(this);
        if (FEvents.OnColEnter)
            FEvents.OnColEnter(this);
    }
    viewport()->update();
    if (FFrozen)
        FFrozen->viewport()->update();
}

void TDBGridEh::SelectionChanged()
{
    viewport()->update();
    if (FFrozen)
        FFrozen->viewport()->update();
    if (FEvents.OnSelectionChanged)
        FEvents.OnSelectionChanged(this);
}

// ---------------------------------------------------------------- geometry

QSize TDBGridEh::sizeHint() const
{
    return QSize(320, 200);
}

void TDBGridEh::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Once the window is whole (its class names the section): the widths
    // the user chose before.
    if (!FLayout.FUserWidthsRead) {
        FLayout.ReadUserWidths();
        if (!FLayout.FUserWidths.isEmpty())
            ApplyAllColumnGeometry();
    }
}

void TDBGridEh::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that FitColumns measures the viewport at its new size.
    QTableView::resizeEvent(event);
    if (FAutoFitColWidths)
        FitColumns();
}

// The table view's own layout with room for the footer rows below the
// cells and the frozen columns laid over the left edge.
void TDBGridEh::updateGeometries()
{
    if (FInGeometries)
        return;
    {
        // Changing margins and header geometry sends resize events that call this method again;
        // the guard turns those inner calls away until the layout is complete.
        QScopedValueRollback guard(FInGeometries, true);
        QHeaderView* vh = verticalHeader();
        QHeaderView* hh = horizontalHeader();
        int width = 0;
        if (!vh->isHidden())
            width = std::min(std::max(vh->minimumWidth(), vh->sizeHint().width()), vh->maximumWidth());
        int height = 0;
        if (!hh->isHidden())
            height = std::min(std::max(hh->minimumHeight(), hh->sizeHint().height()), hh->maximumHeight());
        const int footer = FFooterRows.FFooterRowCount > 0 ? FFooterRows.FFooterRowCount * FFooterRows.FooterRowHeight() : 0;
        // The margins keep room around the cells: the indicator at the left, the titles above and
        // the footer rows below. The viewport's rectangle is read only after this, since
        // everything further on is placed relative to it.
        setViewportMargins(width, height, 0, footer);

        const QRect vg = viewport()->geometry();
        vh->setGeometry(vg.left() - width, vg.top(), width, vg.height());
        // A hidden header gets no resize event and would keep outdated geometry, so it is told
        // directly; the call goes by name because the slot is protected.
        if (vh->isHidden())
            QMetaObject::invokeMethod(vh, "updateGeometries");
        hh->setGeometry(vg.left(), vg.top() - height, vg.width(), height);
        if (hh->isHidden())
            QMetaObject::invokeMethod(hh, "updateGeometries");
        // The corner button's class is private to Qt and can only be recognised by its name. It is
        // shown only where indicator and titles both exist and a corner lies between them.
        for (QAbstractButton* corner : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (corner->metaObject()->className() == QByteArray("QTableCornerButton")) {
                corner->setVisible(width > 0 && height > 0);
                corner->setGeometry(vg.left() - width, vg.top() - height, width, height);
            }
        FFooterRows.FWidget->setGeometry(vg.left() - width, vg.bottom() + 1, vg.width() + width, footer);

        // Scroll ranges.
        QSize vsize = viewport()->size();
        // If everything fits once the scroll bars are gone, the size without them is used.
        // Otherwise a bar that is now visible would take the space whose lack keeps it visible.
        const QSize max = maximumViewportSize();
        if (max.width() >= hh->length() && max.height() >= vh->length())
            vsize = max;
        SetScrollRange(horizontalScrollBar(), hh, horizontalScrollMode(), vsize.width());
        SetScrollRange(verticalScrollBar(), vh, verticalScrollMode(), vsize.height());

        // The overlay covers the titles and the cells of its columns but not the footer. Visible
        // frozen columns of 80 and 60 make it 140 wide, and it never grows beyond the viewport.
        if (FFrozen) {
            int frozenWidth = 0;
            for (int c = 0; c < std::min(FFrozenCols, FColumns.Count()); ++c)
                if (!isColumnHidden(c))
                    frozenWidth += columnWidth(c);
            FFrozen->setGeometry(vg.left(), vg.top() - height, std::min(frozenWidth, vg.width()), vg.height() + height);
            FFrozen->horizontalHeader()->setFixedHeight(height);
            FFrozen->horizontalHeader()->setVisible(height > 0);
        }
    }
    // Calls the base of QTableView on purpose: QTableView's own version would set the margins
    // again without the room for the footer.
    QAbstractItemView::updateGeometries();
    FFooterRows.FWidget->update();
}

QModelIndex TDBGridEh::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // The table view does not know that its left edge is covered. A column reached from the right
    // may lie partly under the frozen view and is scrolled clear of it: starting at 100 under a
    // frozen width of 140, the bar goes back by 40.
    if (FFrozen && cursorAction == MoveLeft && current.column() >= FFrozenCols && FFrozen->isVisible()) {
        const int left = visualRect(current).left();
        if (left < FFrozen->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - FFrozen->width());
    }
    return current;
}

void TDBGridEh::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (FModel->Announcing() && index.isValid()) {
        // The current index moves with rows that come or go: the row is
        // followed, the user's horizontal scroll stays.
        const int horizontal = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(horizontal);
        return;
    }
    if (!FFrozen || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    if (index.column() < FFrozenCols) {
        // A frozen column is always in sight: only the row needs scrolling.
        const int horizontal = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(horizontal);
        return;
    }
    QTableView::scrollTo(index, hint);
    // The base class is content once the column is inside the viewport, even under the frozen
    // view. Whatever is still covered is brought out by scrolling back by the difference.
    const int left = visualRect(index).left();
    if (left < FFrozen->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - FFrozen->width());
}
