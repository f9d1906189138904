#pragma once
// What the formulas need of a recipe whose lines they calculate: the recipe
// carries its own formula book, and a line takes the results only for the
// nutrients its recipe constrains. A recipe kind that calculates its
// lines' values by formula implements it beside the raw materials'
// IRawRecipe; the formulas reach it from a line's values through the
// line's OwnerRecipe.

#include <vector>

class TAbstRawQltList;

class IRawFormulaRecipe {
public:
    virtual ~IRawFormulaRecipe() = default;
    // The formula book of the recipe (0: none).
    virtual int CurrentQltCalcSystem() const = 0;
    // The nutrients the recipe constrains, in its order.
    virtual std::vector<int> FormulaQltIDs() const = 0;
};

// The recipe that owns a line's values, when it calculates by formula;
// none for a raw material of the dictionary or another recipe kind.
const IRawFormulaRecipe* FormulaRecipeOf(const TAbstRawQltList& values);
