// A ration's concentrate saved to the archive through the embedded engine:
// the concentrate, its lines and its share in the ration are written in a
// transaction of their own; when a step fails nothing of it stays.
#include "tests/support/MemoryRcpContext.h"

#include "core/QueryHelpers.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RacionRcpData.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TDbRcpContext : public TMemoryRcpContext {
public:
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Raw.Db, generator, step)); }
};

class ConcentrateArchiveDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("conc.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Tran.SetDefaultDatabase(Db.get());
        Ctx.AddRaw(100, {});
        Ctx.AddRaw(-11, {{18, 88}})->SetFeedTypeID(1);
        Ctx.AddRaw(-12, {{18, 35}})->SetFeedTypeID(2);
        Ctx.AddProd(-500);
        // Lines of new recipes are refused while the connection says so.
        testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_FAIL 'failed'"));
        testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_FAIL for RCPREP before insert as begin "
                                                          "if (rdb$get_context('USER_SESSION', 'FAIL') = '1') then "
                                                          "exception E_FAIL; end"));
        Ctx.Tran.StartTransaction();
        auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
        ration->AddIngredient(-11, 0, 0)->SetRawPct(6);
        ration->AddIngredient(-12, 0, 0)->SetRawPct(20);
        TRcpStorage::Save(*ration);
        Ctx.Tran.Commit();
        RationID = ration->RcpID();
        Host.Rcp = &Ctx;
        Host.SelectConcentrateProduct = [](int& prodID, int& groupID, QString& comment) {
            prodID = -500;
            groupID = 3;
            comment = QStringLiteral("from the ration");
            return true;
        };
    }
    void TearDown() override
    {
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }
    int Concentrates()
    {
        return testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 23"))
            .toInt();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDbRcpContext Ctx;
    TMultiBlendHost Host;
    int RationID = 0;
};

TEST_F(ConcentrateArchiveDbTest, AFailedStepLeavesNothingAndASuccessWritesEverything)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, false);
    ASSERT_EQ(dm.Load(RationID), 1);
    dm.SetHasConcentrate(true);
    const double share = dm.ActiveRcp()->GetRawByID(100)->RawPct();
    EXPECT_NEAR(share, 100.0 * 6 / 26, 1e-9) << "the concentrate's share in the ration";
    const int before = Concentrates();

    // Its lines are refused after its header was written.
    testing_support::ExecSql(Db.get(), QStringLiteral("execute block as begin rdb$set_context('USER_SESSION', 'FAIL', '1'); end"));
    EXPECT_ANY_THROW(dm.SaveConcentrateToArchive());
    EXPECT_EQ(Concentrates(), before) << "nothing half-written";

    testing_support::ExecSql(Db.get(), QStringLiteral("execute block as begin rdb$set_context('USER_SESSION', 'FAIL', '0'); end"));
    const int id = dm.SaveConcentrateToArchive();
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
