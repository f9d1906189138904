// The single-template prints of the compound-feed editor: the corrective
// premix, the nutrient distribution and raw comparison, the laboratory
// request, the technological card, the full nutritional value and the
// costing form. Each is shown at once, under the command's caption.
#include "recipes/print/MixedFeedRcpDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "localisation/LCReport.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"

namespace {

// The responsibilities of the enterprise's employees on these forms.
constexpr int kChiefAccountant = 6;
constexpr int kHeadOfLaboratory = 7;
// Two responsibilities feed the same Executor variable: the costing form takes 8, the request and
// the technological card take 10, so the two constants are not interchangeable.
constexpr int kCostingExecutor = 8;
constexpr int kChiefTechnologist = 9;
constexpr int kExecutor = 10;

} // namespace

// The tables must be filled before the call. The setup callback runs between loading the template
// and preparing the report, so its variables and value handlers are in place when the cells are
// evaluated. An empty callback is accepted. The report belongs to this method and is destroyed on
// return.
void TMixedFeedRcpDM::PrintSingle(const QString& templateName, const QString& caption,
                                  const std::function<void(IRcpReport&)>& setup)
{
    std::unique_ptr<IRcpReport> report = NewReport();
    {
        // The document's numbers in the form of its language.
        const TReportFormatsScope printForm;
        report->LoadTemplate(templateName);
        if (setup)
            setup(*report);
        report->Prepare(true);
    }
    // The format scope has ended by now: it covers loading, setup and preparation, but not the
    // display.
    ShowDocument(*report, caption);
}

void TMixedFeedRcpDM::PrintPremixRequest(const QString& caption)
{
    LoadEntprsAndClient();
    FillPremixRequest();
    PrintSingle(QStringLiteral("RumenRacion/RacionAddrPremixSpec"), caption,
                [this](IRcpReport& report) { SetReportVariables(report); });
}

void TMixedFeedRcpDM::PrintQltAnalyze(const QString& caption)
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    // An uncalculated recipe prints nothing. The return comes before the guard and the flags, so
    // the tables and the print state stay as they were.
    if (!rcp.Calc().isCalculated())
        return;
    // The emptying has to wait until PrintSingle returns, because RawCompGetValue reads the
    // current rows of both tables while the report is being built.
    const auto cleanUp = ScopeExit([this] {
        Empty(mdsRcpQlt);
        Empty(mdsRcpRaw);
    });
    // With false, FillRcpQlt writes two rows for a nutrient that is FmntAffected, one marked "+Ф"
    // and one with the pure value.
    rcp.SetPrintQltWOFmnt(false);
    // This flag makes AddRawRows accept lines both inside and outside the concentrate, and it must
    // be set before FillRcpRaw.
    isPrintPlainRcp = true;
    LoadEntprsAndClient();
    FillRcpQlt();
    FillRcpRaw(false);
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedQltDistributionOnRaw"), caption, [this](IRcpReport& report) {
        // The cells where a raw material meets a nutrient are not stored in a table; the handler
        // computes each one on demand.
        report.SetValueHandler([this](const QString& name, QVariant& value) { return RawCompGetValue(name, value); });
        SetReportVariables(report);
    });
}

// Uses the same two tables and the same handler as PrintQltAnalyze, but its template asks for
// other cells, and neither the enterprise data nor the common report variables are set.
void TMixedFeedRcpDM::PrintRawComparison(const QString& caption)
{
    const auto cleanUp = ScopeExit([this] {
        Empty(mdsRcpQlt);
        Empty(mdsRcpRaw);
    });
    MixedFeedRcp().SetPrintQltWOFmnt(false);
    PrintQltRelations = false;
    isPrintPlainRcp = true;
    FillRcpQlt();
    FillRcpRaw(false);
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedRcpRawComp"), caption, [this](IRcpReport& report) {
        report.SetValueHandler([this](const QString& name, QVariant& value) { return RawCompGetValue(name, value); });
    });
}

void TMixedFeedRcpDM::PrintRequest(const QString& caption)
{
    const auto cleanUp = ScopeExit([this] {
        Empty(mdsEmployees);
        Empty(mdsGuarantedQlt);
        Empty(mdsSuppQlt);
    });
    LoadEntprsAndClient();
    OpenEmployees();
    FillQltTables();
    // No print flag is set in this method, so the lines are chosen by the flags in force at the
    // call. With isPrintPlainRcp, isPrintConc and IsPrintWConc all false, no line would be
    // selected.
    FillRcpRaw(false);
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedRequest"), caption, [this](IRcpReport& report) {
        SetReportVariables(report);
        report.SetStrVariable(QStringLiteral("HeadOfLaboratory"), EnterpriseResponsible(kHeadOfLaboratory).EmpName);
        report.SetStrVariable(QStringLiteral("Executor"), EnterpriseResponsible(kExecutor).EmpName);
    });
}

void TMixedFeedRcpDM::PrintTechCard(const QString& caption)
{
    const auto cleanUp = ScopeExit([this] { Empty(mdsEmployees); });
    LoadEntprsAndClient();
    OpenEmployees();
    // With a concentrate, the card lists the lines outside it plus one total line for the
    // concentrate; without one, it lists the lines directly. The plain flag has to be the
    // opposite, since it would let the concentrated lines in beside their total.
    IsPrintWConc = Rcp().Sums().HasConcentrate();
    isPrintPlainRcp = !IsPrintWConc;
    FillRcpRaw(true);
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedRcpTechCard2"), caption, [this](IRcpReport& report) {
        SetReportVariables(report);
        report.SetStrVariable(QStringLiteral("ChiefTechnologist"), EnterpriseResponsible(kChiefTechnologist).EmpName);
        report.SetStrVariable(QStringLiteral("Executor"), EnterpriseResponsible(kExecutor).EmpName);
    });
}

void TMixedFeedRcpDM::PrintTraceElements(const QString& caption)
{
    LoadEntprsAndClient();
    FillTraceElements();
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedRcpFullNutrValue"), caption, [this](IRcpReport& report) {
        // The template receives the same flag that decided in FillTraceElements which nutrients
        // were listed, so form and rows agree.
        report.SetVariable(QStringLiteral("isPrintAddrPremix"), isPrintAddrPremix);
        report.SetValueHandler({});
        SetReportVariables(report);
    });
}

void TMixedFeedRcpDM::PrintZPP118(const QString& caption)
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    const auto cleanUp = ScopeExit([this] { Empty(mdsEmployees); });
    LoadEntprsAndClient();
    // The costing form lists the enterprise's own signatures.
    OpenEmployeesOf(rcp.Header().EnterpriseID());
    FillRcpRaw(false);
    FillQltTables();
    // This is a reference to the recipe's own calculator, not a copy, so Upsize below works on the
    // recipe's object.
    TOVPCalculator& sheet = rcp.Prices().OVPCalculator();
    // The sheet is computed from the raw cost before PrintSingle, because the setup callback reads
    // its results.
    sheet.Upsize(rcp.RawCost());
    // Capturing by reference works because PrintSingle calls the setup before it returns, while
    // rcp and sheet still exist.
    PrintSingle(QStringLiteral("MixedFeed/MixedFeedFormZPP118"), caption, [&](IRcpReport& report) {
        SetReportVariables(report);
        report.SetVariable(QStringLiteral("RawCost"), rcp.RawCost());
        report.SetVariable(QStringLiteral("Expenses"), sheet.Zatr());
        report.SetVariable(QStringLiteral("FullNetCost"), sheet.SelfPrice());
        report.SetVariable(QStringLiteral("Profitability"), sheet.Profitability());
        report.SetVariable(QStringLiteral("SellingPrice"), sheet.FinalPrice());
        report.SetVariable(QStringLiteral("Losses"), RoundToDigits(rcp.Header().ProdQnt() * 100 * sheet.PctLost(), 3));
        report.SetVariable(QStringLiteral("RcpDate"), rcp.Doc().RcpDate);
        report.SetStrVariable(QStringLiteral("EnterpriseShortName"), FEnterprise.ClientFName);
        report.SetStrVariable(QStringLiteral("OKPCode"), rcp.Header().OKP());
        report.SetStrVariable(QStringLiteral("ChiefAccountant"), EnterpriseResponsible(kChiefAccountant).EmpName);
        report.SetStrVariable(QStringLiteral("HeadOfLaboratory"), EnterpriseResponsible(kHeadOfLaboratory).EmpName);
        report.SetStrVariable(QStringLiteral("Executor"), EnterpriseResponsible(kCostingExecutor).EmpName);
    });
}
