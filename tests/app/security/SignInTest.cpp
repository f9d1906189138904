/*
 * Signs users in against a temporary copy of the distribution database and checks the outcome from
 * several sides: the returned code, the current user of SecDM, the session variables of the
 * connection and the stored password column. The fixture saves two users and a group before each
 * database test, so the tests start from rows that are really in the tables. Most go through
 * SecDM->Login; SignInProgramUser and LoginSwitch are tried on the same copy, and one test makes
 * an empty database of its own. The credential tests at the end need no database: they swap the
 * program's command line for a scope and read credentials from it or from a password file.
 */
#include "SecurityTestDb.h"

#include "app/security/storage/LoginSwitch.h"
#include "app/security/PasswordHash.h"
#include "app/security/SignIn.h"
#include "app/ProgramCommandLine.h"
#include "platform/firebird/FbError.h"

#include <QFile>

namespace {

class SignIn : public SecurityDbTest {
protected:
    void SetUp() override
    {
        // The base SetUp opens Db, which InitSec hands to TSecDM::Init, so it has to run first.
        SecurityDbTest::SetUp();
        TSecDM* sec = InitSec();
        IvanID = sec->NewUser(QStringLiteral("Ivan"), QStringLiteral("secret1"), QStringLiteral("оператор"), {})->ID();
        // Petr is created with a null password. He serves as the user who cannot sign in at all,
        // until a test writes a hash into his row.
        PetrID = sec->NewUser(QStringLiteral("Petr"), QString(), QString(), {})->ID();
        sec->NewGroup(QStringLiteral("Операторы"), QString(), {});
        // The tests query and update USERS directly by these IDs, so the new members must be in
        // the tables before a test body starts.
        SaveAsAdministrator(sec);
    }
    QVariant Context(const char* name)
    {
        // USER_SESSION variables belong to one connection, so this must ask through Db, the
        // connection the security module works on. A variable that was never set comes back null
        // and reads as an empty string, which is not the "-1" expected after a refusal.
        return Scalar(QStringLiteral("select rdb$get_context('USER_SESSION', ?) from rdb$database"),
                      {QString::fromLatin1(name)});
    }
    int IvanID = 0;
    int PetrID = 0;
};

struct TLoginCase {
    const char* User;
    const char* Password;
    int Expected;
};

TEST_F(SignIn, AcceptsOnlyTheRightPasswordOfAUserWhateverTheCaseOfItsName)
{
    // The rows run in order on one module, so a refusal that follows a success also shows that the
    // earlier user is dropped: "Secret1" is tried right after "iVAN" signed in, and CurrentUser
    // must then be null.
    const TLoginCase cases[] = {
        {"Ivan", "secret1", LOGIN_OK},      {"iVAN", "secret1", LOGIN_OK},
        {"Ivan", "Secret1", LOGIN_REFUSED}, {"Ivan", "secret", LOGIN_REFUSED},
        {"Nobody", "secret1", LOGIN_REFUSED}, {"Petr", "x", LOGIN_REFUSED}, // no password was ever set
        {"Операторы", "secret1", LOGIN_REFUSED},                         // a group cannot sign in
        {"admin", "", LOGIN_REFUSED},                                     // the shipped administrator has none
    };
    for (const TLoginCase& c : cases) {
        const int result = SecDM->Login(QString::fromUtf8(c.User), QString::fromUtf8(c.Password));
        EXPECT_EQ(result, c.Expected) << c.User << " / " << c.Password;
        if (c.Expected == LOGIN_OK) {
            ASSERT_NE(SecDM->CurrentUser(), nullptr);
            EXPECT_EQ(SecDM->CurrentUserID(), IvanID);
            EXPECT_EQ(Context("CURRENT_PB_USER_ID").toString(), QString::number(IvanID));
            EXPECT_EQ(Context("PABULON_USER_ID").toString(), QString::number(IvanID));
        } else {
            EXPECT_EQ(SecDM->CurrentUser(), nullptr);
            // A refusal has to overwrite the variable. After the second row it held Ivan's ID, and
            // leaving it would let the session go on under his name.
            EXPECT_EQ(Context("CURRENT_PB_USER_ID").toString(), QStringLiteral("-1"));
        }
    }
    // The administrator's row has an empty password but a name, so even that one must not open the
    // dialog.
    EXPECT_EQ(Prompts, 0);
}

TEST_F(SignIn, StoresASaltedHashAndNeverThePassword)
{
    const QString stored = Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = ?"), {IvanID}).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$600000$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("secret1")));
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("secret1"), stored));
    // Two hashes of the same password must differ because of the salt. A password can therefore be
    // checked only with Verify, not by comparing a fresh hash with the stored text.
    EXPECT_NE(PasswordHash::Make(QStringLiteral("secret1"), 1000), PasswordHash::Make(QStringLiteral("secret1"), 1000));
    // Damaged values must give false and not an exception. They have, in turn, a zero count, a
    // salt that is not base64, a count that is not a number, a missing field and a count of
    // 99999999.
    for (const char* broken : {"pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$1000$!!$AAAA", "pbkdf2-sha256$x$AAAA$AAAA",
                               "pbkdf2-sha256$1000$AAAA", "pbkdf2-sha256$99999999$AAAA$AAAA"})
        EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("secret1"), QString::fromLatin1(broken))) << broken;
}

TEST_F(SignIn, AcceptsAnOlderFormHashOnceAndReplacesIt)
{
    // Gives Petr a password in the older form: the engine's hash of the text as varchar(16), a
    // number kept as text.
    Exec(QStringLiteral("update USERS set USER_PWD = cast(hash(cast(? as varchar(16))) as varchar(40)) where USER_ID = ?"),
         {QStringLiteral("старый"), PetrID});
    const QString older = Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = ?"), {PetrID}).toString();
    // If this value already passed for the current form, the replacement checked below would prove
    // nothing.
    ASSERT_FALSE(PasswordHash::IsCurrentForm(older));

    EXPECT_EQ(SecDM->Login(QStringLiteral("petr"), QStringLiteral("неверный")), LOGIN_REFUSED);
    // A wrong password must leave the stored value alone. The hash may be replaced only after a
    // match, or the wrong text would become the password.
    EXPECT_EQ(Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = ?"), {PetrID}).toString(), older);

    EXPECT_EQ(SecDM->Login(QStringLiteral("petr"), QStringLiteral("старый")), LOGIN_OK);
    const QString replaced = Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = ?"), {PetrID}).toString();
    EXPECT_TRUE(PasswordHash::IsCurrentForm(replaced));
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("старый"), replaced));
    // The older value no longer signs anybody in; the password itself still does.
    EXPECT_EQ(SecDM->Login(QStringLiteral("petr"), older), LOGIN_REFUSED);
    EXPECT_EQ(SecDM->Login(QStringLiteral("petr"), QStringLiteral("старый")), LOGIN_OK);
}

TEST_F(SignIn, AsksThroughTheDialogOnlyWhenBothValuesAreEmpty)
{
    // PromptUser is still empty, so the callback from InitSec counts the call and returns false,
    // which Login reports as cancelled.
    EXPECT_EQ(SecDM->Login({}, {}), LOGIN_CANCELLED);
    EXPECT_EQ(Prompts, 1);
    PromptUser = QStringLiteral("IVAN");
    PromptPassword = QStringLiteral("secret1");
    EXPECT_EQ(SecDM->Login({}, {}), LOGIN_OK);
    EXPECT_EQ(SecDM->Login(QStringLiteral("Ivan"), {}), LOGIN_REFUSED);
    // The count stays at 2: one cancelled prompt, one answered, and none for the call that had a
    // name but no password.
    EXPECT_EQ(Prompts, 2);
}

TEST_F(SignIn, SignInProgramUserFollowsTheLoginSwitch)
{
    // With the switch at 0 no credentials are needed and the administrator becomes the current
    // user.
    EXPECT_TRUE(SignInProgramUser(Db.get(), 0, {}));
    EXPECT_EQ(SecDM->CurrentUserID(), AdminUserID);
    EXPECT_TRUE(SecDM->IsAdmin());

    // A switch other than 0 asks for valid credentials. The refusal shows one message box and also
    // signs out the administrator left by the call above.
    EXPECT_FALSE(testing_support::Shown(SignInProgramUser(Db.get(), 17, {QStringLiteral("Ivan"), QStringLiteral("wrong")})));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Неверное имя пользователя или пароль."));
    EXPECT_EQ(SecDM->CurrentUser(), nullptr);

    EXPECT_TRUE(SignInProgramUser(Db.get(), 17, {QStringLiteral("Ivan"), QStringLiteral("secret1")}));
    EXPECT_EQ(SecDM->CurrentUserID(), IvanID);
}

TEST_F(SignIn, ADatabaseWithoutSecurityTablesSignsNobodyIn)
{
    // The module made in SetUp has to go first; otherwise the null SecDM at the end would not show
    // that the failed sign-in left no module behind.
    TSecDM::Free();
    TFbDatabase bare{testing_support::FbClient()};
    bare.SetDatabaseName(Dir.filePath(QStringLiteral("bare.fdb")));
    bare.CreateDatabase();
    // Switch 0 signs the administrator in without a password on the real copy, but here the new
    // database has no tables to read and the engine's error must reach the caller.
    EXPECT_THROW(static_cast<void>(SignInProgramUser(&bare, 0, {})), EFIBInterBaseError);
    EXPECT_EQ(SecDM, nullptr);
}

TEST_F(SignIn, LoginSwitchIsReadOnlyWithAMatchingIntegrityValue)
{
    EXPECT_EQ(LoginSwitch::Read(*Db), 0); // shipped with sign-in off
    Exec(QStringLiteral("update APP$VERSION set FSS_COUNT = null"));
    // A row that cannot be verified counts as sign-in required, not as sign-in off.
    EXPECT_EQ(LoginSwitch::Read(*Db), LoginSwitch::Required); // no valid integrity value
    int value = 255;
    LoginSwitch::Write(*Db, value, false);
    // Write returns the resulting value through its argument: 255 goes in and 0 comes out when
    // sign-in is turned off.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(LoginSwitch::Read(*Db), 0);
    LoginSwitch::Write(*Db, value, true);
    // The value for "on" lies in 1 to 255, since 0 means off.
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 255);
    EXPECT_EQ(LoginSwitch::Read(*Db), value);
    const int kept = value;
    LoginSwitch::Write(*Db, value, true); // no change of state: nothing written
    EXPECT_EQ(value, kept);

    LoginSwitch::Write(*Db, value, false);
    Exec(QStringLiteral("update APP$VERSION set STATUS_SW = 0, DATE_GS = DATE_GS - 1")); // edited by hand
    // Sign-in was just turned off, so the state alone would read as 0. The shifted date no longer
    // agrees with the integrity value, and the result is Required.
    EXPECT_EQ(LoginSwitch::Read(*Db), LoginSwitch::Required);
    Exec(QStringLiteral("delete from APP$VERSION"));
    EXPECT_EQ(LoginSwitch::Read(*Db), LoginSwitch::Required);
}

// Replaces the program's command line for one scope. The old one is copied before the constructor
// body overwrites it, and the destructor puts it back even when an assertion leaves the test
// early.
class CommandLineGuard {
public:
    explicit CommandLineGuard(const QStringList& args) : FSaved(ProgramCommandLine())
    {
        // The first element stands for the program name, so the arguments under test follow it as
        // on a real command line.
        SetProgramCommandLine(QStringList{QStringLiteral("pabulon")} + args);
    }
    ~CommandLineGuard() { SetProgramCommandLine(FSaved); }

private:
    QStringList FSaved;
};

TEST(SignInCredentials, PasswordFileMustBeTheOwnersAlone)
{
    auto dir = testing_support::MakeTempDir();
    const QString path = dir->filePath(QStringLiteral("pwd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the first line is the password, without its CR LF, and the bytes are read as UTF-8.
    f.write("пароль 1\r\nsecond line\n");
    f.close();

    // Permissions are set explicitly because those of a newly created file depend on the umask of
    // the account.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadPasswordFile(path), QStringLiteral("пароль 1"));
    {
        // -user_fbclient_lib also begins with -user and comes first, so a loose match on the
        // prefix would take the library path for the user name.
        CommandLineGuard args({QStringLiteral("-user_fbclient_lib:/x/lib.so"), QStringLiteral("-user:ivan"),
                               QStringLiteral("-password_file:") + path});
        const TLoginCredentials c = ReadLoginCredentials(nullptr);
        EXPECT_EQ(c.UserName, QStringLiteral("ivan"));
        EXPECT_EQ(c.Password, QStringLiteral("пароль 1"));
    }
    // Read permission for the group or for others is enough on its own to refuse the file; each is
    // tried separately.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_THROW(ReadPasswordFile(path), ESecurityError);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    EXPECT_THROW(ReadPasswordFile(path), ESecurityError);
    // A missing file and a folder must throw too, not pass for an empty password.
    EXPECT_THROW(ReadPasswordFile(dir->filePath(QStringLiteral("missing"))), ESecurityError);
    EXPECT_THROW(ReadPasswordFile(dir->path()), ESecurityError);
}

TEST(SignInCredentials, CommandLinePasswordStillWorksAndIsWarnedAbout)
{
    auto dir = testing_support::MakeTempDir();
    TAppLogger logger(nullptr, dir->filePath(QStringLiteral("log")));
    {
        CommandLineGuard args({QStringLiteral("-user_fbclient_lib:/x/lib.so"), QStringLiteral("-password:p1")});
        const TLoginCredentials c = ReadLoginCredentials(&logger);
        EXPECT_TRUE(c.UserName.isEmpty());
        EXPECT_EQ(c.Password, QStringLiteral("p1"));
    }
    const QString log = testing_support::ReadUtf16File(logger.FileName());
    // The warning names the switch to use instead, and must not repeat the password itself.
    EXPECT_TRUE(log.contains(QStringLiteral("-password_file"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("p1")));
}

} // namespace
