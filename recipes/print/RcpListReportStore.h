#pragma once
// What the reports over a set of recipes (TAbstRcpListDM) read of the
// database. A report is one run: its reads share a transaction of their
// own, and the run's end takes that transaction back, so that the id list
// a run writes (the recipes it reports on, under an issue number of its
// own) is never committed and runs of several users never meet. The tables
// are filled with the columns the database gives (closed and filled again).

#include "platform/base/DateTime.h"

#include <QString>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class TMemTableEh;

// The arguments of the raw-consumption procedures.
struct TRawReportArgs {
    TDateTime Start = 0;
    TDateTime Finish = 0;
    int SA = 0;              // 1: production counted (the storage accounting)
    int DocType = 21;
    int Digits = 3;
    int SingleRawOutput = 0; // 1: a raw once, whatever its prices
};

// A cell of a recipe: (recipe, raw or nutrient, value, rounding digits).
using TRecipeCell = std::tuple<int, int, double, int>;

class IRcpListReportRun {
public:
    virtual ~IRcpListReportRun() = default;

    // ---- The id list of the run (numbered at the first fill)
    // The recipes given.
    virtual void ListRecipes(const std::vector<int>& rcpIDs) = 0;
    // The period's recipes of the type: made in it, or (`produced`) those
    // produced in it.
    virtual void ListPeriod(int docType, TDateTime start, TDateTime finish, bool produced) = 0;
    // How many recipes of the list are no longer in the archive.
    virtual int ListedButGone() = 0;

    // ---- Raw consumption over the list
    // The procedure of the kind (its suffix: "out_raw", "raw_by_prod", ...).
    virtual void RawReport(const QString& suffix, const TRawReportArgs& args, TMemTableEh& into) = 0;
    // The columns of a cross report: the products with their tonnes
    // (`byProducts`) or the recipes, as produced in production mode.
    virtual void RawReportColumns(bool byProducts, const TRawReportArgs& args, TMemTableEh& into) = 0;
    // Its rows: the raws of the list, no summary rows.
    virtual void RawReportRaws(const TRawReportArgs& args, TMemTableEh& into) = 0;

    // ---- The brigade's production records of a period
    // Per unit and day its quantity and the quantity up to then.
    virtual void BrigadeCells(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) = 0;
    // The days and the units the brigade produced on.
    virtual void BrigadeDays(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) = 0;
    virtual void BrigadeUnits(TDateTime start, TDateTime finish, int brigade, TMemTableEh& into) = 0;

    // ---- The commercial proposal over the list
    // The recipes still there (DOC_ID, STRNUM, RCP_NAME).
    virtual void ProposalRecipes(TMemTableEh& into) = 0;
    // The raws of the compositions (RAW_ID, RAW_NAME, SEQ).
    virtual void ProposalRaws(TMemTableEh& into) = 0;
    // The printable nutrients (QLT_ID, QLT_SHORT_NAME, MEASURE_NAME, SEQ),
    // the trace elements or the others.
    virtual void ProposalNutrients(bool traceElements, TMemTableEh& into) = 0;
    // The recipes' shares of their raws, their nutrient values, their
    // prices without VAT (recipe, price).
    virtual std::vector<TRecipeCell> ProposalShares() = 0;
    virtual std::vector<TRecipeCell> ProposalNutrientValues() = 0;
    virtual std::vector<std::pair<int, double>> ProposalPrices() = 0;

    // ---- A programme beside the programme it is based on
    // Its recipes with their base recipes (none: the programme is based on no other).
    virtual void ComparisonRecipes(int feedPrgID, TMemTableEh& into) = 0;
    virtual void ComparisonRaws(int feedPrgID, TMemTableEh& into) = 0;
    // The shares of the recipes and of their base recipes: (recipe, raw, share).
    virtual std::vector<std::tuple<int, int, double>> ComparisonShares(int feedPrgID) = 0;

    // ---- The users' actions
    // The current user's marked recipes of the type.
    virtual void MarkedRecipes(int docType, TMemTableEh& into) = 0;
    // The event-log entries that name the recipe (by its designation, in
    // quotes, or by its id).
    virtual void UserActions(const QString& strnum, int rcpID, TMemTableEh& into) = 0;
};

class IRcpListReportStore {
public:
    virtual ~IRcpListReportStore() = default;
    virtual std::unique_ptr<IRcpListReportRun> BeginRun() = 0;
};
