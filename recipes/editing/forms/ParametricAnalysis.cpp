/*
 * Sweeps one nutrient or raw material of a recipe over a range of values and shows the resulting
 * points as a table, a chart and the recipe behind the chosen point. The base window holds the
 * controls and the run: FillChart fills the list and the range boxes, MakeAnalysys checks the
 * range, and the derived window's RunAnalysys calculates and draws. A run leaves its points in
 * FRows and their recipes in FRcpList; both must be filled before the table gets its rows, because
 * a change of row looks the recipe up by ParamValueOfRow. The entry functions at the end refuse a
 * recipe that is not calculated.
 */
#include "recipes/editing/forms/ParametricAnalysis.h"

#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/raw/Prod.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScreenCursor.h"
#include "platform/grid/ResultsGrid.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor MoneyGreen(192, 220, 192);
const QColor Red(255, 0, 0);

// The range boxes are filled through this, so a bound of 0.126 is shown, and then swept, as 0.13.
QString Num(double v) { return QLocale().toString(v, 'f', 2); }

// Tries the user's locale first, then the plain form with a dot. Under a Russian locale "2,5"
// passes at once, while "2.5" fails there and is taken by the second attempt. On false the value
// is of no use.
bool ReadNumber(const QLineEdit& edit, double& value)
{
    bool ok = false;
    QString text = edit.text().trimmed();
    value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

const QString NumberFormat = QStringLiteral("#,##0.00");

TResultsGrid* NewTable(QWidget* parent, const QString& name)
{
    auto* table = new TResultsGrid(parent);
    table->setObjectName(name);
    return table;
}

// A value shown only where the sweep found a recipe.
QVariant Shown(bool visible, double value) { return visible ? QVariant(value) : QVariant(); }

// Presentation mode means bold and large, otherwise everything is 8 point and regular. It walks
// the axes the chart has at that moment, so a run calls it after adding its new axes; called
// earlier, they would keep the default fonts.
void SetFonts(QChart& chart, bool presentation)
{
    const auto font = [&](int size) {
        QFont f = chart.titleFont();
        f.setBold(presentation);
        f.setPointSize(presentation ? size : 8);
        return f;
    };
    chart.setTitleFont(font(16));
    const auto axes = chart.axes();
    for (QAbstractAxis* axis : axes) {
        const bool bottom = axis->orientation() == Qt::Horizontal;
        axis->setTitleFont(font(bottom ? 26 : 16));
        axis->setLabelsFont(font(bottom ? 20 : 16));
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The base window

TfmAbstParametricAnalysys::TfmAbstParametricAnalysys(TMixedFeedRcpData& rcp, QWidget* parent)
    : TfmAbstChart(parent), FRcp(rcp)
{
    setObjectName(QStringLiteral("fmAbstParametricAnalysys"));
    tbRun = new QToolButton(tbrChart);
    tbRun->setObjectName(QStringLiteral("tbRun"));
    tbRun->setText(LC("Рассчитать"));
    tbRun->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    tbPresentationMode = new QToolButton(tbrChart);
    tbPresentationMode->setObjectName(QStringLiteral("tbPresentationMode"));
    tbPresentationMode->setText(LC("Презентационный режим"));
    tbPresentationMode->setCheckable(true);
    tbSaveChart = new QToolButton(tbrChart);
    tbSaveChart->setObjectName(QStringLiteral("tbSaveChart"));
    tbSaveChart->setText(LC("Сохранить график в файл"));
    tbSaveChart->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    // The run button goes before the first action of the toolbar; on an empty toolbar value(0) is
    // null and Qt simply appends it.
    tbrChart->insertWidget(tbrChart->actions().value(0), tbRun);
    tbrChart->addWidget(tbPresentationMode);
    tbrChart->addWidget(tbSaveChart);

    auto* options = new QHBoxLayout(pnlOptions);
    options->setContentsMargins(6, 4, 6, 4);
    lblParameterObjectName = new QLabel(LC("Вид сырья:"), pnlOptions);
    lblParameterObjectName->setObjectName(QStringLiteral("lblParameterObjectName"));
    cbParameterObjectList = new QComboBox(pnlOptions);
    cbParameterObjectList->setObjectName(QStringLiteral("cbParameterObjectList"));
    cbParameterObjectList->setMaxVisibleItems(16);
    cbParameterObjectList->setMinimumWidth(260);
    options->addWidget(lblParameterObjectName);
    options->addWidget(cbParameterObjectList);
    const auto edit = [&](const char* name, const QString& caption) {
        auto* label = new QLabel(caption, pnlOptions);
        auto* e = new QLineEdit(pnlOptions);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(90);
        e->setMaximumWidth(120);
        label->setBuddy(e);
        options->addWidget(label);
        options->addWidget(e);
        // Enter in any of the three boxes runs the sweep with what is typed, without resetting the
        // range as a change of object or tab does.
        connect(e, &QLineEdit::returnPressed, this, [this] { MakeAnalysys(); });
        return e;
    };
    edMinBound = edit("edMinBound", LC("Мин:"));
    edMaxBound = edit("edMaxBound", LC("Макс:"));
    edStep = edit("edStep", LC("Шаг:"));
    options->addStretch(1);

    tcAnalysysType = new QTabBar(pnlTop);
    tcAnalysysType->setObjectName(QStringLiteral("tcAnalysysType"));
    pnlTop->layout()->addWidget(tcAnalysysType);

    pnlValues = new QSplitter(Qt::Horizontal, pnlMain);
    pnlValues->setObjectName(QStringLiteral("pnlValues"));
    dgrValues = NewTable(pnlValues, QStringLiteral("dgrValues"));
    dgrRecipe = NewTable(pnlValues, QStringLiteral("dgrRecipe"));
    dgrRecipe->SetColumns({{QStringLiteral("RawName"), LC("Наименование"), ftWideString},
                           {QStringLiteral("RawPct"), LC("% ввода"), ftFloat, NumberFormat}});
    static_cast<QSplitter*>(pnlValues)->setStretchFactor(0, 3);
    static_cast<QSplitter*>(pnlValues)->setStretchFactor(1, 2);
    pnlValues->setMinimumHeight(180);
    pnlMain->layout()->addWidget(pnlValues);

    Chart->setChart(new QChart);
    Chart->chart()->legend()->setVisible(false);

    connect(tbRun, &QToolButton::clicked, this, [this] { MakeAnalysys(); });
    connect(tbPresentationMode, &QToolButton::clicked, this, [this] { tbPresentationModeClick(); });
    connect(tbSaveChart, &QToolButton::clicked, this, [this] { tbSaveChartClick(); });
    // Until FillChart raises FShowing a change of the list is ignored. Afterwards another object
    // gets its own default range before the run, so bounds typed for the previous one are not
    // carried over.
    connect(cbParameterObjectList, &QComboBox::currentIndexChanged, this, [this] {
        if (!FShowing)
            return;
        FixupRange();
        MakeAnalysys();
    });
    // The first tab added becomes current and emits this signal while the derived constructor is
    // still running; FShowing keeps that from starting a sweep. The comparison with
    // FOldAnalysysType drops a signal for the tab already analysed.
    connect(tcAnalysysType, &QTabBar::currentChanged, this, [this](int tab) {
        if (!FShowing || tab == FOldAnalysysType)
            return;
        FOldAnalysysType = tab;
        FixupRange();
        MakeAnalysys();
    });
    dgrValues->OnRowChanged = [this](int row) { ShowPointRecipe(row); };
    TranslateForm(this);
}

TfmAbstParametricAnalysys::~TfmAbstParametricAnalysys() = default;

// True only when the dialog ends with mrOk, which the nutrient window sets in ApplyParamValue;
// closing it in another way gives false.
bool TfmAbstParametricAnalysys::PerformAnalysys()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    return ExecModal(*this) == mrOk;
}

// The order matters: the default range depends on the selected object and, for a raw, on the tab,
// so both are set before FixupRange.
void TfmAbstParametricAnalysys::FillChart()
{
    tcAnalysysType->setCurrentIndex(0);
    FillComboBox();
    FixupRange();
    // Raised only now, so that setting the tab and the list above does not start runs of its own;
    // the single first run follows.
    FShowing = true;
    MakeAnalysys();
    FOldAnalysysType = tcAnalysysType->currentIndex();
}

// The text number wins when the document has one; otherwise the numeric one is used. It goes into
// the window titles and the suggested file name.
QString TfmAbstParametricAnalysys::RcpNumber() const
{
    return !FRcp.Doc().STRNUM.isEmpty() ? FRcp.Doc().STRNUM : QString::number(FRcp.Header().DOC_NUM());
}

QString TfmAbstParametricAnalysys::CurrencyShortName() const
{
    return FRcp.Context().Settings().CurrencyShortName;
}

// Stops at the first box that is not a number, names its text and puts the focus there. On false
// the range may be partly filled and must not be used.
bool TfmAbstParametricAnalysys::ReadRange(TSweepRange& range)
{
    for (QLineEdit* e : {edMinBound, edMaxBound, edStep}) {
        double v = 0;
        if (!ReadNumber(*e, v)) {
            AppMessageBox(Fmt(LC("\"%s\" не является числом."), e->text()), CONFMSG_ERROR);
            e->setFocus();
            return false;
        }
        (e == edMinBound ? range.Min : e == edMaxBound ? range.Max : range.Step) = v;
    }
    return true;
}

void TfmAbstParametricAnalysys::ShowRange(const TSweepRange& range)
{
    edMinBound->setText(Num(range.Min));
    edMaxBound->setText(Num(range.Max));
    // The step keeps up to six significant digits instead of two decimals: a step of 0.0125 would
    // otherwise be read back as a different one.
    edStep->setText(QLocale().toString(range.Step, 'g', 6));
}

// All ways to start a sweep meet here: the button, Enter, another object or tab, and the first
// showing. An empty list ends it quietly, which is what lets RunAnalysys use the selected object
// without checking it for null.
void TfmAbstParametricAnalysys::MakeAnalysys()
{
    TSweepRange range;
    if (cbParameterObjectList->currentIndex() < 0 || !ReadRange(range))
        return;
    if (range.Min == range.Max) {
        AppMessageBox(LC("Минимальная и максимальная границы анализа должны отличаться!"), CONFMSG_ERROR);
        return;
    }
    if (range.Min > range.Max)
        return;
    try {
        range.Points(); // refuses a step of 0 or less, or an endless one, before anything runs
        // The scope ends with the try block, so the wait cursor is already gone when the handler
        // shows its message.
        const auto hourGlass = HourGlassScope();
        // The sweep works on copies: the recipe stays as it is.
        RunAnalysys(range);
    } catch (const EInputRefused& e) {
        AppMessageBox(e.Message(), CONFMSG_ERROR);
        return;
    }
    // Reached only after a completed run; it puts the table on the first point, whose recipe then
    // fills the right-hand grid.
    SelectValueRow(0);
}

// Columns are numbers with two decimals, except the one at textColumn, which holds words such as
// the yes or no of the raw sweep. The order of the fields must match the order of values in the
// rows passed to SetRows.
void TfmAbstParametricAnalysys::SetValueColumns(const QStringList& fields, const QStringList& headers, int textColumn)
{
    std::vector<TResultsGrid::TColumn> columns;
    for (int c = 0; c < fields.size(); ++c)
        columns.push_back(c == textColumn ? TResultsGrid::TColumn{fields[c], headers.value(c), ftWideString}
                                          : TResultsGrid::TColumn{fields[c], headers.value(c), ftFloat, NumberFormat});
    dgrValues->SetColumns(columns);
}

void TfmAbstParametricAnalysys::SelectValueRow(int row)
{
    dgrValues->SetCurrentRow(row);
}

// A negative row means that the click met no point. The row is selected before applying because
// ApplyParamValue takes its value from the table's current row, not from an argument.
void TfmAbstParametricAnalysys::LocateClickedPoint(int row, bool doubleClick)
{
    if (row < 0)
        return;
    SelectValueRow(row);
    if (doubleClick)
        ApplyParamValue();
}

// Fills the right-hand grid with the recipe of a table row, or empties it when the row is negative
// or the sweep kept no recipe for that value. The raw chosen before is found again by name, so the
// user can walk through the points and watch one ingredient; if it is absent from the new point,
// the first line is chosen.
void TfmAbstParametricAnalysys::ShowPointRecipe(int row)
{
    // Read before SetRows replaces the lines, since afterwards the old selection could not be
    // told.
    const QString selected = dgrRecipe->CellText(dgrRecipe->CurrentRow(), 0);
    const TParametricRcp* found = row < 0 ? nullptr : FRcpList.ByParamValue(ParamValueOfRow(row));
    // Sorting is done on a copy, so the stored recipe keeps its own order.
    std::vector<TParametricRaw> raws = found ? found->Raws : std::vector<TParametricRaw>{};
    std::stable_sort(raws.begin(), raws.end(),
                     [](const TParametricRaw& a, const TParametricRaw& b) { return a.SequenceID < b.SequenceID; });
    std::vector<std::vector<QVariant>> rows;
    int again = 0;
    for (const TParametricRaw& raw : raws) {
        if (raw.RawName == selected)
            again = static_cast<int>(rows.size());
        rows.push_back({raw.RawName, raw.RawPct});
    }
    dgrRecipe->SetRows(std::move(rows));
    dgrRecipe->SetCurrentRow(again);
}

// Only hides the tables and changes the fonts; the points are not calculated again.
void TfmAbstParametricAnalysys::tbPresentationModeClick()
{
    const bool presentation = tbPresentationMode->isChecked();
    pnlValues->setVisible(!presentation);
    SetFonts(*Chart->chart(), presentation);
}

void TfmAbstParametricAnalysys::tbSaveChartClick()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = RcpNumber() + QLatin1Char('_') + cbParameterObjectList->currentText();
    // Characters that file systems refuse become underscores: the number "12/3" gives a name
    // starting with "12_3_" and not a subfolder "12".
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    const QString file = QFileDialog::getSaveFileName(this, LC("Выберите файл для сохранения графика"),
                                                      QDir(folder).filePath(name + QStringLiteral(".bmp")),
                                                      LC("Файлы BMP (*.bmp);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    // Saves the chart as it is on screen, with its current size and fonts, so presentation mode
    // shows in the picture. The format is BMP whatever extension the user typed.
    if (!Chart->grab().save(file, "BMP"))
        AppMessageBox(Fmt(LC("Не удалось записать файл %s"), file), CONFMSG_ERROR);
}

// ---------------------------------------------------------------------------
// The nutrient sweep

TfmQltParametricAnalysys::TfmQltParametricAnalysys(TMixedFeedRcpData& rcp, int qltID, QWidget* parent)
    : TfmAbstParametricAnalysys(rcp, parent), FQltID(qltID)
{
    setObjectName(QStringLiteral("fmQltParametricAnalysys"));
    lblParameterObjectName->setText(LC("Показатель питательности :"));
    cbxBalancedQlt = new QCheckBox(LC("Только балансируемые показатели"), pnlOptions);
    cbxBalancedQlt->setObjectName(QStringLiteral("cbxBalancedQlt"));
    cbxBalancedQlt->setChecked(true);
    // Position 2 is right after the caption and the list, before the range boxes the base
    // constructor has added.
    static_cast<QHBoxLayout*>(pnlOptions->layout())->insertWidget(2, cbxBalancedQlt);
    // Only the feed price has a source in the sweep: the other kinds stay hidden.
    for (const char* tab : {"Стоимость корма", "Стоимость кормодня", "Себестоимость яйца", "Критическая продуктивность"})
        tcAnalysysType->addTab(LC(tab));
    tcAnalysysType->setVisible(false);
    // Connected after the box was ticked, so the initial tick runs nothing. FillComboBox blocks
    // the list's signals, which is why the range and the run are called here by hand.
    connect(cbxBalancedQlt, &QCheckBox::toggled, this, [this] {
        FillComboBox();
        FixupRange();
        MakeAnalysys();
    });
}

// The list's index is also the index in FItems; FillComboBox fills both together and in the same
// order. Null when nothing is selected.
TRcpQlt* TfmQltParametricAnalysys::SelectedQlt() const
{
    const int i = cbParameterObjectList->currentIndex();
    return i >= 0 && i < static_cast<int>(FItems.size()) ? FItems[i] : nullptr;
}

// Remembers the current nutrient before clearing, so switching the filter keeps it if the new list
// has it; otherwise the first one is taken. An empty list gets index -1, at which MakeAnalysys
// stops.
void TfmQltParametricAnalysys::FillComboBox()
{
    if (TRcpQlt* current = SelectedQlt())
        FQltID = current->QltID();
    // Clearing and adding items changes the current index; without the blocker each change would
    // start a sweep on a half-filled list.
    const QSignalBlocker block(cbParameterObjectList);
    cbParameterObjectList->clear();
    FItems.clear();
    if (cbxBalancedQlt->isChecked())
        FItems = Rcp().BalancedQltList();
    else
        for (const auto& q : Rcp().QltList())
            FItems.push_back(q.get());
    int selected = 0;
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
        cbParameterObjectList->addItem(FItems[i]->QltName());
        if (FItems[i]->QltID() == FQltID)
            selected = i;
    }
    cbParameterObjectList->setCurrentIndex(FItems.empty() ? -1 : selected);
}

void TfmQltParametricAnalysys::FixupRange()
{
    TRcpQlt* q = SelectedQlt();
    if (!q)
        return;
    // The recipe's limits are the product's norm as the recipe took it.
    FNormValue = QltNormValue(q->QltMin(), q->QltMax());
    ShowRange(DefaultQltRange(*q));
}

void TfmQltParametricAnalysys::RunAnalysys(const TSweepRange& range)
{
    TRcpQlt* q = SelectedQlt();
    setWindowTitle(Fmt(LC("Параметрический анализ качества, рецепт № %s"), RcpNumber()));
    // Replaces both the points and their recipes, and comes before SetRows below because
    // ShowPointRecipe reads the two together.
    FRows = CalcQltParametricAnalysis(Rcp(), *q, range, FRcpList);
    const QString tab = tcAnalysysType->tabText(0);
    // The feed consumption is the recipe's own figure (a bird's daily
    // intake): a recipe without one would show 0 in every row.
    const bool consumption = Rcp().FeedConsumption() != 0;
    QStringList fields{QStringLiteral("ParamValue"), QStringLiteral("FeedPrice")};
    QStringList headers{q->QltShortName() + QStringLiteral(", ") + q->MeasureName(), tab};
    if (consumption) {
        fields << QStringLiteral("FeedConsumption");
        headers << LC("Расход корма");
    }
    SetValueColumns(fields, headers);
    std::vector<std::vector<QVariant>> values;
    QChart* chart = Chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(Fmt(LC("Параметрический анализ показателя: %s"), q->QltName()));
    auto* series = new QBarSeries;
    auto* set = new QBarSet(tab);
    set->setSelectedColor(MoneyGreen);
    QStringList categories;
    std::vector<int> barRows;
    double low = 1e32, high = 0;
    for (int r = 0; r < static_cast<int>(FRows.size()); ++r) {
        const TQltSweepRow& row = FRows[r];
        values.push_back({row.ParamValue, Shown(row.Visible, row.FeedPrice)});
        if (consumption)
            values.back().push_back(Shown(row.Visible, row.FeedConsumption));
        if (!row.Visible)
            continue;
        set->append(row.FeedPrice);
        categories << Num(row.ParamValue);
        // The bar has just been appended and barRows not yet extended, so its size is the index of
        // this bar. A norm of 0 counts as no norm and marks nothing.
        if (FNormValue != 0 && FloatsEqualWithinPercent(row.ParamValue, FNormValue, 1))
            set->selectBar(static_cast<int>(barRows.size()));
        // Points without a recipe have a table row but no bar, so the two indexes drift apart.
        // With rows 0 to 3 and row 1 not visible, barRows is 0, 2, 3, and a click on bar 1 leads
        // to row 2.
        barRows.push_back(r);
        low = std::min(low, row.FeedPrice);
        high = std::max(high, row.FeedPrice);
    }
    dgrValues->SetRows(std::move(values));
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(q->QltShortName() + QStringLiteral(", ") + q->MeasureName());
    auto* y = new QValueAxis;
    y->setTitleText(tab);
    // The axis starts near the lowest price instead of 0, so small differences can be seen: prices
    // from 155 to 160 give an axis from 151 to 162. With no bar at all, low is still 1e32 and the
    // range is left alone.
    if (!barRows.empty())
        y->setRange(std::floor(low * 0.98), std::ceil(high * 1.01));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    SetFonts(*chart, tbPresentationMode->isChecked());
    // The handlers keep their own copy of barRows, so a click is matched to the run that drew this
    // bar set. A single click only selects the point; a double click also applies it and closes
    // the window.
    connect(set, &QBarSet::clicked, this, [this, barRows](int i) { LocateClickedPoint(barRows.at(i), false); });
    connect(set, &QBarSet::doubleClicked, this, [this, barRows](int i) { LocateClickedPoint(barRows.at(i), true); });
}

double TfmQltParametricAnalysys::ParamValueOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(FRows.size()) ? FRows[row].ParamValue : 0;
}

// Turns the table's current point into the nutrient's limits: its value becomes the minimum and
// the maximum lies 5 percent higher, rounded to two decimals, so 20 gives 20 to 21.
void TfmQltParametricAnalysys::ApplyParamValue()
{
    TRcpQlt* q = SelectedQlt();
    const int row = dgrValues->CurrentRow();
    if (!q || row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    const double min = FRows[row].ParamValue;
    const double max = RoundToDigits(AddPercent(min, 5), 2);
    // With a callback the caller decides how the limits are written; without one they go straight
    // into the recipe. This is the one place in these windows where the swept recipe itself is
    // changed.
    if (FApplyLevel) {
        FApplyLevel(*q, min, max);
    } else {
        q->SetQltMin(min);
        q->SetQltMax(max);
    }
    done(mrOk);
}

// ---------------------------------------------------------------------------
// The raw sweep

TfmRawParametricAnalysys::TfmRawParametricAnalysys(TMixedFeedRcpData& rcp, int rawID, QWidget* parent)
    : TfmAbstParametricAnalysys(rcp, parent), FRawID(rawID)
{
    setObjectName(QStringLiteral("fmRawParametricAnalysys"));
    // The tab index is cast to TRawSweepKind, so the tabs must stand in the order of its values;
    // swapped, each caption would stand over the other sweep.
    tcAnalysysType->addTab(LC("% ввода компонента от цены"));
    tcAnalysysType->addTab(LC("Цена корма от % ввода"));
}

TRcpRaw* TfmRawParametricAnalysys::SelectedRaw() const
{
    const int i = cbParameterObjectList->currentIndex();
    return i >= 0 && i < static_cast<int>(FItems.size()) ? FItems[i] : nullptr;
}

void TfmRawParametricAnalysys::FillComboBox()
{
    const QSignalBlocker block(cbParameterObjectList);
    cbParameterObjectList->clear();
    FItems.clear();
    // Only lines that pass NotExcludedRaw are offered. FItems borrows pointers to the recipe's own
    // lines, so they hold only as long as those lines do.
    for (const auto& line : Rcp().RawList())
        if (TAbstRcpData::NotExcludedRaw(line->RawID()))
            FItems.push_back(line.get());
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TRcpRaw* a, const TRcpRaw* b) { return a->RcpRawSequenceID() < b->RcpRawSequenceID(); });
    int selected = 0;
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
        cbParameterObjectList->addItem(FItems[i]->RawName());
        if (FItems[i]->RawID() == FRawID)
            selected = i;
    }
    cbParameterObjectList->setCurrentIndex(FItems.empty() ? -1 : selected);
}

// Called for another raw and for another tab, since price and percentage have different default
// ranges. The recipe's own price and percentage are kept here for marking the present point on the
// curve.
void TfmRawParametricAnalysys::FixupRange()
{
    TRcpRaw* raw = SelectedRaw();
    if (!raw)
        return;
    FDefaultRawPrice = raw->RawPrice();
    FDefaultRawPct = raw->RawPct();
    ShowRange(DefaultRawRange(*raw, static_cast<TRawSweepKind>(tcAnalysysType->currentIndex())));
}

void TfmRawParametricAnalysys::RunAnalysys(const TSweepRange& given)
{
    TRcpRaw* raw = SelectedRaw();
    TSweepRange range = given;
    if (range.Step == 0) {
        range.Step = (range.Max - range.Min) / 40;
        ShowRange(range);
    }
    // Remembered so that a later filling of the list finds this raw again.
    FRawID = raw->RawID();
    setWindowTitle(Fmt(LC("Параметрический анализ ингредиента, рецепт № %s"), RcpNumber()));
    const auto kind = static_cast<TRawSweepKind>(tcAnalysysType->currentIndex());
    FRows = CalcRawParametricAnalysis(Rcp(), kind, *raw, range, FRcpList);
    const QString currency = CurrencyShortName();
    // The 3 makes the last column, the yes or no, a text column.
    SetValueColumns({QStringLiteral("ParamValue"), QStringLiteral("RawPrice"), QStringLiteral("FeedPrice"),
                     QStringLiteral("IsOptimalRecipe")},
                    {LC("% ввода"), LC("Цена компонента"), LC("Стоимость корма"), LC("Оптимальный")}, 3);
    std::vector<std::vector<QVariant>> values;
    QChart* chart = Chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    // Stays empty when the dictionary or the product is missing; the title is then drawn without a
    // product name.
    QString product;
    if (TProdDct* products = Rcp().Context().ProdDct())
        if (TProd* prod = products->GetByID(Rcp().Header().ProdID()))
            product = prod->Name();
    chart->setTitle(Fmt(LC("Рецепт: %s %s Параметрический анализ ингредиента: %s"), RcpNumber(), product, raw->RawName()));
    auto* series = new QLineSeries;
    series->setPointsVisible(true);
    auto* marked = new QScatterSeries;
    marked->setColor(MoneyGreen);
    marked->setMarkerSize(12);
    auto* failed = new QScatterSeries;
    failed->setColor(Red);
    failed->setMarkerSize(10);
    // The recipe's present value on the x axis: a price in the price sweep, a percentage in the
    // other.
    const double current = kind == rskPrice ? FDefaultRawPrice : FDefaultRawPct;
    double previousX = -1e32;
    int zeros = 0;
    bool drawn = false;
    double low = 1e32, high = -1e32;
    std::vector<int> pointRows;
    for (int r = 0; r < static_cast<int>(FRows.size()); ++r) {
        const TRawSweepRow& row = FRows[r];
        // The price is shown in every row, because it is known even where the sweep found no
        // recipe; the percentage and the feed price are blank there.
        values.push_back({Shown(row.Visible, row.ParamValue), row.RawPrice, Shown(row.Visible, row.FeedPrice),
                          row.IsOptimalRecipe ? LC("да") : LC("нет")});
        const double x = kind == rskPrice ? row.RawPrice : row.ParamValue;
        const double y = kind == rskPrice ? row.ParamValue : row.FeedPrice;
        // The previous x is taken over before any row is skipped, so it belongs to the preceding
        // row of the table even if that one was not drawn.
        const double before = previousX;
        previousX = x;
        if (!row.Visible || drawn)
            continue;
        if (y == 0)
            ++zeros;
        // The curve ends a few points after the raw left the recipe; the
        // table goes on to the end of the range.
        if (kind == rskPrice && x > current && zeros > 4) {
            drawn = true;
            continue;
        }
        series->append(x, y);
        pointRows.push_back(r);
        low = std::min(low, y);
        high = std::max(high, y);
        // Marks the present state of the recipe. When no point falls close to it, the first one
        // beyond it is taken: with a present value of 10.5 and points at 10 and 11, the one at 11
        // is marked.
        if (FloatsEqualWithinPercent(x, current, 1) || (x > current && before < current))
            marked->append(x, y);
        if (!row.IsOptimalRecipe)
            failed->append(x, y);
    }
    dgrValues->SetRows(std::move(values));
    // The line is added first, so the marks and the red points lie on top of it.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{series, marked, failed})
        chart->addSeries(s);
    auto* x = new QValueAxis;
    x->setRange(range.Min, range.Max);
    x->setTitleText(kind == rskPrice ? Fmt(LC("Цена компонента, %s"), currency) : LC("% ввода компонента"));
    auto* y = new QValueAxis;
    y->setTitleText(kind == rskPrice ? LC("% ввода компонента") : Fmt(LC("Стоимость корма, %s"), currency));
    // The added 0.01 keeps the axis from collapsing when all drawn values are 0: it then runs from
    // 0 to 1.
    if (!pointRows.empty())
        y->setRange(std::floor(low * 0.98), std::ceil(high * 1.02 + 0.01));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{series, marked, failed}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    SetFonts(*chart, tbPresentationMode->isChecked());
    // The chart reports a click as a coordinate, not as a point number. The point nearest along x
    // is taken and pointRows turns it into its table row; with x at 1, 2 and 3, a click at 2.3
    // gives the second point. Without points the result is -1, which LocateClickedPoint ignores.
    const auto nearest = [pointRows, series](const QPointF& p) {
        int best = -1;
        double distance = 1e300;
        for (int i = 0; i < series->count(); ++i)
            if (const double d = std::fabs(series->at(i).x() - p.x()); d < distance) {
                distance = d;
                best = pointRows.at(i);
            }
        return best;
    };
    connect(series, &QLineSeries::clicked, this, [this, nearest](const QPointF& p) { LocateClickedPoint(nearest(p), false); });
}

// Gives the swept value, which is the key of the recipes in FRcpList: the price in the price
// sweep, where the percentage is the result, and the percentage in the other.
double TfmRawParametricAnalysys::ParamValueOfRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return 0;
    return tcAnalysysType->currentIndex() == rskPrice ? FRows[row].RawPrice : FRows[row].ParamValue;
}

// ---------------------------------------------------------------------------
// The entries

namespace {

bool CheckCalculated(const TMixedFeedRcpData& rcp)
{
    if (rcp.Calc().isCalculated())
        return true;
    AppMessageBox(LC("Рецепт не рассчитан!"), CONFMSG_ERROR);
    return false;
}

} // namespace

// Returns true only when a point was applied. The callback is handed over before the window runs,
// since ApplyParamValue needs it while the dialog is open.
bool ShowQltParametricAnalysis(TMixedFeedRcpData& rcp, int qltID, QWidget* parent, TQltLevelApply apply)
{
    if (!CheckCalculated(rcp))
        return false;
    TfmQltParametricAnalysys window(rcp, qltID, parent);
    window.SetApplyLevel(std::move(apply));
    return window.PerformAnalysys();
}

bool ShowRawParametricAnalysis(TMixedFeedRcpData& rcp, int rawID, QWidget* parent)
{
    if (!CheckCalculated(rcp))
        return false;
    TfmRawParametricAnalysys window(rcp, rawID, parent);
    return window.PerformAnalysys();
}
