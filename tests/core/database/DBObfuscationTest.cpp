/*
 * Makes an anonymised copy of a seeded database and checks the copy, its log and the state of the
 * data module afterwards. The fixture puts recognisable rows into a copy of the distribution, then
 * starts the module on it and marks it online. A test passes only if the values are gone from the
 * copy while the module stays on its original file.
 */
#include "AppDbFixture.h"

#include "core/database/DBObfuscation.h"

namespace {

class DBObfuscationTest : public AppDbFixture {
protected:
    void SetUp() override
    {
        AppDbFixture::SetUp();
        CopyDist(DbFile);
        // The rows go in before StartDB, so the module opens a file that already holds them; each
        // fills columns that the script has to rewrite or clear.
        Exec(DbFile, QStringLiteral("insert into USERS (USER_ID, USER_NAME, DESCRIPTION, USER_PWD) values (3, 'ivan', 'Иван Петров', 'x')"));
        Exec(DbFile, QStringLiteral("insert into LOG_MESSAGES (LMT_ID, MSG, PB_USER, MACHINE_NAME) values (1, 'm', 'ivan', 'pc-7')"));
        Exec(DbFile, QStringLiteral("insert into V_RAW_DICT (RAW_ID, RAW_NAME, EXTERNAL_ID) values (7, 'Пшеница', 'E-7')"));
        ShowOutcome(Dm->StartDB(DbFile, true, QStringLiteral("utf8"), false));
        ASSERT_FALSE(Dm->DBFailed());
        Dm->SetDBOnline(true);
    }
    QString Script() const { return Startup + QStringLiteral("sql/DB-Obfuscator.sql"); }
    QString Copy() const { return Startup + QStringLiteral("work-Obfuscated.fdb"); }
};

TEST_F(DBObfuscationTest, CopyIsAnonymisedAndTheWorkingDatabaseComesBack)
{
    EXPECT_EQ(ObfuscatedCopyName(DbFile), Copy());
    ASSERT_TRUE(testing_support::Shown(MakeObfuscatedCopy(*Dm, DbFile, Script()))) << Text(Copy() + QStringLiteral(".DB-OBFUS.log")).toStdString();
    EXPECT_TRUE(Boxes.Boxes().empty());

    // A NULL would make the whole concatenation NULL, so coalesce shows a cleared column as '-'.
    // The new name comes from the key: user 3 becomes "user3", raw 7 becomes "Сырье 7".
    EXPECT_EQ(Value(Copy(), QStringLiteral("select USER_NAME || '/' || coalesce(DESCRIPTION, '-') || '/' || coalesce(USER_PWD, '-') from USERS where USER_ID = 3")),
              QStringLiteral("user3/-/-"));
    EXPECT_EQ(Value(Copy(), QStringLiteral("select count(*) from LOG_MESSAGES")), QStringLiteral("0"));
    EXPECT_EQ(Value(Copy(), QStringLiteral("select RAW_NAME || '/' || coalesce(EXTERNAL_ID, '-') from V_RAW_DICT where RAW_ID = 7")), QStringLiteral("Сырье 7/-"));

    // The program goes on with its working database, untouched.
    EXPECT_TRUE(Dm->Connected());
    EXPECT_FALSE(Dm->DBFailed());
    EXPECT_TRUE(Dm->DBOnline());
    EXPECT_EQ(Dm->fdbApp->DatabaseName(), DbFile);
    {
        IGCFIBQuery q = ExecFIBSQL(Dm->fdbApp.get(), QStringLiteral("select USER_NAME from USERS where USER_ID = 3"));
        EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("ivan"));
    }
    Dm->StopDB();

    const QByteArray log = Bytes(Copy() + QStringLiteral(".DB-OBFUS.log"));
    // The literal is split after the byte order mark because D and B are hex digits and would be
    // read as part of the \xBF escape.
    EXPECT_TRUE(log.startsWith("\xEF\xBB\xBF" "DB obfuscation process started at: "));
    EXPECT_TRUE(log.contains("\r\nDB upgrade process finished at: "));
    EXPECT_TRUE(log.trimmed().endsWith("DB obfuscation successfull")) << log.right(200).toStdString();
}

TEST_F(DBObfuscationTest, SoftErrorsMakeTheResultFalse)
{
    const QString script = Startup + QStringLiteral("sql/soft.sql");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // RAW_DICT exists already, so the first statement fails softly; the second must still empty
    // the table.
    f.write("create table RAW_DICT (A integer);\ndelete from LOG_MESSAGES;\n");
    f.close();
    EXPECT_FALSE(testing_support::Shown(MakeObfuscatedCopy(*Dm, DbFile, script)));
    const QString log = Text(Copy() + QStringLiteral(".DB-OBFUS.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("*** Soft error ***")));
    EXPECT_FALSE(log.contains(QStringLiteral("*** Hard error ***")));
    EXPECT_EQ(Value(Copy(), QStringLiteral("select count(*) from LOG_MESSAGES")), QStringLiteral("0")) << "the run went on";
    EXPECT_EQ(Dm->fdbApp->DatabaseName(), DbFile);
}

TEST_F(DBObfuscationTest, MissingScriptLeavesEverythingAsItWas)
{
    const QString missing = Startup + QStringLiteral("sql/none.sql");
    // Calls the module directly: a missing script is reported in a box, and the connection stays
    // up and online.
    EXPECT_FALSE(testing_support::Shown(Dm->ObfuscationDB(DbFile, missing)));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Не найден файл для выполнения обфускации БД:\r\n%1\r\nОбфускация БД невозможна!").arg(missing)});
    EXPECT_TRUE(Dm->Connected());
    EXPECT_TRUE(Dm->DBOnline());
}

} // namespace
