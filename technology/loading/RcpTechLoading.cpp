/*
 * Lays a recipe's raws out over the bunkers of a technology scheme, lets the operator edit that
 * layout and checks it before production. Prepare reads the scheme and must succeed before Fill,
 * which picks saved or default bunker entries; Build then turns the entries into rows. Every edit
 * works on these rows, while the list of raws whose bunkers do not add up to the recipe is kept
 * beside them. Premix percents are summed from their component bunkers, and recalculation regroups
 * the rows by dosing unit. A row index is therefore only a position that may change after an edit,
 * whereas RowID, the bunker number, stays.
 */
#include "technology/loading/RcpTechLoading.h"

#include "core/NumericHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "technology/schema/TechError.h"
#include "technology/schema/TechSchema.h"
#include "technology/schema/TechSchemaText.h"
#include "technology/schema/TechSchemaTree.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The two reserved ids, for an empty bunker and for a premix, are not raws. Any other id passes,
// including a group id that a default entry carries.
bool IsRaw(int rawID) { return rawID != TRcpTechLoading::kEmptyRaw && rawID != TRcpTechLoading::kPremixRaw; }

bool Contains(const TDynArrOfInt& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

} // namespace

// Raws with a zero percent are dropped here, so each one left must find a bunker and counts
// towards the bunker limit in Prepare. The finest rounding among them becomes the common precision
// for remainders: raws with 1 and 3 digits give 3.
TRcpTechLoading::TRcpTechLoading(TTechSchema& schema, std::vector<TLoadRcpRaw> raws)
    : FSchema(schema), FRaws(std::move(raws))
{
    std::erase_if(FRaws, [](const TLoadRcpRaw& r) { return !IsRaw(r.RawID) || r.Percent == 0; });
    for (const TLoadRcpRaw& r : FRaws)
        FMaxRoundDigits = std::max(FMaxRoundDigits, r.RoundDigits);
}

// Returns 0 when ready, the scheme's own error code if it has one, -1 when the bunkers cannot be
// counted, and 1 when the recipe has more raws than there are bunkers outside the premix ones. On
// any result but 0 the lists that Fill depends on are not renewed.
int TRcpTechLoading::Prepare()
{
    FSchema.EnsureLoaded();
    if (FSchema.CodeError() != 0)
        return FSchema.CodeError();
    TCountBunker count;
    if (!FSchema.GetCountBunker(count))
        return -1;
    // Premix bunkers are not counted as places for raws: 12 raws against 11 ordinary bunkers are
    // refused, 11 against 11 pass.
    if (static_cast<int>(FRaws.size()) > count.WithouPremix)
        return 1;
    FDozWithBunkers = FSchema.GetDozatorWithBunkers();
    FAccountCapacity = FSchema.GetListAccountCapacity();
    FDefault = DefaultLoading();
    // The default loading is what tells premix bunkers apart, so it has to be built before this
    // test. The answer decides whether the premix becomes a choice, and thereby whether
    // CheckLoadedRaws demands one.
    FHasPremixBunker = std::any_of(FDefault.begin(), FDefault.end(),
                                   [](const TEntry& e) { return e.Bunker.Schema.RawID == kPremixRaw; });
    FRawList.clear();
    FRawList.push_back({kEmptyRaw, LC("ПУСТОЙ"), 0, 2, {}});
    if (FHasPremixBunker)
        FRawList.push_back({kPremixRaw, LC("ПРЕДСМЕСЬ"), 0, 2, {}});
    FRawList.insert(FRawList.end(), FRaws.begin(), FRaws.end());
    return 0;
}

// Codes 1 and -1 are the ones Prepare sets itself; the rest are passed on to the scheme's error
// texts.
QString TRcpTechLoading::PrepareErrorText(int code)
{
    if (code == 1)
        return LC("Данный рецепт невозможно изготовить в текущей\r\nтехнологической схеме т.к. количество компонентов\r\nв "
                  "рецепте больше количества бункеров в схеме.");
    if (code == -1)
        return LC("В процессе загрузки сырья в бункеры возникла ошибка.");
    return TError::GetErrorMessage(code);
}

// In the scheme a bunker is assigned a raw group, not a certain raw, so an ordinary id is marked
// as a group here. Build later replaces it with a recipe raw belonging to that group.
std::vector<TRcpTechLoading::TEntry> TRcpTechLoading::DefaultLoading() const
{
    std::vector<TEntry> list;
    for (const TInfBunker& b : FSchema.GetListInfBunker()) {
        TEntry e;
        e.Bunker.Schema = b;
        e.IsGroup = IsRaw(b.RawID);
        list.push_back(e);
    }
    return list;
}

// Searches the recipe raws only. The result is null for the empty and premix ids and for a raw
// outside the recipe, and callers use that as the membership test.
const TLoadRcpRaw* TRcpTechLoading::RcpRaw(int rawID) const
{
    for (const TLoadRcpRaw& r : FRaws)
        if (r.RawID == rawID)
            return &r;
    return nullptr;
}

QString TRcpTechLoading::RawName(int rawID) const
{
    for (const TLoadRcpRaw& r : FRawList)
        if (r.RawID == rawID)
            return r.RawName;
    return {};
}

double TRcpTechLoading::RcpPercent(int rawID) const
{
    const TLoadRcpRaw* raw = RcpRaw(rawID);
    return raw ? raw->Percent : 0.0;
}

// An id outside the recipe gets the finest precision in use, so that no difference is rounded away
// for it.
int TRcpTechLoading::RoundDigits(int rawID) const
{
    const TLoadRcpRaw* raw = RcpRaw(rawID);
    return raw ? raw->RoundDigits : FMaxRoundDigits;
}

// Translates a bunker number into the present row position, or -1 when no row has it. Look the
// position up again after anything that reorders the rows.
int TRcpTechLoading::RowOf(int rowID) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].RowID == rowID)
            return static_cast<int>(i);
    return -1;
}

// ------------------------------------------------------------ filling

void TRcpTechLoading::Fill(int readResult, TListInfBunkerEx saved)
{
    // A saved record counts as present even if its text could not be read; whether its content is
    // really in use is told by FByDefault.
    FSavedLoading = readResult != TRcpTechLoadingText::kNoRow;
    FByDefault = true;
    FEntries = FDefault;
    for (TEntry& e : FEntries)
        e.Bunker.Percent = 0;
    FRcpChanged = 0;
    if (FSavedLoading) {
        // The saved raws against the recipe's: a raw that left the recipe
        // leaves its bunker empty.
        TDynArrOfInt distinct;
        // Counted before the blanking below, which would otherwise hide the raws that left the
        // recipe.
        for (const TInfBunkerEx& e : saved)
            if (IsRaw(e.Schema.RawID) && !Contains(distinct, e.Schema.RawID))
                distinct.push_back(e.Schema.RawID);
        const int recipe = static_cast<int>(FRaws.size());
        const int held = static_cast<int>(distinct.size());
        // Only the numbers of different raws are compared: 6 saved against 5 in the recipe gives
        // -1, 4 against 5 gives 1, and equal numbers or an empty saved loading give 0.
        FRcpChanged = held == 0 || held == recipe ? 0 : held > recipe ? -1 : 1;
        for (TInfBunkerEx& e : saved)
            if (IsRaw(e.Schema.RawID) && !RcpRaw(e.Schema.RawID))
                e.Schema.RawID = kEmptyRaw;
        // A saved row stands for the schema's bunker of its number: the
        // loading fits only when every bunker of the schema is there once.
        bool fits = readResult == TRcpTechLoadingText::kRead && saved.size() == FDefault.size();
        // With equal sizes, finding a saved row for every scheme bunker is enough to accept the
        // loading. One bunker without a match drops the whole saved loading, never just a part of
        // it.
        std::vector<TEntry> taken;
        for (const TEntry& d : FDefault) {
            if (!fits)
                break;
            const auto it = std::find_if(saved.begin(), saved.end(), [&](const TInfBunkerEx& s) {
                return s.Schema.NumBunker == d.Bunker.Schema.NumBunker;
            });
            if (it == saved.end()) {
                fits = false;
                break;
            }
            TEntry e;
            e.Bunker = *it;
            // Whether a bunker is an account capacity is a property of the scheme, so the scheme's
            // value replaces the saved one.
            e.Bunker.Schema.AccountCapacity = d.Bunker.Schema.AccountCapacity;
            // The schema decides which bunkers are premix bunkers.
            if (d.Bunker.Schema.RawID == kPremixRaw)
                e.Bunker.Schema.RawID = kPremixRaw;
            else if (e.Bunker.Schema.RawID == kPremixRaw)
                e.Bunker.Schema.RawID = kEmptyRaw;
            taken.push_back(e);
        }
        if (fits) {
            // In the saved order.
            std::vector<TEntry> ordered;
            for (const TInfBunkerEx& s : saved)
                for (const TEntry& e : taken)
                    if (e.Bunker.Schema.NumBunker == s.Schema.NumBunker) {
                        ordered.push_back(e);
                        break;
                    }
            FEntries = std::move(ordered);
            FByDefault = false;
        }
    }
    FSaved = std::move(saved);
    Build();
}

// Goes back to the scheme's own groups and distributes the recipe afresh, discarding edits.
// Returns false and changes nothing if there is no default loading to return to.
bool TRcpTechLoading::Reset()
{
    if (FDefault.empty())
        return false;
    FEntries = FDefault;
    FByDefault = true;
    Build();
    return true;
}

// Entries take the order in which the dosing units list their bunkers. A bunker listed by two
// units is taken once, at its first place, and one listed by none falls out. If nothing matches at
// all, the entries stay as they were rather than becoming empty.
void TRcpTechLoading::OrderBunkersByDozator()
{
    std::vector<TEntry> ordered;
    for (const TBunkersByDozator& d : FDozWithBunkers)
        for (const TInfBunker& b : d.Bunkers) {
            const auto it = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) {
                return e.Bunker.Schema.NumBunker == b.NumBunker;
            });
            const bool listed = std::any_of(ordered.begin(), ordered.end(), [&](const TEntry& e) {
                return e.Bunker.Schema.NumBunker == b.NumBunker;
            });
            if (it != FEntries.end() && !listed)
                ordered.push_back(*it);
        }
    if (!ordered.empty())
        FEntries = std::move(ordered);
}

// A group and a raw that happen to share an id are counted apart, because they are filled by
// different rules. Empty and premix entries give 0, so Build never tries to split them.
int TRcpTechLoading::CountIdentical(const TEntry& entry) const
{
    const int id = entry.Bunker.Schema.RawID;
    if (!IsRaw(id))
        return 0;
    return static_cast<int>(std::count_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) {
        return e.Bunker.Schema.RawID == id && e.IsGroup == entry.IsGroup;
    }));
}

// The raw's groups are tried in their stored order, and the first one assigned to some bunker
// wins. With groups 7, 3 and bunkers set for 3 only, the result is 3; 0 means that no bunker is
// meant for this raw.
int TRcpTechLoading::NearestLoadedGroup(const TLoadRcpRaw& raw) const
{
    for (int group : raw.Groups)
        for (const TEntry& e : FEntries)
            if (e.IsGroup && e.Bunker.Schema.RawID == group)
                return group;
    return 0;
}

// Hands out the raws of a group one after another, remembering them in placed. When all are
// placed, the last one is repeated so that the spare bunker shares it: raws 11 and 12 in a group
// with three bunkers give 11, 12, 12. A group that no raw belongs to gives 0.
int TRcpTechLoading::GetRawIDFromBunker(int groupID, std::vector<int>& placed) const
{
    if (groupID == 0)
        return 0;
    int last = 0;
    for (const TLoadRcpRaw& raw : FRaws) {
        if (NearestLoadedGroup(raw) != groupID)
            continue;
        last = raw.RawID;
        if (!Contains(placed, raw.RawID)) {
            placed.push_back(raw.RawID);
            return raw.RawID;
        }
    }
    return last;
}

// Rebuilds the rows from the entries, discarding the old ones. Percents are assigned while rows
// are being appended, so each sum covers only the bunkers handled so far; the order of the entries
// thus decides which bunker gets the recipe percent.
void TRcpTechLoading::Build()
{
    OrderBunkersByDozator();
    FBugRcpPercent.clear();
    // The same raw or group in two bunkers marks the loading as divided. For a saved loading this
    // makes the stored percents count, and it lets CheckLoadedRaws accept one raw in several
    // bunkers.
    for (size_t i = 0; i < FEntries.size() && !FDuplicates; ++i)
        for (size_t j = i + 1; j < FEntries.size(); ++j)
            if (IsRaw(FEntries[i].Bunker.Schema.RawID) &&
                FEntries[i].Bunker.Schema.RawID == FEntries[j].Bunker.Schema.RawID) {
                FDuplicates = true;
                break;
            }
    FRows.clear();
    std::vector<int> placed;
    for (const TEntry& entry : FEntries) {
        const TInfBunkerEx& b = entry.Bunker;
        TLoadingRow row;
        row.RowID = b.Schema.NumBunker;
        int id = b.Schema.RawID;
        // A bunker with a definite raw records it as placed too, so a later group bunker is
        // offered the raws still left before this one is repeated.
        if (IsRaw(id) && entry.IsGroup)
            id = GetRawIDFromBunker(id, placed);
        else if (IsRaw(id) && !Contains(placed, id))
            placed.push_back(id);
        row.RawID = id;
        row.NumBunker = Format(b.Schema.AccountCapacity || Contains(FAccountCapacity, row.RowID)
                                   ? LC("Бункер (расходная емкость) №%d")
                                   : LC("Бункер №%d"),
                               {row.RowID});
        FRows.push_back(row);
        const int r = static_cast<int>(FRows.size()) - 1;
        // A saved division between several bunkers cannot be derived from the recipe, so its
        // percents are taken as stored and only compared with the recipe.
        if (!FByDefault && FDuplicates) {
            FRows[r].RawPercent = b.Percent;
            FRows[r].PlaceFenceRaw = b.PlaceFenceRaw;
            SetBugRcpPercent(id, SumOf(id));
            ChangeShredded(r);
        } else if (id == kEmptyRaw) {
            FRows[r].RawPercent = 0.0;
            ChangeShredded(r);
        } else if (CountIdentical(entry) < 2) {
            FRows[r].RawPercent = RcpPercent(id);
            SetBugRcpPercent(id, SumOf(id));
            ChangeShredded(r);
        } else {
            // Here -1 stands for no typed value, so the result is what the recipe leaves over
            // after the other rows. For 30% over two bunkers the first receives 30 and the second
            // 30 - 30 = 0, ready to be divided by hand.
            const double rest = ModifyRawPercent(r, id, -1);
            FRows[r].RawPercent = rest < 0 ? 0.0 : rest;
            DrawByInputError(id, -1);
            ChangeShredded(r);
        }
    }
    // Premix sums come first because the cycle shares, weights and sorting in the next call use
    // them.
    LoadPercentForPremixs();
    RecalcCycleAndOrder();
}

// Looks from the recipe's side, so a raw that lies in no bunker has a sum of 0 and is normally
// reported as well. The common finest precision is used here, not the raw's own.
bool TRcpTechLoading::HasPercentMismatch() const
{
    for (const TLoadRcpRaw& raw : FRaws)
        if (RoundToDigits(SumOf(raw.RawID), FMaxRoundDigits) != RoundToDigits(raw.Percent, FMaxRoundDigits))
            return true;
    return false;
}

// ------------------------------------------------------------ percents

double TRcpTechLoading::SumOf(int rawID, int exceptRow) const
{
    double sum = 0;
    for (size_t i = 0; i < FRows.size(); ++i)
        if (static_cast<int>(i) != exceptRow && FRows[i].RawID == rawID && FRows[i].RawPercent)
            sum += *FRows[i].RawPercent;
    return sum;
}

// Returns what the recipe still allows after the other rows and the given value; -1 means that the
// limit is exceeded, or that the raw is the empty one. With 30 in the recipe and 20 elsewhere, a
// value of 10 leaves 0, while 12 would leave -2 and gives -1. The test is made on the rounded
// remainder, so floating-point dust does not refuse an exact fit.
double TRcpTechLoading::ModifyRawPercent(int row, int rawID, double value) const
{
    if (rawID == kEmptyRaw)
        return -1;
    double remaining = RcpPercent(rawID) - SumOf(rawID, row);
    if (value != -1)
        remaining -= value;
    return RoundToDigits(remaining, FMaxRoundDigits) < 0 ? -1 : remaining;
}

bool TRcpTechLoading::IsBug(int rawID) const { return Contains(FBugRcpPercent, rawID); }

// Keeps the list of mismatched raws free of repeats: a raw enters once when its sum differs from
// the recipe at its own precision, and leaves as soon as they agree.
void TRcpTechLoading::SetBugRcpPercent(int rawID, double sum)
{
    if (!IsRaw(rawID))
        return;
    const int digits = RoundDigits(rawID);
    if (RoundToDigits(RcpPercent(rawID), digits) == RoundToDigits(sum, digits))
        std::erase(FBugRcpPercent, rawID);
    else if (!IsBug(rawID))
        FBugRcpPercent.push_back(rawID);
}

// The value is the remainder after an input; one that rounds to 0 means the recipe is met and
// clears the mark at once. With -1 there is no such value, and the mark is worked out from the sum
// over the rows.
void TRcpTechLoading::DrawByInputError(int rawID, double value)
{
    if (!IsRaw(rawID))
        return;
    if (value != -1 && RoundToDigits(value, RoundDigits(rawID)) == 0)
        std::erase(FBugRcpPercent, rawID);
    else
        SetBugRcpPercent(rawID, SumOf(rawID));
}

// The setting is looked up by bunker number, since rows and entries may be in different orders. A
// bunker without a raw has no value at all, which is what makes SetShredded refuse it.
void TRcpTechLoading::ChangeShredded(int row)
{
    TLoadingRow& r = FRows[static_cast<size_t>(row)];
    if (!IsRaw(r.RawID)) {
        r.Shredded.reset();
        return;
    }
    for (const TEntry& e : FEntries)
        if (e.Bunker.Schema.NumBunker == r.RowID) {
            r.Shredded = e.Bunker.Schema.Shredded;
            return;
        }
}

// The number alone does not settle the match; the node must also be a bunker. Null means that no
// bunker of the tree has this number.
const TTechNode* TRcpTechLoading::BunkerNode(int number) const
{
    const TTechTree& tree = FSchema.SchemaAsTreeView();
    for (const TTechNode* node = tree.First(); node; node = TTechTree::Next(node))
        if (node->Number() == number && FSchema.Info(node).ClassEquipment == ecBunker)
            return node;
    return nullptr;
}

TDynArrOfInt TRcpTechLoading::PremixChildren(int row) const
{
    TDynArrOfInt list;
    if (row < 0 || row >= static_cast<int>(FRows.size()) || FRows[static_cast<size_t>(row)].RawID != kPremixRaw)
        return list;
    FSchema.GetChildBunkerByPremix(BunkerNode(FRows[static_cast<size_t>(row)].RowID), list);
    return list;
}

// Finds the premixes whose percent may be typed in. The walk remembers the latest premix bunker,
// and a dosing unit met after it with a non-zero Dilute parameter makes that premix editable, so
// the result depends on the order of the tree. The sums are entered as 0 here and filled by
// LoadPercentForPremixs.
void TRcpTechLoading::GetListEditedPremix()
{
    FEditedPremix.clear();
    const TTechTree& tree = FSchema.SchemaAsTreeView();
    int lastPremix = 0;
    for (const TTechNode* node = tree.First(); node; node = TTechTree::Next(node)) {
        const TInfEquipment& info = FSchema.Info(node);
        if (info.ClassEquipment == ecBunker && info.ModelID == kPremixBunkerModelID)
            lastPremix = node->Number();
        if (info.ClassEquipment != ecDozator || lastPremix == 0)
            continue;
        bool ok = false;
        const int dilute = TTechSchemaText::GetParamValueByName(QStringLiteral("Dilute"), info.Params).toInt(&ok);
        if (ok && dilute != 0 &&
            std::none_of(FEditedPremix.begin(), FEditedPremix.end(), [&](const auto& p) { return p.first == lastPremix; }))
            FEditedPremix.emplace_back(lastPremix, 0.0);
    }
}

// Has to follow every change of a component's percent, or the premix and the lower limit checked
// in SetPercent would be out of date. Components of 10 and 15.5 give the premix 25.5. Editable
// premixes without a row drop out of the list.
void TRcpTechLoading::LoadPercentForPremixs()
{
    GetListEditedPremix();
    std::vector<std::pair<int, double>> edited;
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (FRows[i].RawID != kPremixRaw)
            continue;
        // Always the sum of its components now, whatever was stored before.
        double sum = 0;
        for (int child : PremixChildren(static_cast<int>(i))) {
            const int r = RowOf(child);
            if (r >= 0 && FRows[static_cast<size_t>(r)].RawPercent)
                sum += *FRows[static_cast<size_t>(r)].RawPercent;
        }
        FRows[i].RawPercent = sum;
        for (const auto& p : FEditedPremix)
            if (p.first == FRows[i].RowID)
                edited.emplace_back(p.first, sum);
    }
    FEditedPremix = std::move(edited);
}

bool TRcpTechLoading::IsEditedPremix(int rowID, double* sum) const
{
    for (const auto& p : FEditedPremix)
        if (p.first == rowID) {
            if (sum)
                *sum = p.second;
            return true;
        }
    return false;
}

// Gives the bunker's part of one cycle. Where the scheme's IsPremix holds for the bunker, this is
// its share of all that its dosing unit weighs: 10 in a unit totalling 40 is 25%. For other
// bunkers the recipe percent is already the share.
double TRcpTechLoading::BunkerCyclePercent(int row)
{
    const TLoadingRow& r = FRows[static_cast<size_t>(row)];
    const double own = r.RawPercent.value_or(0);
    if (!FSchema.IsPremix(r.RowID))
        return own;
    double total = 0;
    bool found = false;
    for (const TBunkersByDozator& d : FDozWithBunkers) {
        if (std::none_of(d.Bunkers.begin(), d.Bunkers.end(), [&](const TInfBunker& b) { return b.NumBunker == r.RowID; }))
            continue;
        found = true;
        // The total starts anew for each unit, so if several list the bunker, the last one counts
        // and their contents are not added together.
        total = 0;
        for (const TInfBunker& b : d.Bunkers) {
            const int i = RowOf(b.NumBunker);
            if (i >= 0)
                total += FRows[static_cast<size_t>(i)].RawPercent.value_or(0);
        }
    }
    // A dosing unit that doses nothing yet has no shares.
    return !found || total == 0 ? 0.0 : 100.0 * own / total;
}

// Computes shares and weights, then rebuilds the rows as one block per dosing unit. This cancels
// moves made by hand, may change every row index, and drops rows whose bunker belongs to no unit.
void TRcpTechLoading::RecalcCycleAndOrder()
{
    for (size_t i = 0; i < FRows.size(); ++i) {
        const double cycle = BunkerCyclePercent(static_cast<int>(i));
        // A share of 25% with a mixer capacity of 500 gives a weight of 125. The unrounded share
        // is used, so rounding the displayed percent does not affect the weight.
        const double weight = cycle / 100.0 * FSchema.GetCapacityMixerByBunker(FRows[i].RowID);
        const int digits = RcpRaw(FRows[i].RawID) ? RcpRaw(FRows[i].RawID)->RoundDigits : 2;
        FRows[i].PercentCycle = RoundToDigits(cycle, digits);
        FRows[i].WeightCycle = RoundToDigits(weight, digits);
    }
    std::vector<TLoadingRow> rows;
    for (const TBunkersByDozator& d : FDozWithBunkers) {
        std::vector<TLoadingRow> block;
        for (const TInfBunker& b : d.Bunkers) {
            const int i = RowOf(b.NumBunker);
            // A bunker shared by two units is shown in the first unit's block only, which keeps
            // bunker numbers unique among the rows.
            const bool taken = std::any_of(rows.begin(), rows.end(), [&](const TLoadingRow& r) { return r.RowID == b.NumBunker; });
            if (i >= 0 && !taken) {
                block.push_back(FRows[static_cast<size_t>(i)]);
                block.back().FlagBunkerBlock = 0;
            }
        }
        if (block.empty())
            continue;
        // Heaviest first; the stable sort leaves equal weights in the unit's own order, so
        // repeated recalculation does not shuffle them.
        std::stable_sort(block.begin(), block.end(),
                         [](const TLoadingRow& a, const TLoadingRow& b) { return a.WeightCycle > b.WeightCycle; });
        // The marks bound the moves: 1 stops a move up and -1 a move down. In a block of one row
        // the second assignment wins and leaves -1.
        block.front().FlagBunkerBlock = 1;
        block.back().FlagBunkerBlock = -1;
        int order = 0;
        // An empty bunker does not advance the count and repeats the number before it: raw, raw,
        // empty gives 1, 2, 2.
        for (TLoadingRow& r : block) {
            if (r.RawID != kEmptyRaw)
                ++order;
            r.OrderLoading = order;
        }
        rows.insert(rows.end(), block.begin(), block.end());
    }
    FRows = std::move(rows);
}

// ------------------------------------------------------------ editing

void TRcpTechLoading::ApplyRaw(int row, int rawID)
{
    TLoadingRow& r = FRows[static_cast<size_t>(row)];
    r.RawID = rawID;
    if (rawID == kPremixRaw)
        return;
    const double rest = ModifyRawPercent(row, rawID, -1);
    r.RawPercent = rest == -1 ? 0.0 : rest;
    LoadPercentForPremixs();
    DrawByInputError(rawID, *FRows[static_cast<size_t>(row)].RawPercent);
    // The change can affect the balance of a raw in other bunkers too, so the marks of all rows
    // are renewed from their sums.
    for (const TLoadingRow& other : FRows)
        DrawByInputError(other.RawID, -1);
    ChangeShredded(row);
}

void TRcpTechLoading::SetRaw(int row, int rawID)
{
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    // A premix bunker stays one; no ordinary bunker becomes one.
    const int old = FRows[static_cast<size_t>(row)].RawID;
    if (old == kPremixRaw || rawID == kPremixRaw)
        return;
    if (rawID != kEmptyRaw && !RcpRaw(rawID))
        return;
    ApplyRaw(row, rawID);
    // The replaced raw may now be in no row at all, where the loop in ApplyRaw does not reach it,
    // so its mark is renewed separately.
    if (old != kEmptyRaw)
        SetBugRcpPercent(old, SumOf(old));
    if (FAutoOrder)
        RecalcCycleAndOrder();
}

TRcpTechLoading::TPercentOutcome TRcpTechLoading::SetPercentText(int row, const QString& text)
{
    double value = 0;
    if (!TryStrToFloat(text.trimmed(), value) || !std::isfinite(value))
        return poNotANumber;
    return SetPercent(row, value);
}

// Stores a typed percent or tells why it is refused; a refusal leaves every row unchanged. An
// ordinary raw may take up to what the recipe leaves. An editable premix can grow only by taking
// wheat from a bunker outside it, because its percent is always the sum of its components.
TRcpTechLoading::TPercentOutcome TRcpTechLoading::SetPercent(int row, double value)
{
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return poNoRaw;
    if (!std::isfinite(value) || value < 0)
        return poNotANumber;
    TLoadingRow& r = FRows[static_cast<size_t>(row)];
    const double before = r.RawPercent.value_or(0);
    TPercentOutcome outcome = poStored;
    double sum = 0;
    if (r.RawID == kPremixRaw && IsEditedPremix(r.RowID, &sum)) {
        const double typed = RoundToDigits(value, 2);
        if (typed < RoundToDigits(sum, 2))
            return poBelowComponents;
        // Raising a premix from 20 to 25 moves 5 from an outside wheat bunker into a wheat bunker
        // of the premix; the summing afterwards brings the premix itself to 25.
        const int moved = MoveWheatToPremix(r.RowID, before, typed);
        if (moved == 1)
            return poNoWheatInPremix;
        if (moved == -1)
            return poNotEnoughWheat;
        LoadPercentForPremixs();
    } else if (r.RawID == kEmptyRaw) {
        return poNoRaw;
    } else if (r.RawID == kPremixRaw) {
        return poPremixAutomatic;
    } else {
        const double rest = ModifyRawPercent(row, r.RawID, value);
        if (rest == -1)
            return poAboveRecipe;
        r.RawPercent = value;
        LoadPercentForPremixs();
        DrawByInputError(r.RawID, rest);
    }
    const int now = RowOf(FRows[static_cast<size_t>(row)].RowID);
    // An unchanged percent skips the recalculation, which would otherwise undo an order the
    // operator has set by hand.
    if (FAutoOrder && now >= 0 && FRows[static_cast<size_t>(now)].RawPercent.value_or(0) != before)
        RecalcCycleAndOrder();
    return outcome;
}

// Call it with the same row index right after the refusal: nothing has moved, so the raw's name
// and the component sum still belong to that row.
QString TRcpTechLoading::PercentOutcomeText(int row, TPercentOutcome outcome, double) const
{
    const QString name = row >= 0 && row < static_cast<int>(FRows.size()) ? RawName(FRows[static_cast<size_t>(row)].RawID)
                                                                          : QString();
    double sum = 0;
    switch (outcome) {
    case poStored:
        return {};
    case poNotANumber:
        return LC("Неверный ввод данных.");
    case poNoRaw:
        return LC("Выберите вид сырья перед тем как\r\nуказывать его процент ввода.");
    case poPremixAutomatic:
        return LC("Для данной предсмеси её процент ввода формируется автоматически.");
    case poAboveRecipe:
        return Format(LC("Процент ввода компонента \r\n\"%s\" \r\nпревосходит значение указанное в рецепте."), {name});
    case poBelowComponents:
        if (row >= 0 && row < static_cast<int>(FRows.size()))
            IsEditedPremix(FRows[static_cast<size_t>(row)].RowID, &sum);
        return Format(LC("Процент ввода предсмеси нельзя задать меньше\r\nсуммарного значения её компонентов равного %g%%."),
                      {sum});
    case poNoWheatInPremix:
        return LC("Невозможно увеличить %-ввода предсмеси так как в\r\nблоке \"Сделать вручную\" нет ни одного "
                  "бункера\r\nс дробленной пшеницей.");
    case poNotEnoughWheat:
        return LC("Недостаточно дробленой пшеницы, чтобы\r\nувеличить процент ввода предсмеси.");
    }
    return {};
}

// Wheat is recognised by the raw's recipe name, in any letter case, so the result depends on how
// the raw is named.
bool TRcpTechLoading::IsShreddedWheat(const TLoadingRow& row) const
{
    return IsRaw(row.RawID) && row.Shredded.value_or(0) == 0 &&
           RawName(row.RawID).toUpper().contains(QStringLiteral("ПШЕНИЦА"));
}

// Returns 0 when moved, 1 when the premix has no suitable wheat bunker, and -1 when no bunker
// outside it can give the amount. Both sides are found before anything is changed, so a failure
// leaves the percents as they were.
int TRcpTechLoading::MoveWheatToPremix(int premix, double oldValue, double newValue)
{
    const double delta = newValue - oldValue;
    TDynArrOfInt children;
    FSchema.GetChildBunkerByPremix(premix, children);
    const auto wheatChild = std::find_if(children.begin(), children.end(), [&](int bunker) {
        const int r = RowOf(bunker);
        return r >= 0 && IsShreddedWheat(FRows[static_cast<size_t>(r)]);
    });
    if (wheatChild == children.end())
        return 1;
    // One giver must cover the whole amount: two bunkers with 3 each cannot supply 5. The premix's
    // own bunkers are passed over, since moving wheat among them would not raise its sum.
    for (TLoadingRow& giver : FRows) {
        if (!IsShreddedWheat(giver) || Contains(children, giver.RowID) || giver.RawPercent.value_or(0) - delta < 0)
            continue;
        giver.RawPercent = RoundToDigits(giver.RawPercent.value_or(0) - delta, 2);
        DrawByInputError(giver.RawID, -1);
        TLoadingRow& taker = FRows[static_cast<size_t>(RowOf(*wheatChild))];
        taker.RawPercent = RoundToDigits(taker.RawPercent.value_or(0) + delta, 2);
        DrawByInputError(taker.RawID, -1);
        return 0;
    }
    return -1;
}

// Works only on rows that already have a setting, that is, those with a raw. Any non-zero value is
// stored as 1.
bool TRcpTechLoading::SetShredded(int row, int value)
{
    if (row < 0 || row >= static_cast<int>(FRows.size()) || !FRows[static_cast<size_t>(row)].Shredded)
        return false;
    FRows[static_cast<size_t>(row)].Shredded = value ? 1 : 0;
    return true;
}

void TRcpTechLoading::SetPlace(int row, const QString& place)
{
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    // The loading text has no escapes: its delimiters and line ends cannot
    // stand in a place of intake.
    QString clean = place;
    for (QChar c : QStringLiteral("{}\\/()[]<>\r\n"))
        clean.remove(c);
    // Cut to 12 characters after the cleaning, so removed characters do not use up the length.
    FRows[static_cast<size_t>(row)].PlaceFenceRaw = clean.left(12);
}

// A snapshot of the row for MoveRecordLine, which compares the bunker number with the position
// again and so rejects a snapshot taken before the rows were reordered.
TRecordLine TRcpTechLoading::LineOf(int row) const
{
    TRecordLine line;
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return line;
    const TLoadingRow& r = FRows[static_cast<size_t>(row)];
    line.RecNo = row;
    line.RowID = r.RowID;
    line.OrderLoading = r.OrderLoading;
    line.Flag = r.FlagBunkerBlock;
    return line;
}

// Swaps a row with its neighbour inside the block of its dosing unit. The percents and weights go
// with the rows, and nothing is recalculated, as the sorting would put the rows back.
bool TRcpTechLoading::MoveRecordLine(bool up, const TRecordLine& line)
{
    const int row = line.RecNo;
    if (row < 0 || row >= static_cast<int>(FRows.size()) || FRows[static_cast<size_t>(row)].RowID != line.RowID)
        return false;
    const auto unit = std::find_if(FDozWithBunkers.begin(), FDozWithBunkers.end(), [&](const TBunkersByDozator& d) {
        return std::any_of(d.Bunkers.begin(), d.Bunkers.end(), [&](const TInfBunker& b) { return b.NumBunker == line.RowID; });
    });
    // A unit with a single bunker has nothing to swap with. Its row carries only the -1 mark, so
    // the mark test below would not stop it from moving up into the block above.
    if (unit == FDozWithBunkers.end() || unit->Bunkers.size() < 2)
        return false;
    const int step = up ? 1 : -1;
    if (step == line.Flag)
        return false;
    const int target = up ? row - 1 : row + 1;
    if (target < 0 || target >= static_cast<int>(FRows.size()))
        return false;
    TLoadingRow& moved = FRows[static_cast<size_t>(row)];
    TLoadingRow& other = FRows[static_cast<size_t>(target)];
    std::swap(moved, other);
    // The numbers and the block's marks stay with the places.
    std::swap(FRows[static_cast<size_t>(row)].OrderLoading, FRows[static_cast<size_t>(target)].OrderLoading);
    std::swap(FRows[static_cast<size_t>(row)].FlagBunkerBlock, FRows[static_cast<size_t>(target)].FlagBunkerBlock);
    return true;
}

bool TRcpTechLoading::MoveRow(int row, bool up) { return MoveRecordLine(up, LineOf(row)); }

// Gives up an order set by hand: the recalculation sorts each unit's block by weight again.
void TRcpTechLoading::SortByDozator()
{
    std::vector<TLoadingRow> rows;
    for (const TEntry& e : FEntries) {
        const int i = RowOf(e.Bunker.Schema.NumBunker);
        if (i >= 0)
            rows.push_back(FRows[static_cast<size_t>(i)]);
    }
    FRows = std::move(rows);
    RecalcCycleAndOrder();
}

// Redistributes each mismatched raw row by row, giving every bunker what the recipe leaves after
// the others. For 30 in the recipe and rows of 20 and 15, the first becomes 30 - 15 = 15 and the
// second stays 15; rows of 40 and 40 become 0 and 30.
void TRcpTechLoading::CorrectRcpPercent()
{
    if (FBugRcpPercent.empty())
        return;
    // A copy is needed, because ApplyRaw removes raws from the list during the loop and later rows
    // of the same raw would then be skipped.
    const TDynArrOfInt bugs = FBugRcpPercent;
    for (size_t i = 0; i < FRows.size(); ++i)
        if (Contains(bugs, FRows[i].RawID)) {
            FRows[i].RawPercent.reset();
            ApplyRaw(static_cast<int>(i), FRows[i].RawID);
        }
    RecalcCycleAndOrder();
}

// Lists the raw ids offered for a row. An empty bunker, an invalid row, or dosing units without
// any allowed groups leave the choice unrestricted. Otherwise allowed is called for each unit that
// lists the bunker, so it must hold a callable function, and the groups of these units are joined.
std::vector<int> TRcpTechLoading::RawsForBunker(int row, const std::function<TDynArrOfInt(int modelID)>& allowed) const
{
    std::vector<int> all;
    for (const TLoadRcpRaw& r : FRawList)
        all.push_back(r.RawID);
    if (row < 0 || row >= static_cast<int>(FRows.size()) || FRows[static_cast<size_t>(row)].RawID == kEmptyRaw)
        return all;
    const int bunker = FRows[static_cast<size_t>(row)].RowID;
    TDynArrOfInt groups;
    for (const TBunkersByDozator& d : FDozWithBunkers)
        if (std::any_of(d.Bunkers.begin(), d.Bunkers.end(), [&](const TInfBunker& b) { return b.NumBunker == bunker; }))
            for (int g : allowed(d.Dozator.ModelID))
                groups.push_back(g);
    if (groups.empty())
        return all;
    // A raw passes by its own group or one of its parents; the empty choice
    // stays, so that a bunker can always be emptied.
    std::vector<int> result{kEmptyRaw};
    for (const TLoadRcpRaw& r : FRaws)
        if (std::any_of(r.Groups.begin(), r.Groups.end(), [&](int g) { return Contains(groups, g); }))
            result.push_back(r.RawID);
    return result;
}

// ------------------------------------------------------------ checks

TLoadingCheck TRcpTechLoading::CheckRawPercentSums() const
{
    for (const TLoadingRow& row : FRows) {
        if (!IsRaw(row.RawID))
            continue;
        const int digits = RoundDigits(row.RawID);
        const double sum = SumOf(row.RawID);
        const double recipe = RcpPercent(row.RawID);
        if (RoundToDigits(sum, digits) != RoundToDigits(recipe, digits))
            return {-1,
                    Format(LC("Общий процент ввода компонента \r\n\"%s\" \r\nдолжен быть равен значению указанному в "
                              "рецепте. \r\nИсправьте введенный вами процент (%s%%) \r\nна процент указанный в рецепте "
                              "(%s%%)."),
                           {RawName(row.RawID), FloatToStr(sum), FloatToStr(recipe)}),
                    row.RowID};
    }
    return {};
}

// The list walked includes the premix when the scheme has a bunker for it, so a premix is required
// then as well. A raw in several bunkers is an error only if the loading was not built as a
// divided one, and it is reported ahead of raws without a bunker.
TLoadingCheck TRcpTechLoading::CheckLoadedRaws() const
{
    QStringList missing, excess;
    for (const TLoadRcpRaw& raw : FRawList) {
        if (raw.RawID == kEmptyRaw)
            continue;
        const auto k = std::count_if(FRows.begin(), FRows.end(), [&](const TLoadingRow& r) { return r.RawID == raw.RawID; });
        if (k < 1)
            missing << raw.RawName;
        else if (k > 1)
            excess << raw.RawName;
    }
    if (!excess.isEmpty() && !FDuplicates)
        return {-1,
                Format(LC("Компоненты рецепта: \"%s\" засыпаны в бункер в избытке. Пожалуйста, осуществите загрузку "
                          "каждого вида компонента ровно столько раз сколько он встречается в рецепте."),
                       {excess.join(QStringLiteral(", "))}),
                0};
    if (!missing.isEmpty())
        return {-1,
                Format(LC("Компоненты рецепта: \"%s\" не засыпаны в бункер. Пожалуйста, осуществите загрузку "
                          "перечисленных компонентов."),
                       {missing.join(QStringLiteral(", "))}),
                0};
    return {};
}

// Converts percents to masses for one batch of the main mixer and compares them with the limits of
// each dosing unit's model. Units whose model has no limits given are skipped, and a limit of 0 or
// less is not applied. The bunker where a limit is broken is returned with the error.
TLoadingCheck TRcpTechLoading::CheckDosing(const std::map<int, TDozatorLimits>& limits)
{
    const double batch = MainMixerCapacity();
    if (batch <= 0)
        return {-1, TError::GetErrorMessage(-1), 0};
    // The upper limits first: a mass above one cannot be dosed at all.
    for (int pass = 0; pass < 2; ++pass)
        for (const TBunkersByDozator& d : FDozWithBunkers) {
            const auto it = limits.find(d.Dozator.ModelID);
            if (it == limits.end())
                continue;
            const TDozatorLimits lim = it->second;
            // The weighers that add up their components.
            const bool cumulative = d.Dozator.EquipmentID == 5 || d.Dozator.EquipmentID == 8;
            double running = 0;
            bool first = true;
            for (const TInfBunker& b : d.Bunkers) {
                const int r = RowOf(b.NumBunker);
                if (r < 0)
                    continue;
                const double mass = batch * FRows[static_cast<size_t>(r)].RawPercent.value_or(0) / 100.0;
                if (mass == 0)
                    continue;
                running += mass;
                // With a batch of 1000 and percents of 30 and 25, a cumulative weigher reads 300
                // and then 550, so a maximum of 500 is exceeded at the second bunker; weighed
                // separately, 300 and 250 would pass. Rounding keeps summation noise from breaking
                // an exact limit.
                const double dosed = RoundToDigits(cumulative ? running : mass, 6);
                if (pass == 0 && lim.Max > 0 && dosed > lim.Max)
                    return {-6, TError::GetErrorMessage(6), b.NumBunker};
                // Only the first non-empty bunker of a unit is held against the minimum. On a
                // cumulative weigher its reading is the lowest, as later ones only add to it.
                if (pass == 1 && first && lim.Min > 0 && dosed < lim.Min)
                    return {9, TError::GetErrorMessage(9), b.NumBunker};
                first = false;
            }
        }
    return {};
}

// The checks run from recipe sums to bunkers to masses and stop at the first error, so the dosing
// limits are tested only on a loading that matches the recipe.
TLoadingCheck TRcpTechLoading::Check(const std::map<int, TDozatorLimits>& limits)
{
    TLoadingCheck check = CheckRawPercentSums();
    if (check.Code == 0)
        check = CheckLoadedRaws();
    if (check.Code == 0)
        check = CheckDosing(limits);
    return check;
}

std::vector<TLoadingGridRow> TRcpTechLoading::GridRows() const
{
    std::vector<TLoadingGridRow> rows;
    for (const TLoadingRow& r : FRows)
        rows.push_back({r.RowID, r.RawID, r.Shredded, r.PlaceFenceRaw, r.RawPercent});
    return rows;
}

// The first node of the scheme tree stands for the main mixer. An empty tree gives 0, which
// CheckDosing turns into an error.
double TRcpTechLoading::MainMixerCapacity()
{
    const TTechTree& tree = FSchema.SchemaAsTreeView();
    return tree.First() ? FSchema.GetCapacityMixerByMixer(tree.First()) : 0.0;
}

// Rounds up to whole batches: 2.5 tonnes with a capacity of 1000 kg need 3 cycles, and 2 tonnes
// with 500 kg exactly 4. Zero production gives 0; negative or non-finite production, or a capacity
// that is not positive, gives -1.
int TRcpTechLoading::CycleCount(double prodQntTonnes, double capacityKg)
{
    // Written as a negated comparison so that a NaN capacity is refused too.
    if (!(capacityKg > 0) || !std::isfinite(prodQntTonnes) || prodQntTonnes < 0)
        return -1;
    const double v = prodQntTonnes * 1000.0 / capacityKg;
    const double whole = std::floor(v);
    // A fraction that rounds to 0 at nine digits is taken as division noise, so 4.0000000001 stays
    // 4 cycles instead of becoming 5.
    return static_cast<int>(RoundToDigits(v - whole, 9) == 0 ? whole : whole + 1);
}
