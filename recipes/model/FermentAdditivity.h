#pragma once
// The enzyme additivity of a recipe: which row of the recipe's additivity
// matrix applies to the enzyme categories present in it, and the factors
// by which the effects of its enzymes count from that row. The state is
// worked out on first use and kept until the recipe resets it (a line
// added or removed, a minimum set to or from 0, an ingredient's share
// changed); a change of a share alone does not reset it.
//
//   TRcpFermentAdditivityData& add = rcp->FermentAdditivityData();
//   double k = add.GetCoefficient(enzymeRawID, 50); // 0.8 under a row of 80 %

#include <cstdint>
#include <unordered_map>
#include <vector>

class TAbstRcpData;
class TFermentAddMatrixRow;
class TRaw;

class TRcpFermentAdditivityData {
public:
    explicit TRcpFermentAdditivityData(TAbstRcpData* owner) : FOwner(owner) {}

    TAbstRcpData* Owner() const { return FOwner; }
    // The state must be worked out again.
    void Reset();
    int ResetCount() const { return FResetCount; }
    // The recipe's enzymes match a row of its matrix.
    bool HasMatrixRow() { return MatrixRow() != nullptr; }
    TFermentAddMatrixRow* MatrixRow();
    // The raw ids of the enzyme lines and enzyme ingredients of the last build.
    const std::vector<int>& FermentRawList() { return Build(), FFermentRawList; }
    // The factor (1: unchanged) by which an enzyme raw's effect on a
    // nutrient counts; 1 without a row, for a raw of no category or of two
    // or more, and where the row has no coefficient.
    double GetCoefficient(TRaw* raw, int qltID);
    // The same for the recipe's line of that raw (1 without one).
    double GetCoefficient(int rawID, int qltID);
    // The same for an ingredient nested in the recipe's line of `rawID`.
    double GetCoefficientNI(int rawID, int ingredientRawID, int qltID);

private:
    void Build();
    double Lookup(TRaw& raw, int qltID) const;

    TAbstRcpData* FOwner;
    TFermentAddMatrixRow* FMatrixRow = nullptr;
    std::vector<int> FFermentRawList;
    bool FBuilded = false;
    int FResetCount = 0;
    // Factors worked out since the last reset, by raw and nutrient: every
    // value read of every line asks them.
    std::unordered_map<std::uint64_t, double> FCoefficients;
};
