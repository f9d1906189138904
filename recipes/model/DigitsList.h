#pragma once
// The rounding groups of a recipe's raw shares: the lines that are rounded
// to the same number of decimals form one group, and each rounding places
// its remainder on one line of a group.

#include <memory>
#include <vector>

class TAbstRcpData;
class TRcpRaw;

// One group: its digits, its lines (not owned) and the working sum of
// their shares during one rounding.
class TDigitEntry {
public:
    explicit TDigitEntry(int digit) : FDigit(digit) {}
    int FDigit;
    double FValue = 0;
    std::vector<TRcpRaw*> Lines;
    int Count() const { return static_cast<int>(Lines.size()); }
};

// The groups of a recipe, by ascending digits.
class TDigitsList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TDigitEntry& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // The first group with that many digits, none without.
    TDigitEntry* Find(int digit) const;
    // The inner-dose lines that are not switched off, grouped by their
    // digits, the groups sorted by digits.
    void Initialize(const TAbstRcpData& rcp);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDigitEntry>> FItems;
};
