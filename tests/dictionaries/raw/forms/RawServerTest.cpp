// The raw-material dictionary through the Firebird server that .ci/run
// starts on loopback (scripts/fbserver): the shipped raws load, and a new
// raw with its values, nested ingredients and enzyme effects is saved and
// read back by another connection; a price list is copied with its rows.
// Skipped without a server, except under .ci/run.
#include "tests/support/MemoryRawContext.h"

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/PriceListDct.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The memory context with the server's database and its raw dictionary.
class RawServer : public ::testing::Test {
protected:
    // Gives each test its own copy of the distribution database, named by process ID so that
    // parallel runs do not collide, and connects the memory context to it through the server.
    void SetUp() override
    {
        testing_support::TFbServerEnv env;
        // Comes before Path is set, so a skipped test leaves it empty and TearDown has no file to
        // remove.
        PABULON_NEED_FB_SERVER(env);
        ASSERT_TRUE(testing_support::LoadFbClient());
        Path = env.Folder + QStringLiteral("/raw-%1.fdb").arg(QCoreApplication::applicationPid());
        // QFile::copy does not overwrite, so a leftover with the same name has to go first.
        QFile::remove(Path);
        ASSERT_TRUE(QFile::copy(testing_support::DistributionDb(), Path));
        // The copy takes over the permissions of its source, which may be read-only, while the
        // tests write to it.
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ConnectString = env.ConnectString(QFileInfo(Path).fileName());
        Db = Connect();
        // The context only borrows the connection; Db remains its owner.
        Ctx.Db = Db.get();
        // The nutrients must be known to the context before a test loads the raws.
        for (int id : {7, 9, 17, 18, 50})
            Ctx.AddQlt(id, 4);
    }
    void TearDown() override
    {
        // The connection is closed before its database file is deleted.
        Db.reset();
        if (!Path.isEmpty())
            QFile::remove(Path);
    }
    // Each call opens a separate connection, so a test can look at the data from outside the one
    // that wrote it. User and password come from the environment.
    std::unique_ptr<TFbDatabase> Connect()
    {
        auto db = std::make_unique<TFbDatabase>(testing_support::FbClient());
        db->SetDatabaseName(ConnectString);
        db->SetUserName(qEnvironmentVariable("PABULON_FB_USER"));
        db->SetPassword(qEnvironmentVariable("PABULON_FB_PASSWORD"));
        db->Open();
        return db;
    }

    TMemoryRawContext Ctx;
    QString Path, ConnectString;
    std::unique_ptr<TFbDatabase> Db;
};

TEST_F(RawServer, RawsAreReadAndWrittenThroughTheServer)
{
    Ctx.Raws.Load(nullptr);
    ASSERT_EQ(Ctx.Raws.Count(), 93); // with the two demo premixes
    EXPECT_EQ(Ctx.Raws.GetByID(2001)->RawName(), QStringLiteral("Кукуруза"));

    std::unique_ptr<TAbstDctObject> created = TRaw(nullptr).CreateNew(&Ctx.Raws, 2001);
    created->SetName(QStringLiteral("Сорго"));
    // Attach takes over the new raw and returns a plain pointer to it, which is used from here on.
    auto* sorghum = static_cast<TRaw*>(Ctx.Raws.Attach(std::move(created)));
    const int id = sorghum->RawID();
    // Dry matter is not set anywhere; the 88 read back below follows from 100 - 12.
    sorghum->RawQltList().GetByID(17)->SetValue(12);
    sorghum->RawQltList().GetByID(7)->SetValue(10);
    sorghum->NestedIngredients().Add(std::make_unique<TNestedIngredient>(sorghum, Ctx.Raws.GetByID(2020), 1.0));
    sorghum->FmntAffection().SetQltDiff(2003, QVariant(), 50, 4.0);
    EXPECT_TRUE(sorghum->Save(nullptr));

    // Another workstation sees it all.
    std::unique_ptr<TFbDatabase> other = Connect();
    // A second connection sees only committed data, so this also proves that Save has committed.
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {id})
                  .toString(),
              QStringLiteral("Сорго"));
    EXPECT_DOUBLE_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = 7"),
                                                {id})
                         .toDouble(),
                     10);
    // Reads everything again from the database, so the checks below do not just see the objects
    // still in memory. The raw is looked up anew by its ID instead of through the earlier pointer.
    Ctx.Raws.ForceLoad(nullptr);
    TRaw* read = Ctx.Raws.GetByID(id);
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->RawQltList().ReadQlt(18), 88);
    EXPECT_EQ(read->NestedIngredients().Count(), 1);
    // The effect was stored with 2003 but is asked for with 2011, so the lookup has to lead from
    // one to the other.
    EXPECT_DOUBLE_EQ(read->FmntAffection().GetQltDiff(2011, 50).toDouble(), 4.0);
    read->Delete(nullptr);
    // Deleting the raw must take its nutrient rows along, and the other connection must see that.
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {id}).toInt(), 0);
    other->Close();
}

TEST_F(RawServer, APriceListIsCopiedWithItsRowsThroughTheServer)
{
    Ctx.Raws.Load(nullptr);
    TPriceListDct lists(Ctx, nullptr);
    lists.Load(nullptr);
    // GetGroup returns a more general type; the cast gives null, and the test stops, if the entry
    // is not a price list.
    auto* demo = dynamic_cast<TPriceList*>(lists.GetGroup(2));
    ASSERT_TRUE(demo);
    ASSERT_EQ(lists.GetPriceList(2)->Count(), 38);
    // The copy has its ID before it is saved, so the rows can be queried by it afterwards.
    const int copyID = demo->Copy(QStringLiteral("Копия"), 0, 0)->ID();
    ASSERT_TRUE(lists.Save(nullptr));

    std::unique_ptr<TFbDatabase> other = Connect();
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"),
                                         {copyID})
                  .toInt(),
              38);
    // The copy remembers which list it was made from, here list 2.
    EXPECT_EQ(testing_support::ScalarSql(other.get(), QStringLiteral("select BASED_ON from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"),
                                         {copyID})
                  .toInt(),
              2);
    // The same count of 38 with the date condition added means that every copied row carries that
    // date.
    EXPECT_EQ(testing_support::ScalarSql(other.get(),
                                         QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and "
                                                        "M_DATE = '2025-01-01 00:00:00'"),
                                         {copyID})
                  .toInt(),
              38);
    other->Close();
}

} // namespace
