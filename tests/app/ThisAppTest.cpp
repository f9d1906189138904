/*
 * Starts the application object in a temporary program folder and checks what start-up decides:
 * the folders, the smallest screen, the command-line switches, the search for report templates and
 * the names of export files. Start puts a new process-wide command line in place and constructs
 * TThisApp from it; SetUp saves the old command line and TearDown puts it back. The screen size is
 * read through a callback from the Screen member, so a test changes that member before it calls
 * Start. The returned pointer owns the application, and the global ThisApp is null again once it
 * is reset.
 */
#include "app/Subsystems.h"
#include "app/ThisApp.h"
#include "app/ProgramCommandLine.h"
#include "core/Logger.h"
#include "core/database/DBConnection.h"
#include "platform/base/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {
// A program folder of its own and a command line for one start.
class ThisAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSubsystems(); // as the program does before it makes the application
        FSaved = ProgramCommandLine();
        // QFile::copy creates no folders, so languages must exist before the file is copied into
        // it.
        QDir().mkpath(FDir.path() + QStringLiteral("/languages"));
        // Start-up stops (exit code 8) without the interface language file.
        QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/RU.lng"),
                    FDir.path() + QStringLiteral("/languages/RU.lng"));
    }
    void TearDown() override
    {
        SetProgramCommandLine(FSaved);
    }
    std::unique_ptr<TThisApp> Start(QStringList args)
    {
        // The program's path fixes the start-up folder: FDir/pabulon gives a StartupDir of FDir/.
        // The switch for several instances goes into each start, so another running copy does not
        // stop a test.
        SetProgramCommandLine(QStringList{FDir.path() + QStringLiteral("/pabulon"), QStringLiteral("-AllowMultiplyInstances")} + args);
        return ConstructApplication<TThisApp>({[this] { return Screen; }, ProgramCmdLine()});
    }
    QTemporaryDir FDir;
    QStringList FSaved;
    // Exactly the smallest size accepted without a switch; 800x599 is already refused.
    QSize Screen{800, 600};
};
} // namespace

TEST_F(ThisAppTest, StartsWithFoldersAndGlobalObject)
{
    auto app = Start({});
    EXPECT_EQ(ThisApp, app.get());
    EXPECT_EQ(app->StartupDir, FDir.path() + QLatin1Char('/'));
    EXPECT_EQ(app->ReportsDir, FDir.path() + QStringLiteral("/reports/"));
    EXPECT_EQ(app->RegKeyMultilang(), QStringLiteral("Software\\qel\\Pabulon\\Multilang"));
    EXPECT_EQ(app->RegKeyColWidth(), QStringLiteral("Software\\qel\\Pabulon\\ColumnsWidth"));
    EXPECT_EQ(app->AppVersion->AsString(), QStringLiteral(PABULON_VERSION_TEXT));
    EXPECT_TRUE(app->Logger->FileName().endsWith(QStringLiteral("/Pabulon.log")));
    EXPECT_FALSE(app->SilentMode);
    EXPECT_FALSE(app->DBDeveloperMode());
    EXPECT_FALSE(TdmAbstApp(app.get(), QStringLiteral("x.fdb")).fdbApp->DeveloperMode());
    EXPECT_TRUE(app->WindowList);
    app.reset();
    EXPECT_EQ(ThisApp, nullptr);
}

TEST_F(ThisAppTest, ScreenBelowTheMinimumEndsWithCode4)
{
    TMessageBoxRecorder boxes;
    Screen = QSize(800, 599);
    try {
        Start({});
        FAIL() << "started on a small screen";
    } catch (const EProgramExit& e) {
        EXPECT_EQ(e.ExitCode(), 4);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Программа не может работать на этом компьютере.\r\n"
                                                     "Разрешение дисплея должно быть не менее 800x600 точек\r\n"));
    // This switch needs the dash and the small x: the slash form and -640X480 leave the 800x600
    // minimum in force. The instance switch is less strict and works with a slash and in capitals.
    EXPECT_NO_THROW(Start({QStringLiteral("-640x480")}));
    EXPECT_THROW(Start({QStringLiteral("/640x480")}), EProgramExit);
    EXPECT_THROW(Start({QStringLiteral("-640X480")}), EProgramExit);
}

TEST_F(ThisAppTest, SilentModeShowsNoBoxes)
{
    // The recorder would answer Yes. Getting None below shows that silent mode returns without
    // asking it.
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    auto app = Start({QStringLiteral("-enjoy_the_silence"), QStringLiteral("-db_developer_mode")});
    EXPECT_TRUE(app->SilentMode);
    EXPECT_TRUE(app->DBDeveloperMode());
    // Its connections write the program's own rows.
    EXPECT_TRUE(TdmAbstApp(app.get(), QStringLiteral("x.fdb")).fdbApp->DeveloperMode());
    EXPECT_EQ(AppMessageBox(QStringLiteral("?"), CONFMSG_QUESTION), TMsgAnswer::None);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ThisAppTest, SingleInstanceRules)
{
    auto app = Start({});
    // The application obeys the command line it started with.
    app->Start.CommandLine = TCmdLine({QStringLiteral("p")});
    // Start adds the instance switch to each command line, so the rule has to be tested on a
    // replaced one that holds just the program name.
    EXPECT_TRUE(app->SingleInstanceOnly());
    EXPECT_FALSE(app->InitialDBUpgradeMode());
    app->Start.CommandLine = TCmdLine({QStringLiteral("p"), QStringLiteral("/ALLOWMULTIPLYINSTANCES")});
    EXPECT_FALSE(app->SingleInstanceOnly());
    app->Start.CommandLine = TCmdLine({QStringLiteral("p"), QStringLiteral("-perform_db_upgrade:x.fdb")});
    EXPECT_FALSE(app->SingleInstanceOnly());
    EXPECT_TRUE(app->InitialDBUpgradeMode());
    app->Start.CommandLine = TCmdLine({QStringLiteral("p")});
    // The command line is bare again, so it is debug mode alone that lifts the rule here.
    app->RunInDebugMode = true;
    EXPECT_FALSE(app->SingleInstanceOnly());
}

TEST_F(ThisAppTest, CustomerReportTemplatesComeFirst)
{
    auto app = Start({});
    QDir().mkpath(app->ReportsDir + QStringLiteral("Common"));
    QDir().mkpath(app->ReportsDir + QStringLiteral("ClientReports/X"));
    // ASSERT_TRUE returns from the lambda only, so a file that could not be made marks the test as
    // failed but lets it run on.
    auto touch = [](const QString& path) { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); };
    touch(app->ReportsDir + QStringLiteral("Common/Label.fr3"));
    touch(app->ReportsDir + QStringLiteral("Common/Other.fr3"));
    touch(app->ReportsDir + QStringLiteral("ClientReports/X/Label.fr3"));
    // The backslash becomes a path separator and .fr3 is added. With no client signature set, the
    // client's Label is passed over.
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("Common\\Label")), app->ReportsDir + QStringLiteral("Common/Label.fr3"));
    app->SetClientSignature(QStringLiteral("X"));
    // With signature X the file is looked for in ClientReports/X without its Common folder. Other
    // has no file there and falls back to the common one.
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("Common\\Label")), app->ReportsDir + QStringLiteral("ClientReports/X/Label.fr3"));
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("Common/Other")), app->ReportsDir + QStringLiteral("Common/Other.fr3"));
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("ClientReports\\X\\Label")), app->ReportsDir + QStringLiteral("ClientReports/X/Label.fr3"));

    // The user's edit of a template (the template editor's) comes before both.
    app->UserReportsDir = FDir.path() + QStringLiteral("/own/");
    QDir().mkpath(app->UserReportsDir + QStringLiteral("Common"));
    touch(app->UserReportsDir + QStringLiteral("Common/Label.fr3"));
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("Common\\Label")), app->UserReportsDir + QStringLiteral("Common/Label.fr3"));
    EXPECT_EQ(app->ResolveReportFile(QStringLiteral("Common/Other")), app->ReportsDir + QStringLiteral("Common/Other.fr3"));

    // The missing template reaches the caller, which shows the text; nothing is shown on the way.
    TMessageBoxRecorder boxes;
    try {
        (void)app->ResolveReportFile(QStringLiteral("Common/Missing"));
        ADD_FAILURE() << "no exception";
    } catch (const EReportTemplateNotFound& e) {
        // The text names the path under ReportsDir, not the user's or the client's folder.
        EXPECT_EQ(e.Message(), QStringLiteral("Не найден шаблон отчета: %1Common/Missing.fr3\r\n").arg(app->ReportsDir));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ThisAppTest, ExportFileNamesLoseForbiddenCharacters)
{
    auto app = Start({});
    app->SetFRExportFileName(QStringLiteral("Рецепт 5/1: «A»?"), FDir.path());
    for (const auto& f : app->ExportFilters()) {
        // Slash, colon and question mark become underscores one for one, while spaces and the « »
        // quotes stay: "5/1:" turns into "5_1_".
        EXPECT_EQ(f.FileName, QStringLiteral("Рецепт 5_1_ «A»_"));
        EXPECT_EQ(f.DefaultPath, FDir.path() + QLatin1Char('/'));
    }
    EXPECT_FALSE(app->SupportEMail().isEmpty());
}
