// The prints of a premix: the tables of its components in stages, its
// nutrients and the certificate's groups, and the templates each print is
// made of.
#include "recipes/print/PrmxRcpDM.h"

#include "core/NumericHelpers.h"
#include "core/ProgramSettings.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"

#include <set>

namespace {

// The raw-dictionary groups that name the vitamin and the mineral totals.
constexpr int kVitaminsRawGroup = 17;
constexpr int kMineralsRawGroup = 18;

} // namespace

// One row of mdsTables before it is written. A null Line marks a total row, which has a name and
// sums but no raw, nutrient or comment. Cost is held 1000 times larger than the printed RAW_COST;
// AddComponentRow divides it.
struct TPrmxRcpDM::TComponentRow {
    const TPremixRaw* Line = nullptr;
    QString Name;
    double Input = 0, Output = 0, Price = 0, FirstDose = 0, LastDose = 0, Cost = 0;
    int Stage = 0;
    // Left empty for a component, which then sorts by its line's SortingValue(); AddTotalRow sets
    // it to place the total among the components.
    std::optional<int> Sequence;
};

// Declares the columns before a Fill method can run. Rows are mostly written by field name, so a
// column renamed here must be renamed in the AppendRow and TPrintRow chains too. The two group
// tables at the end drive their detail tables through scroll handlers.
TPrmxRcpDM::TPrmxRcpDM(TAbstRcpData& rcp, TRcpPrintEnv env) : TAbstRcpDM(rcp, std::move(env))
{
    AddPrintField(mdsRcpAllQlt, "RoundDigits", ftInteger);
    AddPrintField(mdsRcpAllQlt, "QLT_IN_FEED", ftFloat);

    AddPrintField(mdsQlt, "QLT_ID", ftInteger);
    AddPrintField(mdsQlt, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsQlt, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsQlt, "QLT_VAL", ftFloat);
    AddPrintField(mdsQlt, "QLT_IN_FEED", ftFloat);
    AddPrintField(mdsQlt, "ROUND_DIGITS", ftInteger);
    AddPrintField(mdsQlt, "SEQUENCE_ID", ftInteger);

    AddPrintField(mdsTables, "QLT_ID", ftInteger);
    AddPrintField(mdsTables, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsTables, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsTables, "QLT_VAL", ftFloat);
    AddPrintField(mdsTables, "QLT_IN_FEED", ftFloat);
    AddPrintField(mdsTables, "RAW_ID", ftInteger);
    AddPrintField(mdsTables, "RAW_NAME", ftWideString, 128);
    for (const char* field : {"ACTIVITY", "RAW_COST", "RAW_OUT", "PRICE", "INPUT", "PCT_PRICE", "FIRST_DOZE", "LAST_DOZE", "PCT"})
        AddPrintField(mdsTables, field, ftFloat);
    AddPrintField(mdsTables, "EXTERNAL_ID", ftWideString, 32);
    AddPrintField(mdsTables, "COEFF_LOST", ftFloat);
    AddPrintField(mdsTables, "SEQUENCE_ID", ftInteger);
    AddPrintField(mdsTables, "STAGE", ftInteger);
    AddPrintField(mdsTables, "COMMENT", ftWideString, 250);

    AddPrintField(mdsFillers, "RAW_ID", ftInteger);
    AddPrintField(mdsFillers, "RAW_NAME", ftWideString, 128);
    AddPrintField(mdsFillers, "RAW_MIN", ftFloat);
    AddPrintField(mdsFillers, "SEQUENCE_ID", ftInteger);

    // FillQltGroups fills this table by position, not by name, so the order of these two columns
    // must stay id, then name.
    AddPrintField(mdsQltGroups, "QLT_GROUP_ID", ftInteger);
    AddPrintField(mdsQltGroups, "QLT_GROUP_NAME", ftWideString, 32);
    AddPrintField(mdsQ4QltCert, "QLT_ID", ftInteger);
    AddPrintField(mdsQ4QltCert, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsQ4QltCert, "QLT_VAL", ftFloat);
    AddPrintField(mdsQ4QltCert, "MEASURE2_NAME", ftWideString, 16);
    AddPrintField(mdsQ4QltCert, "QLT_IN_PREMIX", ftFloat);
    AddPrintField(mdsQ4QltCert, "QLT_IN_FEED", ftFloat);
    AddPrintField(mdsQ4QltCert, "MEASURE_NAME", ftWideString, 32);
    AddPrintField(mdsQ4QltCert, "ROUND_DIGITS", ftInteger);
    AddPrintField(mdsQ4QltCert, "SEQUENCE_ID", ftInteger);

    // FillRawGroups also writes by position: id, name, sequence. Reordering these columns would
    // put values in the wrong fields.
    AddPrintField(mdsRawGroups, "RAW_GROUP_ID", ftInteger);
    AddPrintField(mdsRawGroups, "RAW_GROUP_NAME", ftWideString, 64);
    AddPrintField(mdsRawGroups, "SEQUENCE_ID", ftInteger);
    AddPrintField(mdsR4QltCert, "RAW_ID", ftInteger);
    AddPrintField(mdsR4QltCert, "RAW_NAME", ftWideString, 128);
    AddPrintField(mdsR4QltCert, "RAW_PERCENT", ftFloat);
    AddPrintField(mdsR4QltCert, "SEQUENCE_ID", ftInteger);
    AddPrintField(mdsR4QltCert, "IN_FEED", ftFloat);
    AddPrintField(mdsR4QltCert, "RAW_GROUP_ID", ftInteger);

    AddPrintField(mdsQltCertSuppQlt, "QLT_NAME", ftWideString, 32);
    AddPrintField(mdsQltCertSuppQlt, "MEASURE_NAME", ftWideString, 16);
    AddPrintField(mdsQltCertSuppQlt, "QLT_VAL", ftFloat);
    AddPrintField(mdsQltCertSuppQlt, "SEQUENCE_ID", ftInteger);

    // The certificate's details follow their master's row as the report walks it.
    mdsQltGroups.AfterScroll = [this](TDataSet*) { QltGroupsAfterScroll(); };
    mdsRawGroups.AfterScroll = [this](TDataSet*) { RawGroupsAfterScroll(); };
}

// The cast is unchecked: the recipe given to the constructor must be a TPremixRcpData.
TPremixRcpData& TPrmxRcpDM::PremixRcp() const { return static_cast<TPremixRcpData&>(Rcp()); }

// The names are those the templates bind to, and the pointers lead to members of this object, so a
// report using them must not outlive it.
std::vector<TRcpReportDataSet> TPrmxRcpDM::DataSets()
{
    std::vector<TRcpReportDataSet> sets = TAbstRcpDM::DataSets();
    sets.insert(sets.end(), {{QStringLiteral("frdsRcpAllQlt"), &mdsRcpAllQlt},
                             {QStringLiteral("frdsQlt"), &mdsQlt},
                             {QStringLiteral("frds"), &mdsTables},
                             {QStringLiteral("frdsFillers"), &mdsFillers},
                             {QStringLiteral("frdsQltGroups"), &mdsQltGroups},
                             {QStringLiteral("frdsQ4QltCert"), &mdsQ4QltCert},
                             {QStringLiteral("frdsRawGroups"), &mdsRawGroups},
                             {QStringLiteral("frdsR4QltCert"), &mdsR4QltCert},
                             {QStringLiteral("frdsQltCertSuppQlt"), &mdsQltCertSuppQlt}});
    return sets;
}

// The same digits round the PCT column and the shares FillComponents adds up. FillTables relies on
// that when it works out the rounding remainder.
int TPrmxRcpDM::PctDigits() const { return Settings().PremixPctDigits(); }

// ------------------------------------------------------------- the nutrients

void TPrmxRcpDM::FillQlt()
{
    Recreate(mdsQlt);
    // The sort is cleared while rows are appended and set again once the table is full.
    mdsQlt.Filtering().SortByFields(QString());
    for (const auto& qlt : Rcp().QltList()) {
        // A nutrient with a zero value gets no row, even when it is marked for the wide report.
        if (!qlt->PrintableForWideReport() || qlt->Value() == 0)
            continue;
        const TMeasure* unit = qlt->CurrentMeasure();
        // Converts from the base unit to the one shown: a value of 0.005 with a BaseToCurrent() of
        // 1000 is written as 5. A nutrient without a unit gets an empty measure name.
        const auto add = [&](const QString& name, double value) {
            AppendRow(mdsQlt)("QLT_ID", qlt->ID())("QLT_NAME", name)("QLT_VAL", value * qlt->BaseToCurrent())(
                "MEASURE_NAME", unit ? unit->NameRpt() : QString())("ROUND_DIGITS", qlt->RoundDigits())(
                "SEQUENCE_ID", qlt->SequenceID())
                .Post();
        };
        // A nutrient that FmntAffected() reports gets two rows with the same SEQUENCE_ID: the full
        // Value() under the name with "+Ф", then PureValue() under the plain name. Other nutrients
        // get only the second row.
        if (qlt->FmntAffected())
            add(qlt->QltShortName4Report() + LCReport("+Ф"), qlt->Value());
        add(qlt->QltShortName4Report(), qlt->PureValue());
    }
    mdsQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsQlt.First();
}

// Fills two tables in one pass over the nutrients. The flag narrows mdsRcpAllQlt only: Print
// passes true, while PrintAllQlt passes false to include nutrients not marked printable.
void TPrmxRcpDM::FillAllQlt(bool onlyPrintable)
{
    Recreate(mdsRcpAllQlt);
    Recreate(mdsQltCertSuppQlt);
    mdsRcpAllQlt.Filtering().SortByFields(QString());
    mdsQltCertSuppQlt.Filtering().SortByFields(QString());
    const double concentration = PremixRcp().Concentration();
    for (const auto& qlt : Rcp().QltList()) {
        const TMeasure* unit = qlt->CurrentMeasure();
        const QString measure = unit ? unit->NameRpt() : QString();
        const double value = qlt->Value() * qlt->BaseToCurrent();
        if (qlt->Value() != 0 && (qlt->Printable() || !onlyPrintable))
            AppendRow(mdsRcpAllQlt)("QLT_ID", qlt->ID())("QLT_NAME", qlt->QltShortName4Report())(
                "QLT_SHORT_NAME", qlt->QltShortName4Report())("MEASURE_NAME", measure)("QLT_VAL", value)(
                "QLT_IN_FEED", RoundToDigits(concentration * 0.01 * qlt->Value(), 3))("RoundDigits", qlt->RoundDigits())(
                "SEQUENCE_ID", qlt->SequenceID())
                .Post();
        // Unlike the table above, this one keeps nutrients whose value is zero; it leaves out the
        // trace elements.
        if (qlt->PrintableForWideReport() && !qlt->IsTraceElement())
            AppendRow(mdsQltCertSuppQlt)("QLT_NAME", qlt->QltShortName4Report())("MEASURE_NAME", measure)("QLT_VAL", value)(
                "SEQUENCE_ID", qlt->SequenceID())
                .Post();
    }
    for (TMemTableEh* table : {&mdsRcpAllQlt, &mdsQltCertSuppQlt}) {
        table->Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
        table->First();
    }
}

// ------------------------------------------------------------ the components

const TRcpQlt* TPrmxRcpDM::PrimaryQlt(const TPremixRaw& line) const
{
    // An id of 0 means the line has no primary nutrient. Callers must handle null, which also
    // sends a non-filler line to stage 3 in FillComponents.
    return line.PrimaryQltID() == 0 ? nullptr : Rcp().GetQltByID(line.PrimaryQltID());
}

bool TPrmxRcpDM::InQltGroup(int qltID, int qltGroupID) const
{
    // Filed in the group or below it in the nutrients' tree.
    TQltDct* nutrients = Rcp().Context().Raws().QltDct();
    // Without the dictionary, or for a nutrient it does not hold, the answer is false, so the
    // component counts as neither vitamin nor mineral.
    const TQltDctItem* item = nutrients ? nutrients->GetByID(qltID) : nullptr;
    if (!item)
        return false;
    return item->GroupID() == qltGroupID || (nutrients->DctTree() && nutrients->DctTree()->InheritsFrom(qltGroupID, qltID));
}

QString TPrmxRcpDM::RawGroupName(int rawGroupID) const
{
    TRawDct* raws = Rcp().Context().RawDct();
    const auto* group = raws ? raws->GetGroup(rawGroupID) : nullptr;
    // An unknown group gives an empty name rather than an error, so a total row built from it
    // keeps only the part from the dash on.
    return group ? group->Name() : QString();
}

// Writes components and totals through one path, so both get the same scaling and rounding. Row
// values come in unscaled; the divisions for the printed units are done here and nowhere else.
void TPrmxRcpDM::AddComponentRow(const TComponentRow& row)
{
    const TProgramSettings& settings = Settings();
    TPrintRow r(mdsTables);
    QString name = row.Name;
    if (row.Line) {
        if (settings.AddingCommentToRawNameInReports())
            name = Fmt(QStringLiteral("%s %s"), name, row.Line->Comment());
        // A sequence given in the row wins over the line's own SortingValue().
        r("COMMENT", row.Line->Comment())("RAW_ID", row.Line->RawID())("COEFF_LOST", row.Line->CoeffLost())(
            "EXTERNAL_ID", row.Line->ExternalID())("SEQUENCE_ID", row.Sequence ? *row.Sequence : row.Line->SortingValue());
        // A line without a primary nutrient leaves the nutrient, measure and ACTIVITY columns
        // unset.
        if (const TRcpQlt* qlt = PrimaryQlt(*row.Line)) {
            const TMeasure* unit = qlt->CurrentMeasure();
            // QLT_VAL here is the nutrient's minimum, QltMin(), not its calculated value as in the
            // other tables. The cast is there because the row holds its line as const while
            // Activity() is called on a non-const one.
            r("QLT_ID", qlt->ID())("QLT_NAME", qlt->QltShortName4Report())("QLT_VAL", qlt->QltMin())(
                "MEASURE_NAME", unit ? unit->NameRpt() : QString())("ACTIVITY", const_cast<TPremixRaw*>(row.Line)->Activity());
        }
    } else {
        // A total has no line to take a loss coefficient from, so it shows the one of the recipe's
        // price calculator.
        r("COEFF_LOST", Rcp().Prices().OVPCalculator().CoeffLost())("SEQUENCE_ID", row.Sequence.value_or(0));
    }
    // This card shows doses in a unit 1000 times larger, so a dose of 2500 is printed as 2.5.
    const double doseDivisor = isPrintTech14_9 ? 1000 : 1;
    // PCT turns the input back into a percentage: 25000 * 0.0001 = 2.5. The price is held per
    // tonne and divided by 1000 when the setting asks for a price per kilogram. Only the Quindel
    // card rounds INPUT itself.
    r("RAW_NAME", name)("STAGE", row.Stage)(
        "INPUT", isPrintTechQuindel ? RoundToDigits(row.Input, PctDigits()) : row.Input)(
        "PCT", RoundToDigits(row.Input * 0.0001, PctDigits()))("FIRST_DOZE", row.FirstDose / doseDivisor)(
        "LAST_DOZE", row.LastDose / doseDivisor)("RAW_COST", row.Cost / 1000)(
        "PRICE", settings.PremixRawPricePerTonna() ? row.Price : row.Price / 1000)("RAW_OUT", row.Output);
    r.Post();
}

// Appends the components of one stage: 1 vitamins, 2 minerals, 3 other non-fillers, 4 fillers.
// Returns the sum of their rounded shares and puts the sum of their costs in `cost`, which is
// reset first. A stage with no lines gives 0 for both.
double TPrmxRcpDM::FillComponents(int stage, double& cost)
{
    cost = 0;
    double shares = 0;
    const bool fullNames = Settings().UseRawFullNameInReports();
    TPremixRcpData& rcp = PremixRcp();
    for (int i = 0; i < rcp.RawList().Count(); ++i) {
        const TPremixRaw* line = rcp.PremixLine(i);
        // Lines with no share in the premix are not printed and add nothing to the sums.
        if (!line || line->RawPct() <= 0)
            continue;
        const TRcpQlt* qlt = PrimaryQlt(*line);
        const bool vitamin = qlt && InQltGroup(qlt->ID(), PremixIDs::VitaminsQltGroup);
        const bool mineral = qlt && InQltGroup(qlt->ID(), PremixIDs::MineralsQltGroup);
        // Being a filler outranks the nutrient: a filler whose primary nutrient is a vitamin is
        // still left for stage 4 and so is not counted twice.
        const bool taken = stage == 1   ? vitamin && !line->IsFiller()
                           : stage == 2 ? mineral && !line->IsFiller()
                           : stage == 3 ? !line->IsFiller() && !vitamin && !mineral
                                        : line->IsFiller();
        if (!taken)
            continue;
        // The rounded share is added, not the exact one, to match what PCT shows: with two digits,
        // 12.346 counts as 12.35. Adding exact shares would hide the remainder FillTables has to
        // spread.
        shares += RoundToDigits(line->RawPct(), PctDigits());
        // Share times 10 is kilograms per tonne. A share of 2 with a loss coefficient of 1 and a
        // price of 5000 per tonne gives 2 * 10 * 1 * 5000 = 100000, printed as 100 after the
        // division by 1000. Each line is rounded before it is added, so the total matches the rows
        // it sums.
        const double lineCost = RoundToDigits(line->RawPct() * 10 * line->CoeffLost() * line->RawPrice(), 2);
        cost += lineCost;
        TComponentRow row;
        row.Line = line;
        row.Name = fullNames ? line->RawName4Report() : line->RawShortName4Report();
        row.Input = line->RawPct() * PremixIDs::DosePerPercent;
        row.Output = line->RawOutput();
        row.Price = line->RawPrice();
        row.FirstDose = line->FirstDozeWeight();
        row.LastDose = line->LastDozeWeight();
        row.Cost = lineCost;
        row.Stage = stage;
        AddComponentRow(row);
    }
    return shares;
}

// `stage` is the place of the total, not the stage it sums: callers pass the next stage number.
// `input` is expected as a percentage times 10000, so that PCT comes out as a percentage again.
void TPrmxRcpDM::AddTotalRow(const QString& name, double input, double output, double price, double firstDose,
                             double lastDose, double cost, int stage)
{
    TComponentRow row;
    row.Name = name;
    row.Input = input;
    row.Output = output;
    row.Price = price;
    row.FirstDose = firstDose;
    row.LastDose = lastDose;
    row.Cost = cost;
    row.Stage = stage;
    // Puts the total ahead of components with non-negative sorting values in its stage. The
    // vitamin total, filed in stage 2 with -1, thus lands after the vitamins of stage 1 and before
    // the minerals.
    row.Sequence = -1;
    AddComponentRow(row);
}

// Builds mdsTables stage by stage, adding totals where the settings ask for them. Returns false,
// with the table left empty, when the filler quantity is negative; Print then refuses the
// document.
bool TPrmxRcpDM::FillTables()
{
    TPremixRcpData& rcp = PremixRcp();
    Recreate(mdsTables);
    // With no sort set, rows stay in the order they are appended, which the search for the last
    // row further down depends on.
    mdsTables.Filtering().SortByFields(QString());
    // Must come before the filler check and the stages, as they read the recipe's calculated
    // quantities.
    rcp.CalcIntegrals();
    if (rcp.FillerQnt() < 0)
        return false;
    const bool totals = !isPrintTechQuindel && Settings().PrmxShowVitAndMinerals();
    const QString total = LCReport("ИТОГО");
    double cost1 = 0, cost2 = 0, cost3 = 0, cost4 = 0;
    const double s1 = FillComponents(1, cost1);
    // The total needs the sum and cost FillComponents has just returned. Its output is the full
    // mixer doses plus the last one: 3 doses of 200 and a last one of 50 make 650.
    if (totals && rcp.VitaminsSummary() > 0)
        AddTotalRow(Fmt(QStringLiteral("%s - %s"), RawGroupName(kVitaminsRawGroup).toUpper(), total), s1 * 10000,
                    rcp.MixerDozeCount() * rcp.FirstDozeVitamins() + rcp.LastDozeVitamins(), 0, rcp.FirstDozeVitamins(),
                    rcp.LastDozeVitamins(), cost1, 2);
    const double s2 = FillComponents(2, cost2);
    if (totals && rcp.MineralsSummary() > 0)
        AddTotalRow(Fmt(QStringLiteral("%s - %s"), RawGroupName(kMineralsRawGroup).toUpper(), total), s2 * 10000,
                    rcp.MixerDozeCount() * rcp.FirstDozeMinerals() + rcp.LastDozeMinerals(), 0, rcp.FirstDozeMinerals(),
                    rcp.LastDozeMinerals(), cost2, 3);
    const double s3 = FillComponents(3, cost3);
    const double s4 = FillComponents(4, cost4);
    // With several fillers this total is appended after all components, so it is the row that
    // takes the rounding remainder. With a single filler no total is added, and its own row can
    // take it.
    if (!isPrintTechQuindel && rcp.IsMultiFiller())
        AddTotalRow(LCReport("НАПОЛНИТЕЛЬ"), rcp.FillerQnt() * 10000,
                    rcp.MixerDozeCount() * rcp.FirstFillerDoze() + rcp.LastFillerDoze(), rcp.FillerPrice() * 10,
                    rcp.FirstFillerDoze(), rcp.LastFillerDoze(), cost4, 5);
    // The row appended last takes what the rounding of the shares left.
    if (!mdsTables.IsEmpty()) {
        mdsTables.Last();
        mdsTables.Edit();
        // Three shares rounded to 33.33 add up to 99.99, so the last row gets 0.01 more; if the
        // rounded shares exceed 100, the correction is negative. Total rows are not part of s1 to
        // s4, so nothing is counted twice.
        mdsTables.SetFieldValue(QStringLiteral("PCT"), mdsTables.FieldValue(QStringLiteral("PCT")).toDouble() + 100 -
                                                           (s1 + s2 + s3 + s4));
        mdsTables.Post();
    }
    // Sorting may only happen after the correction, because it changes which row is last.
    mdsTables.Filtering().SortByFields(QStringLiteral("STAGE;SEQUENCE_ID"));
    mdsTables.First();
    return true;
}

void TPrmxRcpDM::FillFillers()
{
    Recreate(mdsFillers);
    mdsFillers.Filtering().SortByFields(QString());
    TPremixRcpData& rcp = PremixRcp();
    const bool fullNames = Settings().UseRawFullNameInReports();
    for (int i = 0; i < rcp.RawList().Count(); ++i) {
        const TPremixRaw* line = rcp.PremixLine(i);
        if (!line || !line->IsFiller())
            continue;
        // A single filler is shown as 100 whatever its own minimum says; only a mixture of fillers
        // shows each line's RawMin().
        AppendRow(mdsFillers)("RAW_ID", line->RawID())("RAW_NAME", fullNames ? line->RawName4Report() : line->RawShortName4Report())(
            "RAW_MIN", rcp.IsMultiFiller() ? line->RawMin() : 100.0)("SEQUENCE_ID", line->SequenceID())
            .Post();
    }
    mdsFillers.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsFillers.First();
}

// ------------------------------------------------------------ the certificate

std::vector<TPremixRaw*> TPrmxRcpDM::OtherLines() const
{
    std::vector<TPremixRaw*> lines;
    TPremixRcpData& rcp = PremixRcp();
    // Takes lines without a primary nutrient, and fillers even if they have one. FillRawGroups and
    // RawGroupsAfterScroll both use this list, so each detail line has its group among the
    // masters. Shares are not checked here; the detail handler drops lines without one.
    for (int i = 0; i < rcp.RawList().Count(); ++i)
        if (TPremixRaw* line = rcp.PremixLine(i); line && (line->PrimaryQltID() == 0 || line->IsFiller()))
            lines.push_back(line);
    return lines;
}

void TPrmxRcpDM::FillQltGroups()
{
    Recreate(mdsQltGroups);
    // The id is a nutrient group, used to pick the detail rows, while the caption comes from the
    // matching raw group.
    mdsQltGroups.AppendRows({{PremixIDs::VitaminsQltGroup, RawGroupName(kVitaminsRawGroup)},
                             {PremixIDs::MineralsQltGroup, RawGroupName(kMineralsRawGroup)}});
    mdsQltGroups.First();
}

// Rebuilds the nutrients of the group the master table stands on. It runs on scrolling of
// mdsQltGroups, so it must not move that table itself.
void TPrmxRcpDM::QltGroupsAfterScroll()
{
    // The detail is cleared before the checks, so an inactive or empty master leaves no rows of an
    // earlier group behind.
    Recreate(mdsQ4QltCert);
    if (!mdsQltGroups.Active() || mdsQltGroups.IsEmpty())
        return;
    mdsQ4QltCert.Filtering().SortByFields(QString());
    const int group = mdsQltGroups.FieldValue(QStringLiteral("QLT_GROUP_ID")).toInt();
    const double concentration = PremixRcp().Concentration();
    for (const auto& qlt : Rcp().QltList()) {
        if (qlt->Value() == 0 || !InQltGroup(qlt->ID(), group))
            continue;
        const double value = qlt->Value() * qlt->BaseToCurrent();
        // Only values above 10 are rounded; smaller ones keep all their digits. With one rounding
        // digit, 12.34 becomes 12.3, and at a concentration of 1 percent QLT_IN_FEED is 0.123.
        // QLT_VAL keeps the unrounded value.
        const double inPremix = value > 10 ? RoundToDigits(value, qlt->RoundDigits()) : value;
        const TMeasure* unit = qlt->CurrentMeasure();
        const QString measure = unit ? unit->NameRpt() : QString();
        AppendRow(mdsQ4QltCert)("QLT_ID", qlt->ID())("QLT_VAL", value)("ROUND_DIGITS", qlt->RoundDigits())(
            "QLT_IN_PREMIX", inPremix)("QLT_IN_FEED", RoundToDigits(concentration * 0.01 * inPremix, 3))(
            "QLT_NAME", qlt->QltShortName4Report())("MEASURE_NAME", measure)("MEASURE2_NAME", measure)(
            "SEQUENCE_ID", qlt->SequenceID())
            .Post();
    }
    mdsQ4QltCert.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsQ4QltCert.First();
}

void TPrmxRcpDM::FillRawGroups()
{
    Recreate(mdsRawGroups);
    mdsRawGroups.Filtering().SortByFields(QString());
    // Must be set before rows are added below, because RawGroupsAfterScroll reads it when the
    // master moves. The second certificate form never groups its raws.
    FGroupRaws = !isPrintQltCert2 && Settings().ShowRawGrpOtherRawQltCert();
    if (FGroupRaws) {
        TRawDct* raws = Rcp().Context().RawDct();
        std::set<int> seen;
        for (TPremixRaw* line : OtherLines()) {
            const int groupID = line->GroupID();
            // Several lines may share a group; only the first adds a master row, otherwise the
            // group's details would be printed repeatedly.
            if (!seen.insert(groupID).second)
                continue;
            const auto* group = raws ? raws->GetGroup(groupID) : nullptr;
            const QString stored = Queries().RawGroupCaption(groupID);
            // A stored caption is used as it stands. Failing that, the dictionary name gets a
            // colon, and a group unknown to both has an empty caption.
            const QString name = !stored.isEmpty() ? stored : group ? group->Name() + QLatin1Char(':') : QString();
            mdsRawGroups.AppendRows({{groupID, name, group ? group->SequenceID() : 0}});
        }
    } else {
        // One nameless row is still needed: without a master row the handler would fill no
        // details. Its id of 1 is not compared with anything while FGroupRaws is false.
        mdsRawGroups.AppendRows({{1, QString(), 1}});
    }
    mdsRawGroups.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsRawGroups.First();
}

void TPrmxRcpDM::RawGroupsAfterScroll()
{
    Recreate(mdsR4QltCert);
    if (!mdsRawGroups.Active() || mdsRawGroups.IsEmpty())
        return;
    mdsR4QltCert.Filtering().SortByFields(QString());
    const int group = mdsRawGroups.FieldValue(QStringLiteral("RAW_GROUP_ID")).toInt();
    const double concentration = PremixRcp().Concentration();
    for (TPremixRaw* line : OtherLines()) {
        // The group is compared only when grouping is on; otherwise all lines with a share go
        // under the single master row.
        if ((FGroupRaws && line->GroupID() != group) || line->RawPct() <= 0)
            continue;
        // The second certificate form shows the name of the raw's group in place of the raw
        // itself.
        const QString name = isPrintQltCert2 ? RawGroupName(line->GroupID()) : line->RawShortName();
        // A share of 25 is written as 250 in RAW_PERCENT, and at a concentration of 1 percent as
        // 2.5 in IN_FEED. The million added to a filler's sequence moves fillers behind the other
        // raws.
        AppendRow(mdsR4QltCert)("RAW_ID", line->RawID())("RAW_NAME", name)("RAW_PERCENT", line->RawPct() * 10)(
            "SEQUENCE_ID", line->SequenceID() + (line->IsFiller() ? 1000000 : 0))(
            "IN_FEED", RoundToDigits(concentration * 0.1 * line->RawPct(), 3))("RAW_GROUP_ID", line->GroupID())
            .Post();
    }
    mdsR4QltCert.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsR4QltCert.First();
}

// ------------------------------------------------------------ the documents

QString TPrmxRcpDM::GetExtraTitle()
{
    // The certificate is tested first, so its title wins if the request flag is set as well.
    if (IsCertificate())
        return LCReport("КАЧЕСТВЕННОЕ УДОСТОВЕРЕНИЕ");
    const int kind = Rcp().Header().ProdKindID();
    // The two titles need different grammatical cases of the product kind, hence the differing
    // flag to ProdKindName and the two fallback words.
    if (isPrintRequest)
        return Fmt(LCReport("ЗАЯВКА НА %s %s"), Queries().ProdKindName(kind, false).value_or(LCReport("ПРЕМИКС")), StrNum());
    return Fmt(LCReport("РЕЦЕПТ %s %s"), Queries().ProdKindName(kind, true).value_or(LCReport("ПРЕМИКСА")), RcpNum(-1, false));
}

void TPrmxRcpDM::PrepareData(IRcpReport& report)
{
    report.LoadTemplate(IsCertificate() ? QStringLiteral("Premix/PremixQltCertHeader") : QStringLiteral("Premix/PremixRcpHeader"));
}

void TPrmxRcpDM::SetReportVariables(IRcpReport& report)
{
    // The base class goes first so that the values set below are the ones that remain.
    TAbstRcpDM::SetReportVariables(report);
    report.SetVariable(QStringLiteral("IsAgreement"), IsPrintAgreement);
    // Only a default: SetTemplateVariables, called later in Print, replaces it with the real flag
    // for the body.
    report.SetVariable(QStringLiteral("IsCommProposition"), false);
    report.SetScriptVariable(QStringLiteral("AgreementDate"), QString());
    report.SetVariable(QStringLiteral("IsPrintTech"), isPrintTech);
}

void TPrmxRcpDM::SetTemplateVariables(IRcpReport& report)
{
    const TProgramSettings& settings = Settings();
    TPremixRcpData& rcp = PremixRcp();
    report.SetVariable(QStringLiteral("PrintQltCert2"), isPrintQltCert2);
    report.SetVariable(QStringLiteral("RoundPrmxRcpRawOutput"), settings.RoundPrmxRcpRawOutput());
    report.SetVariable(QStringLiteral("ShowRawPctInPremixRcp"), true);
    report.SetVariable(QStringLiteral("IsCommProposition"), IsPrintCommPropos);
    report.SetVariable(QStringLiteral("CalcPremixOutInKg"), settings.CalcPremixOutInKg());
    report.SetVariable(QStringLiteral("PrintExternalIDs"), settings.PrintExternalIDs());
    report.SetVariable(QStringLiteral("PrimaryCurrencyHasParts"), settings.PrimaryCurrencyHasParts());
    report.SetStrVariable(QStringLiteral("OutputMeasure"), settings.CalcPremixOutInKg() ? LCReport("кг") : LCReport("г"));
    report.SetVariable(QStringLiteral("MixerVolume"), rcp.FirstDoze());
    report.SetVariable(QStringLiteral("CyclesCount"), rcp.MixerDozeCount());
    report.SetVariable(QStringLiteral("RoundingMode05"), settings.RoundPremixTechCard05());
    report.SetVariable(QStringLiteral("LastCycleWeight"), rcp.LastDoze());
    report.SetStrVariable(QStringLiteral("CurrencyName"), settings.CurrencyShortName());
    report.SetStrVariable(QStringLiteral("WeightUnit"), settings.PremixRawPricePerTonna() ? LCReport("т") : LCReport("кг"));
    report.SetStrVariable(QStringLiteral("LotNumber"), Queries().LotNumber(rcp.RcpID()));
    // The body gets the concentration as a fraction, 0.01 for 1 percent, whereas Print gives the
    // header the percentage itself under the same name.
    report.SetVariable(QStringLiteral("PremixConcentration"), rcp.Concentration() / 100);
    report.SetStrVariable(QStringLiteral("PackingTypeName"), Queries().PackingTypeName(rcp.Doc().PackingTypeID));
}

void TPrmxRcpDM::EmptyTables()
{
    // Each group table comes before its detail table, so rows a scroll handler might add while a
    // master is emptied are removed too.
    for (TMemTableEh* table : {&mdsRcpAllQlt, &mdsFillers, &mdsQltCertSuppQlt, &mdsQlt, &mdsTables, &mdsQltGroups,
                               &mdsQ4QltCert, &mdsRawGroups, &mdsR4QltCert})
        Empty(*table);
}

// Fills the tables, then assembles the document from templates: either one technological card, or
// a header followed by a body, with a closing part for some kinds. The print flags must be set
// before the call.
void TPrmxRcpDM::Print(const QString& callerSignature)
{
    TPremixRcpData& rcp = PremixRcp();
    // Declared before the report, so it runs after the report is destroyed and the tables are no
    // longer read. It also runs when the print is refused by an exception.
    const auto cleanUp = ScopeExit([this] {
        EmptyTables();
        Empty(mdsEmployees);
    });
    FillQlt();
    if (!FillTables())
        throw ERcpPrintRefused(LC("Премикс с отрицательным количеством наполнителя нельзя вывести на печать!"));
    LoadEntprsAndClient();
    OpenEmployees();
    FillFillers();
    // The calculator is brought up to date with the raw cost before SetOVPVariables takes its
    // figures.
    rcp.Prices().OVPCalculator().Upsize(rcp.RawCost());
    SetOVPVariables(rcp.Prices().OVPCalculator());
    if (IsCertificate()) {
        FillQltGroups();
        FillRawGroups();
    }
    FillAllQlt(true);

    // These three cards stand alone in place of the header and body, which decides below whether
    // preparing starts a new document.
    const bool anyTechCard = isPrintTech14_9 || isPrintTech2 || isPrintTechQuindel;
    std::unique_ptr<IRcpReport> report = NewReport();
    QString body;
    if (isPrintTech14_9 || isPrintTech2 || isPrintTechQuindel) {
        report->LoadTemplate(isPrintTech14_9 ? QStringLiteral("ClientReports/Dravolt/TechCard14_9")
                                             : QStringLiteral("Premix/PremixTechCard-2"));
        SetReportVariables(*report);
        report->SetVariable(QStringLiteral("CardWithPct"), isPrintTechQuindel);
        body = QStringLiteral("PremixTechCard-1");
    } else {
        PrepareData(*report);
        SetReportVariables(*report);
        report->SetVariable(QStringLiteral("IsAgreement"), IsPrintAgreement);
        if (isPrintRequest)
            report->SetStrVariable(QStringLiteral("ClientNaming"), LCReport("Заказчик"));
        report->SetVariable(QStringLiteral("PremixConcentration"), rcp.Concentration());
        // True starts a new document with the header; the later parts are prepared with false and
        // are added to it.
        report->Prepare(true);
        // The order settles overlapping flags: the technological card wins over the recipe body,
        // and with none of these flags set the certificate is printed.
        body = isPrintTech ? QStringLiteral("PremixTechCard-1")
               : isPrintPrice || IsPrintAgreement || IsPrintCommPropos || isPrintRequest ? QStringLiteral("PremixRcpBody")
                                                                                            : QStringLiteral("PremixQltCert");
        report->LoadTemplate(QStringLiteral("Premix/") + body);
        report->SetStrVariable(QStringLiteral("PremixPctDigits"), QString::number(PctDigits()));
        report->SetVariable(QStringLiteral("BatchAmount"), rcp.Header().ProdQnt());
        // Requests and agreements use the proposal layout of the body. This has to precede
        // SetTemplateVariables, which passes the flag on as IsCommProposition.
        if (isPrintRequest || IsPrintAgreement)
            IsPrintCommPropos = true;
    }
    SetTemplateVariables(*report);
    // The certificate's groups are walked by the report from their first row.
    for (TMemTableEh* table : {&mdsQltGroups, &mdsRawGroups})
        if (!table->Active())
            table->CreateDataSet();
    // A card has no header before it and so starts the document; otherwise the body is added to
    // the header already prepared.
    report->Prepare(anyTechCard);
    if (IsCertificate()) {
        report->LoadTemplate(QStringLiteral("Premix/PremixRcpPriceCalc"));
        report->SetVariable(QStringLiteral("PrimaryCurrencyHasParts"), Settings().PrimaryCurrencyHasParts());
        report->SetStrVariable(QStringLiteral("CurrencyName"), Settings().CurrencyShortName());
        report->Prepare(false);
    } else if (!isPrintTech2 && !isPrintTech14_9) {
        // The Quindel card gets this footer too; the other two cards end without one.
        // SetReportVariables is called again for the newly loaded template.
        report->LoadTemplate(QStringLiteral("Common/RcpFooter"));
        SetReportVariables(*report);
        report->SetVariable(QStringLiteral("BatchAmount"), rcp.Header().ProdQnt());
        report->Prepare(false);
    }
    ShowDocument(*report, body + QLatin1Char('-') + RcpNum(-1, false));
}

void TPrmxRcpDM::PrintAllQlt(const QString& caption)
{
    const auto cleanUp = ScopeExit([this] {
        Empty(mdsRcpAllQlt);
        Empty(mdsQltCertSuppQlt);
    });
    // False brings in nutrients not marked printable; those with a zero value are still left out.
    // The call also fills mdsQltCertSuppQlt, which is why both tables are emptied on leaving.
    FillAllQlt(false);
    std::unique_ptr<IRcpReport> report = NewReport();
    report->LoadTemplate(QStringLiteral("Premix/PremixRcpFullNutrValue"));
    report->SetStrVariable(QStringLiteral("RcpNumber"), Fmt(QStringLiteral("%s %s"), LCReport("№"), RcpNum(-1, false)));
    report->Prepare(true);
    ShowDocument(*report, caption);
}
