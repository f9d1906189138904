#pragma once
// TfmChartShuhart: the control chart ("Карта Шухарта") of one nutrient over
// the batch analyses of an animal kind's recipes in a period: the measured
// value of each analysis beside its recipe's calculated one, the limits the
// laboratory method tolerates with the tolerated band shaded, the samples
// outside them and the stability of the process with its grade; or the
// deviation of the measured values from the calculated ones. The chart is
// zoomed and scrolled, restricted to chosen recipes or products through the
// analyses list (TfmAnalysisByRcp), printed on the report "Shuhart/ChartShuhart",
// and handed to the yearly statistics and the Word export when the program
// connects them. Its period, nutrient and animal kind are the user's settings.
//
//   TChartShuhartEnv env;
//   env.Source = &store;        // TShuhartStore over the main database
//   env.Shared = &shared;       // the selection and last query the program keeps
//   TfmChartShuhart chart(env, owner);
//   ExecModal(chart);

#include "dictionaries/framework/controls/AbstChart.h"
#include "quality/charts/ShuhartChartSource.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QLineSeries;
class QStatusBar;
class QValueAxis;
class QXYSeries;
class TAbstAttributesList;
class TShuhartZoneItem;
class TfrxReport;

// What a chart is asked for: the animal kind, the nutrient, the period and
// the recipes chosen (empty: all).
struct TShuhartQuery {
    int BstID = 1;
    int QltID = 7;
    QDate First;
    QDate Last;
    TRcpSelList Selection;
};

// The state the chart shares with its analyses list (and the statistics):
// the recipes chosen, a copy of them taken at each build and the rows of the
// last query, with their products when the product selection read them.
struct TShuhartShared {
    TRcpSelList RcpSelList;
    TRcpSelList BuiltRcpSelList;
    std::vector<TShuhartRow> QltValues;
    std::vector<TShuhartProductRow> QltValuesByProduct;
};

// An animal kind picked by the user.
struct TAnimalKindChoice {
    int BstID = 0;
    QString Name;
};

struct TChartShuhartEnv {
    IShuhartChartSource* Source = nullptr;
    // The settings the period, nutrient and animal kind are kept in (the
    // user's); none: not kept.
    TAbstAttributesList* Settings = nullptr;
    // The shared state; none: the window keeps its own.
    TShuhartShared* Shared = nullptr;
    // The animal-kind picker starting at a kind; none: the panel picks nothing.
    std::function<std::optional<TAnimalKindChoice>(QWidget* owner, int bstID)> SelectAnimalKind;
    // The yearly statistics of the chart's query; none: the command is hidden.
    std::function<void(QWidget* owner, const TShuhartQuery& query)> OpenStatistics;
    // Writes the chart's picture into a Word document; none: the command is hidden.
    std::function<void(QWidget* owner, const QImage& chart, const QString& title)> ExportToWord;
    // Loads the program's template by its name (without ".fr3"); none: no print.
    std::function<void(TfrxReport& report, const QString& name)> LoadReport;
    // Shows the prepared report; none: the preview.
    std::function<void(TfrxReport& report, QWidget* owner)> ShowReport;
    // Shows the analyses list modally (the window is made and set up); none:
    // shown as a modal dialog. Tests drive it here.
    std::function<int(QDialog& list)> ShowAnalyses;
};

inline const QString kChartShuhartTemplate = QStringLiteral("Shuhart/ChartShuhart");

class TfmChartShuhart : public TfmAbstChart {
    Q_OBJECT
public:
    explicit TfmChartShuhart(TChartShuhartEnv env, QWidget* parent = nullptr);
    ~TfmChartShuhart() override;

    // The nutrient at this index of the list and its QLT_ID.
    int QltIndex() const;
    TShuhartQuery Query() const;
    const TStabilityParam& StabilityParam() const { return FStabilityParam; }
    TShuhartView View() const;
    const TShuhartPoints& Points() const { return FPoints; }
    // The chart as the printed report and the Word export take it.
    QImage ChartImage(const QSize& size = {}) const;
    // The report's variables: "BegData", "EndData", "Animals", "TotalSpecimen",
    // "BugSpecimen", "Stability".
    QString ReportValue(const QString& name) const;

    QWidget* pnlTopPanel;
    QGroupBox* gbPeriod;
    QDateEdit* BeginDateTime;
    QDateEdit* EndDateTime;
    QGroupBox* gbQlt;
    QComboBox* cbQLT;
    QGroupBox* gbBeast;
    QPushButton* pnlCurrentBeast;
    QGroupBox* gbStability;
    QLabel* lbCountAllCaption;
    QLabel* lbCountAll;
    QLabel* lbCountBagCaption;
    QLabel* lbCountBag;
    QLabel* lbStabilityCaption;
    QLabel* lbStability;
    QStatusBar* stbCoords;
    QLabel* stpCaption;
    QLabel* stpCoords;

    QAction* acAnimate;
    QAction* acShowGrid;
    QAction* acShowLabel;
    QAction* acZoomIn;
    QAction* acZoomOut;
    QAction* acZoom;
    QAction* acMoveLetf;
    QAction* acMoveRight;
    QAction* acMoveTop;
    QAction* acMoveBottom;
    QAction* acMoveRestore;
    QAction* acBuildMap;
    QAction* acInfRcp;
    QAction* acStaticYear;
    QAction* acProdType;
    QAction* miProdType;
    QAction* miRcpSel;
    QAction* acMapShuhart;
    QAction* acGraphicDeclination;
    QAction* acShowXY;
    QAction* acExportWord;
    QAction* acSetParamDefault;
    QAction* acSetFont;
    QAction* acSetBkgrndColor;
    QAction* acSetColorGrid;
    QAction* acPrintEx;
    QActionGroup* agGridStyle;
    QActionGroup* agZoom;
    QActionGroup* agShift;

    // The control chart's points: limits, calculated and measured values.
    QLineSeries* Series1;
    QLineSeries* Series2;
    QLineSeries* Series3;
    QLineSeries* Series4;
    QLineSeries* Series5;
    QLineSeries* Series6;
    QValueAxis* BottomAxis;
    QValueAxis* LeftAxis;

    // Opens the analyses list for the analysis at this number (-1: all).
    void ShowAnalysis(int number);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeTopPanel();
    void MakeStabilityPanel();
    void MakeActions();
    void MakeSeries();
    void BindSettings();
    void SaveSettings();
    void SelectionChanged();
    void ApplyViewMode();
    void BuildMap();
    void ShowStability();
    void UpdateZoomActions();
    void ScrollAxis(QValueAxis* axis, double percent);
    void HorizScroll(double percent);
    void VertScroll(double percent);
    struct TAxisPos {
        double BottomMin = 0, BottomMax = 0, LeftMin = 0, LeftMax = 0;
    };
    void SetAxisPos(const TAxisPos& pos);
    void FitAxes();
    void PickAnimalKind();
    int RunAnalyses(int selKey, int viewMode);
    void SelectRecipes(int viewMode);
    void ExportWord();
    void PrintChart();
    void SetDefaults();
    void ShowCoordinates(const QPoint& pos);
    void PointClicked(QXYSeries* series, const QPointF& point);

    TChartShuhartEnv FEnv;
    std::unique_ptr<TShuhartShared> FOwnShared;
    TShuhartShared* FShared;
    TStabilityParam FStabilityParam;
    TShuhartPoints FPoints;
    TAxisPos FAxisPos;
    TShuhartZoneItem* FZone = nullptr;
    int FBstID = 1;
    int Fqlt_id = 7;
    int FkZoom = 15;
    int FkDeltaShift = 10;
    bool FSettingsBound = false;
    bool FSaved = false;
};
