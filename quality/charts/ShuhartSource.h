#pragma once
// Where the control chart's figures come from: the analyses of one nutrient
// for an animal kind over a period, and the nutrient's laboratory method.

#include "quality/charts/ShuhartChart.h"

#include <QDate>
#include <vector>

class IShuhartSource {
public:
    virtual ~IShuhartSource() = default;
    // The analyses of batches of the animal kind's recipes made from the
    // first day to the last (both whole), oldest first.
    virtual std::vector<TShuhartRow> QltValues(int bstID, int qltID, const QDate& first, const QDate& last) = 0;
    // All 0 when the nutrient has no method.
    virtual TMethodCoeffs MethodCoeffs(int qltID) = 0;
};
