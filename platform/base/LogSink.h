#pragma once
// The program's log as the layers below core see it: one line with its
// level. Core's logger connects itself to the running application object
// when the application creates it (the sink goes with that object,
// ApplicationParts.h); until then, without an application object (the
// build tools) and from another thread before it is connected, lines go
// nowhere.

#include <QString>
#include <functional>

enum class TLogLevel { Info, Warning, Error };

using TLogSink = std::function<void(const QString& text, TLogLevel level)>;
void SetLogSink(TLogSink sink);
void WriteLog(const QString& text, TLogLevel level = TLogLevel::Info);
