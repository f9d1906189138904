// The economic worksheet of a mix of 8 recipes whose columns hold 200
// formula cells each (a chain of costs and returns over the values the
// program writes): 90 in the recipe block, which the program's key
// searches (rows to 100) bound, and 110 below it. Measured: the refresh
// after one recipe changed (its cost written anew, the columns checked,
// everything depending on it recalculated), and the load and save of the
// sheet as the recipe stores it (.xlsx bytes).

#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecipes = 8;
constexpr int kFormulaRows = 90;
constexpr int kRowsBelow = 110;
constexpr int kFirstRcpCol = 2;
constexpr int kFirstFormulaRow = 6;

class TBenchMix : public IEconomicMix {
public:
    TBenchMix()
    {
        for (int i = 0; i < kRecipes; ++i) {
            TEconomicRcpValues v;
            v.RcpID = 1000 + i;
            v.Number = QString::number(i + 1);
            v.IsEconomics = true;
            v.OutCost = 25000 + 100 * i;
            v.NeedFeedG = 120;
            v.Energy = 290;
            Rcps.push_back(v);
        }
    }
    int EconomicRcpCount() const override { return kRecipes; }
    TEconomicRcpValues EconomicRcp(int index) const override { return Rcps.at(static_cast<size_t>(index)); }
    QByteArray GetEconomicData() const override { return Stored; }
    void SetEconomicData(const QByteArray& data) override { Stored = data; }
    QByteArray GetEconomicTemplate() const override { return Template; }

    std::vector<TEconomicRcpValues> Rcps;
    QByteArray Stored, Template;
};

// Keys in column A, the two template columns C and D after "BEFORE_RCP" in
// B; each recipe column computes 200 rows from the written values and the
// row above, column K totals them.
QByteArray BenchTemplate()
{
    TSheetDocument s;
    TSheetUpdateScope update(s);
    s.SetText(0, 0, QStringLiteral("BEG_ATTR"));
    s.SetText(1, 0, QStringLiteral("RCP_ID"));
    s.SetText(2, 0, QStringLiteral("MARKA_KORMA"));
    s.SetText(3, 0, QStringLiteral("INPUT_SENA_KORMA"));
    s.SetText(4, 0, QStringLiteral("INPUT_SUT_DACHA_KORMA"));
    s.SetText(5, 0, QStringLiteral("INPUT_KORM_OE"));
    const int end = kFirstFormulaRow + kFormulaRows;
    s.SetText(end, 0, QStringLiteral("END_ATTR"));
    s.SetText(end, 1, QStringLiteral("BEFORE_RCP"));
    s.SetText(end, 4, QStringLiteral("RCP_BUFFER"));
    for (int i = 0; i < 2; ++i) {
        const int col = kFirstRcpCol + i;
        s.SetText(0, col, TMixSheetEconomy::RcpLabel(i + 1));
        s.SetText(1, col, QStringLiteral("RCP_0"));
        for (int r = 0; r < kFormulaRows; ++r) {
            const int row = kFirstFormulaRow + r;
            const QString above = r == 0 ? SheetCellName(3, col) : SheetCellName(row - 1, col);
            s.SetFormula(row, col, QStringLiteral("%1*1.001+%2/100-%3/1000").arg(above, SheetCellName(4, col), SheetCellName(5, col)));
        }
    }
    for (int r = 0; r < kFormulaRows; ++r)
        s.SetFormula(kFirstFormulaRow + r, 5, QStringLiteral("SUM(C%1:D%1)").arg(kFirstFormulaRow + r + 1));
    return SaveSheetXlsx(s);
}

// The sheet as a mix of 8 recipes has it, adapted from the template, with
// the user's rows below the block.
void LoadedSheet(TSheetDocument& sheet, TBenchMix& mix)
{
    mix.Template = BenchTemplate();
    TMixSheetEconomy::Load(&sheet, &mix);
    TMixSheetEconomy::BuildExcelData(&sheet, &mix);
    TSheetUpdateScope update(sheet);
    const int first = kFirstFormulaRow + kFormulaRows + 4;
    for (int i = 0; i < kRecipes; ++i) {
        const int col = kFirstRcpCol + i;
        for (int r = 0; r < kRowsBelow; ++r) {
            const int row = first + r;
            const QString above = r == 0 ? SheetCellName(kFirstFormulaRow + kFormulaRows - 1, col) : SheetCellName(row - 1, col);
            sheet.SetFormula(row, col, QStringLiteral("%1+%2*0.5").arg(above, SheetCellName(3, col)));
        }
    }
}

void BM_RefreshAfterARecipeChange(benchmark::State& state)
{
    TBenchMix mix;
    TSheetDocument sheet;
    LoadedSheet(sheet, mix);
    if (TMixSheetEconomy::GetRcpColumnCount(&sheet) != kRecipes)
        state.SkipWithError("the sheet has not its 8 recipe columns");
    int step = 0;
    for (auto _ : state) {
        mix.Rcps[static_cast<size_t>(step % kRecipes)].OutCost += 10;
        ++step;
        TMixSheetEconomy::BuildExcelData(&sheet, &mix);
    }
    const double last = sheet.Value(kFirstFormulaRow + kFormulaRows - 1, kFirstRcpCol).Number;
    benchmark::DoNotOptimize(last);
    state.counters["formula_cells"] = kRecipes * (kFormulaRows + kRowsBelow);
}
BENCHMARK(BM_RefreshAfterARecipeChange)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveWithTheRecipe(benchmark::State& state)
{
    TBenchMix mix;
    TSheetDocument sheet;
    LoadedSheet(sheet, mix);
    TMixSheetEconomy::Save(&sheet, &mix);
    for (auto _ : state) {
        TSheetDocument opened;
        TMixSheetEconomy::Load(&opened, &mix);
        TMixSheetEconomy::Save(&opened, &mix);
    }
    state.counters["bytes"] = static_cast<double>(mix.Stored.size());
}
BENCHMARK(BM_LoadAndSaveWithTheRecipe)->Unit(benchmark::kMillisecond);

// The two halves: the workbook read into the sheet (with its recalculation)
// and the sheet written as a workbook.
void BM_LoadWithTheRecipe(benchmark::State& state)
{
    TBenchMix mix;
    TSheetDocument sheet;
    LoadedSheet(sheet, mix);
    TMixSheetEconomy::Save(&sheet, &mix);
    for (auto _ : state) {
        TSheetDocument opened;
        TMixSheetEconomy::Load(&opened, &mix);
    }
}
BENCHMARK(BM_LoadWithTheRecipe)->Unit(benchmark::kMillisecond);

void BM_SaveWithTheRecipe(benchmark::State& state)
{
    TBenchMix mix;
    TSheetDocument sheet;
    LoadedSheet(sheet, mix);
    for (auto _ : state)
        TMixSheetEconomy::Save(&sheet, &mix);
}
BENCHMARK(BM_SaveWithTheRecipe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
