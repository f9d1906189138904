#pragma once
// The modal preview of a prepared report: its pages one at a time with
// zoom (steps, a typed percentage, page width, whole page, Ctrl and the
// wheel) and page navigation, printing through the printer dialog, and
// export through the program's export filters (their folder and file name
// proposed; the path chosen goes back to the program).

#include "platform/report/ReportExport.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TfrxReport;
class TfrxPreparedPages;

// The folder an export dialog opens in: `proposed` when it exists, else the
// user's documents, else the home folder.
QString ExportFolder(const QString& proposed);

// Draws one prepared page at a zoom.
class TfrxPageView : public QWidget {
    Q_OBJECT
public:
    explicit TfrxPageView(const TfrxPreparedPages& pages, QWidget* parent = nullptr);
    void SetPage(int index);
    int PageIndex() const { return FPage; }
    void SetScale(double pixelsPerMm);
    double Scale() const { return FScale; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TfrxPreparedPages& FPages;
    int FPage = 0;
    double FScale = 96 / 25.4;
};

class TfrxPreviewForm : public QDialog {
    Q_OBJECT
public:
    TfrxPreviewForm(TfrxReport& report, QWidget* parent = nullptr);
    int ShowModal();

    int PageCount() const;
    int CurrentPage() const;
    // The texts of a prepared page, in item order.
    QStringList PageTexts(int index) const;
    void SetCurrentPage(int index);
    // Zoom in percent, or the two fitting modes.
    void SetZoom(int percent);
    void FitPageWidth();
    void FitWholePage();
    // The next zoom step up (steps > 0) or down, as Ctrl and the wheel do.
    void ZoomStep(int steps);
    double Zoom() const; // 1.0 is 100 %
    QComboBox* ZoomBox() const { return FZoom; }

    // The kinds the Export menu offers, in its order.
    std::vector<TfrxExportKind> ExportKindsOffered() const;
    // Asks for the file and exports; false when cancelled or failed (the
    // failure is shown).
    bool ExportTo(TfrxExportKind kind);
    // Asks for the printer and prints; false when cancelled.
    bool PrintReport();

    QToolButton* ExportButton() const { return FExportButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateNavigation();
    void ApplyZoomChoice(int index);
    void ApplyTypedZoom();
    void ShowFitMode(int value);
    double BaseScale() const;

    TfrxReport& FReport;
    const TfrxPreparedPages& FPages;
    TfrxPageView* FView = nullptr;
    QScrollArea* FScroll = nullptr;
    QSpinBox* FPageEdit = nullptr;
    QLabel* FPageCount = nullptr;
    QComboBox* FZoom = nullptr;
    QToolButton* FExportButton = nullptr;
    int FFitMode = 0; // 0 percent, 1 page width, 2 whole page
    int FWheelAngle = 0;
};
