#include "core/CmdLine.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
struct TCommandLineGuard {
    QStringList saved = ProgramCommandLine();
    explicit TCommandLineGuard(QStringList args) { SetProgramCommandLine(QStringList{QStringLiteral("/opt/pabulon")} + args); }
    ~TCommandLineGuard() { SetProgramCommandLine(saved); }
};
} // namespace

TEST(CmdLine, OwnSwitchesTakeOnlyTheDashAndRespectCase)
{
    TCommandLineGuard guard({QStringLiteral("/640x480"), QStringLiteral("-640X480"), QStringLiteral("-labx"),
                             QStringLiteral("-enjoy_the_silence")});
    EXPECT_FALSE(HasCmdLineSwitch(QStringLiteral("640x480")));
    EXPECT_EQ(FindCmdLineSwitchIndex(QStringLiteral("640x480"), true, true), 2);
    EXPECT_EQ(FindCmdLineSwitchIndex(QStringLiteral("lab"), true, false), -1);
    EXPECT_EQ(FindCmdLineSwitchIndex(QStringLiteral("lab"), false, false), 3);
    EXPECT_EQ(FindCmdLineSwitchIndex(QStringLiteral("LAB"), false, true), 3);
    EXPECT_TRUE(HasCmdLineSwitch(QStringLiteral("enjoy_the_silence")));
}

TEST(CmdLine, ValuesKeepEverythingAfterTheFirstColon)
{
    TCommandLineGuard guard({QStringLiteral("-user_fbclient_lib:C:\\fb\\fbclient.dll"), QStringLiteral("-dbcfg"),
                             QStringLiteral("-db_upgrade_script:")});
    QString value = QStringLiteral("unchanged");
    EXPECT_TRUE(GetCmdLineSwitchValue(QStringLiteral("user_fbclient_lib"), value));
    EXPECT_EQ(value, QStringLiteral("C:\\fb\\fbclient.dll"));
    value = QStringLiteral("unchanged");
    EXPECT_FALSE(GetCmdLineSwitchValue(QStringLiteral("USER_FBCLIENT_LIB"), value));
    EXPECT_FALSE(GetCmdLineSwitchValue(QStringLiteral("dbcfg"), value));
    EXPECT_EQ(value, QStringLiteral("unchanged"));
    EXPECT_TRUE(GetCmdLineSwitchValue(QStringLiteral("db_upgrade_script"), value));
    EXPECT_EQ(value, QString());
}

TEST(CmdLine, StandardSwitchesTakeDashOrSlashInAnyCase)
{
    TCommandLineGuard guard({QStringLiteral("/allowmultiplyinstances"), QStringLiteral("-SHOWSPLASH")});
    EXPECT_TRUE(FindStdCmdLineSwitch(QStringLiteral("AllowMultiplyInstances")));
    EXPECT_TRUE(FindStdCmdLineSwitch(QStringLiteral("ShowSplash")));
    EXPECT_FALSE(FindStdCmdLineSwitch(QStringLiteral("EditLabAnalysis")));
}

TEST(CmdLine, ParentProcess)
{
    const qint64 self = QCoreApplication::applicationPid();
    const qint64 parent = GetParentProcessID(self);
    EXPECT_GT(parent, 0);
    EXPECT_TRUE(IsChildProcess(parent, self));
    EXPECT_EQ(GetParentProcessID(0x7ffffff0), 0);
}
