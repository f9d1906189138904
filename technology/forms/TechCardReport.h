#pragma once
// The technological card of a compound feed loaded onto the line: the
// template "MixedFeed/MixedFeedRcpTechCard" over three data sets, the
// bunker rows (frdsTechCard), the card's component rows by dosing unit in
// loading order with the liquid components last (frdsTechCardRaw), and the
// recipe's balanced nutrients (frdsTechCardQlt), with the variables of the
// product, the enterprise, the quantity, the cycles and the cycle
// parameters.

#include "technology/loading/RcpTechLoading.h"
#include "technology/loading/RcpTechLoadingText.h"

#include <QString>
#include <QVariant>
#include <vector>

class QWidget;
class TRcpLoadingStore;
class TfrxReport;
struct TLoadRcpTechCardInfo;

// One row of the card's component table.
struct TTechCardRawRow {
    QString DozName;
    int NumBunker = 0;
    int OrderLoading = 0;
    QString RawName;
    double Percent = 0;
    double Weight = 0;
    double WeightSum = 0;
    QString PlaceFenceRaw;
    int Flag = 0; // 1 first, 2 middle, 0 other inner, 3 last or only, 4 heading
    double RawCharge = 0;
    double RawPercent = 0;
    double RawChargeLost = 0;
};

// The card's rows, built from the loading (`modelName` names a dosing-unit
// model, `coeffLost` gives a raw's loss coefficient).
std::vector<TTechCardRawRow> BuildTechCardRows(TRcpTechLoading& loading, double prodQnt,
                                               const std::function<QString(int modelID)>& modelName,
                                               const std::function<double(int rawID)>& coeffLost);
// The value of a card variable; an invalid value for a name it does not know.
QVariant TechCardVariable(const QString& name, TRcpTechLoading& loading, const TLoadRcpTechCardInfo& card,
                          const TTechParams& params);

// Prepares the card and shows it (the card's own showing, else the
// engine's preview), or writes it to `pdfFile` when that is given.
bool ShowTechCardReport(TRcpTechLoading& loading, const TLoadRcpTechCardInfo& card, const TTechParams& params,
                        TRcpLoadingStore* store, QWidget* parent, const QString& pdfFile = {});
