/*
 * These tests build command lines from string lists and check how switches are found and their
 * values cut out. Three sets of rules live side by side: the program's own switches take a dash
 * and exact case, the standard ones take a dash or slash in any case, and the database name has
 * its own form with an equals sign and optional quotes. Each lookup works on the list given to the
 * constructor, whose first item is the program path. The parent process helpers are tried on the
 * running test itself.
 */
#include "core/CmdLine.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
TCmdLine Args(const QStringList& args)
{
    // The program path takes index 0, so the first argument of a test has index 1 in the results
    // of FindSwitchIndex.
    return TCmdLine(QStringList{QStringLiteral("/opt/pabulon")} + args);
}
} // namespace

TEST(CmdLine, OwnSwitchesTakeOnlyTheDashAndRespectCase)
{
    const TCmdLine cmd = Args({QStringLiteral("/640x480"), QStringLiteral("-640X480"), QStringLiteral("-labx"),
                             QStringLiteral("-enjoy_the_silence")});
    EXPECT_FALSE(cmd.HasSwitch(QStringLiteral("640x480")));
    // The second argument asks for a whole match and the third ignores case. "/640x480" at index 1
    // is passed over for its slash, so the upper-case "-640X480" at index 2 is found.
    EXPECT_EQ(cmd.FindSwitchIndex(QStringLiteral("640x480"), true, true), 2);
    EXPECT_EQ(cmd.FindSwitchIndex(QStringLiteral("lab"), true, false), -1);
    // With the whole match switched off, "lab" is accepted as the beginning of "-labx".
    EXPECT_EQ(cmd.FindSwitchIndex(QStringLiteral("lab"), false, false), 3);
    EXPECT_EQ(cmd.FindSwitchIndex(QStringLiteral("LAB"), false, true), 3);
    EXPECT_TRUE(cmd.HasSwitch(QStringLiteral("enjoy_the_silence")));
}

TEST(CmdLine, ValuesKeepEverythingAfterTheFirstColon)
{
    const TCmdLine cmd = Args({QStringLiteral("-user_fbclient_lib:C:\\fb\\fbclient.dll"), QStringLiteral("-dbcfg"),
                             QStringLiteral("-db_upgrade_script:")});
    QString value = QStringLiteral("unchanged");
    EXPECT_TRUE(cmd.SwitchValue(QStringLiteral("user_fbclient_lib"), value));
    // The value holds a colon of its own after the drive letter, and just the first colon
    // separates it from the name.
    EXPECT_EQ(value, QStringLiteral("C:\\fb\\fbclient.dll"));
    value = QStringLiteral("unchanged");
    EXPECT_FALSE(cmd.SwitchValue(QStringLiteral("USER_FBCLIENT_LIB"), value));
    // A switch without a colon has no value: the result is false and the caller's variable is left
    // alone.
    EXPECT_FALSE(cmd.SwitchValue(QStringLiteral("dbcfg"), value));
    EXPECT_EQ(value, QStringLiteral("unchanged"));
    // A colon with nothing after it is a value all the same, an empty one, so the variable is
    // overwritten.
    EXPECT_TRUE(cmd.SwitchValue(QStringLiteral("db_upgrade_script"), value));
    EXPECT_EQ(value, QString());
}

TEST(CmdLine, StandardSwitchesTakeDashOrSlashInAnyCase)
{
    const TCmdLine cmd = Args({QStringLiteral("/allowmultiplyinstances"), QStringLiteral("-SHOWSPLASH")});
    EXPECT_TRUE(cmd.HasStdSwitch(QStringLiteral("AllowMultiplyInstances")));
    EXPECT_TRUE(cmd.HasStdSwitch(QStringLiteral("ShowSplash")));
    EXPECT_FALSE(cmd.HasStdSwitch(QStringLiteral("EditLabAnalysis")));
}

TEST(CmdLine, ParentProcess)
{
    const qint64 self = QCoreApplication::applicationPid();
    const qint64 parent = GetParentProcessID(self);
    EXPECT_GT(parent, 0);
    EXPECT_TRUE(IsChildProcess(parent, self));
    // No process has this number, and the answer is 0 instead of an error.
    EXPECT_EQ(GetParentProcessID(0x7ffffff0), 0);
}

TEST(CmdLine, TheDatabaseEntryIsNamedByTheFirstDbnameSwitch)
{
    struct C {
        QStringList Args;
        bool Found;
        const char* Name;
    };
    const QString longName(1100, QLatin1Char('x'));
    // An opening quote runs to the next single quote, or to the end if there is none; what follows
    // is dropped, so "Cut" here gives Cut. A doubled quote inside stands for one. An empty value
    // still counts as found, and the first matching switch wins over later ones.
    const C cases[] = {
        {{}, false, ""},
        {{QStringLiteral("-dbname")}, false, ""},
        {{QStringLiteral("dbname=Main")}, false, ""},
        {{QStringLiteral("-dbname=Main")}, true, "Main"},
        {{QStringLiteral("/DbName=Main base")}, true, "Main base"},
        {{QStringLiteral("-DBNAME=\"My base\"")}, true, "My base"},
        {{QStringLiteral("-dbname=\"A \"\"quoted\"\" name\"")}, true, "A \"quoted\" name"},
        {{QStringLiteral("-dbname=\"Unclosed")}, true, "Unclosed"},
        {{QStringLiteral("-dbname=\"Cut\" here")}, true, "Cut"},
        {{QStringLiteral("-dbname=")}, true, ""},
        {{QStringLiteral("-DBNAME=\"My base\""), QStringLiteral("/dbname=Third")}, true, "My base"},
        {{QStringLiteral("-lab"), QStringLiteral("/dbname=Third")}, true, "Third"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
        const TCmdLine cmd = Args(c.Args);
        QString name = QStringLiteral("unchanged");
        EXPECT_EQ(cmd.DBNameSwitch(name), c.Found);
        // When nothing is found, the caller's text has to survive untouched.
        EXPECT_EQ(name, c.Found ? QString::fromUtf8(c.Name) : QStringLiteral("unchanged"));
    }
    // At most 1,024 characters of the value count.
    const TCmdLine cmd = Args({QStringLiteral("-dbname=") + longName});
    QString name;
    ASSERT_TRUE(cmd.DBNameSwitch(name));
    // The value has 1,100 characters, so the last 76 are cut off.
    EXPECT_EQ(name, longName.left(1024));
}
