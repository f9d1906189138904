// The linear problem of a recipe: columns, rows and objective.
#include "recipes/optimisation/SOptimizer.h"
#include "localisation/LCStrings.h"
#include "recipes/optimisation/PremixOptimizer.h"
#include "recipes/optimisation/RacionOptimizer.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpBlockResult.h"
#include "solver/SimplexDump.h"

namespace {

// The factor from one unit to another; 1 when either is missing or they are the same.
double Factor(const TMeasure* from, const TMeasure* to)
{
    // The result multiplies a value given in the first unit; an equal or missing unit leaves the
    // value as it is.
    return from && to && from != to ? from->ConvertTo(*to) : 1.0;
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

// ---------------------------------------------------------------------------
// Temporary limits

void AssignTempLimits(TMixedFeedRcpData& rcp)
{
    // Under humidity normalisation the limits move to a dry-matter basis, as GetRawQltCoeff does
    // with the lines' values, so both sides of a nutrient row stay comparable. The stored limits
    // are untouched: only the temporary ones, which the row builders read, change.
    const bool normalised = rcp.Options().HumidityNormalisation() != hnNone;
    double k = -1; // worked out at first need
    const auto f = [&](const TRcpQlt& qlt, double x) {
        if (!normalised)
            return x;
        // Both are fixed by the normalisation itself, so their limits go to 0, which is no limit
        // for a nutrient. A ratio carries the ID of its first nutrient, hence the test that keeps
        // a ratio starting with one of them from losing its limits.
        if (!qlt.isRelation() && (qlt.ID() == RcpIDs::Humidity || qlt.ID() == RcpIDs::DryMatter))
            return 0.0;
        if (k < 0) {
            k = 0;
            // The humidity minimum gives the dry share: 12 % makes k 0.88, and a minimum of 17.6
            // becomes 17.6 / 0.88 = 20. Without a humidity nutrient k stays 0 and the limits pass
            // unchanged, which also avoids a division by 0.
            if (const TRcpQlt* humidity = rcp.GetQltByID(RcpIDs::Humidity))
                k = 1 - humidity->QltMin() * Factor(humidity->CurrentMeasure(), rcp.Measure(RcpIDs::PercentMeasure)) / 100;
        }
        return k == 0 ? x : x / k;
    };
    for (const auto& qlt : rcp.QltList()) {
        qlt->SetTempQltMin(f(*qlt, qlt->QltMin()));
        qlt->SetTempQltMax(f(*qlt, qlt->QltMax()));
    }
    for (const auto& ratio : rcp.QltRelList()) {
        ratio->SetTempQltMin(f(*ratio, ratio->QltMin()));
        ratio->SetTempQltMax(f(*ratio, ratio->QltMax()));
    }
    // The lines' own limits are copied without the humidity factor.
    for (const auto& line : rcp.RawList()) {
        line->SetTempRawMin(line->RawMin());
        line->SetTempRawMax(line->RawMax());
    }
}

// Moves one temporary limit by an absolute amount in the nutrient's current unit; the sign picks
// the side. With 2 a minimum of 18 becomes 16, with -2 a maximum of 5 becomes 7, and 0 changes
// nothing. It works on what AssignTempLimits left, so repeated calls add up until the limits are
// assigned anew.
void AbsRelaxSimplexLine(TRcpQlt& qlt, double Relaxation)
{
    // Equal limits fix the nutrient to a value and are not relaxed; this also covers a nutrient
    // with both limits 0.
    if (qlt.TempQltMin() == qlt.TempQltMax())
        return;
    if (Relaxation > 0) {
        qlt.SetTempQltMin(std::max(0.0, qlt.TempQltMin() - Relaxation));
    } else if (Relaxation < 0 && qlt.TempQltMax() != 0) {
        // Relaxation is negative here, so subtracting it raises the maximum. A maximum of 0 never
        // gets this far: it means no maximum, and raising it would create one.
        double m = qlt.TempQltMax() - Relaxation;
        const TMeasure* unit = qlt.CurrentMeasure();
        const TAbstRcpData* rcp = qlt.Rcp();
        // A percentage of a feed cannot pass 100: a maximum of 95 relaxed by -10 gives 105 and is
        // cut to 100. A ration is exempt.
        if (unit && unit->ID() == RcpIDs::PercentMeasure && rcp && !rcp->IsRacion() && m > 100)
            m = 100;
        qlt.SetTempQltMax(m);
    }
}

// ---------------------------------------------------------------------------
// The optimiser

namespace {

// The ranging is read from the main block only: the others save its cost.
TSimplexPBlockOptions WithoutRanging(TSimplexPBlockOptions options)
{
    options.Sensitivity = false;
    return options;
}

} // namespace

// The blocks are built from FOptions, not from the moved-from argument, so FOptions has to stay
// declared ahead of them in the class: members are initialised in declaration order.
TSOptimizer::TSOptimizer(TMixedFeedRcpData& ARcp, TSimplexPBlockOptions AOptions)
    : FRcp(ARcp), FOptions(std::move(AOptions)),
      FTempPBlock(std::make_unique<TSimplexPBlock>(this, WithoutRanging(FOptions))),
      FPriceDiffPBlock(std::make_unique<TSimplexPBlock>(this, WithoutRanging(FOptions))),
      FResultPBlock(std::make_unique<TSimplexPBlock>(this, FOptions))
{}

TSOptimizer::~TSOptimizer() = default;

void TSOptimizer::BeginOptimization()
{
    ++FOptimizationCount;
    FOptIterCount = 0;
    // The lines' values may have been edited since the last one.
    FCoeffs.Clear();
    // The names are keyed by object address, so entries of lines and nutrients that have since
    // gone are dropped here.
    FNames.clear();
}

// Keeps the UTF-8 form of a name per object and converts again only when the text has changed,
// since the same names are needed at every build. The reference points into the cache and must not
// be kept past BeginOptimization, which empties it.
const std::string& TSOptimizer::NameOf(const void* object, const QString& name)
{
    TName& kept = FNames[object];
    if (kept.Source != name) {
        kept.Source = name;
        kept.Utf8 = Utf8(name);
    }
    return kept.Utf8;
}

// A line that takes no part still keeps its column, so that column j is line j of the recipe in
// every row; its nutrient coefficients are simply 0.
bool TSOptimizer::TakesPart(const TRcpRaw& line)
{
    return !line.IsVirtualConcentrate() && !line.IsDisabledIngredient();
}

std::unique_ptr<TSimplexConstraintRow> TSOptimizer::NewRow(TSimplexPBlock& block) const
{
    return block.NewRow(FRcp.RcpID());
}

int TSOptimizer::CountRaws()
{
    FRawCount = FRcp.RawList().Count();
    return FRawCount;
}

// Must skip the same nutrients as GetBalancedQlt and BuildQltConstraints: the elastic columns are
// placed by position among the nutrients counted here.
int TSOptimizer::CountQlts()
{
    FQltCount = 0;
    for (const TRcpQlt* qlt : FRcp.BalancedQltList())
        if (!qlt->IsVirtualNutrient())
            ++FQltCount;
    return FQltCount;
}

// Each elastic nutrient takes two columns, one for its minimum and one for its maximum: 30
// nutrients give 60, a single chosen nutrient 2. Reads FQltCount and the elastic settings, so both
// must be up to date.
int TSOptimizer::CountSuppConstraints()
{
    FSuppConstrCount = !FElasticProg ? 0 : FElasticQltID != 0 ? 2 : 2 * FQltCount;
    return FSuppConstrCount;
}

// With a single elastic nutrient the index is ignored, as both extra columns belong to it.
// Otherwise an index past the last nutrient gives null.
TRcpQlt* TSOptimizer::GetBalancedQlt(int Index) const
{
    if (FElasticQltID != 0)
        return FRcp.GetQltByID(FElasticQltID);
    int n = 0;
    for (TRcpQlt* qlt : FRcp.BalancedQltList())
        if (!qlt->IsVirtualNutrient() && n++ == Index)
            return qlt;
    return nullptr;
}

// The number n counts only balanced ratios with at least one limit, by the same test as
// CountActiveRelations; the two must change together. ExcludedRelNo and IncludedRelNoList use this
// numbering too. Past the end both the result and rcp are null.
TRcpQltRelation* TSOptimizer::GetActiveRelation(int n, TMixedFeedRcpData*& rcp) const
{
    rcp = &FRcp;
    int i = 0;
    for (const auto& ratio : FRcp.QltRelList())
        if (ratio->Balanced() && (ratio->QltMin() != 0 || ratio->QltMax() != 0) && i++ == n)
            return ratio.get();
    rcp = nullptr;
    return nullptr;
}

int TSOptimizer::CountActiveRelations() const
{
    int n = 0;
    for (const auto& ratio : FRcp.QltRelList())
        if (ratio->Balanced() && (ratio->QltMin() != 0 || ratio->QltMax() != 0))
            ++n;
    return n;
}

// Gives -1 for a recipe without lines; disabled lines count as well.
double TSOptimizer::MaxRawPrice() const
{
    double price = -1;
    for (const auto& line : FRcp.RawList())
        price = std::max(price, line->RawPrice());
    return price;
}

void TSOptimizer::AssignTempLimits()
{
    ::AssignTempLimits(FRcp);
}

// ---------------------------------------------------------------------------
// Building

void TSOptimizer::BuildPBlockEx(TSimplexPBlock& block, bool AElasticProg, int AElasticQltID)
{
    // The elastic settings come first because PrepareColumns sizes the problem by them. The
    // builders read the temporary limits, so AssignTempLimits must have run before.
    FElasticProg = AElasticProg;
    FElasticQltID = AElasticQltID;
    if (!FOptions.WarmStart)
        FCoeffs.Clear(); // every build reads every value, as a cold start compares
    FCoeffs.Check(FRcp);
    // Sets the counts and column layout the builders index by and drops the rows of the previous
    // build, so nothing may add a row before it.
    PrepareColumns(block);
    BuildQltConstraints(block);
    if (!DoNotBuildRelConstraints)
        BuildRelationConstraints(block);
    BuildRawConstraints(block);
    BuildPriceConstraint(block);
    BuildElasticObjective(block);
    BuildRacionConstraints(block);
    BuildVolumeConstraint(block);
    BuildAdditionalConstraints(block);
    BuildObjective(block);
}

void TSOptimizer::PrepareColumns(TSimplexPBlock& block)
{
    CountQlts();
    CountRaws();
    CountSuppConstraints();
    // The lines' columns come first, then the elastic pairs. With 10 lines and 3 elastic
    // nutrients, columns 0 to 9 are lines and 10 to 15 the pairs.
    FColumns = FRawCount + FSuppConstrCount;
    block.ClearRows();
    block.SetColumns(FColumns);
    // Columns that no builder prices, such as a virtual concentrate's, keep this cost of 0 instead
    // of one from an earlier build.
    std::fill(block.Objective().begin(), block.Objective().end(), 0.0);
    std::fill(block.ObjectiveNames().begin(), block.ObjectiveNames().end(), std::string());
}

// The nutrient a unit of the line brings, in the nutrient's current unit, which is the unit of its
// limits. Under normalisation it is counted per unit of dry matter: a value of 17.6 in a line with
// a dry share of 0.88 gives 20. A nutrient the line has no value for counts as 0.
double TSOptimizer::GetRawQltCoeff(const TRcpRaw& raw, const TRcpQlt& qlt) const
{
    double d = 1;
    if (FRcp.Options().HumidityNormalisation() != hnNone) {
        if (qlt.ID() == RcpIDs::Humidity)
            return 0;
        // Dry matter taken per unit of dry matter is 100 % for every line, whatever its stored
        // value.
        if (qlt.ID() == RcpIDs::DryMatter)
            return 100 * Factor(FRcp.Measure(RcpIDs::PercentMeasure), qlt.CurrentMeasure());
        d = raw.DryMatterFraction();
        if (d == 0)
            FRcp.Calc().RaiseRcpCalcError(
                OptCalcErrors::NoDryMatterForNormalisation,
                Fmt(LC("У сырья %s нет сухого вещества: пересчёт на нормализованную влажность невозможен"),
                    raw.RawName()),
                &raw);
    }
    const TRcpRawQlt* rv = const_cast<TRcpRaw&>(raw).RcpRawQltList().Find(qlt.ID());
    if (!rv)
        return 0;
    const double v = FRcp.Options().CalcFmntAffection() ? rv->Value() : rv->ValueWOFerment();
    return v / d * qlt.BaseToCurrent();
}

// One value per line, in line order. BuildRatioRow holds two of these references at once, so
// adding a column to FCoeffs must not move those already there.
const std::vector<double>& TSOptimizer::QltCoeffs(const TRcpQlt& qlt)
{
    return FCoeffs.Column(qlt, [&](const TRcpRaw& line) { return TakesPart(line) ? GetRawQltCoeff(line, qlt) : 0.0; });
}

void TSOptimizer::BuildQltConstraints(TSimplexPBlock& block)
{
    int k = 0;
    for (TRcpQlt* qlt : FRcp.BalancedQltList()) {
        if (qlt->IsVirtualNutrient())
            continue;
        auto row = NewRow(block);
        row->SetMinLimit(qlt->TempQltMin());
        row->SetMaxLimit(qlt->TempQltMax());
        const std::string& name = NameOf(qlt, qlt->QltName());
        row->SetConstrName(name);
        row->SetRelatedObject(qlt, true);
        // The lines that take no part read 0 in the table.
        row->SetBothSides(QltCoeffs(*qlt));
        if (FElasticProg && (FElasticQltID == 0 || FElasticQltID == qlt->ID())) {
            // The k-th nutrient owns the pair starting at FRawCount + 2 * k, the position
            // BuildElasticObjective works back from. A single elastic nutrient has the only pair,
            // right after the lines.
            const int p = FElasticQltID == 0 ? FRawCount + 2 * k : FRawCount;
            // The first column fills up a missed minimum, as a share of it: with a minimum of 18
            // and 13.5 in the mix, 0.25 closes the gap. The second eases the maximum likewise: 6
            // against a maximum of 5 needs 0.2. The zeros keep each column out of the other side.
            row->SetMin(p, qlt->TempQltMin());
            row->SetMin(p + 1, 0);
            row->SetMax(p, 0);
            row->SetMax(p + 1, -qlt->TempQltMax());
            block.ObjectiveNames()[p] = "Elastic " + name;
            block.ObjectiveNames()[p + 1] = "-Elastic " + name;
        }
        block.AddConstraintRow(std::move(row));
        ++k;
    }
}

void TSOptimizer::BuildRelationConstraints(TSimplexPBlock& block)
{
    const int n = CountActiveRelations();
    for (int i = 0; i < n; ++i) {
        if (i == ExcludedRelNo)
            continue;
        // An empty list admits every ratio; otherwise only the listed numbers are built.
        if (!IncludedRelNoList.empty()
            && std::find(IncludedRelNoList.begin(), IncludedRelNoList.end(), i) == IncludedRelNoList.end())
            continue;
        TMixedFeedRcpData* rcp = nullptr;
        TRcpQltRelation* ratio = GetActiveRelation(i, rcp);
        if (!ratio || !rcp)
            continue;
        auto row = NewRow(block);
        // The limits go in before BuildRatioRow, which works them into the coefficients and then
        // sets them to 0.
        row->SetMinLimit(ratio->TempQltMin());
        row->SetMaxLimit(ratio->TempQltMax());
        row->SetConstrName(NameOf(ratio, ratio->QltName()));
        row->SetRelatedObject(ratio, true);
        BuildRatioRow(block, *rcp, ratio->ID(), ratio->QltID_2(), *row);
        block.AddConstraintRow(std::move(row));
    }
}

// Makes a ratio linear: a / b >= Min becomes a - Min * b >= 0, summed over the lines. With a
// minimum of 1.5, a line holding 0.3 of a and 0.4 of b gets 0.3 - 0.6 = -0.3. For MassDivisorQltID
// the divisor is the line's amount itself, so b counts as 1.
TSimplexConstraintRow& TSOptimizer::BuildRatioRow(TSimplexPBlock& block, TMixedFeedRcpData& rcp, int QltID, int QltID2,
                                                  TSimplexConstraintRow& row)
{
    const TRcpQlt* a = rcp.GetQltByID(QltID);
    const TRcpQlt* b = QltID2 == MassDivisorQltID ? nullptr : rcp.GetQltByID(QltID2);
    // The table holds this recipe's lines; another's are read one by one.
    const bool own = &rcp == &FRcp;
    const std::vector<double>* ta = own && a ? &QltCoeffs(*a) : nullptr;
    const std::vector<double>* tb = own && b ? &QltCoeffs(*b) : nullptr;
    for (int j = 0; j < FRawCount && j < rcp.RawList().Count(); ++j) {
        const TRcpRaw& line = *rcp.RawList().Items(j);
        if (!TakesPart(line))
            continue;
        const double ca = ta ? (*ta)[j] : a ? GetRawQltCoeff(line, *a) : 0;
        const double cb = QltID2 == MassDivisorQltID ? 1 : tb ? (*tb)[j] : b ? GetRawQltCoeff(line, *b) : 0;
        row.SetMin(j, ca - row.MinLimit() * cb);
        // A limit of 0 otherwise means no limit; the flag makes the 0 set below a real one. A
        // ratio without a maximum leaves that side unflagged.
        row.SetIsMinLimitMandatory(true);
        if (row.MaxLimit() != 0) {
            row.SetMax(j, ca - row.MaxLimit() * cb);
            row.SetIsMaxLimitMandatory(true);
        }
    }
    // Only after the loop, which still needs the ratio's own limits for the coefficients.
    row.SetMinLimit(0);
    row.SetMaxLimit(0);
    return row;
}

void TSOptimizer::FillRawRow(const TRcpRaw& line, int column, TSimplexConstraintRow& row)
{
    row.SetMin(column, 1);
    row.SetMax(column, 1);
}

void TSOptimizer::BuildRawConstraints(TSimplexPBlock& block)
{
    const bool racion = FRcp.IsRacion();
    for (int j = 0; j < FRawCount; ++j) {
        const TRcpRaw& line = *FRcp.RawList().Items(j);
        if (line.IsVirtualConcentrate())
            continue;
        auto row = NewRow(block);
        row->SetConstrName(NameOf(&line, line.RawName()));
        // A disabled line is held at 0 by its row instead of losing its column, which would shift
        // the columns of the lines after it.
        double lo = line.IsDisabledIngredient() ? 0 : line.TempRawMin();
        double hi = line.IsDisabledIngredient() ? 0 : line.TempRawMax();
        // Limits of lines outside the inner dose are stored on a scale 10000 times finer. In a
        // feed, where amounts are shares of 1, an inner maximum of 30 becomes 0.3 and an outer one
        // of 500 becomes 0.05, then 0.0005.
        if (!line.IsInnerDoze()) {
            lo /= 10000;
            hi /= 10000;
        }
        if (!racion) {
            lo *= 0.01;
            hi *= 0.01;
        }
        row->SetMinLimit(lo);
        row->SetMaxLimit(hi);
        row->SetIsMinLimitMandatory(true);
        row->SetIsMaxLimitMandatory(true);
        FillRawRow(line, j, *row);
        block.AddConstraintRow(std::move(row));
    }
    if (!FRcp.ConcPctRestricted())
        return;
    auto row = NewRow(block);
    row->SetConstrName("Conc inclusion constraint");
    for (int j = 0; j < FRawCount; ++j) {
        const TRcpRaw& line = *FRcp.RawList().Items(j);
        if (!line.IsVirtualConcentrate() && line.Concentrated() && line.IsInnerDoze()) {
            row->SetMin(j, 1);
            row->SetMax(j, 1);
        }
    }
    // Equal limits fix the total of the concentrated lines: 25 % of a feed becomes exactly 0.25.
    const double share = FRcp.DesiredConcPct() * (racion ? 1 : 0.01);
    row->SetMinLimit(share);
    row->SetMaxLimit(share);
    row->SetIsMinLimitMandatory(true);
    row->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(row));
}

void TSOptimizer::BuildPriceConstraint(TSimplexPBlock& block)
{
    if (!FRcp.PriceRestricted())
        return;
    auto row = NewRow(block);
    row->SetConstrName("Price constraint");
    row->SetMinLimit(FRcp.MinPriceConstr());
    row->SetMaxLimit(FRcp.MaxPriceConstr());
    row->SetIsMinLimitMandatory(true);
    // A maximum price of 0 is no maximum, so it is neither mandatory nor given coefficients below.
    row->SetIsMaxLimitMandatory(FRcp.MaxPriceConstr() > 0);
    const double scale = FRcp.IsRacion() ? 0.001 : 1;
    for (int j = 0; j < FRawCount; ++j) {
        const TRcpRaw& line = *FRcp.RawList().Items(j);
        if (line.IsVirtualConcentrate())
            continue;
        row->SetMin(j, line.RawPrice() * scale);
        if (row->MaxLimit() > 0)
            row->SetMax(j, line.RawPrice() * scale);
    }
    block.AddConstraintRow(std::move(row));
}

// Prices the elastic columns far above any line, so that the solver eases a nutrient limit only
// when it has to. Dry matter costs 1000 times more again and gives way last. Returns the index
// after the last column in use.
int TSOptimizer::BuildElasticObjective(TSimplexPBlock& block)
{
    if (!FElasticProg)
        return FRawCount;
    const double penalty = MaxRawPrice() * 1000;
    for (int c = FRawCount; c < FColumns; ++c) {
        // Both columns of a pair lead to the same nutrient: offsets 4 and 5 both give 2.
        const TRcpQlt* qlt = GetBalancedQlt((c - FRawCount) / 2);
        block.Objective()[c] = qlt && qlt->ID() == RcpIDs::DryMatter ? penalty * 1000 : penalty;
    }
    return FColumns;
}

void TSOptimizer::BuildVolumeConstraint(TSimplexPBlock& block)
{
    const bool racion = FRcp.IsRacion();
    // A ration with neither limit set may have any volume; a feed's shares always have to add up
    // to 1.
    if (racion && FRcp.RacionMin() == 0 && FRcp.RacionMax() == 0)
        return;
    auto row = NewRow(block);
    row->SetConstrName("Ration volume constraint");
    row->SetIsMinLimitMandatory(true);
    row->SetIsMaxLimitMandatory(true);
    row->SetMinLimit(racion ? FRcp.RacionMin() : 1);
    row->SetMaxLimit(racion ? FRcp.RacionMax() : 1);
    for (int j = 0; j < FRawCount; ++j) {
        const TRcpRaw& line = *FRcp.RawList().Items(j);
        // Lines outside the inner dose come on top of the total and do not use up any of it.
        if (line.IsInnerDoze() && !line.IsVirtualConcentrate()) {
            row->SetMin(j, 1);
            row->SetMax(j, 1);
        }
    }
    block.AddConstraintRow(std::move(row));
}

void TSOptimizer::BuildObjective(TSimplexPBlock& block)
{
    for (int j = 0; j < FRawCount; ++j) {
        const TRcpRaw& line = *FRcp.RawList().Items(j);
        if (line.IsVirtualConcentrate())
            continue;
        block.Objective()[j] = line.RawPrice();
        block.ObjectiveNames()[j] = NameOf(&line, line.RawName());
    }
}

// ---------------------------------------------------------------------------
// Solving and results

TSimplexStatus TSOptimizer::SolveBlock(TSimplexPBlock& block)
{
    const TSimplexStatus status = block.Simplex();
    // The basis is fetched whatever the status, so the caller has to look at the returned status
    // before using the values.
    block.FetchFromBasis(FRcp.IsRacion());
    return status;
}

void TSOptimizer::ApplyResult(TSimplexPBlock& block, bool ADump)
{
    // The dump prints the lines' percentages, so the result has to be in the recipe first.
    ApplyBlockResult(FRcp, block, true);
    if (ADump && FOptions.DebugFlag)
        DumpRawResults(block.TmpDir());
}

void TSOptimizer::DumpRawResults(const std::string& folder)
{
    std::vector<std::string> lines;
    for (const auto& line : FRcp.RawList()) {
        char id[16];
        std::snprintf(id, sizeof id, "%10d", line->RawID());
        lines.push_back(std::string(id) + " " + FormatName32(Utf8(line->RawName())) + " = "
                        + (FOptions.FormatNumber ? FOptions.FormatNumber(line->RawPct()) : FormatGeneral(line->RawPct())));
    }
    try {
        // The folder is joined to the file name as it is and must end with a separator.
        WriteDumpFile(folder + "simplex-5.tst", lines);
    } catch (const std::exception&) {
        // A dump never stops an optimisation.
    }
}

void TSOptimizer::StatusMessage(const QString& text)
{
    FRcp.Calc().PrintStatusMessage(text, false);
}

// ---------------------------------------------------------------------------
// The optimisers of the kinds

std::unique_ptr<TSOptimizer> TOptimizerKinds::Make(TMixedFeedRcpData& rcp, const TSimplexPBlockOptions& options) const
{
    // A document type nobody registered gets the plain optimiser, so a new kind needs an entry
    // only when it builds its problem differently.
    const auto it = FFactories.find(rcp.DocTypeID());
    if (it != FFactories.end())
        return it->second(rcp, options);
    return std::make_unique<TSOptimizer>(rcp, options);
}

void RegisterOptimizerKinds(TOptimizerKinds& kinds)
{
    // Compound feeds and concentrates use the plain optimiser.
    kinds.Register<TRacionOptimizer>(RcpIDs::DocRacion);
    kinds.Register<TPremixOptimizer>(RcpIDs::DocPremix);
}
