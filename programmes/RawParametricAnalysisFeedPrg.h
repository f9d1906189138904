#pragma once
// The raw price sweep of a feed programme: one raw's price is set in every
// recipe at once to each price of a range, the programme is optimised
// jointly at each (fast: no shadow prices, no fallback), and a table keeps
// for every price the programme's total cost, its difference to the cost
// before the sweep, the analysed raw's tonnes and the tonnes of every row
// of the raw grid. However the sweep ends, every recipe is put back
// exactly as it was.
//
// A step of zero stands for a fortieth of the range; a negative step, or
// one so small that the range would hold more than MaxColumns prices, is
// refused (EInputRefused in the program's words), so a sweep always ends.
//
//   TRawParametricAnalysysFeedPrg sweep(dm, optimizer);
//   double min, max, step;
//   if (sweep.GetRawParametricAnalysysDefaultParams(rawID, min, max, step))
//       sweep.MakeRawParametricAnalysys(rawID, min, max, step);
//   for (const auto& row : sweep.Table().Rows) ...

#include <QString>
#include <vector>

class TMultiBlendDM;
class TMultioptimizer;

// One row of the table: ID 1 the programme's cost, 2 the difference, 3 the
// analysed raw's tonnes; a raw row carries its RAW_ID (100 for a
// concentrate row) and its grid caption.
struct TFeedPrgSweepRow {
    static constexpr int CostRow = 1;
    static constexpr int DiffRow = 2;
    static constexpr int TonnesRow = 3;
    int ID = 0;
    QString RawName;
    std::vector<double> Values; // one per price
};

struct TFeedPrgSweepTable {
    int RawID = 0;
    std::vector<double> Prices;
    std::vector<TFeedPrgSweepRow> Rows;
    double StartCost = 0;
    bool Empty() const { return Prices.empty(); }
};

// A raw the sweep can analyse: a row of the programme's raw grid.
struct TFeedPrgSweepRaw {
    int RawID = 0;
    int ConcRcpID = 0;
    QString RawName;
};

class TRawParametricAnalysysFeedPrg {
public:
    // More prices than this are refused as an endless sweep.
    static constexpr int MaxColumns = 1000;

    TRawParametricAnalysysFeedPrg(TMultiBlendDM& dm, TMultioptimizer& optimizer);

    // The rows of the raw grid, in its order.
    std::vector<TFeedPrgSweepRaw> RawList() const;
    // The raw of the raw grid's current row (0: none).
    int CurrentRawID() const;
    // The price of the raw in the first recipe that holds it and the range
    // around it (five default steps either side); false, the outputs left
    // as they were, when no recipe holds it. rawID 0: the grid's current raw.
    bool GetRawParametricAnalysysDefaultParams(int rawID, double& min, double& max, double& step) const;
    // The default step of a price (a fifth of 0.4 x price, rounded to
    // half a leading digit); 0 for a price of 1.25 or less.
    static double DefaultPriceStep(double price);
    // The prices of one sweep: min, then repeated additions of step while
    // not above max, the current price put in before the first one above
    // it when it lies inside and is not itself one of them. EInputRefused
    // for a step not above 0 or more than MaxColumns prices.
    static std::vector<double> PriceSequence(double min, double max, double step, double current);
    // Runs the sweep (rawID 0: the grid's current raw): 0 when the table was
    // built, 1 when min is not below max (nothing done). A step of 0 becomes
    // (max - min) / 40 and is written back. EInputRefused for a bad step or
    // a raw no recipe holds; the table is then left as it was.
    int MakeRawParametricAnalysys(int rawID, double min, double max, double& step);
    const TFeedPrgSweepTable& Table() const { return FTable; }

private:
    double TonnesOf(const TFeedPrgSweepRaw& raw) const;

    TMultiBlendDM& FDM;
    TMultioptimizer& FOptimizer;
    TFeedPrgSweepTable FTable;
};
