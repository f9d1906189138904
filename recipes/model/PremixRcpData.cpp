/*
 * Calculates a premix: components take their share from a nutrient they carry, a dose per mixer
 * load or a dose in the feed, and fillers take the rest up to 100 %. Edits store an input and lead
 * to CalcIntegrals, which sizes the mixer loads, then settles the components, the antioxidants and
 * the fillers, adding up load weights on the way. Lines and nutrients find their recipe through
 * PrmxRcp(), which may be null. While Calc() is loading, setters of doses and minimums leave the
 * calculation to whoever began the loading. Saving compares each line with a snapshot and writes
 * the changed ones.
 */
#include "recipes/model/PremixRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpStoredRow.h"
#include "recipes/model/RcpValueChecks.h"

#include <cassert>
#include <cmath>

namespace {

using namespace PremixIDs;

// The factor from one unit into another, none when they do not convert.
std::optional<double> Conversion(const TMeasure* from, const TMeasure* to)
{
    if (!from || !to)
        return std::nullopt;
    if (from == to || from->ID() == to->ID())
        return 1.0;
    // The direct coefficients first, then those between kinds of unit.
    double factor = 0;
    if (from->TryConvertTo(to->ID(), true, factor) || from->TryConvertTo(to->ID(), false, factor))
        return factor;
    return std::nullopt;
}

// A line's loss coefficient; one that was never set (0) loses nothing.
double LossOf(const TRcpRaw& line)
{
    const double k = line.CoeffLost();
    return k > 0 ? k : 1.0;
}

} // namespace

// ---------------------------------------------------------------------------
// TPremixRaw

TPremixRcpData* TPremixRaw::PrmxRcp() const
{
    return dynamic_cast<TPremixRcpData*>(FRcp);
}

void TPremixRaw::DoSetRawPct(double value)
{
    if (value != FRawPct)
        TMixedFeedRaw::DoSetRawPct(value);
}

double TPremixRaw::GetCost() const
{
    // The line's part in the price of the premix: 2.5 % of a component priced 40 gives 1.00.
    return RoundToDigits(RawPct() * RawPrice() / 100, 2);
}

void TPremixRaw::SetDozeInFeed(double value)
{
    RequireFinite(value, LineName());
    if (value == FInFeed)
        return;
    FInFeed = value;
    TPremixRcpData* premix = PrmxRcp();
    // A carrier gets its share from the nutrient's need in CalcIntegrals, so the dose is just
    // noted. For other lines the dose in the feed becomes a share of the premix: 100 g at a
    // concentration of 1 % is 100 / (1 * 100) = 1 %.
    if (PrimaryQltID() == 0) {
        const double conc = premix ? premix->Concentration() : 0;
        SetRawPct(conc == 0 ? 0 : RoundToDigits(value / (conc * 100), RoundDigits() + 4));
    }
    if (premix && !premix->Calc().IsLoading())
        premix->CalcIntegrals();
}

double TPremixRaw::RawOutput() const
{
    const TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return 0;
    // With a mixer the output is the sum of the load weights, so it agrees with their rounding.
    // Two loads of 10000 g and a last one of 4000 g give 24000 g. Without a mixer it comes
    // straight from the share and the batch.
    if (premix->MixerCapacity() != 0)
        return premix->MixerDozeCount() * FFirstDozeWeight + FLastDozeWeight;
    return std::round(RawPct() * DosePerPercent * premix->Header().ProdQnt() * LossOf(*this));
}

void TPremixRaw::CalcDozes()
{
    const TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return;
    // The loads are in kilograms and the weights in grams, hence the 10: 2 % of a 500 kg load is 2
    // * 10 * 500 = 10000 g, before the loss coefficient raises or lowers it.
    const double k = LossOf(*this);
    FFirstDozeWeight = RawPct() * 10 * premix->FirstDoze() * k;
    FLastDozeWeight = RawPct() * 10 * premix->LastDoze() * k;
    // The rounding for the technological card touches the weights alone; RawPct keeps its digits.
    if (!premix->Context().Settings().PremixRoundTechCard05)
        return;
    FFirstDozeWeight = FFirstDozeWeight < 5 ? RoundToDigits(FFirstDozeWeight, 0) : RoundToFive(FFirstDozeWeight);
    if (FLastDozeWeight < 5)
        FLastDozeWeight = std::nearbyint(RoundToDigits(FLastDozeWeight, 2));
    else
        FLastDozeWeight = RoundToFive(FLastDozeWeight);
}

// The amount of this raw material that covers the nutrient's minimum, in the units of a dose, not
// in per cent: CalcIntegrals turns it into a share. A need of 200 at activity 0.5 takes 400, and a
// line with ratio 25 supplies 100 of it. A missing nutrient or zero activity gives 0.
double TPremixRaw::CalcPctInput() const
{
    const TPremixRcpData* premix = PrmxRcp();
    if (!premix || PrimaryQltID() == 0)
        return 0;
    const double activity = CarrierActivity();
    if (activity == 0)
        return 0;
    const auto* qlt = dynamic_cast<const TPremixQlt*>(premix->GetQltByID(PrimaryQltID()));
    if (!qlt)
        return 0;
    double need = qlt->QltMin();
    // In a premix with blends the other carriers add what the blends do not bring. When the blends
    // bring more than the minimum, the need is 0, not negative.
    if (premix->IsBlendBased() && !IsBlend())
        need = std::max(0.0, need - qlt->ValueInBlends());
    double input = need / activity * FRawRatio / 100;
    if (const std::optional<double> factor = Conversion(qlt->CurrentMeasure(), premix->Measure(DoseMeasure)))
        input *= *factor;
    return input;
}

double TPremixRaw::CarrierActivity() const
{
    return const_cast<TPremixRaw*>(this)->Activity();
}

bool TPremixRaw::GetIsPremix() const
{
    // A premix source brings its trace elements into the premix like a
    // premix does, whatever the recipe says of native trace elements.
    return TMixedFeedRaw::GetIsPremix() || IsPremixSource() || PrimaryQltID() != 0;
}

void TPremixRaw::LoadRow(const IRcpStoredRow& row)
{
    TMixedFeedRaw::LoadRow(row);
    TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return;
    TRawDct* raws = premix->Context().RawDct();
    TRaw* raw = raws ? raws->GetByID(RawID()) : nullptr;
    // A carrier stands where its nutrient stands.
    if (const TRcpQlt* qlt = PrimaryQltID() != 0 ? premix->GetQltByID(PrimaryQltID()) : nullptr) {
        FMeasureID = qlt->MeasureID();
        SetSequenceID(qlt->SequenceID());
    } else if (raw) {
        SetSequenceID(raw->SequenceID());
    }
    if (raw)
        SetIsPremix(raw->IsPremix());
    // Premix prices are kept to the kopeck; the rounding is no price
    // change of the recipe. The stored price wins over the one the rounded
    // currency price gives.
    const double price = RoundToDigits(RawPrice(), 2);
    premix->Prices().LockPrice();
    const auto unlock = ScopeExit([premix] { premix->Prices().UnLockPrice(); });
    SetCurrencyPrice(RoundToDigits(row.Value("CURRENCY_PRICE").toDouble(), 2));
    SetRawPrice(price);
}

void TPremixRaw::SetDozeInFeedWithoutRecalculation(double value)
{
    RequireFinite(value, LineName());
    FInFeed = value;
}

void TPremixRaw::SetRawRatio(double value)
{
    RequireFinite(value, LineName());
    FRawRatio = value;
}

// Writes the field past DoSetRawPct and its base method. Callers either are part of the
// calculation or run CalcIntegrals afterwards. The value must already be finite.
void TPremixRaw::StoreRawPct(double value)
{
    assert(std::isfinite(value));
    FRawPct = value;
}

void TPremixRaw::SetActivity(double value)
{
    RequireFinite(value, LineName());
    TPremixRcpData* premix = PrmxRcp();
    // The activity belongs to the raw material's content of its nutrient. Without such a record
    // the new value is dropped and nothing is recalculated.
    TRcpRawQlt* rawQlt = premix ? premix->GetRawQltByID(RawID(), PrimaryQltID()) : nullptr;
    if (!rawQlt)
        return;
    TRaw::SetActivity(value);
    premix->CalcIntegrals();
}

void TPremixRaw::SetIsFiller(bool value, bool loading)
{
    TMixedFeedRaw::SetIsFiller(value);
    // A filler turned into a component loses its ratio and share, which meant a part of the
    // filler. During loading both must stay, because the share has already been read from the
    // stored row.
    if (loading || value)
        return;
    FRawRatio = 0;
    FRawPct = 0;
}

void TPremixRaw::SetIsFiller(bool value)
{
    if (value != IsFiller())
        SetIsFiller(value, false);
}

void TPremixRaw::AssignProperties(const TAbstDctObject& source)
{
    TMixedFeedRaw::AssignProperties(source);
    if (const auto* line = dynamic_cast<const TPremixRaw*>(&source)) {
        // The base method is called by name to copy the mark without clearing the ratio and share,
        // as this class's own setter does.
        TMixedFeedRaw::SetIsFiller(line->IsFiller());
        FInFeed = line->DozeInFeed();
        FRawRatio = line->FRawRatio;
    }
}

int TPremixRaw::SortingValue() const
{
    // Carriers in the order of their nutrients, then the other
    // components, then the fillers.
    if (PrimaryQltID() != 0 && FRcp)
        if (const TRcpQlt* qlt = FRcp->GetQltByID(PrimaryQltID()))
            return qlt->SequenceID();
    // With sequence number 10 a component sorts at 79000010 and a filler at 169000010. The three
    // groups stay apart as long as sequence numbers are below these offsets. A carrier whose
    // nutrient is not in the recipe sorts with the components.
    return SequenceID() + 79000000 + (IsFiller() ? 90000000 : 0);
}

// ---------------------------------------------------------------------------
// TPremixQlt

TPremixRcpData* TPremixQlt::PrmxRcp() const
{
    return dynamic_cast<TPremixRcpData*>(FRcp);
}

double TPremixQlt::ValueInBlends() const
{
    const TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return 0;
    // Each blend's part is rounded to the nutrient's digits before it is added: 2 % of a blend
    // with a content of 500 brings 10. For a trace element, blends marked as fillers do not count.
    double sum = 0;
    for (const auto& item : premix->RawList()) {
        const auto* line = dynamic_cast<const TPremixRaw*>(item.get());
        if (!line || !line->IsBlend() || (IsTraceElement() && line->IsFiller()))
            continue;
        const TRcpRawQlt* value = premix->GetRawQltByID(line->RawID(), ID());
        if (!value || value->ValueWOFerment() == 0)
            continue;
        sum += RoundToDigits(line->RawPct() * 0.01 * value->Value(), RoundDigits());
    }
    return sum;
}

int TPremixQlt::SrcCount() const
{
    // Asked once and kept, as it needs a query. When there is no answer, 0 is returned but not
    // kept, so the next call asks again. Three sources mean two others.
    if (!FSrcCount) {
        const TPremixRcpData* premix = PrmxRcp();
        const std::optional<int> sources = premix ? premix->Context().Queries().PremixSourceCount(premix->Tran(), ID()) : std::nullopt;
        if (!sources)
            return 0;
        // A nutrient without any source has no other source either.
        FSrcCount = std::max(0, *sources - 1);
    }
    return *FSrcCount;
}

// Sets the field of the content in the feed directly, since going through DoSetValueInFeed would
// set the minimum again from a rounded number. A minimum of 200 at a concentration of 1 % is 2 in
// the feed.
void TPremixQlt::DoSetQltMin(double value)
{
    TMixedFeedQlt::DoSetQltMin(value);
    const TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return;
    // The content in the feed follows (without coming back to the minimum).
    FValueInFeed = RoundToDigits(value * premix->Concentration() / 100, RoundDigits() + 2);
    if (!premix->Calc().IsLoading())
        PrmxRcp()->CalcIntegrals();
}

// The reverse of DoSetQltMin: 2 in the feed at 1 % gives a minimum of 200. It calls the base
// method, because this class's version would replace the content just given with one derived from
// the rounded minimum.
void TPremixQlt::DoSetValueInFeed(double value)
{
    FValueInFeed = value;
    TPremixRcpData* premix = PrmxRcp();
    if (!premix)
        return;
    const double conc = premix->Concentration();
    const double min = conc == 0 ? 0 : RoundToDigits(value * 100 / conc, RoundDigits());
    if (min != FQltMin)
        TMixedFeedQlt::DoSetQltMin(min);
    if (!premix->Calc().IsLoading())
        premix->CalcIntegrals();
}

// ---------------------------------------------------------------------------
// TPremixRcpData

TPremixRcpData::TPremixRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID,
                               bool needLock, int docGroupID)
    : TMixedFeedRcpData(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID)
{}

QString TPremixRcpData::NoFillerText()
{
    return LC("В состав премикса не включен ни один наполнитель.");
}

QString TPremixRcpData::NoCarrierText()
{
    return LC("Для показателя %s не найдено сырьё-носитель.");
}

QString TPremixRcpData::FillerRatioText()
{
    return LC("Суммарный процент ввода наполнителя не равен 100%.");
}

QString TPremixRcpData::ImpossiblePremixText()
{
    return LC("При заданных активностях ингредиентов и нормах ввода БАВ получение премикса невозможно.");
}

QString TPremixRcpData::NegativeFillerText()
{
    return LC("При данной концентрации премикса количество наполнителя получается отрицательным");
}

QString TPremixRcpData::NoMixerVolumeText()
{
    return LC("Компонент %s нормируется на порцию смесителя: задайте объём смесителя больше нуля.");
}

QString TPremixRcpData::FillerOutOfRangeText()
{
    return LC("Изменение не принято: доля наполнителя стала бы %s %% (допустимо от 0 до 100 %%).");
}

QString TPremixRcpData::DoseBelowPrecisionText()
{
    return LC("Ввод компонента %s (%s г/т) меньше точности округления (%d знаков после запятой): он округлён до нуля. "
              "Увеличьте точность округления компонента.");
}

TPremixRaw* TPremixRcpData::PremixLine(int index) const
{
    return dynamic_cast<TPremixRaw*>(RawList().Items(index));
}

double TPremixRcpData::PctBase() const
{
    const double base = TMixedFeedRcpData::PctBase();
    // Shares refer to the premix, so the base grows as the concentration falls: at 2 % it is 50
    // times that of a mixed feed. A concentration of 0 leaves it unscaled.
    return FConcentration == 0 ? base : base * 100 / FConcentration;
}

double TPremixRcpData::GetRawPctSum() const
{
    return RoundToDigits(TMixedFeedRcpData::GetRawPctSum(), 3);
}

TCalcState TPremixRcpData::GetCalcState() const
{
    return FillerQnt() > 0 && RoundToDigits(RawPctSum(), 4) == 100 ? rcsRcpOptimal : rcsRcpNotCalc;
}

void TPremixRcpData::Assign(const TAbstRcpData& source)
{
    TMixedFeedRcpData::Assign(source);
    if (const auto* premix = dynamic_cast<const TPremixRcpData*>(&source)) {
        FConcentration = premix->FConcentration;
        FMixerCapacity = premix->FMixerCapacity;
    }
}

void TPremixRcpData::WriteKindColumns(TRcpKindColumns& columns) const
{
    TMixedFeedRcpData::WriteKindColumns(columns);
    columns.insert(QStringLiteral("PRMX_CONC"), FConcentration);
    columns.insert(QStringLiteral("PRMX_MIXER_CAPACITY"), FMixerCapacity);
}

void TPremixRcpData::ReadKindColumns(const TRcpKindColumns& columns)
{
    TMixedFeedRcpData::ReadKindColumns(columns);
    Options().SetCalcNativeBAV(false);
    FConcentration = StoredNumber(columns.value(QStringLiteral("PRMX_CONC")), StoredField("RCPLIST", "PRMX_CONC"), 0, 100);
    // A load the mixer cannot take, or more loads to a batch than a
    // technological card lists, makes the recipe damaged.
    const QVariant capacity = columns.value(QStringLiteral("PRMX_MIXER_CAPACITY"));
    const QString field = StoredField("RCPLIST", "PRMX_MIXER_CAPACITY");
    FMixerCapacity = StoredNumber(capacity, field, 0, kMaxMixerCapacity, 500.0);
    if (!MixerLoadsFit(Header().ProdQnt(), FMixerCapacity))
        throw ERcpDamaged(field, ValueText(FMixerCapacity));
}

namespace {

// A line's row of PRMX_RAW_LIST after its key: IS_FILLER, IN_FEED, RAW_RATIO.
QVariantList PremixRow(const TPremixRaw& line)
{
    // The order of values is shared with the snapshot made in LoadKindRows; a change in one place
    // needs the same change in the other.
    return {line.IsFiller() ? 1 : 0, line.DozeInFeed(), line.RawRatio()};
}

} // namespace

void TPremixRcpData::LoadKindRows()
{
    TMixedFeedRcpData::LoadKindRows();
    MarkTraceElementsForWideReport();
    FStoredPremixRows.clear();
    for (const TPremixLineRow& row : Context().Queries().PremixLines(Tran(), RcpID())) {
        auto* line = dynamic_cast<TPremixRaw*>(GetRawByID(row.RawID));
        if (!line)
            continue;
        // The filler mark comes with the loading flag so that the share is kept. The dose and
        // ratio then go straight into the fields, without a calculation for each line.
        line->SetIsFiller(row.IsFiller, true);
        const QString of = QStringLiteral(" (") + line->LineName() + QLatin1Char(')');
        line->FInFeed = StoredNumber(row.InFeed, StoredField("PRMX_RAW_LIST", "IN_FEED") + of);
        line->FRawRatio = StoredNumber(row.RawRatio, StoredField("PRMX_RAW_LIST", "RAW_RATIO") + of);
        FStoredPremixRows[row.RcpRepID] = {row.IsFiller ? 1 : 0, line->FInFeed, line->FRawRatio};
    }
}

void TPremixRcpData::SaveKindRows()
{
    TMixedFeedRcpData::SaveKindRows();
    // What this save writes is gathered apart from the loaded snapshot, which KindRowsSaved
    // replaces. Until then the old snapshot stands, so a save that is not confirmed does not make
    // changed lines look stored.
    FSavedPremixRows.clear();
    std::vector<TPremixLineValues> changed;
    for (const auto& item : RawList()) {
        const auto* line = dynamic_cast<const TPremixRaw*>(item.get());
        // A line without a stored row key has no row to attach these values to.
        if (!line || item->RcpRepID() == 0)
            continue;
        const QVariantList row = PremixRow(*line);
        FSavedPremixRows[line->RcpRepID()] = row;
        const auto stored = FStoredPremixRows.find(line->RcpRepID());
        if (stored != FStoredPremixRows.end() && stored->second == row)
            continue;
        changed.push_back({line->RcpRepID(), line->IsFiller(), line->DozeInFeed(), line->RawRatio()});
    }
    if (!changed.empty())
        Context().Queries().WritePremixLines(*this, changed);
}

void TPremixRcpData::KindRowsSaved()
{
    TMixedFeedRcpData::KindRowsSaved();
    FStoredPremixRows = std::move(FSavedPremixRows);
    FSavedPremixRows.clear();
}

void TPremixRcpData::KindRowsForgotten()
{
    TMixedFeedRcpData::KindRowsForgotten();
    // With no snapshot to compare with, the next SaveKindRows writes each premix line that has a
    // row key.
    FStoredPremixRows.clear();
}

// ---- Concentration and mixer

void TPremixRcpData::SetConcentration(double value)
{
    RequireFinite(value, LC("Концентрация премикса"));
    if (!(value > 0))
        throw ERcpEditRefused(LC("Концентрация премикса должна быть больше нуля."));
    // Stored as a share of the feed: more than the whole feed it cannot be.
    if (value > 100)
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), LC("Концентрация премикса"),
                                  ValueText(value), QStringLiteral("0"), QStringLiteral("100")));
    // Set before the nutrients are gone through: DoSetQltMin reads it to work out the content in
    // the feed from the new minimum, and the old concentration would shift that content. Going
    // from 1 % to 2 % halves a minimum of 200 to 100 and leaves 2 in the feed.
    FConcentration = value;
    {
        // One calculation at the end, not one per nutrient.
        Calc().BeginLoading();
        const auto done = ScopeExit([this] { Calc().EndLoading(); });
        for (const auto& qlt : QltList()) {
            const double min = RoundToDigits(qlt->ValueInFeed() / (value * 0.01), qlt->RoundDigits());
            qlt->SetQltMin(min);
        }
        // Components dosed by the feed keep their dose there: 150 g at 2 % is 7500 g per tonne of
        // premix, rounded to whole grams. Carriers and fillers are left to CalcIntegrals, which
        // derives their shares.
        for (int i = 0; i < RawList().Count(); ++i) {
            TPremixRaw* line = PremixLine(i);
            if (line && line->PrimaryQltID() == 0 && !line->IsFiller())
                line->StoreRawPct(RoundToDigits(line->DozeInFeed() / (value * 0.01), 0) / DosePerPercent);
        }
    }
    CalcIntegrals();
}

bool TPremixRcpData::MixerLoadsFit(double prodQnt, double capacity)
{
    // Zero stands for no mixer and fits any batch; it also must not reach the division below. A
    // batch of 10 t in a 500 kg mixer makes 10 * 1000 / 500 = 20 loads.
    if (capacity == 0)
        return true;
    return prodQnt * 1000 / capacity <= kMaxMixerLoads;
}

void TPremixRcpData::SetMixerCapacity(double value)
{
    RequireFinite(value, LC("Объём смесителя"));
    // Written as a negated range so that whatever is not inside it is refused, before any field
    // changes.
    if (!(value >= 0 && value <= kMaxMixerCapacity))
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), LC("Объём смесителя"), ValueText(value),
                                  QStringLiteral("0"), ValueText(kMaxMixerCapacity)));
    if (!MixerLoadsFit(Header().ProdQnt(), value))
        throw ERcpEditRefused(
            Fmt(LC("Партия %s т в смесителе на %s кг даёт больше %d замесов: укажите больший объём смесителя."),
                ValueText(Header().ProdQnt()), ValueText(value), kMaxMixerLoads));
    // A dose per mixer load is a share of the load: no load, no share.
    if (value == 0)
        for (int i = 0; i < RawList().Count(); ++i)
            if (const TPremixRaw* line = PremixLine(i); line && line->DosePerMixer() != 0)
                throw ERcpEditRefused(Fmt(NoMixerVolumeText(), line->RawName()));
    FMixerCapacity = value;
    CalcIntegrals();
    Events().RefreshRequired(nullptr);
}

// ---- Doses the technologist sets

void TPremixRcpData::SetLineDosePerMixer(TPremixRaw& line, double grams)
{
    RequireFinite(grams, line.LineName());
    if (grams < 0)
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), line.LineName(), ValueText(grams),
                                  QStringLiteral("0"), ValueText(FMixerCapacity * 1000)));
    // Zero is accepted without a mixer, because it clears the dose.
    if (grams != 0 && FMixerCapacity == 0)
        throw ERcpEditRefused(Fmt(NoMixerVolumeText(), line.RawName()));
    const double old = line.DosePerMixer();
    // The calculation replaces the share with one made from the dose, so undoing the edit needs
    // both old values.
    const double share = line.RawPct();
    RefuseFillerOutOfRange(
        [&] {
            line.SetDosePerMixer(grams);
            RestoreShareFromDose(line);
        },
        [&] {
            line.StoreRawPct(share);
            line.SetDosePerMixer(old);
        });
}

void TPremixRcpData::RestoreShareFromDose(TPremixRaw& line)
{
    // A component dosed neither per load nor in cycles takes the share of
    // its dose in the feed again.
    if (line.DosePerMixer() != 0 || line.DosePerQuantum() != 0 || line.PrimaryQltID() != 0 || line.IsFiller()
        || FConcentration == 0)
        return;
    // A dose of 50 g in the feed at a concentration of 1 % gives 50 / (1 * 100) = 0.5 %. Without
    // this the line would keep the share that the cleared dose had produced.
    line.StoreRawPct(RoundToDigits(line.DozeInFeed() / (FConcentration * 100), line.RoundDigits() + 4));
    CalcIntegrals();
}

// Unlike a dose per load, this one needs no mixer, as WholePackages rounds over the batch. Share
// and dose are both kept for the undo, because rounding to packages changes the share.
void TPremixRcpData::SetLineDosePerQuantum(TPremixRaw& line, double grams)
{
    RequireFinite(grams, line.LineName());
    if (grams < 0)
        throw ERcpEditRefused(Fmt(LC("%s: значение %s вне пределов от %s до %s."), line.LineName(), ValueText(grams),
                                  QStringLiteral("0"), ValueText(kRcpMaxMagnitude)));
    const double old = line.DosePerQuantum();
    const double share = line.RawPct();
    RefuseFillerOutOfRange(
        [&] {
            line.SetDosePerQuantum(grams);
            RestoreShareFromDose(line);
        },
        [&] {
            line.StoreRawPct(share);
            line.SetDosePerQuantum(old);
        });
}

// Tries an edit on the real recipe and takes it back when the filler leaves 0 to 100 %. Components
// that would add up to 104 % leave -4 %, so `undo` runs, the recipe is calculated again and the
// edit is refused with that figure. `undo` must restore whatever `edit` changed. A recipe without
// lines is not checked.
void TPremixRcpData::RefuseFillerOutOfRange(const std::function<void()>& edit, const std::function<void()>& undo)
{
    bool refused = false;
    double filler = 0;
    {
        // Keeps ReportNegativeFiller quiet during the trial and the undo: the user gets one
        // refusal instead of a warning about a state that is taken back.
        FTryingEdit = true;
        const auto done = ScopeExit([this] { FTryingEdit = false; });
        edit();
        CalcIntegrals();
        filler = FillerQnt();
        // The rounded shares of the components, as they are stored.
        refused = RawList().Count() > 0 && (filler < 0 || filler > 100);
        if (refused) {
            undo();
            CalcIntegrals();
        }
    }
    if (refused)
        throw ERcpEditRefused(Fmt(FillerOutOfRangeText(), FormatFloat(QStringLiteral("0.######"), RoundToDigits(filler, 6))));
}

TPremixLineDoses TPremixRcpData::LineDoses(const TPremixRaw& line) const
{
    TPremixLineDoses doses;
    doses.GramsPerTonne = line.RawPct() * DosePerPercent;
    // A line at 5000 g per tonne of premix, with a concentration of 1 %, comes to 50 g per tonne
    // of feed.
    doses.GramsPerTonneOfFeed = doses.GramsPerTonne * FConcentration / 100;
    doses.KgPerMixer = line.FirstDozeWeight() / 1000;
    doses.KgInLastMixer = line.LastDozeWeight() / 1000;
    if (const double quantum = line.DosePerQuantum(); quantum > 0)
        doses.Quanta = static_cast<int>(std::llround(doses.GramsPerTonne * Header().ProdQnt() / quantum));
    return doses;
}

// ---- Components

TPremixRaw* TPremixRcpData::PrmxAddIngredient(int rawID, double rawRatio, int hotRawListID, int rcpID)
{
    // The base method is named explicitly: this class's AddIngredient calls back here and would
    // recurse without end.
    auto* line = dynamic_cast<TPremixRaw*>(TMixedFeedRcpData::AddIngredient(rawID, hotRawListID, rcpID));
    if (line)
        PreparePremixLine(*line, rawRatio);
    return line;
}

TRcpRaw* TPremixRcpData::AddIngredient(int rawID, int hotRawListID, int rcpID)
{
    return PrmxAddIngredient(rawID, 100, hotRawListID, rcpID);
}

void TPremixRcpData::PreparePremixLine(TPremixRaw& line, double rawRatio)
{
    line.SetIsOuterDoze(false);
    line.SetRawRatio(rawRatio);
    int primary = 0;
    TRawDct* raws = Context().RawDct();
    TRaw* raw = raws && !line.IsNestedRecipe() ? raws->GetByID(line.RawID()) : nullptr;
    if (raw && raw->PrimaryQltID() != 0) {
        const TRcpQlt* qlt = GetQltByID(raw->PrimaryQltID());
        const auto& shown = DisplayedQltList();
        // The line becomes a carrier when the recipe shows the nutrient or asks for some of it.
        // Otherwise it stays an ordinary component, since a need of zero would calculate its share
        // to zero.
        if (qlt && (std::find(shown.begin(), shown.end(), qlt) != shown.end() || qlt->QltMin() > 0))
            primary = raw->PrimaryQltID();
    }
    // Set before the ferment's dose: SetDozeInFeed derives a share for lines without a nutrient
    // and leaves carriers alone.
    line.SetPrimaryQltID(primary);
    if (raw && raw->IsFerment())
        line.SetDozeInFeed(raw->Doze());
    // A recipe being loaded or made is calculated once at its end.
    if (!Calc().IsLoading())
        CalcIntegrals();
}

TRcpQlt* TPremixRcpData::AddQltConstraint(int qltID)
{
    TRcpQlt* qlt = GetQltByID(qltID);
    if (!qlt || qlt->Visible())
        return qlt;
    TRcpQlt* added = TMixedFeedRcpData::AddQltConstraint(qltID);
    if (const int carrier = GetSynchRawIDByQltID(qltID); carrier != 0 && !GetRawByID(carrier)) {
        // The nutrient is assigned here as well, because PreparePremixLine may have left the new
        // line without one.
        if (TPremixRaw* line = PrmxAddIngredient(carrier, 100, Header().HotRawListID(), 0))
            line->SetPrimaryQltID(qltID);
    }
    return added;
}

// Looks for a carrier on the price list, then in the latest premix, then in the raw material
// dictionary. An answer from the price list ends the search even if it is 0, while a 0 from the
// latest premix lets it go on. A result of 0 means no carrier.
int TPremixRcpData::GetSynchRawIDByQltID(int qltID) const
{
    IRcpQueries& queries = Context().Queries();
    if (const std::optional<int> listed = queries.PriceListCarrier(Tran(), qltID, Header().HotRawListID()))
        return *listed;
    const bool skipBlocked = Context().Raws().EnableRawBlocking();
    if (const std::optional<int> latest =
            queries.LatestPremixCarrier(Tran(), qltID, RcpID(), Header().HotRawListID(), skipBlocked);
        latest && *latest != 0)
        return *latest;
    TRawDct* raws = Context().RawDct();
    return raws ? raws->GetPremixRawByPrimaryQltID(qltID) : 0;
}

TRcpQlt* TPremixRcpData::RemoveQltConstraint(TRcpQlt& constraint)
{
    TRcpQlt* qlt = TMixedFeedRcpData::RemoveQltConstraint(constraint);
    // With the minimum at zero, carriers of the nutrient calculate to no input instead of still
    // covering a constraint that was removed.
    if (qlt)
        qlt->SetQltMin(0);
    return qlt;
}

TPremixRaw* TPremixRcpData::GetRawByPrimaryQltID(int qltID) const
{
    for (int i = 0; i < RawList().Count(); ++i)
        if (TPremixRaw* line = PremixLine(i); line && line->PrimaryQltID() == qltID)
            return line;
    return nullptr;
}

double TPremixRcpData::GetRawTotalQnt(int rawID) const
{
    return TMixedFeedRcpData::GetRawTotalQnt(rawID) * 1000;
}

// Gives a recipe without any marks the trace elements as a default. One existing mark is taken as
// a choice and leaves the rest alone; that is also why toggling is enough, as nothing is marked at
// that point.
void TPremixRcpData::MarkTraceElementsForWideReport()
{
    for (const auto& qlt : QltList())
        if (qlt->PrintableForWideReport())
            return;
    for (const auto& qlt : QltList())
        if (qlt->IsTraceElement())
            qlt->TogglePrintableForWideReport();
}

void TPremixRcpData::RemoveIngredient(int rawID, int docID)
{
    if (!GetRawByID(rawID))
        return;
    TMixedFeedRcpData::RemoveIngredient(rawID, docID);
    CalcIntegrals();
}

// ---- A new premix

void TPremixRcpData::InitNewRecipe()
{
    TMixedFeedRcpData::InitNewRecipe();
    MarkTraceElementsForWideReport();
    TProd* prod = Header().CurrProd();
    // A concentration of 0 would give the components no share, so a missing or zero one becomes 1
    // %.
    FConcentration = prod && prod->PremixConc() != 0 ? prod->PremixConc() : 1.0;
    if (!prod)
        return;
    // Lines and nutrients are added while loading, so PreparePremixLine and the nutrient setters
    // skip their calculation. The guard ends the loading even when an addition raises, and one
    // CalcIntegrals follows.
    Calc().BeginLoading();
    {
        const auto done = ScopeExit([this] { Calc().EndLoading(); });
        const TRawInputNorms& norms = prod->RawInputNorms();
        for (int i = 0; i < norms.Count(); ++i) {
            const TRawInputNormValue* norm = norms.Items(i);
            if (norm->RawID() == 0)
                continue;
            if (TPremixRaw* line = PrmxAddIngredient(norm->RawID(), 100, Header().HotRawListID(), 0))
                line->SetDozeInFeed(norm->RawMin());
        }
        for (const auto& [key, requirement] : prod->ProdQltList().Items()) {
            // A ratio between nutrients is not a content that a carrier could supply.
            if (requirement->IsRatio())
                continue;
            const int qltID = requirement->ID();
            const int carrier = GetSynchRawIDByQltID(qltID);
            // The carrier is looked for here once: the plain constraint.
            TRcpQlt* qlt = TMixedFeedRcpData::AddQltConstraint(qltID);
            if (!qlt)
                continue;
            if (carrier != 0) {
                if (TPremixRaw* line = PrmxAddIngredient(carrier, 100, Header().HotRawListID(), 0))
                    line->SetPrimaryQltID(qltID);
            } else {
                // The premix lacks that carrier: said, not guessed.
                Calc().PrintStatusMessage(Fmt(NoCarrierText(), qlt->QltName()), true);
            }
            if (requirement->CurrentMeasureID() != 0)
                qlt->SetCurrentMeasureID(requirement->CurrentMeasureID());
            qlt->SetQltMin(requirement->QltMin());
            qlt->SetQltMax(requirement->QltMin());
            // Comes after the minimum, because DoSetQltMin replaces the content in the feed.
            // DoSetValueInFeed then makes the minimum follow the content given here.
            qlt->SetValueInFeed(requirement->InFeed());
            qlt->SetBalanced(true);
            qlt->SetVisible(true);
            qlt->SetPrintable(true);
            if (qlt->pkgen_id() == 0)
                qlt->Setpkgen_id(Context().GenID(QStringLiteral("RCPCORRQ_GEN"), 1));
        }
        RebuildQltLists();
        AddFillersOfLatestPremix();
        // The default is a last resort for when the latest premix supplied no filler.
        if (FillerCount() == 0)
            AddDefaultFiller();
    }
    CalcIntegrals();
}

void TPremixRcpData::AddDefaultFiller()
{
    // The price list's own filler comes first: it is priced on the recipe's list.
    int filler = PriceListFiller();
    int listID = Header().HotRawListID();
    if (filler == 0) {
        // A filler from the dictionary is not tied to the recipe's price list, so it is added with
        // list 0.
        listID = 0;
        if (TRawDct* raws = Context().RawDct())
            filler = raws->GetPremixFiller();
    }
    if (filler != 0)
        if (TPremixRaw* line = PrmxAddIngredient(filler, 100, listID, 0))
            line->SetIsFiller(true, true);
    // Counts the lines instead of testing `filler`, which also covers a filler that was found but
    // could not be added.
    if (FillerCount() == 0)
        Calc().PrintStatusMessage(NoFillerText(), true);
}

int TPremixRcpData::PriceListFiller()
{
    if (Header().HotRawListID() == 0)
        return 0;
    for (TRaw* raw : Context().PriceListRaws(Header().HotRawListID()))
        if (raw && raw->IsFiller())
            return raw->RawID();
    return 0;
}

void TPremixRcpData::AddFillersOfLatestPremix()
{
    if (Header().HotRawListID() == 0)
        return;
    for (const TPremixFiller& filler :
         Context().Queries().LatestPremixFillers(Tran(), RcpID(), Header().HotRawListID()))
        if (TPremixRaw* line = PrmxAddIngredient(filler.RawID, filler.RawRatio, Header().HotRawListID(), 0)) {
            line->SetIsFiller(true, true);
            line->SetRawRatio(filler.RawRatio);
        }
}

// ---- The dose calculation

void TPremixRcpData::CalcMixerDozes()
{
    // Loads are counted in kilograms, while the batch is in tonnes.
    const double p = Header().ProdQnt() * 1000;
    const double m = FMixerCapacity;
    if (m != 0 && !MixerLoadsFit(Header().ProdQnt(), m)) {
        // A batch changed after the mixer was set so that its loads do not
        // fit a card: no card rather than a count beyond the integers.
        FFirstDoze = FLastDoze = FLastToFirstDoze = 0;
        FMixerDozeCount = 0;
        return;
    }
    // The batch is smaller than the mixer: 300 kg in a 500 kg mixer is one load of 300 kg.
    if (m > p) {
        FFirstDoze = p;
        FMixerDozeCount = 1;
        FLastDoze = 0;
    } else if (Context().Settings().PremixEqualizeDozes) {
        // Equal loads: 1200 kg in a 500 kg mixer takes ceil(2.4) = 3 loads of 400 kg and no
        // smaller last one. The load is cut to whole kilograms.
        FMixerDozeCount = m == 0 ? 0 : static_cast<int>(std::ceil(p / m));
        FFirstDoze = FMixerDozeCount == 0 ? 0 : std::floor(p / FMixerDozeCount);
        FLastDoze = 0;
    } else {
        FFirstDoze = m;
        // Full loads and a remainder: 1200 kg in a 500 kg mixer gives 2 loads of 500 kg and a last
        // one of 200 kg. A remainder under 1 kg is not a load of its own, and a larger one is
        // rounded to whole kilograms.
        FMixerDozeCount = m == 0 ? 0 : static_cast<int>(std::floor(p / m));
        FLastDoze = p - FMixerDozeCount * m;
        FLastDoze = std::fabs(FLastDoze) < 1 ? 0 : RoundToDigits(FLastDoze, 0);
    }
    FLastToFirstDoze = FFirstDoze == 0 ? 0 : FLastDoze / FFirstDoze;
}

// Rounds a dose per tonne so that the batch takes whole packages. At 130 g per tonne, 10 t need
// 1300 g; with packages of 500 g that is 2 and a rest of 300 g, more than half, so 3 packages, or
// 150 g per tonne. Exactly half rounds down, and a need of up to half a package becomes 0.
double TPremixRcpData::WholePackages(const TPremixRaw& line, double x) const
{
    const double quantum = line.DosePerQuantum();
    const double qnt = Header().ProdQnt();
    if (quantum == 0 || qnt == 0)
        return x;
    const double a = x * qnt;
    double n = std::trunc(a / quantum);
    if (std::fabs(a - n * quantum) > quantum / 2)
        n += 1;
    return quantum * n / qnt;
}

int TPremixRcpData::QltGroupOf(int qltID) const
{
    // Group 0 stands for a line without a nutrient, or with one that the recipe or the dictionary
    // does not hold.
    if (qltID == 0 || !GetQltByID(qltID))
        return 0;
    TQltDct* nutrients = Context().Raws().QltDct();
    const TQltDctItem* item = nutrients ? nutrients->GetByID(qltID) : nullptr;
    return item ? item->GroupID() : 0;
}

void TPremixRcpData::AccumulateLine(TPremixRaw& line)
{
    // The weights come from the share as it is now, so the share must be stored before this call.
    // CalcIntegrals clears the sums first, and a line added twice would count twice.
    line.CalcDozes();
    if (line.IsFiller()) {
        FFirstFillerDoze2 += line.FirstDozeWeight();
        FLastFillerDoze2 += line.LastDozeWeight();
        return;
    }
    FFirstDozeSumm += line.FirstDozeWeight();
    FLastDozeSumm += line.LastDozeWeight();
    const int group = QltGroupOf(line.PrimaryQltID());
    if (group == VitaminsQltGroup) {
        FFirstDozeVitamins += line.FirstDozeWeight();
        FLastDozeVitamins += line.LastDozeWeight();
    } else if (group == MineralsQltGroup) {
        FFirstDozeMinerals += line.FirstDozeWeight();
        FLastDozeMinerals += line.LastDozeWeight();
    }
}

void TPremixRcpData::CalcIntegrals()
{
    // The calculation changes lines, and a change that leads back here must not start a second
    // pass over half-made sums.
    if (FCalculating)
        return;
    FCalculating = true;
    const auto done = ScopeExit([this] { FCalculating = false; });
    CalcVirtualPhytase();
    // The load sizes come first, since the weight of each line is its share of them.
    CalcMixerDozes();
    FFirstDozeSumm = FLastDozeSumm = 0;
    FFirstDozeVitamins = FLastDozeVitamins = FFirstDozeMinerals = FLastDozeMinerals = 0;
    FFirstFillerDoze2 = FLastFillerDoze2 = 0;
    // The antioxidant lines are left out of the first loop: they depend on the iodine salt's
    // share, which that loop may still change.
    const bool antiOxidant = Context().Settings().PremixAntiOxidant;
    const auto isAntiOxidant = [](const TPremixRaw& line) {
        return line.RawID() == AntiOxidantRaw || line.RawID() == AntiOxidantRaw2;
    };
    for (int i = 0; i < RawList().Count(); ++i) {
        TPremixRaw* line = PremixLine(i);
        if (!line || line->IsFiller() || (antiOxidant && isAntiOxidant(*line)))
            continue;
        double x = 0;
        // The dose per load wins over the nutrient, and the nutrient over the line's own share.
        // 250 g in a 500 kg load is 250 * 1000 / 500 = 500 g per tonne.
        if (line->DosePerMixer() != 0 && FMixerCapacity != 0) {
            x = line->DosePerMixer() * 1000 / FMixerCapacity;
        } else if (line->PrimaryQltID() != 0) {
            const double exact = line->CalcPctInput();
            x = RoundToDigits(RoundToDigits(exact, line->RoundDigits()), 4);
            // A need that rounds to nothing would drop the component silently, so it is reported.
            if (exact > 0 && x == 0)
                ReportDoseBelowPrecision(*line, exact);
        } else {
            x = line->RawPct() * DosePerPercent;
            // This branch keeps the stored share, so a zero next to a dose in the feed means that
            // the share was lost in rounding. The dose is told per tonne of premix, not of feed.
            if (line->DozeInFeed() > 0 && x == 0)
                ReportDoseBelowPrecision(*line, line->DozeInFeed() / (FConcentration * 0.01));
        }
        // Up to here `x` is a dose per tonne; packages are counted in grams, and the result is
        // then turned into a share.
        x = WholePackages(*line, x) / DosePerPercent;
        if (x != line->RawPct())
            line->StoreRawPct(x);
        AccumulateLine(*line);
    }
    if (RawList().Count() > 0 && antiOxidant) {
        // Both shares are fixed fractions of the iodine salt: 0.5 % of salt gives 0.01 % and 0.03
        // %. Without iodine salt they become 0.
        const double iodine = IodineSaltQnt();
        for (const auto& [rawID, factor] : {std::pair{AntiOxidantRaw, 0.02}, std::pair{AntiOxidantRaw2, 0.06}})
            if (auto* line = dynamic_cast<TPremixRaw*>(GetRawByID(rawID))) {
                line->StoreRawPct(RoundToDigits(iodine * factor, 4));
                AccumulateLine(*line);
            }
    }
    if (RawList().Count() > 0)
        CalcFillers();
    Calc().SetCalcState(FillerQnt() >= 0 ? rcsRcpOptimal : rcsRcpNotCalc, true);
}

// Divides what the components leave among the fillers. The first filler is placed last and evens
// out the rounding, in its share and then in its load weights: if the weights of the fillers add
// up to 3 g less than the load needs, it gets 3 g more. The components must have been added up
// before, as the needed weight is the load less their sum.
void TPremixRcpData::CalcFillers()
{
    const double k = LossOf(*RawList().Items(RawList().Count() - 1));
    FFirstFillerDoze = FFirstDoze * 1000 * k - FFirstDozeSumm;
    FLastFillerDoze = FLastDoze * 1000 * k - FLastDozeSumm;
    const double quantity = FillerQnt();
    if (quantity < 0)
        ReportNegativeFiller(quantity);
    // A negative quantity leaves the fillers empty, not below zero.
    const double fill = std::max(0.0, quantity);
    TPremixRaw* first = FirstFillerIng();
    if (!first)
        return;
    // The share goes in before the weights are added up, because AccumulateLine works from the
    // stored share.
    const auto place = [&](TPremixRaw& line, double pct) {
        if (pct != line.RawPct())
            line.StoreRawPct(pct);
        AccumulateLine(line);
    };
    bool anyRatio = false;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->IsFiller())
            anyRatio = anyRatio || line->RawRatio() > 0;
    // Without ratios the first filler takes all.
    if (!anyRatio)
        first->SetRawRatio(100);
    // With 98 % to fill and ratios of 70 and 30, the second filler gets 98 * 0.01 * 30 = 29.4 %
    // and the first the remaining 68.6 %.
    double others = 0;
    for (int i = 0; i < RawList().Count(); ++i)
        if (TPremixRaw* line = PremixLine(i); line && line->IsFiller() && line != first) {
            const double pct = anyRatio ? RoundToDigits(fill * 0.01 * line->RawRatio(), 4) : 0;
            others += pct;
            place(*line, pct);
        }
    // The first filler makes the premix whole: what the components and the
    // other fillers leave, to the digits of the components' shares. Ratios
    // that do not add up to 100 are the user's to put right: each filler
    // keeps its ratio then.
    const bool whole = !anyRatio || FillerRatiosClose100();
    place(*first, whole ? std::max(0.0, RoundToDigits(fill - others, 4 + Sums().MaxRoundDigits()))
                        : RoundToDigits(fill * 0.01 * first->RawRatio(), 4));
    // The first filler takes what the rounding left of each load.
    first->FFirstDozeWeight += FFirstFillerDoze - FFirstFillerDoze2;
    first->FLastDozeWeight += FLastFillerDoze - FLastFillerDoze2;
}

void TPremixRcpData::ReportNegativeFiller(double fillerQnt)
{
    // Each recalculation would repeat the warning, so a quantity equal to the last one reported is
    // passed over. A different one is told again.
    if (FTryingEdit || fillerQnt == FLastFieredFillerDose)
        return;
    FLastFieredFillerDose = fillerQnt;
    Calc().PrintStatusMessage(NegativeFillerText(), true);
    Events().Warn(NegativeFillerText());
}

void TPremixRcpData::ReportDoseBelowPrecision(const TPremixRaw& line, double dose)
{
    // One warning for a raw material and dose: insert() tells whether the pair is new. Another
    // dose of the same component is reported again.
    if (!FReportedDoses.insert({line.RawID(), dose}).second)
        return;
    const QString text = Fmt(DoseBelowPrecisionText(), line.RawName(), Fmt(QStringLiteral("%g"), dose),
                             line.RoundDigits());
    Calc().PrintStatusMessage(text, true);
    Events().Warn(text);
}

// Rounds proposed shares, one value for each line in list order, and lets the first filler close
// the sum to 100. Components of 2.5 and 1.5 and a second filler of 20 leave it 76. Lines dosed
// from outside or excluded are rounded but do not take part in the sum.
void TPremixRcpData::RoundByVal(std::vector<double>& values, bool /*showSuppWarnings*/)
{
    RequireValuePerLine(values);
    double sum = 0;
    int firstFiller = -1;
    for (int i = 0; i < RawList().Count(); ++i) {
        const TRcpRaw* line = RawList().Items(i);
        double& value = values[static_cast<size_t>(i)];
        value = RoundToDigits(value, line->RoundDigits() + 4);
        if (line->IsFiller() && firstFiller < 0)
            firstFiller = i;
        else if (line->IsInnerDoze() && NotExcludedRaw(line->RawID()))
            sum += value;
    }
    // A sum above 100 leaves the filler at 0, not below. Without a filler the values are rounded
    // and nothing closes the sum.
    if (firstFiller >= 0)
        values[static_cast<size_t>(firstFiller)] = std::max(0.0, RoundToDigits(100 - sum, 4 + Sums().MaxRoundDigits()));
}

// ---- Totals

double TPremixRcpData::ActiveSubstTotal() const
{
    double sum = 0;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && !line->IsFiller())
            sum += line->RawPct();
    return sum;
}

double TPremixRcpData::FillerQnt() const
{
    const double quantity = 100 - ActiveSubstTotal();
    // Shares are sums of fractions, and a residue such as -0.0000001 would otherwise count as a
    // negative filler and raise the warning.
    return std::fabs(quantity) < 1e-6 ? 0 : quantity;
}

double TPremixRcpData::FillerOutput() const
{
    // The batch in grams less the components of the full loads and the last one: 1.2 t with two
    // loads of 20000 g and a last one of 8000 g leaves 1152000 g. The sums are those of the latest
    // CalcIntegrals.
    return RoundToDigits(Header().ProdQnt() * 1000000 - FMixerDozeCount * FFirstDozeSumm - FLastDozeSumm,
                         Sums().MaxRoundDigits());
}

double TPremixRcpData::FillerPrice() const
{
    double sum = 0;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->IsFiller())
            sum += RoundToDigits(line->RawPrice() * line->RawRatio() / 1000, 2);
    return sum;
}

int TPremixRcpData::FillerCount() const
{
    int count = 0;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->IsFiller())
            ++count;
    return count;
}

TPremixRaw* TPremixRcpData::FillerIng() const
{
    // Null for several fillers as well as for none, so a caller that needs one in either case asks
    // FirstFillerIng.
    return IsMultiFiller() ? nullptr : FirstFillerIng();
}

TPremixRaw* TPremixRcpData::FirstFillerIng() const
{
    for (int i = 0; i < RawList().Count(); ++i)
        if (TPremixRaw* line = PremixLine(i); line && line->IsFiller())
            return line;
    return nullptr;
}

bool TPremixRcpData::FillerRatiosClose100() const
{
    double sum = 0;
    bool any = false;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->IsFiller()) {
            sum += line->RawRatio();
            any = any || line->RawRatio() != 0;
        }
    // Ratios that are all zero pass, because CalcFillers then gives the first filler everything.
    // Three ratios of 33.3 add up to 99.9 and do not.
    return !any || std::fabs(sum - 100) < 1e-6;
}

double TPremixRcpData::IodineSaltQnt() const
{
    double sum = 0;
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->PrimaryQltID() == IodineSaltQlt)
            sum += line->RawPct();
    return sum;
}

bool TPremixRcpData::IsBlendBased() const
{
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && line->IsBlend())
            return true;
    return false;
}

double TPremixRcpData::GroupSummary(int qltGroupID) const
{
    double sum = 0;
    // Group 0 would gather the lines without a nutrient group, fillers included.
    for (int i = 0; i < RawList().Count(); ++i)
        if (const TPremixRaw* line = PremixLine(i); line && QltGroupOf(line->PrimaryQltID()) == qltGroupID)
            sum += line->RawPct() * DosePerPercent;
    return sum;
}

QString TPremixRcpData::ValidateErrorText() const
{
    QStringList lines;
    if (const QString base = TMixedFeedRcpData::ValidateErrorText(); !base.isEmpty())
        lines << base;
    // Without a filler just its absence is told, as there are no ratios to check.
    if (FillerCount() == 0)
        lines << NoFillerText();
    else if (!FillerRatiosClose100())
        lines << FillerRatioText();
    if (RawList().Count() > 0 && FillerQnt() < 0)
        lines << ImpossiblePremixText();
    return lines.join(QStringLiteral("\r\n"));
}
