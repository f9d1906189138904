/*
 * Keeps one line of a recipe: a raw material's properties plus the share, limits, price, loss and
 * dry matter it has in this recipe. Setters for entered values refuse a non-finite number before
 * storing it, and several then make the recipe recalculate, remember its previous cost or notify
 * its listeners. Share and dry matter drive each other through DoSetRawPct and DoSetDMValue, with
 * FBlockRawDMChange breaking the circle. The list at the end owns the lines and holds borrowed
 * pointers to them in an index by raw id and in two side lists for ferment effects, which have to
 * be corrected before a line or an ingredient is freed.
 */
#include "recipes/model/RcpRaw.h"

#include "core/NumericHelpers.h"
#include "dictionaries/framework/model/DctTypes.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/model/RcpRawParts.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpStoredRow.h"
#include "recipes/model/RcpValueChecks.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>

namespace {

// The multiplier from one unit to another. A missing unit counts as the same unit and gives 1, so
// the value passes through unconverted.
double Factor(const TMeasure* from, const TMeasure* to)
{
    if (!from || !to || from->ID() == to->ID())
        return 1.0;
    return from->ConvertTo(*to);
}

const TMeasure* Percent(const TAbstRcpData& rcp)
{
    const TMeasureDct* units = rcp.Context().Raws().MeasureDct();
    return units ? units->GetByID(RcpIDs::PercentMeasure) : nullptr;
}

} // namespace

TRcpRaw::TRcpRaw(TAbstRcpData* rcp) : TRaw(nullptr), FRcp(rcp) {}

TRcpRaw::~TRcpRaw() = default;

IRawContext& TRcpRaw::Raws() const
{
    if (!FRcp)
        RaiseMissingRawContext("A recipe line");
    return FRcp->Context().Raws();
}

void TRcpRaw::AssignFromRaw(TRaw& source)
{
    AssignProperties(source);
    SetRawID(source.RawID());
    // Cleared last, so that nothing the two calls above did leaves the new line marked as changed.
    FModified = false;
}

void TRcpRaw::MarkLoadedInMemory()
{
    MarkSubObjectsLoaded();
}

IRawRecipe* TRcpRaw::OwnerRecipe() const
{
    return FRcp;
}

std::unique_ptr<TAbstRawQltList> TRcpRaw::NewRawQltList()
{
    return std::make_unique<TRcpRawQltList>(this);
}

void TRcpRaw::LoadRawQltList(TAbstRawQltList& list)
{
    auto* values = dynamic_cast<TRcpRawQltList*>(&list);
    // Only a line without QltStorage whose list is the recipe's own kind reads the values stored
    // with the recipe; otherwise the base class does the loading.
    if (QltStorage() || !values)
        TRaw::LoadRawQltList(list);
    else
        LoadStoredValues(*values);
}

void TRcpRaw::LoadStoredValues(TRcpRawQltList& values)
{
    // A recipe with a programme id reads the programme's rows instead of the recipe's. Without a
    // recipe the list is left as it is.
    if (FRcp)
        values.LoadStored(FRcp->Context().Queries().LineValues(FRcp->Tran(), StorageID(), FRcp->FeedPrgID() != 0));
}

std::unique_ptr<TNestedIngredientsList> TRcpRaw::NewNestedIngredients()
{
    return std::make_unique<TRcpNestedIngredientsList>(this);
}

std::unique_ptr<TFmntAffection> TRcpRaw::NewFmntAffection()
{
    return std::make_unique<TRcpFmntAffection>(this);
}

TRcpRawQltList& TRcpRaw::RcpRawQltList()
{
    // The cast holds because NewRawQltList creates the list as a TRcpRawQltList; an override that
    // makes another kind would break it.
    return static_cast<TRcpRawQltList&>(RawQltList());
}

TRcpRawQlt* TRcpRaw::RawQltByID(int qltID)
{
    return RcpRawQltList().Find(qltID);
}

// True when the line itself or one of its direct nested ingredients has a non-empty tensor list;
// deeper nesting is not searched.
bool TRcpRaw::IsMatrixRaw()
{
    if (!RawQltTensorList().IsEmpty())
        return true;
    TNestedIngredientsList& ingredients = NestedIngredients();
    for (int i = 0; i < ingredients.Count(); ++i) {
        TRaw* ingredient = ingredients.Items(i)->Ingredient();
        if (ingredient && ingredient != this && !ingredient->RawQltTensorList().IsEmpty())
            return true;
    }
    return false;
}

bool TRcpRaw::GetIsPremix() const
{
    return IsNestedRecipe() || TRaw::GetIsPremix();
}

// ---------------------------------------------------------------------------
// Share and limits

void TRcpRaw::NoteOutCost()
{
    // Callers run this before they store a new share or price, so that the cost remembered is the
    // one before the change. With locked prices the remembered cost stays untouched.
    if (FRcp && !FRcp->Prices().IsPriceLocked())
        FRcp->Prices().SetPrevOutCost(FRcp->OutCost());
}

double TRcpRaw::GetRawPct() const
{
    // The virtual concentrate has no share of its own: it reports the recipe's concentrate share,
    // and FRawPct is ignored.
    if (IsVirtualConcentrate() && FRcp)
        return FRcp->ConcPct();
    return FRawPct;
}

void TRcpRaw::SetRawPct(double value)
{
    RequireFinite(value, LineName());
    DoSetRawPct(value);
}

// This setter and the similar ones below only assert, whereas the setters for entered values raise
// an error the user can see.
void TRcpRaw::SetRawPctBeforeRounding(double value)
{
    assert(std::isfinite(value));
    FRawPctBeforeRounding = value;
}

void TRcpRaw::SetRawPctInConc(double value)
{
    assert(std::isfinite(value));
    FRawPctInConc = value;
}

void TRcpRaw::SetTempRawMin(double value)
{
    assert(std::isfinite(value));
    FTempRawMin = value;
}

void TRcpRaw::SetTempRawMax(double value)
{
    assert(std::isfinite(value));
    FTempRawMax = value;
}

void TRcpRaw::SetShadowPrice(double value)
{
    assert(std::isfinite(value));
    FShadowPrice = value;
}

void TRcpRaw::SetPriceDeltaMin(double value)
{
    assert(std::isfinite(value));
    FPriceDeltaMin = value;
}

void TRcpRaw::SetPriceDeltaMax(double value)
{
    assert(std::isfinite(value));
    FPriceDeltaMax = value;
}

void TRcpRaw::DoSetRawPct(double value)
{
    assert(std::isfinite(value));
    NoteOutCost();
    FRawPct = value;
    // A new share outdates the entered dry matter, so DMValue goes back to computing it. While
    // DoSetDMValue is itself setting the share, the flag keeps the figure just entered.
    if (!FBlockRawDMChange)
        FDMValue = QVariant();
    if (FRcp && FRcp->Calc().CalcMode() == rcmManually)
        FRcp->CalcIntegrals();
}

void TRcpRaw::SetRawMin(double value)
{
    RequireFinite(value, LineName());
    // Only a minimum that appears or disappears counts: 0 to 5 and 5 to 0 reset the additivity, 5
    // to 7 does not. The test needs the old minimum, so it stands before the assignment.
    if (value != FRawMin && (value == 0 || FRawMin == 0) && FRcp)
        FRcp->ResetFermentAdditivity();
    FRawMin = value;
    FTempRawMin = value;
}

void TRcpRaw::SetRawMax(double value)
{
    RequireFinite(value, LineName());
    FRawMax = value;
    FTempRawMax = value;
}

void TRcpRaw::SetBasicRawMin(double value)
{
    RequireFinite(value, LineName());
    FBasicRawMin = value;
    // The working minimum is overwritten while FRawMin stays, so whichever of SetRawMin and
    // SetBasicRawMin runs last decides the working value. The maximum below behaves the same way.
    FTempRawMin = value;
}

void TRcpRaw::SetBasicRawMax(double value)
{
    RequireFinite(value, LineName());
    FBasicRawMax = value;
    FTempRawMax = value;
}

void TRcpRaw::SetConcentrated(bool value)
{
    FConcentrated = value;
    // The sort options hold a copy of the flag, so they are refreshed after it is stored.
    RefreshSortOptions();
    if (FRcp)
        FRcp->CalcIntegrals();
}

void TRcpRaw::SetIsDisabledIngredient(bool value)
{
    if (value == FIsDisabledIngredient)
        return;
    FIsDisabledIngredient = value;
    SetModified(true);
}

double TRcpRaw::GetRawDelta(double limit)
{
    return LimitStep(limit, 100, 0);
}

double TRcpRaw::CalcRawConstraintDiff(double limit, bool shiftUp) const
{
    return shiftUp ? limit + GetRawDelta(limit) : limit - GetRawDelta(limit);
}

bool TRcpRaw::IsAcceptableValue(double value, double delta) const
{
    if (FRcp && FRcp->Calc().CalcMode() == rcmManually)
        return true;
    const double moved = value + delta;
    // A move is judged only by the limit it heads for. With limits 5 to 10, moving 3 by +1 is
    // accepted although 4 is still too low, while moving 3 by -1 is refused; a zero delta is
    // tested against both limits.
    return (moved >= FRawMin || delta > 0) && (moved <= FRawMax || delta < 0);
}

bool TRcpRaw::NeedDiffPrice() const
{
    const double share = RawPct();
    // An unused line, a premix with a minimum of 2 or less and an outer dose get no price range.
    if (share == 0 || (IsPremix() && FRawMin <= 2) || IsOuterDoze())
        return false;
    // The tolerance grows with the share: 0.5 is compared within 0.0001, 5 within 0.1 and 25
    // within 0.5.
    double tolerance = 0.000001;
    int digits = 3;
    if (share < 1) {
        tolerance = 0.0001;
        digits = 3;
    } else if (share < 10) {
        tolerance = 0.1;
        digits = 4;
    } else if (share > 10) {
        tolerance = 0.5;
        digits = 3;
    }
    return SitsAtLimit(share, FRawMin, FRawMax, tolerance, digits);
}

// ---------------------------------------------------------------------------
// Prices and losses

double TRcpRaw::GetRawPrice() const
{
    if (IsVirtualConcentrate() && FRcp)
        return FRcp->ConcOutCost();
    return FRawPrice;
}

void TRcpRaw::SetRawPrice(double value)
{
    RequireFinite(value, LineName());
    if (value == FRawPrice)
        return;
    NoteOutCost();
    FRawPrice = value;
    SetModified(true);
}

void TRcpRaw::SetCurrencyPrice(double value)
{
    RequireFinite(value, LineName());
    if (value == FCurrencyPrice)
        return;
    FCurrencyPrice = value;
    // Without a recipe or a currency the figure is kept but RawPrice does not move. Otherwise 3 at
    // a rate of 90 gives a price of 270, and a rate of 0 takes the 3 as it is.
    if (!FRcp || CurrencyID() == 0)
        return;
    const double rate = FRcp->CurrencyRate(CurrencyID());
    SetRawPrice(rate != 0 ? value * rate : value);
}

double TRcpRaw::GetCoeffLost() const
{
    // Unless losses are kept per raw, the price sheet's coefficient hides the one stored in the
    // line.
    if (FRcp && !FRcp->Context().Settings().PctLostByRaw)
        return FRcp->SheetCoeffLost();
    return FCoeffLost;
}

void TRcpRaw::DoSetCoeffLost(double value)
{
    RequireFinite(value, LineName());
    // With losses kept per raw, 1.03 is stored as given and 0 takes the sheet's coefficient;
    // without them the sheet's replaces any value. If the result is still 0, 1.01 is stored.
    const double sheet = FRcp ? FRcp->SheetCoeffLost() : 0;
    if ((FRcp && !FRcp->Context().Settings().PctLostByRaw) || value == 0)
        value = sheet;
    if (value == 0)
        value = 1.01;
    FCoeffLost = value;
}

double TRcpRaw::GetPctLost() const
{
    const double coeff = GetCoeffLost();
    // 1.01 reads as 1 percent. A coefficient of 0 means no loss here, where the formula would give
    // -100.
    return coeff == 0 ? 0 : RoundToDigits((coeff - 1) * 100, 3);
}

double TRcpRaw::PctLostValue() const
{
    return GetPctLost();
}

// ---------------------------------------------------------------------------
// Dry matter, doses, humidity

double TRcpRaw::DryMatterFraction() const
{
    if (!FRcp)
        return 0;
    // The cast is needed because the nutrient list is reached through a non-const method.
    TRcpRawQlt* dm = const_cast<TRcpRaw*>(this)->RcpRawQltList().Find(RcpIDs::DryMatter);
    if (!dm)
        return 0;
    const TQltDctItem* qlt = dm->Qlt();
    // Uses the stored content without ferment effects, brought from the dictionary's unit to
    // percent: 88 % gives 0.88.
    return dm->StoredValueWOFerment() * Factor(qlt ? FRcp->Measure(qlt->MeasureID()) : nullptr, Percent(*FRcp)) / 100;
}

double TRcpRaw::DMValue() const
{
    // An entered figure wins until the share changes; after that 0.88 of a 25 % share gives 22,
    // rounded to the line's digits.
    if (!IsVirtualConcentrate() && !FDMValue.isNull())
        return FDMValue.toDouble();
    if (IsVirtualConcentrate()) {
        double sum = 0;
        // The virtual concentrate adds up the lines marked as concentrated and must skip itself,
        // or the call would recurse without end.
        if (FRcp)
            for (const auto& line : FRcp->RawList())
                if (line->Concentrated() && !line->IsVirtualConcentrate())
                    sum += line->DMValue();
        return sum;
    }
    return RoundToDigits(DryMatterFraction() * RawPct(), RoundDigits());
}

void TRcpRaw::DoSetDMValue(double value, bool force)
{
    RequireFinite(value, LineName());
    // Setting the share below may lead back here; the flag ends that circle.
    if (FBlockRawDMChange)
        return;
    // With `force` the share is worked out again even for an unchanged figure.
    if (!force && !FDMValue.isNull() && FDMValue.toDouble() == value)
        return;
    // Zero is stored as null, so DMValue then computes from the share instead of returning an
    // entered 0.
    FDMValue = value == 0 ? QVariant() : QVariant(value);
    bool noDryMatter = false;
    {
        FBlockRawDMChange = true;
        // The guard lowers the flag even when SetRawPct throws; otherwise the line would ignore
        // every later dry matter entry.
        auto unblock = ScopeExit([this] { FBlockRawDMChange = false; });
        const double fraction = DryMatterFraction();
        if (fraction == 0) {
            // Nothing to divide by: the share is 0, never infinite.
            SetRawPct(0);
            noDryMatter = value != 0;
        } else {
            const double unrounded = value / fraction;
            // For dry matter 10 at a fraction of 0.88 the share is 11.364. One digit gives 11.4,
            // which is 0.3 % off and passes; no digits gives 11, which is 3.2 % off and brings the
            // warning.
            const double rounded = RoundToDigits(unrounded, RoundDigits());
            SetRawPct(rounded);
            if (value != 0 && std::fabs(1 - rounded / unrounded) > 0.01)
                if (FRcp)
                    FRcp->Events().Warn(
                        LC("Для данного ингредиента установлена слишком низкая точность округления, что "
                           "приводит к значительной ошибке вычисления процента ввода.\r\n"
                           "Рекомендуется повысить точность округления."));
        }
    }
    SetModified(true);
    // Thrown last: by then the share is already 0 and the line marked as modified, so a caller
    // that catches this sees a changed line.
    if (noDryMatter)
        throw ERcpNoDryMatter(
            Fmt(LC("У сырья %s нет сухого вещества: процент ввода по сухому веществу не рассчитывается"),
                RawShortName()));
}

void TRcpRaw::SetDosePerQuantum(double value)
{
    RequireFinite(value, LineName());
    FDosePerQuantum = value;
    DoseChanged();
}

void TRcpRaw::SetDosePerMixer(double value)
{
    RequireFinite(value, LineName());
    FDosePerMixer = value;
    DoseChanged();
}

void TRcpRaw::DoseChanged()
{
    SetModified(true);
    // During loading the dose is only stored and the line marked, without recalculating or
    // refreshing for each field.
    if (FRcp && !FRcp->Calc().IsLoading()) {
        FRcp->CalcIntegrals();
        FRcp->Events().RefreshRequired(this);
    }
}

double TRcpRaw::HumidityNormalisedValue(double value, int qltID) const
{
    if (!FRcp || FRcp->Options().HumidityNormalisation() == hnNone)
        return value;
    const TRcpQlt* humidity = FRcp->GetQltByID(RcpIDs::Humidity);
    if (!humidity)
        return value;
    const TMeasure* percent = Percent(*FRcp);
    // The target humidity is the lower limit of the recipe's humidity constraint, converted to
    // percent.
    const double h = humidity->QltMin() * Factor(humidity->CurrentMeasure(), percent);
    if (qltID == RcpIDs::Humidity)
        return h;
    if (qltID == RcpIDs::DryMatter)
        return (100 - h) * Factor(percent, humidity->CurrentMeasure());
    // Other nutrients are scaled from the line's dry matter to the target one: 20 at 80 % dry
    // matter becomes 20 * 88 / 80 = 22 for a humidity of 12. A line without dry matter keeps its
    // value.
    const double d = DryMatterFraction() * 100;
    return d == 0 ? value : value * (100 - h) / d;
}

double TRcpRaw::QltCalcCoeff() const
{
    // Turns the share into the weight of the line's contents in the recipe. Without a recipe it is
    // plain percent to fraction: 25 gives 0.25.
    return (FRcp ? FRcp->PctToAbsCoeff() : 0.01) * RawPct();
}

double TRcpRaw::ConcQltCalcCoeff() const
{
    return (FRcp ? FRcp->PctToAbsCoeff() : 0.01) * FRawPctInConc;
}

// ---------------------------------------------------------------------------
// Nested recipes, order, names

void TRcpRaw::SetDocTexts(const QString& docNum, const QString& docStrNum, const QString& docComment)
{
    FDocNum = docNum.trimmed();
    FDocStrNum = docStrNum.trimmed();
    FDocComment = docComment.trimmed();
}

QString TRcpRaw::DocKProd() const
{
    TProdDct* products = FRcp ? FRcp->Context().ProdDct() : nullptr;
    const TProd* prod = products && FRawProdID != 0 ? products->GetByID(FRawProdID) : nullptr;
    return prod ? prod->KPROD() : QString();
}

QString TRcpRaw::ExpandNameFormat(const QString& format, const QString& docNum, const QString& kprod,
                                  const QString& comment)
{
    QString result;
    int i = 0;
    while (i < format.size()) {
        if (format[i] != QLatin1Char('$')) {
            result += format[i++];
            continue;
        }
        const int close = format.indexOf(QLatin1Char('$'), i + 1);
        const int end = close < 0 ? format.size() : close;
        // The text up to the next dollar sign is closed again and upper-cased, so tokens match in
        // either case and an unclosed one at the end still works. `$$` prints one dollar sign, and
        // an unknown `$foo$` comes out as `$FOO$`.
        const QString token = (format.mid(i, end - i) + QStringLiteral("$")).toUpper();
        if (token == QStringLiteral("$$"))
            result += QLatin1Char('$');
        else if (token == QStringLiteral("$DOC_NUM$"))
            result += docNum;
        else if (token == QStringLiteral("$KPROD$"))
            result += kprod;
        else if (token == QStringLiteral("$COMMENT$"))
            result += comment;
        else
            result += token;
        i = end + 1;
    }
    return result;
}

QString TRcpRaw::LineName() const
{
    if (!IsNestedRecipe())
        return Name();
    // Only a nested recipe builds its name from a format. With an empty setting, product code K1,
    // number 7 and comment "new" give "K1 №7 new", the sign itself being localised.
    QString format = FRcp ? FRcp->Context().Settings().RcpRawNameFormat : QString();
    if (format.isEmpty())
        format = QStringLiteral("%1 %2%3 %4").arg(QStringLiteral("$KPROD$"), LC("№"), QStringLiteral("$DOC_NUM$"),
                                                  QStringLiteral("$COMMENT$"));
    return ExpandNameFormat(format, FDocNum, DocKProd(), FDocComment);
}

void TRcpRaw::LoadRow(const IRcpStoredRow& row)
{
    // Each value within what its field holds (ERcpDamaged names the field
    // and the line).
    // The field's name is made only for a value it cannot hold.
    const auto field = [&](const char* name) {
        return [this, name] {
            return StoredField("RCPREP", name) + QStringLiteral(" (") + (Name().isEmpty() ? QString::number(RawID()) : Name()) +
                   QLatin1Char(')');
        };
    };
    const auto value = [&](const char* name) { return row.Value(name); };
    const auto integer = [&](const char* name, int min = INT_MIN, int max = INT_MAX) {
        return StoredInt(value(name), field(name), min, max);
    };
    const auto number = [&](const char* name) { return StoredNumber(value(name), field(name)); };
    // The values go through the setters, so their side effects and their order count: the currency
    // id has to be set before CURRENCY_PRICE, which looks up the rate by it.
    SetDocID(integer("DOC_ID", 0));
    SetCurrencyID(integer("CURRENCY_ID", 0));
    // A price list made by a user, or arrived in an exchange package, has a negative id.
    SetHotRawListID(integer("HOT_RAW_LIST_ID"));
    SetRoundDigits(integer("ROUND_DIGITS", kRcpMinRoundDigits, kRcpMaxRoundDigits));
    SetPrimaryQltID(integer("QLT_ID", 0));
    SetIsOuterDoze(integer("IS_OUTER_DOZE") != 0);
    SetManualQltCalc(integer("MANUAL_QLT_CALC") != 0);
    SetQltByDM(integer("QLT_BY_DM") != 0);
    SetCreditPct(number("CREDIT_PCT"));
    // 0 stands for the price sheet's coefficient: the line keeps its raw's then.
    if (number("COEFF_LOST") != 0)
        SetCoeffLost(number("COEFF_LOST"));
    // Setting a limit also sets the working limit, so a loaded line starts with both equal.
    SetRawMin(number("RAW_MIN"));
    SetRawMax(number("RAW_MAX"));
    SetLimitType(integer("LIMIT_TYPE", 0, 2));
    SetPriceDeltaMin(number("PRICE_DELTA_MIN"));
    SetPriceDeltaMax(number("PRICE_DELTA_MAX"));
    SetShadowPrice(number("SHADOW_PRICE"));
    SetIsDavalRaw(integer("IS_DAVAL_RAW") != 0);
    // The stored price wins over the one the currency price gives.
    SetCurrencyPrice(number("CURRENCY_PRICE"));
    SetRawPrice(number("RAW_PRICE"));
    SetDosePerMixer(number("DOSE_PER_MIXER"));
    SetDosePerQuantum(number("DOSE_PER_QUANTUM"));
    SetRcpRawSequenceID(integer("SEQUENCE_ID"));
    SetIsDisabledIngredient(integer("IS_RAW_DISABLED") != 0);
    SetConcentrated(integer("CONCENTRATED") != 0);
    SetRawPctInConc(number("RAW_RQNT"));
}

void TRcpRaw::SetRcpRawSequenceID(int value)
{
    if (value == FRcpRawSequenceID)
        return;
    FRcpRawSequenceID = value;
    SetModified(true);
}

void TRcpRaw::RefreshSortOptions()
{
    FRawSortOptions[rsonInConcentrate] = FConcentrated;
    // An outer dose counts as used even with a share of 0. The options are a snapshot that
    // DoSetRawPct does not renew itself.
    FRawSortOptions[rsonRawNotUsed] = RawPct() == 0 && !IsOuterDoze();
}

int TRcpRaw::SortingValue() const
{
    // A sequence number set for the line beats every rule below.
    if (FRcpRawSequenceID != 0)
        return FRcpRawSequenceID;
    const TRcpSettings* settings = FRcp ? &FRcp->Context().Settings() : nullptr;
    const bool descending = settings && settings->PrintRawInDescendingOrder;
    const bool byExternalID = settings && settings->PrintRawInExternalIdOrder;
    const bool programme = FRcp && FRcp->OwnerDataModule() && !FRcp->OwnerIsSingleRecipeModule();
    // When a print order is set and the recipe is not part of a programme, lines of one group
    // start from the same base and so tie here.
    int base = programme || (!descending && !byExternalID) ? SequenceID() : 0;
    if (IsNestedRecipe())
        return base + 79000000;
    if (IsVirtualConcentrate())
        return base + 80000000;
    // Large offsets keep the groups apart as long as sequence ids stay well below them. With no
    // print order set, sequence 25 gives 25 for a plain line, 90000025 in the concentrate,
    // 100000025 when unused and 190000025 when both.
    if (FRawSortOptions[rsonRawNotUsed]) {
        if (descending)
            base = SequenceID();
        else if (byExternalID)
            base = 1;
        base += 100000000;
    }
    if (FRawSortOptions[rsonInConcentrate])
        base += 90000000;
    return base;
}

// ---------------------------------------------------------------------------
// TRaw

void TRcpRaw::SetRoundDigits(int value)
{
    const int old = FRoundDigits;
    TRaw::SetRoundDigits(value);
    // Compares the digits stored before and after, so a listener hears of real changes only, and
    // only for a mixed feed.
    if (FRcp && FRcp->IsMixedFeed() && FRoundDigits != old && FRcp->Events().OnRawRoundDigitsChange)
        FRcp->Events().OnRawRoundDigitsChange(RawID());
}

void TRcpRaw::SetIsOuterDoze(bool value)
{
    TRaw::SetIsOuterDoze(value);
    // Whether a line counts as unused depends on the outer dose flag, so the options follow it.
    RefreshSortOptions();
}

void TRcpRaw::SetFeedTypeID(int value)
{
    // A nested recipe never passes on type 0; it becomes 1.
    TRaw::SetFeedTypeID(IsNestedRecipe() && value == 0 ? 1 : value);
}

// ---------------------------------------------------------------------------
// Nested ingredients

QString CantAddMatrixRawText(IRcpContext& context, int rawID)
{
    const TRawDct* raws = context.RawDct();
    const TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    return Fmt(LC("Сырье %s с матричной питательностью уже присутствует в виде ингредиента или вложенного ингредиента, "
              "продолжение невозможно"),
               raw ? raw->RawShortName() : QStringLiteral("???"));
}

void TRcpRaw::AddNestedIngredient(int rawID)
{
    // Refused before anything is changed. A raw that is already nested is passed over silently
    // further down.
    if (FRcp && !FRcp->CanAddThisMatrixRaw(rawID))
        throw ECantAddRaw(CantAddMatrixRawText(FRcp->Context(), rawID));
    if (NestedIngredients().IngredientExists(rawID))
        return;
    TRawDct* raws = FRcp ? FRcp->Context().RawDct() : nullptr;
    if (TRaw* raw = raws ? raws->GetByID(rawID) : nullptr) {
        NestedIngredients().Add(std::make_unique<TNestedIngredient>(this, raw, 0.0));
        // Only the line the recipe's list really holds is registered again. A line not yet added
        // gets its entries from Add, and registering it here too would duplicate them.
        if (FRcp && FRcp->RawList().GetByID(RawID()) == this)
            FRcp->RawList().RefreshSideLists(this);
    }
}

void TRcpRaw::RemoveNestedIngredient(int rawID)
{
    TNestedIngredientsList& list = NestedIngredients();
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Items(i)->Ingredient() && list.Items(i)->Ingredient()->RawID() == rawID) {
            TNestedIngredient* gone = list.Items(i);
            // The side list borrows the entry, so it has to let go before Delete frees it.
            if (FRcp)
                FRcp->RawList().ForgetIngredient(gone);
            list.Delete(i);
            break;
        }
    }
    // Runs even when no such ingredient was found.
    if (FRcp)
        FRcp->ResetFermentAdditivity();
}

void TRcpRaw::SetNestedIngredientPct(int rawID, double pct)
{
    RequireFinite(pct, LineName());
    if (TNestedIngredient* entry = NestedIngredients().GetIngredientByRawID(rawID))
        entry->SetPct(pct);
}

// ---------------------------------------------------------------------------
// TRcpRawList

TRcpRawList::~TRcpRawList()
{
    // The borrowed pointers go first and the owned lines last, so no list points at a freed line.
    FFmntRawList.clear();
    FFmntNestedIngList.clear();
    FInternalIndex.clear();
    FItems.clear();
}

TRcpRaw* TRcpRawList::Add(std::unique_ptr<TRcpRaw> line)
{
    // A raw may stand in the list only once. On a duplicate the list is unchanged, and the line
    // passed in is freed with the argument.
    if (FInternalIndex.count(line->RawID()))
        throw EListError(DctIndexMsg::Duplicates());
    TRcpRaw* added = line.get();
    FItems.push_back(std::move(line));
    FInternalIndex[added->RawID()] = added;
    Added(added);
    return added;
}

void TRcpRawList::Added(TRcpRaw* line)
{
    // The line itself needs ferment effects to be listed, while a nested ingredient is also listed
    // for being a ferment.
    if (line->FmntAffection().AffExists())
        FFmntRawList.push_back(line);
    TNestedIngredientsList& ingredients = line->NestedIngredients();
    for (int i = 0; i < ingredients.Count(); ++i) {
        TNestedIngredient* entry = ingredients.Items(i);
        TRaw* ingredient = entry->Ingredient();
        if (ingredient && (ingredient->FmntAffection().AffExists() || ingredient->IsFerment()))
            FFmntNestedIngList.push_back(entry);
    }
}

void TRcpRawList::Leaving(TRcpRaw* line)
{
    // Needs the line alive and with the raw id it was indexed under, since the index is cleared by
    // the current id.
    FInternalIndex.erase(line->RawID());
    FFmntRawList.erase(std::remove(FFmntRawList.begin(), FFmntRawList.end(), line), FFmntRawList.end());
    // Walks backwards so that an erase does not shift entries still to be checked.
    for (int i = static_cast<int>(FFmntNestedIngList.size()) - 1; i >= 0; --i)
        if (FFmntNestedIngList[static_cast<size_t>(i)]->Raw() == line)
            FFmntNestedIngList.erase(FFmntNestedIngList.begin() + i);
}

void TRcpRawList::RefreshSideLists(TRcpRaw* line)
{
    Leaving(line);
    // Leaving also dropped the line from the index, so it is put back before the side lists are
    // refilled.
    FInternalIndex[line->RawID()] = line;
    Added(line);
}

void TRcpRawList::ForgetIngredient(const TNestedIngredient* entry)
{
    FFmntNestedIngList.erase(std::remove(FFmntNestedIngList.begin(), FFmntNestedIngList.end(), entry),
                             FFmntNestedIngList.end());
}

void TRcpRawList::Remove(const TRcpRaw* line)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& l) { return l.get() == line; });
    if (it == FItems.end())
        return;
    // The side lists and the index are cleaned while the line still exists; the erase after it
    // frees the line, and the caller's pointer is dead from then on.
    Leaving(it->get());
    FItems.erase(it);
}

void TRcpRawList::Clear()
{
    // Goes through Remove from the back, so each line leaves the side lists properly and no other
    // line is moved.
    while (!FItems.empty())
        Remove(FItems.back().get());
}

TRcpRaw* TRcpRawList::GetByID(int rawID) const
{
    const auto it = FInternalIndex.find(rawID);
    return it == FInternalIndex.end() ? nullptr : it->second;
}

TRcpRaw* TRcpRawList::GetByDocID(int docID) const
{
    // Returns the first match; 0 is not excluded and finds the first line whose document id is 0.
    for (const auto& line : FItems)
        if (line->DocID() == docID)
            return line.get();
    return nullptr;
}

int CompareRcpRawsBySequence(const TRcpRaw& a, const TRcpRaw& b)
{
    // The document id fills the high half of the key, so it decides first and the sequence breaks
    // ties: document 0 with sequence 500 comes before document 7 with sequence 1. The widening
    // must precede the shift, as a 32-bit int cannot be shifted by 32.
    const qint64 keyA = (static_cast<qint64>(a.DocID()) << 32) + a.SequenceID();
    const qint64 keyB = (static_cast<qint64>(b.DocID()) << 32) + b.SequenceID();
    return keyA == keyB ? 0 : (keyA > keyB ? 1 : -1);
}
