// A ration's concentrate saved to the archive through the embedded engine:
// the concentrate, its lines and its share in the ration are written in a
// transaction of their own; when a step fails nothing of it stays.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "recipes/data/RcpStorage.h"
#include "recipes/model/RacionRcpData.h"

namespace {

class ConcentrateArchiveDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        Ctx.AddRaw(100, {});
        Ctx.AddRaw(-11, {{18, 88}})->SetFeedTypeID(1);
        Ctx.AddRaw(-12, {{18, 35}})->SetFeedTypeID(2);
        Ctx.AddProd(-500);
        // Lines of new recipes are refused while the connection says so.
        FailLineRowsOn(QStringLiteral("insert"));
        Ctx.Tran.StartTransaction();
        auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
        ration->AddIngredient(-11, 0, 0)->SetRawPct(6);
        ration->AddIngredient(-12, 0, 0)->SetRawPct(20);
        TRcpStorage::Save(*ration);
        Ctx.Tran.Commit();
        RationID = ration->RcpID();
        Host.SelectConcentrateProduct = [](int& prodID, int& groupID, QString& comment) {
            prodID = -500;
            groupID = 3;
            comment = QStringLiteral("from the ration");
            return true;
        };
    }
    int Concentrates()
    {
        return testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 23"))
            .toInt();
    }

    int RationID = 0;
};

TEST_F(ConcentrateArchiveDbTest, AFailedStepLeavesNothingAndASuccessWritesEverything)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, false);
    ASSERT_EQ(dm.Load(RationID), 1);
    dm.Concentrate().SetHasConcentrate(true);
    const double share = dm.ActiveRcp()->GetRawByID(100)->RawPct();
    EXPECT_NEAR(share, 100.0 * 6 / 26, 1e-9) << "the concentrate's share in the ration";
    const int before = Concentrates();

    // Its lines are refused after its header was written.
    RefuseLineRows(true);
    EXPECT_ANY_THROW(dm.Concentrate().SaveConcentrateToArchive());
    EXPECT_EQ(Concentrates(), before) << "nothing half-written";

    RefuseLineRows(false);
    const int id = dm.Concentrate().SaveConcentrateToArchive();
    ASSERT_NE(id, 0);
    EXPECT_EQ(Concentrates(), before + 1) << "committed apart from the ration's transaction";
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {id}).toInt(), 1)
        << "the component only";
    EXPECT_DOUBLE_EQ(
        testing_support::ScalarSql(Db.get(), QStringLiteral("select CONCENTRATE from CONCENTRATE_RCP_EXT where RCP_ID = ?"), {id})
            .toDouble(),
        share);
    tran.Rollback();
}

} // namespace
