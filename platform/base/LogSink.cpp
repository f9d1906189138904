#include "platform/base/LogSink.h"

namespace {
TLogSink& Sink()
{
    static TLogSink sink;
    return sink;
}
} // namespace

void SetLogSink(TLogSink sink) { Sink() = std::move(sink); }

void WriteLog(const QString& text, TLogLevel level)
{
    if (const TLogSink& sink = Sink())
        sink(text, level);
}
