#pragma once
// How a recipe lies on a technology schema, as the two texts of its
// RCP_TECH_SCHEMA row: the bunker loading, one line a bunker
//   {<bunker>}\<raw>/(<not shredded>)[<place of intake>]<<percent>>
// and the production-cycle parameters, one line
//   {side sieve}\lower sieve/(granule diameter)[granule length]<UVM>|UFN^*mixing time&#granulation temperature$
// Both are stored as Windows-1251 lines ended by CR LF; any line end reads.

#include "technology/schema/TechSchemaTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One bunker of a recipe's loading.
struct TInfBunkerEx {
    TInfBunker Schema;
    double Percent = 0;  // percent of the recipe through this bunker
    QString PlaceFenceRaw; // place of the raw's intake
};
using TListInfBunkerEx = std::vector<TInfBunkerEx>;

// A row of the loading as the loading window's grid holds it: empty fields
// are written as nothing.
struct TLoadingGridRow {
    int RowID = 0;  // the bunker's number
    int RawID = 0;  // 0 an empty bunker, -1 a premix bunker
    std::optional<int> Shredded;
    QString PlaceFenceRaw;
    std::optional<double> RawPercent;
};

// The eight edits of the cycle parameters, as their texts.
struct TTechParams {
    enum Field { SieveDiametrSide, SieveDiametrLower, GranuleDiametr, GranuleSize, UVM, UFN, MixTime, GranuleTemperature };
    std::array<QString, 8> Values;
};

class TRcpTechLoadingText {
public:
    // The results of reading a loading.
    static constexpr int kRead = 0;
    static constexpr int kNoRow = 1;
    static constexpr int kRejected = 2;
    static constexpr int kEmpty = 5;

    // One line per row, in the rows' order; the percent in the general
    // form of the program's format settings. Empty without rows.
    static QString FormatLoading(const std::vector<TLoadingGridRow>& rows);
    // Reads a loading text into `list`: kRead, or kRejected (the list
    // emptied) when a line lacks its bunker, raw, place or percent. A
    // number that does not convert ends that line only: its entry keeps
    // the fields read before it.
    static int ParseLoading(const QString& text, TListInfBunkerEx& list);

    static QString FormatTechParams(const TTechParams& params);
    // Each element found replaces its value; a missing one leaves it (an
    // empty one counts as missing but for "{}" and "[]").
    static void ParseTechParams(const QString& text, TTechParams& params);

    static QByteArray ToStored(const QString& text);
    static QString FromStored(const QByteArray& data);
};
