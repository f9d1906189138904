/*
 * Turns a recipe held in memory into the one-line texts of a certificate or label: composition,
 * additives with amounts, ingredient classes, interactions and restrictions of use. The public
 * functions only read their arguments and share no state, so they can be called in any order.
 * Lines point to raws by ID, and a line whose raw is not in the recipe's map is passed over. The
 * interaction and restriction texts also walk the tree of kinds, one downwards from the recipe's
 * kind, the other upwards. Intermediate lists hold pointers into the recipe, so it must not change
 * while a text is being built.
 */
#include "quality/certificates/CertTexts.h"

#include "core/NumericHelpers.h"
#include "platform/base/Format.h"

#include <QStringList>
#include <algorithm>

namespace {

// IDs matched against a raw's Groups. The last two are also looked up in the recipe's Groups for a
// name and a position, so they must be IDs of that same dictionary.
constexpr int kEnzymesGroup = 20;
constexpr int kAntioxidantsGroup = 349;
constexpr int kMedicinesGroup = 350;
constexpr int kMedicinesGroup2 = 417;
constexpr int kColouringsGroup = 420;
constexpr int kTraceElementsNode = 18;
constexpr int kSourcesNode = 265;

const TCertRaw* RawOf(const TCertRecipe& recipe, int rawID)
{
    const auto it = recipe.Raws.find(rawID);
    return it == recipe.Raws.end() ? nullptr : &it->second;
}

// Does not climb the group tree: a higher group matches only when the raw's own set already lists
// it.
bool InGroup(const TCertRaw& raw, int group)
{
    return raw.Groups.count(group) != 0;
}

// The raws a line contributes, what it carries first and then its own.
template <typename Visit>
void ForEachUsedRaw(const TCertRecipe& recipe, Visit visit)
{
    // A raw used by several lines is visited once for each of them, so visitors have to cope with
    // repeats. Only one level of nesting is opened.
    for (const TCertLine& line : recipe.Lines) {
        if (line.RawPct == 0.0)
            continue;
        for (const TCertNestedIngredient& nested : line.Nested)
            if (nested.Pct != 0.0)
                if (const TCertRaw* raw = RawOf(recipe, nested.RawID))
                    visit(*raw);
        if (const TCertRaw* raw = RawOf(recipe, line.RawID))
            visit(*raw);
    }
}

// Zero stands both for a top kind and for an unknown one; either way it ends the climb of the
// callers.
int ParentOf(const TCertRecipe& recipe, int beastID)
{
    for (const TCertBeast& beast : recipe.Beasts)
        if (beast.ID == beastID)
            return beast.ParentID;
    return 0;
}

bool KnownBeast(const TCertRecipe& recipe, int beastID)
{
    return std::any_of(recipe.Beasts.begin(), recipe.Beasts.end(),
                       [beastID](const TCertBeast& b) { return b.ID == beastID; });
}

// The kind itself or one of the kinds below it.
bool IsIncludedIn(const TCertRecipe& recipe, int beastID, int ancestorID)
{
    // The set stops the climb if the parent links form a loop, which would otherwise never end.
    std::set<int> seen;
    for (int k = beastID; k != 0 && seen.insert(k).second; k = ParentOf(recipe, k))
        if (k == ancestorID)
            return true;
    return false;
}

// The interaction texts of the raw for the kind and the kinds below it, in
// dictionary order.
QString InteractionsOf(const TCertRecipe& recipe, const TCertRaw& raw, int beastID)
{
    QStringList texts;
    for (const TCertBeast& beast : recipe.Beasts) {
        const auto it = raw.UseConstraints.find(beast.ID);
        if (it != raw.UseConstraints.end() && !it->second.InteractionsWithOther.isEmpty()
            && IsIncludedIn(recipe, beast.ID, beastID))
            texts << it->second.InteractionsWithOther;
    }
    return texts.join(QStringLiteral("; "));
}

// Per trigger the restriction of the nearest kind up the tree.
std::map<int, const TCertRestriction*> CollectRawRestrictions(const TCertRecipe& recipe, const TCertRaw& raw)
{
    // The climb starts at the recipe's own kind and emplace never overwrites, so the nearest kind
    // wins. If kind 7 and its parent 3 both restrict trigger 12, the entry of 7 stays. A trigger
    // the nearer kind lacks is still inherited from above.
    std::map<int, const TCertRestriction*> found;
    std::set<int> seen;
    for (int k = recipe.BeastID; k != 0 && KnownBeast(recipe, k) && seen.insert(k).second; k = ParentOf(recipe, k)) {
        const auto it = raw.UseConstraints.find(k);
        if (it == raw.UseConstraints.end())
            continue;
        for (const TCertRestriction& r : it->second.RestrictionsOnUse)
            found.emplace(r.TriggerID, &r);
    }
    return found;
}

// An unset bound takes part in the comparison as 0.
double Bound(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toDouble() : 0.0;
}

// The highest minimum or the lowest maximum stays; of equal bounds the
// earlier one.
void ReduceRestrictions(std::vector<const TCertRestriction*>& list)
{
    // The first entry's type decides for the whole list. With rvNone there is nothing to compare,
    // so all the texts stay.
    if (list.empty() || list.front()->RestrictionValueType == rvNone)
        return;
    const bool byMin = list.front()->RestrictionValueType == rvMin;
    // Each pass compares the first two entries and erases one, until a single one is left.
    // Minimums 2, 5, 5 lose the 2, then the later 5; maximums 10, 4, 6 lose the 10, then the 6.
    while (list.size() > 1) {
        const double first = Bound(byMin ? list[0]->Min : list[0]->Max);
        const double second = Bound(byMin ? list[1]->Min : list[1]->Max);
        const bool dropFirst = byMin ? first < second : first > second;
        list.erase(list.begin() + (dropFirst ? 0 : 1));
    }
}

} // namespace

QString RcpCompositionText(const std::vector<TCertIngredientRow>& rows, const TCompositionOptions& options)
{
    QString text;
    for (const TCertIngredientRow& row : rows) {
        if (options.PremixCert && row.QltID == 0)
            continue;
        QString name = row.RawName;
        // Cuts the name from the first "СП " on, but only if a percent sign follows: "Лизин СП
        // 98%" becomes "Лизин ".
        const int p = name.indexOf(QStringLiteral("СП "));
        if (p >= 0 && name.mid(p).contains(QLatin1Char('%')))
            name = name.left(p);
        // Replaces the name cut above with Name. The spaces left around the removed word go in the
        // trim below.
        if (row.IsPremix)
            name = QString(row.Name).remove(QStringLiteral("ПРЕМИКС"), Qt::CaseSensitive);
        if (options.WithPct)
            name += QStringLiteral(" - ") + Fmt(QStringLiteral("%10.*f%%"), row.RoundDigits, row.Pct).trimmed();
        text += name.trimmed() + QStringLiteral(", ");
    }
    // Drops the last separator. Chopping an empty text is harmless, so no rows give just a full
    // stop.
    text.chop(2);
    return text + QLatin1Char('.');
}

QString SolvaneRcpCompositionText(const TCertRecipe& recipe, bool printFillerComposition)
{
    std::vector<int> groups;
    // Keeps groups unique in the order first met, which later settles ties in the sort.
    const auto add = [&groups](int group) {
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    };
    const auto has = [&groups](int group) { return std::find(groups.begin(), groups.end(), group) != groups.end(); };
    bool hasFiller = false;
    QStringList fillers;
    for (const TCertLine& line : recipe.Lines) {
        const TCertRaw* raw = line.RawPct != 0.0 ? RawOf(recipe, line.RawID) : nullptr;
        if (!raw)
            continue;
        if (raw->IsFiller) {
            hasFiller = true;
            fillers << raw->ReportName;
        } else if (raw->GroupID != 0) {
            // Trace elements collapse into their node. Of the raws under kSourcesNode the first
            // adds the node and the later ones their own groups, so the order of lines matters
            // here.
            if (InGroup(*raw, kTraceElementsNode))
                add(kTraceElementsNode);
            else if (InGroup(*raw, kSourcesNode))
                add(has(kSourcesNode) ? raw->GroupID : kSourcesNode);
            else
                add(raw->GroupID);
        }
    }
    // A group missing from the dictionary sorts as 0.
    const auto sequenceOf = [&recipe](int group) {
        const auto it = recipe.Groups.find(group);
        return it == recipe.Groups.end() ? 0 : it->second.SequenceID;
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](int a, int b) { return sequenceOf(a) < sequenceOf(b); });
    QStringList names;
    for (int group : groups) {
        const auto it = recipe.Groups.find(group);
        names << (it == recipe.Groups.end() ? QString() : it->second.Name);
    }
    QString text = names.join(QStringLiteral(", "));
    // Fillers stay out of the sorted groups, so they come last whatever their sequence.
    if (hasFiller) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += printFillerComposition ? fillers.join(QStringLiteral(", ")) : QStringLiteral("Наполнитель");
    }
    return text.toLower() + QLatin1Char('.');
}

std::vector<TCertNestedIngredient> RecipeNestedIngredients(const TCertRecipe& recipe)
{
    std::vector<TCertNestedIngredient> collected;
    for (const TCertLine& line : recipe.Lines)
        for (const TCertNestedIngredient& nested : line.Nested) {
            auto it = std::find_if(collected.begin(), collected.end(),
                                   [&nested](const TCertNestedIngredient& c) { return c.RawID == nested.RawID; });
            if (it == collected.end())
                it = collected.insert(collected.end(), {nested.RawID, 0.0});
            // Converts a share of the carrier into a share of the recipe and sums it per raw: 10%
            // of a 2% line gives 0.2, and 4% of a 5% line adds another 0.2, in total 0.4.
            it->Pct += line.RawPct * 0.01 * nested.Pct;
        }
    return collected;
}

QString ContainsAdditivesText(const TCertRecipe& recipe)
{
    QStringList amounts;
    // One percent of a tonne is 10000 grams, so 0.02% comes out as 200. Only amounts are printed,
    // without names.
    for (const TCertNestedIngredient& nested : RecipeNestedIngredients(recipe))
        if (nested.Pct != 0.0)
            amounts << Fmt(QStringLiteral("%n г.т"), nested.Pct * 10000);
    return amounts.isEmpty() ? QString() : amounts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString AllAddRawText(const std::vector<TCertAddRawLine>& lines, const TAddRawOptions& options)
{
    if (!options.IsPremix)
        return {};
    std::vector<const TCertAddRawLine*> used;
    for (const TCertAddRawLine& line : lines)
        if (line.DozeInFeed > 0 && !line.IsFiller)
            used.push_back(&line);
    std::stable_sort(used.begin(), used.end(),
                     [](const TCertAddRawLine* a, const TCertAddRawLine* b) { return a->SequenceID < b->SequenceID; });
    QStringList items;
    for (const TCertAddRawLine* line : used) {
        QString item = line->Name;
        // The amount is rounded to a whole number: with a factor of 10000, 0.05% gives 500, while
        // 0.00004% gives 0 and is still listed.
        if (!options.WithoutAmounts)
            item += QLatin1Char(' ') + FloatToStr(RoundToDigits(line->RawPct * options.PctToMeasure, 0)) +
                    QLatin1Char(' ') + options.MeasureName;
        items << item;
    }
    return items.join(QStringLiteral(", "));
}

// The order is fixed: IncludedIngredientsClassesText picks these names by the index of its class
// flags.
TIngredientClassNames DefaultIngredientClassNames()
{
    return {QStringLiteral("ферменты"), QStringLiteral("антиоксиданты"), QStringLiteral("лекарственные препараты"),
            QStringLiteral("красители")};
}

TIngredientClassNames IngredientClassNamesFor(const QString& clientSignature)
{
    TIngredientClassNames names = DefaultIngredientClassNames();
    if (clientSignature == QLatin1String("SOLVANE"))
        names[1] = QStringLiteral("антиоксидант");
    return names;
}

QString IncludedIngredientsClassesText(const TCertRecipe& recipe, const TIngredientClassNames& names)
{
    // Flags rather than a list, so a class is named once however many raws belong to it, in a
    // fixed order. One raw may set several; enzymes and colourings together give "Содержит
    // ферменты, красители".
    std::array<bool, 4> classes{};
    for (const TCertLine& line : recipe.Lines) {
        if (line.RawPct == 0.0)
            continue;
        const TCertRaw* raw = RawOf(recipe, line.RawID);
        if (!raw)
            continue;
        classes[0] = classes[0] || raw->IsFerment || InGroup(*raw, kEnzymesGroup);
        classes[1] = classes[1] || InGroup(*raw, kAntioxidantsGroup);
        classes[2] = classes[2] || InGroup(*raw, kMedicinesGroup) || InGroup(*raw, kMedicinesGroup2);
        classes[3] = classes[3] || InGroup(*raw, kColouringsGroup);
    }
    QStringList words;
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i])
            words << names[i];
    return words.isEmpty() ? QString() : QStringLiteral("Содержит ") + words.join(QStringLiteral(", "));
}

QString InteractionsWithOtherText(const TCertRecipe& recipe)
{
    if (recipe.BeastID == 0)
        return {};
    QStringList texts;
    ForEachUsedRaw(recipe, [&](const TCertRaw& raw) {
        const QString text = InteractionsOf(recipe, raw, recipe.BeastID);
        // Repeats are dropped by comparing a raw's whole joined text, so two raws sharing only
        // part of their texts are both printed in full.
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    });
    return texts.join(QStringLiteral(", "));
}

QString RestrictionsOnUseText(const TCertRecipe& recipe)
{
    if (recipe.BeastID == 0)
        return {};
    // Restrictions of different raws compete only within the same trigger. The map's key order
    // makes the texts come out by ascending trigger ID.
    std::map<int, std::vector<const TCertRestriction*>> byTrigger;
    ForEachUsedRaw(recipe, [&](const TCertRaw& raw) {
        for (const auto& [trigger, restriction] : CollectRawRestrictions(recipe, raw))
            byTrigger[trigger].push_back(restriction);
    });
    QStringList texts;
    for (auto& [trigger, list] : byTrigger) {
        ReduceRestrictions(list);
        for (const TCertRestriction* r : list)
            texts << r->Text;
    }
    return texts.join(QStringLiteral(", "));
}
