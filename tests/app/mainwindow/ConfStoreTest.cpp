// What the settings dialog writes beside the settings, on a copy of the
// distribution database.

#include "app/mainwindow/storage/ConfStore.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ConfStoreDb : public ::testing::Test {
protected:
    // Each test gets its own copy of the database, so it may write and even create triggers
    // without affecting the others. A failed ASSERT here makes GoogleTest skip the test body,
    // which can then rely on Db.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(Dir.isValid());
        File = Dir.filePath(QStringLiteral("work.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(File));
        Db = testing_support::OpenDb(File);
    }
    QVariant Scalar(const QString& sql) { return testing_support::ScalarSql(Db.get(), sql); }

    // Members are destroyed in reverse order: Db closes the file before Dir deletes the directory
    // that holds it.
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(ConfStoreDb, TheEnterpriseCardAndItsPriceListFolderAreWrittenTogether)
{
    ConfStore::WriteEnterprise(Db.get(), QStringLiteral("ООО «Корма»"), QStringLiteral("Корма"), QStringLiteral("Орёл"));
    // A second connection sees committed rows only, so this also proves that the write was
    // committed.
    const auto other = testing_support::OpenDb(File);
    const auto scalar = [&](const char* sql) { return testing_support::ScalarSql(other.get(), QString::fromUtf8(sql)).toString(); };
    EXPECT_EQ(scalar("select CLIENT_FNAME from CLIENTS_DICT where CLIENT_ID = 1"), QStringLiteral("ООО «Корма»"));
    EXPECT_EQ(scalar("select CLIENT_NAME from CLIENTS_DICT where CLIENT_ID = 1"), QStringLiteral("Корма"));
    EXPECT_EQ(scalar("select CLIENT_ADDRESS from CLIENTS_DICT where CLIENT_ID = 1"), QStringLiteral("Орёл"));
    // The top-level folder of client 1 carries the short name, not the full one.
    EXPECT_EQ(scalar("select LIST_NAME from HOT_RAW_LISTS where CLIENT_ID = 1 and PARENT = -1 and IS_GROUP = 1"),
              QStringLiteral("Корма"));
}

TEST_F(ConfStoreDb, WhenTheFolderIsRefusedTheEnterpriseCardStaysAsItWas)
{
    testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_TEST_REFUSED 'refused'"));
    // The trigger refuses one list name only, which makes the folder's half of the write fail on
    // demand.
    testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_TEST_REFUSE for HOT_RAW_LISTS before update as begin "
                                                      "if (new.LIST_NAME = 'Refused') then exception E_TEST_REFUSED; end"));
    const QString was = Scalar(QStringLiteral("select CLIENT_FNAME from CLIENTS_DICT where CLIENT_ID = 1")).toString();
    EXPECT_ANY_THROW(ConfStore::WriteEnterprise(Db.get(), QStringLiteral("Another name"), QStringLiteral("Refused"),
                                                QStringLiteral("Somewhere")));
    // Read from outside again: the card must keep its old name although only the folder was
    // refused, so both writes stand or fall together.
    const auto other = testing_support::OpenDb(File);
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select CLIENT_FNAME from CLIENTS_DICT where CLIENT_ID = 1"))
                  .toString(),
              was);
}

TEST_F(ConfStoreDb, ANumberGeneratorMovesToTheWantedValue)
{
    const QString generator = QStringLiteral("NUM_SINGLE_RCP_GEN");
    const qint64 was = ConfStore::GeneratorValue(Db.get(), generator);
    // The last argument is a step, not a target: from 120 the step would be 380, and a value above
    // 500 gives a negative one.
    ConfStore::MoveGenerator(Db.get(), generator, 500 - was);
    EXPECT_EQ(ConfStore::GeneratorValue(Db.get(), generator), 500);
}

TEST_F(ConfStoreDb, AGeneratorNameThatIsNoPlainIdentifierIsRefused)
{
    // An empty name, two that would carry SQL of their own into a gen_id call and reach USERS_GEN,
    // a leading digit, a space and a quoted name.
    const char* const refused[] = {"", "NUM_SINGLE_RCP_GEN, 1) from DUAL union select gen_id(USERS_GEN",
                                   "USERS_GEN, 1000) from DUAL --", "1GEN", "NUM GEN", "\"NUM_SINGLE_RCP_GEN\""};
    // A step of 0 reads a generator without moving it.
    const qint64 users = testing_support::ScalarSql(Db.get(), QStringLiteral("select gen_id(USERS_GEN, 0) from DUAL")).toLongLong();
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ConfStore::GeneratorValue(Db.get(), QString::fromUtf8(name)), Exception);
        EXPECT_THROW(ConfStore::MoveGenerator(Db.get(), QString::fromUtf8(name), 1), Exception);
    }
    // Firebird generators are not rolled back with a transaction, so a refused name that had still
    // been run would show here.
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select gen_id(USERS_GEN, 0) from DUAL")).toLongLong(), users);
}
