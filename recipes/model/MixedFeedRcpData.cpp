/*
 * Keeps the mixed feed side of a recipe: its stored columns, the requirements it takes over from
 * its product, and the figures for its concentrate part. ReadKindColumns and WriteKindColumns are
 * a matched pair over the same column names, and both run the base class first. A new recipe gets
 * its base setup, then the product's requirements unless it is a premix, then the processing
 * surcharge, which leaves through a callback. The concentrate methods sort the lines that are not
 * excluded by their Concentrated flag, and CalcConcentrateShares passes its shares to
 * RoundToSpecDigits so that they add up to 100.
 */
#include "recipes/model/RcpKinds.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "recipes/model/RcpQueries.h"
#include "recipes/model/RcpValueChecks.h"

#include <cassert>
#include <cmath>

// The quality calculation system starts as the one current in the context's raws; reading a stored
// row later replaces it through ReadKindColumns.
TMixedFeedRcpData::TMixedFeedRcpData(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID,
                                     int feedPrgID, bool needLock, int docGroupID)
    : TAbstRcpData(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID),
      FCurrentQltCalcSystem(context.Raws().CurrentQltCalcSystem()),
      FOptMsgSuccess(LC("Получен оптимальный рецепт"))
{}

// Event handlers are copied along with the settings, so this recipe reports to the same receivers
// as the source. The calculation system goes through its setter, unlike the plain fields, so
// whatever the setter does applies here too.
void TMixedFeedRcpData::AssignMixedFeed(const TMixedFeedRcpData& source)
{
    Events().OnRawRoundDigitsChange = source.Events().OnRawRoundDigitsChange;
    OnQltRoundDigitsChange = source.OnQltRoundDigitsChange;
    Events().OnRcpCalcError = source.Events().OnRcpCalcError;
    FMinPrice = source.FMinPrice;
    FMaxPrice = source.FMaxPrice;
    FCommerceMode = source.FCommerceMode;
    FPrintQltWOFmnt = source.FPrintQltWOFmnt;
    FUseMethionineFromBetaine = source.FUseMethionineFromBetaine;
    FFeedConsumption = source.FFeedConsumption;
    SetCurrentQltCalcSystem(source.FCurrentQltCalcSystem);
}

// ---------------------------------------------------------------------------
// The recipe row

void TMixedFeedRcpData::ReadKindColumns(const TRcpKindColumns& columns)
{
    TAbstRcpData::ReadKindColumns(columns);
    const auto value = [&columns](const char* name) { return columns.value(QString::fromLatin1(name)); };
    // The table and column name travel with the value, so StoredNumber knows which field it is
    // converting.
    const auto number = [&](const char* name) { return StoredNumber(value(name), StoredField("RCPLIST", name)); };
    FRacionMin = number("RACION_MIN_VOLUME");
    FRacionMax = number("RACION_MAX_VOLUME");
    FMinPrice = number("MIN_PRICE");
    FMaxPrice = number("MAX_PRICE");
    FPrintQltWOFmnt = value("PRINT_QLT_WOFMNT").toInt() != 0;
    FCommerceMode = value("COMMERCE_MODE").toInt() != 0;
    // A NULL column reads as 0, the value that WriteKindColumns turns back into NULL.
    FCurrentQltCalcSystem = value("QLT_CALC_SYSTEM").toInt();
    // A mode the program does not know is shown in full.
    const int mode = value("RAW_DISPLAY_MODE").toInt();
    FRawDisplayMode = mode == rdmConcentrateShort ? rdmConcentrateShort : rdmConcentrateFull;
}

void TMixedFeedRcpData::SetRacionMin(double value)
{
    // Refuses NaN and infinity before the field changes, so the old volume survives a bad input;
    // the text names the quantity for the user.
    RequireFinite(value, LC("Объём рациона"));
    FRacionMin = value;
}

void TMixedFeedRcpData::SetRacionMax(double value)
{
    RequireFinite(value, LC("Объём рациона"));
    FRacionMax = value;
}

void TMixedFeedRcpData::SetMinPrice(double value)
{
    RequireFinite(value, LC("Ограничение цены рецепта"));
    FMinPrice = value;
}

void TMixedFeedRcpData::SetMaxPrice(double value)
{
    RequireFinite(value, LC("Ограничение цены рецепта"));
    FMaxPrice = value;
}

void TMixedFeedRcpData::SetConcentratePercent(double value)
{
    RequireFinite(value, LC("Доля концентрата в корме"));
    FConcentratePercent = value;
}

void TMixedFeedRcpData::SetMinPriceConstr(double value)
{
    // Only an assert guards this value, and it vanishes when NDEBUG is defined, so the caller must
    // pass a finite number. SetMaxPriceConstr and SetFeedConsumption have the same precondition.
    assert(std::isfinite(value));
    FMinPriceConstr = value;
}

void TMixedFeedRcpData::SetMaxPriceConstr(double value)
{
    assert(std::isfinite(value));
    FMaxPriceConstr = value;
}

void TMixedFeedRcpData::SetFeedConsumption(double value)
{
    assert(std::isfinite(value));
    FFeedConsumption = value;
}

void TMixedFeedRcpData::WriteKindColumns(TRcpKindColumns& columns) const
{
    // The base class fills the map first and this kind then adds its own columns. Flags are
    // written as 1 or 0, which ReadKindColumns tests against zero; a renamed key must change in
    // both methods.
    TAbstRcpData::WriteKindColumns(columns);
    columns.insert(QStringLiteral("RACION_MIN_VOLUME"), FRacionMin);
    columns.insert(QStringLiteral("RACION_MAX_VOLUME"), FRacionMax);
    columns.insert(QStringLiteral("MIN_PRICE"), FMinPrice);
    columns.insert(QStringLiteral("MAX_PRICE"), FMaxPrice);
    columns.insert(QStringLiteral("PRINT_QLT_WOFMNT"), FPrintQltWOFmnt ? 1 : 0);
    columns.insert(QStringLiteral("COMMERCE_MODE"), FCommerceMode ? 1 : 0);
    // No formula book is stored as NULL.
    columns.insert(QStringLiteral("QLT_CALC_SYSTEM"), IntToVarOrNull(FCurrentQltCalcSystem));
    columns.insert(QStringLiteral("RAW_DISPLAY_MODE"), static_cast<int>(FRawDisplayMode));
}

// ---------------------------------------------------------------------------
// New recipes and the product's requirements

void TMixedFeedRcpData::InitNewRecipe()
{
    TAbstRcpData::InitNewRecipe();
    // A premix starts without the product's requirements but still gets the surcharge step below.
    if (!IsPremix())
        LoadProdRequirements();
    ChangeProdOverPrice(0);
}

// Turns each requirement of the product into a constraint of the recipe. Without a current product
// the recipe is left as it is, which is why ReloadQltConstraints can call this unconditionally.
void TMixedFeedRcpData::LoadProdRequirements()
{
    TProd* prod = Header().CurrProd();
    if (!prod)
        return;
    for (const auto& [key, requirement] : prod->ProdQltList().Items()) {
        TRcpQlt* qlt = nullptr;
        bool shown = true;
        // A ratio constraint needs both quality IDs, and it always stays visible and printable;
        // only single qualities can be hidden below.
        if (requirement->IsRatio()) {
            qlt = AddQltRelConstraint(requirement->ID(), requirement->QltID2());
        } else {
            qlt = AddQltConstraint(requirement->ID());
            // Trace elements other than nutrient 88 are balanced out of sight
            // outside rations.
            if (qlt && !IsRacion() && qlt->IsTraceElement() && qlt->ID() != 88)
                shown = false;
        }
        // No constraint came back for this requirement, so it is passed over and the rest still
        // load.
        if (!qlt)
            continue;
        // A measure of 0 means the requirement names none, and the constraint keeps the one it
        // has.
        if (requirement->CurrentMeasureID() != 0)
            qlt->SetCurrentMeasureID(requirement->CurrentMeasureID());
        qlt->SetQltMin(requirement->QltMin());
        qlt->SetQltMax(requirement->QltMax());
        qlt->SetBalanced(requirement->Balanced());
        qlt->SetPrintable(shown);
        qlt->SetVisible(shown);
        // Only a constraint without a key draws a new one from the generator; one that already has
        // a key keeps it.
        if (qlt->pkgen_id() == 0)
            qlt->Setpkgen_id(Context().GenID(QStringLiteral("RCPCORRQ_GEN"), 1));
    }
}

// Qualities are switched off rather than removed, so those the product does not require stay in
// the list, hidden and unbalanced. Ratios are cleared outright. Loading must come after both
// steps, or it would be undone, and the lists are rebuilt last from the final flags.
void TMixedFeedRcpData::ReloadQltConstraints()
{
    for (const auto& qlt : QltList()) {
        qlt->SetVisible(false);
        qlt->SetBalanced(false);
        qlt->SetPrintable(false);
    }
    QltRelList().Clear();
    LoadProdRequirements();
    RebuildQltLists();
}

// Passing 0 means the type of the recipe's own product; any other value is used directly, without
// looking at the product. The lookup of that product, and the exception for an unknown one, come
// before the test for a handler, so the exception is thrown even when nobody listens.
void TMixedFeedRcpData::ChangeProdOverPrice(int prodTypeID)
{
    if (prodTypeID == 0) {
        const TProd* prod = Header().CurrProd();
        if (!prod) {
            // Without a product there is no surcharge to take; a new recipe
            // of no product keeps its sheet as it is.
            if (Header().ProdID() == 0)
                return;
            throw ERcpNoProduct(Fmt(LC("Продукт с кодом %d не найден в справочнике продукции."), Header().ProdID()));
        }
        prodTypeID = prod->ProdTypeID();
    }
    if (!OnProcessingSurcharge)
        return;
    QString name;
    double charge = 0;
    // The handler runs only if the query reports success, so an unknown type does not send an
    // empty name with a zero charge.
    if (Context().Queries().ProdTypeCharge(Tran(), prodTypeID, name, charge))
        OnProcessingSurcharge(name, charge);
}

// ---------------------------------------------------------------------------
// The concentrate part

bool TMixedFeedRcpData::IsConcentrated() const
{
    const double pct = RoundToDigits(ConcPct(), Sums().MaxRoundDigits());
    return pct > 0 && pct < 100;
}

// The wanted share is the lower limit of the concentrate's own line, or 0 when the recipe has no
// such line.
double TMixedFeedRcpData::DesiredConcPct() const
{
    const TRcpRaw* conc = Concentrate();
    return conc ? conc->RawMin() : 0;
}

// The pointers are borrowed from RawList and are valid only while its lines exist.
std::vector<TRcpRaw*> TMixedFeedRcpData::ConcRawList() const
{
    std::vector<TRcpRaw*> lines;
    for (const auto& line : RawList())
        if (NotExcludedRaw(line->RawID()) && line->Concentrated())
            lines.push_back(line.get());
    return lines;
}

std::vector<TRcpRaw*> TMixedFeedRcpData::NonConcRawList() const
{
    std::vector<TRcpRaw*> lines;
    for (const auto& line : RawList())
        if (NotExcludedRaw(line->RawID()) && !line->Concentrated())
            lines.push_back(line.get());
    return lines;
}

double TMixedFeedRcpData::ConcRawMaxSum() const
{
    double sum = 0;
    for (const auto& line : RawList())
        if (NotExcludedRaw(line->RawID()) && !line->IsDisabledIngredient() && line->IsInnerDoze()
            && line->Concentrated())
            sum += line->RawMax();
    return sum;
}

double TMixedFeedRcpData::RawMaxSum() const
{
    double sum = 0;
    for (const auto& line : RawList())
        if (NotExcludedRaw(line->RawID()) && line->IsInnerDoze())
            sum += line->RawMax();
    return sum;
}

void TMixedFeedRcpData::CalcIntegrals()
{
    CalcConcentrateShares();
}

void TMixedFeedRcpData::CalcConcentrateShares()
{
    const double concPct = ConcPct();
    // Scales a share of the whole feed to a share of the concentrate. With 40 percent concentrate
    // the factor is 2.5, so a line of 10 percent makes up 25 percent of it. Without concentrate
    // the factor is 0, which avoids the division and gives zero shares.
    const double a = concPct != 0 ? 100 / concPct : 0;
    const double pctSum = RawPctSum();
    std::vector<double> values(static_cast<size_t>(RawList().Count()), 0.0);
    for (int i = 0; i < RawList().Count(); ++i) {
        TRcpRaw* line = RawList().Items(i);
        if (line->Concentrated() && NotExcludedRaw(line->RawID())) {
            double share = 0;
            // In a ration the line shares need not total 100, so they are first related to their
            // sum. With factor 2.5, a line of 10 in a sum of 200 gives 12.5.
            if (IsRacion())
                share = pctSum != 0 ? a * line->RawPct() / pctSum * 100 : 0;
            else
                share = line->RawPct() * a;
            share = RoundToDigits(share, line->RoundDigits());
            line->SetRawPctInConc(share);
            values[static_cast<size_t>(i)] = share;
        } else {
            line->SetRawPctInConc(0);
        }
    }
    // Shares rounded one by one can miss 100: three of 33.333 at one digit give 99.9. This call
    // moves the missing 0.1 to a line that can take it, and gives no warning if none can.
    const std::vector<TRcpRaw*> concLines = ConcRawList();
    if (!concLines.empty())
        RoundToSpecDigits(values, 100, concLines, false, true, 0);
    // The adjusted shares replace those set in the first loop; excluded lines keep the 0 they got
    // there.
    for (int i = 0; i < RawList().Count(); ++i) {
        TRcpRaw* line = RawList().Items(i);
        if (NotExcludedRaw(line->RawID()))
            line->SetRawPctInConc(values[static_cast<size_t>(i)]);
    }
}

double TMixedFeedRcpData::RawCostWOConc() const
{
    double sum = 0;
    for (const auto& line : RawList())
        if (NotExcludedRaw(line->RawID()) && !line->Concentrated())
            sum += line->Cost();
    return sum;
}

// With a real split, the concentrate enters at its own output cost in place of its lines. At 40
// percent and a cost of 500 it adds 200 to the other lines' cost; only this part is rounded to two
// digits here.
double TMixedFeedRcpData::GetRawCost() const
{
    if (!IsConcentrated())
        return TAbstRcpData::GetRawCost();
    return RawCostWOConc() + RoundToDigits(ConcPct() * 0.01 * ConcOutCost(), 2);
}

// ---------------------------------------------------------------------------
// Quantities

bool TMixedFeedRcpData::GetIs100Pct() const
{
    return RoundToDigits(RawPctSum(), Sums().MaxRoundDigits()) == 100;
}

// A raw of 12.5 percent in a batch of 2000 gives 250; a raw that the recipe does not hold gives 0.
double TMixedFeedRcpData::GetRawTotalQnt(int rawID) const
{
    const TRcpRaw* line = GetRawByID(rawID);
    return line ? Header().ProdQnt() * line->RawPct() / 100 : 0;
}

// Answers 0 whenever the figure cannot be formed: the beast type is unknown or outside the daily
// feed kind, a quality is absent, or either number is zero. A wanted minimum of 12 against a feed
// value of 8 gives 1500.
double TMixedFeedRcpData::DaylyFeedRequirement() const
{
    constexpr int DailyFeedKind = 24;
    constexpr int FeedValueQlt = 123;
    const TBeastDct* beasts = Context().Raws().BeastDct();
    const TBeast* kind = beasts ? beasts->Find(Header().BeastType()) : nullptr;
    const TBeast* dailyKind = beasts ? beasts->Find(DailyFeedKind) : nullptr;
    if (!kind || !dailyKind || !kind->IsIncludedIn(dailyKind))
        return 0;
    const TRcpQlt* feedValue = GetQltByID(FeedValueQlt);
    const TRcpQlt* wanted = GetQltByID(RcpIDs::DailyFeedSource);
    if (!feedValue || feedValue->Value() == 0 || !wanted || wanted->QltMin() == 0)
        return 0;
    return wanted->QltMin() / feedValue->Value() * 1000;
}

std::vector<int> TMixedFeedRcpData::FormulaQltIDs() const
{
    return QltIDs();
}
