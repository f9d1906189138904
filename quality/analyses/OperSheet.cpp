/*
 * Turns a premix's components into the printable rows of an operation sheet. BuildOperSheet sends
 * packaging to its own list, classes the rest with OperSheetGroupOf, computes their quantities and
 * sorts both lists. OperSheetFirstMix separately turns the user's answer into a mix number.
 */
#include "quality/analyses/OperSheet.h"

#include "localisation/LCStrings.h"

#include <algorithm>

namespace {

QString GroupName(TOperSheetGroup g)
{
    switch (g) {
    case osgVitamins:
        return LC("Витамины");
    case osgTraceElements:
        return LC("Микроэлементы");
    case osgMacroElements:
        return LC("Макроэлементы");
    case osgAdditional:
        return LC("Дополнительные компоненты");
    case osgFiller:
        return LC("Наполнитель");
    }
    return {};
}

QString GroupNameDative(TOperSheetGroup g)
{
    switch (g) {
    case osgVitamins:
        return LC("витаминам");
    case osgTraceElements:
        return LC("микроэлементам");
    case osgMacroElements:
        return LC("макроэлементам");
    case osgAdditional:
        return LC("дополнительным компонентам");
    case osgFiller:
        return LC("наполнителю");
    }
    return {};
}

} // namespace

TOperSheetGroup OperSheetGroupOf(const TOperSheetComponent& c)
{
    // The filler test comes first, so a filler stays in its own group even when its nutrient is
    // not in the recipe.
    if (c.IsFiller)
        return osgFiller;
    if (!c.PrimaryInRecipe)
        return osgAdditional;
    if (c.UnderVitamins)
        return osgVitamins;
    if (c.UnderTraceElements)
        return osgTraceElements;
    return osgMacroElements;
}

TOperSheetRows BuildOperSheet(const TOperSheetPremix& premix, double batchKg)
{
    TOperSheetRows rows;
    for (const TOperSheetComponent& c : premix.Components) {
        if (c.IsTara) {
            rows.Tara.push_back({c.RawID, c.Name, c.SequenceID});
            continue;
        }
        const TOperSheetGroup group = OperSheetGroupOf(c);
        TOperSheetRawRow r;
        r.RawID = c.RawID;
        r.ExternalID = c.ExternalID;
        r.RawName = c.ShortName;
        // A filler shows its RawRatio unscaled; other components show the activity fraction as a
        // percentage, 0.2 becoming 20.
        r.Activity = c.IsFiller ? c.RawRatio : c.Activity * 100;
        // Percent times 10 gives kilograms per tonne: RawPct 0.5 with Activity 0.2 gives KolVoV 5
        // and NormaVvoda 1.
        r.NormaVvoda = c.RawPct * c.Activity * 10;
        r.KolVoV = c.RawPct * 10;
        r.Pct = c.RawPct;
        r.Naves = premix.MixerCapacity * c.RawPct / 100;
        r.KolVoPart = batchKg * c.RawPct / 100;
        r.SequenceID = c.SequenceID;
        r.GroupID = group;
        r.GroupName = GroupName(group);
        r.GroupNameDative = GroupNameDative(group);
        rows.Raws.push_back(r);
    }
    // Groups compare by enum value, so the order of TOperSheetGroup is the print order; equal
    // sequence numbers keep the premix's order.
    std::stable_sort(rows.Raws.begin(), rows.Raws.end(), [](const TOperSheetRawRow& a, const TOperSheetRawRow& b) {
        return a.GroupID != b.GroupID ? a.GroupID < b.GroupID : a.SequenceID < b.SequenceID;
    });
    std::stable_sort(rows.Tara.begin(), rows.Tara.end(),
                     [](const TOperSheetTaraRow& a, const TOperSheetTaraRow& b) { return a.SequenceID < b.SequenceID; });
    return rows;
}

int OperSheetFirstMix(const std::optional<QString>& answer)
{
    if (!answer)
        return 1;
    bool ok = false;
    const int n = answer->trimmed().toInt(&ok);
    // Zero and negative integers pass through unchanged; text such as "2.5" fails to parse and
    // gives 1.
    return ok ? n : 1;
}
