#pragma once
// Font metrics kept per font. Making a QFontMetrics resolves its font each
// time; a grid asks for metrics at every layout pass and for every cell it
// paints, with the same few fonts, so it keeps them here.

#include <QFont>
#include <QFontMetrics>
#include <vector>

class TFontMetricsCache {
public:
    // The metrics of the font, made on first use (a copy shares them).
    QFontMetrics Of(const QFont& font) const;
    // Height of a line of the font.
    int Height(const QFont& font) const { return Of(font).height(); }

private:
    struct TEntry {
        QFont Font;
        QFontMetrics Metrics;
    };
    mutable std::vector<TEntry> FEntries;
};
