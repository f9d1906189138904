#pragma once
// The program's log as the layers below core write into it: one line with
// its level. Whoever makes a class of those layers hands it the log it
// writes into (core's log is one); without one, lines go nowhere.

#include <QString>

enum class TLogLevel { Info, Warning, Error };

class ILineLog {
public:
    virtual ~ILineLog() = default;
    virtual void WriteLine(const QString& text, TLogLevel level) = 0;
};

// Writes the line into the log when there is one (null: nothing is logged).
inline void WriteLine(ILineLog* log, const QString& text, TLogLevel level = TLogLevel::Info)
{
    if (log)
        log->WriteLine(text, level);
}
