#pragma once
// What the charts of a recipe draw, apart from the windows: the balance bar
// of each balanced nutrient (how far its value lies from its limits), and
// the rows of the pie charts: one nutrient spread over the lines, or the
// recipe's raw cost spread over the lines.
//
//   for (TRcpQlt* q : rcp.BalancedQltList()) bars << BalanceBarValue(q->QltMin(), q->QltMax(), q->Value());
//   std::vector<TRcpChartShare> rows = QltDistribution(rcp, RcpIDs::Protein);

#include <QString>
#include <vector>

class TAbstRcpData;
class TRcpQlt;

// The bar of a nutrient with limits min and max (0: none) and value v: a
// ratio outside two limits (negative below), a percentage beyond one
// limit, and 0.01 (never 0, so that every nutrient shows a bar) inside.
double BalanceBarValue(double min, double max, double v);

// One line's part of a pie: its value (the nutrient's value in the raw, or
// the line's price), its contribution, and its share of the whole in percent.
struct TRcpChartShare {
    QString Naming;
    double Value = 0;
    double AbsValue = 0;
    double RelValue = 0;
    QString MeasureName;
    int SequenceID = 0;
};

// The nutrient of the recipe spread over its lines with a share, by line
// sequence; none when the recipe has no such nutrient or its value is 0.
std::vector<TRcpChartShare> QltDistribution(const TAbstRcpData& rcp, int qltID);
// The raw cost spread over the lines (the virtual concentrate left out), by
// line sequence; none when the raw cost is 0.
std::vector<TRcpChartShare> CostStructure(const TAbstRcpData& rcp, const QString& currency);
// The nutrients a distribution chart offers, by their sequence: the shown
// ones and those of the ratios, or every one that is not virtual.
std::vector<TRcpQlt*> ChartQltList(TAbstRcpData& rcp, bool visibleOnly);
// The pie label of a line: the first 16 characters of its name, trimmed.
QString ChartLabel(const QString& name);
