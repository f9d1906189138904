#pragma once
// The program's log as the layers below core see it: one line with its
// level. Core's logger connects itself when the application creates it;
// until then (and in the build tools) lines go nowhere.

#include <QString>
#include <functional>

enum class TLogLevel { Info, Warning, Error };

using TLogSink = std::function<void(const QString& text, TLogLevel level)>;
void SetLogSink(TLogSink sink);
void WriteLog(const QString& text, TLogLevel level = TLogLevel::Info);
