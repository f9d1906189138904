// Recipes stored and loaded back through the embedded engine; the lock
// against a second workstation also over the server when one is given.
#include "tests/recipes/data/RcpDump.h"
#include "tests/support/MemoryRcpContext.h"

#include "core/NumericHelpers.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Currency.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Row keys from the database's generators, as the program takes them.
class TDbRcpContext : public TMemoryRcpContext {
public:
    // Points the base class at this object's own query member, so lookups made by recipes reach
    // the database instead of an in-memory stand.
    TDbRcpContext() { RcpQueries = &DbQueries; }
    TRcpDbQueries DbQueries;
    // The global function is named with its scope, because inside the class the plain name finds
    // this method. Raw.Db has to be set before a recipe asks for an id.
    int GenID(const QString& generator, int step) override
    {
        return static_cast<int>(::GenID(Raw.Db, generator, step));
    }
    // Returns what the test has put in LastList, whatever kind is asked for; 0 stands for no list.
    int LastActiveHotRawList(TRcpType) override { return LastList; }
    int LastList = 0;
};

// Holds a fresh copy of the distribution database and a context that acts as the first
// workstation. A test usually stores a recipe through SavedAndCommitted and then loads it on a
// transaction of its own, so what it checks has been through the database.
class RcpStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        File = Dir.filePath(QStringLiteral("rcp.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(File));
        Db = testing_support::OpenDb(File);
        Fill(Ctx, Db.get());
    }
    // A workstation's context on its connection.
    static void Fill(TDbRcpContext& ctx, TFbDatabase* db)
    {
        ctx.Raw.Db = db;
        ctx.Raw.AddQlt(7, 4);
        // FullRecipe uses these three: -1 and -2 as lines, -3 nested in -2.
        ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        ctx.AddRaw(-3, {{18, 95}, {7, 2}});
        ctx.Tran.SetDefaultDatabase(db);
    }
    void TearDown() override
    {
        // Closes what a failed test may have left open, before the connection itself goes.
        if (Ctx.Tran.Active())
            Ctx.Tran.Rollback();
        Ctx.Raw.Db = nullptr;
    }

    // A recipe of a document type with something in every stored field.
    std::unique_ptr<TAbstRcpData> FullRecipe(int docType)
    {
        // The registry chooses the class by document type, so the common fields are set through
        // the base class and those of a kind after a dynamic cast.
        std::unique_ptr<TAbstRcpData> rcp = Ctx.KindRegistry.CreateNewRecipe(Ctx, &Ctx.Tran, 0, docType);
        TRcpDocHeader& h = rcp->Doc();
        rcp->Header().SetDOC_NUM(17);
        rcp->Header().SetDocGroupID(2);
        rcp->Header().SetProdTypeID(2);
        rcp->Header().SetBeastType(5);
        rcp->Header().SetProdQnt(2.5);
        rcp->Header().SetCOMMENT(QStringLiteral("Опыт"));
        rcp->Options().SetCalcFmntAffection(false);
        rcp->Options().SetCalcConcentrates(true);
        rcp->Options().SetHumidityNormalisation(hnDrying);
        rcp->Options().SetPhytaseTensorListVersionID(3);
        rcp->Header().SetDaysOfFeeding(7);
        rcp->Header().SetHeadNumber(12);
        rcp->Calc().SetCalcMode(rcmManually);
        rcp->Calc().SetCalcState(rcsRcpOptimalDelta, true);
        // Two messages, so that a list stored as one text must also be split correctly on loading.
        rcp->Calc().StatusMsg() = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        // The half second shows whether the stored time keeps its fraction.
        h.RcpDate = QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12, 500));
        h.STRNUM = QStringLiteral("PK-17");
        h.ExternalID = QStringLiteral("X1");
        h.PriceCalcPerKg = true;
        h.IsEconomics = true;
        h.EconomicType = 2;
        // The length is given because the data holds a zero byte, at which a plain string
        // constructor would stop.
        h.EconomicData = QByteArray("\x01\x02\x00\x03", 4);
        h.ClientID = 1;
        h.EnterpriseID = 4;
        h.OVPAlgTemplateID = 5;
        h.ConcOVPAlgTemplateID = 6;
        h.PackingTypeID = 7;
        h.MixerVolume = 1.5;
        h.ProdPrice = 123.25;
        h.IsContractedRcp = true;
        h.UlvikMonthNumber = 3;
        h.SuppNumber = QStringLiteral("S-9");
        h.BasedOn = 77;
        h.FermentAddMatrixID = 2;
        h.ParamValues = {{20, 1.25}};
        h.SelectedParams = {{21, 3.5}};
        if (docType == RcpIDs::DocConcentrate)
            h.ConcentratePercent = 25;
        if (auto* premix = dynamic_cast<TPremixRcpData*>(rcp.get()))
            premix->SetConcentration(0.5);
        // These fields exist in mixed feeds alone; for the other kinds the cast gives null and the
        // block is skipped.
        if (auto* mixed = dynamic_cast<TMixedFeedRcpData*>(rcp.get())) {
            mixed->SetRacionMin(1.5);
            mixed->SetRacionMax(2.5);
            mixed->SetMinPrice(10);
            mixed->SetMaxPrice(20.25);
            mixed->SetPrintQltWOFmnt(true);
            mixed->SetCurrentQltCalcSystem(docType == RcpIDs::DocRcp ? 0 : 3); // NULL and a book
            mixed->SetRawDisplayMode(rdmConcentrateShort);
        }
        // The rate fits the price set further down: 3 units of currency 2 at 90.5 make the
        // RawPrice of 271.5.
        rcp->Prices().SetCurrencyRate(2, 90.5);
        TRcpRaw* a = rcp->AddIngredient(-1, 0, 0);
        a->SetRawPct(60);
        a->SetRawMin(10);
        a->SetRawMax(70);
        a->SetCurrencyID(2);
        a->SetCurrencyPrice(3);
        a->SetRawPrice(271.5);
        a->SetLimitType(1);
        a->SetShadowPrice(4.5);
        a->SetPriceDeltaMin(1);
        a->SetPriceDeltaMax(2);
        a->SetDosePerMixer(3);
        a->SetDosePerQuantum(4);
        a->SetRcpRawSequenceID(9);
        a->SetConcentrated(true);
        a->SetIsDavalRaw(true);
        a->SetRawPctInConc(40);
        // Differs from the 10 that Fill gave this raw, so a load that took the dictionary's value
        // instead of the recipe's own would be noticed.
        a->RcpRawQltList().GetByID(7)->SetValueInBaseUnits(11.5);
        TRcpRaw* b = rcp->AddIngredient(-2, 0, 0);
        b->SetDMValue(36);
        b->SetIsDisabledIngredient(true);
        // The nested ingredient is added first; the next line sets the percentage of an ingredient
        // that is already there.
        b->AddNestedIngredient(-3);
        b->SetNestedIngredientPct(-3, 12.5);
        TRcpQlt* protein = rcp->GetQltByID(7);
        protein->SetQltMin(16);
        protein->SetQltMax(18);
        protein->SetBalanced(true);
        protein->SetVisible(true);
        protein->SetPrintable(true);
        protein->SetPrintableForWideReport(true);
        protein->SetLimitType(2);
        protein->SetRoundDigits(3);
        // A ratio of nutrient 7 to 18. It is stored in RCPCORRQ along with the plain nutrients,
        // where a filled QLT_ID_2 marks it.
        rcp->AddQltRelConstraint(7, 18)->SetQltMin(0.1);
        // Two points of one dose table, at doses 100 and 300; the test of dose tables counts
        // exactly these.
        a->RawQltTensorList().SetCoefficient(5, 7, 100, 2.0);
        a->RawQltTensorList().SetCoefficient(5, 7, 300, 4.5);
        // Three rows of different types go into the main sheet and one into the concentrate's
        // where there is one. Later tests rely on these counts and on the expression row being at
        // index 1.
        TOVPCalculator& sheet = rcp->Prices().OVPCalculator();
        sheet.AddItem(oatValue, 2, QStringLiteral("Сырьё"))->SetArgument(10);
        TOVPItem* margin = sheet.AddItem(oatExpression, 1, QStringLiteral("Наценка"));
        margin->SetExpression(QStringLiteral("Result := 5"));
        margin->SetFlag(OVPFlags::Marga);
        sheet.AddItem(oatSubTotal);
        // Not every kind has a sheet for the concentrate, hence the check.
        if (TOVPCalculator* conc = rcp->Prices().ConcOVPCalculator())
            conc->AddItem(oatPercent)->SetArgument(3);
        // Comes after the lines and both sheets are filled, so that the calculated prices rest on
        // all of them.
        rcp->Prices().RefreshOutCost();
        return rcp;
    }

    // Builds and saves the recipe in Ctx.Tran and commits, so other transactions and connections
    // can see it. The object returned is the one that was saved, not one read back, and can
    // therefore be compared with a loaded recipe.
    std::unique_ptr<TAbstRcpData> SavedAndCommitted(int docType)
    {
        Ctx.Tran.StartTransaction();
        auto rcp = FullRecipe(docType);
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        return rcp;
    }

    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TFbDatabase> Db;
    TDbRcpContext Ctx;
};

TEST_F(RcpStorageTest, EveryKindLoadsBackEqualFieldByField)
{
    for (int docType : {RcpIDs::DocRcp, RcpIDs::DocPremix, RcpIDs::DocConcentrate, RcpIDs::DocRacion}) {
        SCOPED_TRACE(docType);
        auto saved = SavedAndCommitted(docType);
        TFbTransaction tran(Db.get());
        auto loaded = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
        // Applied to a reference to a polymorphic object, typeid gives the real class, so this
        // checks that the loader created the same kind and not merely something with equal fields.
        const auto& loadedRcp = *loaded;
        const auto& savedRcp = *saved;
        EXPECT_EQ(typeid(loadedRcp), typeid(savedRcp));
        const QStringList before = DumpRecipe(*saved), after = DumpRecipe(*loaded);
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(before.size(), after.size());
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(before[i].toStdString(), after[i].toStdString());
        // Ends the editing load without storing anything, before the next kind is saved.
        tran.Rollback();
    }
}

TEST_F(RcpStorageTest, APremixKeepsItsLinesPremixColumnsAndMixerLoad)
{
    Ctx.Tran.StartTransaction();
    auto premix = Ctx.NewRecipe<TPremixRcpData>(RcpIDs::DocPremix);
    // Two fillers with the ratio 70 to 30, and below them a direct ingredient given by its dose in
    // the feed. Ratio and dose are the premix columns that have to survive the save.
    TPremixRaw* filler = premix->PrmxAddIngredient(-1, 70, 0, 0);
    filler->SetIsFiller(true, true);
    TPremixRaw* filler2 = premix->PrmxAddIngredient(-2, 30, 0, 0);
    filler2->SetIsFiller(true, true);
    premix->PrmxAddIngredient(-3, 100, 0, 0)->SetDozeInFeed(40);
    premix->SetConcentration(0.5);
    premix->SetMixerCapacity(250);
    TRcpStorage::Save(*premix);
    Ctx.Tran.Commit();

    TFbTransaction tran(Db.get());
    auto loaded = TRcpStorage::Load(Ctx, &tran, premix->RcpID(), false);
    auto* back = dynamic_cast<TPremixRcpData*>(loaded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->Concentration(), 0.5);
    EXPECT_DOUBLE_EQ(back->MixerCapacity(), 250);
    EXPECT_EQ(back->FillerCount(), 2);
    EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRaw*>(back->GetRawByID(-2))->RawRatio(), 30);
    const auto* direct = dynamic_cast<TPremixRaw*>(back->GetRawByID(-3));
    EXPECT_DOUBLE_EQ(direct->DozeInFeed(), 40);
    // The dose of 40 g per tonne of feed is 0.004 %. The premix makes up 0.5 % of the feed, so the
    // ingredient's share of the premix is 0.004 / 0.5 = 0.8 %.
    EXPECT_DOUBLE_EQ(direct->RawPct(), 0.8) << "40 g/t of feed at 0.5 %";
    // The two fillers therefore have to make up the other 99.2 %.
    EXPECT_DOUBLE_EQ(back->RawPctSum(), 100);
    tran.Rollback();
}

// Rows written by a save raise this; a save that must write nothing passes.
void ForbidRecipeWrites(TFbDatabase* db)
{
    // Created first, because the triggers refer to it by name.
    testing_support::ExecSql(db, QStringLiteral("create exception E_NO_WRITE 'written'"));
    // Numbers the triggers, since their names must differ within the database.
    int n = 0;
    // The tables that make up a stored recipe, child tables included. The triggers fire for an
    // update that sets the same values too, so rewriting a row unchanged also counts as a write.
    for (const char* table : {"DOC_DCT", "RCPLIST", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_NESTED_INGRS",
                              "RCP_CURRENCY_RATES", "RCP_PARAMS", "RCP_OVP", "RCP_RAW_QLT_TENSOR",
                              "RCP_RAW_QLT_TENSOR_QLT", "RCP_RAW_QLT_TENSOR_VALUES", "PRMX_RAW_LIST"})
        testing_support::ExecSql(db, QStringLiteral("create trigger T_NO_WRITE_%1 for %2 before insert or update or delete "
                                                    "as begin exception E_NO_WRITE; end")
                                         .arg(++n)
                                         .arg(QString::fromLatin1(table)));
}

TEST_F(RcpStorageTest, ASaveWithNothingChangedWritesNoRow)
{
    // Both recipes are stored before the triggers exist; after that, no recipe can be written to
    // this database.
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    auto premix = SavedAndCommitted(RcpIDs::DocPremix);
    ForbidRecipeWrites(Db.get());
    for (TAbstRcpData* rcp : {saved.get(), premix.get()}) {
        SCOPED_TRACE(rcp->DocTypeID());
        TFbTransaction tran(Db.get());
        auto loaded = TRcpStorage::Load(Ctx, &tran, rcp->RcpID(), true);
        EXPECT_NO_THROW(TRcpStorage::Save(*loaded));
        // The second save shows that the first left the remembered state of the rows intact.
        EXPECT_NO_THROW(TRcpStorage::Save(*loaded)) << "twice";
        tran.Rollback();
        // The recipe that was built in memory belongs to Ctx.Tran, so this save needs that
        // transaction and not the one used for loading. It has written its rows once and must know
        // them as stored.
        Ctx.Tran.StartTransaction();
        EXPECT_NO_THROW(TRcpStorage::Save(*rcp)) << "nor after its own save";
        Ctx.Tran.Rollback();
    }
}

TEST_F(RcpStorageTest, TheRecipeRowHoldsTheSellingPriceWhileTheRecipeIsCalculated)
{
    Ctx.Tran.StartTransaction();
    auto rcp = FullRecipe(RcpIDs::DocRcp);
    rcp->GetRawByID(-1)->SetIsDavalRaw(false); // the mill's own raw: it has a cost
    // The change above affects the cost, so the price is calculated anew before it is read.
    rcp->Prices().RefreshOutCost();
    ASSERT_TRUE(rcp->Calc().isCalculated());
    const double selling = rcp->OutCost();
    // Without this, a selling price of zero would make the first check pass for the wrong reason
    // and look like the uncalculated case.
    ASSERT_NE(selling, 0);
    // Commits before reading, because the query is not given Ctx.Tran and would not see an open
    // change.
    const auto saved = [&] {
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        return testing_support::ScalarSql(Db.get(), QStringLiteral("select prod_price from rcplist where rcp_id = ?"),
                                          {rcp->RcpID()})
            .toDouble();
    };
    // The calculated price, rounded to two decimals, is what the row holds, and not the 123.25
    // that FullRecipe put in the header.
    EXPECT_DOUBLE_EQ(saved(), RoundToDigits(selling, 2));
    // A recipe that is not calculated has no selling price to list.
    rcp->Calc().SetCalcState(rcsRcpNotCalc, true);
    EXPECT_EQ(saved(), 0);
}

TEST_F(RcpStorageTest, APremixSaveWritesTheLineWhosePremixColumnsChanged)
{
    auto saved = SavedAndCommitted(RcpIDs::DocPremix);
    TFbTransaction tran(Db.get());
    auto loaded = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    // The ratio is the one thing changed. A check for changes that looked just at the columns
    // common to all kinds would find the line unchanged and skip it.
    dynamic_cast<TPremixRaw*>(loaded->GetRawByID(-2))->SetRawRatio(40);
    TRcpStorage::Save(*loaded);
    tran.Commit();
    TFbTransaction check(Db.get());
    auto back = TRcpStorage::Load(Ctx, &check, saved->RcpID(), false);
    EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRaw*>(back->GetRawByID(-2))->RawRatio(), 40);
    // The neighbouring line must come through the save as it was.
    EXPECT_DOUBLE_EQ(dynamic_cast<TPremixRaw*>(back->GetRawByID(-1))->RawRatio(),
                     dynamic_cast<TPremixRaw*>(saved->GetRawByID(-1))->RawRatio());
}

TEST_F(RcpStorageTest, AFailedSaveLeavesTheStoredRecipeAndKeepsTheEdit)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_FAIL 'failed'"));
    // Fails on nutrient rows while the edit also changes a line and its nutrient value, so the
    // save breaks off with other changes in hand.
    testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_FAIL for RCPCORRQ before update as begin "
                                                      "exception E_FAIL; end"));
    TFbTransaction tran(Db.get());
    auto rcp = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    rcp->RawList().Items(0)->SetRawPct(55);
    rcp->RawList().Items(0)->RcpRawQltList().GetByID(7)->SetValueInBaseUnits(12.5);
    rcp->GetQltByID(7)->SetQltMin(15);
    EXPECT_THROW(TRcpStorage::Save(*rcp), EFIBInterBaseError);
    const QString pct = QStringLiteral("select raw_percent from rcprep where rcp_id = ?p and raw_id = -1");
    // Read in the same transaction that the save used: Save has undone its own changes and left
    // the caller's transaction open and usable.
    EXPECT_DOUBLE_EQ(ExecFIBSQL(Db.get(), pct, {rcp->RcpID()}, &tran)->Fields(0).AsDouble(), 60) << "the row was taken back";

    testing_support::ExecSql(Db.get(), QStringLiteral("drop trigger T_FAIL"));
    TFbTransaction retry(Db.get());
    // Even when the caller commits after the failure, nothing of the edit may be stored. The
    // commit also lets go of the recipe, which is then loaded for editing again.
    tran.Commit();
    auto again = TRcpStorage::Load(Ctx, &retry, saved->RcpID(), true);
    retry.Rollback();
    EXPECT_DOUBLE_EQ(again->RawList().Items(0)->RawPct(), 60) << "nothing of the failed save is stored";

    TFbTransaction second(Db.get());
    // The same two edits, made on a fresh load without the trigger, do reach the database.
    auto edited = TRcpStorage::Load(Ctx, &second, saved->RcpID(), true);
    edited->RawList().Items(0)->SetRawPct(55);
    edited->RawList().Items(0)->RcpRawQltList().GetByID(7)->SetValueInBaseUnits(12.5);
    TRcpStorage::Save(*edited);
    second.Commit();
    TFbTransaction check(Db.get());
    auto stored = TRcpStorage::Load(Ctx, &check, saved->RcpID(), false);
    EXPECT_DOUBLE_EQ(stored->RawList().Items(0)->RawPct(), 55);
    EXPECT_DOUBLE_EQ(stored->GetRawQltByID(-1, 7)->StoredValueWOFerment(), 12.5);
}

TEST_F(RcpStorageTest, ARetryAfterAFailedSaveWritesTheEdits)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    TFbTransaction tran(Db.get());
    auto rcp = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    rcp->RawList().Items(0)->RcpRawQltList().GetByID(7)->SetValueInBaseUnits(13);
    // The value table refuses rows for a while (a trigger from another connection).
    auto other = testing_support::OpenDb(File);
    testing_support::ExecSql(other.get(), QStringLiteral("create exception E_FAIL 'failed'"));
    testing_support::ExecSql(other.get(), QStringLiteral("create trigger T_FAIL for RCP_RAW_QLT before insert or update as "
                                                         "begin exception E_FAIL; end"));
    // The transaction is ended and started again once the trigger exists, so the save below runs
    // into it.
    tran.Commit();
    tran.StartTransaction();
    EXPECT_THROW(TRcpStorage::Save(*rcp), EFIBInterBaseError);
    testing_support::ExecSql(other.get(), QStringLiteral("drop trigger T_FAIL"));
    tran.Commit();
    tran.StartTransaction();
    // The same object is saved again without a new edit. Saves skip unchanged rows, so a failed
    // save that had already marked the value 13 as stored would make this one write nothing.
    TRcpStorage::Save(*rcp);
    tran.Commit();
    TFbTransaction check(Db.get());
    EXPECT_DOUBLE_EQ(TRcpStorage::Load(Ctx, &check, saved->RcpID(), false)->GetRawQltByID(-1, 7)->StoredValueWOFerment(), 13);
}

TEST_F(RcpStorageTest, AnExactCopyOfAStoredRecipeSavesOverItWhole)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    TFbTransaction tran(Db.get());
    auto loaded = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    // Taken from the loaded recipe before the copy is saved, as the state that the save must
    // reproduce.
    const QStringList stored = DumpRecipe(*loaded);
    // A copy remembers no stored rows: every row of it is written afresh.
    std::unique_ptr<TAbstRcpData> copy = loaded->Duplicate();
    // The copy has the same recipe id, so its rows meet the stored ones; writing them afresh must
    // replace those rows and not collide with their keys.
    ASSERT_NO_THROW(TRcpStorage::Save(*copy));
    tran.Commit();
    TFbTransaction check(Db.get());
    // The loaded recipe is a temporary that lives until the end of this statement; the dump holds
    // texts of its own and stays valid.
    const QStringList again = DumpRecipe(*TRcpStorage::Load(Ctx, &check, saved->RcpID(), false));
    ASSERT_EQ(again.size(), stored.size());
    for (int i = 0; i < stored.size(); ++i)
        EXPECT_EQ(again[i].toStdString(), stored[i].toStdString());
}

TEST_F(RcpStorageTest, SheetsAndDoseTablesKeepOnlyWhatTheRecipeHolds)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    // Counts in the transaction passed in, so the effect of a save can be seen before it is
    // committed.
    const auto count = [&](const QString& sql, TFbTransaction* tran) {
        return ExecFIBSQL(Db.get(), sql, {saved->RcpID()}, tran)->Fields(0).AsInteger();
    };
    const QString sheetRows = QStringLiteral("select count(*) from rcp_ovp where rcp_id = ?");
    // The points carry no recipe id, so the join climbs from point to nutrient, to beast, to line,
    // and finds the recipe there.
    const QString points = QStringLiteral("select count(*) from rcp_raw_qlt_tensor_values v join rcp_raw_qlt_tensor_qlt q on "
                                          "q.rqtq_id = v.rqtq_id join rcp_raw_qlt_tensor t on t.rqt_id = q.rqt_id join rcprep r "
                                          "on r.rcprep_id = t.rcprep_id where r.rcp_id = ?");
    TFbTransaction tran(Db.get());
    EXPECT_EQ(count(sheetRows, &tran), 4) << "three rows of the recipe's sheet, one of the concentrate's";
    EXPECT_EQ(count(points, &tran), 2);
    auto rcp = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    // Index 1 is the expression row. Removing it leaves two rows of the main sheet and one of the
    // concentrate's, which makes the 3 below.
    rcp->Prices().OVPCalculator().RemoveItem(rcp->Prices().OVPCalculator().Items(1));
    // A null coefficient removes the point at dose 300; the one at dose 100 has to stay.
    rcp->RawList().Items(0)->RawQltTensorList().SetCoefficient(5, 7, 300, QVariant());
    TRcpStorage::Save(*rcp);
    EXPECT_EQ(count(sheetRows, &tran), 3);
    EXPECT_EQ(count(points, &tran), 1);
    // Takes the first row until none is left, since the indexes shift with each removal.
    while (rcp->Prices().OVPCalculator().Count() > 0)
        rcp->Prices().OVPCalculator().RemoveItem(rcp->Prices().OVPCalculator().Items(0));
    TRcpStorage::Save(*rcp);
    EXPECT_EQ(count(sheetRows, &tran), 1) << "an empty sheet deletes its rows, the concentrate's stay";
    tran.Commit();
    TFbTransaction check(Db.get());
    auto stored = TRcpStorage::Load(Ctx, &check, saved->RcpID(), false);
    EXPECT_EQ(stored->Prices().OVPCalculator().Count(), 0);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(stored->Prices().ConcOVPCalculator(), nullptr);
    EXPECT_EQ(stored->Prices().ConcOVPCalculator()->Count(), 1);
    EXPECT_EQ(stored->RawList().Items(0)->RawQltTensorList().GetCoefficient(5, 7, 100).toDouble(), 2.0);
}

TEST_F(RcpStorageTest, RemovedLinesAndRatiosLeaveTheDatabase)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    TFbTransaction tran(Db.get());
    auto rcp = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), true);
    // Line -2 is the one that holds the nested ingredient -3, so its nested row has to go along
    // with it.
    rcp->RemoveIngredient(-2, 0);
    rcp->QltRelList().Clear();
    TRcpStorage::Save(*rcp);
    tran.Commit();
    const QVariantList id{saved->RcpID()};
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from rcprep where rcp_id = ?"), id).toInt(), 1);
    // Counted over the whole table: this database holds just the one recipe, so a row left behind
    // without its line is found as well.
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from rcp_nested_ingrs"), {}).toInt(), 0);
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from rcpcorrq where rcp_id = ? and qlt_id_2 is not null"), id).toInt(), 0);
    // Deleting the document row alone has to clear the nutrient rows and the lines' values below
    // it.
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from doc_dct where doc_id = ?"), id);
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from rcpcorrq"), {}).toInt(), 0) << "cascades";
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select count(*) from rcp_raw_qlt"), {}).toInt(), 0);
}

TEST_F(RcpStorageTest, MissingOrUnknownDocumentsAreRefusedClearly)
{
    TFbTransaction tran(Db.get());
    struct C {
        const char* Setup;
        const char* Message;
    };
    // The cases build on one another and must run in this order: no document, a document of
    // unknown type, the same document turned into a recipe without its RCPLIST row, and at last
    // that row with an unknown status.
    for (const C& c : {C{"", "Рецепт (ID=9001) не найден."},
                       C{"insert into doc_dct (doc_id, doc_type_id) values (9001, 99)",
                         "Документ (ID=9001) неизвестного типа 99 не является рецептом."},
                       C{"update doc_dct set doc_type_id = 21 where doc_id = 9001", "Рецепт (ID=9001) поврежден: нет строки рецепта."},
                       C{"insert into rcplist (rcp_id, rsl_id) values (9001, 17)", "Рецепт (ID=9001) имеет неизвестный статус 17."}}) {
        if (*c.Setup)
            testing_support::ExecSql(Db.get(), QString::fromUtf8(c.Setup));
        // Opened after the setup, so that this load sees the row just written.
        TFbTransaction tr(Db.get());
        try {
            TRcpStorage::Load(Ctx, &tr, 9001, true);
            // Without this, a load that succeeds would pass unnoticed.
            ADD_FAILURE() << c.Message;
        } catch (const ERcpStorageError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
}

// A value its field cannot hold, written into a stored recipe's row, keeps
// the recipe from opening: a message names the recipe, the value and the
// field, where once an enum took any integer, a count was cast beyond the
// integers, and a NaN humidity limit overflowed the stack on opening.
TEST_F(RcpStorageTest, ADamagedValueKeepsTheRecipeClosedNamingItsField)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One damaged column per case. The value is bound first and the id second, so the placeholders
    // in Sql must come in that order. Field is the table and column that the message has to name,
    // with the parameter's id added where a table holds many parameters, and Shown is the value as
    // the message prints it.
    const struct C {
        int DocType;
        const char* Sql; // ? the value, then the recipe's id
        // A variant, because the table mixes integers, fractions, NaN and infinities. Some values
        // are finite but too large for what is made of them: 3,000,000 kg in loads of 0.001 kg are
        // 3,000,000,000 loads, more than a 32-bit integer holds.
        QVariant Value;
        const char* Field;
        const char* Shown;
    } cases[] = {
        {RcpIDs::DocRcp, "update rcplist set calc_mode = ? where rcp_id = ?", 7, "RCPLIST.CALC_MODE", "7"},
        {RcpIDs::DocRcp, "update rcplist set calc_state = ? where rcp_id = ?", -1, "RCPLIST.CALC_STATE", "-1"},
        {RcpIDs::DocRcp, "update rcplist set prod_humidity_norm = ? where rcp_id = ?", 2.5, "RCPLIST.PROD_HUMIDITY_NORM",
         "2.5"},
        {RcpIDs::DocRcp, "update rcplist set economic_type = ? where rcp_id = ?", 99, "RCPLIST.ECONOMIC_TYPE", "99"},
        {RcpIDs::DocRcp, "update rcplist set qnt = ? where rcp_id = ?", nan, "RCPLIST.QNT", "nan"},
        {RcpIDs::DocRcp, "update rcplist set max_price = ? where rcp_id = ?", inf, "RCPLIST.MAX_PRICE", "inf"},
        {RcpIDs::DocRcp, "update rcpcorrq set qlt_min = ? where qlt_id = 17 and rcp_id = ?", nan, "RCPCORRQ.QLT_MIN", "nan"},
        {RcpIDs::DocRcp, "update rcpcorrq set qlt_max = ? where qlt_id = 7 and qlt_id_2 is null and rcp_id = ?", -inf,
         "RCPCORRQ.QLT_MAX", "-inf"},
        {RcpIDs::DocRcp, "update rcpcorrq set limit_type = ? where qlt_id = 7 and qlt_id_2 is null and rcp_id = ?", 9,
         "RCPCORRQ.LIMIT_TYPE", "9"},
        {RcpIDs::DocRcp, "update rcprep set raw_min = ? where raw_id = -1 and rcp_id = ?", inf, "RCPREP.RAW_MIN", "inf"},
        {RcpIDs::DocRcp, "update rcprep set raw_percent = ? where raw_id = -1 and rcp_id = ?", nan, "RCPREP.RAW_PERCENT", "nan"},
        {RcpIDs::DocRcp, "update rcprep set round_digits = ? where raw_id = -1 and rcp_id = ?", 2000000000,
         "RCPREP.ROUND_DIGITS", "2000000000"},
        {RcpIDs::DocRcp, "update rcp_currency_rates set exchange_rate = ? where rcp_id = ?", nan,
         "RCP_CURRENCY_RATES.EXCHANGE_RATE", "nan"},
        {RcpIDs::DocRacion, "update rcp_params set val = ? where racion_param_id = 16 and rcp_id = ?", 1e10,
         "RCP_PARAMS.VAL (RACION_PARAM_ID=16)", "10000000000"},
        {RcpIDs::DocRacion, "update rcp_params set val = ? where racion_param_id = 15 and rcp_id = ?", -3,
         "RCP_PARAMS.VAL (RACION_PARAM_ID=15)", "-3"},
        {RcpIDs::DocRacion, "update rcp_params set val = ? where racion_param_id = 20 and rcp_id = ?", nan,
         "RCP_PARAMS.VAL (RACION_PARAM_ID=20)", "nan"},
        // 3,000 t in a 1 g mixer.
        {RcpIDs::DocPremix, "update rcplist set prmx_mixer_capacity = ?, qnt = 3000 where rcp_id = ?", 0.001,
         "RCPLIST.PRMX_MIXER_CAPACITY", "0.001"},
        {RcpIDs::DocPremix, "update rcplist set prmx_conc = ? where rcp_id = ?", nan, "RCPLIST.PRMX_CONC", "nan"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Sql);
        // Each case damages a recipe of its own, so an earlier damage cannot be the one reported.
        auto saved = SavedAndCommitted(c.DocType);
        const int id = saved->RcpID();
        testing_support::ExecSql(Db.get(), QString::fromLatin1(c.Sql), {c.Value, id});
        TFbTransaction tran(Db.get());
        try {
            TRcpStorage::Load(Ctx, &tran, id, true);
            ADD_FAILURE() << "opened";
        } catch (const ERcpStorageError& e) {
            // The text is Russian for a damaged recipe with an inadmissible value in a field; id,
            // value and field are filled in that order.
            const QString expected = QStringLiteral("Рецепт (ID=%1) поврежден: недопустимое значение %2 в поле %3")
                                         .arg(id)
                                         .arg(QString::fromLatin1(c.Shown), QString::fromLatin1(c.Field));
            // Compares the beginning only, so the message may go on after the field's name.
            EXPECT_TRUE(e.Message().startsWith(expected)) << e.Message().toStdString();
        }
        tran.Rollback();
    }
}

TEST_F(RcpStorageTest, StatusesDecideReadOnlyAndHandedOver)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    // Status 0 leaves the recipe editable, 30 makes it read-only, and 40 makes it read-only and
    // marks it as handed over.
    for (int status : {0, 30, 40}) {
        testing_support::ExecSql(Db.get(), QStringLiteral("update rcplist set rsl_id = ? where rcp_id = ?"), {status, saved->RcpID()});
        TFbTransaction tran(Db.get());
        auto rcp = TRcpStorage::Load(Ctx, &tran, saved->RcpID(), false);
        EXPECT_EQ(rcp->Header().ReadOnly(), status >= 30) << status;
        EXPECT_EQ(rcp->Header().TRANSACTED(), status == 40 ? 1 : 0) << status;
    }
}

// Two workstations: the second is refused at once while the first holds
// the recipe, may read it, and gets it once the first is done. The raw
// materials' context is the process's one: it is pointed at the connection
// of the workstation that acts.
void CheckLockBetween(TDbRcpContext& ctx, TFbDatabase* first, TFbDatabase* second, int rcpID)
{
    // One transaction per connection; the lock is held by a until it commits.
    TFbTransaction a(first), b(second);
    ctx.Raw.Db = first;
    std::unique_ptr<TAbstRcpData> editing;
    // The assignment stands inside the macro so that the recipe outlives it and can be saved
    // further down.
    ASSERT_NO_THROW(editing = TRcpStorage::Load(ctx, &a, rcpID, true));
    ctx.Raw.Db = second;
    try {
        TRcpStorage::Load(ctx, &b, rcpID, true);
        ADD_FAILURE() << "loaded for editing twice";
    } catch (const ERcpLocked& e) {
        // The refusal names the printable number from the stored recipe, PK-17, and not the
        // document number 17.
        EXPECT_EQ(e.Message(), QString::fromUtf8("Рецепт №PK-17\r\nиспользуется другим пользователем!"));
    }
    // Ends the refused attempt, so that the transaction can serve the read-only load and later the
    // second try.
    b.Rollback();
    std::unique_ptr<TAbstRcpData> reading;
    ASSERT_NO_THROW(reading = TRcpStorage::LoadReadOnly(ctx, &b, rcpID));
    // The recipe's status would allow editing; it is read-only because of the way it was loaded.
    EXPECT_TRUE(reading->Header().ReadOnly());
    b.Rollback();
    ctx.Raw.Db = first;
    // A reader on the other connection does not hinder the holder's save.
    ASSERT_NO_THROW(TRcpStorage::Save(*editing));
    a.Commit();
    ctx.Raw.Db = second;
    // Succeeds after the commit above, with the same call that was refused before.
    EXPECT_NO_THROW(TRcpStorage::Load(ctx, &b, rcpID, true));
    b.Rollback();
    // Points the context back at the first connection, as the caller had it.
    ctx.Raw.Db = first;
}

TEST_F(RcpStorageTest, ASecondWorkstationIsRefusedWhileTheRecipeIsOpen)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    // A second connection to the same file plays the other workstation; two transactions of one
    // connection would not show the same thing.
    auto second = testing_support::OpenDb(File);
    CheckLockBetween(Ctx, Db.get(), second.get(), saved->RcpID());
}

TEST_F(RcpStorageTest, ASecondWorkstationIsRefusedOverTheServer)
{
    testing_support::TFbServerEnv env;
    PABULON_NEED_FB_SERVER(env);
    env.CopyDistributionDb(QStringLiteral("rcp-lock.fdb"));
    auto first = env.Open(QStringLiteral("rcp-lock.fdb"));
    auto second = env.Open(QStringLiteral("rcp-lock.fdb"));
    // Both pointers move to the server's database, so that SavedAndCommitted stores the recipe
    // there and not in the fixture's file.
    Ctx.Raw.Db = first.get();
    Ctx.Tran.SetDefaultDatabase(first.get());
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    CheckLockBetween(Ctx, first.get(), second.get(), saved->RcpID());
    // Put back before the server connections, which are local to this test, are destroyed;
    // TearDown still works with the context.
    Ctx.Tran.SetDefaultDatabase(Db.get());
    Ctx.Raw.Db = Db.get();
}

} // namespace

namespace {

TEST_F(RcpStorageTest, AStoredRecipeKeepsItsRatesWhenTheDictionaryChanges)
{
    // Written before the dictionary is loaded, so the new recipe below starts with a known rate of
    // 90.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into CURRENCY_DCT (CURRENCY_ID, CURRENCY_NAME, "
                                                      "EXCHANGE_RATE) values (2, 'USD', 90)"));
    TAppContext context;
    context.Database = [this] { return Db.get(); };
    TCurrencyDct currencies(&context);
    currencies.Load();
    // The context borrows a local object, which is why the pointer is cleared at the end of the
    // test.
    Ctx.Raw.Currencies = &currencies;
    Ctx.Tran.StartTransaction();
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    EXPECT_DOUBLE_EQ(rcp->CurrencyRate(2), 90) << "a new recipe takes the dictionary's rates";
    TRcpStorage::Save(*rcp);
    Ctx.Tran.Commit();
    testing_support::ExecSql(Db.get(), QStringLiteral("update CURRENCY_DCT set EXCHANGE_RATE = 95 where CURRENCY_ID = 2"));
    // Without this reload the dictionary in memory would still say 90, and the check on the stored
    // recipe would prove nothing.
    currencies.Load();
    TFbTransaction tran(Db.get());
    EXPECT_DOUBLE_EQ(TRcpStorage::Load(Ctx, &tran, rcp->RcpID(), false)->CurrencyRate(2), 90);
    // Shows that the new rate did arrive: a new recipe gets 95 while the stored one keeps its 90.
    EXPECT_DOUBLE_EQ(Ctx.NewRecipe<TMixedFeedRcpData>(21)->CurrencyRate(2), 95);
    Ctx.Raw.Currencies = nullptr;
}

} // namespace

namespace {

TEST_F(RcpStorageTest, ARecipeWithoutPriceListTakesTheLastActiveListOfItsKind)
{
    auto saved = SavedAndCommitted(RcpIDs::DocRcp);
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, LIST_NAME, IS_ACTIVE) "
                                                      "values (5, 'P', 1)"));
    // Set after the recipe was stored without a list, so the 5 seen below cannot come from its
    // row: the load asks the context for it.
    Ctx.LastList = 5;
    TFbTransaction tran(Db.get());
    EXPECT_EQ(TRcpStorage::Load(Ctx, &tran, saved->RcpID(), false)->Header().HotRawListID(), 5);
    Ctx.LastList = 0;
}

} // namespace
