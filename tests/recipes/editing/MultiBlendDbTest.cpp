// The editing module on a database through the embedded engine: a stored
// recipe loaded with its row lock, a share changed, saved and committed;
// a save the database refuses keeps the edit and its undo history.
#include "tests/support/MemoryRcpContext.h"

#include "core/QueryHelpers.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TDbRcpContext : public TMemoryRcpContext {
public:
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Raw.Db, generator, step)); }
};

class MultiBlendDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("editing.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        Ctx.Tran.SetDefaultDatabase(Db.get());
        // Rows of recipe lines are refused while the connection says so.
        testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_FAIL 'failed'"));
        testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_FAIL for RCPREP before update as begin "
                                                          "if (rdb$get_context('USER_SESSION', 'FAIL') = '1') then "
                                                          "exception E_FAIL; end"));
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(60);
        rcp->AddIngredient(-2, 0, 0)->SetRawPct(40);
        rcp->AddQltConstraint(7);
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        RcpID = rcp->RcpID();
        Host.Rcp = &Ctx;
    }
    void TearDown() override
    {
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }
    void RefuseLineRows(bool refuse)
    {
        testing_support::ExecSql(Db.get(), QStringLiteral("execute block as begin "
                                                          "rdb$set_context('USER_SESSION', 'FAIL', '%1'); end")
                                               .arg(refuse ? 1 : 0));
    }
    double StoredPct(int rawID)
    {
        const QString sql = QStringLiteral("select raw_percent from rcprep where rcp_id = ?r and raw_id = ?w");
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        const double pct = ExecFIBSQL(Db.get(), sql, {RcpID, rawID}, &tran)->Fields(0).AsDouble();
        tran.Rollback();
        return pct;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDbRcpContext Ctx;
    TMultiBlendHost Host;
    int RcpID = 0;
};

TEST_F(MultiBlendDbTest, AStoredRecipeIsEditedAndSavedInTheModulesTransaction)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, true);
    ASSERT_EQ(dm.Load(RcpID), 1);
    EXPECT_EQ(dm.mdsMultiBlendData.RecordCount(), 2);
    dm.SetRcpRawPct(*dm.ActiveRcp(), -1, 55);
    dm.UndoRedoMgr().AddDataAction(QStringLiteral("share"), 1, 55.0, 60.0, nullptr, nullptr, nullptr);

    // The database refuses the rows: the edit and its history stay.
    RefuseLineRows(true);
    EXPECT_ANY_THROW(dm.Save());
    EXPECT_EQ(dm.UndoRedoMgr().UndoItemCount(), 1);
    EXPECT_DOUBLE_EQ(StoredPct(-1), 60);

    RefuseLineRows(false);
    dm.Save();
    EXPECT_EQ(dm.UndoRedoMgr().Count(), 0);
    EXPECT_TRUE(tran.Active()) << "committed keeping the transaction and its lock";
    EXPECT_DOUBLE_EQ(StoredPct(-1), 55);
    tran.Rollback();
}

} // namespace
