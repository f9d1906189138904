// The programme report's tables and the order of its templates.
#include "programmes/print/FeedPrgRptDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/print/AbstRcpDM.h"
#include "recipes/print/RcpHeaderVariables.h"
#include "recipes/print/storage/RcpPrintQueries.h"

#include <optional>
#include <utility>

namespace {

// The line of a programme's raw list that stands for the raws it does not print.
constexpr int kSkippedRaw = 110;
// The nutrient ID under which RawName looks in a raw line's own nutrient list.
constexpr int kCrudeProtein = 7;

} // namespace

// The dose test comes first, so a premix programme or an outer dose of a feed prints in grams per
// tonne even when the recipe is calculated manually. A RawPct of 0.25 gives 0.25 * 10000 = 2500,
// printed as "2500 г/т"; the trim removes the padding of the width 5.
QString TFeedPrgRptDM::ShareText(const TMixedFeedRcpData& rcp, const TRcpRaw& line) const
{
    // A premix programme's lines and an outer dose in grams per tonne, a
    // ration's in kilograms per head and day without a unit.
    if (FDM.IsPremix() || (line.IsOuterDoze() && !FDM.IsRacion()))
        return Fmt(QStringLiteral("%5.0f %s"), line.RawPct() * 10000, LCReport("г/т")).trimmed();
    const QString unit = FDM.IsRacion() ? QString() : QStringLiteral(" %");
    // A manually calculated recipe shows the share without forcing a number of decimals on it, so
    // 12.5 stays 12.5 whatever RoundDigits says.
    if (rcp.Calc().CalcMode() == rcmManually)
        return Fmt(QStringLiteral("%g"), line.RawPct()) + unit;
    // The star takes the line's RoundDigits: 12.5 with two digits prints as "12.50 %" in a feed
    // and as "12.50" in a ration.
    return Fmt(QStringLiteral("%2.*f"), line.RoundDigits(), line.RawPct()) + unit;
}

TFeedPrgRptDM::TFeedPrgRptDM(TMultiBlendDM& dm, TRcpPrintEnv env) : FDM(dm), FEnv(std::move(env)) {}

// Leaves the table open, empty and with exactly the fields the callback adds. The old fields have
// to go before the callback runs, or a second print from the same object would add them again.
// Tables filled with AppendRow go through here first.
void TFeedPrgRptDM::Rebuild(TMemTableEh& table, const std::function<void(TMemTableEh&)>& fields)
{
    table.Close();
    table.ClearFields();
    fields(table);
    table.CreateDataSet();
}

// Runs before any table is touched, so a refused print leaves the tables of the previous one as
// they were. The later methods dereference FEnv.Settings and call FEnv.NewReport without testing
// them again; they rely on this check.
void TFeedPrgRptDM::CheckPrintable(int reportType) const
{
    FDM.CheckLoaded();
    if (!FEnv.Settings || !FEnv.NewReport)
        throw ERcpPrintRefused(QStringLiteral("The programme prints without the program settings or a report"));
    // An empty programme is refused with the same message as an uncalculated one. The
    // concentrate's proposal skips the CanPrint test but still needs at least one recipe.
    if (FDM.RcpCount() == 0 || (reportType != frtConcCommPropos && !FDM.CanPrint(0)))
        throw ERcpPrintRefused(LC("Кормовую программу, содержащую не рассчитанный рецепт, вывести на печать нельзя."));
}

QString TFeedPrgRptDM::RcpNumber(const TMixedFeedRcpData& rcp) const
{
    // The recipe's printable number as its own prints give it.
    return TRcpNumbering(RcpNumberingSettingsFrom(*FEnv.Settings)).GetSTRNUM(rcp);
}

// The order matters: BuildRaw fills mdsRcpRaw, mdsConcentrate and the sums that
// BuildConcentrateAcross reads, and BuildQlt fills mdsRcpQlt before it is turned across the
// recipes. Enterprise and client are loaded here so that SetupReportVariables finds them for every
// section.
void TFeedPrgRptDM::BuildTables(int reportType, const TSheetDocument* economic)
{
    // Both commercial proposals hide prices: GetValue and SetupReportVariables each answer
    // ShowPrice with the opposite of this flag.
    FCommercial = reportType == frtConcCommPropos || reportType == frtPrgCommPropos;
    BuildSummary();
    BuildRaw(reportType);
    BuildQlt();
    // The recipes side by side: a line (nutrient) per row, a recipe per column.
    BuildAcrossRecipes(mdsRcpRaw, mdsMultiBlendRptData, {QStringLiteral("RAW_ID")},
                       {QStringLiteral("RAW_ID"), QStringLiteral("RAW_SEQ_ID"), QStringLiteral("RAW_NAME"),
                        QStringLiteral("PRICE")},
                       {QStringLiteral("PCT"), QStringLiteral("PCT_TEXT"), QStringLiteral("TONNES"),
                        QStringLiteral("CONCENTRATE"), QStringLiteral("RND"), QStringLiteral("COST"),
                        QStringLiteral("SV"), QStringLiteral("HERD_KG")},
                       QStringLiteral("RAW_SEQ_ID"));
    // Needs the rows and the FFieldSums entries BuildRaw has just written for the concentrate.
    BuildConcentrateAcross();
    // The name belongs to the key beside the ID because BuildQlt can name one nutrient differently
    // from recipe to recipe: the enzyme mark is added only where that recipe's value is affected.
    BuildAcrossRecipes(mdsRcpQlt, mdsRcpQltRptData, {QStringLiteral("QLT_ID"), QStringLiteral("QLT_NAME")},
                       {QStringLiteral("QLT_ID"), QStringLiteral("QLT_NAME"), QStringLiteral("MEASURE_NAME")},
                       {QStringLiteral("QLT_VAL"), QStringLiteral("VALUE_TEXT")});
    // The first pass serves the programme's own trace element section; MakeReport calls this again
    // with true before it prints the concentrate's.
    BuildRptBAVAndNestedData(false);
    BuildRptEconomicData(economic);
    BuildRptPremixData();
    BuildRptOvpData();
    BuildEmployees();
    LoadEntprsAndClient();
}

// Both records are emptied first, so a programme without an enterprise, a client or a transaction
// prints blanks and not the data of an earlier print.
void TFeedPrgRptDM::LoadEntprsAndClient()
{
    // The active recipe's enterprise and client, as its own prints read them.
    FEnterprise = TClientInfo();
    FClient = TClientInfo();
    // With no active recipe the first one stands in; if that is missing too, both records stay
    // empty.
    const TMixedFeedRcpData* rcp = FDM.ActiveRcp() ? FDM.ActiveRcp() : FDM.GetRcp(0);
    if (!rcp || !rcp->Tran())
        return;
    IRcpQueries& queries = rcp->Context().Queries();
    // An ID of 0 means that none is set, so no query is made; the client below is treated alike.
    if (rcp->Header().EnterpriseID() != 0)
        queries.ReadClient(rcp->Tran(), rcp->Header().EnterpriseID(), FEnterprise);
    if (rcp->Header().CLIENT_ID() != 0)
        queries.ReadClient(rcp->Tran(), rcp->Header().CLIENT_ID(), FClient);
}

void TFeedPrgRptDM::BuildEmployees()
{
    // Who signs: the responsible employees of the client and of the enterprise.
    Rebuild(mdsEmployees, [](TMemTableEh& t) {
        AddPrintField(t, "EMP_NAME", ftWideString, 64);
        AddPrintField(t, "EMP_TYPE_NAME", ftWideString, 64);
    });
    // The table exists with its fields even without a store, so the report gets an empty data set
    // in that case, not one without columns.
    if (FDM.Store())
        TRcpPrintQueries(FDM.Store()->Transaction()).Employees(FDM.ClientID(), FDM.EnterpriseID(), mdsEmployees);
}

// Writes one row per recipe into each of the two tables, in programme order, with the same RCPID
// and printed number, so their rows correspond.
void TFeedPrgRptDM::BuildSummary()
{
    Rebuild(mdsRcpNamesForRpt, [](TMemTableEh& t) {
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "RCPID", ftInteger);
    });
    Rebuild(mdsRcpSummary, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "QNT", ftFloat);
        AddPrintField(t, "PRICE", ftFloat);
        AddPrintField(t, "CONC_PRICE", ftFloat);
        AddPrintField(t, "CONC_QNT", ftFloat);
        AddPrintField(t, "COST", ftFloat);
        AddPrintField(t, "HEADS", ftInteger);
        AddPrintField(t, "DAYS", ftInteger);
        AddPrintField(t, "HERD_COST", ftFloat);
    });
    for (const auto& rcp : FDM.Recipes()) {
        AppendRow(mdsRcpNamesForRpt)("RCPNAME", RcpNumber(*rcp))("RCPID", rcp->RcpID()).Post();
        // The cost per tonne (a ration's per head and day) as the recipe's
        // total shows it, rounded to cents.
        const double price = RoundToDigits(rcp->OutCost(), 2);
        // The concentrate's tonnes: the share of its line in the recipe's quantity.
        const TRcpRaw* conc = TAbstMultiBlendDM::GetRcpRawByID(rcp.get(), RcpIDs::VirtualConcentrateRaw);
        // A share of 30 in a recipe of 20 tonnes gives 30 * 20 / 100 = 6 tonnes. Without a
        // concentrate line the field stays Null, which keeps "no concentrate" apart from a
        // quantity of 0.
        const QVariant concQnt = conc ? QVariant(conc->RawPct() * rcp->Header().ProdQnt() / 100) : QVariant();
        // The herd's cost for one day, built on the rounded price. For a ration priced at 12.346
        // and 100 heads it is 12.35 * 100 = 1235.
        const double herdCost = price * rcp->Header().HeadNumber();
        // COST multiplies the price already rounded to cents, so it agrees with the PRICE printed
        // beside it: 1235 a day over 30 days is 37050, where the unrounded price would give 37038.
        // A feed multiplies the price by its produced quantity instead. ProgramCost rounds in the
        // same way, so its total matches this column.
        AppendRow(mdsRcpSummary)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("QNT", RcpTonnes(*rcp))(
            "PRICE", price)("CONC_PRICE", RoundToDigits(rcp->ConcOutCost(), 2))("CONC_QNT", concQnt)(
            "COST", FDM.IsRacion() ? herdCost * rcp->Header().DaysOfFeeding() : price * rcp->Header().ProdQnt())(
            "HEADS", rcp->Header().HeadNumber())("DAYS", rcp->Header().DaysOfFeeding())("HERD_COST", herdCost)
            .Post();
    }
}

// The protein suffix depends only on the raw's ID and the one chosen recipe, so a raw carries the
// same suffix in every recipe's rows.
QString TFeedPrgRptDM::RawName(const TRcpRaw& line, bool fullNames) const
{
    QString name = fullNames ? line.RawName4Report() : line.RawShortName4Report();
    if (!FEnv.Settings->PrintCPInRawList())
        return name;
    // The crude protein of the active recipe's line of that raw, without enzymes.
    const TMixedFeedRcpData* active = FDM.ActiveRcp() ? FDM.ActiveRcp() : FDM.GetRcp(0);
    // The raw may be absent from that recipe, or its line may have no protein entry; each step
    // passes a null on, and the plain name is returned.
    TRcpRaw* activeLine = active ? TAbstMultiBlendDM::GetRcpRawByID(active, line.RawID()) : nullptr;
    const TRcpRawQlt* protein = activeLine ? activeLine->RcpRawQltList().Find(kCrudeProtein) : nullptr;
    // A protein of 0 adds nothing to the name. In the pattern %n takes the number and %% prints
    // one percent sign.
    if (protein && protein->ValueWOFerment() != 0)
        name = Fmt(QStringLiteral("%s (%s %n%%)"), name, LCReport("СП"), protein->ValueWOFerment());
    return name;
}

// Goes once through the raws of every recipe and fills mdsRcpRaw, mdsConcentrate and two sets of
// totals together. FFieldSums holds totals per table, recipe and field; FRawSums holds them per
// recipe for the lines of mdsRcpRaw alone.
void TFeedPrgRptDM::BuildRaw(int reportType)
{
    // Both tables get the same fields, which lets the append lambda below write to either of them.
    const auto fields = [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "RAW_ID", ftInteger);
        AddPrintField(t, "RAW_NAME", ftWideString, 128);
        // Where the raw stands in the programme's list of raws.
        AddPrintField(t, "RAW_SEQ_ID", ftInteger);
        AddPrintField(t, "PCT", ftFloat);
        AddPrintField(t, "PCT_TEXT", ftWideString, 32);
        AddPrintField(t, "TONNES", ftFloat);
        AddPrintField(t, "PRICE", ftFloat);
        AddPrintField(t, "COST", ftFloat);
        AddPrintField(t, "CONCENTRATE", ftBoolean);
        AddPrintField(t, "RND", ftInteger);
        // A ration's: the dry matter per head and day, the herd's kilograms a day.
        AddPrintField(t, "SV", ftFloat);
        AddPrintField(t, "HERD_KG", ftFloat);
    };
    Rebuild(mdsRcpRaw, fields);
    Rebuild(mdsConcentrate, fields);
    const bool fullNames = FEnv.Settings->UseRawFullNameInReports();
    // A feed's line costs its share of the price of a tonne, a ration's
    // its kilograms of it (per head and day).
    const double costDivisor = FDM.IsRacion() ? 1000 : 100;
    // The sums are only ever added to below, so a second print would count on top of the first
    // without this.
    FRawSums.clear();
    FFieldSums.clear();
    for (const auto& rcp : FDM.Recipes())
        for (const auto& line : rcp->RawList()) {
            const int rawID = line->RawID();
            // An unused raw never prints; the full print leaves out the
            // concentrate's own line, the concentrate's proposal the raws
            // of the concentrate.
            if (line->RawPct() == 0)
                continue;
            // Only the full print drops these two lines; the other report types keep them.
            if (reportType == frtFull && (rawID == RcpIDs::VirtualConcentrateRaw || rawID == kSkippedRaw))
                continue;
            // True for a component of the concentrate. The concentrate's own line is excluded, or
            // the concentrate would be listed as a part of itself.
            const bool toConcentrate = line->Concentrated() && rawID != RcpIDs::VirtualConcentrateRaw;
            const QString name = RawName(*line, fullNames);
            // In a feed, 25 % of a raw at 12000 a tonne costs 25 * 12000 / 100 = 3000 per tonne of
            // feed. In a ration, 2.5 kg of it costs 2.5 * 12000 / 1000 = 30 per head and day.
            const double tonnes = rcp->GetRawTotalQnt(rawID), cost = line->RawPct() * line->RawPrice() / costDivisor;
            // Writes the current line to one table and adds its figures to that table's totals in
            // the same step, so rows and totals cannot drift apart. A new summed column needs an
            // entry in the list as well as in the row.
            const auto append = [&](TMemTableEh& table) {
                // The table's address tells the two sets of totals apart, so the lambda has to be
                // given the member tables themselves, not copies.
                const bool conc = &table == &mdsConcentrate;
                for (const auto& [field, value] :
                     {std::pair{"PCT", line->RawPct()}, std::pair{"TONNES", tonnes}, std::pair{"COST", cost},
                      std::pair{"SV", FDM.IsRacion() ? line->DMValue() : 0.0},
                      std::pair{"HERD_KG", line->RawPct() * rcp->Header().HeadNumber()}})
                    FFieldSums[{conc, rcp->RcpID(), QString::fromLatin1(field)}] += value;
                // SV is Null in a feed, though its total above counts 0: the cell stays empty
                // while the sum remains a number.
                AppendRow(table)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("RAW_ID", rawID)("RAW_NAME", name)(
                    "RAW_SEQ_ID", line->SortingValue())("PCT", line->RawPct())("PCT_TEXT", ShareText(*rcp, *line))("TONNES", tonnes)(
                    "PRICE", line->RawPrice())("COST", cost)(
                    "CONCENTRATE", line->Concentrated())("RND", line->RoundDigits())(
                    "SV", FDM.IsRacion() ? QVariant(line->DMValue()) : QVariant())(
                    "HERD_KG", line->RawPct() * rcp->Header().HeadNumber())
                    .Post();
            };
            // Outside the concentrate's proposal a component is written twice, here and to
            // mdsRcpRaw below. In that proposal it goes to mdsConcentrate alone.
            if (toConcentrate)
                append(mdsConcentrate);
            if (reportType != frtConcCommPropos || !toConcentrate) {
                append(mdsRcpRaw);
                // The map creates a zeroed entry at a recipe's first printed line. Cost is split
                // by the line's concentrate flag, index 1 for concentrated raws and 0 for the
                // rest, and RoundDigits ends up as that of the last line added.
                TRawSums& sums = FRawSums[rcp->RcpID()];
                sums.Pct += line->RawPct();
                sums.Cost[line->Concentrated() ? 1 : 0] += line->RawPct() * line->RawPrice() / costDivisor;
                sums.RoundDigits = line->RoundDigits();
            }
        }
}

void TFeedPrgRptDM::BuildConcentrateAcross()
{
    // The columns: the recipes that put raws into a concentrate, in programme order.
    Rebuild(mdsConcRcps, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "HEADS", ftInteger);
    });
    // Every line appended to mdsConcentrate creates a PCT entry under the key true, so the
    // presence of the key, not its value, shows that the recipe has concentrate rows. Recipes
    // without any get no column.
    for (const auto& rcp : FDM.Recipes())
        if (FFieldSums.count({true, rcp->RcpID(), QStringLiteral("PCT")}))
            AppendRow(mdsConcRcps)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("HEADS", rcp->Header().HeadNumber()).Post();
    // The same key, row fields and sort field as for mdsMultiBlendRptData. CONCENTRATE and RND are
    // left out of the values per recipe.
    BuildAcrossRecipes(mdsConcentrate, mdsConcByRcp, {QStringLiteral("RAW_ID")},
                       {QStringLiteral("RAW_ID"), QStringLiteral("RAW_SEQ_ID"), QStringLiteral("RAW_NAME"),
                        QStringLiteral("PRICE")},
                       {QStringLiteral("PCT"), QStringLiteral("PCT_TEXT"), QStringLiteral("TONNES"), QStringLiteral("COST"),
                        QStringLiteral("SV"), QStringLiteral("HERD_KG")},
                       QStringLiteral("RAW_SEQ_ID"));
}

// Values are stored already converted and rounded, with the cell's text beside them, so the
// templates can print VALUE_TEXT as it stands.
void TFeedPrgRptDM::BuildQlt()
{
    Rebuild(mdsRcpQlt, [](TMemTableEh& t) {
        AddPrintField(t, "RCPID", ftInteger);
        AddPrintField(t, "RCPNAME", ftWideString, 64);
        AddPrintField(t, "QLT_ID", ftInteger);
        AddPrintField(t, "QLT_NAME", ftWideString, 64);
        AddPrintField(t, "MEASURE_NAME", ftWideString, 16);
        AddPrintField(t, "QLT_VAL", ftFloat);
        AddPrintField(t, "VALUE_TEXT", ftWideString, 32);
    });
    // The printed nutrients of each recipe, then its printed ratios ("Ca/P").
    for (const auto& rcp : FDM.Recipes()) {
        // Nutrients and ratios are put into one list of plain pointers so that the loop below
        // treats both alike. The ratios stay owned by the recipe's list, and the vector lives only
        // for this recipe's turn.
        std::vector<TRcpQlt*> printed(rcp->PrintableQltList().begin(), rcp->PrintableQltList().end());
        for (const auto& relation : rcp->QltRelList())
            printed.push_back(relation.get());
        for (TRcpQlt* qlt : printed) {
            // The ratios were added without a filter, so this test is what keeps unprinted ones
            // out.
            if (!qlt->Printable())
                continue;
            auto* relation = dynamic_cast<TRcpQltRelation*>(qlt);
            // A nutrient is converted to its display unit before rounding: 0.01234 with a factor
            // of 1000 and one digit becomes 12.3. A ratio is only rounded. The text below tests
            // the rounded value, so 0.04 at one digit also gives an empty cell, while QLT_VAL
            // holds 0.
            const double value = relation ? RoundToDigits(qlt->Value(), qlt->RoundDigits())
                                          : RoundToDigits(qlt->Value() * qlt->BaseToCurrent(), qlt->RoundDigits());
            // A nutrient of 0 prints as an empty cell.
            const QString text = value == 0 ? QString() : Fmt(QStringLiteral("%3.*f"), qlt->RoundDigits(), value).trimmed();
            // A value enzymes change says so after its name; a ratio is named by its sides.
            QString name = qlt->FmntAffected() ? qlt->QltShortName4Report() + QLatin1Char(' ') + LCReport("+Ф")
                                               : qlt->QltShortName4Report();
            // A ratio lacking either side keeps the name set above; with both sides the enzyme
            // mark is replaced along with the name.
            if (relation && relation->Quotent() && relation->Divisor())
                name = relation->Quotent()->QltShortName4Report() + QLatin1Char('/') +
                       relation->Divisor()->QltShortName4Report();
            AppendRow(mdsRcpQlt)("RCPID", rcp->RcpID())("RCPNAME", RcpNumber(*rcp))("QLT_ID", qlt->ID())(
                "QLT_NAME", name)("MEASURE_NAME", qlt->MeasureName4Report())("QLT_VAL", value)(
                "VALUE_TEXT", text)
                .Post();
        }
    }
}

// A ration of 20 kg for 100 heads over 30 days makes 30 * 100 * 20 / 1000 = 60 tonnes. The days
// are converted to double first, so the product is not formed in integers. A feed returns its
// produced quantity unchanged.
double TFeedPrgRptDM::RcpTonnes(const TMixedFeedRcpData& rcp) const
{
    // A ration's tonnes over the programme: its heads' kilograms over the days.
    if (FDM.IsRacion())
        return double(rcp.Header().DaysOfFeeding()) * rcp.Header().HeadNumber() * rcp.RawPctSum() / 1000;
    return rcp.Header().ProdQnt();
}

// Adds up the same amounts BuildSummary writes to COST, each from a price rounded to cents first,
// so the total equals the sum of the printed column.
double TFeedPrgRptDM::ProgramCost() const
{
    // A ration costs per head and day, a feed per tonne.
    double sum = 0;
    for (const auto& rcp : FDM.Recipes())
        sum += RoundToDigits(rcp->OutCost(), 2)
               * (FDM.IsRacion() ? double(rcp->Header().HeadNumber()) * rcp->Header().DaysOfFeeding()
                                 : rcp->Header().ProdQnt());
    return sum;
}

// Answers the names a template asks for while the report is prepared, in any letter case. For an
// unknown name it returns false and leaves the value as it was.
bool TFeedPrgRptDM::GetValue(const QString& name, QVariant& value) const
{
    const QString key = name.toUpper();
    // This one is finished text, with the currency's short name attached, so a template cannot
    // calculate with it; PROGRAMCONCCOST and BATCHAMOUNT return plain numbers.
    if (key == QLatin1String("PROGRAMCOST"))
        value = FormatMoney(ProgramCost(), FEnv.Settings->PrimaryCurrencyHasParts()) + QLatin1Char(' ')
                + FEnv.Settings->CurrencyShortName();
    else if (key == QLatin1String("PROGRAMCONCCOST")) {
        double sum = 0;
        for (const auto& rcp : FDM.Recipes())
            sum += rcp->ConcOutCost();
        value = sum;
    } else if (key == QLatin1String("CURRENCYNAME"))
        value = FEnv.Settings->CurrencyShortName();
    else if (key == QLatin1String("SHOWPRICE"))
        value = !FCommercial;
    else if (key == QLatin1String("PRIMARYCURRENCYHASPARTS"))
        value = FEnv.Settings->PrimaryCurrencyHasParts();
    else if (key == QLatin1String("BATCHAMOUNT")) {
        // Uses RcpTonnes, so rations are counted in tonnes over all their days and can be added up
        // like feeds.
        double qnt = 0;
        for (const auto& rcp : FDM.Recipes())
            qnt += RcpTonnes(*rcp);
        value = qnt;
    } else
        return false;
    return true;
}

// MakeReport calls this after each LoadTemplate and before the matching Prepare, so every section
// starts with the full set of variables.
void TFeedPrgRptDM::SetupReportVariables(IRcpReport& report) const
{
    // The header of a recipe print, for the programme: its number, client and description.
    TRcpHeaderVariables header;
    // The header takes pointers to the members, not copies, so LoadEntprsAndClient must have
    // filled them before this runs.
    header.Enterprise = &FEnterprise;
    header.Client = &FClient;
    header.CurrencyName = FEnv.Settings->CurrencyShortName();
    header.Comment = FDM.GetDescription();
    header.ClientName = FDM.GetClientName();
    header.RcpNumber = Fmt(QStringLiteral("%s %d"), QStringLiteral("№"), FDM.MultiblendNumber());
    header.ProdName = Fmt(LCReport("Кормовая программа №%d"), FDM.MultiblendNumber());
    header.ShowValidityPeriod = FEnv.Settings->ShowPeriodUsability();
    // The client's quality officer agrees the programme.
    header.Agreed = &FClient.QResponsible;
    SetRcpHeaderVariables(report, header);
    report.SetVariable(QStringLiteral("DaysOfFeeding"), FDM.DaysOfFeeding());
    report.SetVariable(QStringLiteral("IsAgreement"), false);
    report.SetVariable(QStringLiteral("IsCommProposition"), false);
    report.SetStrVariable(QStringLiteral("PrgName"), FDM.GetMixName());
    report.SetVariable(QStringLiteral("ShowPrice"), !FCommercial);
    // Read anew for every section, so the trace element template can tell its programme pass from
    // its concentrate pass.
    report.SetVariable(QStringLiteral("BAVFromConcentrate"), FBAVFromConcentrate);
}

// Pairs each name the templates use with a member table. The report gets pointers, so a table
// refilled between two sections shows its new rows in the next one, and this object has to outlive
// the report.
std::vector<TRcpReportDataSet> TFeedPrgRptDM::DataSets()
{
    return {{QStringLiteral("frxRcpNamesForRpt"), &mdsRcpNamesForRpt},
            {QStringLiteral("frxPrgRcpSummary"), &mdsRcpSummary},
            {QStringLiteral("frxPrgRcpRaw"), &mdsRcpRaw},
            {QStringLiteral("frxConcentrate"), &mdsConcentrate},
            {QStringLiteral("frxConcByRcp"), &mdsConcByRcp},
            {QStringLiteral("frxConcRcps"), &mdsConcRcps},
            {QStringLiteral("frxPrgRcpQlt"), &mdsRcpQlt},
            {QStringLiteral("frxMultiblendData"), &mdsMultiBlendRptData},
            {QStringLiteral("frxRcpQlt"), &mdsRcpQltRptData},
            {QStringLiteral("frdsEmployees"), &mdsEmployees},
            {QStringLiteral("frxBAVRpt"), &mdsBAVRpt},
            {QStringLiteral("frxNestedIngridients"), &mdsNestedIngridients},
            {QStringLiteral("frxBAVByRcp"), &mdsBAVByRcp},
            {QStringLiteral("frxNestedByRcp"), &mdsNestedByRcp},
            {QStringLiteral("frxRcpOvpRptData"), &mdsRcpOvpRptData},
            {QStringLiteral("frxRcpOvpValues"), &mdsRcpOvpValues},
            {QStringLiteral("frxRptEconomic"), &mdsRptEconomic},
            {QStringLiteral("frxPremix"), &mdsPremix},
            {QStringLiteral("frxPremixContainment"), &mdsPremixContainment},
            {QStringLiteral("frxPremixQlt"), &mdsPremixQlt},
            {QStringLiteral("frxPremixQltRows"), &mdsPremixQltRows}};
}

void TFeedPrgRptDM::MakeReport(int reportType, const TSheetDocument* economic)
{
    // Has to stay first: what follows dereferences the settings and overwrites the tables.
    CheckPrintable(reportType);
    // The document writes its numbers in its own language's form; the
    // preview, a window among the others, is shown in the interface's.
    std::optional<TReportFormatsScope> printForm(std::in_place);
    // The number format is already switched here because PCT_TEXT and VALUE_TEXT are turned into
    // text while the tables are built, not when the report prints them.
    BuildTables(reportType, economic);
    std::unique_ptr<IRcpReport> report = FEnv.NewReport(DataSets());
    // This handler and the one below capture this object. The report is a local pointer released
    // when MakeReport returns, so the captured pointer stays valid as long as the report does.
    report->SetValueHandler([this](const QString& name, QVariant& value) { return GetValue(name, value); });
    // Declares the functions templates may call, with their argument types; all of them arrive at
    // the one handler, which passes the name on to CalcReportFunction. A new function needs both a
    // declaration here and a case there.
    report->AddFunctions({QStringLiteral("function RCPHeads(Col:Integer):Extended"),
                          QStringLiteral("function RCPRawTotal(Col:Integer):String"),
                          QStringLiteral("function RCPRawCost(Col:Integer; Concentrated:Boolean):Extended"),
                          QStringLiteral("function RcpPercent(Col:Integer):String"),
                          QStringLiteral("function RcpRawTonnes(Col:Integer):String"),
                          QStringLiteral("function QltValue(Col:Integer):String"),
                          QStringLiteral("function BAVQltValue(Col:Integer):String"),
                          QStringLiteral("function NestedValue(Col:Integer):String"),
                          QStringLiteral("function RcpRawCell(Col:Integer; Cell:String; Pattern:String):String"),
                          QStringLiteral("function ConcRawText(Col:Integer):String"),
                          QStringLiteral("function ConcRawCell(Col:Integer; Cell:String; Pattern:String):String"),
                          QStringLiteral("function RcpRawSum(Col:Integer; Field:String; Pattern:String):String"),
                          QStringLiteral("function ConcRawSum(Col:Integer; Field:String; Pattern:String):String"),
                          QStringLiteral("function RcpOvp(Col:Integer):String"),
                          QStringLiteral("function GetEconomicValue(Col:Integer):String"),
                          QStringLiteral("function PrmxQltValue(Col:Integer):String")},
                         [this](const QString& name, const QVariantList& args, QVariant& result) {
                             return CalcReportFunction(name, args, result);
                         });
    // One part of the document: load the template, set its variables, prepare it. The flag is true
    // for the opening part alone, which starts the document; the later parts are added to it.
    const auto section = [&](const char* name, bool first) {
        report->LoadTemplate(QString::fromLatin1(name));
        SetupReportVariables(*report);
        // A later part's header names the programme again, without the
        // recipes' table the document began with.
        report->SetVariable(QStringLiteral("ShowRcpSummary"), first);
        report->Prepare(first);
    };
    // A ration programme has its own header, composition and concentrate.
    const bool racion = FDM.IsRacion();
    // The plain header also opens the concentrate and premix parts of a ration programme; the
    // ration's own header is used only at the very start.
    const char* header = "FeedPrg/FeedPrgHeader";
    section(racion ? "FeedPrg/RacionFeedPrgHeader" : header, true);
    section(racion ? "FeedPrg/RacionFeedPrgComposition" : "FeedPrg/FeedPrgComposition", false);
    section("FeedPrg/FeedPrgQlt", false);
    section("FeedPrg/FeedPrgTraceElements", false);
    if (FEnv.Settings->PrintOVPDataInFeedPrgRpt())
        section("FeedPrg/FeedPrgPrice", false);
    if (!mdsRptEconomic.IsEmpty())
        section("FeedPrg/FeedPrgEconomic", false);
    // The concentrate part appears only when BuildRaw found raws that go into a concentrate.
    if (!mdsConcentrate.IsEmpty()) {
        section(header, false);
        section(racion ? "FeedPrg/RacionFeedPrgConcentrate" : "FeedPrg/FeedPrgConcentrate", false);
        // Refills the trace element tables for the concentrate. It must come after the programme's
        // own trace element section has been prepared and before the same template is loaded
        // again, or both sections would show the same data.
        BuildRptBAVAndNestedData(true);
        section("FeedPrg/FeedPrgTraceElements", false);
    }
    // The premixes the recipes use, after a header of their own.
    if (!mdsPremix.IsEmpty()) {
        section(header, false);
        section("FeedPrg/FeedPrgPremixes", false);
    }
    // The footer does not go through section because it sets variables of its own between loading
    // and preparing and has no use for ShowRcpSummary.
    report->LoadTemplate(QStringLiteral("Common/RcpFooter"));
    SetupReportVariables(*report);
    report->SetVariable(QStringLiteral("IsPrintTech"), false);
    // Rations are fed per head and day, not made in batches.
    report->SetVariable(QStringLiteral("IsRacionFooter"), racion);
    report->Prepare(false);
    // Ends the document's number format once the last part is prepared and before the preview
    // opens. If anything above throws, the optional's destructor ends it instead.
    printForm.reset();
    report->Show(FDM.GetMixName());
    // The callback is optional and is called only after Show has returned without an exception.
    if (FEnv.DocumentShown)
        FEnv.DocumentShown();
}
