#pragma once
// The entry editor of one dose-response tensor (of any family): a grid
// with a row per nutrient and a column per dose, whose cells are the
// tabulated values, and beside it the chart of the current nutrient's
// curve (the tabulated points and the interpolated line). It has no frame
// of its own: the tensor list window embeds it and hands it the tensor of
// its current animal kind. Edits go straight into the tensor; saving is
// the owner's business.
//
// - TdmQltTensorEntryEditor: the in-memory grid table built from a tensor.
// - TfmQltTensorEntryEditor: the grid, the chart and their actions.
// - TfmQltTensorDoseDlg: asks for the doses of new columns.
// - QltMultiSelectHook: the nutrient picker the editor opens to change its
//   nutrients: the nutrient dictionary window, unless a caller replaces it.

#include "core/forms/AppDlg.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QChartView>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QGraphicsLineItem;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QValueAxis;
class TAbstQltTensor;
class TAbstQltTensorValues;
class TAppContext;
class TDBGridEh;
class TField;

// The nutrients chosen in a multi-selection in the editor's context starting
// from `qltIDs` (the current ones); false when the user cancelled. Empty:
// the editor offers no change of its nutrients. Kept by the context (a test
// answers it in its own).
using TQltMultiSelectHook = std::function<bool(const TAppContext& context, std::vector<int>& qltIDs)>;
TQltMultiSelectHook& QltMultiSelectHookOf(const TAppContext& context);

class TdmQltTensorEntryEditor : public QObject {
    Q_OBJECT
public:
    explicit TdmQltTensorEntryEditor(QObject* owner = nullptr);

    TMemTableEh mdsMain{QStringLiteral("mdsMain")};
    TDataSource* dsMain;

    // Rebuilds the table from the tensor (none: no rows, no dose columns).
    void BuildData(TAbstQltTensor* tensor);
    // Deletes the dose of a dose field (not dose 0) from the tensor; true
    // when something was deleted.
    bool DeleteDose(const TField* field);
    static bool IsCoeffField(const QString& fieldName);
    static bool IsCoeffField(const TField* field);
    // The dose of a dose field's name ("Dose_" and the dose in the user's format).
    static double DoseOfField(const QString& fieldName);
    static QString DoseFieldName(double dose);
    void DisableDataSet();
    void EnableDataSet();
    bool IsDataBuilding() const { return FDataBuilding > 0; }
    int CurrQltID() const;
    TAbstQltTensor* QltTensor() const { return FQltTensor; }
    // The dose table of the current row (none without a row).
    TAbstQltTensorValues* CurrentValues() const;

    // The chart's refresh: the dose table of the current row changed or
    // another row became current.
    std::function<void(TAbstQltTensorValues*)> OnChangeQltTensorValues;

private:
    void CoefficientChanged(TField* field);
    void RowChanged();

    TAbstQltTensor* FQltTensor = nullptr;
    int FDataBuilding = 0;
};

// The chart view with the crosshair that follows the mouse.
class TQltTensorChartView : public QChartView {
    Q_OBJECT
public:
    explicit TQltTensorChartView(QChart* chart, QWidget* parent = nullptr);
    bool ShowXY = false;
    // The text of the last position: " X: %s  Y: %s".
    std::function<void(const QString&)> OnPosition;
    QString PositionText(const QPointF& viewPos) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ClearCrosshair();
    QGraphicsLineItem* FLineX = nullptr;
    QGraphicsLineItem* FLineY = nullptr;
    QPointF FLastPos{-1, -1};
};

class TfmQltTensorEntryEditor : public QWidget {
    Q_OBJECT
public:
    // The editor works in the context of its window.
    TfmQltTensorEntryEditor(const TAppContext& context, QWidget* owner, TAbstQltTensor* tensor, bool readOnly);
    ~TfmQltTensorEntryEditor() override;

    // Shows another tensor (none allowed); savePos keeps the current
    // nutrient and column.
    void Refresh(TAbstQltTensor* tensor, bool savePos);
    TAbstQltTensor* QltTensor() const { return FQltTensor; }
    bool FormReadOnly() const { return FFormReadOnly; }
    TdmQltTensorEntryEditor* DM() const { return FDM.get(); }

    TDBGridEh* dgrQltTensor;
    QChart* Chart;
    TQltTensorChartView* ChartView;
    QScatterSeries* srcPoint;
    QLineSeries* srcLine;
    QValueAxis* axBottom;
    QValueAxis* axLeft;
    QStatusBar* sbrChart;
    QLabel* sbrValues;
    QLabel* sbrXY;
    QWidget* pnlChart;
    QToolBar* tbrMain;
    QToolBar* tbrChart;
    QAction* acAddCol;
    QAction* acDelCol;
    QAction* acEditQltList;
    QAction* acChartShowLabels;
    QAction* acChartZoomIn;
    QAction* acChartZoomOut;
    QAction* acChartZoomDef;
    QAction* acChartShowXY;
    QAction* acChartVisible;

    // The chart of a dose table (none: empty).
    void ShowChart(TAbstQltTensorValues* values);
    void AddColumns();
    void DeleteColumn();
    void EditQltList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateActions();
    void ApplyReadOnly();
    QString BottomAxisTitle() const;

    const TAppContext& FContext;
    int FDataBuilding = 0;
    bool FFormReadOnly;
    bool FShownOnce = false;
    std::unique_ptr<TdmQltTensorEntryEditor> FDM;
    TAbstQltTensor* FQltTensor;
    QString FColStorageID;
    int FRowStorageID = 0;
};

class TfmQltTensorDoseDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmQltTensorDoseDlg(QWidget* parent = nullptr);

    // Asks for new doses (`defaultCount` rows at first); 1 after OK with
    // the doses in `doses`.
    static int ShowDialog(std::vector<double>& doses, int defaultCount);

    QLabel* lblDoseCount;
    QSpinBox* edtDoseCount;
    QAction* acAddColumns;
    TDBGridEh* dgrDDB;
    TMemTableEh mdsMain{QStringLiteral("mdsMain")};
    TDataSource* dsMain;

    // "Применить": as many rows as the spin edit says.
    void ApplyRowCount();

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    std::vector<double>* FDoseList = nullptr;
};
