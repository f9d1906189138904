#pragma once
// TfmLoadRcpTechSchema: "Загрузка сырья в бункеры", a calculated compound
// feed laid onto the active line. It shows which raw goes into which bunker
// with the percent of the recipe, the share and the weight in one cycle of
// its mixer and the loading order inside each dosing unit; the user changes
// raws and percents, dilutes a premix, moves and sorts rows, binds the raw
// choice to the dosing units, types the production-cycle parameters, and
// saves the loading in the window's transaction (committed when the window
// closes saved, rolled back otherwise). It never changes the recipe.
//
//   TLoadRcpTechCardInfo card{...};  // what the technological card prints
//   if (TfmLoadRcpTechSchema::Execute(db, rcpID, card, editor)) ...

#include "technology/loading/RcpTechLoading.h"
#include "technology/loading/RcpTechLoadingText.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QStatusBar;
class QTableView;
class QToolBar;
class QWidget;
class TFbDatabase;
class TFbTransaction;
class TDbTechSchemaSource;
class TLoadRcpTechSchemaModel;
class TRcpLoadingSession;
class TRcpLoadingStore;
class TTechSchema;
class TfrxReport;
class TAppContext;
class TfmRcpPercent;

// What the card prints of the recipe beside the loading.
struct TLoadRcpTechCardInfo {
    QString ProdName;
    QString Enterprise;
    QString RcpNum;
    double ProdQnt = 0; // tonnes
    QString HeadOfLaboratory;
    QString HeadOfProduction;
    struct TQlt {
        QString Name;
        QString Measure;
        double Value = 0;
    };
    std::vector<TQlt> Nutrients;
    // The loss coefficient of a raw (1 when none is kept).
    std::function<double(int rawID)> CoeffLost;
    // Loads the card's template (a name relative to the reports folder,
    // without ".fr3") and shows the prepared card under its export name.
    std::function<void(TfrxReport& report, const QString& name)> LoadTemplate;
    std::function<void(TfrxReport& report, const QString& exportName)> Show;
};

class TfmLoadRcpTechSchema : public QDialog {
    Q_OBJECT
public:
    // With a context the window offers the recipe's percents beside the
    // loading (acShowPercent); without one that option stays hidden.
    TfmLoadRcpTechSchema(TFbDatabase* db, int rcpID, TLoadRcpTechCardInfo card, QWidget* parent = nullptr,
                         const TAppContext* context = nullptr);
    ~TfmLoadRcpTechSchema() override;

    // Opens modally; true after a save through OK. What stops the opening
    // has been shown.
    static bool Execute(TFbDatabase* db, int rcpID, TLoadRcpTechCardInfo card, QWidget* parent,
                        const TAppContext* context = nullptr);

    // 0 when the window may open, else the code its text was shown for.
    int OpenError() const { return FOpenError; }
    TRcpTechLoading& Loading() { return *FLoading; }
    TLoadRcpTechSchemaModel& Model() { return *FModel; }
    QTableView* Grid() const { return dgrDDB; }
    const TLoadRcpTechCardInfo& CardInfo() const { return FCard; }
    TTechParams TechParams() const;

    // The checks and the write; false keeps the window open.
    bool CheckAndSave();
    // Builds the card's report and shows or exports it (to `pdfFile` when
    // not empty); false when the loaded raws do not pass.
    bool PrintTechCard(const QString& pdfFile = {});

    // The recipe's percents, made hidden at opening (null without a context).
    TfmRcpPercent* RcpPercent() const { return FRcpPercent; }

    QAction* acPrintTechCard = nullptr;
    QAction* acShowPercent = nullptr;
    QAction* acCorrectRcpPercent = nullptr;
    QAction* acAutoOrderLoading = nullptr;
    QAction* acRecordUp = nullptr;
    QAction* acRecordDown = nullptr;
    QAction* acShowLineBlock = nullptr;
    QAction* acIlluminationBunker = nullptr;
    QAction* acSortedByDozator = nullptr;
    QAction* acCommonReset = nullptr;
    QAction* acCheckLoadingRaw = nullptr;
    QAction* acDuplicationCompnt = nullptr;
    QAction* acSetRawBindingDozator = nullptr;
    QAction* tbSettingEx = nullptr;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Open();
    void CreateActions();
    void CreateGrid();
    void CreateTechParams();
    void SetCaption();
    void AfterFill();
    void CheckRcpChanged();
    void MoveCurrent(bool up);
    void CurrentChanged();
    void ShowRefusal(int row, TRcpTechLoading::TPercentOutcome outcome, double typed);
    bool SaveLoadingToDB();

    TFbDatabase* FDb;
    int fRCP_ID;
    int fRow_ID = 0;
    int FOpenError = 0;
    bool fLoadingRawByBunker = false;
    TLoadRcpTechCardInfo FCard;
    TTechParams FParamsRead;
    std::unique_ptr<TRcpLoadingSession> FSession;
    TRcpLoadingStore* FStore = nullptr;
    std::unique_ptr<TTechSchema> FSchema;
    std::unique_ptr<TRcpTechLoading> FLoading;
    std::map<int, TDozatorLimits> FLimits;
    TLoadRcpTechSchemaModel* FModel = nullptr;
    QMenuBar* FMenu = nullptr;
    QToolBar* FTools = nullptr;
    QTableView* dgrDDB = nullptr;
    QWidget* pnlTechParam = nullptr;
    std::vector<QLineEdit*> FParamEdits;
    QStatusBar* FStatus = nullptr;
    TfmRcpPercent* FRcpPercent = nullptr;
};
