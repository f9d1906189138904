// The sums, summaries and views a recipe answers about itself.
#include "recipes/model/AbstRcpData.h"

#include "core/NumericHelpers.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/model/RcpQueries.h"

#include <QSet>
#include <cmath>

namespace {

// Nutrients 175 and 177 may be moved far by rounding while they are small.
bool RoundingExempt(const TRcpQlt& qlt, double unrounded)
{
    return (qlt.ID() == 175 || qlt.ID() == 177) && std::fabs(unrounded) < 0.1;
}

// Spoiled means moved by more than 10 percent of the unrounded value: 0.14 rounded to 0.1 moves by
// about 29 percent, 1.04 rounded to 1 by about 4. An unrounded 0 never counts, which also avoids
// dividing by zero.
bool RoundingSpoiled(double unrounded, double rounded)
{
    return unrounded != 0 && std::fabs((unrounded - rounded) / unrounded) * 100 > 10;
}

// The nutrient energy of the kinds (bird, pig, cow, then animal kind or product group).
constexpr int BirdEnergy = 123, PigEnergy = 4, CowEnergy = 3;

} // namespace

// As soon as a daval line has a share, only the other lines are costed; otherwise every line that
// is not excluded counts.
double TAbstRcpData::GetRawCost() const
{
    if (Sums().DavalPct() > 0)
        return Sums().NonDavalRawCost();
    double sum = 0;
    for (const auto& line : *FRawList)
        if (NotExcludedRaw(line->RawID()))
            sum += line->Cost();
    return sum;
}

double TAbstRcpData::GetConcPct() const
{
    if (!Sums().HasConcentrate())
        return 0;
    double sum = 0;
    // A concentrated line with an outer dose is left out, since only inner doses are part of the
    // 100 percent.
    for (const auto& line : *FRawList)
        if (line->Concentrated() && line->IsInnerDoze() && NotExcludedRaw(line->RawID()))
            sum += line->RawPct();
    return sum;
}

// Together with DavalRawCost this splits the lines that are not excluded into two groups without
// overlap.
double TRcpSums::NonDavalRawCost() const
{
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (!line->IsDavalRaw() && FRcp.NotExcludedRaw(line->RawID()))
            sum += line->Cost();
    return sum;
}

double TRcpSums::DavalRawCost() const
{
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (line->IsDavalRaw() && FRcp.NotExcludedRaw(line->RawID()))
            sum += line->Cost();
    return sum;
}

double TRcpSums::DavalPct() const
{
    double sum = 0;
    // Lines with a zero or negative share are skipped, so a daval line that is present but unused
    // does not switch GetRawCost over.
    for (const auto& line : *FRcp.FRawList)
        if (line->IsDavalRaw() && line->RawPct() > 0 && FRcp.NotExcludedRaw(line->RawID()))
            sum += line->RawPct();
    return sum;
}

double TRcpSums::RawCostInConc() const
{
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (FRcp.NotExcludedRaw(line->RawID()))
            sum += line->ConcCost();
    return sum;
}

// Leaves out concentrated lines whatever their dose type, unlike GetConcPct, which also looks at
// the inner dose.
double TAbstRcpData::RawCostWOConc() const
{
    double sum = 0;
    for (const auto& line : *FRawList)
        if (!line->Concentrated() && NotExcludedRaw(line->RawID()))
            sum += line->Cost();
    return sum;
}

double TRcpSums::LostByRawSum() const
{
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (FRcp.NotExcludedRaw(line->RawID()))
            sum += line->RawPct() * 0.01 * line->RawPrice() * 0.01 * line->PctLost();
    return sum;
}

double TAbstRcpData::CalcCreditPercent() const
{
    const int digits = FContext->Settings().PrimaryCurrencyHasParts ? 2 : 0;
    double sum = 0;
    for (const auto& line : *FRawList)
        if (line->RawPct() > 0 && NotExcludedRaw(line->RawID()))
            sum += RoundToDigits(line->RawPct() * 0.01 * line->CreditPct(), digits);
    return sum;
}

double TRcpSums::DryMatterValue() const
{
    const TMeasure* percent = FRcp.Measure(RcpIDs::PercentMeasure);
    const TQltDct* nutrients = FRcp.FContext->Raws().QltDct();
    const TQltDctItem* dm = nutrients ? nutrients->GetByID(RcpIDs::DryMatter) : nullptr;
    const TMeasure* base = dm ? FRcp.Measure(dm->MeasureID()) : nullptr;
    // Converts from the dictionary's unit to percent; if either unit is missing, or they are the
    // same, the figure is used as it stands.
    const double factor = base && percent && base != percent ? base->ConvertTo(*percent) : 1.0;
    double sum = 0;
    for (const auto& line : *FRcp.FRawList)
        if (FRcp.NotExcludedRaw(line->RawID()))
            if (const TRcpRawQlt* value = line->RcpRawQltList().Find(RcpIDs::DryMatter))
                sum += value->Value() * factor * 0.01 * line->RawPct();
    return sum;
}

int TRcpSums::MaxRoundDigits() const
{
    // An empty recipe gives 0 digits.
    int digits = 0;
    for (const auto& line : *FRcp.FRawList)
        digits = std::max(digits, line->RoundDigits());
    return digits;
}

double TRcpSums::GetRawPct(int rawID) const
{
    // Three answers for the caller to tell apart: -1 for a raw not in the recipe, 0 for a line
    // that is not daval, otherwise its share.
    const TRcpRaw* line = FRcp.GetRawByID(rawID);
    if (!line)
        return -1;
    return line->IsDavalRaw() ? line->RawPct() : 0;
}

double TRcpSums::MaxQltDelta() const
{
    double result = 0;
    for (const TRcpQlt* qlt : FRcp.FBalancedQltList) {
        // The two ration constraints count only while their options are on; a switched-off one
        // would otherwise report a deviation nobody asked to balance.
        if ((qlt->ID() == RcpIDs::RacionStructure && !FRcp.Options().RacionStructureEnabled())
            || (qlt->ID() == RcpIDs::RacionDMPercent && !FRcp.Options().DryMatterPercentConstraintEnabled()))
            continue;
        result = std::max(result, std::fabs(qlt->Delta()));
    }
    // Relations between nutrients share the same maximum, but only the balanced ones.
    for (const auto& relation : *FRcp.FQltRelList)
        if (relation->Balanced())
            result = std::max(result, std::fabs(relation->Delta()));
    return result;
}

bool TRcpSums::IsQltDeviation() const
{
    for (const TRcpQlt* qlt : FRcp.FBalancedQltList) {
        const double delta = qlt->Delta();
        // There is no tolerance here: any nonzero delta counts, and so does NaN, which stands for
        // a value that could not be computed.
        if (delta != 0 || std::isnan(delta))
            return true;
    }
    return false;
}

bool TRcpSums::ContainPremix() const
{
    for (const auto& qlt : *FRcp.FQltList) {
        // Phytase and virtual nutrients say nothing about a real premix, so their premix values
        // are ignored.
        if (qlt->ID() == RcpIDs::Phytase || qlt->IsVirtualNutrient())
            continue;
        if (qlt->ValuePremix() > 0)
            return true;
    }
    return false;
}

// Returns null when no kind matches and also when the recipe does not hold the nutrient of its
// kind, so callers must check.
TRcpQlt* TRcpSums::EnergyEntry() const
{
    int qltID = 0;
    const int kind = FRcp.Header().BeastType();
    // Tells whether the recipe's product lies below a group of the product tree; without a
    // dictionary, a tree or a product the answer is no.
    const auto under = [this](int group) {
        TProdDct* products = FRcp.FContext->ProdDct();
        return products && FRcp.Header().ProdID() != 0 && products->DctTree()
               && products->DctTree()->InheritsFrom(group, FRcp.Header().ProdID());
    };
    // The order decides when several tests match. A recipe of kind 5 whose product lies under
    // group 35 stops at the kind 6 branch and gets nutrient 5, not 51.
    if (FRcp.Header().IsBirdRecept())
        qltID = BirdEnergy;
    else if (FRcp.Header().IsPigRecept())
        qltID = PigEnergy;
    else if (FRcp.Header().IsCowRecept())
        qltID = CowEnergy;
    else if (kind == 6 || under(35))
        qltID = 5;
    else if (kind == 5 || under(34))
        qltID = 51;
    else if (kind == 8 || under(37))
        qltID = 41;
    else if (kind == 7 || under(36)) {
        const TRcpQlt* fish = FRcp.GetQltByID(66);
        // Nutrient 66 is taken only if the recipe holds it and prints it; otherwise 42.
        qltID = fish && fish->Printable() ? 66 : 42;
    }
    return qltID ? FRcp.GetQltByID(qltID) : nullptr;
}

bool TRcpSums::Validate() const
{
    for (const TRcpQlt* qlt : FRcp.FDisplayedQltList) {
        // A nutrient that is not printed cannot mislead a reader, so its rounding does not fail
        // the recipe.
        if (!qlt->Printable())
            continue;
        const double unrounded = qlt->ValueWORounding();
        if (RoundingSpoiled(unrounded, qlt->Value()) && !RoundingExempt(*qlt, unrounded))
            return false;
    }
    return true;
}

QString TAbstRcpData::ValidateErrorText() const
{
    // Validate decides first, so a recipe that passes gets an empty text and callers can test for
    // that.
    if (Sums().Validate())
        return {};
    QString text = LC("Округление следующих показателей питательности\r\nпривело к недопустимым ошибкам:");
    const TQltDct* nutrients = FContext->Raws().QltDct();
    for (const TRcpQlt* qlt : FDisplayedQltList) {
        const double unrounded = qlt->ValueWORounding();
        const double rounded = qlt->Value();
        if (!RoundingSpoiled(unrounded, rounded))
            continue;
        const TQltDctItem* item = nutrients ? nutrients->GetByID(qlt->ID()) : nullptr;
        // The dictionary's name is preferred; the recipe's own name serves when the dictionary
        // lacks the nutrient.
        text += Fmt(LC("%s:\r\nЗначение без округления = %g, округленное значение = %g"), item ? item->Name() : qlt->Name(),
                    unrounded, rounded)
                + QStringLiteral("\r\n");
    }
    return text + LC("Исправьте настройки округления.") + QStringLiteral("\r\n");
}

bool TRcpSums::VerifyRawList()
{
    for (const auto& line : *FRcp.FRawList)
        if (!line->DoNotVerifyThisRaw() && !line->VerifyQlt(&FRcp, nullptr))
            return false;
    return true;
}

bool TRcpSums::VerifyRawList(QString& messages)
{
    messages.clear();
    bool ok = true;
    for (const auto& line : *FRcp.FRawList) {
        if (line->DoNotVerifyThisRaw())
            continue;
        QString message;
        if (!line->VerifyQlt(message, &FRcp, nullptr))
            ok = false;
        // A line may pass and still leave a message, so messages are collected apart from the
        // result and joined with a semicolon and a line break.
        if (!message.isEmpty())
            messages += (messages.isEmpty() ? QString() : QStringLiteral(";\r\n")) + message;
        // Left only after the failing line's message was added, so the text ends with the reason.
        // Lines after it are not verified.
        if (!ok)
            break;
    }
    return ok;
}

QStringList TRcpSums::BuildOverallRawList() const
{
    // The set answers whether an id was seen, while the list carries the result.
    QSet<QString> seen;
    QStringList list;
    const auto add = [&](int rawID) {
        const QString text = QString::number(rawID);
        if (!seen.contains(text)) {
            seen.insert(text);
            list << text;
        }
    };
    for (const auto& line : *FRcp.FRawList) {
        add(line->RawID());
        TNestedIngredientsList& ingredients = line->NestedIngredients();
        for (int i = 0; i < ingredients.Count(); ++i)
            if (const TRaw* ingredient = ingredients.Items(i)->Ingredient())
                add(ingredient->RawID());
    }
    // The ids are sorted as text, so 100 comes before 20. That is enough for a stable order but is
    // not numeric.
    list.sort();
    return list;
}

// Adds to whatever the list already holds and does not clear it, so a fresh total needs an empty
// list.
void TRcpSums::GetNestedIngredients(TNestedIngredientsList* list, bool fromConcentrate) const
{
    if (!list)
        return;
    for (const auto& line : *FRcp.FRawList) {
        if (fromConcentrate && !line->Concentrated())
            continue;
        // From a concentrate the line's share within the concentrate is used, otherwise its share
        // in the whole recipe.
        const double share = fromConcentrate ? line->RawPctInConc() : line->RawPct();
        TNestedIngredientsList& ingredients = line->NestedIngredients();
        for (int i = 0; i < ingredients.Count(); ++i) {
            const TNestedIngredient* entry = ingredients.Items(i);
            if (!entry->Ingredient())
                continue;
            TNestedIngredient* sum = list->GetIngredientByRawID(entry->Ingredient()->RawID());
            // An ingredient met for the first time starts at 0 and is tied to the line it came
            // from; later lines add to the same entry.
            if (!sum)
                sum = list->Add(std::make_unique<TNestedIngredient>(line.get(), entry->Ingredient(), 0.0));
            // A line at 5 percent holding 20 percent of the ingredient adds 1 percent.
            sum->SetPct(sum->Pct() + share * 0.01 * entry->Pct());
        }
    }
}

QString TRcpSums::GetSuppRawComponents(bool premixCertificate, bool showPct) const
{
    enum { Medicines, Enzymes, Dyes, Antioxidants, Others, Count };
    QStringList items[Count];
    TRawDct* raws = FRcp.FContext->RawDct();
    // Climbs from the raw's group towards the root and stops at the first group it knows, so the
    // nearest one wins. A result of -1 means the raw belongs in no section.
    const auto categoryOf = [raws](TRaw& raw) {
        int category = -1;
        auto* node = raws && raws->DctTree() ? raws->DctTree()->GetNodeByID(raw.GroupID()) : nullptr;
        for (; node; node = static_cast<decltype(node)>(node->Parent())) {
            const int id = node->NodeObjectID();
            if (id == 350 || id == 417)
                category = Medicines;
            else if (id == 420)
                category = Dyes;
            else if (id == 349)
                category = Antioxidants;
            else if (id == 28)
                category = Others;
            if (category >= 0)
                break;
        }
        // An enzyme counts among the enzymes, an other additive only there.
        if (raw.IsFerment() && (category < 0 || category == Others))
            category = Enzymes;
        return category;
    };
    const auto add = [&](TRaw& raw, double share) {
        // Turns percent into grams per tonne: 0.05 percent is 500.
        const double dose = share * 10000;
        const int category = categoryOf(raw);
        // Raws outside the sections and those with no positive dose are not listed.
        if (category < 0 || dose <= 0)
            return;
        QString item = raw.RawName();
        if (showPct)
            item += QLatin1Char(' ') + Fmt(QStringLiteral("%10.2f %s"), dose, LC("г/т")).trimmed();
        items[category] << item;
    };
    for (const auto& line : *FRcp.FRawList)
        if (FRcp.NotExcludedRaw(line->RawID()))
            add(*line, line->RawPct());
    // A scratch list without a host raw, used only to add up equal ingredients of different lines
    // before they are listed.
    TNestedIngredientsList nested(nullptr);
    GetNestedIngredients(&nested, false);
    for (int i = 0; i < nested.Count(); ++i)
        if (TRaw* ingredient = nested.Items(i)->Ingredient())
            add(*ingredient, nested.Items(i)->Pct());
    // The captions must stay in the order of the enum above, since both are indexed by the same
    // number.
    const QString captions[Count] = {LC("Лекарственные препараты"), LC("Ферменты"), LC("Красители"), LC("Антиоксиданты"),
                                     LC("Прочие добавки")};
    QString result;
    bool any = false;
    for (int c = 0; c < Count; ++c) {
        // Empty sections are skipped, and a premix certificate leaves out the other additives.
        if (items[c].isEmpty() || (c == Others && premixCertificate))
            continue;
        if (any)
            result += QLatin1Char(';');
        // The text so far is passed as an argument, not as the format, so a percent sign in a name
        // does no harm. Trimming removes the leading space of the first section.
        result = Fmt(QStringLiteral("%s %s: %s"), result, captions[c], items[c].join(QStringLiteral(", "))).trimmed();
        any = true;
    }
    return any ? result + QLatin1Char('.') : QString();
}

bool TRcpSums::IsPartOfFeedPrg(QString& feedName) const
{
    // Cleared first, so a name left from an earlier call cannot be taken for this recipe's.
    feedName.clear();
    return FRcp.FContext->Queries().FeedPrgOfRecipe(FRcp.FTran, FRcp.FRcpID, feedName);
}

// Resets what a sensitivity analysis left on lines and nutrients, so old prices and limits are not
// shown beside a changed recipe.
void TRcpSums::ClearSensitivity()
{
    for (const auto& line : *FRcp.FRawList) {
        line->SetLimitType(0);
        line->SetShadowPrice(0);
        line->SetPriceDeltaMin(0);
        line->SetPriceDeltaMax(0);
    }
    for (const auto& qlt : *FRcp.FQltList) {
        qlt->SetLimitType(0);
        qlt->SetPriceDeltaMin(0);
        qlt->SetPriceDeltaMax(0);
    }
}

// ---------------------------------------------------------------------------
// Windows about the recipe

namespace {

QString StrNum(const TAbstRcpData& rcp)
{
    return QString::number(rcp.Header().DOC_NUM());
}

} // namespace

void TRcpEvents::ShowQltBalanceChart()
{
    // Without a views object the call does nothing, so the model also works with no windows; the
    // other calls below keep to the same rule.
    if (IRcpViews* views = FRcp.FContext->Views())
        views->ShowQltBalanceChart(FRcp, Fmt(LC("Сбалансированность рецепта %s"), StrNum(FRcp)));
}

void TRcpEvents::ShowQltHistogram(int qltID)
{
    if (IRcpViews* views = FRcp.FContext->Views())
        views->ShowMixedFeedChart(FRcp, Fmt(LC("Структура питательности рецепта %s"), StrNum(FRcp)), true, qltID);
}

void TRcpEvents::ShowSelfpriceChart()
{
    // Opens the same chart as ShowQltHistogram; the false flag selects cost, and the nutrient id
    // is then 0.
    if (IRcpViews* views = FRcp.FContext->Views())
        views->ShowMixedFeedChart(FRcp, Fmt(LC("Структура себестоимости рецепта %s"), StrNum(FRcp)), false, 0);
}

void TRcpEvents::ShowQltComments(int qltID)
{
    IRcpViews* views = FRcp.FContext->Views();
    const TQltDct* nutrients = FRcp.FContext->Raws().QltDct();
    const TQltDctItem* item = nutrients ? nutrients->GetByID(qltID) : nullptr;
    // The nutrient must be in the dictionary, which gives the name, and also in this recipe. Kind
    // 2 means nutrients, kind 1 below means raws.
    if (views && item && FRcp.GetQltByID(qltID))
        views->ShowComments(2, item->Name());
}

void TRcpEvents::ShowRawComments(int rawID)
{
    IRcpViews* views = FRcp.FContext->Views();
    if (const TRcpRaw* line = FRcp.GetRawByID(rawID); views && line)
        views->ShowComments(1, line->RawName());
}
