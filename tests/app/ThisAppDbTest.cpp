// The application object against a real database: connection, sign-in,
// preparation for work and the database switch.
#include "AppDbTestSupport.h"

#include "app/dictionaries/SmallLists.h"
#include "app/notify/RefreshPoller.h"
#include "app/security/storage/LoginSwitch.h"
#include "app/security/PasswordHash.h"
#include "core/database/DatabaseList.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "platform/base/Format.h"
#include "recipes/data/OVPTemplateList.h"

#include <utility>

namespace {

// Tests that need changed rows write them with Exec or RequireSignIn before the application
// connects, so that its preparation already meets them.
class ThisAppDb : public AppDbTest {
protected:
    // The context variable as the application's own connection sees it.
    QVariant Context(const QString& name)
    {
        // USER_SESSION variables belong to one Firebird connection. The query must therefore go
        // through the application's own fdbApp; over a second connection the same names would give
        // null.
        return Scalar(QStringLiteral("select rdb$get_context('USER_SESSION', ?) from rdb$database"), {name},
                      App->MainDBConnection()->fdbApp.get());
    }
    void RequireSignIn(const QString& adminPassword)
    {
        auto db = OpenDb();
        int value = 0;
        LoginSwitch::Write(*db, value, true);
        // The column gets what PasswordHash::Make returns, not the plain text. User 1 is the
        // account that the accepted case of the sign-in test ends up with.
        Exec(QStringLiteral("update USERS set USER_PWD = ? where USER_ID = 1"), {PasswordHash::Make(adminPassword, 1000)},
             db.get());
    }
};

} // namespace

TEST_F(ThisAppDb, StartsSignedInAsAdministratorWithSettingsAndLists)
{
    std::vector<QString> steps;
    Create();
    // Set after Create and before SwitchToNewDB: the steps are reported while the database is
    // being prepared, so a handler set later would record none. It holds a reference to steps,
    // which outlives the App.reset() below.
    App->OnStartupEvent = [&](int, const QString& msg) { steps.push_back(msg); };
    App->SwitchToNewDB(-1, DbFile);
    ASSERT_TRUE(Online()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_TRUE(Boxes.Boxes().empty());
    // Zero stands for no sign-in required. RequireSignIn has not run here, so user 1 is taken
    // although no password is given.
    EXPECT_EQ(App->CheckLogin(), 0);
    EXPECT_EQ(App->CurrentUserID(), 1);
    EXPECT_EQ(App->CurrentUserIDAsStr(), QStringLiteral(".UserID.1"));
    EXPECT_EQ(Context(QStringLiteral("CURRENT_PB_USER_ID")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Context(QStringLiteral("PABULON_USER_ID")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Context(QStringLiteral("DATA_LANG_ID")).toString(), QStringLiteral("1"));
    // Settings: bound with their defaults and in force.
    EXPECT_EQ(App->VList->Count(), ProgramSettingsCount());
    // The literal count fails when a setting is added or removed; the line above would still hold
    // as long as both of its sides change together.
    EXPECT_EQ(ProgramSettingsCount(), 98);
    EXPECT_EQ(App->FetchingLimit(), 1000);
    EXPECT_EQ(App->CurrencyShortName(), QStringLiteral("руб."));
    EXPECT_EQ(FormatSettings().CurrencyString, QStringLiteral("руб."));
    EXPECT_EQ(App->RcpCodeFormat(), 2);
    EXPECT_EQ(App->RcpRawNameFormat(), QStringLiteral("$KPROD$ №$DOC_NUM$ $COMMENT$"));
    EXPECT_EQ(App->NewAppVersion(), App->AppVersion->GetShortVersion());
    EXPECT_DOUBLE_EQ(App->TechVariationStaticPct(), 2.0);
    EXPECT_TRUE(App->PctLostByRaw());
    EXPECT_TRUE(App->ClientSignature().isEmpty());
    // The dictionaries wait for their first use; only the languages are
    // read with the preparation, with their step.
    for (TOwnedDctKey waiting : {OwnedDct::RcpStatusList, OwnedDct::RawDct, OwnedDct::ProdDct, OwnedDct::OVPTemplates})
        EXPECT_TRUE(App->Dictionaries().WaitsForFirstUse(waiting)) << waiting.Name;
    EXPECT_FALSE(App->Dictionaries().WaitsForFirstUse(OwnedDct::LangDct));
    const std::vector<QString> expectedSteps = {QStringLiteral("Загрузка системной информации"),
                                                QStringLiteral("Загрузка справочника \"Языки интерфейса\"")};
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_EQ(App->StartupEventCnt(), 2);
    // The lists of this object, read when first asked for.
    auto* statuses = App->Dictionaries().As<TRcpStatusList>(OwnedDct::RcpStatusList);
    ASSERT_TRUE(statuses);
    EXPECT_EQ(statuses->Count(), 3);
    EXPECT_TRUE(App->Dictionaries().As<THumidityNormalisationList>(OwnedDct::HumidityNormalisationList));
    EXPECT_TRUE(App->Dictionaries().As<TRacionScriptEQSysDct>(OwnedDct::RacionScriptEQSysDct));
    EXPECT_FALSE(App->Dictionaries().WaitsForFirstUse(OwnedDct::RcpStatusList));
    EXPECT_TRUE(App->Dictionaries().WaitsForFirstUse(OwnedDct::RawDct)) << "nothing else was read with it";
    EXPECT_TRUE(App->RefreshTimer().Timer().isActive());
    // Freed on a switch and at the end.
    App->StopDB();
    // Checked between StopDB and App.reset(), since the timer belongs to the application and is
    // gone after the reset.
    EXPECT_FALSE(App->RefreshTimer().Timer().isActive());
    App.reset();
    // The global pointer must not outlive the application: a later test in this process would
    // otherwise find a dangling address.
    EXPECT_EQ(SecDM, nullptr);
}

TEST_F(ThisAppDb, SignInWhenRequiredAcceptsOnlyTheRightPassword)
{
    RequireSignIn(QStringLiteral("s3cret"));
    struct Case {
        QStringList Args;
        bool SignedIn;
    };
    const Case cases[] = {
        {{QStringLiteral("-user:Admin"), QStringLiteral("-password:wrong")}, false},
        {{QStringLiteral("-user:nobody"), QStringLiteral("-password:s3cret")}, false},
        {{QStringLiteral("-user:ADMIN"), QStringLiteral("-password:s3cret")}, true},
    };
    for (const Case& c : cases) {
        // The recorder keeps its boxes from pass to pass. Without the clearing, the second refusal
        // would find two boxes and the size check for 1 would fail.
        Boxes.Clear();
        Start(c.Args);
        // CheckLogin tells whether this database asks for a sign-in, not whether one succeeded: it
        // is non-zero for the accepted password too.
        EXPECT_NE(App->CheckLogin(), 0);
        EXPECT_EQ(Online(), c.SignedIn) << c.Args.join(' ').toStdString();
        EXPECT_EQ(App->MainDBConnection()->DBFailed(), !c.SignedIn);
        if (c.SignedIn) {
            EXPECT_EQ(App->CurrentUserID(), 1);
            EXPECT_TRUE(Boxes.Boxes().empty());
        } else {
            EXPECT_EQ(App->CurrentUserID(), -1);
            ASSERT_EQ(Boxes.Boxes().size(), 1u);
            EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Неверное имя пользователя или пароль."));
            EXPECT_EQ(App->VList->Count(), 0); // nothing prepared
        }
    }
    // The command-line password is warned about; the password itself is never logged.
    const QString log = testing_support::ReadUtf16File(App->Logger->FileName());
    // This hit shows that the log was really read and holds the warning; on an empty string the
    // check for the absent password would pass without proving anything.
    EXPECT_TRUE(log.contains(QStringLiteral("-password_file")));
    EXPECT_FALSE(log.contains(QStringLiteral("s3cret")));
}

TEST_F(ThisAppDb, ADatabaseWithoutSecurityTablesIsFailedWithTheError)
{
    // USERS goes last: Firebird refuses to drop a table while a foreign key of another one refers
    // to it.
    Exec(QStringLiteral("drop table USERS_GROUPS"));
    Exec(QStringLiteral("drop table USER_PRIVILEGES"));
    Exec(QStringLiteral("drop table USER_BEASTS"));
    Exec(QStringLiteral("drop table USERS"));
    Start();
    EXPECT_FALSE(Online());
    EXPECT_TRUE(App->MainDBConnection()->DBFailed());
    EXPECT_EQ(SecDM, nullptr);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("USERS"))) << Boxes.Boxes()[0].Text.toStdString();
}

TEST_F(ThisAppDb, ADatabaseOfAnotherStructureIsRefused)
{
    // What reads the recipe lines goes first (the price-list change flags,
    // the archives' raw-consumption reports, the purchase plan's and the bird
    // groups' procedures), then the tables of the lines' sub-objects: they refer to it.
    for (const char* object : {"trigger HOT_RAW_QLT_AIUD_CHANGE_FLAG", "trigger HOT_RAW_LIST_AIUD_CHANGE_FLAG",
                               "procedure SP_FLAG_PRICE_LIST_CHANGE", "procedure SP_REPORT_OUT_RAW",
                               "procedure SP_REPORT_RAW_BY_RCP", "procedure SP_REPORT_RAW_BY_PROD",
                               "procedure SP_REPORT_NORM_CALC", "procedure SP_REPORT_LINES", "procedure SP_REPORT_RCP_LINES",
                               "procedure SP_GET_COEFF_LOST", "procedure SP_REPORT_PRODUCTION_PLAN",
                               "procedure SP_REPORT_BIRD_FEEDREQ", "procedure SP_REPORT_BIRD_FEED_REQ_RAWS"})
        Exec(QStringLiteral("drop %1").arg(QLatin1String(object)));
    for (const char* table : {"RCP_FMNT_AFF_QLT", "RCP_FMNT_AFF_RAW", "RCP_RAW_QLT_TENSOR_VALUES", "RCP_RAW_QLT_TENSOR_QLT",
                              "RCP_RAW_QLT_TENSOR", "RCP_RAW_QLT", "RCP_NESTED_INGRS", "PRMX_RAW_LIST", "RCPREP"})
        Exec(QStringLiteral("drop table %1").arg(QLatin1String(table)));
    Start();
    EXPECT_TRUE(App->MainDBConnection()->DBFailed());
    EXPECT_EQ(SecDM, nullptr);
    ASSERT_FALSE(Boxes.Boxes().empty());
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Вы пытаетесь открыть файл БД неверной структуры.")));
}

TEST_F(ThisAppDb, DbNameSwitchPicksTheFirstEntryByName)
{
    // A second file under its own name lets DatabaseName() tell which entry was chosen: Site1 and
    // Site3 both point to DbFile.
    const QString other = Dir.filePath(QStringLiteral("other.fdb"));
    ASSERT_TRUE(QFile::copy(DbFile, other));
    QFile ini(Dir.filePath(QStringLiteral("db.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Site1]\nDefault=1\nName=Main\nDBName=%1\n[Site2]\nDefault=0\nName=My base\nDBName=%2\n[Site3]\nDefault=0\nName=Third\nDBName=%1\n")
                  .arg(DbFile, other)
                  .toUtf8());
    // Closed before Create, so that the whole text is on disk when the list is read.
    ini.close();
    // The first switch has a dash, capitals and quotes around the name, the second a slash and
    // small letters. The first one wins: "My base" is Site2, index 1 counted from 0, although
    // Site1 has Default=1 and Third would be index 2.
    Create({QStringLiteral("-DBNAME=\"My base\""), QStringLiteral("/dbname=Third")}).Connect();
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->DBList->DefIdx(), 1);
    EXPECT_EQ(App->MainDBConnection()->fdbApp->DatabaseName(), other);
}

TEST_F(ThisAppDb, SwitchingDatabasesDropsThePicturesOfThePreviousOne)
{
    const QString other = Dir.filePath(QStringLiteral("other.fdb"));
    // Copied before APP_RESOURCES is created, so the second database lacks the table.
    ASSERT_TRUE(QFile::copy(DbFile, other));
    Exec(QStringLiteral("create table APP_RESOURCES (RESOURCE_NAME varchar(64), RESOURCE_DATA blob sub_type binary)"));
    Exec(QStringLiteral("insert into APP_RESOURCES values ('StandardSign', ?)"), {QByteArray("sign")});
    Start();
    ASSERT_TRUE(Online());
    EXPECT_EQ(App->StandardSign, QByteArray("sign"));
    EXPECT_TRUE(App->UmbrellaPicture.isEmpty());
    App->StopDB();
    App->SwitchToNewDB(-1, other);
    ASSERT_TRUE(Online());
    // The second database has no picture to put in place of the old one, so the field has to be
    // emptied on the switch and not merely overwritten when a new picture is found.
    EXPECT_TRUE(App->StandardSign.isEmpty());
}

TEST_F(ThisAppDb, AnUpgradeThatAsksForTheRecalculationPreparesTheDatabaseOnce)
{
    // A database of the current schema that claims release 1.0.0, and a
    // script that asks for the raw materials' recalculation.
    Exec(QStringLiteral("update app$version set version = '1.0.0.1'"));
    const QString script = Dir.filePath(QStringLiteral("Recalc.sql"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // recalc_raw_dict_qlt is a command of the upgrade script, not SQL. The heading carries the
    // version just written into app$version, 1.0.0.1.
    f.write("/* v.1.0.0.1 */\nrecalc_raw_dict_qlt RAW_DICT;\n");
    f.close();
    int recalculations = 0;
    // std::exchange puts in the counting hook and hands back the old one. The hook is process-wide
    // and captures a local by reference, so the old one returns right after the upgrade, before
    // the ASSERT that could leave the test.
    const auto recalculate = std::exchange(AppHooks().FixupRawQuality, [&](const TAppContext&) { ++recalculations; });
    Create({QStringLiteral("-dont-defragment")});
    QStringList progress;
    App->MainDBConnection()->OnUpgradeMetadataProgress = [&](const QString& text) { progress << text; };
    const TOutcome upgraded = App->MainDBConnection()->TryToDBUpgrade(DbFile, script, false);
    AppHooks().FixupRawQuality = recalculate;
    ASSERT_TRUE(upgraded);
    // Exactly 1 rules out a request that was ignored as well as a second run during the
    // preparation that follows the upgrade.
    EXPECT_EQ(recalculations, 1);
    EXPECT_FALSE(App->NeedForFixupQuality());
    EXPECT_TRUE(progress.contains(QStringLiteral("Обновление таблицы питательности сырья")));
    EXPECT_FALSE(App->MainDBConnection()->Connected()) << "the module is left stopped after the preparation";
}
