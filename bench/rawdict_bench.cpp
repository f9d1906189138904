// The raw-material window of the signed-in program over 2,000 raw
// materials with 150 nutrient values each: opening the window (the
// dictionary's rows of all groups, the group tree and the first raw's
// detail panel), 100 switches of the current raw material with the
// detail panel filled each time, and one nutrient value of the current raw
// edited in its grid and saved (the window then shows the raw again). A copy of the distribution database in a
// temporary program folder, filled once; the embedded engine; the
// offscreen platform; wall-clock time.

#include "app/Subsystems.h"
#include "bench/BenchMain.h"
#include "bench/BenchRaws.h"
#include "app/ThisApp.h"
#include "core/CmdLine.h"
#include "core/DBConnection.h"
#include "core/ISCEngine.h"
#include "core/Logger.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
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
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;
constexpr int kGroup = 2001;

// A program folder with the language file and a database of the benchmark's
// nutrients and raw materials (all in one group), made once.
struct TProgramFolder {
    QTemporaryDir Dir;
    QString DbFile;

    TProgramFolder()
    {
        QDir().mkpath(Dir.filePath(QStringLiteral("languages")));
        QFile::copy(BenchBinDir() + QStringLiteral("/languages/RU.lng"), Dir.filePath(QStringLiteral("languages/RU.lng")));
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        CopyDistributionDb(DbFile);
        TFbDatabase db;
        db.SetDatabaseName(DbFile);
        db.Open();
        TBenchRaws raws{kRaws, kValuesPerRaw, kFirstRaw, kFirstQlt, kGroup};
        raws.ForWindows = true;
        raws.WriteTo(db);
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

void BM_EditOneNutrientValueAndSave(benchmark::State& state)
{
    App(Folder());
    std::unique_ptr<TfmRawDict> window(TfmAbstDctBrowser::Create<TfmRawDict>({nullptr, nullptr, nullptr, true}));
    window->DctDM()->RefreshDctData(kGroup, QString());
    window->DctDM()->SetCurrDctObjID(kFirstRaw + 1);
    window->ShowCurrentRaw();
    int step = 0;
    for (auto _ : state) {
        TDataSet& rows = window->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
        if (!rows.Locate(QStringLiteral("QLT_ID"), kFirstQlt + 3)) {
            state.SkipWithError("the nutrient has no row");
            break;
        }
        rows.Edit();
        rows.FieldByName(QStringLiteral("QLT_VAL")).SetText(step++ % 2 ? QStringLiteral("0,5") : QStringLiteral("0,25"));
        rows.Post();
        window->DctDM()->Save();
        window->ShowCurrentRaw();
    }
    window->frmRawProps->SetRaw(nullptr);
}

} // namespace

BENCHMARK(BM_OpenTheRawWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_HundredSwitchesOfTheCurrentRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_EditOneNutrientValueAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never a folder at the root, where Qt puts one when the system's
    // temporary folder does not exist.
    if (QDir::tempPath().isEmpty() || !QFileInfo(QDir::tempPath()).isDir())
        qFatal("cannot make a private temporary folder: the temporary folder does not exist");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pabulon-bench-XXXXXX"));
    if (!home.isValid())
        qFatal("cannot make a private temporary folder under %s: %s", qPrintable(QDir::tempPath()),
               qPrintable(home.errorString()));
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
    SetMessageBoxHook([](const TMessageBoxRequest&) { return TMsgAnswer::Ok; });
    LoadClientAndRunBenchmarks(argc, argv);
    ::app.reset();
    return 0;
}
