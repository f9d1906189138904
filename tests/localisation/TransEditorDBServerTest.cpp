// The database text editor's data module through the Firebird server that
// .ci/run starts on loopback (scripts/fbserver): a typed translation and a
// duplicate the server refuses are saved and read back by another
// connection. Skipped without a server, except under .ci/run.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorDBDM.h"
#include "platform/firebird/FbDatabase.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives each test a copy of the distribution database that is opened through the server, and
// removes the file afterwards.
class TransEditorDBServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: everything below needs the server's settings in Env, and without a
        // server the test ends here.
        PABULON_NEED_FB_SERVER(Env);
        SetLCStringDefaults();
        ASSERT_TRUE(testing_support::LoadFbClient());
        // The process number in the name keeps test processes running side by side on one server
        // from sharing a file.
        Name = QStringLiteral("trans-%1.fdb").arg(QCoreApplication::applicationPid());
        Path = Env.CopyDistributionDb(Name);
        ASSERT_FALSE(Path.isEmpty());
        Db = Env.Open(Name);
    }
    // Also runs when SetUp stopped early, so Path may be empty. The connection is closed before
    // the file is removed, as the server would otherwise still have it open.
    void TearDown() override
    {
        Db.reset();
        if (!Path.isEmpty())
            QFile::remove(Path);
    }

    testing_support::TFbServerEnv Env;
    QString Name;
    QString Path;
    std::unique_ptr<TFbDatabase> Db;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
};

} // namespace

TEST_F(TransEditorDBServer, TranslationsAreSavedThroughTheServer)
{
    TdmTransEditorDB dm(nullptr, Db.get(), &Dct, kTransSysYandex, 2);
    dm.BuildData();
    ASSERT_TRUE(dm.mdsTables.Locate(QStringLiteral("RELATION_NAME"), QStringLiteral("QLT_DICT_LNG")));
    // Calls the timer's handler directly, so the move to QLT_DICT_LNG takes effect without an
    // event loop.
    dm.tmNaviTransTimer();
    ASSERT_EQ(dm.CurrFieldName(), QStringLiteral("QLT_NAME"));
    // Two nutrients get one English name: the second is told apart by a prefix.
    const QString first = dm.mdsTrans.FieldByName(QStringLiteral("NATIVE")).AsString();
    dm.mdsTrans.Edit();
    dm.mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QStringLiteral("Amino acid"));
    dm.mdsTrans.Post();
    dm.mdsTrans.Next();
    // The key is read while the second row is current, to find the same row by SQL later.
    const int secondKey = dm.CurrKeyID();
    dm.mdsTrans.Edit();
    dm.mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QStringLiteral("Amino acid"));
    dm.mdsTrans.Post();
    // The prefix is already there after Post, before any save: the first row's "Amino acid" is
    // known in memory.
    EXPECT_EQ(dm.mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).AsString(), QStringLiteral("##1#Amino acid"));
    const TTransSaveOutcome outcome = dm.SaveTranslation(0, QStringLiteral("QLT_DICT_LNG"), QStringLiteral("QLT_NAME"), 0);
    ASSERT_TRUE(outcome.Saved) << outcome.Error.toStdString();
    EXPECT_FALSE(dm.IsFieldChanged(0, QStringLiteral("QLT_DICT_LNG"), QStringLiteral("QLT_NAME")));
    auto other = Env.Open(Name);
    // Read through a second connection, so only committed texts count.
    EXPECT_EQ(testing_support::ScalarSql(other.get(),
                                         QStringLiteral("select QLT_NAME from QLT_DICT_LNG where LANG_ID = 2 and QLT_ID = ?"),
                                         {secondKey})
                  .toString(),
              QStringLiteral("##1#Amino acid"));
    // Just one row has the plain name; the second nutrient was stored under the prefixed one.
    EXPECT_EQ(testing_support::ScalarSql(other.get(),
                                         QStringLiteral("select count(*) from QLT_DICT_LNG where LANG_ID = 2 and QLT_NAME = ?"),
                                         {QStringLiteral("Amino acid")})
                  .toInt(),
              1);
    // The module's current text and the list must still point at the same row after the save.
    EXPECT_EQ(dm.CurrNativeText(), dm.mdsTrans.FieldByName(QStringLiteral("NATIVE")).AsString());
    EXPECT_FALSE(first.isEmpty());
}
