// The purchase plan over a store in memory: what it reads comes from its
// store's rows (the lines sorted by their raws' place, a requested raw the
// recipes do not need on a row of its own, the days of the period only),
// what it writes is what the user typed, and a refused stock reaches no
// store.
#include "planning/ProductionPlanModel.h"

#include <gtest/gtest.h>

namespace {

// A plan store without a database. Its reading methods return the same fixed rows whatever scope
// or period they are given, so any filtering, sorting or merging seen in the tests is the model's
// work. The writing methods that the tests look at keep their arguments for inspection.
class TMemoryPlanStore : public IProductionPlanStore {
public:
    TFbDatabase* Database() const override { return nullptr; }
    void SeedPlanSelection(int, int) override { ++Seeds; }
    TPlanRecipesRead PlanRecipes(const TPlanScope&, bool, const QDate&, const QDate&) override
    {
        TPlanRecipesRead read;
        for (const int id : {11, 12}) {
            TPlanRecipeRow row;
            row.RcpID = id;
            row.Strnum = QStringLiteral("R%1").arg(id);
            read.Recipes.push_back(row);
        }
        // One day lies in the period the tests open, 2 December, and one falls just before it. The
        // 99 is there to be dropped, and would stand out in any sum that took it in.
        read.Days = {{11, QDate(2026, 12, 2), 10}, {12, QDate(2026, 11, 30), 99}};
        return read;
    }
    // The rows come in the wrong order on purpose: their last field, the place, reads 20, 20, 10,
    // so an unsorted plan would show wheat first. Lines without a loss coefficient carry nullopt.
    std::vector<TPlanLineRead> PlanLines(const TPlanScope&) override
    {
        // Wheat after maize by their places; wheat loses 2 % in recipe 11.
        return {{11, -5, 0, 50, 1.02, QStringLiteral("Пшеница"), QStringLiteral("W"), 20},
                {12, -5, 0, 25, std::nullopt, QStringLiteral("Пшеница"), QStringLiteral("W"), 20},
                {11, -6, 0, 50, std::nullopt, QStringLiteral("Кукуруза"), QStringLiteral("M"), 10}};
    }
    std::vector<TPlanRequestRead> ClientRequests() override
    {
        TPlanRequestRead salt;
        // Raw -7 appears in none of the recipe lines, so the plan has to make a row for this
        // request of 2 on 3 December.
        salt.Request = {1, -7, 3, -1, 2, QDate(2026, 12, 3), QStringLiteral("Соль"), QStringLiteral("Клиент")};
        salt.ExternalID = QStringLiteral("S");
        return {salt};
    }
    std::map<std::pair<int, int>, double> Stock(int) override { return {{{-5, 0}, 4}}; }
    // Keeps copies of the plan as it was handed over. The empty list returned is what SavePlan
    // passes on as having nothing to report.
    QStringList WritePlan(int userID, const std::vector<TPlanRecipeRow>& recipes, const std::vector<TPlanRawRow>& raws,
                          const QDate& start) override
    {
        WrittenUser = userID;
        WrittenRecipes = recipes;
        WrittenRaws = raws;
        WrittenStart = start;
        return {};
    }
    int ArchiveSelectionCount(int, int) override { return 0; }
    void TakeArchiveSelection(int, int) override {}
    void CleanRemainders(int) override {}
    // Each call adds an entry, so the tests can tell that no call was made from a call with an
    // empty stock.
    void ReplaceStock(int, const std::map<int, double>& stock) override { Replaced.push_back(stock); }
    int AddRequest(int, int, int, double, const QDate&) override { return 0; }
    void UpdateRequest(int, int, int, double, const QDate&) override {}
    void DeleteRequest(int) override {}
    std::vector<TPlanReportRead> ClientReport(const std::vector<int>&, int) override { return {}; }

    int Seeds = 0;
    int WrittenUser = 0;
    std::vector<TPlanRecipeRow> WrittenRecipes;
    std::vector<TPlanRawRow> WrittenRaws;
    QDate WrittenStart;
    std::vector<std::map<int, double>> Replaced;
};

struct PlanOverAStore : ::testing::Test {
    PlanOverAStore()
    {
        auto store = std::make_unique<TMemoryPlanStore>();
        // The plain pointer is taken before the store is moved into the model. The model owns the
        // store from then on, so Store may be used only while Plan exists.
        Store = store.get();
        Plan = std::make_unique<TProductionPlanModel>(std::move(store), TPlanScope{21, 8});
        Plan->Open(QDate(2026, 12, 1), QDate(2026, 12, 5), true);
    }
    TMemoryPlanStore* Store = nullptr;
    std::unique_ptr<TProductionPlanModel> Plan;
};

TEST_F(PlanOverAStore, ThePlanIsMadeOfItsStoresRows)
{
    EXPECT_EQ(Store->Seeds, 1);
    EXPECT_EQ(Plan->RecipeIDs(), (std::vector<int>{11, 12}));
    // 1 to 5 December with both ends counted; day indexes below run from 0 to 4.
    ASSERT_EQ(Plan->Recipes()[0].Days.size(), 5u);
    EXPECT_EQ(Plan->Recipes()[0].Days[1], 10) << "the second day";
    EXPECT_EQ(Plan->Recipes()[1].FactQnt(), 0) << "a day before the period is no day of it";
    std::vector<std::pair<int, QString>> raws;
    for (const TPlanRawRow& r : Plan->Raws())
        raws.emplace_back(r.RawID, r.ExternalID);
    // Maize has place 10 and wheat 20, so maize leads although its line was read last. Salt, known
    // from the request only, follows the raws of the recipes.
    EXPECT_EQ(raws, (std::vector<std::pair<int, QString>>{{-6, QStringLiteral("M")}, {-5, QStringLiteral("W")},
                                                          {-7, QStringLiteral("S")}}));
    const TPlanRawRow& wheat = Plan->Raws()[static_cast<size_t>(Plan->FindRaw(-5))];
    EXPECT_EQ(wheat.InitQnt, 4);
    // Recipe 11 alone adds to this day: 10 × 0.5 × 1.02 = 5.1. Recipe 12 uses wheat too, but its
    // only quantity lies outside the period.
    EXPECT_NEAR(wheat.Days[1], 10 * 0.5 * 1.02, 1e-12) << "share × quantity × losses";
    EXPECT_EQ(Plan->Raws()[2].Days[2], 2) << "the client's request on its day";
}

TEST_F(PlanOverAStore, WhatIsWrittenIsWhatTheUserTyped)
{
    // The second recipe gets 7 on the last day, 5 December, and maize gets a stock it did not have
    // in the store.
    Plan->SetDayQnt(1, 4, 7);
    Plan->SetInitQnt(Plan->FindRaw(-6), 3);
    EXPECT_TRUE(Plan->SavePlan().isEmpty());
    EXPECT_EQ(Store->WrittenUser, 8);
    EXPECT_EQ(Store->WrittenStart, QDate(2026, 12, 1));
    ASSERT_EQ(Store->WrittenRecipes.size(), 2u);
    // The store receives one number per day of the period, zeros included, and the 99 from before
    // the period is not among them.
    EXPECT_EQ(Store->WrittenRecipes[1].Days, (std::vector<double>{0, 0, 0, 0, 7}));
    // The index comes from the plan and is used on the written rows, which works because the raws
    // are handed over in the plan's order.
    EXPECT_EQ(Store->WrittenRaws[static_cast<size_t>(Plan->FindRaw(-6))].InitQnt, 3);
}

TEST_F(PlanOverAStore, ARefusedStockReachesNoStore)
{
    // The first item is good and the second is negative. The whole stock is refused before the
    // store is called, so the good item does not get through either.
    EXPECT_THROW(Plan->ReplaceStock({{-5, 2}, {-6, -1}}), EProductionPlan);
    EXPECT_TRUE(Store->Replaced.empty());
    // 2 + 1.5 = 3.5 reaches the store in a single call with a single entry.
    Plan->ReplaceStock({{-5, 2}, {-5, 1.5}});
    EXPECT_EQ(Store->Replaced, (std::vector<std::map<int, double>>{{{-5, 3.5}}})) << "items of one raw are summed";
}

} // namespace
