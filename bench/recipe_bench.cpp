// A compound-feed recipe of 60 lines with 150 nutrients each, made from the
// demo raw materials: reading those raw materials from the dictionary
// alone, making the recipe in memory, computing every value of every line
// and every constraint, and valuing it with two enzymes and a phytase; and
// storing it: the first save, a load, a save with nothing changed and one
// with one line changed. The
// demo set's 38 raw materials serve the 60
// lines in turn (a repeat scaled a little), their 30 nutrients are widened
// to 150. A copy of the distribution database in a temporary folder, filled
// once; the embedded engine; wall-clock time. PABULON_DEMO_DATA names the
// demo set's folder (default /work/shared/demo-data).

#include "app/ProcessContext.h"
#include "bench/BenchMain.h"
#include "bench/BenchDb.h"
#include "bench/BenchRuns.h"
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbClient.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRawQlt.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int kLines = 60;
constexpr int kNutrients = 150;
constexpr int kFirstRaw = 200001;
constexpr int kFirstQlt = 6001;
constexpr int kRawGroup = 2000;

// The demo composition: raw key -> nutrient key -> value, in file order.
struct TDemo {
    QStringList Raws;
    QStringList Nutrients;
    QHash<QString, QHash<QString, double>> Values;
};

QStringList CsvColumn(const QString& file, int column)
{
    QStringList result;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    QTextStream in(&f);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        if (cells.size() > column)
            result << cells[column];
    }
    return result;
}

const TDemo& Demo()
{
    static TDemo demo;
    if (!demo.Raws.isEmpty())
        return demo;
    const QString dir = qEnvironmentVariableIsEmpty("PABULON_DEMO_DATA") ? QStringLiteral("/work/shared/demo-data")
                                                                         : qEnvironmentVariable("PABULON_DEMO_DATA");
    demo.Raws = CsvColumn(dir + QStringLiteral("/raws.csv"), 0);
    demo.Nutrients = CsvColumn(dir + QStringLiteral("/nutrients.csv"), 0);
    const QStringList raws = CsvColumn(dir + QStringLiteral("/composition.csv"), 0);
    const QStringList nutrients = CsvColumn(dir + QStringLiteral("/composition.csv"), 1);
    const QStringList values = CsvColumn(dir + QStringLiteral("/composition.csv"), 2);
    for (int i = 0; i < raws.size(); ++i)
        demo.Values[raws[i]][nutrients[i]] = values[i].toDouble();
    return demo;
}

// Nutrient id of a demo nutrient: dry matter 18, moisture 17, the others in
// a block of their own.
int QltIDOf(int index)
{
    const QString& key = Demo().Nutrients[index];
    if (key == QStringLiteral("DM"))
        return 18;
    if (key == QStringLiteral("MOIST"))
        return 17;
    return kFirstQlt + index;
}

// The value of line i's raw for the k-th of the 150 nutrients (k beyond the
// demo's count repeats a demo nutrient a little changed).
std::vector<std::pair<int, double>> ValuesOfLine(int line)
{
    const TDemo& demo = Demo();
    const QString& raw = demo.Raws[line % demo.Raws.size()];
    const double scale = 1 + 0.01 * (line / demo.Raws.size());
    std::vector<std::pair<int, double>> values;
    const int base = demo.Nutrients.size();
    for (int k = 0; k < kNutrients; ++k) {
        const int index = k % base;
        const double value = demo.Values[raw].value(demo.Nutrients[index]);
        if (k < base)
            values.push_back({QltIDOf(index), QltIDOf(index) == 17 || QltIDOf(index) == 18 ? value : value * scale});
        else if (value != 0)
            values.push_back({kFirstQlt + k, value * (1 + 0.001 * k)});
    }
    return values;
}

// Every nutrient id of the benchmark.
std::vector<int> NutrientIDs()
{
    std::vector<int> ids;
    for (int k = 0; k < kNutrients; ++k)
        ids.push_back(k < Demo().Nutrients.size() ? QltIDOf(k) : kFirstQlt + k);
    return ids;
}

// The benchmark's nutrients over the shared memory context of recipes, on
// the database (which numbers what the enzymes and tables add).
struct TBenchContext : TMemoryRcpContext {
    explicit TBenchContext(TFbDatabase* db)
    {
        Raw.Db = db;
        RcpQueries = &DbQueries;
        for (int id : NutrientIDs())
            if (id != 17 && id != 18)
                Raw.AddQlt(id, 4, 2, 2);
    }
    // The database numbers the recipe and its rows.
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Raw.Db, generator, step)); }
    TRcpDbQueries DbQueries;
};

// A copy of the distribution database with the benchmark's nutrients and
// the 60 raw materials made from the demo set, made once.
QString PreparedDb()
{
    static QTemporaryDir dir;
    static QString file;
    if (!file.isEmpty())
        return file;
    file = dir.filePath(QStringLiteral("recipe-bench.fdb"));
    TFbDatabase db{BenchClient()};
    OpenDistributionCopy(db, file);
    TFbTransaction tr(&db);
    tr.StartTransaction();
    const auto exec = [&](const QString& sql, const QVariantList& params) {
        TFbQuery q(&db, &tr);
        q.SetSQL(sql);
        for (int i = 0; i < params.size(); ++i)
            q.SetParam(i, params[i]);
        q.ExecQuery();
    };
    for (int id : NutrientIDs())
        if (id >= kFirstQlt)
            exec(QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) values (?, 4, 2, ?)"),
                 {id, 90000 + id});
    for (int line = 0; line < kLines; ++line) {
        const int rawID = kFirstRaw + line;
        exec(QStringLiteral("insert into V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, EXTERNAL_ID, GUID) values (?, ?, ?, ?, "
                            "lower(uuid_to_char(gen_uuid())))"),
             {rawID, Demo().Raws[line % Demo().Raws.size()], Demo().Raws[line % Demo().Raws.size()], QString::number(line)});
        exec(QStringLiteral("insert into V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, "
                            "COEFF_LOST, ROUND_DIGITS, RAW_SHORT_NAME) values (?, 2000, ?, 1, 1, 1, 2, ?)"),
             {rawID, 300000 + line, QStringLiteral("D%1").arg(line)});
        for (const auto& [qltID, value] : ValuesOfLine(line))
            exec(QStringLiteral("insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) "
                                "values (?, ?, ?, ?, 0, 4)"),
                 {rawID, qltID, value, value});
    }
    tr.Commit();
    db.Close();
    return file;
}

// The raw dictionary read in one batch, with every value.
void LoadRaws(TBenchContext& context, TFbDatabase& db)
{
    TFbTransaction tr(&db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    context.Raw.Raws.ForceLoad(&tr);
    context.Raw.Raws.LoadAllRawQlt(&tr);
    tr.Commit();
}

void BM_ReadTheDemoRawsFromTheDictionary(benchmark::State& state)
{
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(PreparedDb());
    db.Open();
    for (auto _ : state) {
        TBenchContext context(&db);
        LoadRaws(context, db);
        const TRaw* last = context.Raw.Raws.GetByID(kFirstRaw + kLines - 1);
        if (!last || !last->RawQltListIfMade() || last->RawQltListIfMade()->Items().size() < 20)
            state.SkipWithError("the raw materials were not read");
    }
}

// The recipe of every raw of the benchmark, each line at its share, every
// nutrient constrained.
std::unique_ptr<TMixedFeedRcpData> MakeRecipe(TBenchContext& context, TFbTransaction& tran)
{
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(context, &tran, 0, 21);
    for (int line = 0; line < kLines; ++line)
        rcp->AddIngredient(kFirstRaw + line, 0, 0)->SetRawPct(100.0 / kLines);
    for (int id : NutrientIDs())
        rcp->AddQltConstraint(id)->SetQltMin(1);
    return rcp;
}

// Every value of every line and every constraint.
double ComputeAll(TMixedFeedRcpData& rcp)
{
    double sum = 0;
    for (const auto& line : rcp.RawList())
        for (const auto& [qltID, value] : line->RcpRawQltList().Items())
            sum += static_cast<TRcpRawQlt*>(value.get())->Value() + value->ValueInDM();
    TRcpQltValues values;
    for (TRcpQlt* qlt : rcp.DisplayedQltList()) {
        qlt->CalcAllValues(values);
        sum += values.Value + values.Delta;
    }
    return sum;
}

struct TLoadedRaws {
    TFbDatabase Db{BenchClient()};
    std::unique_ptr<TBenchContext> Context;

    TLoadedRaws()
    {
        Db.SetDatabaseName(PreparedDb());
        Db.Open();
        Context = std::make_unique<TBenchContext>(&Db);
        LoadRaws(*Context, Db);
        Context->Raw.Raws.ForEach([](TRaw* raw) { raw->MarkSubObjectsLoaded(); });
    }
};

void BM_MakeTheRecipeAndComputeEveryValue(benchmark::State& state)
{
    TLoadedRaws raws;
    for (auto _ : state) {
        auto rcp = MakeRecipe(*raws.Context, raws.Context->Tran);
        benchmark::DoNotOptimize(ComputeAll(*rcp));
    }
}

void BM_ComputeEveryValueOfTheRecipe(benchmark::State& state)
{
    TLoadedRaws raws;
    auto rcp = MakeRecipe(*raws.Context, raws.Context->Tran);
    if (rcp->RawList().Count() != kLines || rcp->DisplayedQltList().size() != size_t(kNutrients))
        state.SkipWithError("the recipe is not complete");
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeAll(*rcp));
    state.counters["lines"] = rcp->RawList().Count();
    state.counters["constraints"] = static_cast<double>(rcp->DisplayedQltList().size());
}

// The recipe with two enzymes of two categories under an additivity
// matrix, each acting on a third of the nutrients of every line, and a
// phytase whose dose-response tables give a fifth of the nutrients.
struct TEnzymeRecipe {
    TLoadedRaws Raws;
    TAppContext App;
    std::unique_ptr<TOwnedDictionaries> Dictionaries;
    std::unique_ptr<TFermentAddMatrix> Matrix;
    std::unique_ptr<TMixedFeedRcpData> Rcp;

    TEnzymeRecipe()
    {
        TBenchContext& ctx = *Raws.Context;
        App.Database = [this] { return &Raws.Db; };
        auto categories = std::make_unique<TFermentCategoryDct>(&App);
        categories->Build({{1, QStringLiteral("c1"), QStringLiteral("c1")}, {2, QStringLiteral("c2"), QStringLiteral("c2")}});
        TFermentCategoryDct* kinds = categories.get();
        Dictionaries = std::make_unique<TOwnedDictionaries>(App);
        Dictionaries->Set(OwnedDct::FermentCategoryDct, std::move(categories));
        App.Dictionaries = Dictionaries.get();
        SetAppContext(&App);
        // Units: g/t and percent for the phytase line's share.
        ctx.Raw.Units.Build({{4, QStringLiteral("%"), QString(), 2, 2, QUuid()},
                             {20, QStringLiteral("g/t"), QString(), 2, 2, QUuid()}},
                            {{4, 20, 10000}}, {});
        ctx.Raw.AddQlt(RcpIDs::Phytase, 4);
        const std::vector<int> ids = NutrientIDs();
        // A matrix of no dictionary finds its categories in the context.
        Matrix = std::make_unique<TFermentAddMatrix>(nullptr);
        Matrix->WorkIn(App);
        Matrix->SetFermentCategoriesList({1, 2});
        TFermentAddMatrixColumn* column = Matrix->NewColumn();
        std::vector<TQltOrQltGroupKey> members;
        for (size_t i = 0; i < ids.size(); i += 2)
            members.push_back({ids[i], 0});
        column->SetMembers(members);
        const int row = Matrix->RowOfCategories({1, 2})->ID();
        Matrix->SetCoefficientValue(row, column->ID(), 1, 80);
        Matrix->SetCoefficientValue(row, column->ID(), 2, 50);
        for (int e = 0; e < 2; ++e) {
            TRaw* enzyme = ctx.AddRaw(-11 - e, {{18, 90}}, kRawGroup);
            enzyme->SetIsFerment(true);
            enzyme->FermentCategories().Add(kinds->GetByID(e + 1));
            for (size_t i = static_cast<size_t>(e); i < ids.size(); i += 3)
                enzyme->FmntAffection().SetQltDiff(kRawGroup, QVariant(), ids[i], 3.0 + e);
        }
        ctx.AddRaw(-30, {{18, 90}, {RcpIDs::Phytase, 500}}, kRawGroup);
        if (!ctx.Raw.Raws.GetByID(RcpIDs::VirtualPhytaseRaw))
            ctx.AddRaw(RcpIDs::VirtualPhytaseRaw, {{18, 100}}, kRawGroup);
        TRaw* tables = ctx.AddRaw(-99, {}, kRawGroup);
        for (size_t i = 0; i < ids.size(); i += 5)
            if (ids[i] != 17 && ids[i] != 18) {
                tables->RawQltTensorList().SetCoefficient(5, ids[i], 0.02, 0.5);
                tables->RawQltTensorList().SetCoefficient(5, ids[i], 0.2, 1.0);
            }
        ctx.Phytase = &tables->RawQltTensorList();
        ctx.Matrix = Matrix.get();
        Rcp = MakeRecipe(ctx, ctx.Tran);
        Rcp->Header().SetBeastType(5);
        Rcp->Options().SetPhytaseTensorListVersionID(1);
        for (int rawID : {-11, -12, -30}) {
            TRcpRaw* line = Rcp->AddIngredient(rawID, 0, 0);
            line->SetRawMin(0.01);
            line->SetRawMax(0.01);
            line->SetRawPct(0.01);
        }
    }
    ~TEnzymeRecipe()
    {
        Rcp.reset();
        SetAppContext(nullptr);
    }
};

// The whole valuation: the phytase line, every value of every constraint
// and the selling price.
double ValueTheRecipe(TMixedFeedRcpData& rcp)
{
    rcp.CalcVirtualPhytase();
    double sum = 0;
    TRcpQltValues values;
    for (TRcpQlt* qlt : rcp.DisplayedQltList()) {
        qlt->CalcAllValues(values);
        sum += values.Value + values.Delta + values.PureValue;
    }
    rcp.Prices().RefreshOutCost();
    return sum + rcp.OutCost();
}

void BM_ValueTheRecipeWithTwoEnzymesAndAPhytase(benchmark::State& state)
{
    TEnzymeRecipe recipe;
    TMixedFeedRcpData& rcp = *recipe.Rcp;
    ValueTheRecipe(rcp);
    if (!rcp.GetRawByID(RcpIDs::VirtualPhytaseRaw) || !rcp.FermentAdditivityData().HasMatrixRow())
        state.SkipWithError("the enzymes do not act");
    for (auto _ : state)
        benchmark::DoNotOptimize(ValueTheRecipe(rcp));
    state.counters["lines"] = rcp.RawList().Count();
    state.counters["constraints"] = static_cast<double>(rcp.DisplayedQltList().size());
}

// The first save of a new recipe: its header, 60 lines with 150 values
// each and every constraint, in one transaction, committed.
void BM_FirstSaveOfTheRecipe(benchmark::State& state)
{
    TLoadedRaws raws;
    for (auto _ : state) {
        state.PauseTiming();
        TFbTransaction tran(&raws.Db);
        auto rcp = MakeRecipe(*raws.Context, tran);
        state.ResumeTiming();
        tran.StartTransaction();
        TRcpStorage::Save(*rcp);
        tran.Commit();
    }
}

// A stored recipe read whole, its document row locked.
void BM_LoadTheRecipe(benchmark::State& state)
{
    TLoadedRaws raws;
    TFbTransaction tran(&raws.Db);
    const int rcpID = [&] {
        auto rcp = MakeRecipe(*raws.Context, tran);
        tran.StartTransaction();
        TRcpStorage::Save(*rcp);
        tran.Commit();
        return rcp->RcpID();
    }();
    for (auto _ : state) {
        TFbTransaction reading(&raws.Db);
        auto rcp = TRcpStorage::Load(*raws.Context, &reading, rcpID, true);
        if (rcp->RawList().Count() != kLines)
            state.SkipWithError("the recipe is not whole");
        reading.Rollback();
    }
}

// The recipe saved, committed and loaded again under `tran`, its row locked.
std::unique_ptr<TAbstRcpData> SavedAndLoaded(TLoadedRaws& raws, TFbTransaction& tran)
{
    auto made = MakeRecipe(*raws.Context, tran);
    tran.StartTransaction();
    TRcpStorage::Save(*made);
    tran.Commit();
    return TRcpStorage::Load(*raws.Context, &tran, made->RcpID(), true);
}

// A loaded recipe saved again with nothing changed: no row is written.
void BM_ResaveWithNothingChanged(benchmark::State& state)
{
    TLoadedRaws raws;
    TFbTransaction tran(&raws.Db);
    auto rcp = SavedAndLoaded(raws, tran);
    for (auto _ : state)
        TRcpStorage::Save(*rcp);
    tran.Commit();
}

// The save a user makes most: a loaded recipe with one line changed (its
// maximum), saved and committed, the transaction kept for the next edit.
void BM_SaveWithOneLineChanged(benchmark::State& state)
{
    TLoadedRaws raws;
    TFbTransaction tran(&raws.Db);
    auto rcp = SavedAndLoaded(raws, tran);
    TRcpRaw* line = rcp->RawList().Items(kLines / 2);
    int n = 0;
    for (auto _ : state) {
        line->SetRawMax(n++ % 2 ? 50 : 60);
        TRcpStorage::Save(*rcp);
        tran.CommitRetaining();
    }
    tran.Commit();
}

} // namespace

BENCHMARK(BM_FirstSaveOfTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_LoadTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_ResaveWithNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_SaveWithOneLineChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_ReadTheDemoRawsFromTheDictionary)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_MakeTheRecipeAndComputeEveryValue)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_ComputeEveryValueOfTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_ValueTheRecipeWithTwoEnzymesAndAPhytase)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
