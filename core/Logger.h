#pragma once
// The log of one run and the single message-box function of the program.

#include "core/Types.h"

#include <QString>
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

// Message-box flags and results, numbered as the original's.
enum : int {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5,
    MB_ICONERROR = 16, MB_ICONQUESTION = 32, MB_ICONWARNING = 48, MB_ICONINFORMATION = 64,
    MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
    MB_TASKMODAL = 8192, MB_SETFOREGROUND = 65536,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct TSeverityEntry {
    TSeverityCode SeverityCode;
    int IconID;
    int DlgButtons;
    QString Msg;
};

// What a message box is asked to show.
struct TMessageBoxRequest {
    QString Text;
    QString Caption;
    int Style = 0; // icon + buttons + modality flags
    bool Plain = false; // a plain system box (file errors), outside the silent mode
};

// Tests answer message boxes through this hook; without it a real
// QMessageBox is shown.
using TMessageBoxHook = std::function<int(const TMessageBoxRequest&)>;
void SetMessageBoxHook(TMessageBoxHook hook);

// The single message-box function: cuts texts over 2,053 characters to
// 2,048 followed by ", ..." and shows them through ShowConfirmation.
int AppMessageBox(const QString& msg, TSeverityCode severity, int dlgButtons = 0, const QString& caption = {});
// Shows the text an exit carries (nothing when it carries none), as an error.
void ShowExitMessage(const EProgramExit& exit);

class TAppLogger {
public:
    TAppLogger(TAbstApplication* app, const QString& fileNameWithoutExt);
    ~TAppLogger();

    TSeverityCode LogLevel = CONFMSG_INFO;
    const QString& FileName() const { return FFileName; }

    void WriteMessage(const QString& msg, TSeverityCode severity = CONFMSG_INFO,
                      TAppLoggerFlags flags = LF_TIMESTAMP, int errorCode = 0);
    void DebugMessage(const QString& caption, const QString& msg, TSeverityCode severity);
    void DebugAction(const TObjectProcedure& action, TSeverityCode severity);
    // Logs and shows an unhandled error with its class name; a refused
    // input (EInputRefused, or a row a rule of the database refused) is no
    // fault: the program's own text alone, in an error box.
    void OnExceptionHandler(const std::exception& e);
    void OnExceptionHandler(const QString& className, QString message);
    // The text the handler logs and shows for an error.
    static QString ErrorText(const QString& className, QString message);
    // The severity of the box a record with LF_SHOWMSGBOX shows.
    static TSeverityCode BoxSeverity(TSeverityCode severity);
    // Makes OnExceptionHandler the handler of errors escaping the event loop.
    void ConnectToApplication();

    static int ShowConfirmation(const QString& msg, TSeverityCode severity, int dlgButtons = 0,
                                const QString& caption = {});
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

// The process-wide logger (null until the application base creates it).
TAppLogger* AppLogger();
void SetAppLogger(TAppLogger* logger);
// Frees the process-wide logger (writes "Session finished").
void FreeAppLogger();
// The application object whose silent mode the message box obeys.
void RegisterLoggerApplication(TAbstApplication* app);
