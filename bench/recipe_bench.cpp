// A compound-feed recipe of 60 lines with 150 nutrients each, made from the
// demo raw materials: reading those raw materials from the dictionary
// alone, making the recipe in memory, computing every value of every line
// and every constraint, and storing it: the first save, a load, and a save
// with nothing changed. The demo set's 38 raw materials serve the 60
// lines in turn (a repeat scaled a little), their 30 nutrients are widened
// to 150. A copy of the distribution database in a temporary folder, filled
// once; the embedded engine; wall-clock time. PABULON_DEMO_DATA names the
// demo set's folder (default /work/shared/demo-data).

#include "bench/BenchDb.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "core/QueryHelpers.h"
#include "platform/firebird/FbClient.h"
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

// The database, units, nutrients and the recipe's view of them.
class TBenchContext : public IRawContext, public IRcpContext {
public:
    explicit TBenchContext(TFbDatabase* db) : Nutrients(nullptr, nullptr), RawDictionary(nullptr, nullptr), FDb(db)
    {
        Units.Build({{4, QStringLiteral("%"), QStringLiteral("%"), 2, 2, QUuid()}}, {}, {});
        for (int id : NutrientIDs()) {
            auto qlt = std::make_unique<TQltDctItem>(nullptr);
            qlt->SetID(id);
            qlt->SetMeasureID(4);
            qlt->SetRoundDigitsMF(2);
            Nutrients.AddLoaded(std::move(qlt));
        }
        RegisterRecipeKinds(KindRegistry);
    }
    // IRawContext
    TFbDatabase* MainDatabase() override { return FDb; }
    TQltDct* QltDct() override { return &Nutrients; }
    TMeasureDct* MeasureDct() override { return &Units; }
    TBeastDct* BeastDct() override { return nullptr; }
    TCurrencyDct* CurrencyDct() override { return nullptr; }
    TFermentCategoryDct* FermentCategoryDct() override { return nullptr; }
    const TBeastList* CurrentUserBeasts() override { return nullptr; }
    IOwnedDictionary* Owned(TOwnedDctKey slot) override { return slot == OwnedDct::RawDct ? &RawDictionary : nullptr; }
    bool IsCalcAminoAcidByProtein() override { return false; }
    bool DoNotValidateRaws() override { return true; }
    bool EnableRawBlocking() override { return false; }
    int CurrentQltCalcSystem() override { return 0; }
    void InvalidateRawDct() override {}
    void NoteRawDctVersion() override {}
    // IRcpContext
    IRawContext& Raws() override { return *this; }
    TRawDct* RawDct() override { return &RawDictionary; }
    TProdDct* ProdDct() override { return nullptr; }
    const TRcpSettings& Settings() override { return FSettings; }
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(FDb, generator, step)); }
    const TRcpKindRegistry* Kinds() override { return &KindRegistry; }

    TMeasureDct Units;
    TQltDct Nutrients;
    TRawDct RawDictionary;
    TRcpKindRegistry KindRegistry;

private:
    TFbDatabase* FDb;
    TRcpSettings FSettings;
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
    CopyDistributionDb(file);
    TFbDatabase db;
    db.SetDatabaseName(file);
    db.Open();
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
    context.RawDictionary.ForceLoad(&tr);
    context.RawDictionary.LoadAllRawQlt(&tr);
    tr.Commit();
}

void BM_ReadTheDemoRawsFromTheDictionary(benchmark::State& state)
{
    TFbDatabase db;
    db.SetDatabaseName(PreparedDb());
    db.Open();
    for (auto _ : state) {
        TBenchContext context(&db);
        IRawContext* previous = SetRawContext(&context);
        LoadRaws(context, db);
        SetRawContext(previous);
        const TRaw* last = context.RawDictionary.GetByID(kFirstRaw + kLines - 1);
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
    TFbDatabase Db;
    std::unique_ptr<TBenchContext> Context;
    TFbTransaction Tran;
    IRawContext* Previous = nullptr;

    TLoadedRaws()
    {
        Db.SetDatabaseName(PreparedDb());
        Db.Open();
        Context = std::make_unique<TBenchContext>(&Db);
        Previous = SetRawContext(Context.get());
        LoadRaws(*Context, Db);
        Context->RawDictionary.ForEach([](TRaw* raw) { raw->MarkSubObjectsLoaded(); });
    }
    ~TLoadedRaws() { SetRawContext(Previous); }
};

void BM_MakeTheRecipeAndComputeEveryValue(benchmark::State& state)
{
    TLoadedRaws raws;
    for (auto _ : state) {
        auto rcp = MakeRecipe(*raws.Context, raws.Tran);
        benchmark::DoNotOptimize(ComputeAll(*rcp));
    }
}

void BM_ComputeEveryValueOfTheRecipe(benchmark::State& state)
{
    TLoadedRaws raws;
    auto rcp = MakeRecipe(*raws.Context, raws.Tran);
    if (rcp->RawList().Count() != kLines || rcp->DisplayedQltList().size() != size_t(kNutrients))
        state.SkipWithError("the recipe is not complete");
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeAll(*rcp));
    state.counters["lines"] = rcp->RawList().Count();
    state.counters["constraints"] = static_cast<double>(rcp->DisplayedQltList().size());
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

// A loaded recipe saved again with nothing changed: no row is written.
void BM_ResaveWithNothingChanged(benchmark::State& state)
{
    TLoadedRaws raws;
    TFbTransaction tran(&raws.Db);
    auto made = MakeRecipe(*raws.Context, tran);
    tran.StartTransaction();
    TRcpStorage::Save(*made);
    tran.Commit();
    auto rcp = TRcpStorage::Load(*raws.Context, &tran, made->RcpID(), true);
    for (auto _ : state)
        TRcpStorage::Save(*rcp);
    tran.Commit();
}

} // namespace

BENCHMARK(BM_FirstSaveOfTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_LoadTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ResaveWithNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ReadTheDemoRawsFromTheDictionary)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_MakeTheRecipeAndComputeEveryValue)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ComputeEveryValueOfTheRecipe)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!TFbClient::Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
