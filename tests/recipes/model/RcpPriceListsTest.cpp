// A recipe's price lists (switching, reloading prices and values) and the
// header settings that do more than store a value.
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/OVPCalculator.h"

#include <gtest/gtest.h>

namespace {

// Three different lists let a test tell a line that moved from one that stayed and from one that
// was elsewhere from the start.
constexpr int kOldList = 7;
constexpr int kNewList = 8;
constexpr int kOtherList = 9;
constexpr int kProtein = 30;

// Counts the operations on the price lists and the look-ups made outside one.
class TPriceListCountingContext : public TMemoryRcpContext {
public:
    // Operations may nest. Only the outermost Begin, at depth 0, adds to the count, and each Begin
    // needs its End to bring Depth back.
    void BeginPriceListOperation() override { Operations += Depth++ == 0 ? 1 : 0; }
    void EndPriceListOperation() override { --Depth; }
    bool PriceListName(int listID, QString& name) override { return Counted(TMemoryRcpContext::PriceListName(listID, name)); }
    bool PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry) override
    {
        return Counted(TMemoryRcpContext::PriceListEntry(listID, rawID, entry));
    }
    // Depth is left out deliberately: it tracks operations still open, and resetting it would
    // break the pairing of Begin and End.
    void ResetCounts() { Operations = Lookups = LookupsOutside = 0; }

    int Operations = 0, Lookups = 0, LookupsOutside = 0, Depth = 0;

private:
    // Passes the result through unchanged, so the counting has no influence on the look-up.
    bool Counted(bool found)
    {
        ++Lookups;
        LookupsOutside += Depth == 0 ? 1 : 0;
        return found;
    }
};

// Three lines on two lists, with a third list to move to. The old and the other list have names
// but no rows, so a price other than the initial 10 or 0 can only come from the new list.
class RcpPriceLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(kProtein, 4);
        Ctx.AddRaw(-1, {{18, 88}, {kProtein, 10}});
        Ctx.AddRaw(-2, {{18, 88}, {kProtein, 20}});
        Ctx.AddRaw(-3, {{18, 88}, {kProtein, 30}});
        Ctx.PriceLists[kOldList].Name = QStringLiteral("Old");
        Ctx.PriceLists[kNewList].Name = QStringLiteral("New");
        Ctx.PriceLists[kOtherList].Name = QStringLiteral("Other");
        // The new list prices raws -1 and -3 with values of its own; -2 not.
        Ctx.PriceLists[kNewList].Rows[-1] = {100, 40, 2, Entry(-1, 90, 12)};
        // Price, price in currency, currency and the list's own copy of the raw. For raw -1 the
        // figures agree with the recipe's rate: 40 * 2.5 = 100.
        Ctx.PriceLists[kNewList].Rows[-3] = {300, 0, 1, Entry(-3, 88, 33)};
        MakeRecipe();
    }

    // Three lines at 10 % and 10 per tonne, on the old list but the last.
    void MakeRecipe()
    {
        // Replaces any earlier recipe, so tests that loop over cases call this again to start from
        // unchanged prices and lists.
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Prices().SetCurrencyRate(2, 2.5);
        Rcp->Header().SetHotRawListID(kOldList);
        for (int id : {-1, -2, -3}) {
            TRcpRaw* line = Rcp->AddIngredient(id, kOldList, 0);
            line->SetRawPrice(10);
            line->SetRawPct(10);
        }
        // Setting the list on a line only stores the ID; price and values stay until a reload is
        // asked for.
        Rcp->GetRawByID(-3)->SetHotRawListID(kOtherList);
    }

    // A price list's own copy of a raw with its dry matter and protein.
    TRaw* Entry(int rawID, double dryMatter, double protein)
    {
        auto raw = std::make_unique<TRaw>(Ctx.Raws());
        raw->SetID(rawID);
        raw->MarkSubObjectsLoaded();
        raw->RawQltList().GetByID(18)->SetValue(dryMatter);
        raw->RawQltList().GetByID(kProtein)->SetValue(protein);
        // Entries owns the raw while the list row keeps a plain pointer. Growth of the vector
        // moves the owning pointers, not the raws, so earlier rows stay valid.
        Entries.push_back(std::move(raw));
        return Entries.back().get();
    }
    // Reads the line's own copy of the nutrient, which a list can replace, and not the value of
    // the raw in the dictionary.
    double Protein(int rawID) { return Rcp->GetRawByID(rawID)->RcpRawQltList().GetByID(kProtein)->Value(); }

    std::vector<std::unique_ptr<TRaw>> Entries;
    TPriceListCountingContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(RcpPriceLists, SwitchingMovesOnlyTheLinesOfTheOldList)
{
    Rcp->Header().SetHotRawListID(kNewList);
    EXPECT_EQ(Rcp->Header().HotRawListID(), kNewList);
    EXPECT_EQ(Rcp->Header().HotRawListName(), QStringLiteral("New"));
    TRcpRaw* priced = Rcp->GetRawByID(-1);
    EXPECT_EQ(priced->HotRawListID(), kNewList);
    EXPECT_DOUBLE_EQ(priced->RawPrice(), 100) << "the list's price follows its price in currency";
    EXPECT_DOUBLE_EQ(priced->CurrencyPrice(), 40);
    EXPECT_DOUBLE_EQ(Protein(-1), 12) << "the values come from the list";
    TRcpRaw* unpriced = Rcp->GetRawByID(-2);
    EXPECT_EQ(unpriced->HotRawListID(), kNewList);
    EXPECT_DOUBLE_EQ(unpriced->RawPrice(), 0) << "a raw the list does not price loses its price";
    EXPECT_DOUBLE_EQ(Protein(-2), 20) << "and keeps its values";
    // The new list does price raw -3, at 300, so the unchanged 10 shows that the line was passed
    // over because of its list and not for want of a price.
    TRcpRaw* elsewhere = Rcp->GetRawByID(-3);
    EXPECT_EQ(elsewhere->HotRawListID(), kOtherList) << "a line on another list stays";
    EXPECT_DOUBLE_EQ(elsewhere->RawPrice(), 10);
}

TEST_F(RcpPriceLists, WithSeveralListsAllowedEveryLineMoves)
{
    // With this setting on, the line from the third list moves too, unlike in the test before.
    Ctx.RcpSettings.MultiplePriceLists = true;
    Rcp->Header().SetHotRawListID(kNewList);
    EXPECT_EQ(Rcp->GetRawByID(-3)->HotRawListID(), kNewList);
    EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-3)->RawPrice(), 300);
    EXPECT_DOUBLE_EQ(Protein(-3), 33);
}

TEST_F(RcpPriceLists, AnUnknownListIsOnlyStored)
{
    Rcp->Header().SetHotRawListID(99);
    EXPECT_EQ(Rcp->Header().HotRawListID(), 99);
    EXPECT_EQ(Rcp->Header().HotRawListName(), QStringLiteral("Old")) << "the name stays as it was";
    EXPECT_EQ(Rcp->GetRawByID(-1)->HotRawListID(), kOldList);
    EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-1)->RawPrice(), 10);
}

TEST_F(RcpPriceLists, ReloadingTouchesWhatItIsAskedFor)
{
    struct Case {
        TPriceRefreshType Type;
        double Price, Protein;
    };
    // Lines on several lists: each is reloaded from its own.
    Ctx.RcpSettings.MultiplePriceLists = true;
    // The untouched half keeps its initial 10: a price-only reload leaves the protein, and a
    // values-only reload leaves the price.
    for (const Case& c : {Case{prBoth, 100, 12}, Case{prPrice, 100, 10}, Case{prQlt, 10, 12}}) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        MakeRecipe();
        Rcp->GetRawByID(-1)->SetHotRawListID(kNewList);
        // The third argument names a list to move to; 0 means the lines stay on theirs. The second
        // restricts the reload to lines of that list.
        Rcp->Header().ReloadRawPriceAndQltFromItsPriceList(c.Type, kNewList, 0, false);
        EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-1)->RawPrice(), c.Price);
        EXPECT_DOUBLE_EQ(Protein(-1), c.Protein);
        EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-2)->RawPrice(), 10) << "lines of other lists are left alone";
    }
}

TEST_F(RcpPriceLists, ReloadingToANewListClearsWhatItDoesNotPrice)
{
    // Here the lists are given the other way round: no restriction to a source list, and a new
    // list as the target.
    Rcp->Header().ReloadRawPriceAndQltFromItsPriceList(prBoth, 0, kNewList, false);
    EXPECT_EQ(Rcp->Header().HotRawListID(), kNewList);
    TRcpRaw* unpriced = Rcp->GetRawByID(-2);
    // Stricter than switching in the header, where an unpriced line still joins the new list. Here
    // it leaves every list and falls back to currency 1 with both prices at 0.
    EXPECT_EQ(unpriced->HotRawListID(), 0);
    EXPECT_EQ(unpriced->CurrencyID(), 1);
    EXPECT_DOUBLE_EQ(unpriced->RawPrice(), 0);
    EXPECT_DOUBLE_EQ(unpriced->CurrencyPrice(), 0);
    EXPECT_EQ(Rcp->GetRawByID(-3)->HotRawListID(), kNewList) << "every line takes the recipe's one list";
    EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-3)->RawPrice(), 300);
    EXPECT_EQ(Rcp->GetRawByID(-1)->CurrencyID(), 2);
}

TEST_F(RcpPriceLists, ReloadingByDryMatterKeepsTheDryMatterAmount)
{
    Ctx.RcpSettings.MultiplePriceLists = true;
    TRcpRaw* line = Rcp->GetRawByID(-1);
    // Four digits keep the rounding of the amount small enough for the comparison below.
    line->SetRoundDigits(4);
    line->SetHotRawListID(kNewList);
    Rcp->Header().ReloadRawPriceAndQltFromItsPriceList(prQlt, kNewList, 0, true);
    // The line held 10 * 0.88 = 8.8 of dry matter. The list's raw has 90 %, so the amount becomes
    // 8.8 / 0.9, about 9.7778; the tolerance is half of the fourth decimal.
    EXPECT_NEAR(line->RawPct(), 8.8 / 0.9, 0.00005);
}

TEST_F(RcpPriceLists, AnOperationBringsThePriceListsUpToDateOnceForAllItsLookUps)
{
    // Both ways of changing the list, the plain switch and the reload, must keep to one operation.
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload);
        MakeRecipe();
        // Counting starts after the recipe is built, because its set-up goes through the header as
        // well.
        Ctx.ResetCounts();
        if (reload)
            Rcp->Header().ReloadRawPriceAndQltFromItsPriceList(prBoth, 0, kNewList, false);
        else
            Rcp->Header().SetHotRawListID(kNewList);
        EXPECT_EQ(Ctx.Operations, 1);
        EXPECT_GE(Ctx.Lookups, 3) << "the list's name and its lines";
        EXPECT_EQ(Ctx.LookupsOutside, 0);
        EXPECT_EQ(Ctx.Depth, 0) << "the operation has ended";
    }
}

TEST_F(RcpPriceLists, WithOneListReloadingPutsEveryLineOnTheRecipesList)
{
    // Puts one line on a list other than the recipe's while several lists are not allowed; the
    // reload has to bring it back.
    Rcp->GetRawByID(-1)->SetHotRawListID(kNewList);
    Rcp->Header().ReloadRawPriceAndQltFromItsPriceList(prPrice, 0, 0, false);
    EXPECT_EQ(Rcp->GetRawByID(-1)->HotRawListID(), kOldList);
    EXPECT_EQ(Rcp->GetRawByID(-3)->HotRawListID(), kOldList);
    EXPECT_DOUBLE_EQ(Rcp->GetRawByID(-1)->RawPrice(), 0) << "the old list prices nothing";
}

TEST(RcpHeaderSettings, AnUnknownStatusIsRefusedAndChangesNothing)
{
    TMemoryRcpContext ctx;
    // Status 25 lies between the known ones, so a mere range check would let it through.
    ctx.Statuses = {10, 30};
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->Header().SetRcpStatusID(30);
    // Status 30 makes the recipe read-only, yet the status setter still runs and checks its
    // argument.
    EXPECT_TRUE(rcp->Header().ReadOnly());
    try {
        rcp->Header().SetRcpStatusID(25);
        FAIL() << "status 25 was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("RCPStatus 25 dose not exist"));
    }
    EXPECT_EQ(rcp->Header().RcpStatusID(), 30);
}

TEST(RcpHeaderSettings, TheProductTypeNamesTheProcessingRowOfTheSheet)
{
    TMemoryRcpContext ctx;
    ctx.ProdTypes[5] = {QStringLiteral("Гранулирование"), 120};
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    TOVPItem* row = rcp->Prices().OVPCalculator().AddItem(oatValue);
    // The flag is what ties this row to the product type. The subtotal row has none.
    row->SetFlag(OVPFlags::SuppZatr);
    rcp->Prices().OVPCalculator().AddItem(oatSubTotal);
    rcp->Header().SetProdTypeID(5);
    EXPECT_EQ(row->Naming(), QStringLiteral("Гранулирование"));
    EXPECT_DOUBLE_EQ(row->Argument(), 120);
    // Imitates an edit by hand. Setting type 5 again must not bring 120 back over it.
    row->SetArgument(1);
    rcp->Header().SetProdTypeID(5);
    EXPECT_DOUBLE_EQ(row->Argument(), 1) << "the same type leaves the sheet alone";
    // Type 6 is not in the context, so there is no name or amount to write and the row keeps its
    // 1.
    rcp->Header().SetProdTypeID(6);
    EXPECT_EQ(rcp->Header().ProdTypeID(), 6) << "a type without processing is stored";
    EXPECT_DOUBLE_EQ(row->Argument(), 1);
}

TEST(RcpHeaderSettings, EconomicsAndTheProductsAttributes)
{
    TMemoryRcpContext ctx;
    TProd* prod = ctx.AddProd(500);
    prod->SetOKP(QStringLiteral("92 9600"));
    prod->SetProdKindID(3);
    prod->SetProdDestination(QStringLiteral("для несушек"));
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21, 500);
    EXPECT_EQ(rcp->Header().OKP(), QStringLiteral("92 9600"));
    EXPECT_EQ(rcp->Header().ProdKindID(), 3);
    // PROD_NAME returns what the product holds as its destination.
    EXPECT_EQ(rcp->Header().PROD_NAME(), QStringLiteral("для несушек"));
    // Product 0 means none, and the attributes taken from the product go back to empty and 0.
    rcp->Header().SetProdID(0);
    EXPECT_EQ(rcp->Header().OKP(), QString());
    EXPECT_EQ(rcp->Header().ProdKindID(), 0);

    int fired = 0;
    rcp->Events().OnIsEconomicsChange = [&] { ++fired; };
    rcp->Header().SetIsEconomics(true);
    // The second call changes nothing, so the event must not fire again.
    rcp->Header().SetIsEconomics(true);
    EXPECT_EQ(fired, 1);
    rcp->Header().SetEconomicData(QByteArray("sheet"));
    EXPECT_EQ(rcp->Header().EconomicData(), QByteArray("sheet"));
    // Storing the sheet also marks it as changed.
    EXPECT_TRUE(rcp->Header().EconomicDataChanged());
}

} // namespace
