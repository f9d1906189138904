// The archives of issue 70 on 10,000 documents each: the compound-feed
// programme archive (10,000 programmes of one recipe each in its root) and
// the premix and ration archives (10,000 documents of their kind in a
// folder), each window opened up to its first rows painted; and the
// raw-consumption report by recipes over 1,000 recipes of 12 lines each
// up to its document (exported to PDF in place of the preview).
// A copy of the distribution database, filled once; the embedded engine;
// the offscreen platform; wall-clock time.

#include "app/ProcessContext.h"
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "bench/BenchWidgetMain.h"
#include "core/AttributesList.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportExport.h"
#include "programmes/forms/FeedPrgList.h"
#include "recipes/editors/forms/PrmxListBrowser.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/print/AbstRcpListDM.h"
#include "recipes/print/forms/RcpFrxReport.h"
#include "recipes/print/storage/RcpListReportStore.h"
#include "tests/support/MemorySettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One loop counter drives all the kinds, so document i has matching ids: premix 2000000 + i,
// ration 3000000 + i, compound feed 4000000 + i and programme 5000000 + i. More than 1,000,000
// documents would make these ranges run into each other.
constexpr int kDocs = 10000;
// Only the first compound feeds get recipe lines, so this must not exceed kDocs; otherwise the
// report would be asked for recipes that do not exist.
constexpr int kReportRecipes = 1000;
constexpr int kLines = 12;

// The filled database together with the application surroundings the browser windows look up:
// settings, window list, browser host and context. The lambdas capture this and global state
// points at the members, so the object must stay at one address. Dir is declared first and so
// destroyed last, after the database whose file it holds.
struct TArchivesDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    std::unique_ptr<TBrowserHostScope> Scope;
    TAppContext Context;

    TArchivesDb()
    {
        const QString file = Dir.filePath(QStringLiteral("archives.fdb"));
        Db = OpenDistributionCopy(file);
        // Folders 31 and 32 receive the premixes and the rations, so they are written before the
        // documents that name them. The compound feeds and programmes go into group 2, which is
        // not created here.
        ExecCommitted(Db.get(), QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) "
                                               "values (31, 4, 'Архив', 1)"));
        ExecCommitted(Db.get(), QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) "
                                               "values (32, 5, 'Архив', 1)"));
        // Premixes, rations and compound feeds (the programmes' and the report's
        // recipes), with their lines: the first raw materials of the dictionary.
        ExecCommitted(Db.get(),
                      QStringLiteral(
                          "execute block as declare i integer = 0; declare j integer; declare p integer; "
                          "declare r integer; begin "
                          "select min(RAW_ID) from PROD_DICT into :p; "
                          "while (i < %1) do begin "
                          "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, STRNUM, DOC_GROUP_ID) "
                          "values (2000000 + :i, 22, 200000 + :i, current_timestamp, current_timestamp, 'П-' || :i, 31); "
                          "insert into RCPLIST (RCP_ID, PROD_ID, QNT, PROD_PRICE, CALC_STATE, RSL_ID) "
                          "values (2000000 + :i, :p, 1, 90000, 1, 0); "
                          "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, STRNUM, DOC_GROUP_ID) "
                          "values (3000000 + :i, 24, 300000 + :i, current_timestamp, current_timestamp, 'Р-' || :i, 32); "
                          "insert into RCPLIST (RCP_ID, PROD_ID, QNT, PROD_PRICE, CALC_STATE, RSL_ID) "
                          "values (3000000 + :i, :p, 1, 12000, 1, 0); "
                          "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, STRNUM, DOC_GROUP_ID) "
                          "values (4000000 + :i, 21, 400000 + :i, current_timestamp, current_timestamp, 'К-' || :i, 2); "
                          "insert into RCPLIST (RCP_ID, PROD_ID, QNT, PROD_PRICE, CALC_STATE, RSL_ID) "
                          "values (4000000 + :i, :p, 10, 25000, 1, 0); "
                          "insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_TYPE, FP_GROUP_ID, FEED_PRG_NAME, "
                          "FEED_PRG_NUM, CDATE, FEED_PRG_DATE) values (5000000 + :i, 1, 2, 'Программа ' || :i, :i + 1, "
                          "current_timestamp, current_timestamp); "
                          "insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID, SEQUENCE_ID) values (5000000 + :i, 4000000 + :i, 10); "
                          "if (i < %2) then begin j = 0; "
                          "for select first %3 RAW_ID from RAW_DICT_RAW where RAW_ID > 100 order by RAW_ID into :r do begin "
                          "insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_PRICE, COEFF_LOST) "
                          "values (6000000 + :i * 100 + :j, 4000000 + :i, :r, 100.0 / %3, 10000 + :j * 500, 1.01); "
                          "j = j + 1; end end "
                          "i = i + 1; end end")
                          .arg(kDocs)
                          .arg(kReportRecipes)
                          .arg(kLines));
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        Vars->CurrentUserID = [] { return 1; };
        Vars->MayChangeGlobals = [] { return true; };
        // The benchmarks pass no folder when they open a window, so the remembered folder is
        // preset to the one just filled: 31 for premixes, 32 for rations.
        for (const auto& [name, folder] : {std::pair{"TfmPrmxListBrowser.LastGrpID", 31}, {"TfmRacionListBrowser.LastGrpID", 32}}) {
            Vars->BindUserVar(QString::fromLatin1(name), CFGVT_INT, folder);
            Vars->SetVarValues(QString::fromLatin1(name), folder);
        }
        Host.Database = [this] { return Db.get(); };
        Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
        Host.WindowList = [this] { return &Windows; };
        Host.WorkArea = [] { return nullptr; };
        Host.FolderAccess = [](TACLType, int) { return atAllAccess; };
        // Installed only once the host's callbacks are set, so nothing can reach a half-filled
        // host through it.
        Scope = std::make_unique<TBrowserHostScope>(Host);
        Context.Database = [this] { return Db.get(); };
        Context.Browsers = &Host;
        SetAppContext(&Context);
    }
    // Takes things down in reverse order of setup: the global context pointer first, so it never
    // dangles, then the host scope, then the settings built on the database, and the connection
    // last. The database client must still be loaded at this point.
    ~TArchivesDb()
    {
        SetAppContext(nullptr);
        Scope.reset();
        Vars.reset();
        Db->Close();
    }
};

TArchivesDb& Archives()
{
    // Built by whichever benchmark runs first and shared by the rest. KeepForRun owns the object,
    // and the static holds only a reference, so the teardown happens when the run's objects are
    // freed and not at static destruction.
    static TArchivesDb& db = KeepForRun(std::make_unique<TArchivesDb>());
    return db;
}

// Times one browser window from its creation to a painted grid; T selects the archive. Closing the
// window is kept out of the measurement.
template <class T>
void OpenArchive(benchmark::State& state)
{
    // Needed for its side effect: building the fixture installs the context that AppContext()
    // returns below. It stands before the loop, so filling the database is not timed.
    static TArchivesDb& db = Archives();
    (void)db;
    int firstRows = 0;
    for (auto _ : state) {
        auto* b = ::ShowBrowser<T>(AppContext(), nullptr, nullptr, bm4Browse);
        b->resize(1280, 800);
        // grab() renders the grid at once into a pixmap, so the painting falls within the timed
        // part without waiting for the event loop.
        const QPixmap painted = b->dgrDDB->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        state.PauseTiming();
        // Read before the window closes, since b may be gone once the deferred deletions below
        // have run.
        firstRows = b->dgrDDB->model()->rowCount();
        b->close();
        // Deferred deletions are not carried out by a plain processEvents() here, so they are sent
        // explicitly. Otherwise closed windows could pile up and burden later iterations.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // An empty list would open quickly and give a flattering figure, so it is reported as an
    // error.
    if (firstRows == 0)
        state.SkipWithError("nothing was listed");
    state.counters["first_rows"] = firstRows;
}

void BM_OpenFeedPrgArchiveOf10000Programmes(benchmark::State& state) { OpenArchive<TfmFeedPrgList>(state); }
// Five opens per run, or a single one in a smoke run.
BENCHMARK(BM_OpenFeedPrgArchiveOf10000Programmes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_OpenPremixArchiveOf10000Premixes(benchmark::State& state) { OpenArchive<TfmPrmxListBrowser>(state); }
BENCHMARK(BM_OpenPremixArchiveOf10000Premixes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_OpenRacionArchiveOf10000Rations(benchmark::State& state) { OpenArchive<TfmRacionListBrowser>(state); }
BENCHMARK(BM_OpenRacionArchiveOf10000Rations)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_RawReportByRecipesOver1000Recipes(benchmark::State& state)
{
    static TArchivesDb& db = Archives();
    static TMemorySettings settings;
    std::vector<int> rcps;
    // Ids 4000000 to 4000999, exactly the compound feeds that were given lines.
    for (int i = 0; i < kReportRecipes; ++i)
        rcps.push_back(4000000 + i);
    QTemporaryDir out;
    // Set by the output callback below, which captures it by reference; it stays 0 if no report
    // ever gets that far.
    int pages = 0;
    TRcpListReportEnv env;
    env.Database = db.Db.get();
    env.Print.Settings = &settings;
    // Each report gets two callbacks: the first loads the layout by name from the program's
    // reports folder, the second stands where the preview would and writes the PDF. Every
    // iteration writes to the same file name in the temporary folder.
    env.Print.NewReport = [&](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
        return std::make_unique<TRcpFrxReport>(
            dataSets,
            [](TfrxReport& report, const QString& name) {
                report.LoadFromFile(QStringLiteral(PABULON_PROGRAM_DIR "/reports/") + name + QStringLiteral(".fr3"));
            },
            [&](TfrxReport& report, const QString&) {
                pages = report.PreparedPages().Count();
                ExportReport(report.PreparedPages(), TfrxExportKind::PDF, out.filePath(QStringLiteral("report.pdf")));
            });
    };
    // The data module is made anew each time, so the timing covers reading the recipes, preparing
    // the pages and the PDF export.
    for (auto _ : state) {
        TAbstRcpListDM dm(env, RcpListReportStoreOf(env.Database));
        dm.PrintReport(rtRAWBYRCP, rcps, 21, 0, 1e6, QStringLiteral("Расход сырья по рецептам"));
    }
    if (pages == 0)
        state.SkipWithError("no document");
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RawReportByRecipesOver1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace

int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
