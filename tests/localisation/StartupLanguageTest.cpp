// Starts the real program to check the exits of the interface language
// check: a missing UI language file (8) and an unreadable one (7). The
// program runs from a folder of its own (a link to the executable beside a
// languages folder made for the case), with private settings.
#include "platform/system/SettingsStore.h"
#include "tests/localisation/LocTestSupport.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct TRun {
    int ExitCode = -1;
    bool Finished = false;   // ended by itself
    bool WasRunning = false; // came up and was ended by the test
};

class TProgramFolder {
public:
    TProgramFolder()
    {
        QDir().mkpath(Bin() + QStringLiteral("/languages"));
        QFile::link(testing_support::ProgramDir() + QStringLiteral("/pabulon"), Bin() + QStringLiteral("/pabulon"));
    }
    QString Home() const { return FDir.path(); }
    QString Bin() const { return FDir.path() + QStringLiteral("/bin"); }
    void CopyShipped(const QString& shortName) const
    {
        QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/") + shortName + QStringLiteral(".lng"),
                    Bin() + QStringLiteral("/languages/") + shortName + QStringLiteral(".lng"));
    }
    void Write(const QString& shortName, const QString& text) const
    {
        loc_test::WriteFile(Bin() + QStringLiteral("/languages/") + shortName + QStringLiteral(".lng"), text);
    }
    // The user's interface language in the program's settings store.
    void SetUILangID(int id) const
    {
        const loc_test::TUserStoreAt programStore(Home() + QStringLiteral("/config/qel/registry.ini"));
        TSettingsStore reg(TRegRoot::CurrentUser);
        reg.OpenKey(QStringLiteral("Software\\qel\\Pabulon\\Multilang"), true);
        reg.WriteInteger(QStringLiteral("UILangID"), id);
    }
    TRun Run(bool stopWhenUp = false) const
    {
        QProcess p;
        p.setProcessEnvironment(testing_support::ProgramEnvironment(Home()));
        p.start(Bin() + QStringLiteral("/pabulon"), {QStringLiteral("-enjoy_the_silence")});
        TRun run;
        if (!p.waitForStarted())
            return run;
        if (stopWhenUp) {
            // Up once its single-instance guard listens.
            const QString socket = Home() + QStringLiteral("/runtime/Global-PabulonExStart.sock");
            testing_support::WaitUntil([&] { return QFile::exists(socket) || p.state() != QProcess::Running; });
            if (p.state() == QProcess::Running) {
                run.WasRunning = true;
                p.terminate();
            }
        }
        run.Finished = p.waitForFinished(testing_support::kPatienceMs);
        if (!run.Finished)
            p.kill(), p.waitForFinished();
        run.ExitCode = p.exitCode();
        return run;
    }

private:
    QTemporaryDir FDir;
};

} // namespace

TEST(StartupLanguage, MissingInterfaceLanguageFileEndsWithCode8)
{
    TProgramFolder folder;
    folder.CopyShipped(QStringLiteral("EN")); // but not RU, the default interface language
    const TRun run = folder.Run();
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, 8);
}

TEST(StartupLanguage, UnknownLanguageFallsBackToEnglishWhoseFileMustExist)
{
    TProgramFolder folder;
    folder.CopyShipped(QStringLiteral("RU"));
    folder.SetUILangID(99);
    const TRun run = folder.Run();
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.ExitCode, 8);
}

TEST(StartupLanguage, UnreadableInterfaceLanguageFileEndsWithCode7)
{
    const QString broken[] = {QStringLiteral("<MetaInfo><Strings>"), QStringLiteral("<NotMetaInfo/>"),
                              QStringLiteral("not xml at all"),
                              loc_test::LngXml({{QStringLiteral("ERROR"), QStringLiteral("Error")},
                                                {QStringLiteral("ERROR"), QStringLiteral("Failure")}})};
    for (const QString& text : broken) {
        TProgramFolder folder;
        folder.Write(QStringLiteral("EN"), text);
        folder.SetUILangID(2);
        const TRun run = folder.Run();
        ASSERT_TRUE(run.Finished) << text.toStdString();
        EXPECT_EQ(run.ExitCode, 7) << text.toStdString();
    }
}

TEST(StartupLanguage, StartsInRussianAndInEnglish)
{
    for (int id : {1, 2, 99}) {
        TProgramFolder folder;
        folder.CopyShipped(QStringLiteral("RU"));
        folder.CopyShipped(QStringLiteral("EN"));
        folder.SetUILangID(id);
        const TRun run = folder.Run(true);
        // Past the language check: running, or ended by a later step of
        // start-up that needs more than this bare folder.
        EXPECT_TRUE(run.WasRunning || (run.Finished && run.ExitCode != 7 && run.ExitCode != 8))
            << id << ": exit code " << run.ExitCode;
    }
}
