// The compound-feed archive over a folder of 10,000 recipes: opening the
// window (the folder tree, the list of the folder's recipes in the period
// with their marks, statuses and programmes) up to its first rows painted
// (the list reads its first page; the rest come as it scrolls), and the
// same until every row is read.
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
#include "recipes/editors/forms/RcpBrowserKinds.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRecipes = 10000;
constexpr int kFolder = 30;

struct TArchiveDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TDBAttributesList> Vars;
    TAppWindowList Windows;
    TBrowserHost Host;
    std::unique_ptr<TBrowserHostScope> Scope;
    TAppContext Context;

    TArchiveDb()
    {
        const QString file = Dir.filePath(QStringLiteral("archive.fdb"));
        Db = OpenDistributionCopy(file);
        ExecCommitted(Db.get(), QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) "
                                               "values (30, 2, 'Архив', 1)"));
        // The recipes of the folder: their headers and recipe rows, one product each.
        ExecCommitted(Db.get(),
                      QStringLiteral("execute block as declare i integer = 0; declare p integer; begin "
                                     "select min(RAW_ID) from PROD_DICT into :p; "
                                     "while (i < %1) do begin "
                                     "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, MDATE, STRNUM, DOC_GROUP_ID) "
                                     "values (1000000 + :i, 21, 100000 + :i, current_timestamp, current_timestamp, "
                                     "'Р-' || :i, %2); "
                                     "insert into RCPLIST (RCP_ID, PROD_ID, QNT, PROD_PRICE, CALC_STATE, RSL_ID) "
                                     "values (1000000 + :i, :p, 100, 25000 + :i, 1, 0); "
                                     "i = i + 1; end end")
                          .arg(kRecipes)
                          .arg(kFolder));
        Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
        Vars->CurrentUserID = [] { return 1; };
        Vars->MayChangeGlobals = [] { return true; };
        // The archive opens on the folder.
        Vars->BindUserVar(QStringLiteral("TfmRcpListBrowser.LastGrpID"), CFGVT_INT, kFolder);
        Vars->SetVarValues(QStringLiteral("TfmRcpListBrowser.LastGrpID"), kFolder);
        Host.Database = [this] { return Db.get(); };
        Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
        Host.WindowList = [this] { return &Windows; };
        Host.WorkArea = [] { return nullptr; };
        // The user may open every folder.
        Host.FolderAccess = [](TACLType, int) { return atAllAccess; };
        Scope = std::make_unique<TBrowserHostScope>(Host);
        Context.Database = [this] { return Db.get(); };
        Context.Browsers = &Host;
        SetAppContext(&Context);
    }
    ~TArchiveDb()
    {
        SetAppContext(nullptr);
        Scope.reset();
        Vars.reset();
        Db->Close();
    }
};

// `readAll`: the clock runs on until every row of the folder is read (as a
// count or a scroll to the end needs), not only to the first rows painted.
void OpenArchiveFolder(benchmark::State& state, bool readAll)
{
    static TArchiveDb& db = KeepForRun(std::make_unique<TArchiveDb>());
    int rows = 0;
    int firstRows = 0;
    for (auto _ : state) {
        auto* b = ::ShowBrowser<TfmRcpListBrowser>(AppContext(), nullptr, nullptr, bm4Browse);
        b->resize(1280, 800);
        const QPixmap painted = b->dgrDDB->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        if (readAll)
            rows = b->DefaultDataSet()->RecordCount();
        state.PauseTiming();
        firstRows = b->dgrDDB->model()->rowCount();
        rows = b->DefaultDataSet()->RecordCount();
        b->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (rows < kRecipes)
        state.SkipWithError("the folder's recipes were not listed");
    state.counters["rows"] = rows;
    state.counters["first_rows"] = readAll ? rows : firstRows;
}

void BM_OpenArchiveFolderOf10000Recipes(benchmark::State& state)
{
    OpenArchiveFolder(state, false);
}
BENCHMARK(BM_OpenArchiveFolderOf10000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_OpenArchiveFolderOf10000RecipesAndReadEveryRow(benchmark::State& state)
{
    OpenArchiveFolder(state, true);
}
BENCHMARK(BM_OpenArchiveFolderOf10000RecipesAndReadEveryRow)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

} // namespace

int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
