#pragma once
// TfmProductionPlan: the purchase planning window of one document type. The
// page "Рецепты выбранные для выработки" holds the plan's recipes and their
// planned quantities (a total, or one column per day with detail by days),
// the page "Заявка сырья потребителем" the clients' requests, and the grid
// below the raw materials with stock ("Наличие", typed in), requirement
// and remainder. Every change of a quantity computes the requirement
// again; the plan is kept when the window closes with OK (or when a file
// or recipes are loaded), not after Cancel.
//
// TfmRacionProductionPlan plans rations at their own quantities with heads
// and days and no detail by days.

#include "planning/ProductionPlanModel.h"
#include "planning/forms/PlanReports.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class TfrxReport;
struct TPluginRegistry;
class QLabel;
class QTabWidget;
class QTableView;
class QToolBar;
class TAppContext;

// A grid over one of the plan's tables; read again as a whole after the plan
// was read again, cell by cell after an edit.
class TPlanGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    void Reset();

protected:
    TPlanGridModel(TProductionPlanModel& plan, QObject* parent) : QAbstractTableModel(parent), FPlan(plan) {}
    TProductionPlanModel& FPlan;
};

// The recipes of the plan (mdsMain).
class TPlanRecipesModel : public TPlanGridModel {
    Q_OBJECT
public:
    explicit TPlanRecipesModel(TProductionPlanModel& plan, QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    int FixedColumns() const;
signals:
    void QuantityChanged();
};

// The raw materials of the plan (mdsResult).
class TPlanRawsModel : public TPlanGridModel {
    Q_OBJECT
public:
    enum { colName, colExternal, colInit, colRem, colReq, colFixed };
    explicit TPlanRawsModel(TProductionPlanModel& plan, QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The requirement columns changed for every row (after a calculation).
    void RequirementsChanged();
};

// A quantity cell: empty for 0, else right-aligned with three decimals in ten characters.
QString PlanCellText(double value);

// Where a client request takes its client and raw material (0: cancelled):
// each picker the window's context has (TAppContext::Service<T>; tests put
// theirs there), else the clients' or raw materials' dictionary.
struct TPlanRequestPickers {
    std::function<int(const TAppContext& context, int clientID)> Client;
    std::function<int(const TAppContext& context, int rawID)> Raw;
};
TPlanRequestPickers PlanRequestPickersOf(const TAppContext& context);

class TfmProductionPlan : public QDialog {
    Q_OBJECT
public:
    // The plan reads and writes through the store its opener hands in
    // (PlanStoreOf: the context's database).
    TfmProductionPlan(const TAppContext& context, std::unique_ptr<IProductionPlanStore> store, int docType,
                      const QString& caption, QWidget* parent = nullptr, TPlanKind kind = TPlanKind::pkRecipes);
    ~TfmProductionPlan() override;

    TProductionPlanModel& Plan() { return *FPlan; }
    // Writes the stock of the rows the find box leaves to a remainder file.
    void SaveToFile(const QString& fileName);
    // Reads a remainder file after the user's consent; a refused file changes nothing.
    void LoadFromFile(const QString& fileName);
    // "Вывод результатов": the requirement of every raw material, by day with
    // detail by days, prepared from the template "Common/RawReqPlan/PlanningByDays".
    void PrepareReportByDate(TfrxReport& report);
    // "Отчет по клиентам" and "Отчет по клиентам и рецептам" (byRecipes):
    // per raw material its stock, requirement and remainder and what the
    // clients' recipes need of it, from the templates
    // "Common/RawReqPlan/PlanningByClients" and "PlanningByClientsAndRcps".
    void PrepareReportByClients(TfrxReport& report, bool byRecipes);

    // "Выбор периода": asks the period until one is taken or the dialog is
    // cancelled (the dialog refuses an end before the start); a period over
    // 31 days needs the user's consent. True when the period changed.
    bool AskPeriod();

    // Client requests (the page "Заявка сырья потребителем"): a new one of
    // today with a picked client and raw material (either cancelled: none),
    // the client or raw material of the current one picked again, the
    // current one deleted after the question.
    void AddRequest();
    void PickRequestClient();
    void PickRequestRaw();
    void DeleteRequest();

    QToolBar* tbrMain;
    QAction* acAddRequest;
    QAction* acDeleteRequest;
    QAction* acSelPeriod;
    QAction* acSwitchDetailByDays;
    QAction* acGetResult;
    QAction* acCleanRemainders;
    QAction* acSaveToFile;
    QAction* acLoadFromFile;
    QAction* acLoadSelRecipes;
    QAction* acReportByDate;
    QAction* acReportByClients;
    QAction* acReportByClientsAndRcp;
    QLabel* lbMetrixStr;
    QLabel* lbPeriod;
    QTabWidget* pgcInputRaw;
    QTableView* dgrInputRaw;
    QTableView* dgrUserReq;
    QTableView* dgrDDB;
    TPlanRecipesModel* mdsMain;
    TPlanRawsModel* mdsResult;

protected:
    void done(int result) override;

private:
    void BuildForm();
    void UpdateRequestActions();
    const TPlanClientRequest* CurrentRequest() const;
    void Refresh();
    void Run(const std::function<void()>& op);
    void acSwitchDetailByDaysExecute();
    void acSelPeriodExecute() { AskPeriod(); }
    void acCleanRemaindersExecute();
    void acLoadSelRecipesExecute();
    void acSaveToFileExecute();
    void acLoadFromFileExecute();
    void acReportByDateExecute();
    void acReportByClientsExecute() { ShowClientReport(false); }
    void acReportByClientsAndRcpExecute() { ShowClientReport(true); }
    void ShowClientReport(bool byRecipes);
    void SetPrintVariables(TfrxReport& report, QAction* command);

    const TAppContext& FContext;
    std::unique_ptr<TProductionPlanModel> FPlan;
    TPlanGridModel* FRequests = nullptr;
    QString FSettingsPrefix;
};

class TfmRacionProductionPlan : public TfmProductionPlan {
    Q_OBJECT
public:
    TfmRacionProductionPlan(const TAppContext& context, std::unique_ptr<IProductionPlanStore> store, const QString& caption,
                            QWidget* parent = nullptr)
        : TfmProductionPlan(context, std::move(store), 24, caption, parent, TPlanKind::pkRacion)
    {
        setObjectName(QStringLiteral("TfmRacionProductionPlan"));
    }
};

// The rations of the ration programmes marked in their archive.
class TfmRacionFeedPrgProductionPlan : public TfmProductionPlan {
    Q_OBJECT
public:
    TfmRacionFeedPrgProductionPlan(const TAppContext& context, std::unique_ptr<IProductionPlanStore> store,
                                   const QString& caption, QWidget* parent = nullptr)
        : TfmProductionPlan(context, std::move(store), 24, caption, parent, TPlanKind::pkRacionFeedPrg)
    {
        setObjectName(QStringLiteral("TfmRacionFeedPrgProductionPlan"));
    }
};

// The plan's store over the context's working database, which the
// openers below hand the windows they make.
std::unique_ptr<IProductionPlanStore> PlanStoreOf(const TAppContext& context);

// The plan of a document type opened modally from an archive (rations
// in the ration plan), captioned as the archive's command.
void OpenProductionPlan(const TAppContext& context, int docType, const QString& caption, QWidget* owner);

// The module entry of the planning windows in the main menu.
void RegisterPlanningPlugin(TPluginRegistry& plugins);
