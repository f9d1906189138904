#include "platform/grid/FontMetricsCache.h"

namespace {

// A grid uses a handful of fonts (cells, titles, footers, a few column
// fonts); past this many the cache starts again rather than grow.
constexpr size_t kMaxFonts = 16;

} // namespace

QFontMetrics TFontMetricsCache::Of(const QFont& font) const
{
    for (const TEntry& e : FEntries)
        if (e.Font == font)
            return e.Metrics;
    if (FEntries.size() >= kMaxFonts)
        FEntries.clear();
    FEntries.push_back({font, QFontMetrics(font)});
    return FEntries.back().Metrics;
}
