#pragma once
// The signed-in program of the window benchmarks: a temporary program folder
// with the language file and a copy of the distribution database filled
// with the benchmark's raw materials, the program started on it once, and
// the main that runs the benchmarks on the offscreen platform with a
// private home (settings, data and temporary files of its own).

#include "app/ProcessContext.h"
#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRaws.h"
#include "app/ProgramCommandLine.h"
#include "core/database/DBConnection.h"
#include "core/database/ISCEngine.h"
#include "dictionaries/raw/RawDct.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/ui/AppForms.h"
#include "tests/support/PrivateHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

struct TBenchProgramFolder {
    QTemporaryDir Dir;
    QString DbFile;

    explicit TBenchProgramFolder(const TBenchRaws& raws)
    {
        QDir().mkpath(Dir.filePath(QStringLiteral("languages")));
        QFile::copy(BenchBinDir() + QStringLiteral("/languages/RU.lng"), Dir.filePath(QStringLiteral("languages/RU.lng")));
        DbFile = Dir.filePath(QStringLiteral("work.fdb"));
        TFbDatabase db{BenchClient()};
        OpenDistributionCopy(db, DbFile);
        raws.WriteTo(db);
        db.Close();
    }
};

inline std::unique_ptr<TThisApp>& BenchProgram()
{
    static std::unique_ptr<TThisApp> app;
    return app;
}

// The program started on the folder's database, once for all benchmarks.
inline TThisApp& StartBenchProgram(TBenchProgramFolder& folder)
{
    std::unique_ptr<TThisApp>& app = BenchProgram();
    if (app)
        return *app;
    RegisterSubsystems();
    SetProgramCommandLine({folder.Dir.filePath(QStringLiteral("pabulon")), QStringLiteral("-AllowMultiplyInstances")});
    app = ConstructApplication<TThisApp>({[] { return QSize(1280, 1024); }, ProgramCmdLine()});
    app->IscEng->LoadClientLibrary();
    app->SetMainDBConnection(std::make_unique<TdmAbstApp>(app.get(), folder.DbFile));
    app->SetGlobalDBConnection(std::make_unique<TdmAbstApp>(app.get(), folder.DbFile));
    app->SwitchToNewDB(-1, folder.DbFile);
    if (!app->MainDBConnection()->DBOnline() || !AppRawDct(AppContext()))
        qFatal("the program did not start on the benchmark's database");
    return *app;
}

inline int RunProgramBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TPrivateHome home(QStringLiteral("pabulon-bench"));
    if (!home.IsValid())
        qFatal("%s", qPrintable(home.Error));
    PointUserFoldersInto(home.Path());
    TQtApplication qtApp(argc, argv);
    PointProgramStoresInto(home.Path());
    SetLCStringDefaults();
    // No box may wait for an answer.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return TMsgAnswer::Ok; });
    LoadClientAndRunBenchmarks(argc, argv);
    BenchProgram().reset();
    return 0;
}
