// The premix editing module on a database through the embedded engine: a
// stored premix is loaded, edited in grams per tonne and in the feed, its
// concentration changed, saved and read back with its premix columns; saved
// as new it is a second premix filed with the premixes.
#include "tests/recipes/editing/MultiBlendDbFixture.h"
#include "tests/recipes/editing/MultiBlendFixture.h"
#include "tests/recipes/model/PremixRaws.h"

#include "recipes/data/RcpStorage.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/model/PremixRcpData.h"

namespace {

using namespace PremixRaws;

// The fixture stores one manual premix with a carrier, a directly dosed component and a filler,
// and the first two tests work on it through RcpID. Edits go through an editing module on a
// transaction held by the test, while the saved state is checked by loading the recipe again with
// Stored(), so the database is compared and not the module's memory. Each such load leaves a
// transaction open in Readers, and TearDown ends them before the base fixture cleans up.
class PremixDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        PremixRaws::Add(Ctx);
        // Answers every privilege question with full access, so no result here depends on the
        // rights of a user.
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        // The vitamin at 1,000 mg/kg by its carrier (0.2 %), a component
        // dosed at 50 g/t of feed (0.5 % at 1 %) and the filler.
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TPremixRcpData>(RcpIDs::DocPremix);
        rcp->PrmxAddIngredient(Filler, 100, 0, 0)->SetIsFiller(true, true);
        rcp->AddQltConstraint(Vitamin)->SetQltMin(1000);
        rcp->PrmxAddIngredient(Carrier, 100, 0, 0);
        // The dose is per tonne of feed. At a concentration of 1 % that tonne takes 10 kg of
        // premix, and 50 g in 10 kg is a share of 0.5 %.
        rcp->PrmxAddIngredient(Direct, 100, 0, 0)->SetDozeInFeed(50);
        TRcpStorage::Save(*rcp);
        // The tests read through transactions of their own, which would not see the premix before
        // this commit.
        Ctx.Tran.Commit();
        RcpID = rcp->RcpID();
    }
    void TearDown() override
    {
        // Stored() never ends the transactions it starts, so those that are still active are
        // rolled back here, before the base fixture's own cleanup.
        for (const auto& reader : Readers)
            if (reader->Active())
                reader->Rollback();
        TMultiBlendDbFixture::TearDown();
    }
    // A premix as stored: loaded apart from any module, in a transaction
    // of its own that lasts as long as the test.
    std::unique_ptr<TPremixRcpData> Stored(int rcpID)
    {
        // Readers owns the transaction, not the caller. The vector holds pointers, so this
        // reference stays valid when a later call makes the vector grow.
        TFbTransaction& reader = *Readers.emplace_back(std::make_unique<TFbTransaction>(Db.get()));
        reader.StartTransaction();
        std::unique_ptr<TAbstRcpData> rcp = TRcpStorage::Load(Ctx, &reader, rcpID, false);
        return std::unique_ptr<TPremixRcpData>(dynamic_cast<TPremixRcpData*>(rcp.release()));
    }
    // The raw must be in the recipe, as the pointer is dereferenced directly. A line of another
    // type makes the reference cast throw std::bad_cast, which fails the test.
    static TPremixRaw& Line(TPremixRcpData& rcp, int rawID) { return dynamic_cast<TPremixRaw&>(*rcp.GetRawByID(rawID)); }
    // Searches the displayed rows, so the result is a display row as Cell() takes it; -1 means
    // that the raw has no row.
    static int RowOfRaw(TMemTableEh& t, int rawID)
    {
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r)
            if (multiblend_test::Cell(t, r, QStringLiteral("RAW_ID")).toInt() == rawID)
                return r;
        return -1;
    }
    // Builds the name of a recipe's own grid column, RCP17_PERCENT for a premix with ID 17. It
    // uses the ID from SetUp and so does not fit a copy saved under a new one.
    QString Col(const char* suffix) const { return QStringLiteral("RCP%1_%2").arg(RcpID).arg(suffix); }

    int RcpID = 0;
    std::vector<std::unique_ptr<TFbTransaction>> Readers;
};

TEST_F(PremixDbTest, APremixIsEditedInGramsPerTonneSavedAndSavedAsNew)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TPrmxDM dm(Host, &store, true);
    ASSERT_EQ(dm.Load(RcpID), 1);
    ASSERT_TRUE(dm.ActivePremix());
    EXPECT_EQ(dm.ActivePremix()->Calc().CalcMode(), rcmManually);
    // 1,000 mg/kg is 0.1 % of pure substance, which at activity 0.5 takes 0.2 % of carrier, or
    // 2,000 g in a tonne. The column holds grams per tonne although its name says PERCENT.
    EXPECT_DOUBLE_EQ(multiblend_test::Cell(dm.Grids().mdsMultiBlendData,
                                           RowOfRaw(dm.Grids().mdsMultiBlendData, Carrier), Col("PERCENT"))
                         .toDouble(),
                     2000)
        << "1,000 mg/kg at activity 0.5";

    // Typed as the user does: the direct component at 2,500 g/t, then the
    // concentration doubled (its share halves, its dose in the feed stays).
    ASSERT_TRUE(multiblend_test::TypeIntoCell(dm.Grids().dsMultiBlendData,
                                              RowOfRaw(dm.Grids().mdsMultiBlendData, Direct), Col("PERCENT"), 2500));
    // 2,500 g in a tonne is 0.25 %, and 0.25 % of the 10 kg of premix in a tonne of feed is a dose
    // of 25 g.
    EXPECT_DOUBLE_EQ(Line(*dm.ActivePremix(), Direct).RawPct(), 0.25);
    EXPECT_DOUBLE_EQ(Line(*dm.ActivePremix(), Direct).DozeInFeed(), 25);
    dm.AttributeChange(paConcentration, 2.0);
    // At 2 % a tonne of feed takes 20 kg of premix, and 0.125 % of that is the same 25 g.
    EXPECT_DOUBLE_EQ(Line(*dm.ActivePremix(), Direct).RawPct(), 0.125);
    EXPECT_NEAR(dm.ActivePremix()->RawPctSum(), 100, 1e-9) << "the filler closes the 100 %";
    dm.Save();
    // After the save the undo manager holds no item, so neither the typed share nor the new
    // concentration can be taken back.
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), 0);
    tran.Commit();

    std::unique_ptr<TPremixRcpData> stored = Stored(RcpID);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->Concentration(), 2);
    EXPECT_DOUBLE_EQ(Line(*stored, Direct).RawPct(), 0.125);
    EXPECT_DOUBLE_EQ(Line(*stored, Direct).DozeInFeed(), 25);
    EXPECT_TRUE(Line(*stored, Filler).IsFiller());
    EXPECT_DOUBLE_EQ(Line(*stored, Filler).RawRatio(), 100);
    // The filler's ratio of 100 is an input and not its share. As the one filler it takes all that
    // the active substances leave.
    EXPECT_NEAR(Line(*stored, Filler).RawPct(), 100 - stored->ActiveSubstTotal(), 1e-9);
    // The limit counts per kilogram of premix: 1,000 mg at 1 % and 500 mg at 2 % both bring 10 mg
    // into a kilogram of feed.
    EXPECT_EQ(stored->GetQltByID(Vitamin)->QltMin(), 500) << "the content in the feed stays";

    // Saved as new: a second premix.
    TFbTransaction again(Db.get());
    TRcpDbStore secondStore(Ctx, again);
    TPrmxDM second(Host, &secondStore, true);
    ASSERT_EQ(second.Load(RcpID), 1);
    const TParamStore params = second.SaveAsNew({});
    // toInt() gives 0 for an invalid or non-numeric value, so the next check also catches a result
    // without a usable ID.
    const int newID = params.GetVar(QStringLiteral("ID")).toInt();
    ASSERT_NE(newID, 0);
    EXPECT_NE(newID, RcpID);
    EXPECT_EQ(second.ActiveRcp()->RcpID(), newID) << "the module goes on with the copy";
    again.Commit();
    TFbTransaction reader(Db.get());
    reader.StartTransaction();
    // Reads the document row by plain SQL, so the type is checked apart from the recipe classes
    // that wrote it.
    const auto doc = ExecFIBSQL(Db.get(), QStringLiteral("select doc_type_id from doc_dct where doc_id = ?d"),
                                {newID}, &reader);
    ASSERT_FALSE(doc->Eof());
    EXPECT_EQ(doc->Fields(0).AsInteger(), RcpIDs::DocPremix);
    reader.Rollback();
    std::unique_ptr<TPremixRcpData> copy = Stored(newID);
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(Line(*copy, Direct).DozeInFeed(), 25) << "with its premix columns";
    EXPECT_TRUE(Line(*copy, Filler).IsFiller());
}

TEST_F(PremixDbTest, ALoadedLineStandsByItsNutrientAndKeepsItsPricesToTheKopeck)
{
    // The two raws get different sequence numbers before the load, so the checks can tell whether
    // a line took its number from its raw or from a nutrient.
    Ctx.Raw.Raws.GetByID(Carrier)->SetSequenceID(555);
    Ctx.Raw.Raws.GetByID(Direct)->SetSequenceID(556);
    TFbTransaction writer(Db.get());
    writer.StartTransaction();
    // Written past the model, with more decimals than a loaded price keeps: 12.3456 has to arrive
    // as 12.35 and 1.23456 as 1.23, on all three lines.
    ExecFIBSQL(Db.get(), QStringLiteral("update rcprep set raw_price = 12.3456, currency_price = 1.23456 where rcp_id = ?r"),
               {RcpID}, &writer);
    writer.Commit();

    std::unique_ptr<TPremixRcpData> stored = Stored(RcpID);

    ASSERT_TRUE(stored);
    const TRcpQlt* vitamin = stored->GetQltByID(Vitamin);
    ASSERT_NE(vitamin, nullptr);
    // If the nutrient had 555 as well, a carrier that took its raw's number would pass the check
    // below unnoticed.
    ASSERT_NE(vitamin->SequenceID(), 555);
    EXPECT_NE(vitamin->MeasureID(), 0);
    EXPECT_EQ(Line(*stored, Carrier).MeasureID(), vitamin->MeasureID()) << "the carrier's nutrient's measure";
    EXPECT_EQ(Line(*stored, Carrier).SequenceID(), vitamin->SequenceID()) << "the carrier stands by its nutrient";
    EXPECT_EQ(Line(*stored, Direct).MeasureID(), 0);
    EXPECT_EQ(Line(*stored, Direct).SequenceID(), 556) << "a component stands by its raw";
    for (const int rawID : {Carrier, Direct, Filler}) {
        SCOPED_TRACE(rawID);
        EXPECT_DOUBLE_EQ(Line(*stored, rawID).RawPrice(), 12.35);
        EXPECT_DOUBLE_EQ(Line(*stored, rawID).CurrencyPrice(), 1.23);
        // Rounding the prices during the load must not mark the line as edited.
        EXPECT_FALSE(Line(*stored, rawID).Modified()) << "read, not changed";
    }
}

TEST_F(PremixDbTest, ANewRecipeOfThePremixModuleIsAPremixOfThePremixFolder)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TPrmxDM dm(Host, &store, true);
    tran.StartTransaction();
    dm.CreateRecipes({0}, {});
    ASSERT_EQ(dm.RcpCount(), 1);
    ASSERT_TRUE(dm.ActivePremix()) << "a premix, not a compound feed";
    EXPECT_EQ(dm.ActivePremix()->DocTypeID(), RcpIDs::DocPremix);
    EXPECT_EQ(dm.ActivePremix()->Header().DocGroupID(), 4);
    // The new recipe is checked in memory and the transaction dropped, so nothing of it stays in
    // the database.
    tran.Rollback();
}

} // namespace
