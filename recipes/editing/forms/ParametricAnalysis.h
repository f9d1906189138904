#pragma once
// The parametric analysis windows of a recipe: one parameter swept over a
// range (a nutrient's level, a raw's price or share), the recipe optimised
// again at every point, the results as a chart, a table of points and, for
// the point under the cursor, the recipe found there. The sweeps themselves
// are recipes/optimisation/ParametricAnalysis.h; they work on copies, so the
// recipe is left as it was whatever is run.
//
//   ShowQltParametricAnalysis(rcp, RcpIDs::Protein);   // from the editor's nutrient grid
//   ShowRawParametricAnalysis(rcp, rawID);             // from its raw grid

#include "dictionaries/framework/controls/AbstChart.h"
#include "recipes/optimisation/ParametricAnalysis.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class TMixedFeedRcpData;
class TRcpQlt;
class TRcpRaw;
class TResultsGrid;

class TfmAbstParametricAnalysys : public TfmAbstChart {
    Q_OBJECT
public:
    TfmAbstParametricAnalysys(TMixedFeedRcpData& rcp, QWidget* parent = nullptr);
    ~TfmAbstParametricAnalysys() override;

    // Shows the window modally; true when it was closed with OK.
    bool PerformAnalysys();

    QToolButton* tbRun;
    QToolButton* tbPresentationMode;
    QToolButton* tbSaveChart;
    QLabel* lblParameterObjectName;
    QComboBox* cbParameterObjectList;
    QLineEdit* edMinBound;
    QLineEdit* edMaxBound;
    QLineEdit* edStep;
    QTabBar* tcAnalysysType;
    QWidget* pnlValues;
    TResultsGrid* dgrValues;
    TResultsGrid* dgrRecipe;

    TMixedFeedRcpData& Rcp() const { return FRcp; }
    const TParametricRcpList& RcpList() const { return FRcpList; }
    // The range in the three edits; false (and a message) when one is no number.
    bool ReadRange(TSweepRange& range);
    void ShowRange(const TSweepRange& range);
    // Runs the analysis of the selected object with the range shown.
    void MakeAnalysys();
    // Puts the value table on a row and shows that point's recipe.
    void SelectValueRow(int row);

protected:
    void FillChart() override;
    // Fills the choice list, selects the object the window was opened for.
    virtual void FillComboBox() = 0;
    // The default range of the selected object into the edits.
    virtual void FixupRange() = 0;
    // Runs the sweep and draws; the range is checked already.
    virtual void RunAnalysys(const TSweepRange& range) = 0;
    // The parameter of a row of the value table (the key of its recipe).
    virtual double ParamValueOfRow(int row) const = 0;
    // A double click on a point; nothing here.
    virtual void ApplyParamValue() {}
    // A point of the chart clicked: its row of the value table becomes
    // current; a double click applies it.
    void LocateClickedPoint(int row, bool doubleClick);
    // The value table's columns; every one a number but the last of a
    // raw sweep ("да"/"нет").
    void SetValueColumns(const QStringList& fields, const QStringList& headers, int textColumn = -1);
    QString RcpNumber() const;
    QString CurrencyShortName() const;
    int FOldAnalysysType = 0;

private:
    void tbPresentationModeClick();
    void tbSaveChartClick();
    void ShowPointRecipe(int row);

    TMixedFeedRcpData& FRcp;
    TParametricRcpList FRcpList;
    bool FShowing = false;
    friend class TfmQltParametricAnalysys;
    friend class TfmRawParametricAnalysys;
};

// Takes a nutrient level chosen on the chart (its minimum and maximum) into
// the recipe.
using TQltLevelApply = std::function<void(TRcpQlt& qlt, double min, double max)>;

// The nutrient sweep: the feed price at each level of a nutrient.
class TfmQltParametricAnalysys : public TfmAbstParametricAnalysys {
    Q_OBJECT
public:
    TfmQltParametricAnalysys(TMixedFeedRcpData& rcp, int qltID, QWidget* parent = nullptr);
    QCheckBox* cbxBalancedQlt;
    const std::vector<TQltSweepRow>& Rows() const { return FRows; }
    double NormValue() const { return FNormValue; }
    TRcpQlt* SelectedQlt() const;
    // How a level double-clicked on the chart is taken (none: straight
    // into the nutrient's limits).
    void SetApplyLevel(TQltLevelApply apply) { FApplyLevel = std::move(apply); }

protected:
    void FillComboBox() override;
    void FixupRange() override;
    void RunAnalysys(const TSweepRange& range) override;
    double ParamValueOfRow(int row) const override;
    void ApplyParamValue() override;

private:
    int FQltID;
    std::vector<TRcpQlt*> FItems;
    std::vector<TQltSweepRow> FRows;
    double FNormValue = 0;
    TQltLevelApply FApplyLevel;
};

// The raw sweep: the raw's share at each price, or the feed price at each share.
class TfmRawParametricAnalysys : public TfmAbstParametricAnalysys {
    Q_OBJECT
public:
    TfmRawParametricAnalysys(TMixedFeedRcpData& rcp, int rawID, QWidget* parent = nullptr);
    const std::vector<TRawSweepRow>& Rows() const { return FRows; }
    TRcpRaw* SelectedRaw() const;

protected:
    void FillComboBox() override;
    void FixupRange() override;
    void RunAnalysys(const TSweepRange& range) override;
    double ParamValueOfRow(int row) const override;

private:
    int FRawID;
    std::vector<TRcpRaw*> FItems;
    std::vector<TRawSweepRow> FRows;
    double FDefaultRawPrice = 0;
    double FDefaultRawPct = 0;
};

// The entries of the editor's commands: "Рецепт не рассчитан!" for a recipe
// that is not calculated (false), else the window; the recipe is left as it
// was. True when the window was closed with OK (a nutrient level taken over
// by a double click, through `apply` when given).
bool ShowQltParametricAnalysis(TMixedFeedRcpData& rcp, int qltID, QWidget* parent = nullptr, TQltLevelApply apply = {});
bool ShowRawParametricAnalysis(TMixedFeedRcpData& rcp, int rawID, QWidget* parent = nullptr);
