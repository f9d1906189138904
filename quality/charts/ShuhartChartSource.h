#pragma once
// What the control chart window reads beside the analyses it counts: the
// analyses with their recipes' products (the selection by product), the
// products of the chart's data, the date, code and product of the analysis
// behind a point, and the name of an animal kind.

#include "quality/charts/AnalysesByRcp.h"
#include "quality/charts/ShuhartSource.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// One analysis as the analyses list shows it.
struct TShuhartAnalysisInfo {
    QDateTime CDate;
    QString StrNum;  // the recipe's code
    QString RcpName; // its product's name
};

// A product (compound-feed brand) of the chart's data.
struct TShuhartProduct {
    int ProdID = 0;
    QString Name;
};

class IShuhartChartSource : public IShuhartSource {
public:
    // QltValues with the product of each analysed recipe.
    virtual std::vector<TShuhartProductRow> QltValuesByProduct(int bstID, int qltID, const QDate& first,
                                                               const QDate& last) = 0;
    // Each product of those analyses once, by name.
    virtual std::vector<TShuhartProduct> Products(int bstID, int qltID, const QDate& first, const QDate& last) = 0;
    // The analysis of the row (by its id when known, else the first of its
    // recipe with its two values); none when no analysis matches.
    virtual std::optional<TShuhartAnalysisInfo> AnalysisInfo(const TShuhartRow& row) = 0;
    // Empty when there is no such animal kind.
    virtual QString AnimalKindName(int bstID) = 0;
};
