#pragma once
// Whose economic worksheet it is, and what the worksheet needs of the
// recipes it belongs to.
//
// A recipe keeps its sheet in column ECONOMIC of its RCPLIST row, a feed
// programme in column ECONOMIC of its FEED_PRG_LIST row. The editing module
// of a recipe or a programme gives the sheet its recipes, its stored
// worksheet and the template of its animal kind (IEconomicMix).

#include <QByteArray>
#include <QString>
#include <optional>

class TAbstRcpData;

enum TEconomicMix { emRcp, emFeedPrg };

// The table, key column and sheet column of a kind of mix.
struct TEconomicMixColumn {
    const char* Table;
    const char* Key;
    const char* Column;
};
TEconomicMixColumn EconomicMixColumn(TEconomicMix mix);

// What the program writes into a recipe's column of the sheet.
struct TEconomicRcpValues {
    int RcpID = 0;
    // The recipe's number as printed.
    QString Number;
    // The recipe's own economics switch: off, its input cells stay empty.
    bool IsEconomics = false;
    // Cost of a tonne of the feed.
    double OutCost = 0;
    // Daily feed allowance, g.
    double NeedFeedG = 0;
    // The value of the recipe's energy nutrient; none without one.
    std::optional<double> Energy;
    // The milk yield of a ration; none for other recipes.
    std::optional<double> MilkYield;
};
TEconomicRcpValues EconomicValuesOf(const TAbstRcpData& rcp);

// The recipes of a mix, in their order, and its stored worksheet.
class IEconomicMix {
public:
    virtual ~IEconomicMix() = default;
    virtual int EconomicRcpCount() const = 0;
    virtual TEconomicRcpValues EconomicRcp(int index) const = 0;
    // The stored worksheet (.xlsx); empty when there is none.
    virtual QByteArray GetEconomicData() const = 0;
    virtual void SetEconomicData(const QByteArray& data) = 0;
    // The template of the mix's economic type while economics is on; empty
    // without one.
    virtual QByteArray GetEconomicTemplate() const = 0;
};
