// A feed programme of 20 compound feeds of 60 lines each (60 raws with 150
// nutrient values each, every recipe a document of the database): opening
// it (its header under the lock, its raw list and raw data, every recipe
// with its lines and values, the tables built), saving it after one share
// of every recipe changed (the header, the raw list, the recipes' changed
// rows, the programme raws' values, the links, in one transaction), adding
// a 21st recipe (which takes the active recipe's 60 lines), and one
// attribute edit with its undo step. The 20 recipes read one by one by the
// recipe storage alone, with their own values, stand beside the opening,
// which reads them at once and gives their lines the programme's values;
// and so does the yardstick of both: a bare fetch of the rows the opening
// reads (the recipes' lines and constraints, the programme's raw values,
// which stand for the lines' own), every column of every row touched.
// A copy of the distribution database, filled once; the embedded engine;
// wall-clock time.

#include "bench/BenchProgrammeDb.h"

#include "bench/BenchRuns.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpRaw.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace bench_programme;

void BM_LoadProgrammeOf20RecipesOf60Raws(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    for (auto _ : state) {
        TOpenProgramme open(p);
        benchmark::DoNotOptimize(open.DM.RcpCount());
        state.PauseTiming();
        open.Tran.Rollback();
        state.ResumeTiming();
    }
    state.counters["recipes"] = kRecipes;
}
BENCHMARK(BM_LoadProgrammeOf20RecipesOf60Raws)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// Beside the opening: the same 20 recipes read one by one by the recipe storage alone.
void BM_Load20StoredRecipesOf60RawsAlone(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    for (auto _ : state) {
        TFbTransaction tran(p.Db.get());
        tran.StartTransaction();
        for (const int id : p.Recipes)
            benchmark::DoNotOptimize(TRcpStorage::Load(p.Ctx, &tran, id, true));
        state.PauseTiming();
        tran.Rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load20StoredRecipesOf60RawsAlone)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// The yardstick: the rows of the programme fetched bare, in one transaction.
void BM_BareFetchOfTheProgrammesRows(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    QStringList ids;
    for (const int id : p.Recipes)
        ids << QString::number(id);
    const QString in = ids.join(QLatin1Char(','));
    const QStringList statements{
        QStringLiteral("select * from rcprep where rcp_id in (%1)").arg(in),
        QStringLiteral("select * from rcpcorrq where rcp_id in (%1)").arg(in),
        QStringLiteral("select q.* from feed_prg_raw_list l join feed_prg_raw_qlt q on q.feed_prg_raw_list_id = "
                       "l.feed_prg_raw_list_id where l.feed_prg_id = %1")
            .arg(p.FeedPrgID)};
    int rows = 0;
    for (auto _ : state) {
        TFbTransaction tran(p.Db.get());
        tran.StartTransaction();
        rows = 0;
        for (const QString& sql : statements)
            for (IGCFIBQuery q = ExecFIBSQL(p.Db.get(), sql, {}, &tran); !q->Eof(); q->Next()) {
                for (int f = 0; f < q->FieldCount(); ++f)
                    benchmark::DoNotOptimize(q->Fields(f).Value());
                ++rows;
            }
        tran.Rollback();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareFetchOfTheProgrammesRows)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_SaveProgrammeOf20RecipesOf60RawsAfterAShareOfEach(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    TOpenProgramme open(p);
    bool up = false;
    for (auto _ : state) {
        state.PauseTiming();
        up = !up;
        for (const auto& rcp : open.DM.Recipes())
            rcp->GetRawByID(kFirstRaw + 3)->SetRawPct(up ? 2.5 : 100.0 / kLines);
        open.DM.SetFeedPrgRawMax(kFirstRaw, up ? 45 : 40);
        state.ResumeTiming();
        open.DM.Save();
    }
}
BENCHMARK(BM_SaveProgrammeOf20RecipesOf60RawsAfterAShareOfEach)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_AddRecipeToProgrammeOf20(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    TOpenProgramme open(p);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TAbstRcpData> loaded = open.Store.Load(p.SpareRecipe, false);
        std::unique_ptr<TMixedFeedRcpData> rcp(static_cast<TMixedFeedRcpData*>(loaded.release()));
        open.DM.SetActiveRcp(open.DM.GetRcp(0));
        state.ResumeTiming();
        open.DM.AddRcp(std::move(rcp));
        state.PauseTiming();
        open.DM.DeleteRcp(open.DM.GetRcpByID(p.SpareRecipe));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddRecipeToProgrammeOf20)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

void BM_OneAttributeEditWithItsUndoStep(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    TOpenProgramme open(p);
    bool up = false;
    for (auto _ : state) {
        up = !up;
        open.DM.SetDescription(up ? QStringLiteral("партия 1") : QStringLiteral("партия 2"));
    }
    state.counters["undo steps"] = open.DM.History().UndoRedoMgr().UndoItemCount();
}
BENCHMARK(BM_OneAttributeEditWithItsUndoStep)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(100));

void BM_OneAttributeEditUndone(benchmark::State& state)
{
    TProgrammeDb& p = Programme();
    TOpenProgramme open(p);
    for (auto _ : state) {
        open.DM.SetRcpProdQnt(*open.DM.GetRcp(3), 250);
        open.DM.History().Undo();
    }
}
BENCHMARK(BM_OneAttributeEditUndone)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(100));

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
