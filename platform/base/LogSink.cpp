/*
 * Keeps one function for log lines in a part found through ApplicationPart and hands it each line
 * written. With no part or an empty function the line is dropped.
 */
#include "platform/base/LogSink.h"

#include "platform/base/ApplicationParts.h"

#include <QObject>

namespace {

// Where the running application's lines go.
class TLogSinkPart : public QObject {
public:
    static constexpr const char* kPartName = "PabulonLogSink";
    using QObject::QObject;
    TLogSink Sink;
};

} // namespace

void SetLogSink(TLogSink sink)
{
    if (TLogSinkPart* part = ApplicationPart<TLogSinkPart>())
        part->Sink = std::move(sink);
}

void WriteLog(const QString& text, TLogLevel level)
{
    const TLogSinkPart* part = ApplicationPart<TLogSinkPart>();
    if (part && part->Sink)
        part->Sink(text, level);
}
