#pragma once
// The chart windows of a recipe: the nutrient balance (a bar per balanced
// nutrient, how far its value lies from its limits) and the mix chart (a pie
// and a table of one nutrient spread over the lines, or of the raw cost
// spread over the lines). Both take the recipe as the parameter "Rcp" and
// their caption as "Caption"; the mix chart takes "QltChart" (the nutrient
// mode) and "QltID" (the nutrient shown first). TRcpChartViews opens them
// for a recipe's own requests (IRcpViews).
//
//   TParamStore p;  p.SetObjectVar("Rcp", &rcp);  p.SetVar("Caption", caption);
//   TfmAbstChart::ShowChart<TfmBalanceChart>(&p);

#include "dictionaries/framework/controls/AbstChart.h"
#include "recipes/model/RcpChartData.h"
#include "recipes/model/RcpContext.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class TAbstRcpData;
class TRcpQlt;

class TfmBalanceChart : public TfmAbstChart {
    Q_OBJECT
public:
    explicit TfmBalanceChart(QWidget* parent = nullptr);
    // The bars drawn, in the order of the balanced nutrients.
    const std::vector<double>& Bars() const { return FBars; }

protected:
    void FillChart() override;

private:
    std::vector<double> FBars;
};

class TfmMixedFeedChart : public TfmAbstChart {
    Q_OBJECT
public:
    explicit TfmMixedFeedChart(QWidget* parent = nullptr);
    QLabel* lblQlt;
    QComboBox* cbQlt;
    QCheckBox* cbxVisibledQlt;
    QTableWidget* dgrValues;
    const std::vector<TRcpChartShare>& Rows() const { return FRows; }
    int CurrentQltID() const { return FCurrentQltID; }

protected:
    void FillChart() override;

private:
    void FillQltList();
    void cbQltChange();
    TAbstRcpData* Rcp() const;

    int FCurrentQltID = 0;
    std::vector<TRcpQlt*> FQltMap;
    std::vector<TRcpChartShare> FRows;
};

// The chart windows a recipe asks for about itself.
class TRcpChartViews : public IRcpViews {
public:
    void ShowQltBalanceChart(TAbstRcpData& rcp, const QString& caption) override;
    void ShowMixedFeedChart(TAbstRcpData& rcp, const QString& caption, bool qltChart, int qltID) override;
    void ShowComments(int bookID, const QString& name) override {}
};
