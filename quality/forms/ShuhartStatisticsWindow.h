#pragma once
// The stability of the process month by month ("Статистика стабильности
// процесса за определенный период"), for the nutrient and animal kind of
// the control chart and with its recipe selection: the user picks months
// and a range of years and loads one line per chosen month of every year
// (samples, samples outside the tolerance, stability to 5 decimals, "нет
// данных" for a month without samples); the lines sort by a click on a
// column title, copy to the clipboard as text and save as a workbook
// (.xlsx) in the file the user chooses, which ends with the information or
// the error box. A refused load (years in the wrong order, no month) and a
// workbook that cannot be written leave the list and the files as they were.
//
//   TShuhartStore store(db, nullptr);
//   TfmChartShuhartStatistics::ShowDialog(store, RcpSelList, bstID, qltID, this);

#include "core/Logger.h"
#include "core/forms/AppDlg.h"
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartStatistics.h"

#include <QString>
#include <functional>
#include <vector>

class IShuhartSource;
class QAction;
class QLabel;
class QListWidget;
class QSpinBox;
class QStatusBar;
class QTableWidget;
class QToolBar;

// The file the user chooses for the workbook; empty when cancelled.
using TChooseStatisticsWorkbook = std::function<QString(QWidget* parent)>;
// The program's save dialog for the workbook ("Statistics.xlsx" proposed).
QString ChooseStatisticsWorkbook(QWidget* parent);

class TfmChartShuhartStatistics : public TfmAppDlg {
    Q_OBJECT
public:
    // The source and the selection stay the caller's and outlive the dialog;
    // a failed export is logged into `log` (null: nowhere).
    TfmChartShuhartStatistics(IShuhartSource& source, const TRcpSelList& selection, int bstID, int qltID,
                              TChooseStatisticsWorkbook chooseFile = ChooseStatisticsWorkbook,
                              QWidget* parent = nullptr, ILog* log = nullptr);
    ~TfmChartShuhartStatistics() override;

    // The chart's call: shows the dialog modally and returns its modal result.
    static int ShowDialog(IShuhartSource& source, const TRcpSelList& selection, int bstID, int qltID,
                          QWidget* parent = nullptr, ILog* log = nullptr);
    // "BstID" and "QltID" of the bag, when given, replace those of the constructor.
    int ShowDlg(PParamStore params, const QString& caption = {}) override;

    int BstID() const { return FBstID; }
    int QltID() const { return FQltID; }
    // The lines in the order the list shows them.
    const std::vector<TMonthStatistics>& Lines() const { return FLines; }
    QString StatusText() const;

    // The commands.
    void Load();
    void ExportToExcel();
    void CopyToClipboard();
    void SelectAll();
    // Ascending by the column (0 the year ... 4 the stability).
    void SortByColumn(int column);

    QToolBar* tbCommands;
    QAction* acExportToExcel;
    QAction* acLoad;
    QAction* acClipBoard;
    QAction* acSelectAll;
    QListWidget* lbxMonth;
    QSpinBox* edtBegYear;
    QSpinBox* edtEndYear;
    QTableWidget* lvStaticYear;
    QStatusBar* StatusBar;

private:
    void BuildLayout();
    void ShowLines();
    std::vector<int> SelectedMonths() const;

    IShuhartSource& FSource;
    const TRcpSelList& FSelection;
    int FBstID;
    int FQltID;
    TChooseStatisticsWorkbook FChooseFile;
    ILog* FLog;
    std::vector<TMonthStatistics> FLines;
    bool FGetAll = false;
    int FCountMonth = 0;
    QLabel* FStatus = nullptr;
};
