// Program settings: defaults, the round trip through table CFG (global and
// per user), the rules of the special properties and the 1C password.
#include "tests/app/AppDbTestSupport.h"

#include "app/onec/OneCLink.h"
#include "core/AttributesList.h"
#include "core/ProgramSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using ProgramSettings = AppDbTest;

// Create makes the application object without opening a database. The getters then give zero,
// false or empty text and not the defaults: the currency name is empty here, but "руб." once a
// database is open.
TEST_F(ProgramSettings, ReadBeforeADatabaseGiveEmptyValues)
{
    Create();
    EXPECT_EQ(App->FetchingLimit(), 0);
    EXPECT_FALSE(App->ShowSertSign());
    EXPECT_TRUE(App->CurrencyShortName().isEmpty());
    EXPECT_EQ(App->GetLastActiveHotRawList(rtRcp), 0);
}

TEST_F(ProgramSettings, GlobalAndPerUserValuesSurviveARestart)
{
    Start();
    ASSERT_TRUE(Online());
    // The setters only change values in memory. They reach CFG when App is destroyed, so the reset
    // has to come before the queries.
    App->SetFetchingLimit(500);
    App->SetReportsExportPath(QStringLiteral("/tmp/exports"));
    App->SetShowSertSign(false);
    App->SetPriceListFilterStartDate(40000.5);
    App.reset(); // saved at the end of the run
    // Rows with USER_ID -1 hold the global values, while the export path below is stored under the
    // signed-in user, here 1.
    EXPECT_EQ(Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1")).toString(),
              QStringLiteral("500"));
    EXPECT_EQ(Scalar(QStringLiteral("select V_VAL from CFG where ATTRIB_NAME = 'ReportsExportPath' and USER_ID = 1")).toString(),
              QStringLiteral("/tmp/exports"));
    // A new application object reads CFG afresh, so the values checked below come from the table
    // and not from memory.
    Start();
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->FetchingLimit(), 500);
    EXPECT_EQ(App->ReportsExportPath(), QStringLiteral("/tmp/exports"));
    EXPECT_FALSE(App->ShowSertSign());
    EXPECT_DOUBLE_EQ(App->PriceListFilterStartDate(), 40000.5);
    EXPECT_EQ(App->CurrencyShortName(), QStringLiteral("руб.")); // untouched: default
}

TEST_F(ProgramSettings, SpecialProperties)
{
    Start();
    ASSERT_TRUE(Online());
    // Both ways of changing the value are tried, the setter and the write by key, and neither may
    // turn it off.
    App->SetIsWindowsModal(false);
    App->VList->SetVarValues(QStringLiteral("IsWindowsModal"), false);
    EXPECT_TRUE(App->IsWindowsModal());

    App->SetNewAppVersionUserNotified(true);
    // Setting the version it already has keeps the "notified" flag. A different one, such as 9.1,
    // clears it, so that the user is told about the new version.
    App->SetNewAppVersion(App->NewAppVersion());
    EXPECT_TRUE(App->NewAppVersionUserNotified());
    App->SetNewAppVersion(QStringLiteral("9.1"));
    EXPECT_EQ(App->NewAppVersion(), QStringLiteral("9.1"));
    EXPECT_FALSE(App->NewAppVersionUserNotified());

    // The end of the price lists' filter never lies in the past after a start.
    EXPECT_GE(App->PriceListFilterFinishDate(), Now());
}

TEST(SettingsDefaults, BackupsGoToTheUsersDataFolderWhenTheProgramFolderIsReadOnly)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program")), user = dir.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(program));
    // Only the program folder varies between the calls; the user folder and the rest stay the
    // same.
    const auto backupDir = [&](const QString& programDir) {
        return TSettingsDefaults::Make(programDir, user, dir.path(), QDateTime::currentDateTime(), QString()).BackupDir;
    };
    EXPECT_EQ(backupDir(program), program + QStringLiteral("/backup/"));
    // A trailing slash on the program folder must not give a double slash in the result.
    EXPECT_EQ(backupDir(program + QLatin1Char('/')), program + QStringLiteral("/backup/"));
    ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // An account such as root writes regardless of the permission bits, so the fallback to the
    // user folder cannot be provoked there and the test is skipped.
    if (QFileInfo(program).isWritable())
        GTEST_SKIP() << "the account writes into read-only folders";
    EXPECT_EQ(backupDir(program), user + QStringLiteral("/backup/"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(RcpNumberPatterns, ModesGiveTheirPatterns)
{
    // Modes 2, 11 and 255 share one pattern, and 256 + 8 = 264 differs from it only by an
    // underscore in place of the dash. The pattern of mode 6 holds a Cyrillic letter, hence the
    // conversion from UTF-8.
    const std::pair<int, const char*> cases[] = {
        {0, "$KPROD$-$PRICE$-$DOC_NUM$"},  {2, "$KPROD$-$DOC_NUM$"},
        {6, "$KPROD$/Б$QUARTER$0/$KHPCODE_BY$-$DOC_NUM$"}, {9, "$KPROD$"},
        {10, "$KPROD$-$R_MONTH$-$DOC_NUM$"}, {11, "$KPROD$-$DOC_NUM$"},
        {255, "$KPROD$-$DOC_NUM$"}, {256 + 8, "$KPROD$_$DOC_NUM$"},
    };
    for (const auto& [mode, pattern] : cases)
        EXPECT_EQ(GetRcpNumFormatFromMode(mode), QString::fromUtf8(pattern)) << mode;
    EXPECT_EQ(RcpListBrowserClassName(rtPrmxPrg), QStringLiteral("TfmPremixPrgList"));
    // A type without a browser gives an empty name and no exception.
    EXPECT_TRUE(RcpListBrowserClassName(rtNone).isEmpty());
}

TEST_F(ProgramSettings, OneCPasswordLeavesTableCFGForAFileOfTheUser)
{
    // An older database holds the password in clear.
    Exec(QStringLiteral("insert into CFG (ATTRIB_NAME, USER_ID, V_VAL) values ('System.1CPasswd', -1, 'pw-1c')"));
    // The row has to be in CFG before the start, because the start moves the password out of the
    // table and into the file.
    Start();
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->_1CPasswd(), QStringLiteral("pw-1c"));
    EXPECT_FALSE(Scalar(QStringLiteral("select count(*) from CFG where ATTRIB_NAME = 'System.1CPasswd'")).toInt());
    // The file that takes over the password must not be readable by the group or by others.
    EXPECT_EQ(QFileInfo(OneCPassword::FileName()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Written by key (as a settings dialog does): still never reaches CFG.
    App->VList->SetVarValues(QStringLiteral("System.1CPasswd"), QStringLiteral("pw-2"));
    // The end of the run saves the settings to CFG, so only after it can the test tell that the
    // password was left out.
    App.reset();
    EXPECT_FALSE(Scalar(QStringLiteral("select count(*) from CFG where ATTRIB_NAME = 'System.1CPasswd'")).toInt());
    EXPECT_EQ(OneCPassword::Read(), QStringLiteral("pw-2"));
    // The password file lies outside the temporary database copy, so the test empties it to leave
    // nothing for later runs.
    OneCPassword::Write({});
}
