#pragma once
// The enzyme additivity state of a recipe: the coefficients by which the
// effects of several enzymes on one nutrient add up. Until the recipe's
// matrix is worked out every coefficient is 1 and no row applies; a change
// of the enzymes present resets the state.

class TRcpFermentAdditivityData {
public:
    // The state must be worked out again.
    void Reset() { ++FResetCount; }
    int ResetCount() const { return FResetCount; }
    // The recipe has a row of the matrix (category sums then apply).
    bool HasMatrixRow() const { return false; }
    // The coefficient of an enzyme raw (or of a raw's own value) on a nutrient.
    double GetCoefficient(int rawID, int qltID) const { return 1.0; }
    // The same for an enzyme nested in a line.
    double GetCoefficientNI(int lineRawID, int ingredientRawID, int qltID) const { return 1.0; }

private:
    int FResetCount = 0;
};
