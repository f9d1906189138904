/*
 * Adds to the mixed feed what a ration needs: two ration-wide nutrients worked out from its lines,
 * feeding sections with their pending changes, and the hooks that load, prepare and save the
 * ration's own rows. Line amounts are masses, so percentages are obtained by dividing by the line
 * sum. Each section carries a state, and edits stay in memory until TSections::Save writes them.
 * The factorial engine is filled on load or from the chosen product, and PrepareKindRows copies
 * its values into the recipe's parameters before they are stored. Requirement scripts read values
 * and set limits through the methods at the end.
 */
#include "recipes/model/RacionRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "formulas/rations/RcpParamsDct.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpValueChecks.h"
#include "localisation/LCStrings.h"

#include <climits>
#include <cmath>

namespace {

constexpr int kConcentrateFeedType = 1;
constexpr int kCvbDivisorQlt = 110;
// Id of the measure that the dry-matter total is converted to before an rvcKgDM target is divided
// by it.
constexpr int kDryMatterMeasure = 14;

// The line's dry matter per kilogram as fed, as a fraction.
double DryMatterFraction(TRcpRaw& line, const TAbstRcpData& rcp)
{
    const TRcpRawQlt* dm = line.RcpRawQltList().Find(RcpIDs::DryMatter);
    if (!dm)
        return 0;
    double value = dm->ValueWOFerment();
    const TMeasure* from = dm->CurrentMeasure();
    const TMeasure* percent = rcp.Measure(RcpIDs::PercentMeasure);
    // The value is brought to percent first, so 88 percent returns 0.88. If either measure is
    // missing, the value is taken as already being in percent.
    if (from && percent && from != percent)
        value *= from->ConvertTo(*percent);
    return value / 100;
}

} // namespace

// ---------------------------------------------------------------------------
// Nutrients of the whole ration

double TRacionQlt::GetValue() const
{
    // For these two nutrients the ordinary getter returns the unrounded value, so both getters
    // agree.
    if (ID() == RcpIDs::RacionStructure || ID() == RcpIDs::RacionDMPercent)
        return GetValueWORounding();
    return TMixedFeedQlt::GetValue();
}

double TRacionQlt::GetValueWORounding() const
{
    // The cast is unchecked: a TRacionQlt must belong to a TRacionRcpData, which holds for those
    // made by its NewRcpQlt. Without a recipe the mixed feed's value is used.
    const auto* racion = static_cast<const TRacionRcpData*>(Rcp());
    if (racion && ID() == RcpIDs::RacionStructure)
        return racion->GetDMInConc();
    if (racion && ID() == RcpIDs::RacionDMPercent)
        return racion->GetDMInRation();
    return TMixedFeedQlt::GetValueWORounding();
}

// ---------------------------------------------------------------------------
// Parameters and sections

void TRacionParams::SetRacionParam(int id, const QVariant& value)
{
    // Appends without looking for the same id. GetRcpParamValue takes the first match, so callers
    // refilling the list clear it first, as ReadKindParams does.
    FItems.push_back({id, value});
}

void TSection::SetName(const QString& value)
{
    if (value == FName)
        return;
    FName = value;
    // Only a stored, unchanged section becomes an update. A new one must stay stInserted, because
    // it has no row to update yet.
    if (FState == stNormal)
        FState = stUpdated;
}

void TSection::SetHeadNumber(int value)
{
    RequireInRange(value, 0, kRcpMaxHeadNumber, LC("Поголовье"));
    if (value == FHeadNumber)
        return;
    FHeadNumber = value;
    if (FState == stNormal)
        FState = stUpdated;
}

void TSection::Write() const
{
    // The recipe id is read from the ration at this moment, so sections are written under the id
    // the ration has when it is saved.
    if (FState != stNormal)
        FRacion->Context().Queries().WriteSection(FRacion->Tran(), FState, {FID, FRacion->RcpID(), FName, FHeadNumber});
}

void TSections::Load()
{
    // Reloading discards unsaved sections and pending deletions, and invalidates pointers to the
    // old sections.
    FItems.clear();
    FDeleted.clear();
    for (const TSectionRow& row : FOwner->Context().Queries().Sections(FOwner->Tran(), FOwner->RcpID())) {
        auto section = std::make_unique<TSection>(FOwner, row.Name);
        section->SetID(row.ID);
        section->SetHeadNumber(StoredInt(row.HeadNumber, StoredField("SECTIONS", "HEAD_NUMBER"), 0, kRcpMaxHeadNumber));
        // Must come after SetHeadNumber: a stored head count of 40 differs from the initial 0 and
        // marks the section stUpdated, so without this reset an untouched section would be written
        // back on save.
        section->SetState(stNormal);
        FItems.push_back(std::move(section));
    }
}

TSection* TSections::New(const QString& name)
{
    auto section = std::make_unique<TSection>(FOwner, name);
    // The id is drawn at once, so the section can be referred to by id before it is saved. The
    // list keeps ownership; the returned pointer survives later additions, since only the owning
    // pointers move.
    section->SetID(FOwner->Context().GenID(QStringLiteral("SECTIONS_GEN"), 1));
    section->SetState(stInserted);
    FItems.push_back(std::move(section));
    return FItems.back().get();
}

void TSections::Delete(TSection* section)
{
    for (auto it = FItems.begin(); it != FItems.end(); ++it) {
        if (it->get() != section)
            continue;
        // Ownership is taken out before the slot is erased, otherwise the erase would destroy the
        // section while its state is still needed.
        std::unique_ptr<TSection> owned = std::move(*it);
        FItems.erase(it);
        // A stored section is kept until Save writes its deletion. An stInserted one has no row to
        // remove and is destroyed on return, so the caller's pointer is dead. A pointer that is
        // not in the list changes nothing.
        if (owned->State() == stNormal || owned->State() == stUpdated) {
            owned->SetState(stDeleted);
            FDeleted.push_back(std::move(owned));
        }
        return;
    }
}

void TSections::Assign(const TSections& source, bool exact)
{
    // The lists are emptied before the source is read, so the source must be a different object.
    FItems.clear();
    FDeleted.clear();
    // An exact copy keeps the source's ids and states; any other is a new
    // section of this ration, inserted on save.
    const auto copyOf = [this, exact](const TSection& s) {
        auto copy = std::make_unique<TSection>(FOwner, s.Name());
        copy->SetHeadNumber(s.HeadNumber());
        copy->SetID(exact ? s.ID() : FOwner->Context().GenID(QStringLiteral("SECTIONS_GEN"), 1));
        // Set last, because SetHeadNumber may already have turned the copy's state into stUpdated.
        copy->SetState(exact ? s.State() : stInserted);
        return copy;
    };
    for (const auto& s : source.FItems)
        FItems.push_back(copyOf(*s));
    // Pending deletions concern the source's own rows, so copies with new ids do not take them
    // over.
    if (exact)
        for (const auto& s : source.FDeleted)
            FDeleted.push_back(copyOf(*s));
}

void TSections::Save()
{
    for (const auto& section : FItems)
        section->Write();
    for (const auto& section : FDeleted)
        section->Write();
    // Kept apart from the writing loops: if a write throws, every state still describes its
    // pending change and the save can be repeated.
    for (const auto& section : FItems)
        section->SetState(stNormal);
    FDeleted.clear();
}

// ---------------------------------------------------------------------------
// TRacionRcpData

TRacionRcpData::TRacionRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID,
                               bool needLock, int docGroupID)
    : TMixedFeedRcpData(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID), FRacionParams(this),
      FFactorialEngine(std::make_unique<TRacionFactorialEngine>(this)), FSections(this)
{}

TRacionRcpData::~TRacionRcpData() = default;

void TRacionRcpData::Assign(const TAbstRcpData& source)
{
    TMixedFeedRcpData::Assign(source);
    if (const auto* racion = dynamic_cast<const TRacionRcpData*>(&source)) {
        FCalcMethod = racion->FCalcMethod;
        FRawInputNormID = racion->FRawInputNormID;
        // Only the items are copied. Assigning the whole TRacionParams would also bring over the
        // source's owner pointer. The engine, built for this ration, is likewise filled in place
        // rather than replaced.
        FRacionParams.Items() = racion->FRacionParams.Items();
        FFactorialEngine->Assign(*racion->FFactorialEngine);
        FSections.Assign(racion->FSections, Header().StrongCopy());
    } else {
        FRacionParams.Items().clear();
    }
}

void TRacionRcpData::WriteKindColumns(TRcpKindColumns& columns) const
{
    TMixedFeedRcpData::WriteKindColumns(columns);
    // This is the recipe's own field; RacionCalcMethod, which the scripts call, answers with the
    // engine's method instead.
    columns.insert(QStringLiteral("RACION_CALC_METHOD_NRC"), FCalcMethod);
}

void TRacionRcpData::ReadKindColumns(const TRcpKindColumns& columns)
{
    TMixedFeedRcpData::ReadKindColumns(columns);
    FCalcMethod = StoredInt(columns.value(QStringLiteral("RACION_CALC_METHOD_NRC")),
                            StoredField("RCPLIST", "RACION_CALC_METHOD_NRC"), INT_MIN, INT_MAX);
}

void TRacionRcpData::ReadKindParams(const std::vector<std::pair<int, QVariant>>& rows)
{
    FRacionParams.Items().clear();
    for (const auto& [id, value] : rows) {
        // The result is dropped: the list keeps the value as read, and GetRcpParamValue turns it
        // into a double later.
        StoredNumber(value, RacionParamField(id));
        FRacionParams.SetRacionParam(id, value);
    }
}

void TRacionRcpData::LoadKindRows()
{
    FFactorialEngine->Load();
    // Only hidden nutrients are switched on. One that is already visible keeps its balancing flag,
    // so a stored choice not to balance it survives loading.
    for (int id : {RcpIDs::RacionDMPercent, RcpIDs::RacionStructure})
        if (TRcpQlt* qlt = GetQltByID(id); qlt && !qlt->Visible()) {
            qlt->SetVisible(true);
            qlt->SetBalanced(true);
        }
    FSections.Load();
}

void TRacionRcpData::PrepareKindRows()
{
    // The animal's parameters are rows of the recipe's parameters, written
    // with them when they changed; a value chosen for the ration stays.
    TRcpDocHeader& h = Doc();
    for (const auto& [id, value] : FFactorialEngine->StoredValues())
        if (!h.SelectedParams.count(id))
            h.ParamValues[id] = value;
}

void TRacionRcpData::SaveKindRows()
{
    FSections.Save();
}

void TRacionRcpData::DoSetProdID(int value)
{
    TMixedFeedRcpData::DoSetProdID(value);
    // Clearing the product leaves the animal's values as they were. FSeedAnimal is false only
    // during a SetProdIDSeeding call that asked for that.
    if (value == 0 || !FSeedAnimal)
        return;
    for (const auto& [param, stored] : Context().Queries().AnimalOfProduct(Tran(), value)) {
        // A NULL stands for none of it.
        const QVariant v = stored.isNull() ? QVariant(0.0) : stored;
        switch (param) {
        case RacionParamIDs::BodyWeight:
            FFactorialEngine->SetParams(fepBodyWeight, v);
            break;
        case RacionParamIDs::GrowthSpeed:
            FFactorialEngine->SetParams(fepGrowthSpeed, v);
            break;
        case RacionParamIDs::Udoi:
            FFactorialEngine->SetParams(fepUdoi, v);
            break;
        default:
            break;
        }
    }
}

void TRacionRcpData::SetProdIDSeeding(int prodID, bool seedAnimal)
{
    const bool was = FSeedAnimal;
    FSeedAnimal = seedAnimal;
    // Restores the earlier value, not simply true, so nested calls work, and does so even if
    // setting the product throws.
    const auto restore = ScopeExit([&] { FSeedAnimal = was; });
    Header().SetProdID(prodID);
}

QString TRacionRcpData::RecipeSpecString() const
{
    return QStringLiteral("Рацион");
}

double TRacionRcpData::ConcAbsValue() const
{
    // The qualified call is essential: GetConcPct is virtual and its override here calls
    // ConcAbsValue, so an unqualified call would recurse without end.
    return TMixedFeedRcpData::GetConcPct();
}

double TRacionRcpData::GetConcPct() const
{
    // 6 kg of concentrate in a 24 kg ration gives 25.
    return SafeDiv(ConcAbsValue(), RawPctSum(), 0) * 100;
}

double TRacionRcpData::RawDryMatter(TRcpRaw& line) const
{
    return line.RawPct() * DryMatterFraction(line, *this);
}

double TRacionRcpData::GetDMInConc() const
{
    double total = 0, concentrate = 0;
    for (const auto& line : RawList()) {
        if (line->RawPct() <= 0 || line->RawID() == RcpIDs::VirtualConcentrateRaw)
            continue;
        const double dm = line->RawPct() * DryMatterFraction(*line, *this);
        total += dm;
        if (line->FeedTypeID() == kConcentrateFeedType)
            concentrate += dm;
    }
    return total > 0 ? concentrate / total * 100 : 0;
}

double TRacionRcpData::GetDMInRation() const
{
    // 20 kg of dry matter in 50 kg of feed gives 40; an empty ration gives 0 instead of dividing
    // by zero.
    const double sum = RawPctSum();
    return sum == 0 ? 0 : Sums().DryMatterValue() / sum * 100;
}

double TRacionRcpData::DMICVB() const
{
    const TRacionFactorialEngine& e = *FFactorialEngine;
    const int lactation = e.LactationNumber();
    double capacity = 0;
    if (e.IsDryCow()) {
        static const double phase1[] = {14.2, 15.4, 15.7}, phase2[] = {13.5, 14.4, 14.7};
        // The tables are indexed by lactation, so phase 2 in lactation 3 takes 14.7. The range
        // test guards the index; outside it the capacity, and with it the result, stays 0.
        if (lactation >= 1 && lactation <= 3 && (e.DryCowPhase() == 1 || e.DryCowPhase() == 2))
            capacity = (e.DryCowPhase() == 1 ? phase1 : phase2)[lactation - 1];
    } else {
        const double p = lactation == 2 ? 1 : lactation == 3 ? 2 : 0;
        const double d = e.OtelDay();
        const double a = std::exp(-1.14 * (d / 365 + p));
        const double b = std::exp(-0.05889 * d);
        const double c = std::exp(0.3156 * (1 - b));
        // With OtelDay 0 in lactation 1, a, b and c are all 1, so the first factor is 8.743 + 0 +
        // 1 = 9.743. The second is 1 at StelDay 0 and falls to 0.94471 at 220.
        capacity = (8.743 + 3.563 * (1 - a) + c) * (1 - 0.05529 * e.StelDay() / 220);
    }
    const TRcpQlt* dm = GetQltByID(RcpIDs::DryMatter);
    const TRcpQlt* divisor = GetQltByID(kCvbDivisorQlt);
    if (!dm || !divisor)
        return 0;
    // Uses the ration's current nutrient values, so the result can change with its lines even when
    // the animal stays the same.
    return SafeDiv(capacity * dm->Value(), divisor->Value(), 0) / 100;
}

double TRacionRcpData::MilkFromNEL()
{
    // Without a script list the answer is 0, which callers cannot tell from a computed 0;
    // MilkFromPP does the same.
    TRacionScriptList* scripts = Context().RacionScripts();
    return scripts ? scripts->GetMilkFromNEL(this) : 0;
}

double TRacionRcpData::MilkFromPP()
{
    TRacionScriptList* scripts = Context().RacionScripts();
    return scripts ? scripts->GetMilkFromPP(this) : 0;
}

void TRacionRcpData::ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType)
{
    RequireFinite(newValue, LC("Объём рациона"));
    double k = 0;
    switch (changeType) {
    case rvcPct:
        // A change of 0 percent is a harmless no-op, whereas the kilogram modes abort on a zero
        // target or an empty ration, for which no factor exists. A value of 10 gives k = 1.1.
        if (newValue == 0)
            return;
        k = 1 + newValue * 0.01;
        break;
    case rvcKg:
        if (newValue == 0 || RawPctSum() == 0)
            throw EAbort();
        // A target of 50 kg for a ration of 40 kg gives k = 1.25.
        k = newValue / RawPctSum();
        break;
    case rvcKgDM: {
        const TRcpQlt* dm = GetQltByID(RcpIDs::DryMatter);
        if (newValue == 0 || !dm || dm->ValueWORounding() == 0)
            throw EAbort();
        const TMeasure* base = dm->RcpBaseMeasure();
        const TMeasure* target = Measure(kDryMatterMeasure);
        // The dry-matter total must be in the target's unit before dividing; if either measure is
        // missing, it is used unconverted.
        const double factor = base && target && base != target ? base->ConvertTo(*target) : 1.0;
        k = newValue / (dm->ValueWORounding() * factor);
        break;
    }
    }
    // Reached only once k is final, so an abort above leaves all lines untouched. Each line is
    // rounded to its own digits, so the new total may miss the target slightly.
    for (const auto& line : RawList())
        line->SetRawPct(RoundToDigits(line->RawPct() * k, line->RoundDigits()));
}

void TRacionRcpData::InitQltConstraints(bool)
{
    for (int id : {RcpIDs::RacionDMPercent, RcpIDs::RacionStructure})
        if (TRcpQlt* qlt = GetQltByID(id); qlt && !qlt->Visible()) {
            qlt->SetVisible(true);
            qlt->SetBalanced(true);
        }
    FFactorialEngine->SetConcFeed(FFactorialEngine->ConcFeedDefaultValue());
}

void TRacionRcpData::RecalcProdQnt()
{
    // 30 days, 50 heads and 40 kg per head give 60 tonnes. The cast makes the whole product
    // floating point, so days times heads cannot overflow an integer.
    Header().SetProdQnt(
        RoundToDigits(static_cast<double>(Header().DaysOfFeeding()) * Header().HeadNumber() * RawPctSum() / 1000, 3));
}

double TRacionRcpData::GetProdQnt() const
{
    // Counts one animal: the head number does not enter, unlike in RecalcProdQnt. 30 days at 40 kg
    // give 1.2 tonnes.
    return Header().DaysOfFeeding() * RoundToDigits(RawPctSum(), 3) * 0.001;
}

double TRacionRcpData::GetRawTotalQnt(int rawID) const
{
    const TRcpRaw* line = GetRawByID(rawID);
    // For all heads and days: 5 kg for 50 heads over 30 days gives 7.5 tonnes. A raw material that
    // is not in the ration gives 0.
    return line ? line->RawPct() * Header().HeadNumber() * Header().DaysOfFeeding() / 1000 : 0;
}

bool TRacionRcpData::RacionStructureCoefficients(std::vector<double>& lower, std::vector<double>& upper) const
{
    lower.clear();
    upper.clear();
    const TRcpQlt* structure = GetQltByID(RcpIDs::RacionStructure);
    if (!Options().RacionStructureEnabled() || !structure)
        return false;
    for (const auto& line : RawList()) {
        const TRcpRawQlt* dm = line->RcpRawQltList().Find(RcpIDs::DryMatter);
        // Kilograms of dry matter per kilogram as fed (the value in grams per kilogram / 1000).
        const double d = dm ? CalcAbsRawQlt(dm->ValueWOFerment(), dm->BaseMeasureID()) * 0.001 : 0;
        const double c = line->FeedTypeID() == kConcentrateFeedType ? d : 0;
        // The share limit C / D >= min / 100 is made linear as the sum of amount * (c - min / 100
        // * d) >= 0, and the maximum likewise as <= 0. With limits 40 and 60 and d = 0.88, a
        // concentrate line gets 0.528 and 0.352, any other line -0.352 and -0.528. Lines without
        // dry matter still get zeros, so that positions match the line list.
        lower.push_back(c - structure->QltMin() * 0.01 * d);
        upper.push_back(c - structure->QltMax() * 0.01 * d);
    }
    return true;
}

void TRacionRcpData::RoundByVal(std::vector<double>& values, bool)
{
    // Values and lines are paired by index, so their counts must agree before the loop.
    RequireValuePerLine(values);
    for (int i = 0; i < RawList().Count(); ++i) {
        TRcpRaw* line = RawList().Items(i);
        double& v = values[static_cast<size_t>(i)];
        if (Header().IsBirdRecept()) {
            v = RoundToDigits(v, 6);
        } else {
            // Keeps the exact amount for WarnQltDeviationAfterRounding to compare with. Only the
            // vector receives the rounded value; the line's own amount is not set here. The bird
            // branch records nothing.
            line->SetRawPctBeforeRounding(v);
            v = RoundToDigits(v, line->RoundDigits());
        }
    }
}

void TRacionRcpData::WarnQltDeviationAfterRounding()
{
    TMixedFeedRcpData::WarnQltDeviationAfterRounding();
    for (const auto& line : RawList()) {
        if (line->RawID() == RcpIDs::VirtualConcentrateRaw)
            continue;
        const double before = line->RawPctBeforeRounding();
        const double after = line->RawPct();
        if (before <= 0.002 || !DiffersByMoreThanPercent(before, after, 10))
            continue;
        // One digit more than the line is rounded to, so the message shows what was lost: with 1
        // digit, 0.14 -> 0.10.
        const int digits = line->RoundDigits() + 1;
        Calc().PrintStatusMessage(
            Fmt(LC("Настройка округления для ингредиента\r\n%s\r\nпривела к очень грубому округлению "
                   "%10.*f -> %10.*f (%f%%) и несбалансированному рациону"),
                line->RawShortName(), digits, before, digits, after, std::fabs(100 - SafeDiv(before, after, 100) * 100))
                + QStringLiteral("\r\n"),
            true);
    }
}

std::optional<double> TRacionRcpData::GetRcpParamValue(int paramID)
{
    // With a dictionary, an unknown id ends the search and a computed parameter is answered by its
    // script alone, or 0 without scripts, never by an entered value. Without a dictionary the
    // lookup goes straight to the entered values.
    if (const TRcpParamsDct* params = Context().RcpParams()) {
        const TRcpParam* param = params->Find(paramID);
        if (!param)
            return std::nullopt;
        if (param->ParamType() != rptSimpleParam) {
            TRcpParamScriptList* scripts = Context().RcpParamScripts();
            return scripts ? scripts->CalcScriptValue(*this, paramID) : 0.0;
        }
    }
    // A value chosen for the ration takes precedence over the row that was read from the database.
    const auto& selected = Doc().SelectedParams;
    const auto it = selected.find(paramID);
    if (it != selected.end())
        return it->second;
    for (const TRacionParam& p : FRacionParams.Items())
        if (p.ID == paramID)
            return p.Value.toDouble();
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// What the requirement scripts read and write

QVariant TRacionRcpData::RacionParamValue(int paramID)
{
    return FFactorialEngine->GetParamValueByID(paramID);
}

std::optional<double> TRacionRcpData::RacionQltValue(int qltID, int measureID)
{
    const TRcpQlt* qlt = GetQltByID(qltID);
    if (!qlt)
        return std::nullopt;
    double value = qlt->Value();
    // Measure 0 asks for the nutrient's base unit. If a measure cannot be found, the value is
    // returned unconverted.
    if (measureID != 0) {
        const TMeasure* base = qlt->RcpBaseMeasure();
        const TMeasure* target = Measure(measureID);
        if (base && target && base != target)
            value *= base->ConvertTo(*target);
    }
    return value;
}

bool TRacionRcpData::SetRacionQltLimits(int qltID, bool balanced, double qltMin, double qltMax)
{
    TRcpQlt* qlt = GetQltByID(qltID);
    if (!qlt)
        return false;
    qlt->SetBalanced(balanced);
    qlt->SetQltMin(qltMin);
    qlt->SetQltMax(qltMax);
    qlt->SetPrintable(true);
    qlt->SetVisible(true);
    // The limits are read back and rounded to the nutrient's own digits, so 12.346 with 2 digits
    // ends as 12.35.
    qlt->SetQltMin(RoundToDigits(qlt->QltMin(), qlt->RoundDigits()));
    qlt->SetQltMax(RoundToDigits(qlt->QltMax(), qlt->RoundDigits()));
    return true;
}

void TRacionRcpData::UnbalanceRacionRelations()
{
    // Relations and their limits stay in the list; only the balancing flag is dropped.
    for (const auto& relation : QltRelList())
        relation->SetBalanced(false);
}

void TRacionRcpData::SetRacionRelLimits(int qltID, int qltID2, bool balanced, double qltMin, double qltMax)
{
    TRcpQltRelation* relation = AddQltRelConstraint(qltID, qltID2);
    // Having no relation to set is passed over silently, and the limits are stored as given,
    // without the rounding that SetRacionQltLimits applies.
    if (!relation)
        return;
    relation->SetBalanced(balanced);
    relation->SetQltMin(qltMin);
    relation->SetQltMax(qltMax);
}
