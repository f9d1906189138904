/*
 * Draws and drives the parts around the grid's table. Title cells are laid out from the column
 * captions through TitleParts and LevelHeight, and the click and hint tests use the same two, so
 * what is drawn and what reacts to the mouse agree. The footer takes its column positions from the
 * header views at each paint and keeps no geometry of its own. Footer sums are cached: Invalidate
 * marks them stale, and the next Value call walks the records once for all footers together.
 */
#include "platform/grid/GridParts.h"

#include "platform/grid/DBGridEh.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

namespace {

QColor LineColor(const QWidget* w)
{
    return w->palette().color(QPalette::Mid);
}

// Never returns an empty list: split keeps empty parts, so an empty caption still gives one part
// and "size minus one" is a valid leaf level. With multi-titles on, "A|B" gives two parts; with
// them off the caption stays whole, bar included.
QStringList TitleParts(const TDBGridEh* grid, const QString& caption)
{
    if (!grid->Titles().UseMultiTitle())
        return {caption};
    return caption.split(QLatin1Char('|'));
}

void DrawSortMarker(QPainter& p, const QRect& r, int marker, const QColor& color)
{
    const int w = 7, h = 4;
    const QPointF c(r.right() - 7.5, r.center().y() + 0.5);
    QPainterPath path;
    // Anything but smUpEh is drawn pointing down, so the caller has to filter out smNoneEh first,
    // as PaintCell does.
    if (marker == smUpEh) {
        path.moveTo(c.x() - w / 2.0, c.y() + h / 2.0);
        path.lineTo(c.x() + w / 2.0, c.y() + h / 2.0);
        path.lineTo(c.x(), c.y() - h / 2.0);
    } else {
        path.moveTo(c.x() - w / 2.0, c.y() - h / 2.0);
        path.lineTo(c.x() + w / 2.0, c.y() - h / 2.0);
        path.lineTo(c.x(), c.y() + h / 2.0);
    }
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
    p.restore();
}

} // namespace

// ---------------------------------------------------------------- titles

TGridTitleBar::TGridTitleBar(TDBGridEh* grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), FGrid(grid)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

int TGridTitleBar::LevelHeight() const
{
    return FMetrics.Of(FGrid->Titles().TitleFont()).height() + 6;
}

// The height comes from the title font and levels alone. The header's own
// hint would measure the text of every section each time a title changes,
// and the grid lays its title row out by the height only.
QSize TGridTitleBar::sizeHint() const
{
    // Extra title lines enlarge the lowest level only. With a font height of 14, three levels and
    // two lines, the two upper levels take 20 each and the lowest 14 * 2 + 6 = 34, 74 in all.
    const int lines = std::max(FGrid->Titles().TitleLines(), 1);
    return QSize(length(), LevelHeight() * (FGrid->Titles().TitleLevels() - 1) + FMetrics.Of(FGrid->Titles().TitleFont()).height() * lines + 6);
}

int TGridTitleBar::LeafLevel(int logical) const
{
    // An index outside the columns, such as the -1 of a point beyond the last section, gives level
    // 0.
    if (logical < 0 || logical >= FGrid->Columns().Count())
        return 0;
    return static_cast<int>(TitleParts(FGrid, FGrid->Columns()[logical]->Title().Caption()).size()) - 1;
}

void TGridTitleBar::PaintCell(QPainter& p, const QRect& rect, const QString& text, const QColor& color,
                              const QFont& font, Qt::Alignment alignment, int sortMarker) const
{
    p.fillRect(rect, color.isValid() ? color : palette().color(QPalette::Button));
    p.setPen(LineColor(this));
    // Only the right and bottom edges are drawn; the neighbouring cells supply the other two, so
    // lines are not doubled.
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    QRect textRect = rect.adjusted(3, 1, -3, -1);
    if (sortMarker != smNoneEh) {
        DrawSortMarker(p, rect, sortMarker, palette().color(QPalette::ButtonText));
        // Keeps the text clear of the marker. In a cell whose right edge is 100 the marker spans
        // 89 to 96, and the text, already inset by 3, now ends at 85.
        textRect.setRight(textRect.right() - 12);
    }
    p.setFont(font);
    p.setPen(palette().color(QPalette::ButtonText));
    const QFontMetrics fm = FMetrics.Of(font);
    // Text wraps only when it is too wide and at least two lines fit; otherwise it stays on one
    // line and is cut with an ellipsis. The inner max guards the division against a font height of
    // 0.
    const int lines = std::max(1, textRect.height() / std::max(fm.height(), 1));
    if (lines > 1 && fm.horizontalAdvance(text) > textRect.width())
        p.drawText(textRect, static_cast<int>(alignment) | Qt::TextWordWrap, text);
    else
        p.drawText(textRect, static_cast<int>(alignment | Qt::AlignVCenter), fm.elidedText(text, Qt::ElideRight, textRect.width()));
}

// Works on the visible sections in visual order, one level at a time. For the captions "A|x",
// "A|y" and "B" on two levels, level 0 gives a group A over the first two columns and a leaf B of
// full height; level 1 gives the leaves x and y and nothing for B.
std::vector<TGridTitleBar::TTitleCell> TGridTitleBar::TitleCells() const
{
    std::vector<TTitleCell> result;
    const int levels = FGrid->Titles().TitleLevels();
    const int lh = LevelHeight();
    struct TSection {
        int Logical;
        int X;
        int W;
        QStringList Parts;
    };
    std::vector<TSection> sections;
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        // Dropping a hidden column here makes the columns on its two sides neighbours, so they can
        // still share one group cell. The bounds test keeps the index into Columns valid when the
        // header has more sections than the grid has columns.
        if (isSectionHidden(logical) || logical >= FGrid->Columns().Count())
            continue;
        sections.push_back({logical, sectionViewportPosition(logical), sectionSize(logical),
                            TitleParts(FGrid, FGrid->Columns()[logical]->Title().Caption())});
    }
    const auto samePrefix = [](const QStringList& a, const QStringList& b, int level) {
        // All levels down to this one must match, not just this one: "A|X" and "B|X" stay two
        // cells although both show X.
        for (int k = 0; k <= level; ++k)
            if (a.value(k) != b.value(k))
                return false;
        return true;
    };
    const int n = static_cast<int>(sections.size());
    for (int level = 0; level < levels; ++level) {
        // The loop has no step of its own: a group jumps to the first section after it, everything
        // else moves on by one.
        for (int i = 0; i < n;) {
            const TSection& c = sections[static_cast<size_t>(i)];
            const int leaf = static_cast<int>(c.Parts.size()) - 1;
            if (leaf > level) {
                // A group: the neighbours with the same upper parts share the
                // cell; it stops at the edge of the frozen columns, which stay put.
                const bool frozen = c.Logical < FGrid->FrozenCols();
                int j = i + 1;
                while (j < n && static_cast<int>(sections[static_cast<size_t>(j)].Parts.size()) - 1 > level
                       && samePrefix(c.Parts, sections[static_cast<size_t>(j)].Parts, level)
                       && (sections[static_cast<size_t>(j)].Logical < FGrid->FrozenCols()) == frozen)
                    ++j;
                const TSection& last = sections[static_cast<size_t>(j - 1)];
                result.push_back({QRect(c.X, level * lh, last.X + last.W - c.X, lh), c.Parts[level], c.Logical, last.Logical, false});
                i = j;
                continue;
            }
            // A leaf reaches down to the bottom of the header, so a column with fewer levels
            // leaves no gap: in a header 74 high with levels of 20, a leaf on level 1 is 54 high.
            // Levels below a column's leaf add no cell for it.
            if (leaf == level)
                result.push_back({QRect(c.X, level * lh, c.W, height() - level * lh), c.Parts.value(leaf), c.Logical,
                                  c.Logical, true});
            ++i;
        }
    }
    return result;
}

void TGridTitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Button));
    for (const TTitleCell& cell : TitleCells()) {
        // Cells are laid out before this test, so a group that is partly scrolled out keeps its
        // full rectangle and its text stays centred over all its columns.
        if (cell.Rect.right() < 0 || cell.Rect.left() > width())
            continue;
        if (cell.Leaf) {
            const TColumnTitleEh& t = FGrid->Columns()[cell.FirstColumn]->Title();
            PaintCell(p, cell.Rect, cell.Text, t.Color(), t.Font(), t.Alignment(), t.SortMarker());
            continue;
        }
        // A group takes the title colour its columns share.
        QColor color = FGrid->Columns()[cell.FirstColumn]->Title().Color();
        // Steps through visual positions, because after a column move the logical numbers between
        // first and last need not belong to the group. The first visible column with another
        // colour makes the colour invalid, which ends the loop and lets PaintCell use the button
        // colour.
        for (int v = visualIndex(cell.FirstColumn) + 1; v <= visualIndex(cell.LastColumn) && color.isValid(); ++v)
            if (!isSectionHidden(logicalIndex(v)) && FGrid->Columns()[logicalIndex(v)]->Title().Color() != color)
                color = QColor();
        PaintCell(p, cell.Rect, cell.Text, color, FGrid->Titles().TitleFont(), Qt::AlignCenter, smNoneEh);
    }
}

void TGridTitleBar::mousePressEvent(QMouseEvent* event)
{
    // The release handler judges the click from this point, so it has to be stored on each press.
    FPressPos = event->position().toPoint();
    QHeaderView::mousePressEvent(event);
}

bool TGridTitleBar::OnSectionEdge(const QPoint& pos) const
{
    const int logical = logicalIndexAt(pos);
    if (logical < 0 || sectionResizeMode(logical) == QHeaderView::Fixed)
        return false;
    // The grip lies on both sides of a section border. With a margin of 4, a section from 100 to
    // 160 counts as edge up to 104 and from 156 on. The left side of the first visual section is
    // left out, as no section before it could be resized.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int left = sectionViewportPosition(logical);
    const int right = left + sectionSize(logical);
    return pos.x() >= right - margin || (pos.x() <= left + margin && visualIndex(logical) > 0);
}

void TGridTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int logical = logicalIndexAt(FPressPos);
    // A click on the column's own title, not on a group above it, not a resize or a move.
    const bool click = event->button() == Qt::LeftButton && logical >= 0 && logical == logicalIndexAt(pos)
        && (pos - FPressPos).manhattanLength() < QApplication::startDragDistance() && !OnSectionEdge(FPressPos)
        && FPressPos.y() >= LeafLevel(logical) * LevelHeight();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The click is judged before this call, because ending a section move here may reorder the
    // sections, and a later lookup could name another column. TitleClicked follows last, when the
    // header is done with the mouse.
    QHeaderView::mouseReleaseEvent(event);
    if (click)
        FGrid->TitleClicked(logical, modifiers);
}

bool TGridTitleBar::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int logical = logicalIndexAt(help->pos());
        // Over a group the hint is empty, which also hides a tip still showing from a column's own
        // title. The event counts as handled either way, so the base class does not show a tip of
        // its own.
        const QString hint = logical >= 0 && help->pos().y() >= LeafLevel(logical) * LevelHeight() ? FGrid->Titles().TitleHint(logical) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport(), {}, FGrid->HintHidePause());
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

// ---------------------------------------------------------------- indicator

TGridIndicator::TGridIndicator(TDBGridEh* grid, QWidget* parent) : QHeaderView(Qt::Vertical, parent), FGrid(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

// The width comes from the marker and the widest row number. The header's
// own hint would measure up to two hundred row titles whenever one changes,
// which is at every move of the current row.
QSize TGridIndicator::sizeHint() const
{
    // The 12 pixels are the marker strip that paintSection keeps free at the right of the number.
    // If the widest number takes 21, the hint is 12 + 21 + 4 = 37, and the insets of 2 and 12
    // leave 23 for the text.
    int w = 12;
    if (FGrid->HasOptionEh(dghShowRecNo))
        w += FMetrics.Of(font()).horizontalAdvance(QString::number(std::max(count(), 1))) + 4;
    return QSize(w, defaultSectionSize());
}

void TGridIndicator::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    // The header uses one painter for its sections, so the pen, font and antialiasing changed
    // below must not leak into the next one.
    p->save();
    p->fillRect(rect, palette().color(QPalette::Button));
    p->setPen(LineColor(this));
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    const TDataSet* ds = FGrid->DataSet();
    const int displayRow = FGrid->Model()->DisplayRowOf(logicalIndex);
    if (FGrid->HasOptionEh(dghShowRecNo)) {
        p->setPen(palette().color(QPalette::ButtonText));
        p->drawText(rect.adjusted(2, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(logicalIndex + 1));
    }
    // The test against 0 keeps two negative row numbers from counting as a match.
    if (ds && displayRow >= 0 && displayRow == ds->Rows().CurrentDisplayRow()) {
        // With the right edge at 100 the box runs from 90 to 97, while the row number ends at 88.
        const QRect m(rect.right() - 10, rect.center().y() - 4, 8, 8);
        p->setRenderHint(QPainter::Antialiasing);
        const QColor ink = palette().color(QPalette::ButtonText);
        if (ds->State() == dsInsert) {
            p->setPen(ink);
            QFont f = font();
            f.setBold(true);
            p->setFont(f);
            p->drawText(m.adjusted(-2, -2, 2, 4), Qt::AlignCenter, QStringLiteral("*"));
        } else if (ds->State() == dsEdit) {
            p->setPen(QPen(ink, 1.5));
            p->drawLine(m.center().x(), m.top(), m.center().x(), m.bottom());
            p->drawLine(m.center().x() - 2, m.top(), m.center().x() + 2, m.top());
            p->drawLine(m.center().x() - 2, m.bottom(), m.center().x() + 2, m.bottom());
        } else {
            QPainterPath path;
            path.moveTo(m.left() + 1, m.top());
            path.lineTo(m.right() - 1, m.center().y());
            path.lineTo(m.left() + 1, m.bottom());
            path.closeSubpath();
            p->fillPath(path, ink);
        }
    }
    p->restore();
}

// ---------------------------------------------------------------- footer

TGridFooter::TGridFooter(TDBGridEh* grid) : QWidget(grid), FGrid(grid)
{
    setAutoFillBackground(false);
}

void TGridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const int rowH = FGrid->Footer().FooterRowHeight();
    const QHeaderView* header = FGrid->horizontalHeader();
    const QTableView* frozen = FGrid->FrozenView();
    // Header positions count from the grid's viewport; this offset turns them into footer
    // coordinates. Both terms are relative to the grid, the parent of viewport and footer.
    const int left = FGrid->viewport()->geometry().left() - x();
    // Without a frozen view the count is 0, so neither the loop below nor the second pass touches
    // the null pointer.
    const int frozenCount = frozen ? std::min(FGrid->FrozenCols(), FGrid->Columns().Count()) : 0;
    int frozenRight = left;
    for (int c = 0; c < frozenCount; ++c)
        if (!header->isSectionHidden(c))
            frozenRight = std::max(frozenRight, left + frozen->horizontalHeader()->sectionViewportPosition(c)
                                                   + frozen->horizontalHeader()->sectionSize(c));
    p.fillRect(QRect(0, 0, left, height()), palette().color(QPalette::Button));
    // Scrolled columns first, kept right of the frozen ones; then the frozen ones.
    for (int pass = 0; pass < 2; ++pass) {
        p.save();
        p.setClipRect(pass == 0 ? QRect(QPoint(frozenRight, 0), QPoint(width(), height())) : rect());
        for (int c = pass == 0 ? frozenCount : 0; c < (pass == 0 ? FGrid->Columns().Count() : frozenCount); ++c) {
            if (header->isSectionHidden(c))
                continue;
            // The frozen view's header does not move with the grid's sideways scrolling, so only
            // it knows where the frozen columns stand on screen.
            const QHeaderView* h = pass == 1 ? frozen->horizontalHeader() : header;
            const int x = left + h->sectionViewportPosition(c);
            const int w = h->sectionSize(c);
            if (x > width() || x + w < 0)
                continue;
            for (int r = 0; r < FGrid->Footer().FooterRowCount(); ++r)
                FGrid->Footer().PaintFooterCell(&p, QRect(x, r * rowH, w, rowH), c, r);
        }
        p.restore();
    }
    // Drawn last, or the cells of the first footer row would paint over it.
    p.setPen(LineColor(this));
    p.drawLine(0, 0, width(), 0);
}

// ---------------------------------------------------------------- frozen columns

TGridFrozenView::TGridFrozenView(TDBGridEh* grid) : QTableView(grid), FGrid(grid)
{
    FTitleBar = new TGridTitleBar(grid, this);
    setHorizontalHeader(FTitleBar);
    // setHorizontalHeader connects these signals to column selection, so they can be cut only
    // after it. Otherwise a press on a frozen title would select the whole column.
    disconnect(FTitleBar, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    disconnect(FTitleBar, SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Presses in this view still move the current cell but leave the selection alone.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QString());
}

void TGridFrozenView::wheelEvent(QWheelEvent* event)
{
    // Handing the wheel to the grid keeps the two views from scrolling apart.
    QApplication::sendEvent(FGrid->viewport(), event);
}

bool TGridFrozenView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Cells of frozen columns are edited by the grid itself, in place.
    if (trigger == QAbstractItemView::AllEditTriggers || trigger == QAbstractItemView::DoubleClicked
        || trigger == QAbstractItemView::SelectedClicked || trigger == QAbstractItemView::EditKeyPressed)
        return QTableView::edit(index, trigger, event);
    // The base class offers mouse events to the delegate from within edit, so a plain press in
    // this view does not reach the delegate; mousePressEvent handles the cell button for that
    // reason.
    return false;
}

void TGridFrozenView::mousePressEvent(QMouseEvent* event)
{
    FGrid->setFocus(Qt::MouseFocusReason);
    // A cell's button works here as in the grid's other columns.
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (event->button() == Qt::LeftButton && FGrid->PressEditButton(index, visualRect(index), pos))
        return;
    QTableView::mousePressEvent(event);
}

void TGridFrozenView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Runs after the base handler and names the grid, not this view, as the sender. No index is
    // checked, so a double click below the last row calls it too.
    if (FGrid->Events().OnDblClick)
        FGrid->Events().OnDblClick(FGrid);
}

// ---------------------------------------------------------------- sums

QVariant TGridFooterSums::Value(int column, int row)
{
    if (!FValid)
        Compute();
    if (column < 0 || column >= static_cast<int>(FValues.size()))
        return {};
    const auto& rows = FValues[static_cast<size_t>(column)];
    // A column's list reaches only to its last computed footer row, so a valid footer row may lie
    // past its end and gives a null value.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : QVariant();
}

void TGridFooterSums::Compute()
{
    // Set before the work, so that an early return is cached as well and a Value call made during
    // the walk does not start another one.
    FValid = true;
    FValues.assign(static_cast<size_t>(FGrid.Columns().Count()), {});
    TDataSet* ds = FGrid.DataSet();
    if (!FGrid.Footer().SumListActive() || !ds || !ds->Active())
        return;
    struct TAcc {
        int Column;
        int Row;
        TFooterValueType Type;
        TField* Field;
        double Sum = 0;
        qint64 Count = 0;
    };
    std::vector<TAcc> accs;
    for (int c = 0; c < FGrid.Columns().Count(); ++c) {
        TColumnEh* column = FGrid.Columns()[c];
        for (int r = 0; r < std::min(column->FooterCount(), FGrid.Footer().FooterRowCount()); ++r) {
            TColumnFooterEh& f = column->Footers(r);
            if (f.ValueType() != fvtSum && f.ValueType() != fvtAvg && f.ValueType() != fvtCount)
                continue;
            // A footer may sum a field other than its column's. Only a count can do without a
            // field; it then counts rows.
            TField* field = ds->FindField(f.FieldName().isEmpty() ? column->FieldName() : f.FieldName());
            if (!field && f.ValueType() != fvtCount)
                continue;
            accs.push_back({c, r, f.ValueType(), field});
        }
    }
    if (accs.empty())
        return;
    for (int r = 0, n = ds->Rows().DisplayRowCount(); r < n; ++r) {
        // The field values below are read under this scope, so it has to live until the end of the
        // turn.
        TDataSet::TRecordScope scope(*ds, r);
        for (TAcc& a : accs) {
            // A count without a field is the only entry with a null Field, and it leaves here
            // before the pointer is used.
            if (a.Type == fvtCount && !a.Field) {
                ++a.Count;
                continue;
            }
            const QVariant v = a.Field->Value();
            // Null values enter neither sum nor count: for 10, Null and 20 the average is 30 / 2 =
            // 15 and a count on the field is 2, while a count without a field gives 3.
            if (v.isNull())
                continue;
            ++a.Count;
            a.Sum += v.toDouble();
        }
    }
    for (const TAcc& a : accs) {
        auto& rows = FValues[static_cast<size_t>(a.Column)];
        // Grows the list just far enough; rows skipped on the way stay null. A lone sum in footer
        // row 2 makes three entries, the first two null.
        if (static_cast<int>(rows.size()) <= a.Row)
            rows.resize(static_cast<size_t>(a.Row) + 1);
        // With no values to add, a sum shows 0 but an average stays null, which also avoids
        // dividing by zero.
        rows[static_cast<size_t>(a.Row)] = a.Type == fvtCount ? QVariant(a.Count)
            : a.Type == fvtSum ? QVariant(a.Sum)
                               : (a.Count > 0 ? QVariant(a.Sum / static_cast<double>(a.Count)) : QVariant());
    }
}
