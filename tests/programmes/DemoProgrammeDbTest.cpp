// The demo feed programme of the distribution database: made by the
// programme's module when the database is built, it opens with its three
// broiler recipes and their quantities, is refused to a second
// workstation while open, and is edited, undone and saved again.
#include "tests/programmes/FeedPrgDbFixture.h"

#include "localisation/LCStrings.h"

namespace {

class DemoProgrammeDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        // The archive as a new user finds it.
        const QString file = Db->DatabaseName();
        Db.reset();
        ASSERT_TRUE(testing_support::CopyDistributionDb(file, true, true));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Tran.SetDefaultDatabase(Db.get());
        DemoID = testing_support::ScalarSql(Db.get(), QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where "
                                                                     "FEED_PRG_NAME = ?"),
                                            {QStringLiteral("Бройлеры 1000 т")})
                     .toInt();
    }
    int DemoID = 0;
};

TEST_F(DemoProgrammeDbTest, TheDemoProgrammeOpensWithItsBroilerRecipesAndIsLockedWhileOpen)
{
    ASSERT_NE(DemoID, 0);
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TMultiBlendDM dm(Host, &store);
    ASSERT_EQ(dm.Load(DemoID), 3);
    EXPECT_EQ(dm.FeedPrgType(), TMultiBlendDM::fptCompoundFeed);
    EXPECT_EQ(dm.GetHotRawListID(), 2);
    std::vector<double> tonnes;
    for (const auto& rcp : dm.Recipes())
        tonnes.push_back(rcp->Header().ProdQnt());
    EXPECT_EQ(tonnes, (std::vector<double>{100, 300, 600}));
    const QString products = testing_support::ScalarSql(
        Db.get(), QStringLiteral("select list(r.EXTERNAL_ID, ',') from (select p.SEQUENCE_ID, x.EXTERNAL_ID from "
                                 "FEED_PRG_RCP p join RCPLIST l on l.RCP_ID = p.RCP_ID join RAW_DICT x on x.RAW_ID = "
                                 "l.PROD_ID where p.FEED_PRG_ID = ? order by p.SEQUENCE_ID) r"),
        {DemoID}).toString();
    EXPECT_EQ(products, QStringLiteral("BR_START,BR_GROW,BR_FIN"));

    // A second workstation is refused while the first has it open.
    auto second = testing_support::OpenDb(Db->DatabaseName());
    TFbTransaction otherTran(second.get());
    TRcpDbStore otherStore(Ctx, otherTran);
    TMultiBlendDM other(Host, &otherStore);
    EXPECT_THROW(other.Load(DemoID), EFeedPrgLocked);
    otherTran.Rollback();

    // Edited and undone, it saves as it was; the edit saved stays.
    dm.SetRcpProdQnt(*dm.GetRcp(1), 320);
    dm.SetMixName(QStringLiteral("Бройлеры, партия 2"));
    dm.History().Undo();
    dm.History().Undo();
    dm.Save();
    dm.SetRcpProdQnt(*dm.GetRcp(2), 580);
    dm.Save();
    tran.Commit();
    TFbTransaction again(Db.get());
    TRcpDbStore againStore(Ctx, again);
    TMultiBlendDM reopened(Host, &againStore);
    ASSERT_EQ(reopened.Load(DemoID), 3);
    EXPECT_EQ(reopened.GetMixName(), QStringLiteral("Бройлеры 1000 т"));
    EXPECT_EQ(reopened.GetRcp(1)->Header().ProdQnt(), 300);
    EXPECT_EQ(reopened.GetRcp(2)->Header().ProdQnt(), 580);
}

} // namespace
