/*
 * Draws a recipe's figures in two chart windows, the second with a table of the same rows under
 * its pie. TRcpChartViews puts the recipe's address and the display options into a TParamStore and
 * opens the window with it; FillChart reads them back from Params, starts a new chart and keeps
 * the drawn values for the accessors. In the mix window a change of nutrient or of the filter runs
 * through cbQltChange, which stores the nutrient's ID and calls FillChart again. The combo box and
 * FQltMap are filled in the same order, so an index into one is valid in the other.
 */
#include "recipes/editing/forms/RcpCharts.h"

#include "core/ParamStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQlt.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPieSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>

namespace {

// Gives null when no "Rcp" was passed; the callers then leave their chart and rows empty.
TAbstRcpData* RcpOf(const TParamStore& params)
{
    return params.CheckExists(QStringLiteral("Rcp")) ? params.GetObjectVar<TAbstRcpData>(QStringLiteral("Rcp")) : nullptr;
}

// Without a "Caption" the window keeps the title it has.
void TakeCaption(QWidget& window, const TParamStore& params)
{
    if (params.CheckExists(QStringLiteral("Caption")))
        window.setWindowTitle(params.GetVar(QStringLiteral("Caption")).toString());
}

// Each fill begins on an empty chart, so series and axes of an earlier fill never mix with the new
// ones.
QChart* FreshChart(QChartView& view)
{
    auto* chart = new QChart;
    view.setChart(chart);
    return chart;
}

} // namespace

// ---------------------------------------------------------------------------

TfmBalanceChart::TfmBalanceChart(QWidget* parent) : TfmAbstChart(parent)
{
    setObjectName(QStringLiteral("fmBalanceChart"));
    resize(900, 560);
}

void TfmBalanceChart::FillChart()
{
    TakeCaption(*this, Params);
    TAbstRcpData* rcp = RcpOf(Params);
    QChart* chart = FreshChart(*Chart);
    chart->legend()->setVisible(false);
    // Cleared before the test for a recipe, so Bars() is empty when there is none and not left
    // from an earlier fill.
    FBars.clear();
    if (!rcp)
        return;
    auto* series = new QBarSeries;
    QStringList labels;
    std::vector<QBarSet*> sets;
    const std::vector<TRcpQlt*>& balanced = rcp->BalancedQltList();
    // One set per nutrient, each a bar of its own colour at its own place.
    for (size_t i = 0; i < balanced.size(); ++i) {
        const TRcpQlt* q = balanced[i];
        // The value is multiplied by BaseToCurrent() before it is set against the limits, while
        // the limits are passed as they are.
        const double bar = BalanceBarValue(q->QltMin(), q->QltMax(), q->Value() * q->BaseToCurrent());
        FBars.push_back(bar);
        labels << q->QltName().left(15);
    }
    auto* set = new QBarSet(QStringLiteral("Bar"));
    for (const double bar : FBars)
        set->append(bar);
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setLabelsAngle(-60);
    auto* y = new QValueAxis;
    if (!FBars.empty()) {
        const auto [low, high] = std::minmax_element(FBars.begin(), FBars.end());
        // Leaves a tenth of headroom beyond the extreme bars and keeps zero in view: bars of -20
        // and 50 give an axis from -22 to 55, bars of 10 and 50 one from 0 to 55. The enclosing
        // test matters because minmax_element on an empty list returns end iterators, which must
        // not be read.
        y->setRange(std::min(0.0, *low * 1.1), std::max(0.0, *high * 1.1));
    }
    // An axis has to belong to the chart before a series can be attached to it, so both are added
    // first.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

// ---------------------------------------------------------------------------

TfmMixedFeedChart::TfmMixedFeedChart(QWidget* parent) : TfmAbstChart(parent)
{
    setObjectName(QStringLiteral("fmMixedFeedChart"));
    resize(900, 600);
    auto* options = new QHBoxLayout(pnlOptions);
    options->setContentsMargins(6, 4, 6, 4);
    lblQlt = new QLabel(LC("Показатель питательности:"), pnlOptions);
    lblQlt->setObjectName(QStringLiteral("lblQlt"));
    cbQlt = new QComboBox(pnlOptions);
    cbQlt->setObjectName(QStringLiteral("cbQlt"));
    cbQlt->setMinimumWidth(260);
    cbxVisibledQlt = new QCheckBox(LC("Только видимые показатели"), pnlOptions);
    cbxVisibledQlt->setObjectName(QStringLiteral("cbxVisibledQlt"));
    cbxVisibledQlt->setChecked(true);
    options->addWidget(lblQlt);
    options->addWidget(cbQlt);
    options->addWidget(cbxVisibledQlt);
    options->addStretch(1);
    // The nutrient controls start hidden; FillChart shows them once it finds the nutrient mode,
    // and the cost mode never does.
    for (QWidget* w : std::initializer_list<QWidget*>{lblQlt, cbQlt, cbxVisibledQlt})
        w->setVisible(false);
    dgrValues = new QTableWidget(pnlMain);
    dgrValues->setObjectName(QStringLiteral("dgrValues"));
    dgrValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgrValues->verticalHeader()->setVisible(false);
    dgrValues->horizontalHeader()->setStretchLastSection(true);
    dgrValues->setMinimumHeight(160);
    pnlMain->layout()->addWidget(dgrValues);
    // Connected after the initial setChecked, so building the window triggers no fill.
    connect(cbQlt, &QComboBox::currentIndexChanged, this, [this] { cbQltChange(); });
    connect(cbxVisibledQlt, &QCheckBox::toggled, this, [this] {
        FillQltList();
        cbQltChange();
    });
}

TAbstRcpData* TfmMixedFeedChart::Rcp() const
{
    return RcpOf(Params);
}

// Rebuilds the combo box and FQltMap together and keeps the current nutrient selected if the new
// list still has it. Otherwise the first entry is selected, or none (-1) when the list is empty.
void TfmMixedFeedChart::FillQltList()
{
    TAbstRcpData* rcp = Rcp();
    if (!rcp)
        return;
    int select = FCurrentQltID;
    // "QltID" counts only while the list is still empty; after that the user's own choice in
    // FCurrentQltID wins, also when the filter is switched.
    if (Params.CheckExists(QStringLiteral("QltID")) && FQltMap.empty())
        select = FCurrentQltID = Params.GetVar(QStringLiteral("QltID")).toInt();
    // clear, addItem and setCurrentIndex would each be able to raise currentIndexChanged, which
    // leads through cbQltChange back into FillChart while the list is half built.
    const QSignalBlocker block(cbQlt);
    cbQlt->clear();
    FQltMap = ChartQltList(*rcp, cbxVisibledQlt->isChecked());
    int index = 0;
    for (int i = 0; i < static_cast<int>(FQltMap.size()); ++i) {
        cbQlt->addItem(FQltMap[i]->QltName());
        if (FQltMap[i]->QltID() == select)
            index = i;
    }
    cbQlt->setCurrentIndex(FQltMap.empty() ? -1 : index);
}

void TfmMixedFeedChart::cbQltChange()
{
    const int i = cbQlt->currentIndex();
    // An empty list has index -1; the stored ID then stays as it was.
    if (i >= 0 && i < static_cast<int>(FQltMap.size()))
        FCurrentQltID = FQltMap[i]->QltID();
    FillChart();
}

void TfmMixedFeedChart::FillChart()
{
    TAbstRcpData* rcp = Rcp();
    const bool qltChart = Params.CheckExists(QStringLiteral("QltChart")) && Params.GetVar(QStringLiteral("QltChart")).toBool();
    // The list is filled here on the first pass, as the recipe is not known in the constructor.
    if (qltChart && FQltMap.empty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblQlt, cbQlt, cbxVisibledQlt})
            w->setVisible(true);
        FillQltList();
        // The requested nutrient may be missing from the filtered list, so the ID is taken again
        // from the selected entry to keep chart and combo box in step.
        if (const int i = cbQlt->currentIndex(); i >= 0)
            FCurrentQltID = FQltMap[i]->QltID();
    }
    QChart* chart = FreshChart(*Chart);
    chart->legend()->setAlignment(Qt::AlignRight);
    FRows.clear();
    QString measure;
    if (rcp && qltChart) {
        if (const TRcpQlt* q = rcp->GetQltByID(FCurrentQltID)) {
            setWindowTitle(Fmt(LC("Распределение показателя %s в сырье"), q->QltName()));
            FRows = QltDistribution(*rcp, FCurrentQltID);
        }
    } else if (rcp) {
        setWindowTitle(LC("Структура себестоимости рецепта"));
        pnlTop->setVisible(false);
        FRows = CostStructure(*rcp, rcp->Context().Settings().CurrencyShortName);
    }
    auto* pie = new QPieSeries;
    // The slices are sized by AbsValue; Value and RelValue appear in the table alone.
    for (const TRcpChartShare& row : FRows)
        pie->append(ChartLabel(row.Naming), row.AbsValue);
    pie->setLabelsVisible(true);
    chart->addSeries(pie);
    const QLocale locale = QLocale();
    // clear removes the header texts as well as the cells, so the headers are set again on every
    // fill.
    dgrValues->clear();
    dgrValues->setColumnCount(5);
    dgrValues->setHorizontalHeaderLabels({LC("Наименование"), LC("Значение"),
                                          LC("Вклад"), LC("Доля, %"), LC("Ед. изм.")});
    dgrValues->setRowCount(static_cast<int>(FRows.size()));
    for (int r = 0; r < static_cast<int>(FRows.size()); ++r) {
        const TRcpChartShare& row = FRows[r];
        // The share is padded to ten characters and then trimmed, so 12.5 ends as "12.50". The
        // order of the cells must match the headers above, and their number the column count of 5.
        const QString cells[] = {row.Naming, locale.toString(row.Value, 'g', 10), locale.toString(row.AbsValue, 'g', 10),
                                 QStringLiteral("%1").arg(row.RelValue, 10, 'f', 2).trimmed(), row.MeasureName};
        for (int c = 0; c < 5; ++c)
            dgrValues->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

// ---------------------------------------------------------------------------

void TRcpChartViews::ShowQltBalanceChart(TAbstRcpData& rcp, const QString& caption)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    params.SetVar(QStringLiteral("Caption"), caption);
    TfmAbstChart::ShowChart<TfmBalanceChart>(&params);
}

void TRcpChartViews::ShowMixedFeedChart(TAbstRcpData& rcp, const QString& caption, bool qltChart, int qltID)
{
    TParamStore params;
    params.SetObjectVar(QStringLiteral("Rcp"), &rcp);
    params.SetVar(QStringLiteral("Caption"), caption);
    params.SetVar(QStringLiteral("QltChart"), qltChart);
    // A zero ID is left out; FCurrentQltID then stays 0 and, unless a nutrient has that ID, the
    // first one in the list is shown.
    if (qltChart && qltID != 0)
        params.SetVar(QStringLiteral("QltID"), qltID);
    TfmAbstChart::ShowChart<TfmMixedFeedChart>(&params);
}
