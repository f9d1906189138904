/*
 * Declares a plan store whose single field is the database pointer, so selections, plan rows,
 * stock and client requests travel as arguments and results and nothing is cached between calls.
 * Callers obtain it from ProductionPlanStoreOf and work through the interface.
 */
#pragma once
// The purchase plan's rows in the database: each call in a read-committed
// transaction of its own.
//
//   TProductionPlanModel plan(ProductionPlanStoreOf(db), {21, userID});

#include "planning/ProductionPlanStore.h"

#include <memory>

class TFbTransaction;

class TDbProductionPlanStore : public IProductionPlanStore {
public:
    // The pointer is kept but not owned: the class deletes nothing, so the database must outlive
    // the store.
    explicit TDbProductionPlanStore(TFbDatabase* db) : FDb(db) {}

    TFbDatabase* Database() const override { return FDb; }
    void SeedPlanSelection(int docType, int userID) override;
    TPlanRecipesRead PlanRecipes(const TPlanScope& scope, bool racion, const QDate& start, const QDate& end) override;
    std::vector<TPlanLineRead> PlanLines(const TPlanScope& scope) override;
    std::vector<TPlanRequestRead> ClientRequests() override;
    std::map<std::pair<int, int>, double> Stock(int userID) override;
    QStringList WritePlan(int userID, const std::vector<TPlanRecipeRow>& recipes, const std::vector<TPlanRawRow>& raws,
                          const QDate& start) override;
    int ArchiveSelectionCount(int docType, int userID) override;
    void TakeArchiveSelection(int docType, int userID) override;
    void CleanRemainders(int userID) override;
    void ReplaceStock(int userID, const std::map<int, double>& stock) override;
    int AddRequest(int userID, int clientID, int rawID, double qnt, const QDate& day) override;
    void UpdateRequest(int requestID, int clientID, int rawID, double qnt, const QDate& day) override;
    void DeleteRequest(int requestID) override;
    std::vector<TPlanReportRead> ClientReport(const std::vector<int>& recipeIDs, int mode) override;

private:
    // Takes its transaction from the caller, so the inserted row is committed or rolled back
    // together with whatever else runs in it.
    void InsertTotal(TFbTransaction& tran, int userID, const TPlanRecipeRow& row);
    void ResyncGenerator();

    TFbDatabase* FDb;
};

// The caller owns the returned store, but not the database behind it.
std::unique_ptr<IProductionPlanStore> ProductionPlanStoreOf(TFbDatabase* db);
