/*
 * Implements the parts that the grid delegates to: title metrics, footer painting, sort order,
 * stored layouts and typed search. Each part holds a reference to the grid and works on its
 * columns, so most setters end by asking the grid to redo its geometry or repaint. Footer painting
 * lends the grid a canvas and cell parameters for the length of one cell, and the default drawing
 * reads them from there. Layout reads remember the section they used, and the matching writes go
 * back to it. Sorting and search act on the dataset and do nothing while it is absent or inactive.
 */
#include "platform/grid/DBGridEhParts.h"

#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/GridParts.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

// Typing pauses longer than this start a new incremental search.
constexpr qint64 kIncSearchPauseMs = 1500;

} // namespace

// ---------------------------------------------------------------- TDBGridEhTitles

QFont TDBGridEhTitles::TitleFont() const
{
    // Until a title font is set, the grid's font is looked up on each call, so later changes to it
    // show in the titles.
    return FTitleFont.value_or(FGrid.font());
}

void TDBGridEhTitles::SetUseMultiTitle(bool on)
{
    // TitleLevels depends on this flag, so the geometry is redone before the repaint.
    FUseMultiTitle = on;
    FGrid.updateGeometries();
    FGrid.InvalidateAll();
}

void TDBGridEhTitles::SetTitleFont(const QFont& font)
{
    FTitleFont = font;
    FGrid.updateGeometries();
    FGrid.InvalidateAll();
}

void TDBGridEhTitles::SetTitleLines(int lines)
{
    FTitleLines = std::max(lines, 1);
    FGrid.updateGeometries();
}

// The deepest caption among the visible columns decides: "Сырьё|Наименование" has one bar and
// gives 2 levels. Hidden columns add none, and the result is at least 1.
int TDBGridEhTitles::TitleLevels() const
{
    if (!FUseMultiTitle)
        return 1;
    int levels = 1;
    for (const auto& c : FGrid.FColumns)
        if (c->Visible())
            levels = std::max(levels, static_cast<int>(c->Title().Caption().count(QLatin1Char('|'))) + 1);
    return levels;
}

QString TDBGridEhTitles::TitleHint(int column) const
{
    return column >= 0 && column < FGrid.FColumns.Count() ? FGrid.FColumns[column]->Title().Hint() : QString();
}

// ---------------------------------------------------------------- TDBGridEhFooter

TDBGridEhFooter::TDBGridEhFooter(TDBGridEh& grid) : FGrid(grid), FSums(std::make_unique<TGridFooterSums>(grid)) {}

// Defaulted here because destroying FSums needs the complete TGridFooterSums type.
TDBGridEhFooter::~TDBGridEhFooter() = default;

QFont TDBGridEhFooter::FooterFont() const
{
    return FFooterFont.value_or(FGrid.font());
}

int TDBGridEhFooter::FooterRowHeight() const
{
    return QFontMetrics(FooterFont()).height() + 6;
}

void TDBGridEhFooter::SetFooterRowCount(int rows)
{
    // Negative counts become 0, which hides the footer. FWidget must already be set when this is
    // called.
    FFooterRowCount = std::max(rows, 0);
    FWidget->setVisible(FFooterRowCount > 0);
    FSums->Invalidate();
    FGrid.updateGeometries();
}

void TDBGridEhFooter::SetFooterColor(const QColor& color)
{
    FFooterColor = color;
    FWidget->update();
}

void TDBGridEhFooter::SetFooterFont(const QFont& font)
{
    FFooterFont = font;
    FGrid.updateGeometries();
}

void TDBGridEhFooter::SetSumListActive(bool on)
{
    FSumListActive = on;
    RecalcFooters();
}

void TDBGridEhFooter::RecalcFooters()
{
    FSums->Invalidate();
    FWidget->update();
}

QVariant TDBGridEhFooter::FooterValue(int column, int row)
{
    return FSums->Value(column, row);
}

// Column must be a valid index, as it is not checked. Row may lie past the column's own footers:
// the cell is then drawn with empty text and the default font and colours.
void TDBGridEhFooter::PaintFooterCell(QPainter* painter, const QRect& rect, int column, int row)
{
    TColumnEh* c = FGrid.FColumns[column];
    TColumnFooterEh* footer = row < c->FooterCount() ? &c->Footers(row) : nullptr;
    TGridCanvas canvas(painter);
    TColCellParamsEh params;
    params.Row = row;
    params.State = gdFixed;
    params.Text = footer ? footer->DisplayText() : QString();
    params.Font = footer ? footer->Font() : FooterFont();
    params.FontColor = FGrid.palette().color(QPalette::WindowText);
    // The column footer's own colour wins, then the colour of the whole footer, then the palette's
    // window colour.
    params.Background = footer && footer->Color().isValid() ? footer->Color()
        : FFooterColor.isValid()                           ? FFooterColor
                                                           : FGrid.palette().color(QPalette::Window);
    const TField* f = c->Field();
    // Sums, averages and counts align right whatever the field type; other footers do so only over
    // a numeric field. An alignment set on the footer overrides both.
    const bool numeric = footer && (footer->ValueType() == fvtSum || footer->ValueType() == fvtAvg || footer->ValueType() == fvtCount
                                    || (f && (IsFloatFieldType(f->DataType()) || IsIntegerFieldType(f->DataType()))));
    params.Alignment = footer && footer->Alignment() ? footer->Alignment() : (numeric ? Qt::AlignRight : Qt::AlignLeft);
    try {
        // Runs before the canvas is filled, so the handler's changes to font, colours, text and
        // alignment reach the default drawing. If it throws, nothing is drawn for this cell.
        if (OnGetFooterParams)
            OnGetFooterParams(&FGrid, column, row, c, params);
        canvas.Font = params.Font;
        canvas.FontColor = params.FontColor;
        canvas.Brush = params.Background;
        // DefaultDrawFooterCell finds its canvas and parameters through these two pointers. The
        // rollbacks restore the previous values even when a handler throws, so neither pointer
        // outlives the locals it refers to.
        QScopedValueRollback cv(FGrid.FCanvas, &canvas);
        QScopedValueRollback pv(FGrid.FCellParams, &params);
        DefaultDrawFooterCell(rect, column, row, c, gdFixed);
        // Runs over the finished cell while the canvas is still set, so a handler can change the
        // canvas and call DefaultDrawFooterCell to draw the cell again.
        if (OnDrawFooterCell)
            OnDrawFooterCell(&FGrid, column, row, c, rect, gdFixed);
    } catch (const std::exception&) {
        // a failing footer handler must not break painting
    }
}

void TDBGridEhFooter::DefaultDrawFooterCell(const QRect& rect, int, int, TColumnEh*, TGridDrawState)
{
    // Both pointers are set only while a cell is being painted; a call at another time has no
    // effect.
    if (!FGrid.FCanvas || !FGrid.FCellParams)
        return;
    QPainter* p = FGrid.FCanvas->Painter();
    p->save();
    p->setClipRect(rect, Qt::IntersectClip);
    FGrid.FCanvas->FillRect(rect);
    p->setPen(FGrid.palette().color(QPalette::Mid));
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->setFont(FGrid.FCanvas->Font);
    p->setPen(FGrid.FCanvas->FontColor);
    const QRect tr = rect.adjusted(3, 0, -3, 0);
    // Font and colours come from the canvas, text and alignment from the parameters. Text too long
    // for the inset width ends in an ellipsis.
    p->drawText(tr, static_cast<int>(FGrid.FCellParams->Alignment | Qt::AlignVCenter),
                QFontMetrics(FGrid.FCanvas->Font).elidedText(FGrid.FCellParams->Text, Qt::ElideRight, tr.width()));
    p->restore();
}

// ---------------------------------------------------------------- TDBGridEhSorting

void TDBGridEhSorting::ApplySortMarkers()
{
    TDataSet* ds = FGrid.DataSet();
    if (!ds || !ds->Active())
        return;
    // The order of FSortOrder is the sort precedence: RAW_NAME followed by PRICE marked smDownEh
    // gives "RAW_NAME;PRICE desc". With no sorted columns the dataset receives an empty order.
    QStringList parts;
    for (TColumnEh* c : FSortOrder)
        if (c->Field())
            parts << c->FieldName() + (c->Title().SortMarker() == smDownEh ? QStringLiteral(" desc") : QString());
    RunReported([&] { ds->Filtering().SetSortOrder(parts.join(QLatin1Char(';'))); });
}

// ---------------------------------------------------------------- TDBGridEhLayout

QString TDBGridEhLayout::LayoutSection() const
{
    // An explicitly set section wins; otherwise the class name of the owning window serves, so
    // windows of one class share a section.
    if (!FLayoutSection.isEmpty())
        return FLayoutSection;
    // The window the grid belongs to: a top-level window, or the content of
    // a window of the work area (whose top level is the main window).
    const QWidget* form = &FGrid;
    while (form->parentWidget() && !form->isWindow() && !qobject_cast<const QMdiSubWindow*>(form->parentWidget()))
        form = form->parentWidget();
    return QString::fromLatin1(form->metaObject()->className());
}

void TDBGridEhLayout::ReadUserWidths()
{
    // Set before the early return, so the widths count as read even without a store or an object
    // name.
    FUserWidthsRead = true;
    IGridLayoutStore* store = GridLayoutStore();
    if (!store || FGrid.objectName().isEmpty())
        return;
    FUserWidthsSection = LayoutSection();
    const QString text = store->ReadLayout(FUserWidthsSection, FGrid.objectName() + QStringLiteral(".Widths"));
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at the last "=" lets a key contain that character. Entries with an empty key
        // or a width that is not a positive number are skipped, and the first of duplicate keys
        // wins.
        const qsizetype eq = item.lastIndexOf(QLatin1Char('='));
        bool ok = false;
        const int width = eq > 0 ? item.mid(eq + 1).toInt(&ok) : 0;
        if (ok && width > 0 && !FUserWidths.contains(item.left(eq)))
            FUserWidths.insert(item.left(eq), width);
    }
}

void TDBGridEhLayout::WriteUserWidths() const
{
    IGridLayoutStore* store = GridLayoutStore();
    if (!store || FGrid.objectName().isEmpty())
        return;
    QStringList items;
    for (auto it = FUserWidths.constBegin(); it != FUserWidths.constEnd(); ++it)
        items << it.key() + QLatin1Char('=') + QString::number(it.value());
    // Sorting makes the stored text independent of the container's iteration order.
    items.sort();
    store->WriteLayout(FUserWidthsSection.isEmpty() ? LayoutSection() : FUserWidthsSection,
                       FGrid.objectName() + QStringLiteral(".Widths"), items.join(QLatin1Char(';')));
}

QString TDBGridEhLayout::ColumnsLayout() const
{
    QStringList items;
    for (const auto& c : FGrid.FColumns)
        items << QStringLiteral("%1=%2,%3,%4")
                     .arg(c->FieldName())
                     .arg(c->Width())
                     .arg(c->Visible() ? 1 : 0)
                     .arg(FGrid.FTitleBar->visualIndex(c->Index()));
    return items.join(QLatin1Char(';'));
}

void TDBGridEhLayout::ApplyColumnsLayout(const QString& layout)
{
    std::vector<std::pair<int, int>> order; // logical, wanted visual
    // Tracks columns already matched, so when several share a field name, the second entry for it
    // goes to the second column.
    QSet<TColumnEh*> used;
    for (const QString& item : layout.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.lastIndexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString field = item.left(eq);
        const QStringList values = item.mid(eq + 1).split(QLatin1Char(','));
        TColumnEh* column = nullptr;
        for (const auto& c : FGrid.FColumns)
            if (!used.contains(c.get()) && c->FieldName().compare(field, Qt::CaseInsensitive) == 0) {
                column = c.get();
                break;
            }
        if (!column)
            continue; // a column the window no longer has
        used.insert(column);
        bool ok = false;
        // For "PRICE=80,1,0" the values are width 80, visible, position 0. A missing or malformed
        // width or position leaves that property as it is.
        const int width = values.value(0).toInt(&ok);
        if (ok && width > 0)
            column->SetWidth(width);
        if (values.size() > 1)
            column->SetVisible(values[1] != QLatin1String("0"));
        const int visual = values.value(2).toInt(&ok);
        if (ok && FGrid.HasOptionEh(dghColumnMove))
            order.emplace_back(column->Index(), visual);
    }
    // Moves run from the lowest position up, so when the entries cover every position, later moves
    // do not disturb placed columns. With A, B, C and wanted order C, A, B, moving C to 0 already
    // puts A and B in place.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [logical, visual] : order)
        if (visual >= 0 && visual < FGrid.FTitleBar->count() && FGrid.FTitleBar->visualIndex(logical) != visual)
            FGrid.FTitleBar->moveSection(FGrid.FTitleBar->visualIndex(logical), visual);
}

bool TDBGridEhLayout::RestoreColumnsLayout()
{
    IGridLayoutStore* store = GridLayoutStore();
    if (!store || FGrid.objectName().isEmpty())
        return false;
    // Remembered for SaveColumnsLayout, and set even when the store has no text yet. The result is
    // true only if a stored layout was applied.
    FLayoutSectionUsed = LayoutSection();
    FLayoutRestored = true;
    const QString text = store->ReadLayout(FLayoutSectionUsed, FGrid.objectName() + QStringLiteral(".Columns"));
    if (text.isEmpty())
        return false;
    ApplyColumnsLayout(text);
    return true;
}

void TDBGridEhLayout::SaveColumnsLayout() const
{
    IGridLayoutStore* store = GridLayoutStore();
    if (!store || FGrid.objectName().isEmpty())
        return;
    const QString section = FLayoutSectionUsed.isEmpty() ? LayoutSection() : FLayoutSectionUsed;
    store->WriteLayout(section, FGrid.objectName() + QStringLiteral(".Columns"), ColumnsLayout());
}

// ---------------------------------------------------------------- TDBGridEhSearch

void TDBGridEhSearch::Type(const QString& text)
{
    TDataSet* ds = FGrid.DataSet();
    TField* f = FGrid.SelectedField();
    if (!ds || !ds->Active() || !f)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // "a" and then "b" 500 ms later searches for "ab"; after 2000 ms it searches for "b" alone.
    // Empty text never clears the search: it repeats the current one and restarts the pause.
    if (!text.isEmpty() && now - FTime > kIncSearchPauseMs)
        FText.clear();
    FTime = now;
    FText += text;
    if (FText.isEmpty())
        return;
    RunReported([&] { ds->Locate(f->FieldName(), FText, loPartialKey | loCaseInsensitive); });
}
