#pragma once
// What the purchase plan (TProductionPlanModel) reads and writes of the
// database, as plain rows: the plan's recipes of a user with their planned
// quantities, the lines of those recipes with their loss coefficients, the
// stock on hand, the clients' requests and the rows of the client reports.
// A store in the database implements it (planning/storage); each call runs
// in a transaction of its own.

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TFbDatabase;

// One recipe of the plan (a row of mdsMain).
struct TPlanRecipeRow {
    int RcpID = 0;
    QString ProdTypeName, Comment, Strnum, ClientName;
    double ReqQnt = 0;          // the planned quantity of the whole period
    std::vector<double> Days;   // the planned quantity of each day of the period
    int HeadNumber = 0, DaysCount = 0; // rations: heads and days of feeding
    double FactQnt() const;     // the sum of the days
};

// One raw material (or nested document) the plan needs (a row of mdsResult).
struct TPlanRawRow {
    int RawID = 0;
    int DocID = 0;              // the nested document the row stands for, 0: none
    QString RawName, ExternalID;
    double InitQnt = 0;         // stock on hand at the start of the period
    double ReqQnt = 0;          // requirement of the period (without detail by days)
    std::vector<double> Days;   // requirement of each day
    double FactQnt() const;     // the sum of the days
    // Stock minus requirement (the days' sum with detail by days).
    double RemQnt(bool detailByDays) const { return InitQnt - (detailByDays ? FactQnt() : ReqQnt); }
    // The requirement of the days up to and including `day`.
    double CumulatedUpTo(int day) const;
};

// A client's request for a raw material.
struct TPlanClientRequest {
    int ID = 0;
    int RawID = 0, ClientID = 0, UserID = 0;
    double Qnt = 0;
    QDate ReqDate;
    QString RawName, ClientName;
};

// A row of the client reports: per raw material its stock, requirement and
// remainder (the label in ClientName, the value in Qnt), then what each
// client's recipes need of it (with losses) on each day.
struct TPlanClientReportRow {
    QString RawName, ClientName, Strnum;
    double Qnt = 0;
    QString ProdQnt; // the recipe's planned quantity, as text
    QDate XDate;
};

// Which recipes a plan is made of.
enum class TPlanKind {
    pkRecipes,       // the user's plan selection of a document type
    pkRacion,        // rations: the quantity is the ration's own, no detail by days
    pkRacionFeedPrg  // the rations of the selected ration programmes
};

struct TPlanScope {
    int DocType = 21;
    int UserID = -1;
    TPlanKind Kind = TPlanKind::pkRecipes;
};

// A planned quantity of a recipe on a day.
struct TPlanDayQnt {
    int RcpID = 0;
    QDate Day;
    double Qnt = 0;
};

// The plan's recipes in plan order and their planned days.
struct TPlanRecipesRead {
    std::vector<TPlanRecipeRow> Recipes;
    std::vector<TPlanDayQnt> Days;
};

// A line of a plan's recipe (concentrate and phytase lines and empty
// shares left out) with its raw's (or nested document's) name and key and
// the place the raw sorts at.
struct TPlanLineRead {
    int RcpID = 0, RawID = 0, DocID = 0;
    double Percent = 0;
    std::optional<double> Coeff; // the loss coefficient; none: no loss
    QString Name, ExternalID;
    int Sequence = 0;
};

// A client's request with its raw's key and the place the raw sorts at.
struct TPlanRequestRead {
    TPlanClientRequest Request;
    QString ExternalID;
    int RawSequence = 0;
};

// A row of the report procedure of the client reports.
struct TPlanReportRead {
    QString RawName, ClientName, Strnum;
    double Qnt = 0, ProdQnt = 0;
    QDate XDate; // invalid: none
    int RawID = 0, RcpID = 0;
};

class IProductionPlanStore {
public:
    virtual ~IProductionPlanStore() = default;

    // The database the store works on.
    virtual TFbDatabase* Database() const = 0;

    // Seeds the user's plan selection from the archive selection when the
    // user has none for the document type.
    virtual void SeedPlanSelection(int docType, int userID) = 0;
    // The plan's recipes (a ration, `racion`, with its own quantity, heads
    // and days of feeding) and, for a period, their quantities of its days.
    virtual TPlanRecipesRead PlanRecipes(const TPlanScope& scope, bool racion, const QDate& start,
                                         const QDate& end) = 0;
    virtual std::vector<TPlanLineRead> PlanLines(const TPlanScope& scope) = 0;
    // Every client request, by day, client and raw.
    virtual std::vector<TPlanRequestRead> ClientRequests() = 0;
    // The user's stock by (raw, nested document, 0: none).
    virtual std::map<std::pair<int, int>, double> Stock(int userID) = 0;

    // Writes the user's quantities (the days' only with a start) and stock
    // of the rows in one transaction. A total that cannot be inserted is
    // retried once after the key generator is brought level with the
    // table; the designations of the recipes that fail again are returned
    // (and only they are skipped).
    virtual QStringList WritePlan(int userID, const std::vector<TPlanRecipeRow>& recipes,
                                  const std::vector<TPlanRawRow>& raws, const QDate& start) = 0;
    // How many recipes of the type the user selected in the archive.
    virtual int ArchiveSelectionCount(int docType, int userID) = 0;
    // The plan selection becomes the archive selection.
    virtual void TakeArchiveSelection(int docType, int userID) = 0;
    // Deletes the user's quantities, stock and requests.
    virtual void CleanRemainders(int userID) = 0;
    // The user's stock becomes the quantities given by raw (0 is no row).
    virtual void ReplaceStock(int userID, const std::map<int, double>& stock) = 0;

    // The client requests, written at once; AddRequest returns the new id.
    virtual int AddRequest(int userID, int clientID, int rawID, double qnt, const QDate& day) = 0;
    virtual void UpdateRequest(int requestID, int clientID, int rawID, double qnt, const QDate& day) = 0;
    virtual void DeleteRequest(int requestID) = 0;

    // The report procedure's rows over the recipes (mode 0: the period's
    // totals, 1: by recipes and days, 2: by clients and days); nothing of
    // the call stays in the database.
    virtual std::vector<TPlanReportRead> ClientReport(const std::vector<int>& recipeIDs, int mode) = 0;
};
