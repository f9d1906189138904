// The selling-price sheets and the loss coefficient of a compound feed set
// up through the windows lent to the recipes: what the window is opened
// with, nothing kept when it is cancelled, one undo entry when accepted.
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpPriceSetup.h"

#include <gtest/gtest.h>

namespace {

// A window that adds a row of 100 to the sheet and answers as told.
class TSheetViews : public IRcpViews {
public:
    void ShowQltBalanceChart(TAbstRcpData&, const QString&) override {}
    void ShowMixedFeedChart(TAbstRcpData&, const QString&, bool, int) override {}
    void ShowComments(int, const QString&) override {}
    // The setup is recorded and the row added before the answer is given, so even a cancelled
    // window leaves a changed sheet behind for the caller to deal with.
    bool EditOVPSheet(const TOVPSheetSetup& setup) override
    {
        Seen.push_back(setup);
        setup.Calculator->AddItem(oatValue)->SetArgument(100);
        return Accept;
    }
    bool EditRawCoeffLoss(TAbstRcpData&, int rawID) override
    {
        CoeffLossRaw = rawID;
        return Accept;
    }
    bool Accept = true;
    std::vector<TOVPSheetSetup> Seen;
    int CoeffLossRaw = 0;
};

// Views() answers null until ViewsGiven is set, which lets a test take the windows away in the
// middle of its run.
struct TViewsContext : TMemoryRcpContext {
    IRcpViews* Views() override { return ViewsGiven; }
    IRcpViews* ViewsGiven = nullptr;
};

// Rcp is declared last and so is destroyed first, while the context, the windows and the history
// it was given still exist.
class RcpPriceSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.AddRaw(-1, {{18, 88}});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(RcpIDs::DocRcp);
        TRcpRaw* line = Rcp->AddIngredient(-1, 0, 0);
        line->SetRawPrice(200);
        line->SetRawPct(100);
        // Two different template numbers, so that a setup opened with the other sheet's template
        // fails the comparison.
        Rcp->Doc().OVPAlgTemplateID = 5;
        Rcp->Doc().ConcOVPAlgTemplateID = 6;
        // Attached only once the line is built, so the history starts without entries from the
        // preparation.
        Rcp->Calc().SetUndoRedoMgr(&History);
        Ctx.ViewsGiven = &Views;
    }
    TViewsContext Ctx;
    TSheetViews Views;
    TUndoRedoMgr History;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(RcpPriceSetup, AnAcceptedSheetIsOneUndoEntryOfTheWholeRecipe)
{
    // Default arguments do not apply through a function pointer, so the table's calls pass all
    // three arguments, with an empty {} as the last.
    struct C {
        const char* Name;
        bool (*Setup)(TMixedFeedRcpData&, TMultiobjectUndoRedoItem**, TUndoRedoProc);
        int DocType, TemplateID;
        const char* Description;
    };
    const C cases[] = {{"recipe", SetupOVPAlg, RcpIDs::DocRcp, 5, "Изменение алгоритма расчета цены"},
                       {"concentrate", SetupConcOVPAlg, RcpIDs::DocConcentrate, 6, "Изменение алгоритма расчета цены концентрата"}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        TOVPCalculator* sheet =
            c.DocType == RcpIDs::DocRcp ? &Rcp->Prices().OVPCalculator() : Rcp->Prices().ConcOVPCalculator();
        ASSERT_TRUE(sheet);
        const int rows = sheet->Count();
        // Taken before the window runs, as the expected price is the one the sheet is opened with:
        // the raw cost of the whole recipe or that within the concentrate.
        const double inPrice = c.DocType == RcpIDs::DocRcp ? Rcp->RawCost() : Rcp->Sums().RawCostInConc();
        Views.Seen.clear();
        TMultiobjectUndoRedoItem* item = nullptr;
        ASSERT_TRUE(c.Setup(*Rcp, &item, {}));
        ASSERT_EQ(Views.Seen.size(), 1u);
        EXPECT_EQ(Views.Seen[0].DocTypeID, c.DocType);
        EXPECT_EQ(Views.Seen[0].TemplateID, c.TemplateID);
        EXPECT_EQ(Views.Seen[0].Rcp, Rcp.get());
        EXPECT_EQ(Views.Seen[0].Calculator, sheet);
        EXPECT_DOUBLE_EQ(Views.Seen[0].InPrice, inPrice);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Description(), QString::fromUtf8(c.Description));
        EXPECT_EQ(item->PropertyTag(), 53);
        EXPECT_EQ(item->Count(), 1);
        EXPECT_EQ(item->IDs(0), Rcp->RcpID());
        // The returned item is the very entry the history holds, so the test must not delete it.
        EXPECT_EQ(History.CurrentItem(), item);
        EXPECT_EQ(sheet->Count(), rows + 1);

        History.Undo();
        // The sheet is fetched again after each undo and redo: the entry covers the whole recipe,
        // so the earlier pointer need not still be the recipe's sheet.
        sheet = c.DocType == RcpIDs::DocRcp ? &Rcp->Prices().OVPCalculator() : Rcp->Prices().ConcOVPCalculator();
        EXPECT_EQ(sheet->Count(), rows) << "the recipe as it was";
        History.Redo();
        sheet = c.DocType == RcpIDs::DocRcp ? &Rcp->Prices().OVPCalculator() : Rcp->Prices().ConcOVPCalculator();
        EXPECT_EQ(sheet->Count(), rows + 1);
    }
}

TEST_F(RcpPriceSetup, ACancelledOrMissingWindowRecordsNothing)
{
    Views.Accept = false;
    // A non-null junk address shows that a cancelled setup itself writes null to the output. It
    // must never be dereferenced.
    TMultiobjectUndoRedoItem* item = reinterpret_cast<TMultiobjectUndoRedoItem*>(1);
    EXPECT_FALSE(SetupOVPAlg(*Rcp, &item));
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(History.Count(), 0);
    // The raw's id is -1, so 0 can only mean that the handler was not called.
    int heard = 0;
    Rcp->OnRawCoeffLossChnage = [&](int rawID) { heard = rawID; };
    EXPECT_FALSE(SetupRawCoeffLoss(*Rcp, -1));
    EXPECT_EQ(Views.CoeffLossRaw, -1);
    EXPECT_EQ(heard, 0);

    Views.Accept = true;
    EXPECT_TRUE(SetupRawCoeffLoss(*Rcp, -1));
    EXPECT_EQ(heard, -1) << "the editing module hears of an accepted coefficient";

    // Accept is still true here, so the refusals below come from the absent windows alone.
    Ctx.ViewsGiven = nullptr;
    EXPECT_FALSE(SetupOVPAlg(*Rcp));
    EXPECT_FALSE(SetupRawCoeffLoss(*Rcp, -1));
}

} // namespace
