// Rounding of raw shares to their lines' digits so that they still make
// the wanted total: each group of equal digits keeps its own rounded sum,
// the group with the most digits takes what is left, and within a group
// the remainder goes to one line that can take it within its limits.
#include "recipes/model/RcpKinds.h"

#include "localisation/LCStrings.h"
#include "core/NumericHelpers.h"
#include "platform/base/Format.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<TRcpRaw*>& lines, const TRcpRaw* line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Lines are matched by address. A foreign line throws instead of returning -1, so the result can
// be used as an index straight away.
int PositionOf(const TRcpRawList& list, const TRcpRaw* line)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i) == line)
            return i;
    throw EArgumentOutOfRangeException(QStringLiteral("The line is not one of the recipe's lines"));
}

} // namespace

TDigitEntry* TDigitsList::Find(int digit) const
{
    for (const auto& entry : FItems)
        if (entry->FDigit == digit)
            return entry.get();
    return nullptr;
}

// Builds the groups anew from the current lines, dropping old sums and line pointers. Outer doses
// and disabled lines join no group, so they take no part in the balance.
void TDigitsList::Initialize(const TAbstRcpData& rcp)
{
    FItems.clear();
    for (const auto& line : rcp.RawList()) {
        if (!line->IsInnerDoze() || line->IsDisabledIngredient())
            continue;
        TDigitEntry* entry = Find(line->RoundDigits());
        if (!entry)
            entry = FItems.emplace_back(std::make_unique<TDigitEntry>(line->RoundDigits())).get();
        entry->Lines.push_back(line.get());
    }
    // RoundToSpecDigits depends on this ascending order: coarse groups settle first, and the
    // finest one can then express whatever is left.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return a->FDigit < b->FDigit; });
}

void TMixedFeedRcpData::RequireValuePerLine(const std::vector<double>& values) const
{
    // A solver block carries more columns than lines (the elastic ones): only
    // too few values are refused.
    if (static_cast<int>(values.size()) < RawList().Count())
        throw EArgumentOutOfRangeException(Fmt(QStringLiteral("The rounding vector holds %d values for %d lines"),
                                               static_cast<int>(values.size()), RawList().Count()));
}

// Values are matched to lines by position, so the vector must follow the order of RawList.
// Excluded lines keep the share they had.
void TMixedFeedRcpData::AssignResultToRcp(const std::vector<double>& values)
{
    RequireValuePerLine(values);
    for (int i = 0; i < RawList().Count(); ++i) {
        TRcpRaw* line = RawList().Items(i);
        if (NotExcludedRaw(line->RawID()))
            line->SetRawPct(values[static_cast<size_t>(i)]);
    }
}

// Rounds the solver's vector in place and does not touch RawPct; AssignResultToRcp is what writes
// shares into the lines.
void TMixedFeedRcpData::RoundByVal(std::vector<double>& values, bool showSuppWarnings)
{
    // Each line keeps its share as solved, before it takes its digits.
    RequireValuePerLine(values);
    for (int i = 0; i < RawList().Count(); ++i)
        RawList().Items(i)->SetRawPctBeforeRounding(values[static_cast<size_t>(i)]);
    // A restricted concentrate share is balanced apart from the rest, so that rounding cannot
    // shift weight between them. With 40 wanted, the concentrate lines must make 40 and the others
    // 60. The last argument tells the warning text which part was being rounded.
    if (ConcPctRestricted()) {
        const double desired = DesiredConcPct();
        RoundToSpecDigits(values, desired, ConcRawList(), showSuppWarnings, true, 1);
        RoundToSpecDigits(values, 100 - desired, NonConcRawList(), showSuppWarnings, false, 2);
    } else {
        std::vector<TRcpRaw*> all;
        for (const auto& line : RawList())
            all.push_back(line.get());
        RoundToSpecDigits(values, 100, all, showSuppWarnings, false, 0);
    }
}

// Example with a total of 100: a one-digit group summing to 30.26 is fixed at 30.3, and a
// three-digit group after it must then make 69.7. Only values at the positions of wanted lines are
// balanced, but outer doses are rounded whether wanted or not.
void TMixedFeedRcpData::RoundToSpecDigits(std::vector<double>& values, double desiredValue,
                                          const std::vector<TRcpRaw*>& wanted, bool /*showSuppWarnings*/,
                                          bool dontWarnLimitsViolation, int concentrateRounding)
{
    const int count = RawList().Count();
    RequireValuePerLine(values);
    // Outer doses are per tonne: they keep four more digits and take no remainder.
    for (int i = 0; i < count; ++i) {
        const TRcpRaw* line = RawList().Items(i);
        if (!line->IsInnerDoze())
            values[static_cast<size_t>(i)] = RoundToDigits(values[static_cast<size_t>(i)], line->RoundDigits() + 4);
    }
    // The list is a member shared by successive calls, so it must be rebuilt here before sums are
    // added, or those of the previous call would be counted again.
    FDigitsList.Initialize(*this);
    for (int i = 0; i < count; ++i) {
        const TRcpRaw* line = RawList().Items(i);
        if (!line->IsInnerDoze() || line->IsDisabledIngredient() || !Contains(wanted, line))
            continue;
        if (TDigitEntry* entry = FDigitsList.Find(line->RoundDigits()))
            entry->FValue += values[static_cast<size_t>(i)];
    }
    // Since the groups are sorted, the last one with a positive sum is the one with the most
    // digits among those in use.
    const TDigitEntry* last = nullptr;
    for (const auto& entry : FDigitsList)
        if (entry->FValue > 0)
            last = entry.get();
    double remaining = desiredValue;
    for (const auto& entry : FDigitsList)
        entry->FValue = RoundToDigits(entry->FValue, entry->FDigit);
    for (const auto& entry : FDigitsList) {
        if (entry->FValue <= 0)
            continue;
        const bool isLast = entry.get() == last;
        // Earlier groups aim at their own rounded sum; the last aims at what they left of the
        // wanted total, which absorbs their rounding differences.
        const double target = isLast ? remaining : entry->FValue;
        std::vector<TRcpRaw*> members;
        // A group holds lines from the whole recipe, so it is cut down to the wanted ones, or a
        // concentrate pass would alter lines outside the concentrate.
        for (TRcpRaw* line : wanted)
            if (line->IsInnerDoze() && Contains(entry->Lines, line))
                members.push_back(line);
        // Limits may be passed over only in the last of several groups, and RoundBy honours this
        // only for rations.
        const bool ignoreLimits = isLast && FDigitsList.Count() >= 2 && entry->Count() >= 2;
        RoundBy(values, target, entry->FDigit, members, ignoreLimits, dontWarnLimitsViolation, concentrateRounding);
        remaining -= entry->FValue;
    }
}

// Rounds each wanted share, then gives the whole difference from the target to a single line.
// Three shares of 33.333 at one digit become 33.3 each, 99.9 in all; for a target of 100 the
// difference is 0.1 and one line becomes 33.4. The returned sum is the one taken before that
// correction.
double TMixedFeedRcpData::RoundBy(std::vector<double>& roundingVector, double desiredRoundedValue, int precision,
                                  const std::vector<TRcpRaw*>& wanted, bool ignoreLimits, bool dontWarnLimitsViolation,
                                  int concentrateRounding)
{
    if (wanted.empty())
        return 0;
    const int count = RawList().Count();
    RequireValuePerLine(roundingVector);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        double& value = roundingVector[static_cast<size_t>(i)];
        // Zero shares are passed over, as rounding would not change them or the sum.
        if (value != 0 && Contains(wanted, RawList().Items(i))) {
            value = RoundToDigits(value, precision);
            sum += value;
        }
    }
    // Rounding the difference removes floating-point residue; without it the test against zero
    // would seldom hold and a meaningless remainder would be handed out.
    double delta = RoundToDigits(desiredRoundedValue - sum, precision);
    if (delta == 0)
        return sum;
    // Returns a reference into the vector, so changes made through it reach the caller's values
    // directly.
    const auto valueOf = [&](const TRcpRaw* line) -> double& {
        return roundingVector[static_cast<size_t>(PositionOf(RawList(), line))];
    };
    // Largest share first.
    std::vector<TRcpRaw*> tried;
    // Each refusal adds one line to the tried list, which is what ends the loop when no line
    // accepts.
    while (tried.size() < wanted.size()) {
        TRcpRaw* line = RawList().Items(GetIndexOfMaxValue(roundingVector, wanted, tried));
        double& value = valueOf(line);
        // The result must stay above zero even where limits are ignored, so a negative remainder
        // cannot remove a component: a share of 0.1 refuses a remainder of -0.1.
        if (((ignoreLimits && IsRacion()) || line->IsAcceptableValue(value, delta)) && value + delta > 0) {
            value += delta;
            delta = 0;
            break;
        }
        tried.push_back(line);
    }
    // Then any line, in order, that takes the remainder as it is.
    if (delta != 0) {
        for (TRcpRaw* line : wanted) {
            if (Contains(tried, line))
                continue;
            double& value = valueOf(line);
            const double moved = RoundToDigits(value + delta, precision);
            if (!line->IsAcceptableValue(moved, 0)) {
                tried.push_back(line);
            } else if (moved > 0) {
                value = moved;
                delta = 0;
                break;
            }
        }
    }
    // The remainder found no taker, so the group misses its target. The values stay rounded, and
    // the caller decides through the flag whether the user hears of it.
    if (delta != 0 && !dontWarnLimitsViolation)
        WarnGroupRoundingViolation(static_cast<int>(wanted.size()), precision, concentrateRounding);
    return sum;
}

int TMixedFeedRcpData::GetIndexOfMaxValue(const std::vector<double>& values, const std::vector<TRcpRaw*>& wanted,
                                          const std::vector<TRcpRaw*>& excluded) const
{
    int best = 0;
    bool found = false;
    double max = 0;
    const int count = std::min(RawList().Count(), static_cast<int>(values.size()));
    for (int i = 1; i < count; ++i) {
        const TRcpRaw* line = RawList().Items(i);
        if (!Contains(wanted, line) || Contains(excluded, line))
            continue;
        if (!found || values[static_cast<size_t>(i)] > max) {
            found = true;
            max = values[static_cast<size_t>(i)];
            best = i;
        }
    }
    return best;
}

// The reason is added only when the group had a single line, since there was then no other
// component to take the remainder; larger groups get the general sentence alone.
void TMixedFeedRcpData::WarnGroupRoundingViolation(int wantedCount, int precision, int concentrateRounding)
{
    QString text = LC("Округление привело к нарушению баланса 100%\r\n");
    if (wantedCount == 1)
        text += Fmt(LC("Ошибка округления произошла в связи с тем,\r\nчто в количество компонентов с "
                                   "настройкой точности округления\r\n%d знаков после запятой %s\r\nравно одному."),
                    precision, RoundingWarningExplanation(concentrateRounding));
    Calc().PrintStatusMessage(text, true);
}

// Code 1 names the concentrate and higher codes the part outside it. Code 0, used when the recipe
// is rounded as a whole, gives an empty text, so the message mentions no part.
QString TMixedFeedRcpData::RoundingWarningExplanation(int concentrateRounding)
{
    if (concentrateRounding <= 0)
        return {};
    return concentrateRounding == 1 ? LC("в концентрате") : LC("вне концентрата");
}
