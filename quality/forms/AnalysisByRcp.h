#pragma once
// TfmAnalysisByRcp: the analyses behind the control chart. In information
// mode ("Соответствие анализа типу продукции") each analysis the chart
// counted with its number, date, recipe code and product, or just the one
// whose point was clicked; in the selection modes ("Выбор рецептур для
// анализа") every analysis, or every product, of the chart's data with a
// mark, and on "Сохранить" the recipes of the marked rows become the chart's
// recipe selection. The rows live in the window only.
//
//   TAnalysisByRcpArgs args{&source, &shared, -1, 2, query};
//   TfmAnalysisByRcp list(args, chart);
//   if (ExecModal(list) == mrOk) ...  // shared.RcpSelList holds the marks' recipes

#include "quality/forms/ChartShuhart.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGridEh;
class TDataSource;
class TMemTableEh;

struct TAnalysisByRcpArgs {
    IShuhartChartSource* Source = nullptr;
    TShuhartShared* Shared = nullptr;
    int SelKey = -1;   // the analysis number asked for, -1 all
    int ViewMode = -1; // 1 products, 2 recipes, -1 information
    TShuhartQuery Query;
};

class TfmAnalysisByRcp : public QDialog {
    Q_OBJECT
public:
    TfmAnalysisByRcp(const TAnalysisByRcpArgs& args, QWidget* parent = nullptr);
    ~TfmAnalysisByRcp() override;

    bool IsSelectionMode() const { return FFormViewAsRcpSel > 0; }
    QString GetWindowCaption() const;
    // Every row's mark (the selection modes) to v.
    void SetAllMarks(int v);
    TMemTableEh& Rows() { return *fdsDct; }

    QLabel* lbFind;
    QLineEdit* edFind;
    TDBGridEh* dbgDct;
    QAction* acSelAll;
    QAction* acClearAll;
    QPushButton* bbOk;
    QPushButton* bbCancel;

private:
    void SetViewMode(int v);
    void FillAnalyses();
    void FillProducts();
    void AppendAnalysis(int number, const TShuhartRow& row);
    void AppendRow(int number, int rcpID, int prodID, const QVariant& cdate, const QString& rcpName,
                   const QString& strNum);
    void Accept();
    void CollectSelectedRecipes();
    void CollectSelectedProducts();

    TAnalysisByRcpArgs FArgs;
    int NumAnalysis;
    int FFormViewAsRcpSel;
    std::unique_ptr<TMemTableEh> fdsDct;
    TDataSource* dsDct;
};
