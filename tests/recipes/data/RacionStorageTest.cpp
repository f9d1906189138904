// A ration stored and loaded back through the embedded engine: its
// calculation method, the animal's parameters, its feeding sections (new,
// renamed, deleted) and the animal that its product brings.
#include "tests/support/MemoryRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RacionRcpData.h"
#include "tests/support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves rations to a private copy of the database and loads them again, to check the sections, the
// animal's parameters and what a product brings. The context takes its queries and generated keys
// from the real database, so Raw.Db must be set before a recipe is created. Ctx.Tran serves the
// first save, Reloaded opens another transaction in Tran for the loaded ration, and StoredSections
// reads through a third, so a save has to be committed before the others see its rows.
class TDbRcpContext : public TMemoryRcpContext {
public:
    TDbRcpContext() { RcpQueries = &DbQueries; }
    TRcpDbQueries DbQueries;
    // The global function is named with ::, since a plain GenID would call this method again. The
    // key is narrowed to int.
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Raw.Db, generator, step)); }
};

class RacionStorage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        const QString file = Dir.filePath(QStringLiteral("racion.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(file));
        Db = testing_support::OpenDb(file);
        Ctx.Raw.Db = Db.get();
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.Tran.SetDefaultDatabase(Db.get());
    }
    void TearDown() override
    {
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }
    std::unique_ptr<TRacionRcpData> Reloaded(int rcpID)
    {
        // Kept in a member because the returned ration goes on using it for later saves. A second
        // call replaces it, so a ration loaded earlier must not be used after that.
        Tran = std::make_unique<TFbTransaction>(Db.get());
        std::unique_ptr<TAbstRcpData> loaded = TRcpStorage::Load(Ctx, Tran.get(), rcpID, false);
        return std::unique_ptr<TRacionRcpData>(dynamic_cast<TRacionRcpData*>(loaded.release()));
    }
    // The stored sections: name and head count, by name.
    std::vector<std::pair<QString, int>> StoredSections(int rcpID)
    {
        std::vector<std::pair<QString, int>> rows;
        // A transaction of its own sees only committed rows, so the result is what is really
        // stored. It only reads, so it ends with a rollback.
        TFbTransaction tran(Db.get());
        auto q = ExecFIBSQL(Db.get(), QStringLiteral("select SECTION_NAME, HEAD_NUMBER from SECTIONS where RACION_ID = ? order by SECTION_NAME"),
                            {rcpID}, &tran);
        for (; !q->Eof(); q->Next())
            rows.emplace_back(q->Fields(0).AsString(), q->Fields(1).AsInteger());
        tran.Rollback();
        return rows;
    }
    static std::vector<std::pair<QString, int>> Sections(TRacionRcpData& racion)
    {
        std::vector<std::pair<QString, int>> rows;
        for (int i = 0; i < racion.Sections().Count(); ++i)
            rows.emplace_back(racion.Sections().Items(i)->Name(), racion.Sections().Items(i)->HeadNumber());
        return rows;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDbRcpContext Ctx;
    std::unique_ptr<TFbTransaction> Tran;
};

using TRows = std::vector<std::pair<QString, int>>;

TEST_F(RacionStorage, SectionsAndTheAnimalGoToTheDatabaseAndComeBack)
{
    Ctx.Tran.StartTransaction();
    auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(Ctx, &Ctx.Tran, 0, 24);
    rcp->AddIngredient(-1, 0, 0)->SetRawPct(4);
    rcp->SetCalcMethod(3);
    TRacionFactorialEngine& e = rcp->FactorialEngine();
    e.SetBeastType(rbtKorova);
    e.SetBodyWeight(700);
    e.SetUdoi(32);
    e.SetDryCowPhase(2);
    TSections& sections = rcp->Sections();
    // Added out of name order, so the reload shows that sections come back sorted by name.
    sections.New(QStringLiteral("Б-2"))->SetHeadNumber(40);
    sections.New(QStringLiteral("А-1"))->SetHeadNumber(25);
    TSection* never = sections.New(QStringLiteral("В-3"));
    sections.Delete(never);
    TRcpStorage::Save(*rcp);
    EXPECT_EQ(sections.Items(0)->State(), stNormal);
    // StoredSections and Reloaded read in other transactions and would not find the ration before
    // this.
    Ctx.Tran.Commit();
    const int id = rcp->RcpID();
    EXPECT_EQ(StoredSections(id), (TRows{{QStringLiteral("А-1"), 25}, {QStringLiteral("Б-2"), 40}}))
        << "a section made and deleted before the save never reaches the database";

    auto loaded = Reloaded(id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Sections(*loaded), (TRows{{QStringLiteral("А-1"), 25}, {QStringLiteral("Б-2"), 40}})) << "by name";
    EXPECT_EQ(loaded->CalcMethod(), 3);
    EXPECT_DOUBLE_EQ(loaded->FactorialEngine().BodyWeight(), 700);
    EXPECT_DOUBLE_EQ(loaded->FactorialEngine().Udoi(), 32);
    EXPECT_EQ(loaded->FactorialEngine().DryCowPhase(), 2);
    EXPECT_EQ(loaded->GetRcpParamValue(1), std::optional<double>(700)) << "the stored parameters are the ration's";

    // Renamed, then deleted; another one renamed; a new one.
    TSections& stored = loaded->Sections();
    // By name the first is А-1. Its new name exists only in memory when it is deleted, and the row
    // stored under the old name must go all the same.
    TSection* first = stored.Items(0);
    first->SetName(QStringLiteral("А-9"));
    stored.Delete(first);
    // With А-1 out of the list, index 0 is now Б-2, whose 40 heads become 41.
    stored.Items(0)->SetHeadNumber(41);
    stored.New(QStringLiteral("Г-4"))->SetHeadNumber(7);
    TRcpStorage::Save(*loaded);
    Tran->Commit();
    EXPECT_EQ(StoredSections(id), (TRows{{QStringLiteral("Б-2"), 41}, {QStringLiteral("Г-4"), 7}}));
    // Save also empties the list of deleted sections, so a further save has none to delete again.
    EXPECT_EQ(loaded->Sections().DeletedCount(), 0);
}

TEST_F(RacionStorage, AnUnchangedRationWritesNoParameterAgain)
{
    Ctx.Tran.StartTransaction();
    auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(Ctx, &Ctx.Tran, 0, 24);
    rcp->FactorialEngine().SetBodyWeight(640);
    TRcpStorage::Save(*rcp);
    Ctx.Tran.Commit();
    auto loaded = Reloaded(rcp->RcpID());
    // The loading transaction ends before the trigger is made and is started again after it, so
    // the saves below run with the trigger in place.
    Tran->Commit();
    testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_NO_WRITE 'written'"));
    // Any write to RCP_PARAMS now raises an exception: a quiet save proves that nothing was
    // written there, and the change from 640 to 660 has to fail.
    testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_NO_WRITE for RCP_PARAMS before insert or update or delete "
                                                      "as begin exception E_NO_WRITE; end"));
    Tran->StartTransaction();
    EXPECT_NO_THROW(TRcpStorage::Save(*loaded));
    loaded->FactorialEngine().SetBodyWeight(660);
    EXPECT_ANY_THROW(TRcpStorage::Save(*loaded)) << "a changed animal is written";
}

TEST_F(RacionStorage, TheProductBringsItsAnimal)
{
    Ctx.Tran.StartTransaction();
    auto rcp = TAbstRcpData::CreateNewRecipe<TRacionRcpData>(Ctx, &Ctx.Tran, 0, 24);
    // Matching on product and parameter overwrites a row the delivered data may already hold
    // instead of adding a second one.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into PROD_PARAMS (PROD_PARAM_ID, RACION_PARAM_ID, RAW_ID, VAL) "
                                                      "values (gen_id(PROD_PARAMS_GEN, 1), 2, 2109, 150) matching (RAW_ID, RACION_PARAM_ID)"));
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into PROD_PARAMS (PROD_PARAM_ID, RACION_PARAM_ID, RAW_ID, VAL) "
                                                      "values (gen_id(PROD_PARAMS_GEN, 1), 3, 2109, 39) matching (RAW_ID, RACION_PARAM_ID)"));
    Ctx.Tran.Commit();
    // Starting anew after the rows are written lets even a snapshot transaction see them.
    Ctx.Tran.StartTransaction();
    TRacionFactorialEngine& e = rcp->FactorialEngine();
    // The 25 is to be replaced by the product's 30, the 40 is to stay. The 650 and 30 expected
    // below are not written by this test but come from the database copy.
    e.SetUdoi(25);
    e.SetCalfBornWeight(40);
    const double bodyTemp = e.BodyTemp();
    rcp->Header().SetProdID(2109);
    EXPECT_EQ(rcp->Header().ProdID(), 2109);
    EXPECT_DOUBLE_EQ(e.BodyWeight(), 650) << "parameter 1 of the product";
    EXPECT_DOUBLE_EQ(e.GrowthSpeed(), 150) << "parameter 2";
    EXPECT_DOUBLE_EQ(e.Udoi(), 30) << "parameter 8";
    EXPECT_DOUBLE_EQ(e.CalfBornWeight(), 40) << "what the product does not hold stays";
    EXPECT_DOUBLE_EQ(e.BodyTemp(), bodyTemp) << "only parameters 1, 2 and 8 are taken";
    e.SetBodyWeight(700);
    rcp->Header().SetProdID(0);
    EXPECT_DOUBLE_EQ(e.BodyWeight(), 700) << "no product, nothing taken";
}

} // namespace
