#pragma once
// What the variation calculation reads beside the line: the recipe's
// loading and the dictionaries (the database's rows through
// technology/storage, a test's from memory), and the recipe in memory.

#include "technology/variation/VariationTypes.h"

#include <QString>
#include <optional>

class IVariationSource {
public:
    virtual ~IVariationSource() = default;
    // The stored loading text of the recipe on the schema; none without a row.
    virtual std::optional<QString> LoadingText(int rcpID, int schemaID) = 0;
    // The recipe's stored components with a share above 0.
    virtual int ComponentCount(int rcpID) = 0;
    virtual std::optional<TDozatorModel> Dozator(int modelID) = 0;
    virtual std::optional<TMixerModel> Mixer(int modelID) = 0;
    virtual std::optional<TLabMethod> Method(int qltID) = 0;
    // The standard deviation of the nutrient within the raw's group.
    virtual std::optional<double> AvgQuadratic(int rawID, int qltID) = 0;
    // The source chosen for the component and nutrient (1 to 4).
    virtual std::optional<int> Situation(int rcpID, int rawID, int qltID) = 0;
};

class IVariationRecipe {
public:
    virtual ~IVariationRecipe() = default;
    virtual int RcpID() const = 0;
    // The balanced nutrients in the recipe's order.
    virtual TListQltID BalancedQltIDs() const = 0;
    virtual std::optional<TVariationNutrient> Nutrient(int qltID) const = 0;
    // The component's own content (without enzyme effects); 0 when none.
    virtual double RawValue(int rawID, int qltID) const = 0;
};
