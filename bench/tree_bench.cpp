// The data-aware tree view over a self-referencing table of groups, built
// and searched at two sizes: finding every node by its key costs in
// proportion to the number of rows, not to its square; a moved row costs
// the same at any size, against a sync of every row.
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Groups 2..n under group 1, ten children to a group.
void FillGroups(TMemTableEh& table, int rows)
{
    table.AddField(QStringLiteral("ID"), ftInteger);
    table.AddField(QStringLiteral("PARENT"), ftInteger);
    table.AddField(QStringLiteral("NAME"), ftWideString, 64);
    table.CreateDataSet();
    table.DisableControls();
    for (int id = 1; id <= rows; ++id)
        table.AppendRecord({id, id == 1 ? 0 : (id - 2) / 10 + 1, QStringLiteral("Группа %1").arg(id)});
    table.EnableControls();
}

struct TTree {
    TMemTableEh Table;
    TDataSource Source{&Table};
    TDBTreeView View;

    explicit TTree(int rows)
    {
        FillGroups(Table, rows);
        View.SetNavigationDelay(0);
        View.SetRootID(1);
        View.SetDataField(QStringLiteral("ID"));
        View.SetParentField(QStringLiteral("PARENT"));
        View.SetLabelField(QStringLiteral("NAME"));
        View.SetDataSource(&Source);
    }
};

void BM_TreeRetrieve(benchmark::State& state)
{
    TTree tree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        tree.View.Retrieve();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeRetrieve)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TreeFindEveryNode(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    TTree tree(rows);
    for (auto _ : state)
        for (int id = 1; id <= rows; ++id)
            benchmark::DoNotOptimize(tree.View.FindNode(id));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeFindEveryNode)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TreeFollowsAMovedRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    TTree tree(rows);
    int parent = 2;
    for (auto _ : state) {
        tree.Table.Locate(QStringLiteral("ID"), rows);
        tree.Table.Edit();
        tree.Table.FieldByName(QStringLiteral("PARENT")).SetValue(parent);
        tree.Table.Post();
        parent = parent == 2 ? 3 : 2;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeFollowsAMovedRow)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// The same move told as a change of the whole dataset (the announcement
// every row change made before the tree followed one row): every row is
// read again.
void BM_TreeFollowsAMovedRowReadingAllRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    TTree tree(rows);
    int parent = 2;
    for (auto _ : state) {
        tree.Table.Locate(QStringLiteral("ID"), rows);
        tree.Table.DisableControls();
        tree.Table.Edit();
        tree.Table.FieldByName(QStringLiteral("PARENT")).SetValue(parent);
        tree.Table.Post();
        tree.Table.EnableControls();
        parent = parent == 2 ? 3 : 2;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeFollowsAMovedRowReadingAllRows)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
