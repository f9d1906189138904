#pragma once
// The counting behind the control chart of one nutrient: every batch
// analysis's measured value beside its recipe's calculated value, the
// limits the laboratory method tolerates around it, the samples outside
// them and the entropy measure of the process's stability. Usable without
// a window: the yearly statistics count the same way.

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

// The recipes (RCP_ID) chosen for the chart; empty means every recipe.
class TRcpSelList {
public:
    int Add(int rcpID);
    void Assign(const std::vector<int>& ids);
    void Clear() { FValue.clear(); }
    int Count() const { return static_cast<int>(FValue.size()); }
    bool IsSelected(int rcpID) const;
    const std::vector<int>& Values() const { return FValue; }

private:
    std::vector<int> FValue;
};

// One analysed batch as the chart reads it; a missing value is empty.
struct TShuhartRow {
    int RcpID = 0;
    std::optional<double> QltVal;    // found by the laboratory
    std::optional<double> QltInCalc; // calculated for the recipe
    int AnalysisID = 0;              // the analysis (0: not known)
};

// The nutrient's laboratory method (all 0 when the method is unknown).
struct TMethodCoeffs {
    double Kcer = 0;
    double Ukcer = 0;
    double ConvergenceK1 = 0;
    double ConvergenceK2 = 0;
};

// The side on which a nutrient's sample falls out of tolerance.
enum class TShuhartBound { None, Lower, Upper, Both };
TShuhartBound BoundOfQlt(int qltID);

// The tolerance around a calculated value: the absolute part switched on
// by KCER, the part relative to the value by UKCER.
double ShuhartTolerance(const TMethodCoeffs& coeffs, double qltInCalc);

enum class TShuhartView { ControlChart, Deviation };

struct TStabilityParam {
    int CountAll = 0; // samples counted
    int CountBag = 0; // samples outside the tolerance
};

// The points of the chart's series, X the analysis number from 1.
struct TShuhartPoints {
    std::vector<QPointF> Max;       // upper limits
    std::vector<QPointF> Min;       // lower limits
    std::vector<QPointF> Calc;      // calculated values
    std::vector<QPointF> Actual;    // measured values
    std::vector<QPointF> Deviation; // measured minus calculated
    std::vector<QPointF> ZeroLine;  // the deviation view's axis, one step wider than the data
};

// Counts the rows of the chosen recipes that carry both values (neither 0)
// in their order; fills `points` when given. In the deviation view no
// sample is out of tolerance.
TStabilityParam GetStabilityParam(const std::vector<TShuhartRow>& rows, const TMethodCoeffs& coeffs, int qltID,
                                  const TRcpSelList& selection, TShuhartView view = TShuhartView::ControlChart,
                                  TShuhartPoints* points = nullptr);

// 1 - H of the share nj / all out of tolerance (H the binary entropy):
// 1 when none or all are out, 0 when half are.
double GetStabilityProcess(int nj, int all);

enum class TStabilityGrade { NoSamples, Excellent, Good, Bad };
// By whole numbers: under 5 % out is excellent, under 15 % good.
TStabilityGrade GradeOf(const TStabilityParam& param);
// " (отлично)", " (хорошо)", " (плохо)"; empty without samples.
QString GradeText(TStabilityGrade grade);

// What the stability panel reads: the counts, the stability to 3 decimals
// with its grade.
struct TStabilityTexts {
    QString CountAll;
    QString CountBag;
    QString Stability;
    TStabilityGrade Grade = TStabilityGrade::NoSamples;
};
TStabilityTexts StabilityTexts(const TStabilityParam& param);

// The nutrients the chart offers, by their index in its list (7 outside 0..7).
int QltIDOfChartIndex(int index);
int ChartQltCount();
QString ChartQltName(int index);

// The chart's title in a view for the nutrient at this index of the list.
QString ShuhartChartTitle(TShuhartView view, int index);

// An axis range moved by a share of its width (positive: towards larger values).
struct TAxisRange {
    double Min = 0;
    double Max = 0;
};
TAxisRange ScrollAxisRange(const TAxisRange& range, double percent);
