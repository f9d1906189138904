#pragma once
// The shared vocabulary of the recipe model: states, kinds of lists, the
// fixed ids the model relies on, and its exceptions.

#include "core/Types.h"
#include "dictionaries/reference/Beast.h" // TEconomicType
#include "platform/base/Exceptions.h"

#include "core/NumericHelpers.h"

#include <QString>
#include <cmath>
#include <QVariant>

enum TCalcMode { rcmOptimization, rcmManually };
enum TCalcState { rcsRcpNotCalc, rcsRcpOptimal, rcsRcpOptimalDelta };
enum THumidityNormalisation { hnNone, hnDrying, hnWetting };
enum TQltTypes { QltTypeBalanced, QltTypeTraceElement, QltTypeRelations };
enum TRcpRawDataOrigin { rdoHotRawList, rdoNestedRecipe, rdoDictionary };
enum TPriceRefreshType { prBoth, prPrice, prQlt };
enum TRawSortOptionsNameType { rsonRawNotUsed, rsonInConcentrate };

// A calculation stopped (a check, the optimiser).
PABULON_EXCEPTION_CLASS(ERcpCalcError, Exception)
// Every stub raw id (950 to 999) is taken.
PABULON_EXCEPTION_CLASS(ETooManyStubRawUsed, Exception)
// A raw material may not be added to the recipe.
PABULON_EXCEPTION_CLASS(ECantAddRaw, EInputRefused)
// An edit the recipe refuses (a maximum of a nutrient that has none); the
// window shows the text, nothing changed.
PABULON_EXCEPTION_CLASS(ERcpEditRefused, EInputRefused)
// The recipe's product is not in the product dictionary.
PABULON_EXCEPTION_CLASS(ERcpNoProduct, Exception)
// A quantity on dry matter of a line without dry matter: the share became 0.
PABULON_EXCEPTION_CLASS(ERcpNoDryMatter, Exception)

// Whether a value sits at a limit (0: none): its distance from the limit
// relative to the limit, rounded to `digits`, is below `tolerance`. The
// optimiser prices such a limit.
inline bool SitsAtLimit(double value, double min, double max, double tolerance, int digits)
{
    if (max > 0 && RoundToDigits(std::fabs(value - max) / max, digits) < tolerance)
        return true;
    return min > 0 && RoundToDigits(std::fabs(min - value) / min, digits) < tolerance;
}

// The step by which the optimiser shifts a limit: 0.001 below 0.01, 0.01
// below 2, 0.1 below 20, 1 below `lastBound`, else `beyond`.
inline double LimitStep(double limit, double lastBound, double beyond)
{
    if (limit < 0.01)
        return 0.001;
    if (limit < 2)
        return 0.01;
    if (limit < 20)
        return 0.1;
    return limit < lastBound ? 1 : beyond;
}

// The last calculation error of a recipe.
struct TRcpCalcError {
    int ErrorCode = 0;
    QString Msg;
    // The line, nutrient or ratio concerned (not owned).
    const void* RelatedObject = nullptr;
    QVariant SuppInfo;
};

namespace RcpIDs {
// Raw materials.
constexpr int VirtualConcentrateRaw = 100;
constexpr int VirtualPhytaseRaw = 110;
constexpr int FirstStubRaw = 950;
constexpr int LastStubRaw = 999;
// Nutrients.
constexpr int Protein = 7;
constexpr int Humidity = 17;
constexpr int DryMatter = 18;
constexpr int Phytase = 111;
constexpr int RacionStructure = 100;
constexpr int RacionDMPercent = 196;
constexpr int DailyFeed = 282;
constexpr int DailyFeedSource = 283;
// Units.
constexpr int PercentMeasure = 4;
// Document types.
constexpr int DocRcp = 21;
constexpr int DocPremix = 22;
constexpr int DocConcentrate = 23;
constexpr int DocRacion = 24;
// The generator of a document type's numbers, empty for another type.
inline QString DocNumberGenerator(int docTypeID)
{
    switch (docTypeID) {
    case DocRcp:
        return QStringLiteral("NUM_SINGLE_RCP_GEN");
    case DocPremix:
        return QStringLiteral("NUM_SINGLE_PREMIX_GEN");
    case DocConcentrate:
        return QStringLiteral("NUM_CONCENTRATE_GEN");
    case DocRacion:
        return QStringLiteral("NUM_SINGLE_RACION_GEN");
    default:
        return {};
    }
}
// Document statuses.
constexpr int StatusReadOnly = 30;
constexpr int StatusTransacted = 40;
} // namespace RcpIDs
