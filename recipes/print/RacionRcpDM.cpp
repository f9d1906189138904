/*
 * Gives the compound-feed prints a ration's header template and feed amounts, and builds the feed
 * distribution list. For the list, each recipe in turn becomes the current one: its raws are
 * filled and summed, its sections go into mdsSections, and CountMixerLoads turns both into the
 * figures and the rows of mdsSectionsForPrint. The sections must therefore be filled before the
 * loads are counted. FOwnRcp keeps the recipe the module was made for, while Rcp() follows SetRcp.
 */
#include "recipes/print/RacionRcpDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RacionRcpData.h"

#include <cmath>

TRacionRcpDM::TRacionRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env) : TMixedFeedRcpDM(rcp, std::move(env)), FOwnRcp(&rcp)
{
    for (TMemTableEh* table : {&mdsSections, &mdsSectionsForPrint}) {
        AddPrintField(*table, "SECTION_ID", ftInteger);
        AddPrintField(*table, "SECTION_NAME", ftWideString, 16);
        AddPrintField(*table, "HEAD_NUMBER", ftInteger);
        AddPrintField(*table, "MIXERS", ftInteger);
    }
}

// The cast is unchecked, so the module must have been made for a ration; FillSections tests the
// current recipe instead.
TRacionRcpData& TRacionRcpDM::Racion() const { return static_cast<TRacionRcpData&>(*FOwnRcp); }

std::vector<TRcpReportDataSet> TRacionRcpDM::DataSets()
{
    std::vector<TRcpReportDataSet> sets = TMixedFeedRcpDM::DataSets();
    sets.push_back({QStringLiteral("frdsSectionsForPrint"), &mdsSectionsForPrint});
    return sets;
}

void TRacionRcpDM::PrepareData(IRcpReport& report)
{
    report.LoadTemplate(QStringLiteral("RumenRacion/RacionRcpHeader"));
}

void TRacionRcpDM::SetReportVariables(IRcpReport& report)
{
    TMixedFeedRcpDM::SetReportVariables(report);
    const TAbstRcpData& rcp = Rcp();
    // With 30 days and a raw sum of 20 the requirement is 600; a ConcPct of 25 then makes the
    // batch 25 x 0.00001 x 600 = 0.15. The batch is 0 unless both isPrintConc and the setting are
    // on.
    const double feedRequirement = RoundToDigits(rcp.Header().DaysOfFeeding() * rcp.RawPctSum(), 3);
    const double batch = isPrintConc && Settings().ReCalcConcRawAtPrint() ? rcp.ConcPct() * 0.00001 * feedRequirement : 0.0;
    report.SetVariable(QStringLiteral("BatchAmount"), batch);
    report.SetVariable(QStringLiteral("FeedIntake"), rcp.RawPctSum());
    report.SetVariable(QStringLiteral("FeedDays"), rcp.Header().DaysOfFeeding() * rcp.Header().HeadNumber());
    report.SetVariable(QStringLiteral("FeedRequirement"), feedRequirement);
}

void TRacionRcpDM::FillSections()
{
    // Emptied before the type test, so that a recipe that is not a ration does not keep the
    // sections of the one before it.
    Recreate(mdsSections);
    const auto* racion = dynamic_cast<const TRacionRcpData*>(&Rcp());
    if (!racion)
        return;
    std::vector<std::vector<QVariant>> rows;
    const TSections& sections = racion->Sections();
    for (int i = 0; i < sections.Count(); ++i) {
        const TSection* section = sections.Items(i);
        rows.push_back({section->ID(), section->Name(), section->HeadNumber(), QVariant()});
    }
    mdsSections.AppendRows(std::move(rows));
}

// Sections of 100 and 60 heads at 25 per head and a volume of 2 give a capacity of 2000 and a
// GrpSum of 4000. They get ceil(2500 / 2000) = 2 and ceil(1500 / 2000) = 1 loads, three rows in
// all, while MixerCnt is rounded from the whole group: ceil(4000 / 2000) = 2, with a MixerSum of
// 2000.
TRacionRcpDM::TMixerLoads TRacionRcpDM::CountMixerLoads(double pctSum, double mixerVolume)
{
    TMixerLoads loads;
    loads.PctSum = pctSum;
    for (mdsSections.First(); !mdsSections.Eof(); mdsSections.Next())
        loads.Heads += mdsSections.FieldValue(QStringLiteral("HEAD_NUMBER")).toInt();
    loads.GrpSum = pctSum * loads.Heads;
    const double capacity = mixerVolume * 1000;
    // Keeps both divisions from a zero divisor: the capacity, and the MixerCnt that a zero GrpSum
    // would give. When skipped, freshly filled sections have an empty MIXERS, which reads as 0 and
    // yields no rows.
    if (mixerVolume != 0 && loads.GrpSum != 0) {
        for (mdsSections.First(); !mdsSections.Eof(); mdsSections.Next()) {
            mdsSections.Edit();
            mdsSections.SetFieldValue(
                QStringLiteral("MIXERS"),
                int(std::ceil(pctSum * mdsSections.FieldValue(QStringLiteral("HEAD_NUMBER")).toInt() / capacity)));
            mdsSections.Post();
        }
        loads.MixerCnt = int(std::ceil(loads.GrpSum / capacity));
        loads.MixerSum = loads.GrpSum / loads.MixerCnt;
    }
    // One row per mixer load, in the sections' order.
    Recreate(mdsSectionsForPrint);
    std::vector<std::vector<QVariant>> rows;
    for (mdsSections.First(); !mdsSections.Eof(); mdsSections.Next()) {
        const int mixers = mdsSections.FieldValue(QStringLiteral("MIXERS")).toInt();
        for (int i = 0; i < mixers; ++i)
            rows.push_back({mdsSections.FieldValue(QStringLiteral("SECTION_ID")),
                            mdsSections.FieldValue(QStringLiteral("SECTION_NAME")),
                            mdsSections.FieldValue(QStringLiteral("HEAD_NUMBER")), mixers});
    }
    mdsSectionsForPrint.AppendRows(std::move(rows));
    return loads;
}

TFeedListOutcome TRacionRcpDM::PrintFeedDistributionList(const std::vector<TAbstRcpData*>& recipes)
{
    const auto backHome = ScopeExit([this] { SetRcp(*FOwnRcp); });
    FLastFooterPos = 0;
    std::unique_ptr<IRcpReport> report;
    for (size_t i = 0; i < recipes.size(); ++i) {
        TAbstRcpData& rcp = *recipes[i];
        SetRcp(rcp);
        isPrintPlainRcp = true;
        FillRcpRaw(false);
        FillSections();
        double pctSum = 0;
        for (mdsRcpRaw.First(); !mdsRcpRaw.Eof(); mdsRcpRaw.Next())
            pctSum += mdsRcpRaw.FieldValue(QStringLiteral("PCT")).toDouble();
        const double mixerVolume = rcp.Doc().MixerVolume;
        const TMixerLoads loads = CountMixerLoads(pctSum, mixerVolume);
        // Only a notice: given a mixer volume, the list still prints, with zero loads and no
        // section rows.
        if (loads.Heads == 0)
            Env().Inform(LC("Внимание! Указана не вся информация о секциях!"));
        if (mixerVolume == 0)
            return {TFeedListOutcome::NoMixerVolume, LC("Укажите верное значение объема миксера.")};
        if (!report) {
            report = NewReport();
            report->SetFooterPrinted([this](double top, double height) { FLastFooterPos = top + height; });
        }
        report->LoadTemplate(QStringLiteral("RumenRacion/RacionFeedDistributionList"));
        report->SetStrVariable(QStringLiteral("RcpName"), rcp.Doc().STRNUM);
        report->SetVariable(QStringLiteral("GrpHeadNumber"), loads.Heads);
        report->SetVariable(QStringLiteral("MixerCnt"), loads.MixerCnt);
        report->SetVariable(QStringLiteral("PCT_SUM"), loads.PctSum);
        report->SetVariable(QStringLiteral("GRP_SUM"), loads.GrpSum);
        report->SetVariable(QStringLiteral("MIXER_SUM"), loads.MixerSum);
        // Twelve raws of height 6 with a header of 10 and a footer of 8 need 90. After a footer
        // that ended at 180 the list would reach 270, so a Header2 height of 250 asks for a new
        // page.
        const double listHeight = report->BandHeight(QStringLiteral("MasterData1")) * mdsRcpRaw.RecordCount() +
                                  report->BandHeight(QStringLiteral("Header1")) + report->BandHeight(QStringLiteral("Footer1"));
        report->SetVariable(QStringLiteral("NeedToStartNewPage"),
                            FLastFooterPos + listHeight > report->BandHeight(QStringLiteral("Header2")));
        report->Prepare(i == 0);
    }
    // The module is still on the last recipe listed, so the document's name is taken from FOwnRcp.
    // An empty recipe list has made no report and shows nothing.
    if (report)
        ShowDocument(*report, FOwnRcp->Doc().STRNUM);
    return {};
}
