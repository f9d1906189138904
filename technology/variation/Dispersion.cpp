/*
 * Computes the variance of a nutrient by walking the production line recursively from its root
 * mixer and adding up the terms of each block. Construction reads and checks the loading once and
 * leaves a code in FError, which a nutrient request returns before any walking. A request then
 * puts the nutrient's value, id and laboratory method into members that the term methods read, so
 * one object handles one nutrient at a time. The first term with a non-zero code ends that
 * nutrient, and the code travels up through the enclosing blocks.
 */
#include "technology/variation/Dispersion.h"

#include "localisation/LCStrings.h"
#include "technology/schema/TechSchema.h"
#include "technology/schema/TechSchemaTree.h"
#include "technology/schema/TechSchemaTypes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The dosing-unit types (class 2) and the batch mixer (class 3).
enum : int {
    // Types 2 and 6 have their relative error fixed in DozatorError, while the others take it from
    // the model. A type outside this list gives code -1 there.
    dztVolumetric = 2,
    dztPortionWeight = 3,
    dztUniComponent = 4,
    dztMultiComponent = 5,
    dztTapeWeight = 6,
    dztStabilizers = 7,
    dztLiquid = 8,
};
// The same number as dztPortionWeight, so a type has meaning only together with the equipment's
// class.
constexpr int kBatchMixer = 3;

// Codes that end a nutrient's calculation. Load, CheckDozatorMinimum and PreCheck return further
// codes as plain numbers, and all of them share one number space.
constexpr int kCannotCompute = -1;
constexpr int kBadLine = 7;
constexpr int kAboveDozatorMax = 6;
constexpr int kNoVariationData = 12;

// A zero divisor gives 0, so a block whose shares are all zero gets zero content and zero weights
// instead of NaN.
double SafeDiv(double a, double b) { return b == 0 ? 0 : a / b; }

// A null node is of no class, so the result of First() or FirstChild() can be passed without a
// test.
bool IsClass(const TTechSchema& schema, const TTechNode* node, int cls)
{
    return node && schema.Info(node).ClassEquipment == cls;
}

} // namespace

// Moves both limits inwards by half the standard deviation; a limit of 0 means none and comes back
// as -1. For limits 10 and 12, variance 9 gives d = 1.5 and the crossed pair 11.5 and 10.5, so Max
// returns to 12. Variance 25 gives Min 12.5, already above 12, so Max becomes -1.
TGuaranteedLimits TGuaranteedLimits::Of(double qltMin, double qltMax, double variance)
{
    // A negative variance counts as zero, which keeps NaN out of the limits.
    const double d = std::sqrt(std::max(variance, 0.0)) / 2;
    TGuaranteedLimits l;
    l.Min = qltMin == 0 ? -1 : qltMin + d;
    l.Max = qltMax == 0 ? -1 : qltMax - d;
    if (l.Min > l.Max)
        l.Max = l.Min <= qltMax ? qltMax : -1;
    return l;
}

// The schema, the source and the recipe are kept by reference and must outlive this object; the
// options are copied.
TDispersion::TDispersion(TTechSchema& schema, IVariationSource& source, const IVariationRecipe& rcp,
                         TDispersionOptions options)
    : FSchema(schema), FSource(source), FRcp(rcp), FOptions(options)
{
    Load();
}

int TDispersion::TechSchemaActiveID() const { return FSchema.SchemaID(); }

void TDispersion::SetACondition(const TACondition& conditions)
{
    // The old list is dropped first, so a list with no valid condition leaves none at all.
    // Duplicates stay, since results are matched to conditions by position.
    FACondition.clear();
    for (int c : conditions)
        if (IsValidCondition(c))
            FACondition.push_back(c);
}

void TDispersion::Load()
{
    FRows.clear();
    FRowOfBunker.clear();
    FHasLoadingText = false;
    if (FSchema.SchemaID() != 0) {
        if (const std::optional<QString> text = FSource.LoadingText(FRcp.RcpID(), FSchema.SchemaID())) {
            FHasLoadingText = !text->trimmed().isEmpty();
            TRcpTechLoadingText::ParseLoading(*text, FRows);
        }
    }
    // A bunker finds its row by its number, whatever order the rows were
    // written in.
    for (size_t i = 0; i < FRows.size(); ++i)
        FRowOfBunker.emplace(FRows[i].Schema.NumBunker, i);

    if (FSchema.SchemaID() == 0) {
        FError = TTechSchema::kNotActive;
        return;
    }
    FSchema.EnsureLoaded();
    FError = FSchema.CodeError();
    if (FError != 0)
        return;
    // The batch weight stays 0 when the root is no mixer or its model is not found. With 0 no
    // dosing unit can fail the minimum check, and the dosing and mixing terms are 0 unless the
    // static variation is on.
    const TTechNode* root = FSchema.SchemaAsTreeView().First();
    FAllWeightMixedFodder = 0;
    if (IsClass(FSchema, root, ecAmalgamator))
        if (const std::optional<TMixerModel> mixer = FSource.Mixer(FSchema.Info(root).ModelID))
            FAllWeightMixedFodder = mixer->Capacity;
    FError = CheckDozatorMinimum();
}

// Null when the loading has no row for the bunker's number. Of several rows with one number the
// first counts, because emplace does not overwrite. The pointer leads into FRows and lasts until
// Load refills it.
const TInfBunkerEx* TDispersion::RowOf(const TTechNode* bunker) const
{
    const auto it = FRowOfBunker.find(FSchema.Info(bunker).NumEquipment);
    return it == FRowOfBunker.end() ? nullptr : &FRows[it->second];
}

double TDispersion::RowPercent(const TTechNode* bunker) const
{
    const TInfBunkerEx* row = RowOf(bunker);
    return row ? row->Percent : 0.0;
}

// The working batch weight of a block: the line's batch, or less when the
// block's batch mixer holds less.
double TDispersion::BlockWeight(const TTechNode* mixer) const
{
    double w = FAllWeightMixedFodder;
    const TInfEquipment& info = FSchema.Info(mixer);
    // The capacity loses its fraction before the comparison, so 500.8 limits a batch of 2000 to
    // 500. A capacity below 1 is ignored and cannot bring the weight down to zero.
    if (info.TypeEquipment == kBatchMixer)
        if (const std::optional<TMixerModel> m = FSource.Mixer(info.ModelID))
            if (const double capacity = std::trunc(m->Capacity); capacity > 0 && capacity < w)
                w = capacity;
    return w;
}

// Stops at the first failure: 8 for no rows, 1 for more rows than pieces of equipment, 7 for a
// premix bunker with nothing under it, 9 for a mass below a dosing unit's minimum.
int TDispersion::CheckDozatorMinimum()
{
    if (FRows.empty())
        return 8;
    if (FRows.size() > FSchema.ListInfEquipment().size())
        return 1;
    const TTechTree& tree = FSchema.SchemaAsTreeView();
    for (const TTechNode* d = tree.First(); d; d = TTechTree::Next(d)) {
        if (!IsClass(FSchema, d, ecDozator) || d->Children().empty())
            continue;
        const TTechNode* mixer = d->Parent();
        const std::optional<TDozatorModel> model = FSource.Dozator(FSchema.Info(d).ModelID);
        // A unit with no model or no minimum gets 0, which a mass cannot fall below.
        const double dozMin = model && model->DozMin ? *model->DozMin : 0.0;
        const double w = mixer ? BlockWeight(mixer) : FAllWeightMixedFodder;
        double sum = 0;
        bool failed = false;
        for (const auto& child : d->Children()) {
            const TTechNode* b = child.get();
            if (!IsClass(FSchema, b, ecBunker))
                continue;
            if (FSchema.Info(b).ModelID == kPremixBunkerModelID) {
                if (b->Children().empty())
                    return kBadLine;
                // The walk covers the whole subtree, so the raw bunkers under a nested premix
                // bunker are met here as well. The nested premix bunker itself is passed over.
                for (const TTechNode* n = b->FirstChild(); n; n = TTechTree::NextWithin(n, b))
                    if (IsClass(FSchema, n, ecBunker) && FSchema.Info(n).ModelID != kPremixBunkerModelID)
                        sum += RowPercent(n);
            } else {
                sum += RowPercent(b);
            }
            // The first bunker that lifts the running mass above zero settles the unit. With a
            // batch of 1000 and 0, 2 and 30 percent, the masses are 0 and then 20; 20 is compared
            // with the minimum and the third bunker is not reached.
            const double mass = w * sum / 100;
            if (mass == 0)
                continue;
            failed = mass < dozMin;
            break;
        }
        if (!failed)
            continue;
        // Code 9 is returned with or without a model, but the text needs the model's name, so it
        // can be empty beside code 9.
        if (model) {
            QString text = model->TypeDescription + QStringLiteral(" - ") + model->Name + QStringLiteral("\r\n") +
                           LC("имеет НмПД больше массы компонентов рецепта в него засыпаемых.") + QStringLiteral("\r\n") +
                           QStringLiteral("\r\n") + LC("Список подводимых бункеров:") + QStringLiteral("\r\n");
            for (const auto& child : d->Children()) {
                const TInfEquipment& b = FSchema.Info(child.get());
                text += LC("Бункер №") + QString::number(b.NumEquipment) + QStringLiteral(" - \"") + b.RawName +
                        QStringLiteral("\"\r\n");
            }
            FDozatorMinimumText = text;
        }
        return 9;
    }
    return 0;
}

// Runs again for each nutrient: the loading error comes first, then the recipe is compared with
// the line. The order decides which code is reported when several checks would fail.
int TDispersion::PreCheck()
{
    if (FError != 0)
        return FError;
    if (FSchema.SchemaID() == 0)
        return TTechSchema::kNotActive;
    TCountBunker count;
    if (!FSchema.GetCountBunker(count))
        return -1;
    const int components = FSource.ComponentCount(FRcp.RcpID());
    if (components > count.WithouPremix)
        return 1;
    if (!FHasLoadingText)
        return 5;
    if (components == 0)
        return 3;
    if (static_cast<int>(FRows.size()) < count.TotalBunker)
        return 11;
    return 0;
}

TListQltID TDispersion::GetMemListBalanceQltID() const { return FRcp.BalancedQltIDs(); }

TDispersionByQltID TDispersion::GetDispersionByQltID(int qltID, const TACondition& conditions)
{
    TDispersionByQltID result;
    // Conditions given here replace the current ones and stay in force for later calls that pass
    // none.
    if (!conditions.empty())
        SetACondition(conditions);
    if (FACondition.empty()) {
        result.CodeError = kNoVariationData;
        return result;
    }
    // The slots are filled before the checks, so a result that fails them still names its
    // conditions.
    result.DispValueByCondition.resize(FACondition.size());
    for (size_t j = 0; j < FACondition.size(); ++j)
        result.DispValueByCondition[j].Condition = FACondition[j];
    result.CodeError = PreCheck();
    if (result.CodeError != 0)
        return result;

    // A nutrient the recipe does not have is calculated with value 0 and an empty name; it is no
    // error by itself. FCj, FQltID and FMethod must be set before the walk, because the terms read
    // them and dereference FMethod untested.
    const std::optional<TVariationNutrient> nutrient = FRcp.Nutrient(qltID);
    FCj = nutrient ? nutrient->Value : 0.0;
    FQltID = qltID;
    result.QLTValue = {FCj, qltID, nutrient ? nutrient->Name : QString()};
    // Every term but the table data's needs the nutrient's method, and the
    // laboratory's term always does.
    FMethod = FSource.Method(qltID);
    if (!FMethod) {
        result.CodeError = kCannotCompute;
        return result;
    }
    const TTechNode* root = FSchema.SchemaAsTreeView().First();
    if (!IsClass(FSchema, root, ecAmalgamator)) {
        result.CodeError = kBadLine;
        return result;
    }
    const TBlock block = CalcSjForBlock(root);
    result.CodeError = block.Code;
    if (block.Code == 0)
        for (size_t j = 0; j < FACondition.size(); ++j)
            result.DispValueByCondition[j].ValueSqrSj = block.Var[j];
    return result;
}

// First collects the bunkers and checks the block's shape, then fills in shares and contents, then
// adds the terms. A premix bunker calls this method for its sub-line, so the innermost blocks are
// finished first.
TDispersion::TBlock TDispersion::CalcSjForBlock(const TTechNode* mixer)
{
    TBlock block;
    // Set ahead of the loop so that its early returns carry the code for a malformed line; it is
    // cleared once the shape has proved right.
    block.Code = kBadLine;
    // A mixer over dosing units over bunkers.
    std::vector<TItem> items;
    for (const auto& d : mixer->Children()) {
        if (!IsClass(FSchema, d.get(), ecDozator) || d->Children().empty())
            return block;
        for (const auto& b : d->Children()) {
            if (!IsClass(FSchema, b.get(), ecBunker))
                return block;
            TItem item;
            item.Node = b.get();
            item.Dozator = d.get();
            item.Premix = FSchema.Info(b.get()).ModelID == kPremixBunkerModelID;
            items.push_back(item);
        }
    }
    block.Code = 0;
    for (TItem& item : items) {
        if (item.Premix) {
            const TTechNode* sub = item.Node->FirstChild();
            if (!IsClass(FSchema, sub, ecAmalgamator)) {
                block.Code = kBadLine;
                return block;
            }
            const TBlock subBlock = CalcSjForBlock(sub);
            // A sub-line that cannot be computed leaves its parent without
            // a value too.
            if (subBlock.Code != 0) {
                block.Code = subBlock.Code;
                return block;
            }
            // Percentages in a sub-line are summed unscaled, so its Mi is already a share of the
            // whole recipe. Of its variation just the raw materials' deviation goes up: its
            // dosing, mixing and laboratory terms can stop the parent with a code, but their
            // values stay behind.
            item.Share = subBlock.Mi;
            item.Content = subBlock.Cij;
            item.PremixSd = subBlock.Sd;
        } else {
            if (!item.Node->Children().empty()) {
                block.Code = kBadLine;
                return block;
            }
            if (const TInfBunkerEx* row = RowOf(item.Node)) {
                // 0 stands for no raw material: such a bunker keeps its share but has zero
                // content, and its sources are not looked up.
                item.RawID = row->Schema.RawID > 0 ? row->Schema.RawID : 0;
                item.Share = row->Percent / 100;
            }
            item.Content = item.RawID ? FRcp.RawValue(item.RawID, FQltID) : 0.0;
        }
    }

    // The block's share and content.
    for (const TItem& item : items) {
        block.Mi += item.Share;
        block.Cij += item.Share * item.Content;
    }
    // Turns the sum into the content of the mix itself: shares 0.2 and 0.3 with contents 10 and 20
    // sum to 8, and 8 / 0.5 gives 16.
    block.Cij = block.Cij > 0 ? SafeDiv(block.Cij, block.Mi) : 0.0;

    // Dosing, mixing and the laboratory once a block; the raw materials per condition.
    const TTerm dosing = DosingTerm(mixer, items);
    if (dosing.Code != 0) {
        block.Code = dosing.Code;
        return block;
    }
    const TTerm mixing = MixingTerm(mixer, items);
    if (mixing.Code != 0) {
        block.Code = mixing.Code;
        return block;
    }
    // For example K1 = 0.5, K2 = 0.05 and a value of 20 give 1.5, and 0.1296 * 2.25 = 0.2916.
    const double lab = kLabK2 * std::pow(FMethod->ReproducibilityK1 + FMethod->ReproducibilityK2 * FCj, 2);
    // Both vectors need their full size before the loop, as RawTerm writes its deviation straight
    // into Sd[j].
    block.Sd.assign(FACondition.size(), 0);
    block.Var.assign(FACondition.size(), -1);
    for (size_t j = 0; j < FACondition.size(); ++j) {
        const TTerm raw = RawTerm(items, FACondition[j], j, block.Sd[j]);
        if (raw.Code != 0) {
            block.Code = raw.Code;
            return block;
        }
        block.Var[j] = raw.Value + dosing.Value + mixing.Value + lab;
    }
    return block;
}

// The deviation comes back through s, as a standard deviation and not a variance; the returned
// term carries just a code. An unknown situation leaves s at 0.
TDispersion::TTerm TDispersion::ComponentDeviation(const TItem& item, int situation, double& s)
{
    s = 0;
    switch (situation) {
    case vcTable: {
        if (item.RawID == 0)
            return {};
        const std::optional<double> avg = FSource.AvgQuadratic(item.RawID, FQltID);
        // A raw that carries the nutrient needs its group's spread of it.
        if (!avg) {
            // A missing spread matters only if the raw material brings some of the nutrient into
            // the mix. With zero content or zero share the deviation stays 0 and the calculation
            // goes on.
            if (item.Content != 0 && item.Share != 0)
                return {0, kNoVariationData};
            return {};
        }
        s = *avg;
        return {};
    }
    case vcSupplier:
        s = kLabK * (FMethod->ReproducibilityK1 + FMethod->ReproducibilityK2 * FCj);
        return {};
    case vcAnalysis:
        s = kLabK * (FMethod->ConvergenceK1 + FMethod->ConvergenceK2 * FCj);
        return {};
    case vcRegression:
        // Regression depends on the component's own content, whereas the supplier and analysis
        // cases use the recipe's value FCj.
        s = kLabK * (FMethod->KCer + FMethod->UKCer * item.Content);
        return {};
    default:
        return {};
    }
}

// Weights are shares within the block. Shares 0.3 and 0.1 give weights 0.75 and 0.25; with
// deviations 2 and 4 the variance is 2.25 + 1 = 3.25. The deviation for a parent block is
// sqrt(3.25 / 0.625), about 2.28. A block without bunkers gives -1.
TDispersion::TTerm TDispersion::RawTerm(const std::vector<TItem>& items, int condition, size_t pass, double& sd)
{
    sd = 0;
    if (items.empty())
        return {0, kCannotCompute};
    double total = 0;
    for (const TItem& item : items)
        total += item.Share;
    double r = 0, sumW2 = 0;
    for (const TItem& item : items) {
        double s = 0;
        // The index is the condition's position in FACondition, not its number; the sub-block
        // filled PremixSd from the same list.
        if (item.Premix) {
            // The sub-line enters with its own deviation under the same source.
            s = item.PremixSd[pass];
        } else {
            int situation = condition;
            if (condition == vcReal) {
                const std::optional<int> stored =
                    item.RawID ? FSource.Situation(FRcp.RcpID(), item.RawID, FQltID) : std::nullopt;
                // A component with no stored source, or one outside the range from table data to
                // regression, falls back to table data.
                situation = stored && *stored >= vcTable && *stored <= vcRegression ? *stored : vcTable;
            }
            if (const TTerm t = ComponentDeviation(item, situation, s); t.Code != 0)
                return t;
        }
        const double w = SafeDiv(item.Share, total);
        r += w * w * s * s;
        sumW2 += w * w;
    }
    sd = sumW2 == 0 ? 0 : std::sqrt(r / sumW2);
    return {r, 0};
}

// The items are taken by value because they are sorted here, while the caller goes on using its
// own order.
TDispersion::TTerm TDispersion::DosingTerm(const TTechNode* mixer, std::vector<TItem> items)
{
    // MixingTerm returns the same amount, so a setting of 2 adds 0.02 twice to a block's variance.
    // The equipment models are not consulted in this mode.
    if (FOptions.StaticVariation)
        return {FOptions.StaticVariationPct * 0.01, 0};
    // Leaving at zero weight also protects the division by w * w below.
    const double w = BlockWeight(mixer);
    if (w == 0)
        return {};
    // Grouped by dosing unit in the order of their first bunker, the largest
    // share first within a group (a cumulative scale weighs it first).
    std::vector<const TTechNode*> order;
    for (const TItem& item : items)
        if (std::find(order.begin(), order.end(), item.Dozator) == order.end())
            order.push_back(item.Dozator);
    // Groups are compared by position in `order`, not by pointer, so the result does not depend on
    // addresses. The stable sort keeps equal shares in line order.
    std::stable_sort(items.begin(), items.end(), [&](const TItem& a, const TItem& b) {
        const auto pa = std::find(order.begin(), order.end(), a.Dozator) - order.begin();
        const auto pb = std::find(order.begin(), order.end(), b.Dozator) - order.begin();
        if (pa != pb)
            return pa < pb;
        return a.Share > b.Share;
    });
    // The share already on each dosing unit, filled by DozatorError as the sorted items pass; it
    // starts empty for each block.
    std::map<const TTechNode*, double> weighed;
    double s = 0;
    for (const TItem& item : items) {
        // A bunker with nothing in it is not dosed.
        if (item.Share == 0)
            continue;
        const TTerm h = DozatorError(item, item.Share, w, weighed);
        if (h.Code != 0)
            return h;
        // For example share 0.25, content 20 and FCj 15 give a deviation of -10. A volumetric unit
        // with a batch of 1000 has a squared error of (250 * 0.1)^2 = 625, so the item adds 100 *
        // 625 / 3, which is about 0.021 after the division by w * w.
        const double dev = item.Share * item.Content - FCj;
        s += dev * dev * h.Value / 3;
    }
    return {s / (w * w), 0};
}

// Returns the squared error in units of mass. The first switch picks the relative error e, the
// second decides which mass it applies to.
TDispersion::TTerm TDispersion::DozatorError(const TItem& item, double g, double w,
                                             std::map<const TTechNode*, double>& weighed)
{
    const TTechNode* d = item.Dozator;
    if (!d || !d->Parent())
        return {0, kCannotCompute};
    const TInfEquipment& info = FSchema.Info(d);
    const std::optional<TDozatorModel> model = FSource.Dozator(info.ModelID);
    double e = 0;
    switch (info.TypeEquipment) {
    case dztVolumetric:
        // Smaller shares are dosed less exactly: 0.005 gives 0.3, 0.1 still gives 0.2, and 0.2
        // gives 0.1.
        e = g < 0.01 ? 0.3 : g <= 0.1 ? 0.2 : 0.1;
        break;
    case dztTapeWeight:
        e = 0.04;
        break;
    case dztPortionWeight:
    case dztUniComponent:
    case dztMultiComponent:
    case dztStabilizers:
    case dztLiquid:
        if (!model || model->ErrorProductivity == 0)
            return {0, kCannotCompute};
        e = model->ErrorProductivity * 0.01;
        break;
    default:
        return {0, kCannotCompute};
    }
    const double m = g * w;
    auto sq = [](double x) { return x * x; };
    // The error of a cumulative scale holding `mass`.
    auto scale = [&](double mass) -> TTerm {
        // Below half the maximum the error is held at that of half the maximum. With limits 50 and
        // 1000 and e = 0.01, a mass of 200 gives 5^2 = 25 and 800 gives 8^2 = 64; 1200 gives code
        // 6, and 30 gives zero without a code.
        if (!model || !model->DozMin || !model->DozMax)
            return {0, kCannotCompute};
        const double max = *model->DozMax;
        if (std::trunc(*model->DozMin) <= mass && mass < max * 0.5)
            return {sq(max * 0.5 * e), 0};
        if (max * 0.5 <= mass && mass <= max)
            return {sq(mass * e), 0};
        if (mass > max)
            return {0, kAboveDozatorMax};
        return {};
    };
    switch (info.TypeEquipment) {
    case dztVolumetric:
    case dztPortionWeight:
    case dztTapeWeight:
        return {sq(m * e), 0};
    case dztUniComponent: {
        // Unlike the cumulative scale, the minimum keeps its fraction here, and a mass outside the
        // limits on either side gives -1.
        if (!model || !model->DozMin || !model->DozMax)
            return {0, kCannotCompute};
        const double max = *model->DozMax;
        if (*model->DozMin <= m && m < max * 0.5)
            return {sq(max * 0.5 * e), 0};
        if (max * 0.5 <= m && m <= max)
            return {sq(m * e), 0};
        return {0, kCannotCompute};
    }
    case dztStabilizers: {
        // The error comes from the unit's whole maximum, whatever mass is dosed, so a maximum that
        // truncates to 0 cannot be used.
        if (!model || !model->DozMax || std::trunc(*model->DozMax) == 0)
            return {0, kCannotCompute};
        return {sq(std::trunc(*model->DozMax) * e), 0};
    }
    // Multi-component and liquid units end up here, since unknown types have already left in the
    // first switch.
    default: {
        // Before and after this component on the same scale.
        const auto it = weighed.find(d);
        TTerm before;
        if (it != weighed.end())
            before = scale(w * it->second);
        if (before.Code != 0)
            return before;
        // Must stand between the two readings. With the scale of 50 to 1000 and e = 0.01, a batch
        // of 1000 and shares 0.5 and 0.3, the first item gets 0 + 25 and the second 25 + 64 = 89.
        weighed[d] += g;
        const TTerm after = scale(w * weighed[d]);
        if (after.Code != 0)
            return after;
        return {before.Value + after.Value, 0};
    }
    }
}

TDispersion::TTerm TDispersion::MixingTerm(const TTechNode* mixer, const std::vector<TItem>& items)
{
    if (FOptions.StaticVariation)
        return {FOptions.StaticVariationPct * 0.01, 0};
    if (BlockWeight(mixer) == 0)
        return {};
    const std::optional<TMixerModel> model = FSource.Mixer(FSchema.Info(mixer).ModelID);
    // A uniformity of -1 counts as not given, the same as an absent one.
    if (!model || !model->Uniformity || *model->Uniformity == -1)
        return {0, kCannotCompute};
    double s = 0;
    // Uses the recipe's value for all components, not their own contents. Shares 0.6 and 0.4 with
    // a value of 10 give 52; a uniformity of 0.9 then gives 0.01 * 52 = 0.52.
    for (const TItem& item : items)
        s += item.Share * item.Share * FCj * FCj;
    const double u = 1 - *model->Uniformity;
    return {u * u * s, 0};
}

// After a failure just the code is passed on, without the nutrient or its conditions. A nutrient
// the recipe lacks has no limits, so both come out as -1.
TDispersionByQltIDEx TDispersion::GetDispersionByQltIDEx(int qltID, const TACondition& conditions)
{
    const TDispersionByQltID plain = GetDispersionByQltID(qltID, conditions);
    TDispersionByQltIDEx ex;
    ex.CodeError = plain.CodeError;
    if (plain.CodeError != 0)
        return ex;
    ex.QLTValue = plain.QLTValue;
    const std::optional<TVariationNutrient> nutrient = FRcp.Nutrient(qltID);
    for (const TDispersionValue& v : plain.DispValueByCondition) {
        const TGuaranteedLimits l =
            TGuaranteedLimits::Of(nutrient ? nutrient->QltMin : 0, nutrient ? nutrient->QltMax : 0, v.ValueSqrSj);
        ex.DispValueByConditionEx.push_back({l.Min, l.Max, v});
    }
    return ex;
}

TDispersionList TDispersion::GetDispByAnyQltID(const TACondition& conditions, const TListQltID& list)
{
    TDispersionList result;
    // The full length of the list, set before the loop so that the callback can read it as a
    // total; it does not shrink when the work is stopped.
    FCountQltID = static_cast<int>(list.size());
    for (int qltID : list) {
        // The flag is not reset here: once set, later calls return an empty list until the caller
        // clears it. The callback may set it to end the loop after the current nutrient.
        if (FTerminateWork)
            break;
        result.push_back(GetDispersionByQltID(qltID, conditions));
        if (OnDisprsnCounted)
            OnDisprsnCounted(*this);
    }
    return result;
}

TDispersionList TDispersion::GetDispByMemBalanceQltID(const TACondition& conditions)
{
    return GetDispByAnyQltID(conditions, GetMemListBalanceQltID());
}
