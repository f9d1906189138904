// The tables of the compound-feed prints and what fills them: the lines,
// the nutrient tables, the premix contents, the wide price calculation and
// the value handlers of the cross prints.
#include "recipes/print/MixedFeedRcpDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Measure.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RacionRcpData.h"

#include <algorithm>
#include <cmath>

namespace {

// The nutrient ID under which AddRawRow looks up the protein figure in a line's own nutrient list.
constexpr int kCrudeProtein = 7;
// A raw material with this ID never reaches the printed lines: both AddRawRow and BuildRawList
// leave it out.
constexpr int kSkippedRaw = 110;
// This is compared with a row's ID, not with its value: AppendQltRow leaves the value of such a
// row unrounded.
constexpr int kUnroundedQlt = -900800700;

// Gives three tables one layout, so that AppendQltRow can write to whichever it is handed. Only
// the display format of the delta differs.
void AddQltFields(TMemTableEh& table, const char* deltaFormat)
{
    AddPrintField(table, "QLT_ID", ftInteger);
    AddPrintField(table, "QLT_NAME", ftWideString, 32);
    AddPrintField(table, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(table, "QLT_VAL", ftFloat);
    AddPrintField(table, "QLT_MIN", ftFloat);
    AddPrintField(table, "QLT_MAX", ftFloat);
    AddPrintField(table, "QLT_IN_CONC", ftFloat);
    AddPrintField(table, "IS_RELATION", ftInteger);
    AddPrintField(table, "QLT_IN_DM", ftFloat);
    AddPrintField(table, "QLT_ID_2", ftInteger);
    AddPrintField(table, "RoundDigits", ftInteger);
    AddPrintField(table, "QLT_DELTA", ftFloat);
    AddPrintField(table, "SEQUENCE_ID", ftInteger);
    table.FieldByName(QStringLiteral("QLT_DELTA")).SetDisplayFormat(QString::fromUtf8(deltaFormat));
}

} // namespace

// Carries what AddRawRow cannot read from the line itself, because an ordinary line and the
// concentrate's total line derive it differently. The defaults suit the total line: no dry matter,
// no outer dose, no protein in the name.
struct TMixedFeedRcpDM::TRawRowArgs {
    double Share = 0;
    double Price = 0;
    QVariant DryMatter;
    // A multiplier on the quantity, so 1 means no loss.
    double CoeffLost = 1;
    QString Name;
    bool OuterDose = false;
    bool Enzyme = false;
    // Asks for the protein figure in the printed name; the CrudeProtein column is filled
    // regardless.
    bool CrudeProtein = false;
    int SortingValue = 0;
};

// The columns are laid out once here, while the fill methods recreate the tables for each print.
// Columns are matched by name at run time, so a renamed one must also be changed in the methods
// that write or read it.
TMixedFeedRcpDM::TMixedFeedRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env) : TAbstRcpDM(rcp, std::move(env))
{
    AddPrintField(mdsRcpAllQlt, "ValuePremix", ftFloat);
    AddPrintField(mdsRcpAllQlt, "ValueNative", ftFloat);
    AddPrintField(mdsRcpAllQlt, "RoundDigits", ftInteger);

    AddPrintField(mdsRcpRaw, "RAW_ID", ftInteger);
    AddPrintField(mdsRcpRaw, "NAME", ftWideString, 128);
    AddPrintField(mdsRcpRaw, "PCT", ftFloat);
    AddPrintField(mdsRcpRaw, "PRICE", ftFloat);
    AddPrintField(mdsRcpRaw, "COST", ftFloat);
    AddPrintField(mdsRcpRaw, "QNT", ftFloat);
    AddPrintField(mdsRcpRaw, "QNT_WLOST", ftFloat);
    AddPrintField(mdsRcpRaw, "PCT_STRING", ftWideString, 24);
    AddPrintField(mdsRcpRaw, "isOuterDoze", ftInteger);
    AddPrintField(mdsRcpRaw, "EXTERNAL_ID", ftWideString, 32);
    AddPrintField(mdsRcpRaw, "CrudeProtein", ftFloat);
    AddPrintField(mdsRcpRaw, "SORTING_VALUE", ftInteger);
    AddPrintField(mdsRcpRaw, "COMMENT", ftWideString, 64);
    AddPrintField(mdsRcpRaw, "SV", ftFloat);

    // The three sections serve positive, negative and zero deltas: these two tables show signed
    // whole numbers, and a zero delta shows as blank.
    AddQltFields(mdsGuarantedQlt, "+#;-#; ");
    AddQltFields(mdsSuppQlt, "+#;-#; ");
    // The main nutrient table keeps two decimals, so a delta of 1.5 shows as +1.50.
    AddQltFields(mdsRcpQlt, "+#0.00;-#0.00; ");

    AddPrintField(mdsPremix, "QLT_ID", ftInteger);
    AddPrintField(mdsPremix, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsPremix, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsPremix, "QLT_VAL", ftFloat);
    AddPrintField(mdsPremix, "QLT_IN_CONC", ftFloat);
    AddPrintField(mdsPremix, "IS_RELATION", ftInteger);
    AddPrintField(mdsPremix, "QLT_IN_DM", ftFloat);
    AddPrintField(mdsPremix, "RoundDigits", ftInteger);
    AddPrintField(mdsPremix, "SEQUENCE_ID", ftInteger);

    AddPrintField(mdsPremixRequest, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsPremixRequest, "QLT_MIN", ftFloat);
    AddPrintField(mdsPremixRequest, "QLT_VAL", ftFloat);
    AddPrintField(mdsPremixRequest, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsPremixRequest, "NATIVE", ftFloat);
    AddPrintField(mdsPremixRequest, "ABS_MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsPremixRequest, "QLT_IN_CONC", ftFloat);
    AddPrintField(mdsPremixRequest, "IS_RELATION", ftInteger);
    AddPrintField(mdsPremixRequest, "SEQUENCE_ID", ftInteger);

    AddPrintField(mdsPremixContent, "RAW_NAME", ftWideString, 128);
    AddPrintField(mdsPremixContent, "S", ftFloat);
    AddPrintField(mdsPremixContent, "SEQUENCE_ID", ftInteger);

    AddPrintField(mdsPlanCalcRows, "NM", ftWideString, 32);
    AddPrintField(mdsPlanCalcColumns, "CID", ftWideString, 32);
    AddPrintField(mdsPlanCalcColumns, "NM", ftWideString, 200);
    AddPrintField(mdsPlanCalcColumns, "PROD_OVER_PRICE", ftFloat);
    AddPrintField(mdsPlanCalcColumns, "PACKING_PRICE", ftFloat);
    AddPrintField(mdsOVPData, "COLLUMN_ID", ftWideString, 32);
    AddPrintField(mdsOVPData, "VALUE", ftFloat);
    AddPrintField(mdsOVPData, "ROWID", ftWideString, 64);
}

// The cast is unchecked, so this module must be constructed with a TMixedFeedRcpData or a class
// derived from it.
TMixedFeedRcpData& TMixedFeedRcpDM::MixedFeedRcp() const { return static_cast<TMixedFeedRcpData&>(Rcp()); }

bool TMixedFeedRcpDM::IsRacionRcp() const { return Rcp().IsRacion(); }

std::vector<TRcpReportDataSet> TMixedFeedRcpDM::DataSets()
{
    std::vector<TRcpReportDataSet> sets = TAbstRcpDM::DataSets();
    // The names are what a report knows the tables by, so their spelling, "Guaranted" and
    // "Collumns" included, has to match the templates. The pointers refer to members and are valid
    // only while this module lives. mdsOVPData is not offered here, as WidePriceCalcGetValue looks
    // its values up instead.
    sets.insert(sets.end(), {{QStringLiteral("frdsRcpAllQlt"), &mdsRcpAllQlt},
                             {QStringLiteral("frdsRcpRaw"), &mdsRcpRaw},
                             {QStringLiteral("frdsGuarantedQlt"), &mdsGuarantedQlt},
                             {QStringLiteral("frdsSuppQlt"), &mdsSuppQlt},
                             {QStringLiteral("frdsRcpQlt"), &mdsRcpQlt},
                             {QStringLiteral("frdsPremix"), &mdsPremix},
                             {QStringLiteral("frdsPremixRequest"), &mdsPremixRequest},
                             {QStringLiteral("frdsPremixContent"), &mdsPremixContent},
                             {QStringLiteral("frdsPlanCalcRows"), &mdsPlanCalcRows},
                             {QStringLiteral("frdsPlanCalcCollumns"), &mdsPlanCalcColumns}});
    return sets;
}

void TMixedFeedRcpDM::ClearPrintFlags()
{
    // The flags steer which lines are selected and how they are calculated, so one left over from
    // an earlier print would change the next.
    TAbstRcpDM::ClearPrintFlags();
    isPrintConc = false;
    isPrintRacion = false;
    isPrintConcCommPropos = false;
    isPrintCommProposForQlt = false;
    isPrintWPremix = false;
}

// ---------------------------------------------------------------- the lines

void TMixedFeedRcpDM::FillRcpRaw(bool crudeProtein)
{
    // Rebuilds the line table from nothing. The print flags must be set beforehand, since they
    // choose the lines, their shares and their quantities.
    Recreate(mdsRcpRaw);
    // Sorting is switched off while rows are appended and set again once the table is complete.
    mdsRcpRaw.Filtering().SortByFields(QString());
    // Two passes put the ordinary lines before the premixes in the order of appending.
    AddRawRows(false, crudeProtein);
    AddRawRows(true, crudeProtein);
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    // AddRawRows leaves the concentrated lines out in this mode, and one total line stands in for
    // them. If the recipe has no concentrate, nothing is added.
    if (IsPrintWConc) {
        if (const TRcpRaw* conc = rcp.Concentrate()) {
            TRawRowArgs args;
            // In a ration the percentage is applied to the sum of the lines: a concentrate of 40
            // with a sum of 250 gives 100. Elsewhere the percentage is itself the share.
            args.Share = IsRacionRcp() ? rcp.ConcPct() * rcp.RawPctSum() * 0.01 : rcp.ConcPct();
            args.Name = IsRacionRcp() ? LCReport("КОНЦЕНТРАТ")
                                      : Fmt(QStringLiteral("%s %10.*f%%"), LCReport("КОНЦЕНТРАТ"),
                                            rcp.Sums().MaxRoundDigits(), rcp.ConcPct());
            args.Price = rcp.ConcOutCost();
            // Without a separate calculator for the concentrate the factor falls back to 1, so no
            // loss is added.
            args.CoeffLost = rcp.Prices().ConcOVPCalculator() ? rcp.Prices().ConcOVPCalculator()->CoeffLost() : 1.0;
            args.SortingValue = conc->SortingValue();
            AddRawRow(*conc, args);
        }
    }
    // Descending share takes precedence over the external ID when both settings are on; with
    // neither, the recipe's own sorting value decides.
    const TProgramSettings& settings = Settings();
    if (settings.PrintRawInDescendingOrder())
        mdsRcpRaw.Filtering().SortByFields(QStringLiteral("PCT desc"));
    else if (settings.PrintRawInExternalIdOrder())
        mdsRcpRaw.Filtering().SortByFields(QStringLiteral("EXTERNAL_ID"));
    else
        mdsRcpRaw.Filtering().SortByFields(QStringLiteral("SORTING_VALUE"));
    mdsRcpRaw.First();
}

// Adds the lines of one kind, premixes or the rest, that the current print flags select.
void TMixedFeedRcpDM::AddRawRows(bool premixes, bool crudeProtein)
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    const bool fullNames = Settings().UseRawFullNameInReports();
    const bool lossByRaw = rcp.Context().Settings().PctLostByRaw;
    for (const auto& line : rcp.RawList()) {
        // Lines without a positive share are dropped. The virtual concentrate is skipped because
        // FillRcpRaw adds the concentrate's row itself.
        if (line->IsPremix() != premixes || line->RawPct() <= 0 || line->IsVirtualConcentrate())
            continue;
        // A concentrated line passes when the concentrate is printed, a line outside it when the
        // recipe is printed with the concentrate as a total. The plain flag admits both kinds,
        // whatever the other two say.
        const bool selected = (isPrintConc && line->Concentrated()) || (IsPrintWConc && !line->Concentrated()) || isPrintPlainRcp;
        if (!selected)
            continue;
        TRawRowArgs args;
        args.Share = isPrintConc ? line->RawPctInConc() : line->RawPct();
        args.Price = line->RawPrice();
        args.DryMatter = line->DMValue();
        args.CoeffLost = line->CoeffLost();
        // When losses are not kept per raw material, the concentrate's own calculator overrides
        // the line's factor. Without that calculator the line's factor stays.
        if (isPrintConc && !lossByRaw && rcp.Prices().ConcOVPCalculator())
            args.CoeffLost = rcp.Prices().ConcOVPCalculator()->CoeffLost();
        args.Name = fullNames ? line->RawName4Report() : line->RawShortName4Report();
        args.OuterDose = !line->IsInnerDoze();
        args.Enzyme = line->IsFerment();
        args.CrudeProtein = crudeProtein;
        args.SortingValue = line->SortingValue();
        AddRawRow(*line, args);
    }
}

// Turns one line into one row. The share in args is the starting point for the printed dose, the
// quantities and the cost, so it must already be the one for the concentrate when the concentrate
// is printed.
void TMixedFeedRcpDM::AddRawRow(const TRcpRaw& line, const TRawRowArgs& args)
{
    if (line.RawID() == kSkippedRaw)
        return;
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    const TProgramSettings& settings = Settings();
    QString pct;
    // An outer dose is printed in grams per tonne: a share of 0.05 percent becomes 500 г/т.
    if (args.OuterDose) {
        pct = Fmt(QStringLiteral("%5.0f %s"), args.Share * 10000, LCReport("г/т"));
    } else if (rcp.Calc().CalcMode() == rcmManually) {
        // In manual mode the share is shown without trailing zeros, so 12.50 prints as 12.5.
        pct = Fmt(QStringLiteral("%g"), args.Share);
    } else {
        // A ration has a fixed three decimals, other recipes the line's own number. An enzyme in a
        // concentrate gets one more, so a line with two digits prints 0.125 in full.
        int digits = isPrintRacion ? 3 : line.RoundDigits();
        if (args.Enzyme && isPrintConc)
            ++digits;
        pct = Fmt(QStringLiteral("%2.*f"), digits, args.Share);
    }
    // An outer dose already carries its unit, and in a ration the share is an amount rather than a
    // percentage, so neither gets the percent sign.
    if (!args.OuterDose && !isPrintRacion)
        pct += QStringLiteral(" %");

    // Getting the nutrient list takes a non-const line; the cast serves only the lookup that
    // follows, and the line is not changed here.
    TRcpRaw& mutableLine = const_cast<TRcpRaw&>(line);
    const TRcpRawQlt* protein = mutableLine.RcpRawQltList().Find(kCrudeProtein);
    QString name = args.Name;
    // The protein is added only if the caller and the setting both ask for it and the figure is
    // positive. A name that already holds "СП " or any percent sign is left alone, so "Шрот 44%"
    // does not receive a second figure.
    if (args.CrudeProtein && protein && protein->ValueWOFerment() > 0 && !name.contains(LCReport("СП") + QLatin1Char(' ')) &&
        !name.contains(QLatin1Char('%')) && settings.PrintCPInRawList())
        name = Fmt(QStringLiteral("%s %s %10.2f%%"), name.trimmed(), LCReport("СП"), protein->ValueWOFerment());
    // The comment is appended after the protein test, so a percent sign inside a comment cannot
    // suppress the protein figure.
    if (settings.AddingCommentToRawNameInReports())
        name = Fmt(QStringLiteral("%s %s"), name, line.Comment());

    // A ration multiplies the share by days and heads: 2.5 for 30 days and 10 heads gives 750.
    // Other recipes multiply the production quantity by the share here and by ten below: 5 with a
    // share of 20 gives 1000.
    double qnt = isPrintRacion ? RoundToDigits(args.Share * rcp.Header().DaysOfFeeding() * rcp.Header().HeadNumber(), 1)
                               : rcp.GetProdQnt() * args.Share;
    // Shares within the concentrate would otherwise be applied to the whole production quantity.
    // With a concentrate of 25 percent, the 1000 above becomes 250.
    if (isPrintConc && settings.ReCalcConcRawAtPrint())
        qnt *= rcp.ConcPct() * 0.01;
    if (!isPrintRacion)
        qnt *= 10;
    // Only the quantity with loss is rounded by the setting; QNT keeps the figure before loss.
    double withLoss = qnt * args.CoeffLost;
    if (settings.RoundRawQntInRcpToKilo())
        withLoss = RoundToDigits(withLoss, 0);
    // The cost is the line's part of the price, loss not included: a share of 20 at a price of
    // 15000 gives 3000. A ration takes a tenth of that.
    double cost = args.Share * 0.01 * args.Price;
    if (isPrintRacion)
        cost *= 0.1;

    // The protein column stays null, not zero, when the line has no protein entry, so an unknown
    // figure can be told from a true zero.
    AppendRow(mdsRcpRaw)("RAW_ID", line.RawID())("NAME", name)("PCT", args.Share)("SV", args.DryMatter)("PRICE", args.Price)(
        "isOuterDoze", args.OuterDose ? 1 : 0)("EXTERNAL_ID", line.ExternalID())("SORTING_VALUE", args.SortingValue)(
        "COMMENT", line.Comment())("CrudeProtein", protein ? QVariant(protein->ValueWOFerment()) : QVariant())(
        "PCT_STRING", pct)("QNT", qnt)("QNT_WLOST", withLoss)("COST", cost)
        .Post();
}

// Joins the names into one text, largest share first. It depends on its argument and not on the
// print flags.
QString TMixedFeedRcpDM::BuildRawList(bool inConc) const
{
    const bool fullNames = Settings().UseRawFullNameInReports();
    std::vector<const TRcpRaw*> lines;
    for (const auto& line : Rcp().RawList())
        if ((!inConc || line->Concentrated()) && line->RawPct() != 0 && line->RawID() != RcpIDs::VirtualConcentrateRaw &&
            line->RawID() != kSkippedRaw)
            lines.push_back(line.get());
    // The stable sort keeps lines of equal share in the order of the recipe.
    std::stable_sort(lines.begin(), lines.end(), [](const TRcpRaw* a, const TRcpRaw* b) { return a->RawPct() > b->RawPct(); });
    QStringList names;
    for (const TRcpRaw* line : lines)
        names << (fullNames ? line->RawName4Report() : line->RawShortName4Report());
    return names.join(QStringLiteral(", "));
}

// ------------------------------------------------------------- the nutrients

void TMixedFeedRcpDM::AppendQltRow(TMemTableEh& table, const TRcpQlt& qlt, int id, const QString& name, double value,
                                   double qltMin, double qltMax, double delta)
{
    // The value arrives in base units and leaves converted and rounded, so callers must not
    // convert an ordinary nutrient beforehand.
    TRcpQltValues values;
    qlt.CalcAllValues(values);
    const auto* relation = dynamic_cast<const TRcpQltRelation*>(&qlt);
    // A relation is a quotient of two nutrients with a unit factor for each; FillRelations has
    // already applied both, and converting here would distort it.
    if (!relation)
        value *= qlt.BaseToCurrent();
    if (id != kUnroundedQlt)
        value = RoundToDigits(value, qlt.RoundDigits());
    // Limits and delta are zeroed for a concentrate print; the zero delta then shows as blank
    // through the column's format.
    if (isPrintConc)
        qltMin = qltMax = delta = 0;
    TPrintRow row(table);
    row("QLT_ID", id)("QLT_NAME", name)("MEASURE_NAME", qlt.MeasureName4Report())("QLT_IN_CONC", values.ValueInConc)(
        "QLT_VAL", value)("QLT_MIN", qltMin)("QLT_MAX", qltMax)("QLT_DELTA", delta)(
        "RoundDigits", qlt.RoundDigits() + (isPrintConc && IsRacionRcp() ? 2 : 0))("SEQUENCE_ID", qlt.SequenceID());
    // IS_RELATION tells the two kinds of row apart: a relation names its second nutrient and
    // leaves the dry matter column unset, an ordinary nutrient does the reverse.
    if (relation)
        row("QLT_ID_2", relation->QltID_2())("IS_RELATION", 1);
    else
        row("IS_RELATION", 0)("QLT_IN_DM", values.ValueInDM);
    row.Post();
}

void TMixedFeedRcpDM::AddQltRow(TMemTableEh& table, const TRcpQlt& qlt, int id, const QString& name, double value,
                                double qltMin, double qltMax, double delta)
{
    // The table is recognised by its address. For the guaranteed and supplementary tables the
    // setting replaces the limits passed in with calculated ones; without it, the zeros that
    // FillGuaranteedQlt passes remain.
    if ((&table == &mdsGuarantedQlt || &table == &mdsSuppQlt) && Settings().QltCertCalcGuarantedQltRange()) {
        qltMin = qlt.GuarantedQltRange(true, 0);
        qltMax = qlt.GuarantedQltRange(false, 0);
    }
    AppendQltRow(table, qlt, id, name, value, qltMin, qltMax, delta);
}

// Sorts the recipe's nutrients into the guaranteed and supplementary tables by lists of IDs for
// birds, pigs and cows. It appends only, so FillQltTables recreates both tables first. A recipe
// for other animals matches no list and adds no rows.
void TMixedFeedRcpDM::FillGuaranteedQlt()
{
    TAbstRcpData& rcp = Rcp();
    std::vector<int> guaranteed, supplementary;
    if (rcp.Header().IsBirdRecept()) {
        guaranteed = {7, 9, 10, 17, 20, 23, 49, 50, 55, 58, 123};
    } else if (rcp.Header().IsPigRecept()) {
        guaranteed = {4, 7, 10, 17, 20, 49, 50, 58};
        supplementary = {23, 31};
    } else if (rcp.Header().IsCowRecept()) {
        guaranteed = {3, 7, 10, 17, 49, 50, 58};
        const int group = rcp.Header().ProdGroupID();
        // These three product groups guarantee two further nutrients on top of the common cow
        // list.
        if (group == 330 || group == 332 || group == 336)
            guaranteed.insert(guaranteed.end(), {20, 23});
        supplementary = {21};
    }
    const auto contains = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // The loop runs over the recipe's nutrients, not over the lists, so an ID the recipe does not
    // contain simply yields no row.
    for (const auto& qlt : rcp.QltList()) {
        TMemTableEh* table = contains(guaranteed, qlt->ID()) ? &mdsGuarantedQlt
                             : contains(supplementary, qlt->ID()) ? &mdsSuppQlt
                                                                   : nullptr;
        if (table)
            AddQltRow(*table, *qlt, qlt->ID(), qlt->QltShortName4Report(), qlt->Value(), 0, 0, 0);
    }
}

// Rebuilds the main nutrient table. It recreates the table itself, so anything that adds rows, as
// FillRelations does, has to run afterwards.
void TMixedFeedRcpDM::FillRcpQlt()
{
    Recreate(mdsRcpQlt);
    mdsRcpQlt.Filtering().SortByFields(QString());
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    for (TRcpQlt* qlt : rcp.PrintableQltList()) {
        if (!qlt->Printable() || !qlt->Visible())
            continue;
        const double value = isPrintConc ? qlt->ValueInConc() : qlt->Value();
        const QString name = qlt->QltShortName4Report();
        // An affected nutrient is split in two unless the recipe asks otherwise: the row marked
        // "+Ф" holds the full value, the unmarked one the pure value. Both carry the same QLT_ID,
        // so that ID is not a unique key in this table.
        if (rcp.PrintQltWOFmnt() || !qlt->FmntAffected()) {
            AddQltRow(mdsRcpQlt, *qlt, qlt->ID(), name, value, qlt->QltMin(), qlt->QltMax(), qlt->Delta());
        } else {
            AddQltRow(mdsRcpQlt, *qlt, qlt->ID(), name + LCReport("+Ф"), value, qlt->QltMin(), qlt->QltMax(), qlt->Delta());
            AddQltRow(mdsRcpQlt, *qlt, qlt->ID(), name, isPrintConc ? qlt->PureValueInConc() : qlt->PureValue(),
                      qlt->QltMin(), qlt->QltMax(), qlt->Delta());
        }
    }
    // Only a ration has these figures; for other recipes the cast yields null and the rows stay as
    // filled.
    if (auto* racion = dynamic_cast<TRacionRcpData*>(&rcp)) {
        // The ration's own figures stand where the ration lists them.
        const std::pair<int, double> computed[] = {{98, racion->MilkFromPP()},
                                                   {99, racion->MilkFromNEL()},
                                                   {100, racion->GetDMInConc()},
                                                   {196, racion->GetDMInRation()},
                                                   {230, racion->DMICVB()}};
        // Rows already in the table are overwritten and none is added. The search continues with
        // LocateNext because one ID may stand in several rows. The figures are written as they
        // come, without the conversion and rounding of AppendQltRow.
        for (const auto& [qltID, value] : computed)
            for (bool found = mdsRcpQlt.Locate(QStringLiteral("QLT_ID"), qltID); found;
                 found = mdsRcpQlt.LocateNext(QStringLiteral("QLT_ID"), qltID)) {
                if (mdsRcpQlt.FieldValue(QStringLiteral("QLT_VAL")).toDouble() == value)
                    continue;
                mdsRcpQlt.Edit();
                mdsRcpQlt.SetFieldValue(QStringLiteral("QLT_VAL"), value);
                mdsRcpQlt.Post();
            }
    }
    mdsRcpQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsRcpQlt.First();
}

// Appends the printable relations to mdsRcpQlt without clearing it, so the table must already hold
// its nutrients.
void TMixedFeedRcpDM::FillRelations()
{
    TAbstRcpData& rcp = Rcp();
    for (const auto& relation : rcp.QltRelList()) {
        if (!relation->Printable())
            continue;
        double value = isPrintConc ? relation->ValueInConc() : relation->Value();
        const TRcpQlt* quotient = rcp.GetQltByID(relation->ID());
        const TRcpQlt* divisor = rcp.GetQltByID(relation->QltID_2());
        // The quotient's unit factor multiplies and the divisor's divides: a relation of 2 with
        // factors 10 and 1000 prints as 0.02. A nutrient absent from the recipe counts as factor
        // 1.
        value *= quotient ? quotient->BaseToCurrent() : 1.0;
        const double divisorCoeff = divisor ? divisor->BaseToCurrent() : 1.0;
        value = SafeDiv(value, divisorCoeff, 0);
        AddQltRow(mdsRcpQlt, *relation, relation->ID(), relation->QltName(), value, relation->QltMin(), relation->QltMax(),
                  relation->Delta());
    }
}

// Expects mdsPremix to be freshly recreated, as FillQltTables does, since it only appends.
void TMixedFeedRcpDM::FillPremixQlt()
{
    for (TRcpQlt* qlt : Rcp().PremixQltList()) {
        // The test uses the premix value for the whole recipe even when the concentrate's value is
        // the one printed. A nutrient that duplicates its paired one is left out so that the pair
        // is not listed twice.
        if (!qlt->IsTraceElement() || qlt->ValuePremix() == 0 || qlt->IsDuplicateOfPairedQlt(isPrintConc))
            continue;
        AppendRow(mdsPremix)("QLT_ID", qlt->ID())("SEQUENCE_ID", qlt->SequenceID())("QLT_NAME", qlt->QltShortName4Report())(
            "MEASURE_NAME", qlt->MeasureName4Report())("QLT_VAL", isPrintConc ? qlt->ValuePremixInConc() : qlt->ValuePremix())(
            "RoundDigits", qlt->RoundDigits())
            .Post();
    }
    mdsPremix.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsPremix.First();
}

// Fills the four nutrient tables in a fixed order: all are emptied, then the nutrients are
// written, and the relations follow because FillRcpQlt clears its table once more.
void TMixedFeedRcpDM::FillQltTables()
{
    for (TMemTableEh* table : {&mdsGuarantedQlt, &mdsSuppQlt, &mdsRcpQlt, &mdsPremix})
        Recreate(*table);
    FillGuaranteedQlt();
    FillRcpQlt();
    // FillRcpQlt leaves its table sorted, so the sort is lifted while the relations are appended
    // and then restored, which places them among the nutrients by sequence.
    mdsRcpQlt.Filtering().SortByFields(QString());
    FillRelations();
    mdsRcpQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsRcpQlt.First();
    FillPremixQlt();
    mdsGuarantedQlt.First();
    mdsSuppQlt.First();
}

// Lists the ingredients nested in the recipe, or in its concentrate when that is printed.
void TMixedFeedRcpDM::FillPremixContent()
{
    Recreate(mdsPremixContent);
    const bool fullNames = Settings().UseRawFullNameInReports();
    TNestedIngredientsList nested(nullptr);
    Rcp().Sums().GetNestedIngredients(&nested, isPrintConc);
    for (int i = 0; i < nested.Count(); ++i) {
        const TNestedIngredient* entry = nested.Items(i);
        // Entries without a share or without a raw material are skipped. SEQUENCE_ID is the
        // position in the nested list, so the numbers may have gaps but keep the order.
        if (entry->Pct() == 0 || !entry->Ingredient())
            continue;
        const TRaw* raw = entry->Ingredient();
        // The percentage becomes grams per tonne, so 0.02 gives 200; for a ration the figure is a
        // tenth of that, 20.
        double s = entry->Pct() * 10000;
        if (isPrintRacion)
            s /= 10;
        AppendRow(mdsPremixContent)("RAW_NAME", fullNames ? raw->RawName4Report() : raw->RawShortName4Report())("S", s)(
            "SEQUENCE_ID", i)
            .Post();
    }
    mdsPremixContent.First();
}

void TMixedFeedRcpDM::FillTraceElements()
{
    Recreate(mdsRcpAllQlt);
    mdsRcpAllQlt.Filtering().SortByFields(QString());
    for (const auto& qlt : Rcp().QltList()) {
        // For the premix form the trace elements are listed even at zero; otherwise every nutrient
        // with a value other than zero is listed, trace element or not.
        if (isPrintAddrPremix ? !qlt->IsTraceElement() : qlt->Value() == 0)
            continue;
        // A nutrient may have no current measure, in which case its unit prints as empty text.
        const TMeasure* unit = qlt->CurrentMeasure();
        AppendRow(mdsRcpAllQlt)("QLT_ID", qlt->ID())("SEQUENCE_ID", qlt->SequenceID())("RoundDigits", qlt->RoundDigits())(
            "QLT_NAME", qlt->QltShortName4Report())("QLT_SHORT_NAME", qlt->QltShortName4Report())(
            "MEASURE_NAME", unit ? unit->NameRpt() : QString())("QLT_VAL", qlt->Value() * qlt->BaseToCurrent())(
            "ValueNative", qlt->ValueNative())("ValuePremix", qlt->ValuePremix())
            .Post();
    }
    mdsRcpAllQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsRcpAllQlt.First();
}

// Works out what a premix has to supply: the gap between each nutrient's minimum and its native
// content, raised to the premix's concentration.
void TMixedFeedRcpDM::FillPremixRequest()
{
    TMixedFeedRcpData& rcp = MixedFeedRcp();
    // With 2 percent of concentrate and lines summing to 100 the factor is 50, as the premix is
    // diluted fifty times in the feed. If either is zero, the factor falls back to 0.
    const double k = SafeDiv(10000, rcp.ConcPct() * rcp.RawPctSum(), 0);
    Recreate(mdsPremixRequest);
    int sequence = 0;
    for (TRcpQlt* qlt : rcp.PremixQltList()) {
        const double native = qlt->ValueNative();
        // Nutrients without a minimum, or whose native content already reaches it, need nothing
        // from the premix.
        if (qlt->QltMin() <= 0 || qlt->QltMin() <= native)
            continue;
        // With a minimum of 30, a native content of 10 and a factor of 50, the premix must hold
        // 1000.
        double value = k * (qlt->QltMin() - native);
        // Smaller figures keep more decimals: 0.1234 becomes 0.123, 5.678 becomes 5.68, 45.67
        // becomes 45.7, and from 100 on whole numbers are used.
        value = RoundToDigits(value, value < 1 ? 3 : value < 10 ? 2 : value < 100 ? 1 : 0);
        // The division follows the rounding, so the decimals are chosen by the undivided figure:
        // 5000 prints as 0.5.
        if (qlt->CurrentMeasureID() == RcpIDs::PercentMeasure)
            value /= 10000;
        AppendRow(mdsPremixRequest)("QLT_NAME", qlt->QltShortName4Report())("MEASURE_NAME", qlt->MeasureName4Report())(
            "ABS_MEASURE_NAME", qlt->MeasureName4Report())("QLT_MIN", qlt->QltMin())("NATIVE", native)("QLT_VAL", value)(
            "SEQUENCE_ID", ++sequence)
            .Post();
    }
    mdsPremixRequest.First();
}

// ------------------------------------------------- the wide price calculation

void TMixedFeedRcpDM::FillPlanCalc()
{
    // Calculates the price sheet once per packing column and stores each result under its row name
    // and column ID, the pair by which WidePriceCalcGetValue finds it again.
    TAbstRcpData& rcp = Rcp();
    Recreate(mdsPlanCalcColumns);
    Recreate(mdsOVPData);
    Recreate(mdsPlanCalcRows);
    const std::vector<TPlanCalcColumn> columns = Queries().PlanCalcColumns(rcp.RcpID(), LCReport("без упаковки"));
    bool first = true;
    for (const TPlanCalcColumn& column : columns) {
        AppendRow(mdsPlanCalcColumns)("CID", column.CID)("NM", column.NM)("PROD_OVER_PRICE", column.ProdOverPrice)(
            "PACKING_PRICE", column.PackingPrice)
            .Post();
        // Each column works on its own sheet filled from the recipe's, so arguments set for one
        // column do not carry over to the next.
        TOVPCalculator sheet(rcp.DocTypeID(), &rcp);
        sheet.Assign(rcp.Prices().OVPCalculator());
        // Packing is cancelled only for a column without a packing price; otherwise the argument
        // taken from the recipe stays.
        if (TOVPItem* packing = sheet.FindByFlag(OVPFlags::Packing); packing && column.PackingPrice == 0)
            packing->SetArgument(0);
        if (TOVPItem* charge = sheet.FindByFlag(OVPFlags::SuppZatr))
            charge->SetArgument(column.ProdOverPrice);
        // The sheet must be recalculated after the arguments are replaced and before any item's
        // value is read.
        sheet.Upsize(-1);
        for (const auto& item : sheet) {
            if (!item->Printable())
                continue;
            AppendRow(mdsOVPData)("ROWID", item->Naming())("COLLUMN_ID", column.CID)("VALUE", item->Value()).Post();
            // Row names are taken from the first column alone, otherwise each row would be
            // repeated for every packing.
            if (first)
                AppendRow(mdsPlanCalcRows)("NM", item->Naming()).Post();
        }
        first = false;
    }
    mdsPlanCalcColumns.First();
    mdsPlanCalcRows.First();
}

// Answers only for OVPValue, in any letter case; false tells the caller that the name was not
// handled. The cell is determined by the current records of the row and column tables.
bool TMixedFeedRcpDM::WidePriceCalcGetValue(const QString& name, QVariant& value)
{
    if (name.compare(QLatin1String("OVPValue"), Qt::CaseInsensitive) != 0)
        return false;
    const QVariant found = mdsOVPData.Lookup(
        QStringLiteral("ROWID;COLLUMN_ID"),
        QVariantList{mdsPlanCalcRows.FieldValue(QStringLiteral("NM")), mdsPlanCalcColumns.FieldValue(QStringLiteral("CID"))},
        QStringLiteral("VALUE"));
    // A pair with no stored value prints as zero instead of passing a null to the report.
    value = found.isNull() ? QVariant(0.0) : found;
    return true;
}

// Computes a cell from the current records of mdsRcpRaw and mdsRcpQlt, so both tables must be
// filled and positioned when the report asks.
bool TMixedFeedRcpDM::RawCompGetValue(const QString& name, QVariant& value)
{
    const bool comparison = name.compare(QLatin1String("RawCompCell"), Qt::CaseInsensitive) == 0;
    const bool distribution = name.compare(QLatin1String("QltDistributionCell"), Qt::CaseInsensitive) == 0;
    // The sum is answered with a constant zero, before any record is read.
    if (name.compare(QLatin1String("RawCompSum"), Qt::CaseInsensitive) == 0) {
        value = 0.0;
        return true;
    }
    if (!comparison && !distribution)
        return false;
    TAbstRcpData& rcp = Rcp();
    TRcpRaw* line = rcp.GetRawByID(mdsRcpRaw.FieldValue(QStringLiteral("RAW_ID")).toInt());
    const TRcpQlt* qlt = rcp.GetQltByID(mdsRcpQlt.FieldValue(QStringLiteral("QLT_ID")).toInt());
    // A line or nutrient not found in the recipe, or a line without that nutrient, counts as a
    // content of zero.
    const TRcpRawQlt* rawQlt = line && qlt ? line->RcpRawQltList().Find(qlt->ID()) : nullptr;
    const double v = rawQlt ? rawQlt->Value() : 0;
    if (comparison) {
        const double c = qlt ? qlt->RawCompCoeff(v) : 0;
        // A coefficient other than zero implies that the nutrient was found, so reading its digits
        // here needs no further check. Zero leaves the cell empty.
        value = c != 0 ? Fmt(QStringLiteral("%2.*f"), qlt->RoundDigits(), c) : QString();
    } else {
        // This is the line's part of the nutrient's total, in percent: a content of 44 at a share
        // of 20 in a feed with 16 gives 55.00. Parts that round to zero leave the cell empty.
        const double d = line && qlt ? RoundToDigits(SafeDiv(v * line->RawPct(), qlt->Value(), 0), 2) : 0;
        value = d != 0 ? Fmt(QStringLiteral("%2.2f"), d) : QString();
    }
    return true;
}
