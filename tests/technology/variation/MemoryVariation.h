/*
 * Supplies the variation calculation with its inputs without a database. The source and the recipe
 * answer lookups from public maps that a test fills directly, while TLineBuilder and LoadingOf
 * produce the schema and loading texts through the program's own writers. The two texts are tied
 * together by bunker number, so a loading must name the bunkers that were added to the line. A
 * missing dictionary entry comes back as an empty optional, which lets a test provoke an error by
 * erasing a key.
 */
#pragma once
// Lines, loadings, dictionaries and a recipe in memory, for the variation
// calculation's tests and benchmark.
#include "technology/loading/RcpTechLoadingText.h"
#include "technology/schema/TechSchemaText.h"
#include "technology/variation/VariationSource.h"

#include <map>
#include <utility>
#include <vector>

namespace variation_test {

class TMemoryVariationSource : public IVariationSource {
public:
    // Both ids are ignored: there is one loading for any schema and recipe. An unset Loading means
    // the recipe is not loaded onto the line, which the calculation reports as code 8.
    std::optional<QString> LoadingText(int, int) override { return Loading; }
    int ComponentCount(int) override { return Components; }
    std::optional<TDozatorModel> Dozator(int id) override { return Find(Dozators, id); }
    std::optional<TMixerModel> Mixer(int id) override { return Find(Mixers, id); }
    std::optional<TLabMethod> Method(int id) override { return Find(Methods, id); }
    std::optional<double> AvgQuadratic(int raw, int qlt) override { return Find(Avg, std::pair(raw, qlt)); }
    std::optional<int> Situation(int, int raw, int qlt) override { return Find(Situations, std::pair(raw, qlt)); }

    template <class M, class K>
    static std::optional<typename M::mapped_type> Find(const M& m, const K& k)
    {
        const auto it = m.find(k);
        return it == m.end() ? std::nullopt : std::optional<typename M::mapped_type>(it->second);
    }

    std::optional<QString> Loading;
    int Components = 0;
    std::map<int, TDozatorModel> Dozators;
    std::map<int, TMixerModel> Mixers;
    std::map<int, TLabMethod> Methods;
    std::map<std::pair<int, int>, double> Avg;
    std::map<std::pair<int, int>, int> Situations;
};

class TMemoryRecipe : public IVariationRecipe {
public:
    int RcpID() const override { return 1; }
    TListQltID BalancedQltIDs() const override { return Balanced; }
    std::optional<TVariationNutrient> Nutrient(int id) const override
    {
        return TMemoryVariationSource::Find(Nutrients, id);
    }
    // A pair that is not in the map counts as content 0, that is, a raw without the nutrient, so
    // tests list only the contents they need.
    double RawValue(int raw, int qlt) const override
    {
        return TMemoryVariationSource::Find(RawValues, std::pair(raw, qlt)).value_or(0.0);
    }

    TListQltID Balanced;
    std::map<int, TVariationNutrient> Nutrients;
    std::map<std::pair<int, int>, double> RawValues;
};

// A line drawn as its elements: bunkers under dosing units under a mixer.
struct TLineBuilder {
    TSchemaTextParts Parts;
    int Unique = 0;
    void Add(int cls, int type, int model, int number)
    {
        TInfEquipment e;
        e.ClassEquipment = cls;
        e.TypeEquipment = type;
        e.ModelID = model;
        e.NumEquipment = number;
        e.UniqueNum = Unique++;
        e.RawName = QStringLiteral("Бункер %1").arg(number);
        // The premix bunker gets no such parameter, since its content comes from the sub-line
        // linked above it.
        if (cls == ecBunker && model != kPremixBunkerModelID)
            e.Params = QStringLiteral("NotShredded=0");
        Parts.Equipment.push_back(e);
    }
    // The lower element and the upper one that feeds it.
    void Link(int lower, int upper) { Parts.Links.push_back({lower, upper}); }
    QString Text()
    {
        // Elements may be added in any order: the premix line adds bunkers 1, 3 and 4 before 2.
        // The sort works on Parts itself, and stability keeps links with the same NumParent in the
        // order of their Link calls.
        std::stable_sort(Parts.Equipment.begin(), Parts.Equipment.end(),
                         [](const TInfEquipment& a, const TInfEquipment& b) { return a.NumEquipment < b.NumEquipment; });
        std::stable_sort(Parts.Links.begin(), Parts.Links.end(),
                         [](const TUnique& a, const TUnique& b) { return a.NumParent < b.NumParent; });
        return TTechSchemaText::Write(Parts);
    }
};

// The loading of bunkers: bunker, raw (-1 a premix), percent.
inline QString LoadingOf(const std::vector<std::tuple<int, int, double>>& rows)
{
    std::vector<TLoadingGridRow> grid;
    // The percent is passed on unchanged, with no check that the rows add up to 100. A premix's -1
    // leaves the third column empty, where a real raw gets 0.
    for (const auto& [bunker, raw, pct] : rows)
        grid.push_back({bunker, raw, raw > 0 ? std::optional<int>(0) : std::nullopt, QString(), pct});
    return TRcpTechLoadingText::FormatLoading(grid);
}

} // namespace variation_test
