#pragma once
// TProductionPlanModel: the purchase plan of one program user for one
// document type, the model behind TfmProductionPlan. It holds the plan's
// recipes with their planned quantities (one total for the period or one
// per day), the raw materials they need with the stock on hand, and the
// raw-material requests of clients; it computes what each raw material is
// needed (share × quantity × loss coefficient) and what remains of the
// stock, and writes the user's quantities and stock back in one
// transaction.
//
//   TProductionPlanModel plan(ProductionPlanStoreOf(db), {21, userID});
//   plan.Open(start, end, true);          // the recipes of the user's plan
//   plan.SetDayQnt(0, 1, 40);             // recipe 0, second day, 40 t
//   plan.CalcRequirements();
//   plan.Raws()[i].FactQnt();             // what raw i needs over the period
//   plan.SavePlan();
//
// The model shows nothing: failures are raised (EProductionPlan) with the
// program's own words, and questions are the window's.

#include "planning/ProductionPlanStore.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TFbDatabase;

PABULON_EXCEPTION_CLASS(EProductionPlan, Exception)

class TProductionPlanModel {
public:
    // The plan reads and writes through the store it is given.
    TProductionPlanModel(std::unique_ptr<IProductionPlanStore> store, TPlanScope scope);
    ~TProductionPlanModel();
    TProductionPlanModel(const TProductionPlanModel&) = delete;
    TProductionPlanModel& operator=(const TProductionPlanModel&) = delete;

    const TPlanScope& Scope() const { return FScope; }
    bool IsRacion() const { return FScope.DocType == 24 || FScope.Kind != TPlanKind::pkRecipes; }

    // ---- Period and days
    QDate StartDate() const { return FStart; }
    QDate EndDate() const { return FEnd; }
    bool DetailByDays() const { return FDetailByDays; }
    // Whole days between start and end (the period has one day more); an
    // end before the start gives no day.
    int WorkDaysBetween() const;
    int DayCount() const;
    QDate Day(int index) const { return FStart.addDays(index); }
    int DayIndex(const QDate& day) const; // -1 outside the period
    // A period of more than 31 days between start and end needs the user's consent.
    static bool IsLongPeriod(const QDate& start, const QDate& end);
    // The default period: the first day of the month of `today` and 30 days after.
    static void DefaultPeriod(const QDate& today, QDate& start, QDate& end);

    // ---- Opening and reading
    // Seeds the plan selection from the archive selection when the user has
    // none for the document type, then reads the plan for the period.
    void Open(const QDate& start, const QDate& end, bool detailByDays);
    // Writes the plan, then reads it again for the new period (an end
    // before the start is refused, nothing changed).
    void ChangePeriod(const QDate& start, const QDate& end);
    void SetDetailByDays(bool on);
    // Reads the recipes with their stored quantities, the raw list with the
    // stock and the client requests; the requirement stays 0 until CalcRequirements.
    void LoadPlanData();
    void CalcRequirements();
    // K × S × Q: the quantity of raw `rawID` that `qnt` of recipe `rcpID` needs.
    double GetRawRequirement(int rawID, int rcpID, double qnt) const;

    const std::vector<TPlanRecipeRow>& Recipes() const { return FRecipes; }
    const std::vector<TPlanRawRow>& Raws() const { return FRaws; }
    const std::vector<TPlanClientRequest>& Requests() const { return FRequests; }
    int FindRaw(int rawID, int docID = 0) const;

    // ---- Edits (in memory until SavePlan)
    void SetReqQnt(int recipeRow, double qnt);
    void SetDayQnt(int recipeRow, int day, double qnt);
    // Stock of a raw row; a negative stock is refused.
    void SetInitQnt(int rawRow, double qnt);

    // ---- Writing
    // The user's quantities and stock in one transaction. A total that
    // cannot be inserted is retried once after the generator is brought
    // level with the table; rows that fail again are named in the result
    // (and only they are skipped).
    QStringList SavePlan();
    // Replaces the plan selection with the archive selection; false (and
    // nothing changed) when the archive holds no selected recipe.
    bool LoadSelRecipes();
    // Deletes the current user's quantities, stock and requests (those of
    // other users stay) and reads the plan again.
    void CleanRemainders();
    // Replaces the user's whole stock (raw id, nested document, quantity)
    // in one transaction and reads the plan again.
    void ReplaceStock(const std::vector<std::pair<int, double>>& rawStock);

    // ---- Client requests (written at once)
    int AddRequest(int clientID, int rawID, double qnt, const QDate& day);
    void UpdateRequest(int requestID, int clientID, int rawID, double qnt, const QDate& day);
    void DeleteRequest(int requestID);

    // The rows of "Отчет по клиентам" (byRecipes false: the recipes of a
    // client summed by day) and "Отчет по клиентам и рецептам", after the
    // plan is written and computed; grouped by raw material.
    std::vector<TPlanClientReportRow> ClientReportRows(bool byRecipes);

    // The ids of the plan's recipes, in plan order.
    std::vector<int> RecipeIDs() const;
    // The database the plan is kept in (the enterprise's name and the raw
    // keys of the remainder file are read there).
    TFbDatabase* Database() const { return FStore->Database(); }

private:
    struct TLine {
        double Percent = 0;
        double Coeff = 1;
    };
    void ReadRecipes();
    void ReadLines();
    void ReadRaws();
    void ReadRequests();
    void SizeDays();

    std::unique_ptr<IProductionPlanStore> FStore;
    TPlanScope FScope;
    QDate FStart, FEnd;
    bool FDetailByDays = true;
    std::vector<TPlanRecipeRow> FRecipes;
    std::vector<TPlanRawRow> FRaws;
    std::vector<TPlanClientRequest> FRequests;
    std::map<std::pair<int, int>, TLine> FLines; // (raw, recipe) -> line
    std::map<int, double> FRacionVolumes;       // ration -> kg per head and day
};
