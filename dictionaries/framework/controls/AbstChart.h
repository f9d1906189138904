#pragma once
// TfmAbstChart: the base of the chart windows (nutrient balance and
// distribution, parametric analysis, control charts). A window with a print
// button above one chart; each chart window fills the chart in FillChart
// from the parameters it was given.
//
//   class TfmBalanceChart : public TfmAbstChart {
//   protected:
//       void FillChart() override { auto* s = new QBarSeries; ...; Chart->chart()->addSeries(s); }
//   };
//   TfmAbstChart::ShowChart<TfmBalanceChart>(&params);

#include "core/ParamStore.h"

#include <QDialog>
#include <memory>

class QChartView;
class QPrinter;
class QToolBar;
class QToolButton;

class TfmAbstChart : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbstChart(QWidget* parent = nullptr);
    ~TfmAbstChart() override;

    // Makes a window of class T with a copy of the parameters (may be
    // null), shows it modally and frees it.
    template <class T>
    static void ShowChart(const TParamStore* params)
    {
        T window(nullptr);
        if (params)
            window.Params.Add(params);
        window.Run();
    }

    // Prints the chart on a page in landscape.
    void PrintChart(QPrinter& printer);

    QToolBar* tbrChart;
    QToolButton* tbPrint;
    QWidget* pnlTop;
    QWidget* pnlOptions;
    QWidget* pnlMain;
    QWidget* pnlRoot;
    QChartView* Chart;
    TParamStore Params;

protected:
    // Fills the chart; runs when the window is shown.
    virtual void FillChart() {}
    void showEvent(QShowEvent* event) override;

private:
    void Run();
    void tbPrintClick();
    bool FFilled = false;
};
