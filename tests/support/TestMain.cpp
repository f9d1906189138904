// The main of every test executable: a Qt application on the offscreen
// platform, with the user's configuration, data and temporary folders
// pointed into a private folder so that tests never touch the real ones.

#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptEngine.h"
#include "platform/ui/AppForms.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without its own folder a test would point the user's folders at the
    // root of the file system (so would Qt, when the system's temporary
    // folder does not exist): stop before anything is made.
    const QString base = QDir::tempPath();
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        std::fprintf(stderr, "%s: cannot make a private temporary folder: the temporary folder \"%s\" does not exist\n",
                     argv[0], qgetenv("TMPDIR").constData());
        return 2;
    }
    QTemporaryDir home(base + QStringLiteral("/pabulon-test-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "%s: cannot make a private temporary folder under %s: %s\n", argv[0], qPrintable(base),
                     qPrintable(home.errorString()));
        return 2;
    }
    PointUserFoldersInto(home.path());
    ::testing::InitGoogleTest(&argc, argv);
    TQtApplication app(argc, argv);
    PointProgramStoresInto(home.path());
    SetLCStringDefaults();
    // A script of a test ends by its step budget, never by how busy the
    // machine is: the tests of the time limit set their own.
    TScriptEngine::SetDefaultTimeLimit(10 * 60 * 1000);
    // No test may block on a real message box.
    { testing_support::TMessageBoxRecorder installDefault; }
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
