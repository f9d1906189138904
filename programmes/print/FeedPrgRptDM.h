#pragma once
// TFeedPrgRptDM: the report of a loaded feed programme. It fills the tables
// its templates read from the programme's recipes as they hold them and
// prepares the document section by section: the header with the recipes'
// quantities and costs, the composition of every recipe with its totals,
// their nutrients, trace nutrients and nested ingredients, the selling-price
// build-up when the settings ask for it, the economic worksheet when there
// is one, the concentrate's section (a header, its composition and trace
// nutrients) when some recipe has one, the premixes the recipes use with
// their nutrients, and the footer with the signatures of the client's and
// the enterprise's responsible employees. A ration programme prints its own
// header and composition: the costs per head and day, the heads, the days
// and the amounts per head, per herd and day and over the programme.
//
//   TFeedPrgRptDM report(dm, env);
//   report.MakeReport(TFeedPrgRptDM::frtFull, &sheet);   // ERcpPrintRefused: nothing shown
//
// The module shows nothing: a programme that cannot be printed and a
// missing template are raised, and the caller shows the message.

#include "platform/dataset/MemTable.h"
#include "recipes/print/RcpPrintEnv.h"

#include "dictionaries/reference/ClientInfo.h"

#include <QStringList>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

class TMixedFeedRcpData;
class TSheetDocument;
class TMultiBlendDM;
class TRcpRaw;

class TFeedPrgRptDM {
public:
    // The kinds of the programme report.
    enum TReportType { frtFull = 0, frtConcCommPropos = 1, frtPrgCommPropos = 2 };

    TFeedPrgRptDM(TMultiBlendDM& dm, TRcpPrintEnv env);

    // Builds the tables and shows the document. A programme holding a recipe
    // that is not calculated is refused (but the concentrate's proposal,
    // which reads no results), as is a programme without recipes. The
    // economic worksheet, when given, prints its visible rows.
    void MakeReport(int reportType, const TSheetDocument* economic = nullptr);

    // ---- The builders (the tests read what they make)
    void BuildTables(int reportType, const TSheetDocument* economic = nullptr);
    // The trace nutrients of the recipes (in their concentrates).
    void BuildRptBAVAndNestedData(bool fromConcentrate);
    void BuildRptOvpData();
    // The worksheet's visible rows from the fourth: a name, the total and a
    // value per recipe; the first row without a name ends them. None: empty.
    void BuildRptEconomicData(const TSheetDocument* sheet);
    void BuildRptPremixData();
    // The values the templates ask of the programme ("ProgramCost", ...).
    bool GetValue(const QString& name, QVariant& value) const;
    // The functions the templates call ("RCPRAWTOTAL", ...), by upper-case name.
    bool CalcReportFunction(const QString& name, const QVariantList& args, QVariant& result) const;
    // Over the printed lines of a recipe (none: 0): the cost in a tonne of
    // the feed of its lines in (out of) the concentrate, the sum of shares.
    double SumRptRawCost(const TMixedFeedRcpData* rcp, bool concentrated) const;
    double SumRptRawPercent(const TMixedFeedRcpData* rcp) const;

    // ---- Tables, one row per recipe, per recipe line and per nutrient
    TMemTableEh mdsRcpNamesForRpt{QStringLiteral("mdsRcpNamesForRpt")};
    TMemTableEh mdsRcpSummary{QStringLiteral("mdsRcpSummary")};
    TMemTableEh mdsRcpRaw{QStringLiteral("mdsRcpRaw")};
    TMemTableEh mdsConcentrate{QStringLiteral("mdsConcentrate")};
    TMemTableEh mdsRcpQlt{QStringLiteral("mdsRcpQlt")};
    // The printed lines and nutrients across the recipes: a row per raw
    // (nutrient) with its cells RCP<id>_<field> per recipe, for the column
    // a template prints per recipe.
    TMemTableEh mdsMultiBlendRptData{QStringLiteral("mdsMultiBlendRptData")};
    TMemTableEh mdsRcpQltRptData{QStringLiteral("mdsRcpQltRptData")};
    TMemTableEh mdsEmployees{QStringLiteral("fdsEmp")};
    // Trace nutrients and nested ingredients, a row per recipe and one of them.
    TMemTableEh mdsBAVRpt{QStringLiteral("mdsBAVRpt")};
    TMemTableEh mdsNestedIngridients{QStringLiteral("mdsNestedIngridients")};
    // The same across the recipes, a column per recipe.
    TMemTableEh mdsBAVByRcp{QStringLiteral("mdsBAVByRcp")};
    TMemTableEh mdsNestedByRcp{QStringLiteral("mdsNestedByRcp")};
    // The concentrate's raws across the recipes that have one (a column
    // each: the recipes of mdsConcRcps), as mdsConcentrate holds them recipe by recipe.
    TMemTableEh mdsConcByRcp{QStringLiteral("mdsConcByRcp")};
    TMemTableEh mdsConcRcps{QStringLiteral("mdsConcRcps")};
    // The selling-price build-up: a row per line with the programme's
    // total and RCP<id>_OVP per recipe, and a row per recipe and line.
    TMemTableEh mdsRcpOvpRptData{QStringLiteral("mdsRcpOvpRptData")};
    TMemTableEh mdsRcpOvpValues{QStringLiteral("mdsRcpOvpValues")};
    // The economic worksheet: a row per sheet row with its total and the
    // recipes' values as RCP_<id>, as the sheet shows them.
    TMemTableEh mdsRptEconomic{QStringLiteral("mdsRptEconomic")};
    // The premixes the recipes use (one row each, by the first recipe that
    // has it) and their nutrients: a row per premix and nutrient, and a row
    // per nutrient with VALUE_<premix raw id> (a column per premix).
    TMemTableEh mdsPremix{QStringLiteral("mdsPremix")};
    TMemTableEh mdsPremixContainment{QStringLiteral("mdsPremixContainment")};
    TMemTableEh mdsPremixQltRows{QStringLiteral("mdsPremixQltRows")};
    TMemTableEh mdsPremixQlt{QStringLiteral("mdsPremixQlt")};

private:
    // The table anew with the fields `fields` adds, empty and open.
    static void Rebuild(TMemTableEh& table, const std::function<void(TMemTableEh&)>& fields);
    void BuildSummary();
    void BuildRaw(int reportType);
    void BuildQlt();
    void BuildEmployees();
    // `to` anew from the rows of `from` (one per recipe and key): a row per
    // key in the order keys are first met, its `heads` from that first row,
    // then for every recipe in programme order its `cells` as RCP<id>_<cell>;
    // the rows ordered by the head `orderBy` (when given), ties as met.
    void BuildAcrossRecipes(TMemTableEh& from, TMemTableEh& to, const QStringList& keys, const QStringList& heads,
                            const QStringList& cells, const QString& orderBy = {}) const;
    // The cell of a recipe (by the id a template hands in) in the current
    // row of a table built across the recipes; empty for another id.
    static QVariant CellOf(const TMemTableEh& table, const QVariant& rcpID, const char* cell);
    // A number of such a cell (named by the template) in the pattern of
    // FormatFloat; empty for an empty cell.
    static QString NumberCellOf(const TMemTableEh& table, const QVariant& rcpID, const QVariant& cell,
                                const QVariant& pattern);
    // The sum of a field of a recipe's printed lines (in the concentrate or
    // all of them), in the pattern.
    QString SumOf(bool concentrate, const QVariant& rcpID, const QVariant& field, const QVariant& pattern) const;
    void BuildConcentrateAcross();
    void SetupReportVariables(IRcpReport& report) const;
    // The cards of the active recipe's enterprise and client.
    void LoadEntprsAndClient();
    // The recipe of an id the templates hand in (0 and unknown ids: none).
    const TMixedFeedRcpData* RcpOf(const QVariant& id) const;
    QString ShareText(const TMixedFeedRcpData& rcp, const TRcpRaw& line) const;
    void CheckPrintable(int reportType) const;
    double ProgramCost() const;
    // The recipe's tonnes in the programme.
    double RcpTonnes(const TMixedFeedRcpData& rcp) const;
    QString RcpNumber(const TMixedFeedRcpData& rcp) const;
    // The raw's report name, with the crude protein when the settings ask for it.
    QString RawName(const TRcpRaw& line, bool fullNames) const;
    std::vector<TRcpReportDataSet> DataSets();

    TMultiBlendDM& FDM;
    TRcpPrintEnv FEnv;
    bool FCommercial = false;
    // The sums of each recipe's printed lines (the report functions read
    // them while the report walks the lines).
    struct TRawSums {
        double Pct = 0;
        double Cost[2] = {0, 0};
        int RoundDigits = 2;
    };
    std::map<int, TRawSums> FRawSums;
    // The sums of the lines' numeric fields (TONNES, COST, SV, HERD_KG,
    // PCT) by (in the concentrate, recipe, field).
    std::map<std::tuple<bool, int, QString>, double> FFieldSums;
    // The trace nutrients are those of the concentrates.
    bool FBAVFromConcentrate = false;
    TClientInfo FEnterprise;
    TClientInfo FClient;
};
