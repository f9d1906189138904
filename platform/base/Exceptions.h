#pragma once
// The one exception hierarchy of the program. Every failure the program
// raises derives from Exception, which carries a user-facing message.

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    ~Exception() override = default;

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message) { FMessage = message; FUtf8 = message.toStdString(); }
    // The class name as the log shows it ("Exception", "EConvertError", ...).
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

#define PABULON_EXCEPTION_CLASS(Name, Base)                                  \
    class Name : public Base {                                               \
    public:                                                                  \
        using Base::Base;                                                    \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

// A text that does not convert to the requested value (numbers, GUIDs, formats).
PABULON_EXCEPTION_CLASS(EConvertError, Exception)
// A value the user typed or chose, or a step the user asked for, is
// refused. The message is the program's own text in the interface language
// and is shown to the user as it is: this is no fault of the program.
PABULON_EXCEPTION_CLASS(EInputRefused, EConvertError)
// A variant that cannot be converted to the requested type.
PABULON_EXCEPTION_CLASS(EVariantError, Exception)
// An index outside a list.
PABULON_EXCEPTION_CLASS(EArgumentOutOfRangeException, Exception)
// Spline and other numeric failures.
PABULON_EXCEPTION_CLASS(EMathError, Exception)

// A silent abort: cancels an operation without any message. The user's
// cancel of a longer work is one too (with a text for the log only); every
// place that shows failures lets it pass without a box.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    explicit EAbort(QString logText) : Exception(std::move(logText)) {}
    QString ClassName() const override { return QStringLiteral("EAbort"); }
};
[[noreturn]] inline void Abort() { throw EAbort(); }

// Ends the program with an exit code; caught by the program's start routine
// so that every owned object is released on the way out. The code that
// decides the exit does not show why: it gives the text (and the box's
// caption), and whoever catches the exit at the top shows it once as an
// error (ShowExitMessage in core/Logger.h).
class EProgramExit : public Exception {
public:
    explicit EProgramExit(int exitCode, QString userMessage = {}, QString caption = {})
        : Exception(QStringLiteral("Program exit %1").arg(exitCode)), FExitCode(exitCode),
          FUserMessage(std::move(userMessage)), FCaption(std::move(caption))
    {}
    int ExitCode() const { return FExitCode; }
    // Empty when the user has been told already (or needs no telling).
    const QString& UserMessage() const { return FUserMessage; }
    const QString& Caption() const { return FCaption; }
    QString ClassName() const override { return QStringLiteral("EProgramExit"); }

private:
    int FExitCode;
    QString FUserMessage;
    QString FCaption;
};

// What a failure is to the user: a silent abort (the user's cancel) shows
// nothing; a refusal (EInputRefused and what derives from it) shows its own
// text, in the program's words; anything else is a fault of the program.
inline bool IsSilentAbort(const std::exception& e) { return dynamic_cast<const EAbort*>(&e) != nullptr; }
inline bool IsRefusal(const std::exception& e) { return dynamic_cast<const EInputRefused*>(&e) != nullptr; }

// The class name of any exception, for logs and messages.
QString ExceptionClassName(const std::exception& e);
// The message of any exception: ours as they stand, others decoded from UTF-8.
QString ExceptionMessage(const std::exception& e);
