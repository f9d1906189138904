// The editing module on a database through the embedded engine: a stored
// recipe loaded with its row lock, a share changed, saved and committed;
// a save the database refuses keeps the edit and its undo history.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "recipes/data/RcpStorage.h"

namespace {

class MultiBlendDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        // Rows of recipe lines are refused while the connection says so.
        FailLineRowsOn(QStringLiteral("update"));
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(60);
        rcp->AddIngredient(-2, 0, 0)->SetRawPct(40);
        rcp->AddQltConstraint(7);
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        RcpID = rcp->RcpID();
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
