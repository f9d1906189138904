#include "tests/support/TestMain.h"

#include "core/Logger.h"
#include "localisation/LCMessages.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptEngine.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The number and date formats and the default locale a test starts with:
// a test that switches the interface language (and with it what the user
// reads) leaves the next test of its suite the formats it began with.
class TFormatsReset : public ::testing::EmptyTestEventListener {
public:
    TFormatsReset() : FSettings(FormatSettings()) {}
    void OnTestStart(const ::testing::TestInfo&) override
    {
        EditFormatSettings() = FSettings;
        QLocale::setDefault(FLocale);
    }

private:
    TFormatSettings FSettings;
    QLocale FLocale;
};

} // namespace

int RunTestProgram(int argc, char** argv, const TTestApplicationMaker& makeApplication)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without its own folder a test would touch the user's real folders:
    // stop before anything is made.
    const TPrivateHome home(QStringLiteral("pabulon-test"));
    if (!home.IsValid()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(home.Error));
        return 2;
    }
    PointUserFoldersInto(home.Path());
    ::testing::InitGoogleTest(&argc, argv);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    PointProgramStoresInto(home.Path());
    // The message table of the test program, as the program makes its own.
    const TLCMessages messages(*app);
    SetLCStringDefaults();
    // A script of a test ends by its step budget, never by how busy the
    // machine is: the tests of the time limit set their own.
    qputenv(TScriptEngine::kTimeLimitVariable, QByteArray::number(10 * 60 * 1000));
    // No test may block on a real message box.
    { testing_support::TMessageBoxRecorder installDefault; }
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFormatsReset);
    const int result = RUN_ALL_TESTS();
    // ctest runs a whole suite in one process: a suite whose every test
    // skipped (no server, no screenshots asked for) says so by the exit code
    // it is given, so that it is counted as skipped, not passed.
    const auto* unit = ::testing::UnitTest::GetInstance();
    const QByteArray skippedCode = qgetenv("PABULON_ALL_SKIPPED_EXIT_CODE");
    if (result == 0 && !skippedCode.isEmpty() && unit->test_to_run_count() > 0 && unit->successful_test_count() == 0
        && unit->skipped_test_count() == unit->test_to_run_count())
        return skippedCode.toInt();
    return result;
}
