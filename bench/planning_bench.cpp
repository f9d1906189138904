// The purchase plan of 50 compound-feed recipes over 30 days, each day
// planned: opened from the database to its computed raw table (the aim is
// under a second), and the whole plan saved again.
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "planning/ProductionPlanModel.h"
#include "planning/storage/ProductionPlanStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The SQL below spells out 50 and 30 instead of using these constants, so a new plan size has to
// be changed in both places.
constexpr int kRecipes = 50;
const QDate kStart(2026, 12, 1);
// The end day is inclusive: 1 December plus 29 days is 30 December, which gives the 30 days the
// fill writes.
const QDate kEnd = kStart.addDays(29);

// The database is copied and filled on the first call only; both benchmarks then share it, along
// with whatever the saving one has written.
TFbDatabase& PlanDb()
{
    static TFbDatabase* db = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        const QString file = dir->filePath(QStringLiteral("plan.fdb"));
        // The path is taken above because this move leaves dir empty.
        KeepForRun(std::move(dir));
        auto base = OpenDistributionCopy(file);
        TFbDatabase& d = KeepForRun(std::move(base));
        // 50 copies of the demo compound feeds, every one in the plan, each day planned.
        ExecCommitted(&d, QStringLiteral(
            "execute block as declare i integer = 0; declare src integer; declare id integer; begin "
            "while (i < 50) do begin "
            "select first 1 skip (mod(:i, 8)) d.DOC_ID from DOC_DCT d where d.DOC_TYPE_ID = 21 order by d.DOC_ID into :src; "
            "id = -100000 - i; "
            "insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, STRNUM, CDATE) select :id, 21, 90000 + :i, 'PLAN-' || :i, "
            "CDATE from DOC_DCT where DOC_ID = :src; "
            "insert into RCPLIST (RCP_ID, PROD_ID, QNT) select :id, PROD_ID, QNT from RCPLIST where RCP_ID = :src; "
            "insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, COEFF_LOST) select gen_id(RCPREP_GEN, 1), :id, "
            "RAW_ID, RAW_PERCENT, COEFF_LOST from RCPREP where RCP_ID = :src; "
            "insert into SEL_PRODPLAN (RCP_ID, DOC_TYPE_ID, USER_ID) values (:id, 21, -1); "
            "i = i + 1; end end"));
        // Runs second because it loops over the SEL_PRODPLAN rows inserted above. Quantities grow
        // by day: n = 0 gives 10 on 1 December, n = 29 gives 39 on 30 December.
        ExecCommitted(&d, QStringLiteral(
            "execute block as declare n integer; declare id integer; begin "
            "for select RCP_ID from SEL_PRODPLAN into :id do begin n = 0; "
            "while (n < 30) do begin insert into PRODUCTION_PLAN (RCP_ID, XDATE, QNT, USER_ID) "
            "values (:id, dateadd(:n day to date '2026-12-01'), 10 + :n, -1); n = n + 1; end end end"));
        return &d;
    }();
    return *db;
}

void BM_PlanOpenedToItsTable(benchmark::State& state)
{
    TFbDatabase& db = PlanDb();
    for (auto _ : state) {
        // A new model each pass, so no pass reuses a plan already opened. The pair 21, -1 matches
        // the DOC_TYPE_ID and USER_ID of the filled rows.
        TProductionPlanModel plan(ProductionPlanStoreOf(&db), {21, -1});
        plan.Open(kStart, kEnd, true);
        // SkipWithError does not leave the loop body: the line below still runs, then the loop
        // ends.
        if (static_cast<int>(plan.Recipes().size()) != kRecipes)
            state.SkipWithError("the plan lost recipes");
        benchmark::DoNotOptimize(plan.Raws().data());
    }
}
BENCHMARK(BM_PlanOpenedToItsTable)->Unit(benchmark::kMillisecond);

void BM_PlanSaved(benchmark::State& state)
{
    TFbDatabase& db = PlanDb();
    TProductionPlanModel plan(ProductionPlanStoreOf(&db), {21, -1});
    // Opened once before the loop, so only saving is timed; nothing edits the plan between passes.
    plan.Open(kStart, kEnd, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(plan.SavePlan());
}
BENCHMARK(BM_PlanSaved)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
