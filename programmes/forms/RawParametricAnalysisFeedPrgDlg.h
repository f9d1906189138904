#pragma once
// The raw price sweep window of a feed programme: the user picks a raw of
// the programme and a price range, the programme is optimised jointly at
// every price, and the table shows the programme's cost, its difference to
// the cost before, the raw's tonnes and every raw's tonnes per price. The
// window opens on the raw of the editor's current row with its default
// range, already swept. The recipes are put back as they were after every
// sweep (programmes/RawParametricAnalysisFeedPrg.h).
//
//   TfmRawParametricAnalysysFeedPrgDlg::ShowModalBrowser(editor, dm, optimizer, loader);

#include "programmes/RawParametricAnalysisFeedPrg.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TfrxReport;
class TMultiBlendDM;
class TMultioptimizer;
class TResultsGrid;

class TfmRawParametricAnalysysFeedPrgDlg : public QDialog {
    Q_OBJECT
public:
    // Loads a template by its name under the reports folder
    // ("Common/RawParametricAnalysysFeedPrg"); none: no print command.
    using TReportLoader = std::function<void(TfrxReport& report, const QString& name)>;

    TfmRawParametricAnalysysFeedPrgDlg(TMultiBlendDM& dm, TMultioptimizer& optimizer, TReportLoader loader = {},
                                       QWidget* parent = nullptr);
    ~TfmRawParametricAnalysysFeedPrgDlg() override;
    // Shows the window modally over the module and returns its modal result.
    static int ShowModalBrowser(QWidget* owner, TMultiBlendDM& dm, TMultioptimizer& optimizer,
                                TReportLoader loader = {});

    QComboBox* cbxRawList;
    QGroupBox* gbxPriceParams;
    QLineEdit* edtMin;
    QLineEdit* edtMax;
    QLineEdit* edtStep;
    QAction* acRun;
    QAction* acPrint;
    QPushButton* btnRun;
    QPushButton* btnPrint;
    TResultsGrid* dgrAnalysis;

    const TRawParametricAnalysysFeedPrg& Analysis() const { return FAnalysis; }

private:
    int GetSelectedRawID() const;
    void FillRawList(int rawID);
    void SetDefaultParams(int rawID);
    bool ReadParams(double& min, double& max, double& step) const;
    bool ValidateParams(double min, double max, double step) const;
    void RunAnalysis();
    void SelectRaw(int rawID);
    void InitDialog();
    void ShowTable();
    void acRunExecute();
    void acPrintExecute();

    TMultiBlendDM& FMixDM;
    TRawParametricAnalysysFeedPrg FAnalysis;
    TReportLoader FLoader;
};
