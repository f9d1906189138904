#pragma once
// The parts a data grid is made of besides its table: the title bar with
// multi-level titles and sort markers, the row indicator, the footer rows,
// the view of the frozen columns and the sums of the footers. Internal to
// the grid.

#include "platform/grid/FontMetricsCache.h"

#include <QHeaderView>
#include <QTableView>
#include <QVariant>
#include <QWidget>
#include <vector>

class TDBGridEh;

// The title row: levels of "Группа|Подгруппа" captions, neighbouring equal
// groups drawn as one cell, title colours, fonts and sort markers. A click
// on the lowest level of a title is a title click.
class TGridTitleBar : public QHeaderView {
    Q_OBJECT
public:
    // One cell of the title row: a group over neighbouring columns or the
    // column's own title (the leaf), in viewport coordinates.
    struct TTitleCell {
        QRect Rect;
        QString Text;
        int FirstColumn;
        int LastColumn;
        bool Leaf;
    };

    TGridTitleBar(TDBGridEh* grid, QWidget* parent);
    QSize sizeHint() const override;
    int LevelHeight() const;
    // The cells of the title row, level by level, left to right.
    std::vector<TTitleCell> TitleCells() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The point lies on the edge by which a section is resized.
    bool OnSectionEdge(const QPoint& pos) const;
    void PaintCell(QPainter& p, const QRect& rect, const QString& text, const QColor& color, const QFont& font,
                   Qt::Alignment alignment, int sortMarker) const;
    // The level from which the title of a column is its own (below the groups).
    int LeafLevel(int logical) const;
    TDBGridEh* FGrid;
    QPoint FPressPos;
    TFontMetricsCache FMetrics;
};

// The indicator at the left of the rows: the current row's marker (a
// triangle browsing, a bar editing, an asterisk inserting).
class TGridIndicator : public QHeaderView {
    Q_OBJECT
public:
    TGridIndicator(TDBGridEh* grid, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TDBGridEh* FGrid;
    TFontMetricsCache FMetrics;
};

// The footer rows below the data.
class TGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit TGridFooter(TDBGridEh* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDBGridEh* FGrid;
};

// The frozen leading columns: a second view over the same model and
// selection that stays put while the grid scrolls sideways.
class TGridFrozenView : public QTableView {
    Q_OBJECT
public:
    explicit TGridFrozenView(TDBGridEh* grid);
    TGridTitleBar* TitleBar() const { return FTitleBar; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TDBGridEh* FGrid;
    TGridTitleBar* FTitleBar;
};

// Sums, counts and averages of the footers, worked out when first asked
// after a change of the data.
class TGridFooterSums {
public:
    explicit TGridFooterSums(TDBGridEh& grid) : FGrid(grid) {}
    void Invalidate() { FValid = false; }
    QVariant Value(int column, int row);

private:
    void Compute();
    TDBGridEh& FGrid;
    bool FValid = false;
    std::vector<std::vector<QVariant>> FValues; // [column][row]
};
