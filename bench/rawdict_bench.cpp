// The raw-material window of the signed-in program over 2,000 raw
// materials with 150 nutrient values each: opening the window (the
// dictionary's rows of all groups, the group tree and the first raw's
// detail panel), and 100 switches of the current raw material with the
// detail panel filled each time. A copy of the distribution database in a
// temporary program folder, filled once; the embedded engine; the
// offscreen platform; wall-clock time.

#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "core/CmdLine.h"
#include "core/DBConnection.h"
#include "core/ISCEngine.h"
#include "core/Logger.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/system/HostInfo.h"
#include "platform/system/SettingsStore.h"
#include "platform/ui/AppForms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;
constexpr int kGroup = 2001;

void Exec(TFbDatabase& db, const QString& sql)
{
    TFbTransaction tr(&db);
    tr.StartTransaction();
    TFbQuery q(&db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    tr.Commit();
}

QString BinDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"); }

// A program folder with the language file and a database of the benchmark's
// nutrients and raw materials (all in one group), made once.
struct TProgramFolder {
    QTemporaryDir Dir;
    QString DbFile;

    TProgramFolder()
    {
        QDir().mkpath(Dir.filePath(QStringLiteral("languages")));
        QFile::copy(BinDir() + QStringLiteral("/languages/RU.lng"), Dir.filePath(QStringLiteral("languages/RU.lng")));
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        if (!QFile::copy(BinDir() + QStringLiteral("/PabulonOvrant-GlobDB.fdb"), DbFile))
            qFatal("cannot copy the distribution database");
        QFile::setPermissions(DbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TFbDatabase db;
        db.SetDatabaseName(DbFile);
        db.Open();
        Exec(db, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                "insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID) values (%2 + :i, 4, 2, 90000 + :i); "
                                "insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (%2 + :i, 1, 'Показатель ' || :i, 'П' || :i); "
                                "i = i + 1; end end")
                     .arg(kValuesPerRaw)
                     .arg(kFirstQlt));
        Exec(db, QStringLiteral("execute block as declare r integer = 0; declare q integer; begin while (r < %1) do begin "
                                "insert into V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, EXTERNAL_ID, GUID) values "
                                "(%2 + :r, 'Сырьё ' || :r, 'Сырьё ' || :r, 'B' || :r, lower(uuid_to_char(gen_uuid()))); "
                                "insert into V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, "
                                "COEFF_LOST, ROUND_DIGITS, RAW_SHORT_NAME) values (%2 + :r, %5, 200000 + :r, 1, 1, 1, 2, 'С' || :r); "
                                "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                                "(%2 + :r, 18, 88, 100, 0, 4); "
                                "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                                "(%2 + :r, 17, 12, 0, 0, 4); "
                                "q = 0; while (q < %3) do begin "
                                "insert into RAW_QLT (RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                                "(%2 + :r, %4 + :q, 1 + mod(:r + :q, 97) / 10.0, 1 + mod(:r + :q, 97) / 8.8, 0, 4); q = q + 1; end "
                                "r = r + 1; end end")
                     .arg(kRaws)
                     .arg(kFirstRaw)
                     .arg(kValuesPerRaw)
                     .arg(kFirstQlt)
                     .arg(kGroup));
        db.Close();
    }
};

std::unique_ptr<TThisApp> app;

// The program started on the folder's database, once for all benchmarks.
TThisApp& App(TProgramFolder& folder)
{
    if (app)
        return *app;
    RegisterSubsystems();
    SetProgramCommandLine({folder.Dir.filePath(QStringLiteral("pabulon")), QStringLiteral("-AllowMultiplyInstances")});
    TAbstApplication::ScreenSizeProvider = [] { return QSize(1280, 1024); };
    app = ConstructApplication<TThisApp>();
    app->IscEng->LoadClientLibrary();
    app->SetMainDBConnection(std::make_unique<TdmAbstApp>(app.get(), folder.DbFile));
    app->SetGlobalDBConnection(std::make_unique<TdmAbstApp>(app.get(), folder.DbFile));
    app->SwitchToNewDB(-1, folder.DbFile);
    if (!app->MainDBConnection()->DBOnline() || !AppRawDct())
        qFatal("the program did not start on the benchmark's database");
    return *app;
}

TProgramFolder& Folder()
{
    static TProgramFolder folder;
    return folder;
}

void BM_OpenTheRawWindow(benchmark::State& state)
{
    App(Folder());
    for (auto _ : state) {
        std::unique_ptr<TfmRawDict> window(TfmAbstDctBrowser::Create<TfmRawDict>({nullptr, nullptr, nullptr, true}));
        window->DctDM()->RefreshDctData(kGroup, QString());
        window->DctDM()->SetCurrDctObjID(kFirstRaw);
        window->ShowCurrentRaw();
        if (window->DctDM()->Table()->RecordCount() < kRaws || !window->frmRawProps->Raw())
            state.SkipWithError("the window did not show the raw materials");
        state.counters["rows"] = window->DctDM()->Table()->RecordCount();
        window->frmRawProps->SetRaw(nullptr);
    }
}

void BM_HundredSwitchesOfTheCurrentRaw(benchmark::State& state)
{
    App(Folder());
    std::unique_ptr<TfmRawDict> window(TfmAbstDctBrowser::Create<TfmRawDict>({nullptr, nullptr, nullptr, true}));
    window->DctDM()->RefreshDctData(kGroup, QString());
    TDataSet* table = window->DctDM()->Table();
    int step = 0;
    for (auto _ : state) {
        int detailRows = 0;
        for (int i = 0; i < 100; ++i) {
            // Each time another raw material: its values are read on first use, as in the window.
            table->Locate(QStringLiteral("RAW_ID"), kFirstRaw + (step++ * 7) % kRaws);
            window->ShowCurrentRaw();
            detailRows = window->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt.RecordCount();
        }
        if (detailRows < kValuesPerRaw)
            state.SkipWithError("the detail panel was not filled");
        state.counters["detail rows"] = detailRows;
    }
    window->frmRawProps->SetRaw(nullptr);
}

} // namespace

BENCHMARK(BM_OpenTheRawWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_HundredSwitchesOfTheCurrentRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toUtf8());
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TQtApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("qel"));
    QCoreApplication::setApplicationName(QStringLiteral("Pabulon"));
    HostInfo::SetUserTempDirOverride(home.path() + QStringLiteral("/tmp"));
    TSettingsStore::SetStoreFolderOverride(home.path() + QStringLiteral("/config/qel/registry.ini"),
                                           home.path() + QStringLiteral("/machine/registry.ini"));
    SetLCStringDefaults();
    // No box may wait for an answer.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return int(IDOK); });
    QString error;
    if (!TFbClient::Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::app.reset();
    return 0;
}
