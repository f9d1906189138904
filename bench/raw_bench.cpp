// The raw-material dictionary of 2,000 raw materials with 150 nutrient
// values each, loaded in one batch (the raws, their names, and every value
// in one pass), against a bare select of the same rows through the same
// database layer. A copy of the distribution database in a temporary
// folder, filled once; the embedded engine; wall-clock time.

#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;

// The database, the nutrients the values belong to, and the context the
// raw materials read them through.
class TBenchContext : public IRawContext {
public:
    explicit TBenchContext(TFbDatabase* db) : Nutrients(nullptr, nullptr), FDb(db)
    {
        for (int id = kFirstQlt; id < kFirstQlt + kValuesPerRaw; ++id) {
            auto qlt = std::make_unique<TQltDctItem>(nullptr);
            qlt->SetID(id);
            qlt->SetMeasureID(4);
            Nutrients.AddLoaded(std::move(qlt));
        }
    }
    TFbDatabase* MainDatabase() override { return FDb; }
    TQltDct* QltDct() override { return &Nutrients; }
    TMeasureDct* MeasureDct() override { return nullptr; }
    TBeastDct* BeastDct() override { return nullptr; }
    TCurrencyDct* CurrencyDct() override { return nullptr; }
    TFermentCategoryDct* FermentCategoryDct() override { return nullptr; }
    const TBeastList* CurrentUserBeasts() override { return nullptr; }
    IOwnedDictionary* Owned(TOwnedDct) override { return nullptr; }
    bool IsCalcAminoAcidByProtein() override { return false; }
    bool DoNotValidateRaws() override { return false; }
    bool EnableRawBlocking() override { return false; }
    int CurrentQltCalcSystem() override { return 0; }
    void InvalidateRawDct() override {}
    void NoteRawDctVersion() override {}

    TQltDct Nutrients;

private:
    TFbDatabase* FDb;
};

void Exec(TFbDatabase& db, const QString& sql)
{
    TFbTransaction tr(&db);
    tr.StartTransaction();
    TFbQuery q(&db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    tr.Commit();
}

// A copy of the distribution database with the nutrients and raw materials
// of the benchmark, made once.
QString PreparedDb()
{
    static QTemporaryDir dir;
    static QString file;
    if (!file.isEmpty())
        return file;
    file = dir.filePath(QStringLiteral("raw-bench.fdb"));
    const QString dist = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/PabulonOvrant-GlobDB.fdb");
    if (!QFile::copy(dist, file))
        qFatal("cannot copy %s", qPrintable(dist));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TFbDatabase db;
    db.SetDatabaseName(file);
    db.Open();
    Exec(db, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                            "insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) values (%2 + :i, 4, 2, 90000 + :i); "
                            "i = i + 1; end end")
                 .arg(kValuesPerRaw)
                 .arg(kFirstQlt));
    Exec(db, QStringLiteral("execute block as declare r integer = 0; declare q integer; begin while (r < %1) do begin "
                            "insert into V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, EXTERNAL_ID, GUID) values "
                            "(%2 + :r, 'Сырьё ' || :r, 'Сырьё ' || :r, 'B' || :r, lower(uuid_to_char(gen_uuid()))); "
                            "insert into V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, "
                            "COEFF_LOST, ROUND_DIGITS, RAW_SHORT_NAME) values (%2 + :r, 2000, 200000 + :r, 1, 1, 1, 2, 'С' || :r); "
                            "q = 0; while (q < %3) do begin "
                            "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                            "(%2 + :r, %4 + :q, mod(:r + :q, 97) / 10.0, mod(:r + :q, 97) / 8.8, 0, 4); q = q + 1; end "
                            "r = r + 1; end end")
                 .arg(kRaws)
                 .arg(kFirstRaw)
                 .arg(kValuesPerRaw)
                 .arg(kFirstQlt));
    db.Close();
    return file;
}

// Every field of every row of the query, taken as it comes.
double ReadAll(TFbDatabase& db, TFbTransaction& tr, const QString& sql, int& rows)
{
    TFbQuery q(&db, &tr);
    q.SetSQL(sql);
    double sum = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TFbField& f = q.Fields(i);
            sum += f.IsNull() ? 0 : f.Value().isValid();
        }
        ++rows;
    }
    return sum;
}

void BM_BareSelectOfTheSameRows(benchmark::State& state)
{
    TFbDatabase db;
    db.SetDatabaseName(PreparedDb());
    db.Open();
    for (auto _ : state) {
        TFbTransaction tr(&db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        int rows = 0;
        double sum = ReadAll(db, tr, QStringLiteral("select RAW_ID, RAW_NAME, RAW_NAME_RPT, COMMENT, EXTERNAL_ID, GUID from V_RAW_DICT"), rows);
        sum += ReadAll(db, tr, TRaw(nullptr).LoadQuerySQL(true), rows);
        sum += ReadAll(db, tr, QStringLiteral("select * from raw_qlt"), rows);
        tr.Commit();
        benchmark::DoNotOptimize(sum);
        state.counters["rows"] = rows;
    }
}

void BM_RawDictionaryWithAllValuesInOneBatch(benchmark::State& state)
{
    TFbDatabase db;
    db.SetDatabaseName(PreparedDb());
    db.Open();
    TBenchContext context(&db);
    IRawContext* previous = SetRawContext(&context);
    for (auto _ : state) {
        TFbTransaction tr(&db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        TRawDct raws(nullptr, nullptr);
        raws.ForceLoad(&tr);
        raws.LoadAllRawQlt(&tr);
        tr.Commit();
        const TRaw* last = raws.GetByID(kFirstRaw + kRaws - 1);
        if (raws.Count() < kRaws || !last || last->RawQltListIfMade()->Items().size() != kValuesPerRaw)
            state.SkipWithError("not everything was loaded");
        state.counters["raws"] = raws.Count();
    }
    SetRawContext(previous);
}

} // namespace

BENCHMARK(BM_BareSelectOfTheSameRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_RawDictionaryWithAllValuesInOneBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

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
