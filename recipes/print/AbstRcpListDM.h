#pragma once
// TAbstRcpListDM: the reports of the recipe and programme archives over a
// set of recipes: the raw-material consumption reports (the simple summary,
// by products, by recipes, the normative calculation), the comparison of a
// programme with its base programme, the commercial proposal, the feed a
// brigade used by day and unit (from the production records) and the
// users' actions on the marked recipes. An archive makes one for a report command and drops it after.
//
// A report is one run of its store (IRcpListReportStore): the recipe list
// it writes under a number of its own is never committed, and runs of
// several users never meet. The tables the report prints are the module's
// own, in memory.
// A report that finds nothing raises ERcpPrintRefused with the message the
// window shows; nothing is shown then.
//
//   TAbstRcpListDM dm(env, RcpListReportStoreOf(env.Database)); // who makes it hands the store
//   dm.PrintReport(rtRAWBYRCP, markedIDs, 21, start, finish, "Расход сырья по рецептам");

#include "platform/base/DateTime.h"
#include "platform/dataset/MemTable.h"
#include "recipes/print/RcpListReportStore.h"
#include "recipes/print/RcpPrintEnv.h"

#include <functional>
#include <memory>
#include <vector>

class TFbDatabase;

enum TReportType { rtRAWO1 = 0, rtRAWBYP = 1, rtNORM_CALC = 2, rtROBYWG = 3, rtROBYWG_INC = 4, rtRAWBYRCP = 5 };

// What the report-parameter dialog is given and gives back.
struct TRcpListReportParams {
    TDateTime start = 0;
    TDateTime finish = 0;
    int wgroup = 1;
    int RepType = 0;
    // Not 0: by the recipes given (Rcps), else by the period's recipes of DocType.
    int SelMode = 0;
    bool Plan = false;
    QString comment;
    std::vector<int> Rcps;
    int DocType = 21;
};

struct TRcpListReportEnv {
    // The database of the archive, on which its wiring makes the reports'
    // store (RcpListReportStoreOf).
    TFbDatabase* Database = nullptr;
    // The reports (NewReport), the settings they read and DocumentShown.
    TRcpPrintEnv Print;
    QString Enterprise;       // the enterprise's full name
    QString Executor;         // the enterprise's employee responsible for the reports
    bool SAcctEnabled = false; // the storage accounting counts production
    // The parameter dialog: shown with the parameters, it calls back on
    // each print; none: one print with the parameters as they are.
    std::function<void(const TRcpListReportParams& params, const std::function<void(const TRcpListReportParams&)>& print)>
        SelectReport;
};

class TAbstRcpListDM {
public:
    // The reports read through the store its maker hands in (the archive's
    // wiring: RcpListReportStoreOf(env.Database)).
    TAbstRcpListDM(TRcpListReportEnv env, std::unique_ptr<IRcpListReportStore> store);
    ~TAbstRcpListDM();

    // The parameter dialog over the recipes given (by them when there are
    // some, else by the period); each print builds the report.
    void PrintReport(int reportType, const std::vector<int>& rcps, int docType, TDateTime start, TDateTime finish,
                     const QString& reportTypeName);
    // One raw-consumption report.
    void BuildRawReport(const TRcpListReportParams& p);
    // The commercial proposal for the recipes (the archive's marked ones):
    // their shares, nutrients, trace elements and prices without VAT.
    void PrintCommPropos(const QString& caption, const std::vector<int>& rcps);
    // The programme's recipes beside those of the programme it is based on.
    void PrintFeedPrgComparison(const QString& caption, int feedPrgID);
    // The event-log entries on the current user's marked recipes of the type.
    void PrintUserActions(int docType);

    const TRcpListReportParams& ReportParams() const { return FReportParams; }

private:
    struct TCross;
    void SetCommonVariables(IRcpReport& report) const;
    // "Enterprise", "EnterprisePhones" and "CurrencyName" of the proposal and the comparison.
    void SetProposalVariables(IRcpReport& report) const;
    // Starts a report's run; its end (EndRun, on every path) closes the
    // tables and takes the run back (its id list is never committed).
    std::unique_ptr<IRcpListReportRun> BeginRun();
    void EndRun(std::unique_ptr<IRcpListReportRun>& run);
    // Prepares and shows the report; the program learns a document was shown.
    void ShowReport(IRcpReport& report, const QString& caption) const;
    void FillIDList(const TRcpListReportParams& p, IRcpListReportRun& run) const;
    // The brigade reports (kinds 3 and 4) over the production records.
    void BuildBrigadeReport(const TRcpListReportParams& p);
    QVariant RawOutputValue(const QString& name) const;
    bool CrossValue(const QString& name, QVariant& value);

    TRcpListReportEnv FEnv;
    std::unique_ptr<IRcpListReportStore> FStore;
    QString FReportTypeName;
    TRcpListReportParams FReportParams;
    TMemTableEh fdsMain{QStringLiteral("fdsMain")};
    TMemTableEh fdsRcpsX{QStringLiteral("fdsRcpsX")};
    TMemTableEh fdsRcpsRawX{QStringLiteral("fdsRcpsRawX")};
    TMemTableEh fdsRbyX{QStringLiteral("fdsRbyX")};
    double RawCost = 0, RawQnt = 0, RawQntWLost = 0;
    std::unique_ptr<TCross> FCross;
};
