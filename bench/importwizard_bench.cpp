// The import wizard opening a package of 1,000 recipes: from the package
// chosen to the window painted with its list of the recipes and the
// resolver page of the selling-price row names the receiving database does
// not know (their GUIDs differ there). The package is written once through
// the test writer of the recipe document and read through the test importer;
// the receiving database is a fresh copy of the distribution database.
// Offscreen; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchExchangeDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "bench/BenchWidgetMain.h"
#include "exchange/import/wizard/XMLConflictResolver.h"
#include "exchange/import/wizard/XMLImportWizard.h"
#include "platform/grid/DBGridEh.h"
#include "tests/exchange/import/RcpTestImporter.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TWizardBenchData {
    bench_exchange::TExchangeDb Source;
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Target;

    TWizardBenchData()
    {
        const QString file = Dir.filePath(QStringLiteral("target.fdb"));
        Target = OpenDistributionCopy(file);
        // Names of sheet rows that are other objects here: a resolver page to paint.
        ExecCommitted(Target.get(), QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = uuid_to_char(gen_uuid())"));
    }

    TExchangeContext Context() const
    {
        TExchangeContext ctx = Source.Context();
        ctx.Db = Target.get();
        return ctx;
    }
};

TWizardBenchData& Data()
{
    static TWizardBenchData& data = KeepForRun(std::make_unique<TWizardBenchData>());
    return data;
}

void BM_WizardOpensAPackageOf1000Recipes(benchmark::State& state)
{
    TWizardBenchData& data = Data();
    int rows = 0, candidates = 0;
    for (auto _ : state) {
        TXMLImportEnv env;
        env.MakeImporter = [&data] { return std::make_unique<TImporter>(data.Context(), exchange_test::RcpTestCatalogue()); };
        env.ChoosePackage = [&data](QWidget*, const QString&) { return data.Source.Package; };
        TfmXMLImportWizard wizard(nullptr, iotUINone, 0, env);
        wizard.resize(1280, 800);
        wizard.show();
        while (!wizard.DM().IsLoadedPackage())
            QApplication::processEvents();
        wizard.pgcMain->setCurrentIndex(1);
        QApplication::processEvents();
        const QPixmap painted = wizard.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        rows = wizard.DM().mdsImpObjects.RecordCount();
        TfmXMLConflictResolver* page = wizard.ResolverOf(iotOVPNaming);
        candidates = page ? page->DM().mdsMatchObjects.RecordCount() : 0;
        wizard.hide();
    }
    if (rows < bench_exchange::kRecipes || candidates == 0)
        state.SkipWithError("the wizard did not show the package");
    state.counters["recipes"] = rows;
    state.counters["candidates"] = candidates;
}
BENCHMARK(BM_WizardOpensAPackageOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

} // namespace

int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
