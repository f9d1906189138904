// The main print of a compound feed, a concentrate and a ration: its
// variables, its title and the templates of its document in order; then
// the premixes nested in the feed.
#include "recipes/print/MixedFeedRcpDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/raw/Prod.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include <optional>

// Print calls this for the header, the second part and the footer. The values depend on the print
// flags, so those must be settled before the first call.
void TMixedFeedRcpDM::SetReportVariables(IRcpReport& report)
{
    TAbstRcpDM::SetReportVariables(report);
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    // The names are read once and kept while the map holds anything, so a type renamed in the
    // dictionary later is not seen here. A recipe with no type, an unknown one or an unnamed one
    // gets an empty text.
    if (FProdTypes.empty())
        FProdTypes = Queries().ProdTypeNames();
    const auto type = FProdTypes.find(rcp.Header().ProdTypeID());
    report.SetStrVariable(QStringLiteral("ProdTypeName"),
                          rcp.Header().ProdTypeID() != 0 && type != FProdTypes.end() && !type->second.isEmpty()
                              ? Fmt(LCReport("Вид комбикорма: %s"), type->second)
                              : QString());
    report.SetStrVariable(QStringLiteral("DailyFeedIntake"),
                          rcp.Header().IsBirdRecept() && rcp.FeedConsumption() > 0
                              ? Fmt(LCReport("%s Суточная дача корма: %g грамм/голову"), QString(), rcp.FeedConsumption())
                              : QString());
    double batch = rcp.Header().ProdQnt();
    // A concentrate printed out of a feed takes only its share of the batch when the setting asks
    // for it: 2000 at 25 percent gives 2000 * 25 * 0.01 = 500.
    if (isPrintConc && Settings().ReCalcConcRawAtPrint())
        batch *= rcp.ConcPct() * 0.01;
    report.SetVariable(QStringLiteral("BatchAmount"), batch);
    report.SetVariable(QStringLiteral("RcpDate"), rcp.Doc().RcpDate);
}

// Builds the title from a kind, the number sign and the recipe number. A feed numbered 12 whose
// product gives no kind name becomes "РЕЦЕПТ КОМБИКОРМА № 12".
QString TMixedFeedRcpDM::GetExtraTitle()
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    // A recipe may have no current product; the kind name is then empty and the general word below
    // stands in for it.
    const TProd* prod = rcp.Header().CurrProd();
    const QString altKind = prod ? prod->AltProdKindName4Report() : QString();
    const bool racion = IsRacionRcp();
    QString kind;
    // The percentage is put before the kind only when it is above zero and the recipe is not a
    // ration. One client signature keeps the product's own kind name here; the others get the
    // general word for a concentrate.
    if (isPrintConc || rcp.IsConc()) {
        if (rcp.Context().Settings().ClientSignature == QLatin1String("VARDEX"))
            kind = !racion && rcp.ConcPct() > 0
                       ? Fmt(QStringLiteral("%10.*f%% %s"), rcp.Sums().MaxRoundDigits(), rcp.ConcPct(), altKind)
                       : altKind;
        else
            kind = !racion && rcp.ConcPct() > 0
                       ? Fmt(LCReport("%10.*f%% КОНЦЕНТРАТА"), rcp.Sums().MaxRoundDigits(), rcp.ConcPct())
                       : LCReport("КОНЦЕНТРАТА");
    } else if (!racion) {
        kind = altKind.isEmpty() ? LCReport("КОМБИКОРМА") : altKind;
    }
    const QString numbered = Fmt(QStringLiteral("%s %s %s"), kind, LCReport("№"), StrNum());
    // The mixing scheme has a title of its own and ignores the kind worked out above, so this test
    // must come before the other two.
    if (IsPrintWConc)
        return Fmt(LCReport("СХЕМА СМЕШИВАНИЯ КОНЦЕНТРАТА № %s"), RcpNum(isPrintQHS ? 2 : -1, isPrintConc));
    // A concentrate printed from a ration is titled as a recipe, not as a ration.
    if (racion && !isPrintConc)
        return Fmt(LCReport("РАЦИОН %s"), numbered);
    return Fmt(LCReport("РЕЦЕПТ %s"), numbered);
}

// Only loads the template of the document's second part. Print sets the variables after this call
// and then prepares the part.
void TMixedFeedRcpDM::PrepareData(IRcpReport& report)
{
    report.LoadTemplate(QStringLiteral("MixedFeed/MixedFeedRcpHeader"));
}

QString TMixedFeedRcpDM::RawListTemplate() const
{
    // The print flag decides, not the kind of the recipe: a ration printed with the flag off gets
    // the feed's list.
    return isPrintRacion ? QStringLiteral("RumenRacion/RacionRawList") : QStringLiteral("MixedFeed/MixedFeedRcpRawList");
}

int TMixedFeedRcpDM::PackingSize() const
{
    const int packingTypeID = Rcp().Doc().PackingTypeID;
    // Rounding comes before the cast because the cast alone would cut the fraction off: 24.6 gives
    // 25, not 24. No packing gives 0.
    return packingTypeID == 0 ? 0 : static_cast<int>(RoundToDigits(Queries().PackingSize(packingTypeID), 0));
}

// The premix flag counts only when the recipe really contains a premix; each of the other three
// print modes is enough alone. The answer also switches off the concentrate proposal's variables
// in the quality part.
bool TMixedFeedRcpDM::ShowBAS() const
{
    return (isPrintWPremix && Rcp().Sums().ContainPremix()) || isPrintCommProposForQlt || isPrintQHS || isPrintPHS;
}

void TMixedFeedRcpDM::SetRcpContentParams(IRcpReport& report)
{
    report.SetStrVariable(QStringLiteral("RcpComposition"), BuildRawList(false));
    // The concentrate's own composition is built only for the mixing scheme; otherwise the
    // variable is still set, to an empty text.
    report.SetStrVariable(QStringLiteral("ConcComposition"), IsPrintWConc ? BuildRawList(true) : QString());
}

// Shared by the raw list and the quality part, so both get the same values. IsQltAgreement is only
// a default here, which Print replaces for the quality part.
void TMixedFeedRcpDM::SetQltAndPriceParams(IRcpReport& report)
{
    const TProgramSettings& settings = Settings();
    QString basComment;
    if (isPrintRacion)
        basComment = LCReport("Дополнительно введено БАВ в рационе, не менее");
    else if (isPrintConc || MixedFeedRcp().IsConc())
        basComment = LCReport("Дополнительно введено БАВ в 1кг. концентрата, не менее");
    else
        basComment = LCReport("Дополнительно введено БАВ в 1кг. комбикорма, не менее");
    report.SetStrVariable(QStringLiteral("BASComment"), basComment);
    report.SetVariable(QStringLiteral("IsQltAgreement"), false);
    report.SetVariable(QStringLiteral("PrimaryCurrencyHasParts"), settings.PrimaryCurrencyHasParts());
    // A commercial proposal shows the price calculation whatever else is set. Without it, any one
    // of the listed modes, or the extended plan calculation, hides it.
    const bool showPriceCalc = IsPrintCommPropos || !(isPrintCommProposForQlt || isPrintConcCommPropos ||
                                                      settings.ExtendedPlanCalculation() || isPrintQHS || isPrintPHS);
    report.SetVariable(QStringLiteral("ShowPriceCalc"), showPriceCalc);
    const bool showBAS = ShowBAS();
    report.SetVariable(QStringLiteral("ShowBAS"), showBAS);
    report.SetVariable(QStringLiteral("IsConcCommPropos"), showBAS ? false : isPrintConcCommPropos);
    report.SetStrVariable(QStringLiteral("PackingSize"), Fmt(LCReport("В таре %d кг"), PackingSize()));
}

void TMixedFeedRcpDM::SetMainVariables(IRcpReport& report, const QString& callerSignature)
{
    report.SetStrVariable(QStringLiteral("CallerSignature"), callerSignature);
    report.SetVariable(QStringLiteral("IsCommProposition"), FIsCommProposition);
    report.SetVariable(QStringLiteral("IsAgreement"), FIsAgreement);
}

// The caller sets the flags that choose what is printed; Print adds only the derived ones.
// Calculation and table filling come first, then the parts in document order, then the preview,
// and the nested premixes last.
void TMixedFeedRcpDM::Print(const QString& callerSignature)
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    const TProgramSettings& settings = Settings();
    // The document writes its numbers in its own language's form; the
    // preview, a window among the others, is shown in the interface's.
    std::optional<TReportFormatsScope> printForm(std::in_place);
    // The tables of this print are emptied however it ends.
    const auto cleanUp = ScopeExit([this] {
        Empty(mdsEmployees);
        for (TMemTableEh* table : {&mdsPremixContent, &mdsPremix, &mdsRcpQlt, &mdsRcpRaw})
            Empty(*table);
    });
    LoadEntprsAndClient();
    OpenEmployees();
    isPrintRcp = true;
    // Derived from the caller's flags, so it has to be worked out anew on each print.
    isPrintPlainRcp = !isPrintConc && !IsPrintWConc;
    PrintQltWOFmnt = rcp.PrintQltWOFmnt();
    rcp.CalcIntegrals();
    TAbstOVPCalculator* sheet = &rcp.Prices().OVPCalculator();
    // The concentrate's own calculator is used only when a concentrate is printed out of a larger
    // feed and that calculator exists. It is sized by the cost of the raw materials in the
    // concentrate, the feed's calculator by the whole raw cost.
    if (isPrintConc && !rcp.IsConc() && rcp.Prices().ConcOVPCalculator()) {
        sheet = rcp.Prices().ConcOVPCalculator();
        sheet->Upsize(rcp.Sums().RawCostInConc());
    } else {
        sheet->Upsize(rcp.RawCost());
    }
    FillRcpRaw(false);
    FillQltTables();
    // Must follow Upsize, so that the variables come from the calculator chosen and sized above.
    SetOVPVariables(*sheet);
    FillPremixContent();
    // The two flags are never both true. With CommPropSogl on, a proposal is not marked as one
    // here, and the agreement flag may then be set instead.
    FIsCommProposition = IsPrintCommPropos && !settings.CommPropSogl();
    FIsAgreement = !FIsCommProposition && (isPrintPHS || isPrintQHS || settings.RcpHeadSogl());

    std::unique_ptr<IRcpReport> report = NewReport();
    report->LoadTemplate(QStringLiteral("Common/RcpHeader"));
    SetMainVariables(*report, callerSignature);
    SetReportVariables(*report);
    // Only the first part is prepared with true; each later one passes false and joins the same
    // report, so a new part must do likewise.
    report->Prepare(true);

    PrepareData(*report);
    SetReportVariables(*report);
    SetMainVariables(*report, callerSignature);
    report->Prepare(false);

    report->LoadTemplate(RawListTemplate());
    report->SetStrVariable(QStringLiteral("CallerSignature"), callerSignature);
    // Takes the caller's flag directly, so the raw list still counts as a proposal when
    // CommPropSogl has cleared FIsCommProposition for the header.
    report->SetVariable(QStringLiteral("IsCommProposition"), IsPrintCommPropos);
    report->SetVariable(QStringLiteral("IsPrintQHS"), isPrintQHS);
    report->SetVariable(QStringLiteral("IsCommPropos"), IsPrintCommPropos3);
    report->SetVariable(QStringLiteral("NarrowRawList"), true);
    report->SetVariable(QStringLiteral("PrintExternalIDs"), settings.PrintExternalIDs());
    report->SetVariable(QStringLiteral("IsAgreement"), isPrintQHS || isPrintPHS);
    report->SetVariable(QStringLiteral("PrintCPInRawList"), settings.PrintCPInRawList());
    SetRcpContentParams(*report);
    SetQltAndPriceParams(*report);
    report->Prepare(false);

    report->LoadTemplate(QStringLiteral("MixedFeed/MixedFeedRcpQltAndPrice"));
    report->SetStrVariable(QStringLiteral("CallerSignature"), callerSignature);
    report->SetStrVariable(QStringLiteral("CaptionRcpAdditives"),
                           isPrintRacion ? LCReport("В концентрат/премикс введены добавки, г/кг рациона")
                                         : LCReport("В премикс введены добавки, г/т комбикорма"));
    SetQltAndPriceParams(*report);
    report->SetVariable(QStringLiteral("isPrintRacion"), IsRacionRcp());
    report->SetVariable(QStringLiteral("isPrintConc"), isPrintConc);
    // Has to stay after SetQltAndPriceParams, which sets the same variable to false.
    report->SetVariable(QStringLiteral("IsQltAgreement"), isPrintQHS || (isPrintConcCommPropos && !ShowBAS()));
    report->SetStrVariable(QStringLiteral("PerWeightUnit"),
                           IsRacionRcp() ? LCReport("1 голову") : rcp.Doc().PriceCalcPerKg ? LCReport("1 кг.") : LCReport("1 тонну"));
    report->Prepare(false);

    // The same setting hides the ordinary price calculation, except in a commercial proposal. The
    // table is filled before the part is prepared, and the handler supplies values through this
    // object, which outlives the local report.
    if (settings.ExtendedPlanCalculation()) {
        FillPlanCalc();
        report->LoadTemplate(QStringLiteral("MixedFeed/MixedFeedWidePriceCalc"));
        report->SetStrVariable(QStringLiteral("CallerSignature"), callerSignature);
        report->SetValueHandler([this](const QString& name, QVariant& value) { return WidePriceCalcGetValue(name, value); });
        report->Prepare(false);
    }

    report->LoadTemplate(QStringLiteral("Common/RcpFooter"));
    report->SetStrVariable(QStringLiteral("CallerSignature"), callerSignature);
    SetReportVariables(*report);
    // Replaces the value just set by SetReportVariables: the footer gets the full batch even where
    // the header had the concentrate's share, such as 2000 instead of 500.
    report->SetVariable(QStringLiteral("BatchAmount"), rcp.Header().ProdQnt());
    report->SetVariable(QStringLiteral("IsRacionFooter"), IsRacionRcp());
    report->Prepare(false);

    // The name is taken while the document's number form is still in force; the reset on the next
    // line ends it.
    const QString exportName = RcpNum(-1, false);
    printForm.reset();
    ShowDocument(*report, exportName);
    TryPrintPremix();
}

// Offers the premixes among the raw materials as separate documents, each printed by its own
// module. Rations, premixes and one client signature are left out.
void TMixedFeedRcpDM::TryPrintPremix()
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    if (rcp.IsRacion() || rcp.IsPremix() || rcp.Context().Settings().ClientSignature == QLatin1String("VARDEX"))
        return;
    bool asked = false;
    for (const auto& line : rcp.RawList()) {
        const int docID = line->DocID();
        if (docID == 0)
            continue;
        if (!asked) {
            // The user is asked at most once, at the first line that has a document. A refusal, or
            // the setting being off, ends the pass for all lines.
            if (!Settings().PrintNestedPremix() || !Env().Confirm(LC("Распечатать вложенный премикс?")))
                return;
            asked = true;
        }
        // The type is checked before loading, so other nested recipes are not read in full just to
        // be skipped.
        if (Queries().DocTypeOf(docID) != RcpIDs::DocPremix)
            continue;
        // Printing only reads the premix: an editor elsewhere keeps it.
        std::unique_ptr<TAbstRcpData> premix = TRcpStorage::LoadReadOnly(rcp.Context(), rcp.Tran(), docID);
        // The module is reached through the loaded premix, so that recipe must stay alive until
        // Print returns. One with no module of this type is passed over.
        auto* dm = dynamic_cast<TAbstRcpDM*>(&premix->RcpDM());
        if (!dm)
            continue;
        // Clears the flags first, so the premix does not print in a mode left set on its module.
        dm->ClearPrintFlags();
        dm->Print(QStringLiteral("TMixedFeedRcpDM.TryPrintPremix"));
    }
}
