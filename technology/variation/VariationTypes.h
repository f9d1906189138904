#pragma once
// The records of the variation calculation: the sources of a raw's
// variation (conditions), the variance of a nutrient under each, the
// guaranteed limits, and what the calculation reads of the dictionaries.

#include <QString>
#include <optional>
#include <vector>

// The source of the raw materials' variation.
enum TVariationCondition : int {
    vcTable = 1,      // the raw group's standard deviation
    vcSupplier = 2,   // the method's reproducibility at the recipe's value
    vcAnalysis = 3,   // the method's repeatability at the recipe's value
    vcRegression = 4, // the method's regression at the component's own value
    vcReal = 5,       // each component by its own chosen source
};
constexpr bool IsValidCondition(int c) { return c >= vcTable && c <= vcReal; }

using TACondition = std::vector<int>;
using TListQltID = std::vector<int>;

struct TDispersionValue {
    double ValueSqrSj = -1; // the variance; -1 when it could not be computed
    int Condition = 0;
};
using TADispersionValue = std::vector<TDispersionValue>;

struct TQLTValue {
    double ValueCj = 0; // the recipe's value of the nutrient
    int QLT_ID = 0;
    QString QLT_NAME;
};

struct TDispersionByQltID {
    int CodeError = 0;
    TQLTValue QLTValue;
    TADispersionValue DispValueByCondition; // one per requested condition, in order
};
using TDispersionList = std::vector<TDispersionByQltID>;

struct TDispersionValueEx {
    double Min = -1; // the guaranteed minimum; -1 none
    double Max = -1; // the guaranteed maximum; -1 none
    TDispersionValue DispValueByCondition;
};
struct TDispersionByQltIDEx {
    int CodeError = 0;
    TQLTValue QLTValue;
    std::vector<TDispersionValueEx> DispValueByConditionEx;
};

// The guaranteed limits of a nutrient with limits qltMin and qltMax (0: not
// limited) and variance `variance`: half a standard deviation inside each
// limit; -1 where there is none.
struct TGuaranteedLimits {
    double Min = -1;
    double Max = -1;
    static TGuaranteedLimits Of(double qltMin, double qltMax, double variance);
};

// A dosing-unit model.
struct TDozatorModel {
    std::optional<double> DozMin;
    std::optional<double> DozMax;
    double ErrorProductivity = 0; // percent
    QString TypeDescription;
    QString Name;
};

// A mixer model.
struct TMixerModel {
    double Capacity = 0; // kg
    std::optional<double> Uniformity;
};

// A laboratory method of a nutrient.
struct TLabMethod {
    double ConvergenceK1 = 0;
    double ConvergenceK2 = 0;
    double ReproducibilityK1 = 0;
    double ReproducibilityK2 = 0;
    double KCer = 0;
    double UKCer = 0;
};

// A nutrient of the recipe.
struct TVariationNutrient {
    int QltID = 0;
    QString Name;
    double Value = 0;
    double QltMin = 0;
    double QltMax = 0;
};
