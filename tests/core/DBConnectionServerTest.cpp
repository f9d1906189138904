// The connection module against the Firebird server that .ci/run starts
// on loopback (scripts/fbserver). Skipped without it, except under .ci/run,
// where a missing server fails.

#include "DbTestSupport.h"

#include "core/AttributesList.h"

#include <QCoreApplication>

namespace {

// Each test works on its own copy of the distribution database in the server's folder, reached
// through the server and not through the embedded engine. Message boxes are recorded, so a failed
// start can be explained in the test output.
class ServerConnection : public DbTest {
protected:
    void SetUp() override
    {
        testing_support::TFbServerEnv env;
        PABULON_NEED_FB_SERVER(env);
        Server = env.Server;
        Folder = env.Folder;
        DbTest::SetUp();
        // The process number keeps test processes running side by side from using the same file.
        Path = Folder + QStringLiteral("/work-%1.fdb").arg(QCoreApplication::applicationPid());
        // QFile::copy does not overwrite, so a file left by an earlier run with the same number
        // has to go first.
        QFile::remove(Path);
        ASSERT_TRUE(QFile::copy(DistDB, Path));
        // QFile::copy takes over the permissions of the source, so the copy is made writable
        // explicitly.
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Versions here count from 1.0.0; the distribution database carries
        // the program's own release.
        Desired.SetAsString(QStringLiteral("1.0.0.0"));
        // The temporary connection closes at the end of this statement, which frees the file
        // before the server opens it.
        ExecFIBSQLCommit(OpenDb(Path).get(), QStringLiteral("update app$version set version = '1.0.0.1'"));
    }
    void TearDown() override
    {
        // Path is still empty when SetUp ended early for want of a server; then there is nothing
        // to remove.
        if (!Path.isEmpty())
            QFile::remove(Path);
    }
    std::unique_ptr<TdmAbstApp> Start(const QString& connectString)
    {
        auto dm = std::make_unique<TdmAbstApp>(testing_support::FbClient(), nullptr, connectString);
        // User name and password must be set before StartDB, which is what connects.
        dm->fdbApp->SetUserName(qEnvironmentVariable("PABULON_FB_USER"));
        dm->fdbApp->SetPassword(qEnvironmentVariable("PABULON_FB_PASSWORD"));
        // The module keeps a pointer to the fixture's version, so it must not outlive the fixture.
        dm->DesiredDBVersion = &Desired;
        ShowOutcome(dm->StartDB({}, true, QStringLiteral("utf8"), false));
        return dm;
    }
    QString Server, Folder, Path;
    TAppVerInfo Desired;
    testing_support::TMessageBoxRecorder Boxes;
};

TEST_F(ServerConnection, StartsChecksAndStoresSettingsThroughTheServer)
{
    auto dm = Start(Server + QLatin1Char(':') + Path);
    ASSERT_FALSE(dm->DBFailed()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_FALSE(dm->IsRemote()); // the server is this machine
    EXPECT_EQ(dm->Version().AsString(), QStringLiteral("1.0.0.1"));
    TDBAttributesList vars;
    vars.CurrentUserID = [] { return 1; };
    vars.MayChangeGlobals = [] { return true; };
    vars.AssignDatabase(dm->fdbApp.get(), nullptr);
    vars.Bind(QStringLiteral("Ratio"), CFGVT_DOUBLE, 0.0);
    vars.SetVarValues(QStringLiteral("Ratio"), 1.5);
    vars.Save();
    // Read with plain SQL, which shows the text as stored and not as the settings list would
    // convert it.
    EXPECT_EQ(ExecFIBSQLCommit(dm->fdbApp.get(), QStringLiteral("select v_val from cfg where attrib_name = 'Ratio'"))
                  ->Fields(0).AsString(),
              QStringLiteral("1.5"));

    // The file is the server's now: the embedded engine cannot take it.
    Boxes.Clear();
    // The first module must still be connected here, since its connection is what keeps the file
    // with the server. That is why StopDB comes last.
    auto embedded = Start(Path);
    EXPECT_TRUE(embedded->DBFailed());
    EXPECT_EQ(Boxes.Boxes().size(), 1u);
    dm->StopDB();
}

TEST_F(ServerConnection, AServerUserConfiguredForTheDatabaseWorksInIt)
{
    // A server user of the test's own, made and dropped by the administrator.
    const QString user = QStringLiteral("PABTEST%1").arg(QCoreApplication::applicationPid());
    const QString password = QStringLiteral("pw%1").arg(QCoreApplication::applicationPid());
    auto admin = Start(Server + QLatin1Char(':') + Path);
    ASSERT_FALSE(admin->DBFailed());
    // CREATE USER takes no parameters for the name and password, so the statement is put together
    // as text.
    ExecFIBSQLCommit(admin->fdbApp.get(), QStringLiteral("create user %1 password '%2'").arg(user, password));
    // The destructor drops the user however the test ends, including a failed ASSERT. It is
    // declared after admin, whose connection it needs, and before dm, so the new user's own
    // connection is destroyed before the user is dropped.
    struct TDropUser {
        TdmAbstApp* Admin;
        QString User;
        ~TDropUser() { ExecFIBSQLCommit(Admin->fdbApp.get(), QStringLiteral("drop user ") + User); }
    } dropUser{admin.get(), user};

    // Built by hand because Start() logs in with the account from the environment, and this test
    // needs the new user.
    TdmAbstApp dm(testing_support::FbClient(), nullptr, Server + QLatin1Char(':') + Path);
    dm.fdbApp->SetUserName(user);
    dm.fdbApp->SetPassword(password);
    dm.DesiredDBVersion = &Desired;
    ShowOutcome(dm.StartDB({}, true, QStringLiteral("utf8"), false));
    ASSERT_FALSE(dm.DBFailed()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_EQ(dm.Version().AsString(), QStringLiteral("1.0.0.1"));
    TDBAttributesList vars;
    vars.CurrentUserID = [] { return 1; };
    vars.MayChangeGlobals = [] { return true; };
    vars.AssignDatabase(dm.fdbApp.get(), nullptr);
    vars.Bind(QStringLiteral("Ratio"), CFGVT_DOUBLE, 0.0);
    vars.SetVarValues(QStringLiteral("Ratio"), 2.5);
    // Saving writes to cfg, so this shows that the new user can change data and not merely
    // connect.
    EXPECT_NO_THROW(vars.Save());
    // Generators have access rights of their own in Firebird, separate from those on the tables.
    EXPECT_GT(GenID(dm.fdbApp.get(), QStringLiteral("USERS_GEN")), 0);
    dm.StopDB();
}

} // namespace
