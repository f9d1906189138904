#pragma once
// What the lines of one recipe hold beside their own rows (the nutrient
// values, the nested ingredients, the premix data, whether a line has
// enzyme effects), read in a few statements per recipe rather than a few
// per line: a package of many recipes spends its time in the round trips.
// Every writer of the recipe document reads them so.

#include "exchange/export/ExportStore.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class TRcpLineRows {
public:
    struct TValue {
        int QltID;
        double Val, InDM, Native, Premix;
        bool IsCalc;
    };
    struct TPremix {
        bool IsFiller = false;
        double InFeed = 0, RawRatio = 0;
    };
    // Which values are read.
    enum class TValues {
        All,
        // Those of a shown constraint (none counts as shown, the first one
        // counts when there are several) and those not 0.
        Shown,
    };

    // The rows of the recipe's lines; the premix data of a premix only.
    TRcpLineRows(IExportStore& store, int rcpID, bool premix, TValues values);

    // The line's values by nutrient, its nested ingredients (ingredient,
    // percent) by ingredient; empty for a line without them.
    const std::vector<TValue>& Values(int rcpRepID) const;
    const std::vector<std::pair<int, double>>& Nested(int rcpRepID) const;
    // The line's premix data; the defaults for a line without its row.
    TPremix Premix(int rcpRepID) const;
    bool HasFmntAffection(int rcpRepID) const { return FWithFmntAffection.count(rcpRepID) != 0; }

private:
    std::map<int, std::vector<TValue>> FValues;
    std::map<int, std::vector<std::pair<int, double>>> FNested;
    std::map<int, TPremix> FPremix;
    std::set<int> FWithFmntAffection;
};
