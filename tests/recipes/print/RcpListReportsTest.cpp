// The reports over a set of recipes read through the runs of their store:
// a report takes its tables and cells from one run, which ends (its id
// list taken back) when the report is shown or refused, and the tables the
// report prints are the module's own.
#include "platform/dataset/MemTable.h"
#include "recipes/print/AbstRcpListDM.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Prints the commercial proposal of a report module with a store in memory and a report that
// records cells instead of drawing them. The store hands out a run, the run fills the tables and
// gives the cells, and the report asks the module's value handler for them as it is prepared. A
// log owned by the fixture is shared by store, run and report: the run counts its beginning in its
// constructor and its end in its destructor, and the report reads those counts when shown. The
// tests check the printed values and that a run ends after a show as well as after a refusal.
struct TRunLog {
    int Begun = 0;
    int Ended = 0;
    std::vector<int> Listed;
};

// A table of the columns with the rows, as a store fills it.
void FillTable(TMemTableEh& into, const std::vector<std::pair<QString, TFieldType>>& columns,
               const std::vector<std::vector<QVariant>>& rows)
{
    // The old fields go first, so that a table already filled can be filled again with other
    // columns. Only the wide strings are given a size.
    into.Close();
    into.ClearFields();
    for (const auto& [name, type] : columns)
        into.AddField(name, type, type == ftWideString ? 64 : 0);
    // The data set is created from the fields just added and has to exist before rows are
    // appended; with no columns and no rows it stays empty.
    into.CreateDataSet();
    into.AppendRows(rows);
}

// Only the proposal's methods return data; the other reports get empty tables or lists. The log is
// held by reference and has to outlive the run, whose destructor still writes to it.
class TMemoryRun : public IRcpListReportRun {
public:
    TMemoryRun(TRunLog& log, bool recipesGone) : FLog(log), FRecipesGone(recipesGone) { ++FLog.Begun; }
    ~TMemoryRun() override { ++FLog.Ended; }

    void ListRecipes(const std::vector<int>& rcpIDs) override { FLog.Listed = rcpIDs; }
    void ListPeriod(int, TDateTime, TDateTime, bool) override {}
    int ListedButGone() override { return 0; }
    void RawReport(const QString&, const TRawReportArgs&, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void RawReportColumns(bool, const TRawReportArgs&, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void RawReportRaws(const TRawReportArgs&, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void BrigadeCells(TDateTime, TDateTime, int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void BrigadeDays(TDateTime, TDateTime, int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void BrigadeUnits(TDateTime, TDateTime, int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void ProposalRecipes(TMemTableEh& into) override
    {
        // Missing recipes show up as an empty table and nothing else: the raws, nutrients and
        // cells below stay the same, and the count of listed but gone recipes stays 0.
        FillTable(into, {{QStringLiteral("DOC_ID"), ftInteger}, {QStringLiteral("RCP_NAME"), ftWideString}},
                  FRecipesGone ? std::vector<std::vector<QVariant>>{}
                               : std::vector<std::vector<QVariant>>{{5, QStringLiteral("A-5")}});
    }
    void ProposalRaws(TMemTableEh& into) override
    {
        FillTable(into, {{QStringLiteral("RAW_ID"), ftInteger}, {QStringLiteral("RAW_NAME"), ftWideString}},
                  {{-1, QStringLiteral("Пшеница")}, {-2, QStringLiteral("Мел")}});
    }
    void ProposalNutrients(bool traceElements, TMemTableEh& into) override
    {
        // Two separate tables, nutrient 7 in one and trace element 40 in the other, while the
        // values of both come in a single list below.
        FillTable(into, {{QStringLiteral("QLT_ID"), ftInteger}}, {{traceElements ? 40 : 7}});
    }
    // Recipe, raw, share and digits. At three digits 99.9996 becomes 100 and 0.0004 becomes 0, the
    // two edges the test looks at.
    std::vector<TRecipeCell> ProposalShares() override { return {{5, -1, 99.9996, 3}, {5, -2, 0.0004, 3}}; }
    // Each value brings its own digits: 14.256 at two gives 14.26, 0.01234 at three gives 0.012.
    std::vector<TRecipeCell> ProposalNutrientValues() override { return {{5, 7, 14.256, 2}, {5, 40, 0.01234, 3}}; }
    // No digits come with a price; the test expects 301.456 printed as 301.46.
    std::vector<std::pair<int, double>> ProposalPrices() override { return {{5, 301.456}}; }
    void ComparisonRecipes(int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void ComparisonRaws(int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    std::vector<std::tuple<int, int, double>> ComparisonShares(int) override { return {}; }
    void MarkedRecipes(int, TMemTableEh& into) override { FillTable(into, {}, {}); }
    void UserActions(const QString&, int, TMemTableEh& into) override { FillTable(into, {}, {}); }

private:
    TRunLog& FLog;
    bool FRecipesGone;
};

// Each call begins a new run owned by the caller, so the run ends when the caller lets go of it.
class TMemoryReportStore : public IRcpListReportStore {
public:
    TMemoryReportStore(TRunLog& log, bool recipesGone) : FLog(log), FRecipesGone(recipesGone) {}
    std::unique_ptr<IRcpListReportRun> BeginRun() override { return std::make_unique<TMemoryRun>(FLog, FRecipesGone); }

private:
    TRunLog& FLog;
    bool FRecipesGone;
};

// A report that answers each value name for each raw and nutrient row as
// the engine would, and tells whether its run was still open when shown.
class TCellReport : public IRcpReport {
public:
    // Cells, log and flag are references to objects of the test, which reads them after the report
    // is gone; only the tables are the report's own copy.
    TCellReport(std::vector<TRcpReportDataSet> tables, std::map<QString, QVariant>& cells, const TRunLog& log,
                bool& shownWhileRunning)
        : FTables(std::move(tables)), FCells(cells), FLog(log), FShownWhileRunning(shownWhileRunning)
    {
    }
    void LoadTemplate(const QString&) override {}
    void SetStrVariable(const QString&, const QString&) override {}
    void SetVariable(const QString&, const QVariant&) override {}
    void SetScriptVariable(const QString&, const QVariant&) override {}
    void SetValueHandler(TValueHandler handler) override { FHandler = std::move(handler); }
    void AddFunctions(const QStringList&, TFunctionHandler) override {}
    void SetFooterPrinted(std::function<void(double, double)>) override {}
    double BandHeight(const QString&) const override { return 0; }
    void Prepare(bool) override
    {
        TDataSet* raws = Table(QStringLiteral("frdsRcpProposRawDistinct"));
        // The handler is given a name and no key, so it can tell the raw only from the row the
        // table stands on. The raw's number read here serves just to label the recorded cell.
        for (raws->First(); !raws->Eof(); raws->Next())
            Ask(QStringLiteral("RcpPercent"), raws->FieldByName(QStringLiteral("RAW_ID")).AsInteger());
        Ask(QStringLiteral("QltVal"), 7);
        Ask(QStringLiteral("BAVVal"), 40);
        Ask(QStringLiteral("RcpPrice"), 0);
    }
    // Records the state at the moment of showing: exactly one run begun and not yet ended. Checked
    // after the print, the log could no longer tell this.
    void Show(const QString&) override { FShownWhileRunning = FLog.Begun == 1 && FLog.Ended == 0; }

private:
    TDataSet* Table(const QString& name) const
    {
        for (const TRcpReportDataSet& t : FTables)
            if (t.UserName == name)
                return t.DataSet;
        ADD_FAILURE() << "no table " << name.toStdString();
        return nullptr;
    }
    void Ask(const QString& name, int key)
    {
        QVariant value;
        // The handler has to claim each name it is asked for; a refused name fails the test and is
        // recorded as an invalid value.
        EXPECT_TRUE(FHandler(name, value)) << name.toStdString();
        // The key joins name and number, as in "RcpPercent -1", so that several answers to one
        // name stay apart.
        FCells[QStringLiteral("%1 %2").arg(name).arg(key)] = value;
    }
    std::vector<TRcpReportDataSet> FTables;
    std::map<QString, QVariant>& FCells;
    const TRunLog& FLog;
    bool& FShownWhileRunning;
    TValueHandler FHandler;
};

struct RcpListReports : ::testing::Test {
    TRcpListReportEnv Env(std::map<QString, QVariant>& cells, bool& shownWhileRunning)
    {
        TRcpListReportEnv env;
        // The factory outlives this call, but what it captures by reference are the test's own
        // variables and the fixture's log, all still alive when the module makes its report.
        env.Print.NewReport = [&](const std::vector<TRcpReportDataSet>& tables) {
            return std::make_unique<TCellReport>(tables, cells, Log, shownWhileRunning);
        };
        return env;
    }
    TRunLog Log;
};

TEST_F(RcpListReports, TheProposalPrintsTheCellsOfItsRunRoundedAndEndsTheRunAfterTheShow)
{
    std::map<QString, QVariant> cells;
    bool shownWhileRunning = false;
    TAbstRcpListDM dm(Env(cells, shownWhileRunning), std::make_unique<TMemoryReportStore>(Log, false));
    dm.PrintCommPropos(QStringLiteral("Предложение"), {5, 6});
    EXPECT_EQ(Log.Listed, (std::vector<int>{5, 6}));
    EXPECT_TRUE(shownWhileRunning);
    // The module is still alive here, so it was the print that ended the run and not the module's
    // destruction.
    EXPECT_EQ(Log.Ended, 1);
    // Whole maps are compared, so a cell missing or asked for in excess fails as well as a wrong
    // value.
    const std::map<QString, QVariant> expected{{QStringLiteral("RcpPercent -1"), 100.0},
                                               {QStringLiteral("RcpPercent -2"), QString()},
                                               {QStringLiteral("QltVal 7"), 14.26},
                                               {QStringLiteral("BAVVal 40"), 0.012},
                                               {QStringLiteral("RcpPrice 0"), 301.46}};
    EXPECT_EQ(cells, expected) << "a share that rounds to nothing prints empty";
}

TEST_F(RcpListReports, ARefusedReportEndsItsRunAndShowsNothing)
{
    std::map<QString, QVariant> cells;
    bool shownWhileRunning = false;
    TAbstRcpListDM dm(Env(cells, shownWhileRunning), std::make_unique<TMemoryReportStore>(Log, true));
    // The exception leaves the print after the run has begun, and the run has to be released on
    // that way too.
    EXPECT_THROW(dm.PrintCommPropos(QStringLiteral("Предложение"), {5}), ERcpPrintRefused);
    EXPECT_THROW(dm.PrintCommPropos(QStringLiteral("Предложение"), {}), ERcpPrintRefused) << "no recipe: no run";
    // Still 1 after two refusals: the empty list is turned down before the store is asked for a
    // run.
    EXPECT_EQ(Log.Begun, 1);
    EXPECT_EQ(Log.Ended, 1);
    // No cell recorded means that no report got as far as asking for its values.
    EXPECT_TRUE(cells.empty());
}

} // namespace
