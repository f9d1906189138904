/*
 * Draws a control chart of analyses, or the deviation of actual from calculated values, for a
 * chosen period, animal kind and nutrient, and sums up the stability of the process. BuildMap is
 * the centre: it loads rows from FEnv.Source, has GetStabilityParam work out counts and points,
 * and passes the points to the series, the axes and the zone item. FShared carries rows and the
 * recipe selection to and from the analysis dialog, and confirming a selection there rebuilds the
 * chart. Changing the period, nutrient or animal kind clears the selection but does not redraw.
 * Settings are bound at construction and written back once.
 */
#include "quality/forms/ChartShuhart.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/forms/AppProgressWindow.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "quality/forms/AnalysisByRcp.h"

#include <QAction>
#include <QActionGroup>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDialog>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScatterSeries>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

namespace {

const QString kVarStart = QStringLiteral("ChartSchuhart.period.start");
const QString kVarFinish = QStringLiteral("ChartSchuhart.period.finish");
const QString kVarBst = QStringLiteral("ChartSchuhart.SelectedBst");
const QString kVarQlt = QStringLiteral("ChartSchuhart.SelectedQlt");

// Day 0 of the stored dates is 30 December 1899.
const QDate kDayZero(1899, 12, 30);
// Whole days without a time: 1 January 1900 gives 2.
double DayNumber(const QDate& d) { return static_cast<double>(kDayZero.daysTo(d)); }
QDate DateOfDay(const QVariant& v, const QDate& fallback)
{
    // Text that is no number, NaN, infinities and days outside 1 to 2958465 (31 December 9999)
    // give the fallback. NaN needs its own test, since it passes both comparisons. A time of day
    // is dropped: 2.75 gives 1 January 1900.
    bool ok = false;
    const double day = v.toDouble(&ok);
    if (!ok || !std::isfinite(day) || day < 1 || day > 2958465)
        return fallback;
    return kDayZero.addDays(static_cast<qint64>(std::floor(day)));
}

// A command of the user: a failure is shown once, in the program's words.
void Guarded(const std::function<void()>& operation)
{
    // The commands run from Qt signals, and Qt's event loop does not support exceptions travelling
    // through it, so they end here.
    try {
        operation();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

const QColor kZoneColour(235, 235, 255);
const QColor kGradientEnd(255, 255, 159);

} // namespace

// The tolerated band behind each analysis of the control chart: from the
// lower limit up, from the upper limit down, or between the two, 7 pixels
// left and 8 right of the analysis, inside the plot area.
class TShuhartZoneItem : public QGraphicsItem {
public:
    // The chart becomes the parent and so owns the item. points is kept by reference, so that
    // object has to stay in place; BuildMap therefore assigns new contents to FPoints and the item
    // sees them at the next paint.
    TShuhartZoneItem(QChart* chart, const TShuhartPoints& points) : QGraphicsItem(chart), FChart(chart), FPoints(points)
    {
        setZValue(0.5); // above the plot area's background, below the grid and the series
    }
    void SetBound(TShuhartBound bound, bool visible)
    {
        prepareGeometryChange();
        FBound = bound;
        setVisible(visible);
    }
    QRectF boundingRect() const override { return FChart->plotArea(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF plot = FChart->plotArea();
        // Whole-pixel rectangles filled plainly: neighbouring analyses'
        // bands overlap, and a solid fill without smoothing is a copy of
        // memory, also for 10,000 of them.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QRect area = plot.toAlignedRect();
        const auto fill = [&](double x, double top, double bottom) {
            // QRect includes its right column and bottom row. For x = 100.4 the columns are 93 to
            // 107, 15 pixels; a top of 50 and a bottom of 80 give the rows 50 to 79, hence the -
            // 1. Top and bottom are first clamped to the plot area.
            const int left = static_cast<int>(std::lround(x)) - 7;
            const QRect r(QPoint(left, static_cast<int>(std::lround(std::max(top, plot.top())))),
                          QPoint(left + 14, static_cast<int>(std::lround(std::min(bottom, plot.bottom()))) - 1));
            // A band that would stick out at the left or right is left out whole, not cut. A
            // height of 0 or less means the tolerated range lies outside the visible part.
            if (r.left() >= area.left() && r.right() <= area.right() && r.height() > 0)
                painter->fillRect(r, kZoneColour);
        };
        const std::vector<QPointF>& max = FPoints.Max;
        const std::vector<QPointF>& min = FPoints.Min;
        // Pixel y grows downwards, so the values above the lower limit lie between the plot's top
        // and the limit's y.
        if (FBound == TShuhartBound::Lower)
            for (const QPointF& p : min) {
                const QPointF at = FChart->mapToPosition(p);
                fill(at.x(), plot.top(), at.y());
            }
        else if (FBound == TShuhartBound::Upper)
            for (const QPointF& p : max) {
                const QPointF at = FChart->mapToPosition(p);
                fill(at.x(), at.y(), plot.bottom());
            }
        else if (FBound == TShuhartBound::Both)
            for (size_t i = 0; i < std::min(max.size(), min.size()); ++i) {
                // Max and Min are paired by index, and the shorter list ends the loop, so a limit
                // without its partner draws no band.
                const QPointF top = FChart->mapToPosition(max[i]);
                const QPointF bottom = FChart->mapToPosition(min[i]);
                fill(top.x(), top.y(), bottom.y());
            }
        painter->restore();
    }

private:
    QChart* FChart;
    const TShuhartPoints& FPoints;
    TShuhartBound FBound = TShuhartBound::None;
};

// env is already moved into FEnv when FShared is set, so the pointer is read from FEnv, which has
// to be declared before FShared. If the caller gives no shared state, the window creates and owns
// one.
TfmChartShuhart::TfmChartShuhart(TChartShuhartEnv env, QWidget* parent)
    : TfmAbstChart(parent), FEnv(std::move(env)), FShared(FEnv.Shared)
{
    setObjectName(QStringLiteral("fmChartShuhart"));
    setWindowTitle(LC("Карта Шухарта"));
    resize(1180, 760);
    if (!FShared) {
        FOwnShared = std::make_unique<TShuhartShared>();
        FShared = FOwnShared.get();
    }
    // Selections left in the shared state by earlier use do not carry over into a new window.
    FShared->RcpSelList.Clear();
    FShared->BuiltRcpSelList.Clear();
    // The base window's own print button gives way to "Печать".
    tbPrint->setVisible(false);
    // Inside a toolbar the action that holds a widget decides whether it is shown, so hiding the
    // button alone would not be enough.
    for (QAction* a : tbrChart->actions())
        if (tbrChart->widgetForAction(a) == tbPrint)
            a->setVisible(false);
    // MakeStabilityPanel appends to the layout made in MakeTopPanel. BindSettings needs the period
    // and nutrient controls, and ApplyViewMode the series, the zone item and the view actions, so
    // both come after the Make calls.
    MakeTopPanel();
    MakeSeries();
    MakeActions();
    MakeStabilityPanel();
    stbCoords = new QStatusBar(this);
    stbCoords->setObjectName(QStringLiteral("stbCoords"));
    stpCaption = new QLabel(LC("Координаты"), stbCoords);
    stpCoords = new QLabel(stbCoords);
    stpCoords->setObjectName(QStringLiteral("stpCoords"));
    stbCoords->addWidget(stpCaption);
    stbCoords->addWidget(stpCoords, 1);
    stbCoords->setVisible(false);
    layout()->addWidget(stbCoords);
    BindSettings();
    ApplyViewMode();
    UpdateZoomActions();
    Chart->viewport()->installEventFilter(this);
    // Without tracking, Qt reports mouse moves only while a button is down, and the coordinates
    // would not follow the pointer.
    Chart->viewport()->setMouseTracking(true);
    TranslateForm(this);
}

// Covers a window destroyed without a close event; if closeEvent has already saved, the call
// returns at once.
TfmChartShuhart::~TfmChartShuhart() { SaveSettings(); }

void TfmChartShuhart::MakeTopPanel()
{
    pnlTopPanel = new QWidget(pnlOptions);
    pnlTopPanel->setObjectName(QStringLiteral("pnlTopPanel"));
    auto* row = new QHBoxLayout(pnlTopPanel);
    row->setContentsMargins(4, 4, 4, 4);

    gbPeriod = new QGroupBox(LC("Период"), pnlTopPanel);
    gbPeriod->setObjectName(QStringLiteral("gbPeriod"));
    auto* period = new QHBoxLayout(gbPeriod);
    BeginDateTime = new QDateEdit(gbPeriod);
    BeginDateTime->setObjectName(QStringLiteral("BeginDateTime"));
    EndDateTime = new QDateEdit(gbPeriod);
    EndDateTime->setObjectName(QStringLiteral("EndDateTime"));
    for (QDateEdit* e : {BeginDateTime, EndDateTime}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    period->addWidget(new QLabel(LC("С"), gbPeriod));
    period->addWidget(BeginDateTime);
    period->addWidget(new QLabel(LC("ПО"), gbPeriod));
    period->addWidget(EndDateTime);
    row->addWidget(gbPeriod);

    gbQlt = new QGroupBox(LC("Показатель питательности"), pnlTopPanel);
    gbQlt->setObjectName(QStringLiteral("gbQlt"));
    auto* qlt = new QHBoxLayout(gbQlt);
    cbQLT = new QComboBox(gbQlt);
    cbQLT->setObjectName(QStringLiteral("cbQLT"));
    for (int i = 0; i < ChartQltCount(); ++i)
        cbQLT->addItem(LC(ChartQltName(i).toUtf8().constData()));
    qlt->addWidget(cbQLT);
    row->addWidget(gbQlt);

    gbBeast = new QGroupBox(LC("Вид животных"), pnlTopPanel);
    gbBeast->setObjectName(QStringLiteral("gbBeast"));
    auto* beast = new QHBoxLayout(gbBeast);
    pnlCurrentBeast = new QPushButton(LC("Не задано"), gbBeast);
    pnlCurrentBeast->setObjectName(QStringLiteral("pnlCurrentBeast"));
    pnlCurrentBeast->setFlat(true);
    pnlCurrentBeast->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    pnlCurrentBeast->setToolTip(pnlCurrentBeast->text());
    beast->addWidget(pnlCurrentBeast);
    row->addWidget(gbBeast, 1);

    auto* options = new QVBoxLayout(pnlOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(pnlTopPanel);

    // Connected after the combo box is filled, since the first item added changes the current
    // index and would already count as a change by the user.
    connect(BeginDateTime, &QDateEdit::dateChanged, this, [this] { SelectionChanged(); });
    connect(EndDateTime, &QDateEdit::dateChanged, this, [this] { SelectionChanged(); });
    connect(cbQLT, &QComboBox::currentIndexChanged, this, [this] { SelectionChanged(); });
    connect(pnlCurrentBeast, &QPushButton::clicked, this, [this] { PickAnimalKind(); });
}

void TfmChartShuhart::MakeStabilityPanel()
{
    gbStability = new QGroupBox(LC("Анализ стабильности процесса"), pnlTopPanel);
    gbStability->setObjectName(QStringLiteral("gbStability"));
    auto* grid = new QVBoxLayout(gbStability);
    // Creates one caption and value pair and hands both labels back through the reference
    // parameters; ShowStability later fills the values.
    const auto line = [&](QLabel*& caption, QLabel*& value, const char* captionText, const char* name) {
        auto* row = new QHBoxLayout;
        caption = new QLabel(LC(captionText), gbStability);
        value = new QLabel(gbStability);
        value->setObjectName(QString::fromLatin1(name));
        row->addWidget(caption);
        row->addWidget(value, 1);
        grid->addLayout(row);
    };
    line(lbCountAllCaption, lbCountAll, "Число всех образцов:", "lbCountAll");
    line(lbCountBagCaption, lbCountBag, "Число вышедших образцов:", "lbCountBag");
    line(lbStabilityCaption, lbStability, "Стабильность процесса:", "lbStability");
    pnlTopPanel->layout()->addWidget(gbStability);
    // Hidden until a build has counted analyses; BuildMap shows it then.
    gbStability->setVisible(false);
    ShowStability();
}

void TfmChartShuhart::MakeSeries()
{
    QChart* chart = Chart->chart();
    chart->setTitle(LC("Карта Шухарта"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    QLinearGradient gradient(0, 0, 0, 1);
    // In this mode the coordinates are fractions of the painted area, so the run from white to
    // yellow stretches with the chart.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, kGradientEnd);
    chart->setBackgroundBrush(gradient);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    // The points of the four series are pictures of their markers drawn
    // once each (no line between them), so that 10,000 analyses draw quickly.
    const auto marker = [](int w, int h, const std::function<void(QPainter&)>& draw) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before the marker is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        return image;
    };
    const auto points = [&](const char* name, const char* title, const QColor& colour, const QImage& image) {
        auto* s = new QLineSeries(chart);
        s->setObjectName(QString::fromLatin1(name));
        s->setName(LC(title));
        chart->addSeries(s);
        // After the chart's theme gave its own colours: no line between the points.
        s->setColor(colour);
        QPen pen(colour);
        pen.setStyle(Qt::NoPen);
        s->setPen(pen);
        s->setPointsVisible(true);
        s->setLightMarker(image);
        s->setMarkerSize(std::max(image.width(), image.height()));
        return s;
    };
    // Square pictures: drawn at their own size, never scaled.
    const auto bar = [&](const QColor& c) { return marker(7, 7, [c](QPainter& p) { p.fillRect(0, 2, 7, 3, c); }); };
    Series1 = points("Series1", "Максимальное значение", Qt::red, bar(Qt::red));
    Series2 = points("Series2", "Минимальное значение", QColor(0, 240, 0), bar(QColor(0, 240, 0)));
    Series3 = points("Series3", "Расчетное значение", Qt::magenta, marker(8, 8, [](QPainter& p) {
                         p.setPen(Qt::magenta);
                         p.setBrush(Qt::magenta);
                         p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
                     }));
    Series4 = points("Series4", "Фактическое значение", Qt::red, marker(9, 9, [](QPainter& p) {
                         p.setPen(QPen(Qt::red, 2));
                         p.drawLine(QPointF(1, 1), QPointF(8, 8));
                         p.drawLine(QPointF(1, 8), QPointF(8, 1));
                     }));
    Series5 = new QLineSeries(chart);
    Series5->setObjectName(QStringLiteral("Series5"));
    Series5->setName(LC("Ряд1"));
    Series5->setColor(QColor(0, 0, 128));
    Series5->setPointsVisible(true);
    Series5->setMarkerSize(3);
    chart->addSeries(Series5);
    Series6 = new QLineSeries(chart);
    Series6->setObjectName(QStringLiteral("Series6"));
    Series6->setName(LC("Ось X"));
    chart->addSeries(Series6);
    // The colours after the chart's theme gave its own.
    Series5->setColor(QColor(0, 0, 128));
    Series6->setColor(Qt::black);

    BottomAxis = new QValueAxis(chart);
    BottomAxis->setObjectName(QStringLiteral("BottomAxis"));
    BottomAxis->setTitleText(LC("Номер анализа"));
    BottomAxis->setLabelFormat(QStringLiteral("%.0f"));
    BottomAxis->setGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
    LeftAxis = new QValueAxis(chart);
    LeftAxis->setObjectName(QStringLiteral("LeftAxis"));
    LeftAxis->setTitleText(LC("Питательность"));
    LeftAxis->setLabelFormat(QStringLiteral("%.2f"));
    // The vertical lines of the bottom axis are the whole grid, which is why acShowGrid switches
    // that axis alone.
    LeftAxis->setGridLineVisible(false);
    // Qt Charts attaches an axis to a series only when both already belong to the chart. The six
    // series share these two axes, which lets ShowCoordinates convert through Series1 in either
    // view.
    chart->addAxis(BottomAxis, Qt::AlignBottom);
    chart->addAxis(LeftAxis, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{Series1, Series2, Series3, Series4, Series5, Series6}) {
        s->attachAxis(BottomAxis);
        s->attachAxis(LeftAxis);
        connect(s, &QXYSeries::clicked, this, [this, s](const QPointF& p) { PointClicked(s, p); });
    }
    // The deviation view's lines stay out of the legend.
    for (QLegendMarker* m : chart->legend()->markers(Series5))
        m->setVisible(false);
    for (QLegendMarker* m : chart->legend()->markers(Series6))
        m->setVisible(false);
    FZone = new TShuhartZoneItem(chart, FPoints);
    // The bands are worked out from the plot area at paint time, so a change of its size needs a
    // repaint.
    connect(chart, &QChart::plotAreaChanged, this, [this] { FZone->update(); });
    BottomAxis->setRange(0, 1);
    LeftAxis->setRange(0, 1);
}

void TfmChartShuhart::MakeActions()
{
    // Stores the new action in the member passed by reference. The checked state is set before the
    // connections further down exist, so the initial states run no handler.
    const auto make = [this](QAction*& a, const char* name, const char* text, bool checkable = false,
                             bool checked = false) {
        a = new QAction(LC(text), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        a->setChecked(checked);
        a->setToolTip(a->text());
        return a;
    };
    make(acAnimate, "acAnimate", "Анимированный масштаб", true, false);
    make(acShowGrid, "acShowGrid", "Показать сетку", true, true);
    make(acShowLabel, "acShowLabel", "Показать метки", true, false);
    make(acZoomIn, "acZoomIn", "Увеличить");
    make(acZoomOut, "acZoomOut", "Уменьшить");
    make(acZoom, "acZoom", "Восстановить масштаб");
    make(acMoveLetf, "acMoveLetf", "Влево");
    make(acMoveRight, "acMoveRight", "Вправо");
    make(acMoveTop, "acMoveTop", "Вверх");
    make(acMoveBottom, "acMoveBottom", "Вниз");
    make(acMoveRestore, "acMoveRestore", "Восстановить положение");
    make(acBuildMap, "acBuildMap", "Построить карту");
    make(acInfRcp, "acInfRcp", "Соответствие анализа типу продукции");
    acInfRcp->setEnabled(false);
    make(acStaticYear, "acStaticYear", "Статистика стабильности процесса за определенный период");
    // A command whose function the environment leaves empty is hidden; the same goes for the
    // export and print commands below.
    acStaticYear->setVisible(static_cast<bool>(FEnv.OpenStatistics));
    make(acProdType, "acProdType", "Выбор рецептур для анализа");
    make(miProdType, "miProdType", "Из перечня марок комбикормов");
    make(miRcpSel, "miRcpSel", "Из архива рецептов");
    make(acMapShuhart, "acMapShuhart", "Карта Шухарта", true, true);
    make(acGraphicDeclination, "acGraphicDeclination", "Отклонение фактического значения от расчетного", true);
    // An action group is exclusive by default, so checking one view unchecks the other. View()
    // relies on this and tests just one of them.
    auto* views = new QActionGroup(this);
    views->addAction(acMapShuhart);
    views->addAction(acGraphicDeclination);
    make(acShowXY, "acShowXY", "Показать координаты", true, false);
    make(acExportWord, "acExportWord", "Экспортировать в MS Word");
    acExportWord->setVisible(static_cast<bool>(FEnv.ExportToWord));
    make(acSetParamDefault, "acSetParamDefault", "Установить значения по умолчанию");
    make(acSetFont, "acSetFont", "Настройка шрифта");
    make(acSetBkgrndColor, "acSetBkgrndColor", "Цвет фона");
    make(acSetColorGrid, "acSetColorGrid", "Цвет сетки");
    make(acPrintEx, "acPrintEx", "Печать");
    acPrintEx->setVisible(static_cast<bool>(FEnv.LoadReport));

    const auto dropDown = [this](const char* name, const char* text, QActionGroup*& group,
                                 const std::vector<std::pair<const char*, int>>& items, int checked,
                                 bool translated = true) {
        // The value of an item travels in the action's data, where the group's triggered handler
        // reads it; the text is a label. checked is the index of the item ticked at first, not its
        // value.
        auto* menu = new QMenu(LC(text), this);
        menu->setObjectName(QString::fromLatin1(name));
        group = new QActionGroup(this);
        for (size_t i = 0; i < items.size(); ++i) {
            QAction* a = menu->addAction(translated ? LC(items[i].first) : QString::fromLatin1(items[i].first));
            a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
            a->setData(items[i].second);
            a->setCheckable(true);
            a->setChecked(static_cast<int>(i) == checked);
            group->addAction(a);
        }
        return menu;
    };
    // Index 2, the dotted line, matches the pen MakeSeries gave the bottom axis.
    QMenu* gridStyle = dropDown("pmGridStyle", "Тип линии сетки", agGridStyle,
                                {{"Сплошная", int(Qt::SolidLine)},
                                 {"Штриховая", int(Qt::DashLine)},
                                 {"Пунктир", int(Qt::DotLine)},
                                 {"Штрих пунктир", int(Qt::DashDotLine)},
                                 {"Тире точка точка", int(Qt::DashDotDotLine)}},
                                2);
    QMenu* zoom = dropDown("pmZoom", "Множитель масштаба", agZoom, {{"x1", 15}, {"x2", 20}, {"x3", 30}, {"x4", 40}}, 0, false);
    QMenu* shift = dropDown("pmShift", "Приращение сдвига", agShift,
                            {{"100", 10}, {"200", 20}, {"350", 35}, {"500", 50}, {"1000", 100}}, 0, false);
    auto* viewMenu = new QMenu(LC("Задать вид графика"), this);
    viewMenu->setObjectName(QStringLiteral("pmView"));
    viewMenu->addAction(acMapShuhart);
    viewMenu->addAction(acGraphicDeclination);
    auto* prodMenu = new QMenu(this);
    prodMenu->setObjectName(QStringLiteral("pmProdType"));
    prodMenu->addAction(miProdType);
    prodMenu->addAction(miRcpSel);
    acProdType->setMenu(prodMenu);

    // Four rows of commands: moving about the chart, what it shows, where
    // it goes and its look.
    int nextRow = layout()->indexOf(tbrChart) + 1;
    // Each new toolbar goes below the one before it, starting right under tbrChart. The cast
    // relies on the window's layout being a QVBoxLayout.
    const auto row = [this, &nextRow](const char* name) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        static_cast<QVBoxLayout*>(layout())->insertWidget(nextRow++, bar);
        return bar;
    };
    tbrChart->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : {acBuildMap, acZoomIn, acZoomOut, acZoom, acMoveLetf, acMoveRight, acMoveTop, acMoveBottom,
                       acMoveRestore})
        tbrChart->addAction(a);
    tbrChart->addAction(zoom->menuAction());
    tbrChart->addAction(shift->menuAction());
    QToolBar* tbrData = row("tbrData");
    tbrData->addAction(viewMenu->menuAction());
    for (QAction* a : {acProdType, acInfRcp, acPrintEx})
        tbrData->addAction(a);
    QToolBar* tbrOut = row("tbrOut");
    for (QAction* a : {acStaticYear, acExportWord})
        tbrOut->addAction(a);
    QToolBar* tbrLook = row("tbrLook");
    // With neither command available the row would be empty, so the whole bar is hidden then.
    tbrOut->setVisible(acStaticYear->isVisible() || acExportWord->isVisible());
    for (QAction* a : {acAnimate, acShowGrid, acShowLabel, acShowXY, acSetParamDefault, acSetFont, acSetBkgrndColor,
                       acSetColorGrid})
        tbrLook->addAction(a);
    tbrData->addAction(gridStyle->menuAction());
    // widgetForAction gives null for an action the bar does not hold, and qobject_cast passes the
    // null on, so each bar can be tried with each menu.
    for (QToolBar* bar : {tbrChart, tbrData, tbrLook}) {
        for (QMenu* m : {viewMenu, gridStyle, zoom, shift})
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(m->menuAction())))
                b->setPopupMode(QToolButton::InstantPopup);
        // Clicking the button itself runs acProdType, the product list; its arrow opens the menu
        // with both choices.
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(acProdType)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    QChart* chart = Chart->chart();
    connect(acAnimate, &QAction::toggled, this, [chart](bool on) {
        chart->setAnimationOptions(on ? QChart::SeriesAnimations : QChart::NoAnimation);
    });
    connect(acShowGrid, &QAction::toggled, this, [this](bool on) { BottomAxis->setGridLineVisible(on); });
    connect(acShowLabel, &QAction::toggled, this, [this](bool on) {
        for (QXYSeries* s : std::initializer_list<QXYSeries*>{Series1, Series2, Series3, Series4, Series5, Series6}) {
            s->setPointLabelsFormat(QStringLiteral("@yPoint"));
            s->setPointLabelsVisible(on);
        }
    });
    // FkZoom is a percentage: 15 gives zoom(1.15) here and zoom(0.85) in acZoomOut. Zooming
    // changes the axis ranges and not the plot area, so the zone item has to be told to repaint.
    connect(acZoomIn, &QAction::triggered, this, [this, chart] {
        chart->zoom(1.0 + FkZoom / 100.0);
        FZone->update();
    });
    connect(acZoomOut, &QAction::triggered, this, [this, chart] {
        chart->zoom(1.0 - FkZoom / 100.0);
        FZone->update();
    });
    // zoomReset alone would bring back the ranges from before the zooming. FitAxes then works them
    // out again from the points, which also undoes scrolling.
    connect(acZoom, &QAction::triggered, this, [this, chart] {
        chart->zoomReset();
        FitAxes();
    });
    // The sign carries the direction: left and down pass the positive step, right and up the
    // negative one.
    connect(acMoveLetf, &QAction::triggered, this, [this] { HorizScroll(FkDeltaShift); });
    connect(acMoveRight, &QAction::triggered, this, [this] { HorizScroll(-FkDeltaShift); });
    connect(acMoveTop, &QAction::triggered, this, [this] { VertScroll(-FkDeltaShift); });
    connect(acMoveBottom, &QAction::triggered, this, [this] { VertScroll(FkDeltaShift); });
    connect(acMoveRestore, &QAction::triggered, this, [this] { SetAxisPos(FAxisPos); });
    connect(acBuildMap, &QAction::triggered, this, [this] { Guarded([this] { BuildMap(); }); });
    connect(acInfRcp, &QAction::triggered, this, [this] { Guarded([this] { ShowAnalysis(-1); }); });
    connect(acStaticYear, &QAction::triggered, this, [this] {
        if (FEnv.OpenStatistics)
            Guarded([this] { FEnv.OpenStatistics(this, Query()); });
    });
    connect(acProdType, &QAction::triggered, this, [this] { Guarded([this] { SelectRecipes(1); }); });
    connect(miProdType, &QAction::triggered, this, [this] { Guarded([this] { SelectRecipes(1); }); });
    connect(miRcpSel, &QAction::triggered, this, [this] { Guarded([this] { SelectRecipes(2); }); });
    // Connected to triggered, not toggled: switching the view toggles both actions of the group,
    // and toggled would build the chart twice.
    for (QAction* view : {acMapShuhart, acGraphicDeclination})
        connect(view, &QAction::triggered, this, [this] {
            ApplyViewMode();
            Guarded([this] { BuildMap(); });
        });
    connect(acShowXY, &QAction::toggled, this, [this](bool on) {
        stpCoords->setText(on ? QStringLiteral("  X: 0  Y: 0") : QString());
        stbCoords->setVisible(on);
    });
    connect(acExportWord, &QAction::triggered, this, [this] { Guarded([this] { ExportWord(); }); });
    connect(acSetParamDefault, &QAction::triggered, this, [this] { SetDefaults(); });
    connect(acSetFont, &QAction::triggered, this, [this, chart] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, chart->titleFont(), this);
        if (!ok)
            return;
        // Legend, axis labels and the left title use the smaller type: 14 points become 11, while
        // 10 and less stay as they are.
        const int s = f.pointSize() > 10 ? f.pointSize() - 3 : f.pointSize();
        QFont small = f;
        small.setPointSize(s);
        chart->setTitleFont(f);
        chart->legend()->setFont(small);
        LeftAxis->setTitleFont(small);
        BottomAxis->setTitleFont(f);
        LeftAxis->setLabelsFont(small);
        BottomAxis->setLabelsFont(small);
    });
    connect(acSetBkgrndColor, &QAction::triggered, this, [this, chart] {
        const QColor c = QColorDialog::getColor(chart->plotAreaBackgroundBrush().color(), this);
        if (!c.isValid())
            return;
        chart->setPlotAreaBackgroundBrush(c);
        chart->legend()->setBrush(c);
    });
    connect(acSetColorGrid, &QAction::triggered, this, [this] {
        const QColor c = QColorDialog::getColor(BottomAxis->gridLineColor(), this);
        if (!c.isValid())
            return;
        LeftAxis->setGridLineColor(c);
        BottomAxis->setGridLineColor(c);
    });
    connect(acPrintEx, &QAction::triggered, this, [this] { Guarded([this] { PrintChart(); }); });
    connect(agGridStyle, &QActionGroup::triggered, this, [this](QAction* a) {
        // The current pen is copied and just its style changed, so the colour and width chosen
        // earlier survive.
        QPen pen = BottomAxis->gridLinePen();
        pen.setStyle(static_cast<Qt::PenStyle>(a->data().toInt()));
        BottomAxis->setGridLinePen(pen);
    });
    connect(agZoom, &QActionGroup::triggered, this, [this](QAction* a) { FkZoom = a->data().toInt(); });
    connect(agShift, &QActionGroup::triggered, this, [this](QAction* a) { FkDeltaShift = a->data().toInt(); });
}

void TfmChartShuhart::BindSettings()
{
    // The defaults run from 1 January of this year to tomorrow. They are bound as the variables'
    // defaults and also stay in force when there is no settings store or a stored day is unusable.
    const QDate today = QDate::currentDate();
    QDate start(today.year(), 1, 1);
    QDate finish = today.addDays(1);
    int qltIndex = 0;
    if (TAbstAttributesList* vars = FEnv.Settings) {
        // The user's own: one account's period does not move another's.
        vars->BindUserVar(kVarStart, CFGVT_DOUBLE, DayNumber(start));
        vars->BindUserVar(kVarFinish, CFGVT_DOUBLE, DayNumber(finish));
        vars->BindUserVar(kVarBst, CFGVT_INT, 1);
        vars->BindUserVar(kVarQlt, CFGVT_DOUBLE, 0);
        // SaveSettings writes nothing until this is set, since the variables have to be bound
        // first.
        FSettingsBound = true;
        start = DateOfDay(vars->GetVarValues(kVarStart), start);
        finish = DateOfDay(vars->GetVarValues(kVarFinish), finish);
        FBstID = vars->GetVarValues(kVarBst).toInt();
        const double q = vars->GetVarValues(kVarQlt).toDouble();
        // A value that is not finite, is negative or is not below the number of entries falls back
        // to 0. With 5 entries, 4 is kept and 5 gives 0.
        qltIndex = std::isfinite(q) && q >= 0 && q < ChartQltCount() ? static_cast<int>(q) : 0;
    }
    {
        // Without the blockers these three calls would run SelectionChanged. The blocking ends
        // with the braces, so later changes are noticed.
        const QSignalBlocker b1(BeginDateTime), b2(EndDateTime), b3(cbQLT);
        BeginDateTime->setDate(start);
        EndDateTime->setDate(finish);
        cbQLT->setCurrentIndex(qltIndex);
    }
    // A missing source and an empty name both end in the "не задано" text.
    const QString name = FEnv.Source ? FEnv.Source->AnimalKindName(FBstID) : QString();
    pnlCurrentBeast->setText(name.isEmpty() ? LC("не задано") : name);
    pnlCurrentBeast->setToolTip(pnlCurrentBeast->text());
}

void TfmChartShuhart::SaveSettings()
{
    // closeEvent and the destructor both call this. FSaved is set before the writing, so the
    // second call does nothing even if the first one failed halfway. Catching the exceptions below
    // also keeps them from leaving the destructor.
    if (FSaved || !FSettingsBound || !FEnv.Settings)
        return;
    FSaved = true;
    TAbstAttributesList* vars = FEnv.Settings;
    try {
        vars->SetVarValues(kVarQlt, static_cast<double>(cbQLT->currentIndex()));
        vars->SetVarValues(kVarStart, DayNumber(BeginDateTime->date()));
        vars->SetVarValues(kVarFinish, DayNumber(EndDateTime->date()));
        vars->SetVarValues(kVarBst, FBstID);
        for (const QString& name : {kVarStart, kVarFinish, kVarBst, kVarQlt})
            vars->UnBindAndFlush(name);
    } catch (const std::exception&) {
        // A setting that cannot be kept does not keep the window open.
    }
}

void TfmChartShuhart::closeEvent(QCloseEvent* event)
{
    SaveSettings();
    TfmAbstChart::closeEvent(event);
}

// The selection was made for the old period or nutrient, so it is dropped. BuiltRcpSelList is left
// alone, as it describes the chart still on screen.
void TfmChartShuhart::SelectionChanged() { FShared->RcpSelList.Clear(); }

int TfmChartShuhart::QltIndex() const { return cbQLT->currentIndex(); }

TShuhartView TfmChartShuhart::View() const
{
    return acGraphicDeclination->isChecked() ? TShuhartView::Deviation : TShuhartView::ControlChart;
}

TShuhartQuery TfmChartShuhart::Query() const
{
    // The dates are those in the controls now, while the nutrient is that of the last build,
    // Fqlt_id, and not the one shown in cbQLT.
    TShuhartQuery q;
    q.BstID = FBstID;
    q.QltID = Fqlt_id;
    q.First = BeginDateTime->date();
    q.Last = EndDateTime->date();
    q.Selection = FShared->RcpSelList;
    return q;
}

void TfmChartShuhart::ApplyViewMode()
{
    const bool control = View() == TShuhartView::ControlChart;
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{Series1, Series2, Series3, Series4})
        s->setVisible(control);
    Series5->setVisible(!control);
    Series6->setVisible(!control);
    // Showing a series makes its legend marker visible again, so the markers are hidden after the
    // setVisible calls.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{Series5, Series6})
        for (QLegendMarker* m : Chart->chart()->legend()->markers(s))
            m->setVisible(false);
    // The bound belongs to the nutrient of the last build, so BuildMap has to set Fqlt_id before
    // it calls this method.
    FZone->SetBound(BoundOfQlt(Fqlt_id), control);
}

void TfmChartShuhart::BuildMap()
{
    // The old points go before the loading starts, so a failed load leaves an empty chart and not
    // one that contradicts the new title. The exception is left to the caller's Guarded.
    QChart* chart = Chart->chart();
    // Has to come before FitAxes: a reset afterwards could replace the new ranges with those from
    // before the zooming.
    chart->zoomReset();
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{Series1, Series2, Series3, Series4, Series5, Series6})
        s->clear();
    FPoints = TShuhartPoints();
    const TShuhartView view = View();
    // "Карта Шухарта. Кальций." in the language of the interface.
    chart->setTitle((view == TShuhartView::ControlChart ? LC("Карта Шухарта")
                                                         : LC("Отклонение фактического значения от расчетного")) +
                    QStringLiteral(". ") + cbQLT->currentText() + QLatin1Char('.'));
    Fqlt_id = QltIDOfChartIndex(QltIndex());

    TfmAppProgressWindow progress(this);
    progress.BeginAction(LC("Идёт загрузка графика. Пожалуйста подождите..."));
    // The start is a random 0 to 29, below the fixed steps of 55 and 80 that follow.
    progress.SetProgressTo(static_cast<int>(QRandomGenerator::global()->bounded(30)));
    FShared->QltValues = FEnv.Source->QltValues(FBstID, Fqlt_id, BeginDateTime->date(), EndDateTime->date());
    progress.SetProgressTo(55);
    const TMethodCoeffs coeffs = FEnv.Source->MethodCoeffs(Fqlt_id);
    progress.SetProgressTo(80);
    // One call gives two results: the stability figures as its return value and the points of the
    // chosen view in FPoints.
    FStabilityParam = GetStabilityParam(FShared->QltValues, coeffs, Fqlt_id, FShared->RcpSelList, view, &FPoints);
    progress.Finish();

    const auto fill = [](QXYSeries* s, const std::vector<QPointF>& points) {
        // replace swaps the list in one step; appending point by point would make the chart react
        // to each of them.
        s->replace(QList<QPointF>(points.begin(), points.end()));
    };
    fill(Series1, FPoints.Max);
    fill(Series2, FPoints.Min);
    fill(Series3, FPoints.Calc);
    fill(Series4, FPoints.Actual);
    fill(Series5, FPoints.Deviation);
    fill(Series6, FPoints.ZeroLine);
    // Needed even when the view is the same, because the nutrient may have changed and with it the
    // bound of the bands.
    ApplyViewMode();
    FitAxes();

    // With no analysis counted the panel is hidden, and the analysis list, zoom and move commands
    // are disabled.
    const bool any = FStabilityParam.CountAll != 0;
    gbStability->setVisible(any);
    acInfRcp->setEnabled(any);
    ShowStability();
    UpdateZoomActions();
    // The information list uses this copy, so it still matches the chart after a change of the
    // controls has cleared RcpSelList.
    FShared->BuiltRcpSelList = FShared->RcpSelList;
    // Taken after FitAxes, so acMoveRestore returns to the fitted ranges, not to a zoomed or
    // scrolled state.
    FAxisPos = {BottomAxis->min(), BottomAxis->max(), LeftAxis->min(), LeftAxis->max()};
    FZone->update();
}

// Values from 10 to 20 with the last point at x = 30 give 0 to 31 across and 9 to 21 upwards.
// Without points the ranges are 0 to 2 and -1 to 1.
void TfmChartShuhart::FitAxes()
{
    // The axes follow the data: one analysis more on each side, a tenth of
    // the values' span above and below (a flat or empty chart gets a unit).
    double xMax = 1, yMin = 0, yMax = 0;
    bool any = false;
    for (const std::vector<QPointF>* v : {&FPoints.Max, &FPoints.Min, &FPoints.Calc, &FPoints.Actual,
                                          &FPoints.Deviation, &FPoints.ZeroLine})
        for (const QPointF& p : *v) {
            xMax = std::max(xMax, p.x());
            // The first point sets both ends. Starting from 0 instead would stretch a chart of
            // values near 50 down to 0.
            yMin = any ? std::min(yMin, p.y()) : p.y();
            yMax = any ? std::max(yMax, p.y()) : p.y();
            any = true;
        }
    const double span = yMax - yMin;
    // A flat line has no span to take a tenth of, so its own value serves: 50 throughout gives a
    // pad of 5 and the range 45 to 55, 0 throughout a pad of 1.
    const double pad = span > 0 ? span / 10 : (yMax != 0 ? std::abs(yMax) / 10 : 1);
    BottomAxis->setRange(0, xMax + 1);
    LeftAxis->setRange(yMin - pad, yMax + pad);
    FZone->update();
}

void TfmChartShuhart::ShowStability()
{
    const TStabilityTexts texts = StabilityTexts(FStabilityParam);
    lbCountAll->setText(texts.CountAll);
    lbCountBag->setText(texts.CountBag);
    lbStability->setText(texts.Stability);
    // A grade that is neither excellent nor bad falls through to navy.
    const char* colour = texts.Grade == TStabilityGrade::Excellent ? "green"
                         : texts.Grade == TStabilityGrade::Bad     ? "red"
                                                                   : "navy";
    const QString style = QStringLiteral("color: %1;").arg(QString::fromLatin1(colour));
    lbStability->setStyleSheet(style);
    lbStabilityCaption->setStyleSheet(style);
}

void TfmChartShuhart::UpdateZoomActions()
{
    // Runs once at construction and again after each build, so the commands follow the latest
    // count.
    const bool any = FStabilityParam.CountAll != 0;
    for (QAction* a : {acZoomIn, acZoomOut, acZoom, acMoveLetf, acMoveRight, acMoveTop, acMoveBottom, acMoveRestore})
        a->setEnabled(any);
}

void TfmChartShuhart::ScrollAxis(QValueAxis* axis, double percent)
{
    // The step is applied to the range as it is now, zoomed or already scrolled, so repeated steps
    // add up.
    const TAxisRange r = ScrollAxisRange({axis->min(), axis->max()}, percent);
    axis->setRange(r.Min, r.Max);
    FZone->update();
}

void TfmChartShuhart::HorizScroll(double percent) { ScrollAxis(BottomAxis, percent); }

void TfmChartShuhart::VertScroll(double percent) { ScrollAxis(LeftAxis, percent); }

void TfmChartShuhart::SetAxisPos(const TAxisPos& pos)
{
    // The reset goes first, as it would otherwise overwrite the ranges set below. An empty or
    // reversed range is skipped, and that axis keeps what the reset gave it.
    Chart->chart()->zoomReset();
    if (pos.BottomMax > pos.BottomMin)
        BottomAxis->setRange(pos.BottomMin, pos.BottomMax);
    if (pos.LeftMax > pos.LeftMin)
        LeftAxis->setRange(pos.LeftMin, pos.LeftMax);
    FZone->update();
}

void TfmChartShuhart::PickAnimalKind()
{
    if (!FEnv.SelectAnimalKind)
        return;
    const std::optional<TAnimalKindChoice> choice = FEnv.SelectAnimalKind(this, FBstID);
    // No choice leaves kind and selection as they were. A new kind drops the selection made for
    // the old one; the chart itself changes at the next build.
    if (!choice)
        return;
    FShared->RcpSelList.Clear();
    FBstID = choice->BstID;
    pnlCurrentBeast->setText(choice->Name);
    pnlCurrentBeast->setToolTip(choice->Name);
}

int TfmChartShuhart::RunAnalyses(int selKey, int viewMode)
{
    // The dialog lives on the stack and is gone on return; its outcome stays in
    // FShared->RcpSelList. ShowAnalyses, when set, runs it in place of ExecModal, and
    // SelectRecipes compares the result with mrOk.
    TAnalysisByRcpArgs args;
    args.Source = FEnv.Source;
    args.Shared = FShared;
    args.SelKey = selKey;
    args.ViewMode = viewMode;
    args.Query = Query();
    TfmAnalysisByRcp list(args, this);
    return FEnv.ShowAnalyses ? FEnv.ShowAnalyses(list) : ExecModal(list);
}

// A number of -1 asks for the counted analyses as a whole, another number for that one.
void TfmChartShuhart::ShowAnalysis(int number) { RunAnalyses(number, -1); }

void TfmChartShuhart::SelectRecipes(int viewMode)
{
    // The rows the list marks are read again for the chosen period and
    // animal kind, with the nutrient of the last build.
    const QDate first = BeginDateTime->date();
    const QDate last = EndDateTime->date();
    // Products take their marks from QltValuesByProduct, recipes from QltValues. The load has to
    // come before RunAnalyses, because the dialog fills its rows in its constructor.
    if (viewMode == 1)
        FShared->QltValuesByProduct = FEnv.Source->QltValuesByProduct(FBstID, Fqlt_id, first, last);
    else
        FShared->QltValues = FEnv.Source->QltValues(FBstID, Fqlt_id, first, last);
    if (RunAnalyses(-1, viewMode) == mrOk)
        BuildMap();
}

void TfmChartShuhart::PointClicked(QXYSeries* series, const QPointF& point)
{
    // A click with Shift, Ctrl or another modifier held is ignored.
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier)
        return;
    // The nearest point is the one with the smallest sum of x and y distances in axis units; on a
    // tie the earlier one stays. Indexes start at 0 and analysis numbers at 1, so index 4 asks for
    // analysis 5. An empty series asks for nothing.
    const QList<QPointF> points = series->points();
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < points.size(); ++i) {
        const double d = std::abs(points[i].x() - point.x()) + std::abs(points[i].y() - point.y());
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best >= 0)
        Guarded([this, best] { ShowAnalysis(best + 1); });
}

QImage TfmChartShuhart::ChartImage(const QSize& size) const
{
    // An invalid size, such as a default QSize, means the view's own size. render keeps the
    // proportions by default, so a size of another shape leaves strips of the white fill.
    const QSize s = size.isValid() ? size : Chart->size();
    QImage image(s, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Chart->render(&painter, QRectF(QPointF(0, 0), QSizeF(s)), Chart->viewport()->rect());
    return image;
}

void TfmChartShuhart::ExportWord()
{
    if (!FEnv.ExportToWord)
        return;
    // The picture on white, without the title (the document has it), as
    // the chart is put back afterwards.
    QChart* chart = Chart->chart();
    const QString title = chart->title();
    const QBrush background = chart->backgroundBrush();
    chart->setTitle(QString());
    chart->setBackgroundBrush(Qt::white);
    QImage image;
    {
        // Runs on both ways out, so a failed rendering does not leave the chart on screen without
        // its title and background. It also runs before the exporter is called.
        const auto restore = [&] {
            chart->setTitle(title);
            chart->setBackgroundBrush(background);
        };
        try {
            image = ChartImage();
        } catch (...) {
            restore();
            throw;
        }
        restore();
    }
    FEnv.ExportToWord(this, image, title);
}

QString TfmChartShuhart::ReportValue(const QString& name) const
{
    // The texts are read from the controls and labels at the moment of asking. A name not listed
    // here gives a null string.
    if (name == QLatin1String("BegData"))
        return DateToStr(BeginDateTime->date());
    if (name == QLatin1String("EndData"))
        return DateToStr(EndDateTime->date());
    if (name == QLatin1String("Animals"))
        return pnlCurrentBeast->text();
    if (name == QLatin1String("TotalSpecimen"))
        return lbCountAll->text();
    if (name == QLatin1String("BugSpecimen"))
        return lbCountBag->text();
    if (name == QLatin1String("Stability"))
        return lbStability->text();
    return {};
}

void TfmChartShuhart::SetDefaults()
{
    acAnimate->setChecked(true);
    acShowGrid->setChecked(true);
    QChart* chart = Chart->chart();
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->legend()->setBrush(Qt::white);
    for (QActionGroup* g : {agGridStyle, agZoom, agShift}) {
        // Index 1 of the line styles is the dashed one; zoom and shift take their first items, 15
        // and 10.
        QAction* first = g->actions().value(g == agGridStyle ? 1 : 0);
        first->setChecked(true);
        // setChecked emits no triggered signal, and the handlers that apply the value listen to
        // the group's triggered, so the item has to be triggered as well.
        first->trigger();
    }
    LeftAxis->setGridLineColor(Qt::gray);
    BottomAxis->setGridLineColor(Qt::gray);
    const QFont font = this->font();
    chart->setTitleFont(font);
    chart->legend()->setFont(font);
    LeftAxis->setTitleFont(font);
    LeftAxis->setLabelsFont(font);
}

bool TfmChartShuhart::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to the base class afterwards, so nothing is consumed here. buttons() is
    // compared for equality, so the hand cursor needs the right button down alone.
    if (watched == Chart->viewport() && event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->buttons() == Qt::RightButton)
            Chart->viewport()->setCursor(Qt::PointingHandCursor);
        if (acShowXY->isChecked())
            ShowCoordinates(e->position().toPoint());
    }
    return TfmAbstChart::eventFilter(watched, event);
}

void TfmChartShuhart::ShowCoordinates(const QPoint& pos)
{
    QChart* chart = Chart->chart();
    // The position goes from viewport to scene, then to the chart and at last to axis values.
    // Outside the plot area the values shown last stay.
    const QPointF scenePos = Chart->mapToScene(pos);
    const QPointF at = chart->mapFromScene(scenePos);
    if (!chart->plotArea().contains(at))
        return;
    const QPointF value = chart->mapToValue(at, Series1);
    stpCoords->setText(QStringLiteral("  X: ") + FormatFloat(QStringLiteral("#,##0"), value.x()) +
                       QStringLiteral("  Y: ") + FormatFloat(QStringLiteral("#,##0.##"), value.y()));
}
