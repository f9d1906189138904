#pragma once
// The log of one run and the single message-box function of the program.

#include "core/Types.h"
#include "platform/base/LineLog.h"

#include <QString>
#include <exception>
#include <functional>

class EProgramExit;
class TAbstApplication;

enum TSeverityCode { CONFMSG_INFO = 0, CONFMSG_WARNING, CONFMSG_QUESTION, CONFMSG_ERROR, CONFMSG_USER };

enum TAppLoggerFlag { lfTimeStamp = 0, lfShowMsgBox, lfMarkAsUserConfirmation, lfShowLastWindowsError };
using TAppLoggerFlags = unsigned;
constexpr TAppLoggerFlags LoggerFlag(TAppLoggerFlag f) { return 1u << static_cast<unsigned>(f); }
constexpr TAppLoggerFlags LF_TIMESTAMP = LoggerFlag(lfTimeStamp);
constexpr TAppLoggerFlags LF_SHOWMSGBOX = LoggerFlag(lfShowMsgBox);
constexpr TAppLoggerFlags LF_USERCONFIRMATION = LoggerFlag(lfMarkAsUserConfirmation);
constexpr TAppLoggerFlags LF_LASTERROR = LoggerFlag(lfShowLastWindowsError);

// The buttons a message box offers (Default: the severity's own, Yes and
// No for a question, OK for the rest); the first one is the default button.
enum class TMsgButtons { Default, Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
// The button the user chose; None when no box was shown (the silent mode,
// no window system).
enum class TMsgAnswer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };
// The icon of a box.
enum class TMsgIcon { None, Information, Question, Warning, Error };

struct TSeverityEntry {
    TSeverityCode SeverityCode;
    TMsgIcon Icon;
    TMsgButtons Buttons;
    QString Msg;
};

// What a message box is asked to show.
struct TMessageBoxRequest {
    QString Text;
    QString Caption;
    TMsgIcon Icon = TMsgIcon::None;
    TMsgButtons Buttons = TMsgButtons::Ok;
    bool Plain = false; // a plain system box (file errors), outside the silent mode
};

// Tests answer message boxes through this hook; without it the presenter
// shows them.
using TMessageBoxHook = std::function<TMsgAnswer(const TMessageBoxRequest&)>;
void SetMessageBoxHook(TMessageBoxHook hook);
// Shows a box on the screen: the window layers install it
// (InstallMessageBoxes, core/forms/MessageBoxes.h) when the program has a
// window system. Without it the text goes to the standard error output and
// the answer is None.
void SetMessageBoxPresenter(TMessageBoxHook presenter);

// The single message-box function: cuts texts over 2,053 characters to
// 2,048 followed by ", ..." and shows them through ShowConfirmation.
TMsgAnswer AppMessageBox(const QString& msg, TSeverityCode severity, TMsgButtons buttons = TMsgButtons::Default,
                         const QString& caption = {});

// Shows the text an exit carries (nothing when it carries none), as an error.
void ShowExitMessage(const EProgramExit& exit);

// The one way from an error a window's command met to the user: the user's
// cancel shows nothing; a refusal (a row a rule of the database refused
// too) its own words; any other error its message; in an error box.
void ShowFailure(const std::exception& e);

// Where a class writes its records of the program's log: handed in by
// whoever makes the class (the application's log, a test's own), never
// looked up. Two logs in one process stay apart. The layers below core
// are handed it as their line log: a line is a record with a time stamp.
class ILog : public ILineLog {
public:
    // Writes a record as TAppLogger::WriteMessage does.
    virtual void Write(const QString& msg, TSeverityCode severity, TAppLoggerFlags flags) = 0;
    void WriteLine(const QString& text, TLogLevel level) final;
};

// Writes the record into the log when there is one (null: nothing is logged).
void WriteTo(ILog* log, const QString& msg, TSeverityCode severity = CONFMSG_INFO, TAppLoggerFlags flags = LF_TIMESTAMP);

class TAppLogger : public ILog {
public:
    TAppLogger(TAbstApplication* app, const QString& fileNameWithoutExt);
    ~TAppLogger() override;
    TAppLogger(const TAppLogger&) = delete;
    TAppLogger& operator=(const TAppLogger&) = delete;

    TSeverityCode LogLevel = CONFMSG_INFO;
    const QString& FileName() const { return FFileName; }

    void WriteMessage(const QString& msg, TSeverityCode severity = CONFMSG_INFO,
                      TAppLoggerFlags flags = LF_TIMESTAMP, int errorCode = 0);
    void Write(const QString& msg, TSeverityCode severity, TAppLoggerFlags flags) override
    {
        WriteMessage(msg, severity, flags);
    }
    void DebugMessage(const QString& caption, const QString& msg, TSeverityCode severity);
    void DebugAction(const TObjectProcedure& action, TSeverityCode severity);
    // Logs and shows an unhandled error with its class name; a refused
    // input (EInputRefused, or a row a rule of the database refused) is no
    // fault: the program's own text alone, in an error box; the user's
    // cancel (a silent abort) is only logged.
    void OnExceptionHandler(const std::exception& e);
    void OnExceptionHandler(const QString& className, QString message);
    // The text the handler logs and shows for an error.
    static QString ErrorText(const QString& className, QString message);
    // The program's words for a refusal (empty for any other failure), and
    // the text a box shows for a failure: a refusal's words, else ErrorText.
    static QString RefusalText(const std::exception& e);
    static QString FailureText(const std::exception& e);
    // The severity of the box a record with LF_SHOWMSGBOX shows.
    static TSeverityCode BoxSeverity(TSeverityCode severity);
    // Makes OnExceptionHandler the handler of errors escaping the event loop.
    void ConnectToApplication();

    static TMsgAnswer ShowConfirmation(const QString& msg, TSeverityCode severity,
                                       TMsgButtons buttons = TMsgButtons::Default, const QString& caption = {});
    static QString FormatErrorMsg(int error);
    static void NotifyError(const QString& userMsg);
    static TSeverityEntry SeverityEntry(TSeverityCode severity);

    // A record could not be written: the log is off (one notice was shown
    // for the run) until a later record gets through.
    bool WriteFailed() const { return FWriteFailed; }

private:
    QString FFileName;
    bool FWriteFailed = false;
    bool FFailureNoticed = false;
};

// A log handed out before its logger exists: records go to the logger it
// is pointed at, nowhere while it points at none. The application hands
// this one to its classes and points it at the logger its start-up makes.
class TLogRelay final : public ILog {
public:
    void PointAt(TAppLogger* logger) { FLogger = logger; }
    TAppLogger* Logger() const { return FLogger; }
    void Write(const QString& msg, TSeverityCode severity, TAppLoggerFlags flags) override;

private:
    TAppLogger* FLogger = nullptr;
};

// The message-box hook and presenter and the application whose silent mode
// the boxes obey are kept by the Qt application the program or a test
// program runs in, and end with it; outside one a box goes to the standard
// error output.
// The application object whose silent mode the message box obeys.
void RegisterLoggerApplication(TAbstApplication* app);
// Takes the application out again, if it is the registered one.
void ForgetLoggerApplication(const TAbstApplication* app);
