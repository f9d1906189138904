// Recalculating the formula values of 2,000 raw materials with 150 nutrient
// values each by one formula book: a group script computes 30 of the
// values from 60 others, and every raw material of the group runs it (the
// values loaded from the database, the script compiled once, the computed
// values written back). The counter engine_share is the part of the time
// spent running the scripts (the engine with the program's functions and
// the assignment guard); the rest is finding the script and writing back.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRawContext.h"
#include "bench/BenchRaws.h"
#include "bench/BenchRuns.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/scripts/RawScriptContext.h"
#include "platform/firebird/FbClient.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;
constexpr int kComputed = 30;
constexpr int kBook = 9;
constexpr int kGroup = 2000;

// The formula: value k of the first 30 from values k + 30 and k + 60.
QString BookScript()
{
    QStringList lines{QStringLiteral("// computed values")};
    for (int k = 0; k < kComputed; ++k)
        lines << QStringLiteral("__%1 := __%2 * 0.9 + __%3 / 10 + 1;").arg(kFirstQlt + k).arg(kFirstQlt + kComputed + k).arg(kFirstQlt + 2 * kComputed + k);
    return lines.join(QLatin1Char('\n'));
}

QString PreparedDb()
{
    static QTemporaryDir dir;
    static QString file;
    if (!file.isEmpty())
        return file;
    file = dir.filePath(QStringLiteral("formulas-bench.fdb"));
    TFbDatabase db{BenchClient()};
    OpenDistributionCopy(db, file);
    TBenchRaws{kRaws, kValuesPerRaw, kFirstRaw, kFirstQlt, kGroup}.WriteTo(db);
    ExecCommitted(&db, QStringLiteral("insert into LIB_QM_BOOKS (BOOK_ID, NAME) values (%1, 'Книга')").arg(kBook));
    TFbTransaction tr(&db);
    tr.StartTransaction();
    TFbQuery q(&db, &tr);
    q.SetSQL(QStringLiteral("insert into LIB_QM_FORMULS (BOOK_ID, RAW_GROUP_ID, SCRIPT) values (?, ?, ?)"));
    q.SetParam(0, kBook);
    q.SetParam(1, kGroup);
    q.SetParam(2, BookScript());
    q.ExecQuery();
    tr.Commit();
    ExecCommitted(&db, QStringLiteral("update RAW_QLT set IS_CALC_BY_FORMULA = 1 where QLT_ID < %1").arg(kFirstQlt + kComputed));
    db.Close();
    return file;
}

// The raw-group tree of the loaded dictionary and the benchmark's nutrients.
class TBenchScriptContext : public IRawScriptContext {
public:
    TBenchScriptContext(TFbDatabase* db, TRawDct& raws) : FDb(db), FRaws(raws) {}
    TFbDatabase* Database() override { return FDb; }
    std::vector<int> NutrientIDs() override
    {
        std::vector<int> ids;
        for (int id = kFirstQlt; id < kFirstQlt + kValuesPerRaw; ++id)
            ids.push_back(id);
        return ids;
    }
    QString NutrientName(int qltID) override { return QString::number(qltID); }
    int RawGroupOf(int rawID) override
    {
        const TRaw* raw = FRaws.GetByID(rawID);
        return raw ? raw->GroupID() : 0;
    }
    int ParentGroupOf(int groupID) override
    {
        const TRawGroup* group = FRaws.GetGroup(groupID);
        return group ? group->ParentID() : 0;
    }
    bool IsGroup(int groupID) override { return FRaws.GetGroup(groupID) != nullptr; }
    int FeedTypeOf(int) override { return 1; }

private:
    TFbDatabase* FDb;
    TRawDct& FRaws;
};

// Times the runs of the script it stands for.
class TTimedScript : public IRawQltScript {
public:
    void Run(TAbstRawQltList& values, int rawID) override
    {
        QElapsedTimer t;
        t.start();
        Script->Run(values, rawID);
        Nanoseconds += t.nsecsElapsed();
    }
    QVariant QltValue(int qltID) const override { return Script->QltValue(qltID); }
    IRawQltScript* Script = nullptr;
    qint64 Nanoseconds = 0;
};

void BM_RecalculateAllRawsByOneBook(benchmark::State& state)
{
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(PreparedDb());
    db.Open();
    TBenchRawContext rawContext(&db, kFirstQlt, kValuesPerRaw);
    TFbTransaction tr(&db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    TRawDct raws(rawContext, nullptr);
    raws.ForceLoad(&tr);
    raws.LoadAllRawQlt(&tr);
    std::vector<TRaw*> all;
    raws.ForEach([&all](TRaw* raw) {
        if (raw->RawID() >= kFirstRaw)
            all.push_back(raw);
    });
    TBenchScriptContext scriptContext(&db, raws);
    TRawScriptList scripts(scriptContext);
    TTimedScript timed;
    rawContext.App().Service<TRawQltScripts>().Provider = [&](IRawContext&, int book, int rawID) -> IRawQltScript* {
        timed.Script = scripts.GetScript(false, book, rawID);
        return timed.Script ? &timed : nullptr;
    };
    qint64 total = 0;
    for (auto _ : state) {
        scripts.Clear(); // compiled again, found again: the work of a fresh recalculation
        timed.Nanoseconds = 0;
        QElapsedTimer t;
        t.start();
        const std::vector<TRawFormulaFault> faults = PerformCalculations(all, kBook);
        total = t.nsecsElapsed();
        if (!faults.empty())
            state.SkipWithError(qPrintable(faults.front().Message));
        state.counters["engine_share"] = total ? double(timed.Nanoseconds) / double(total) : 0;
    }
    const TRaw* first = all.empty() ? nullptr : all.front();
    if (all.size() != kRaws || !first)
        state.SkipWithError("the raw materials were not loaded");
    state.counters["raws"] = static_cast<double>(all.size());
    rawContext.App().Service<TRawQltScripts>().Provider = nullptr;
    tr.Commit();
}

} // namespace

BENCHMARK(BM_RecalculateAllRawsByOneBook)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
