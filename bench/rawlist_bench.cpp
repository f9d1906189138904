// A large dictionary through the model and view: 20,000 raw materials (a few
// nutrient values each) in one group of a copy of the distribution
// database, the signed-in program on it (embedded engine, offscreen). Side
// by side: the bare fetch of the list's columns through the Firebird API;
// the dictionary read again from the database; the raw-material window's
// list refilled from the dictionary and scrolled end to end through its
// grid's model (every cell's display text, the cursor moved to each row).
#include "app/ProcessContext.h"
#include "bench/BenchDb.h"
#include "bench/BenchProgram.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "platform/dataset/DataSet.h"
#include "platform/grid/DBGridEh.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 20000;
constexpr int kGroup = 2001;

TBenchProgramFolder& Folder()
{
    static TBenchProgramFolder folder(TBenchRaws{kRaws, 3, 100001, 5001, kGroup, true});
    return folder;
}

TFbDatabase* Db() { return StartBenchProgram(Folder()).MainDBConnection()->fdbApp.get(); }

void BM_BareFetchOfTheRawList(benchmark::State& state)
{
    TFbDatabase* db = Db();
    const QString select = QStringLiteral("select d.RAW_ID, d.RAW_NAME, r.RAW_SHORT_NAME, r.RAW_GROUP_ID, r.RAW_SEQUENCE_ID, d.EXTERNAL_ID "
                                          "from V_RAW_DICT d join V_RAW_DICT_RAW r on r.RAW_ID = d.RAW_ID where r.RAW_GROUP_ID = ?");
    for (auto _ : state)
        if (BareFetch(db, select, {kGroup}) < kRaws)
            state.SkipWithError("the list has not got the benchmark's raw materials");
    state.SetItemsProcessed(state.iterations() * kRaws);
}

void BM_ReloadTheRawDictionary(benchmark::State& state)
{
    Db();
    for (auto _ : state) {
        AppRawDct(AppContext())->Reload();
        benchmark::DoNotOptimize(AppRawDct(AppContext())->GetByID(100001));
    }
    state.SetItemsProcessed(state.iterations() * kRaws);
}

void BM_RefillAndScrollTheRawListModel(benchmark::State& state)
{
    Db();
    std::unique_ptr<TfmRawDict> window(::CreateBrowser<TfmRawDict>({BenchProgram()->Context(), nullptr, nullptr, nullptr, true}));
    window->DctDM()->SetFilterByBeast(false);
    QAbstractItemModel* model = window->dgrDDB->model();
    TDataSet* table = window->DctDM()->Table();
    for (auto _ : state) {
        window->DctDM()->RefreshDctData(kGroup, QString());
        const int rows = model->rowCount(), columns = model->columnCount();
        for (int r = 0; r < rows; ++r) {
            table->Rows().MoveToDisplayRow(r);
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(model->data(model->index(r, c)));
        }
        if (rows < kRaws)
            state.SkipWithError("the window did not list the raw materials");
        state.counters["rows"] = rows;
    }
    window->frmRawProps->SetRaw(nullptr);
    state.SetItemsProcessed(state.iterations() * kRaws);
}

} // namespace

BENCHMARK(BM_BareFetchOfTheRawList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReloadTheRawDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefillAndScrollTheRawListModel)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunProgramBenchmarks(argc, argv); }
