#pragma once
// The import of a laboratory's analysis report into a price list's raw
// material: the report's parameters with the nutrients, units and
// dry-matter flags they are mapped to, applied on OK. In the mapping mode
// (an administrator, with the switch "lab" or "EditLabAnalysis" or in the
// developers' mode) every parameter is shown and its mapping is edited;
// otherwise only the mapped values are shown, read-only. Everything is
// written on the dialog's own transaction, committed on OK.
//
//   if (TfmLabQltAnalyzesImporterDlg::ShowModalBrowser(context, owner, row) == QDialog::Accepted)
//       reloadRaw();

#include "quality/labimport/Laboratory.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolBar;
class TAppContext;
class TQltEditTransaction;
class TLabAnalyzesImporter;
class TLabImportStore;
class TPriceListRaw;

// The choice of one of several samples of a report.
// The files the dialog asks for, kept by the context it works in (a test
// sets its own): the report to open and the file of the parameter list.
struct TLabImportFileDialogs {
    TLabImportFileDialogs();
    std::function<QString(QWidget* parent)> ChooseReport;
    std::function<QString(QWidget* parent)> ChooseSaveFile;
};

class TfrmAnalisisChoose : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAnalisisChoose(const QStringList& items, QWidget* parent = nullptr);
    // The first text selected; OK stores the selected index.
    static bool Run(const QStringList& items, int& index, QWidget* parent = nullptr);
    QListWidget* lbItems = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
};

class TfmLabQltAnalyzesImporterDlg : public QDialog {
    Q_OBJECT
public:
    // The columns of the grid.
    enum TColumn { colSrcID = 0, colSrcMeasure, colQltName, colValue, colMeasureName, colDryMatter, colCount };

    // `mappingAsked`: the program was started with "lab" or "EditLabAnalysis".
    TfmLabQltAnalyzesImporterDlg(const TAppContext& context, TPriceListRaw* raw, QWidget* parent = nullptr,
                                 bool mappingAsked = false);
    ~TfmLabQltAnalyzesImporterDlg() override;

    // Opens a report for the row and shows the dialog; rejected without
    // showing it when no file was chosen. Refusals of the report pass on.
    static int ShowModalBrowser(const TAppContext& context, QWidget* owner, TPriceListRaw* raw, bool mappingAsked = false);


    bool MappingMode() const { return FDebugMode; }
    // Asks for a file; false when none was chosen.
    bool LoadAnalysisFile();
    // Loads a report file without asking.
    void LoadFile(const QString& fileName);
    void ChooseAnalysisQlt();
    void ChooseAnalysisMeasure();
    void ClearCurrent();
    void CopySourceID();
    void SaveParamsToFile();

    QToolBar* tbrMain = nullptr;
    QAction* acLoadAnalysis = nullptr;
    QAction* acSaveParams = nullptr;
    QAction* acChoose = nullptr;
    QAction* acClear = nullptr;
    QAction* acCopy = nullptr;
    QLabel* lbLab = nullptr;
    QLabel* lbNum = nullptr;
    QLabel* lbDate = nullptr;
    QLabel* lbSampleDesc = nullptr;
    QLabel* lbFind = nullptr;
    QLineEdit* edFindText = nullptr;
    QTableWidget* dgrAnalysis = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TAnalysis* Analysis() const;
    TAnalysisItem* CurrentItem() const;
    void BuildLayout();
    void ShowAnalysisInfo();
    void FillAnalysisGrid(const QString& keepSrcID = {});
    void UpdateColumns();
    void UpdateFindLabel();
    void ApplyFilter();
    void SelectSrcID(const QString& srcID);
    void DryMatterChanged(int row);
    bool ApplyOnOk();

    const TAppContext& FContext;
    TPriceListRaw* FPriceListRaw;
    std::unique_ptr<TQltEditTransaction> FTran;
    std::unique_ptr<TLabImportStore> FStore;
    std::unique_ptr<TLabAnalyzesImporter> FImporter;
    QString FFormCaption;
    bool FLoading = false;
    bool FDebugMode = false;
};
