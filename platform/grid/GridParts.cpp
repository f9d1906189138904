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

QStringList TitleParts(const TDBGridEh* grid, const QString& caption)
{
    if (!grid->UseMultiTitle())
        return {caption};
    return caption.split(QLatin1Char('|'));
}

void DrawSortMarker(QPainter& p, const QRect& r, int marker, const QColor& color)
{
    const int w = 7, h = 4;
    const QPointF c(r.right() - 7.5, r.center().y() + 0.5);
    QPainterPath path;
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
    return QFontMetrics(FGrid->TitleFont()).height() + 6;
}

QSize TGridTitleBar::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    const int lines = std::max(FGrid->TitleLines(), 1);
    s.setHeight(LevelHeight() * (FGrid->TitleLevels() - 1) + QFontMetrics(FGrid->TitleFont()).height() * lines + 6);
    return s;
}

int TGridTitleBar::LeafLevel(int logical) const
{
    if (logical < 0 || logical >= FGrid->Columns().Count())
        return 0;
    return static_cast<int>(TitleParts(FGrid, FGrid->Columns()[logical]->Title().Caption()).size()) - 1;
}

void TGridTitleBar::PaintCell(QPainter& p, const QRect& rect, const QString& text, const QColor& color,
                              const QFont& font, Qt::Alignment alignment, int sortMarker) const
{
    p.fillRect(rect, color.isValid() ? color : palette().color(QPalette::Button));
    p.setPen(LineColor(this));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    QRect textRect = rect.adjusted(3, 1, -3, -1);
    if (sortMarker != smNoneEh) {
        DrawSortMarker(p, rect, sortMarker, palette().color(QPalette::ButtonText));
        textRect.setRight(textRect.right() - 12);
    }
    p.setFont(font);
    p.setPen(palette().color(QPalette::ButtonText));
    const QFontMetrics fm(font);
    const int lines = std::max(1, textRect.height() / std::max(fm.height(), 1));
    if (lines > 1 && fm.horizontalAdvance(text) > textRect.width())
        p.drawText(textRect, static_cast<int>(alignment) | Qt::TextWordWrap, text);
    else
        p.drawText(textRect, static_cast<int>(alignment | Qt::AlignVCenter), fm.elidedText(text, Qt::ElideRight, textRect.width()));
}

void TGridTitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Button));
    const int levels = FGrid->TitleLevels();
    const int lh = LevelHeight();
    struct TCell {
        int Logical;
        int X;
        int W;
        QStringList Parts;
    };
    std::vector<TCell> cells;
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical) || logical >= FGrid->Columns().Count())
            continue;
        cells.push_back({logical, sectionViewportPosition(logical), sectionSize(logical),
                         TitleParts(FGrid, FGrid->Columns()[logical]->Title().Caption())});
    }
    const int n = static_cast<int>(cells.size());
    const auto samePrefix = [](const QStringList& a, const QStringList& b, int level) {
        for (int k = 0; k <= level; ++k)
            if (a.value(k) != b.value(k))
                return false;
        return true;
    };
    for (int level = 0; level < levels; ++level) {
        for (int i = 0; i < n;) {
            const TCell& c = cells[static_cast<size_t>(i)];
            const int leaf = static_cast<int>(c.Parts.size()) - 1;
            if (leaf > level) {
                // A group: every neighbour with the same upper parts shares the cell.
                // A group stops at the edge of the frozen columns, which stay put.
                const bool frozen = c.Logical < FGrid->FrozenCols();
                int j = i + 1;
                while (j < n && static_cast<int>(cells[static_cast<size_t>(j)].Parts.size()) - 1 > level
                       && samePrefix(c.Parts, cells[static_cast<size_t>(j)].Parts, level)
                       && (cells[static_cast<size_t>(j)].Logical < FGrid->FrozenCols()) == frozen)
                    ++j;
                const TCell& last = cells[static_cast<size_t>(j - 1)];
                QColor color = FGrid->Columns()[c.Logical]->Title().Color();
                for (int k = i + 1; k < j && color.isValid(); ++k)
                    if (FGrid->Columns()[cells[static_cast<size_t>(k)].Logical]->Title().Color() != color)
                        color = QColor();
                const QRect r(c.X, level * lh, last.X + last.W - c.X, lh);
                if (r.right() >= 0 && r.left() <= width())
                    PaintCell(p, r, c.Parts[level], color, FGrid->TitleFont(), Qt::AlignCenter, smNoneEh);
                i = j;
                continue;
            }
            if (leaf == level) {
                const TColumnTitleEh& t = FGrid->Columns()[c.Logical]->Title();
                const QRect r(c.X, level * lh, c.W, height() - level * lh);
                if (r.right() >= 0 && r.left() <= width())
                    PaintCell(p, r, c.Parts.value(leaf), t.Color(), t.Font(), t.Alignment(), t.SortMarker());
            }
            ++i;
        }
    }
}

void TGridTitleBar::mousePressEvent(QMouseEvent* event)
{
    FPressPos = event->position().toPoint();
    QHeaderView::mousePressEvent(event);
}

bool TGridTitleBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int logical = logicalIndexAt(help->pos());
        const QString hint = logical >= 0 && help->pos().y() >= LeafLevel(logical) * LevelHeight() ? FGrid->TitleHint(logical) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        const int logical = logicalIndexAt(FPressPos);
        const bool click = me->button() == Qt::LeftButton && logical >= 0 && logical == logicalIndexAt(pos)
            && (pos - FPressPos).manhattanLength() < QApplication::startDragDistance()
            && cursor().shape() != Qt::SplitHCursor && FPressPos.y() >= LeafLevel(logical) * LevelHeight();
        const Qt::KeyboardModifiers modifiers = me->modifiers();
        const bool result = QHeaderView::event(event);
        if (click)
            FGrid->TitleClicked(logical, modifiers);
        return result;
    }
    return QHeaderView::event(event);
}

// ---------------------------------------------------------------- indicator

TGridIndicator::TGridIndicator(TDBGridEh* grid, QWidget* parent) : QHeaderView(Qt::Vertical, parent), FGrid(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize TGridIndicator::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    int w = 12;
    if (FGrid->HasOptionEh(dghShowRecNo))
        w += QFontMetrics(font()).horizontalAdvance(QString::number(std::max(count(), 1))) + 4;
    s.setWidth(w);
    return s;
}

void TGridIndicator::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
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
    if (ds && displayRow >= 0 && displayRow == ds->CurrentDisplayRow()) {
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
    const int rowH = FGrid->FooterRowHeight();
    const QHeaderView* header = FGrid->horizontalHeader();
    const QTableView* frozen = FGrid->FrozenView();
    const int left = FGrid->viewport()->geometry().left() - x();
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
            const QHeaderView* h = pass == 1 ? frozen->horizontalHeader() : header;
            const int x = left + h->sectionViewportPosition(c);
            const int w = h->sectionSize(c);
            if (x > width() || x + w < 0)
                continue;
            for (int r = 0; r < FGrid->FooterRowCount(); ++r)
                FGrid->PaintFooterCell(&p, QRect(x, r * rowH, w, rowH), c, r);
        }
        p.restore();
    }
    p.setPen(LineColor(this));
    p.drawLine(0, 0, width(), 0);
}

// ---------------------------------------------------------------- frozen columns

TGridFrozenView::TGridFrozenView(TDBGridEh* grid) : QTableView(grid), FGrid(grid)
{
    FTitleBar = new TGridTitleBar(grid, this);
    setHorizontalHeader(FTitleBar);
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QString());
}

void TGridFrozenView::wheelEvent(QWheelEvent* event)
{
    QApplication::sendEvent(FGrid->viewport(), event);
}

bool TGridFrozenView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Cells of frozen columns are edited by the grid itself, in place.
    if (trigger == QAbstractItemView::AllEditTriggers || trigger == QAbstractItemView::DoubleClicked
        || trigger == QAbstractItemView::SelectedClicked || trigger == QAbstractItemView::EditKeyPressed)
        return QTableView::edit(index, trigger, event);
    return false;
}

void TGridFrozenView::mousePressEvent(QMouseEvent* event)
{
    FGrid->setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(event);
}

void TGridFrozenView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (FGrid->OnDblClick)
        FGrid->OnDblClick(FGrid);
}

// ---------------------------------------------------------------- sums

QVariant TGridFooterSums::Value(int column, int row)
{
    if (!FValid)
        Compute();
    if (column < 0 || column >= static_cast<int>(FValues.size()))
        return {};
    const auto& rows = FValues[static_cast<size_t>(column)];
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : QVariant();
}

void TGridFooterSums::Compute()
{
    FValid = true;
    FValues.assign(static_cast<size_t>(FGrid.Columns().Count()), {});
    TDataSet* ds = FGrid.DataSet();
    if (!FGrid.SumListActive() || !ds || !ds->Active())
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
        for (int r = 0; r < std::min(column->FooterCount(), FGrid.FooterRowCount()); ++r) {
            TColumnFooterEh& f = column->Footers(r);
            if (f.ValueType() != fvtSum && f.ValueType() != fvtAvg && f.ValueType() != fvtCount)
                continue;
            TField* field = ds->FindField(f.FieldName().isEmpty() ? column->FieldName() : f.FieldName());
            if (!field && f.ValueType() != fvtCount)
                continue;
            accs.push_back({c, r, f.ValueType(), field});
        }
    }
    if (accs.empty())
        return;
    for (int r = 0, n = ds->DisplayRowCount(); r < n; ++r) {
        TDataSet::TRecordScope scope(*ds, r);
        for (TAcc& a : accs) {
            if (a.Type == fvtCount && !a.Field) {
                ++a.Count;
                continue;
            }
            const QVariant v = a.Field->Value();
            if (v.isNull())
                continue;
            ++a.Count;
            a.Sum += v.toDouble();
        }
    }
    for (const TAcc& a : accs) {
        auto& rows = FValues[static_cast<size_t>(a.Column)];
        if (static_cast<int>(rows.size()) <= a.Row)
            rows.resize(static_cast<size_t>(a.Row) + 1);
        rows[static_cast<size_t>(a.Row)] = a.Type == fvtCount ? QVariant(a.Count)
            : a.Type == fvtSum ? QVariant(a.Sum)
                               : (a.Count > 0 ? QVariant(a.Sum / static_cast<double>(a.Count)) : QVariant());
    }
}
