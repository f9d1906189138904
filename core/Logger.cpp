#include "core/Logger.h"

#include "core/AbstApplication.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/UnhandledErrors.h"
#include "core/database/RuleTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QString>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

namespace {

// What the message boxes of a run go through: the application whose
// silent mode the boxes obey, a test's answers and the window layers'
// presenter. The Qt application the program (or a test
// program) runs in holds it: the first that sets one of them makes it, and
// it ends with that application. Outside one nothing is set: nothing is
// logged and the boxes go to the standard error output.
class TRunLog : public QObject {
public:
    explicit TRunLog(QCoreApplication& app) : QObject(&app) { setObjectName(QString::fromLatin1(kName)); }

    // The run's log of the application the caller runs in, if one was set.
    static TRunLog* Current()
    {
        const QCoreApplication* app = QCoreApplication::instance();
        return app ? dynamic_cast<TRunLog*>(app->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
                   : nullptr;
    }
    // The same, made when missing (null outside a Qt application).
    static TRunLog* ToSet()
    {
        if (TRunLog* log = Current())
            return log;
        QCoreApplication* app = QCoreApplication::instance();
        return app ? new TRunLog(*app) : nullptr;
    }

    TAbstApplication* App = nullptr;
    TMessageBoxHook Hook;
    TMessageBoxHook Presenter;

private:
    static constexpr const char* kName = "pabulon.RunLog";
};

struct TSeverityRow {
    TSeverityCode Code;
    TMsgIcon Icon;
    TMsgButtons Buttons;
    const char* Caption; // English, when the message table has none
    const char* CaptionKey; // the caption's key in the message table
};

const TSeverityRow kSeverities[5] = {
    {CONFMSG_INFO, TMsgIcon::Information, TMsgButtons::Ok, "Information", "INFO"},
    {CONFMSG_WARNING, TMsgIcon::Warning, TMsgButtons::Ok, "Warning", "WARNING"},
    {CONFMSG_QUESTION, TMsgIcon::Question, TMsgButtons::YesNo, "Question", "QUESTION"},
    {CONFMSG_ERROR, TMsgIcon::Error, TMsgButtons::Ok, "Error", "ERROR"},
    {CONFMSG_USER, TMsgIcon::Information, TMsgButtons::Ok, "", nullptr},
};

// The caption is taken from the message table at every look-up (the
// interface language may change while the program runs); English while the
// table has none.
TSeverityEntry LookupSeverity(TSeverityCode code)
{
    const TSeverityRow& row = kSeverities[std::clamp(static_cast<int>(code), 0, 4)];
    TSeverityEntry entry{row.Code, row.Icon, row.Buttons, QString::fromLatin1(row.Caption)};
    if (row.CaptionKey)
        if (const QString& caption = LCKey(QString::fromLatin1(row.CaptionKey)); !caption.isEmpty())
            entry.Msg = caption;
    return entry;
}

TMsgAnswer ShowBox(const TMessageBoxRequest& req)
{
    if (const TRunLog* log = TRunLog::Current()) {
        // Taken out first: an answer may set other ones.
        if (const TMessageBoxHook hook = log->Hook)
            return hook(req);
        if (const TMessageBoxHook presenter = log->Presenter)
            return presenter(req);
    }
    std::cerr << req.Caption.toStdString() << ": " << req.Text.toStdString() << std::endl;
    return TMsgAnswer::None;
}

void PlainBox(const QString& text, TMsgIcon icon)
{
    TMessageBoxRequest req;
    req.Text = text;
    // The program's path, as the command line names it.
    req.Caption = QCoreApplication::instance() ? QCoreApplication::arguments().value(0) : QString();
    req.Icon = icon;
    req.Plain = true;
    ShowBox(req);
}

QString TimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Appends UTF-16LE code units to the log, retrying while another process
// holds it; other failures are not retried. The log is never reached
// through a symbolic link.
bool AppendRecord(const QString& fileName, const QString& record, int& lastError)
{
    const QByteArray path = QFile::encodeName(fileName);
    int fd = -1;
    for (int attempt = 0; attempt < 10; ++attempt) {
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            lastError = errno;
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        lastError = errno;
        ::close(fd);
        fd = -1;
        QThread::msleep(100);
    }
    if (fd < 0)
        return false;
    QByteArray bytes;
    bytes.reserve(record.size() * 2);
    for (QChar c : record) {
        const char16_t u = c.unicode();
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
    }
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (written != bytes.size())
        lastError = written < 0 ? errno : ENOSPC;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return written == bytes.size();
}

// The database layer's messages arrive from UTF-8; a message that was read
// as 8-bit text on the way is repaired, any other left alone.
QString RepairUtf8Message(const QString& message)
{
    bool eightBit = true, high = false;
    for (QChar c : message) {
        if (c.unicode() > 0xFF) { eightBit = false; break; }
        if (c.unicode() >= 0x80) high = true;
    }
    if (!eightBit || !high)
        return message;
    const QByteArray bytes = message.toLatin1();
    const QString decoded = QString::fromUtf8(bytes);
    return decoded.contains(QChar(QChar::ReplacementCharacter)) ? message : decoded;
}

// A text of the logger's own with its values: the message table's text, or
// the built-in one when that does not take the values. Never raises: the
// logger is what reports errors.
template <typename... Args>
QString LoggerText(const char* russianDefault, const Args&... args)
{
    try {
        return Fmt(LC(russianDefault), args...);
    } catch (...) {
    }
    try {
        return Fmt(QString::fromUtf8(russianDefault), args...);
    } catch (...) {
    }
    return QString::fromUtf8(russianDefault);
}

} // namespace

void SetMessageBoxHook(TMessageBoxHook hook)
{
    if (TRunLog* log = hook ? TRunLog::ToSet() : TRunLog::Current())
        log->Hook = std::move(hook);
}

void SetMessageBoxPresenter(TMessageBoxHook presenter)
{
    if (TRunLog* log = presenter ? TRunLog::ToSet() : TRunLog::Current())
        log->Presenter = std::move(presenter);
}

void WriteTo(ILog* log, const QString& msg, TSeverityCode severity, TAppLoggerFlags flags)
{
    if (log)
        log->Write(msg, severity, flags);
}

void ILog::WriteLine(const QString& text, TLogLevel level)
{
    Write(text,
          level == TLogLevel::Error     ? CONFMSG_ERROR
          : level == TLogLevel::Warning ? CONFMSG_WARNING
                                        : CONFMSG_INFO,
          LF_TIMESTAMP);
}

void TLogRelay::Write(const QString& msg, TSeverityCode severity, TAppLoggerFlags flags)
{
    if (FLogger)
        FLogger->WriteMessage(msg, severity, flags);
}

void RegisterLoggerApplication(TAbstApplication* app)
{
    if (TRunLog* log = app ? TRunLog::ToSet() : TRunLog::Current())
        log->App = app;
}
void ForgetLoggerApplication(const TAbstApplication* app)
{
    if (TRunLog* log = TRunLog::Current(); log && log->App == app)
        log->App = nullptr;
}

TMsgAnswer AppMessageBox(const QString& msg, TSeverityCode severity, TMsgButtons buttons, const QString& caption)
{
    QString text = msg;
    if (text.size() > 2053)
        text = text.left(2048) + QStringLiteral(", ...");
    return TAppLogger::ShowConfirmation(text, severity, buttons, caption);
}

TSeverityEntry TAppLogger::SeverityEntry(TSeverityCode severity)
{
    return LookupSeverity(severity);
}

TMsgAnswer TAppLogger::ShowConfirmation(const QString& msg, TSeverityCode severity, TMsgButtons buttons,
                                         const QString& caption)
{
    const TSeverityEntry entry = LookupSeverity(severity);
    TMessageBoxRequest req;
    req.Text = msg;
    req.Caption = caption.isEmpty() ? entry.Msg : caption;
    if (const TRunLog* log = TRunLog::Current(); log && log->App && log->App->SilentMode)
        return TMsgAnswer::None;
    req.Icon = entry.Icon;
    req.Buttons = buttons == TMsgButtons::Default ? entry.Buttons : buttons;
    return ShowBox(req);
}

TAppLogger::TAppLogger(TAbstApplication* app, const QString& fileNameWithoutExt)
    : FFileName(fileNameWithoutExt + QStringLiteral(".log"))
{
    RegisterLoggerApplication(app);
    WriteMessage(QStringLiteral("Session started"), CONFMSG_INFO, LF_TIMESTAMP);
}

TAppLogger::~TAppLogger()
{
    WriteMessage(QStringLiteral("Session finished"), CONFMSG_INFO, LF_TIMESTAMP);
}

void TAppLogger::WriteMessage(const QString& msg, TSeverityCode severity, TAppLoggerFlags flags, int errorCode)
{
    QString text = msg;
    if (flags & LF_USERCONFIRMATION)
        text = LoggerText("Вопрос пользователю: %s", msg);
    text += QStringLiteral("\r\n");
    QString record = ((flags & LF_TIMESTAMP) ? TimeStamp() : QString()) + QLatin1Char(':') + text;
    if (flags & LF_LASTERROR) {
        const QString sys = FormatErrorMsg(errorCode);
        if (!sys.isEmpty())
            record = Fmt(QStringLiteral("%s результат выполнения операции = %s"), record, sys);
    }
    int lastError = 0;
    if (AppendRecord(FFileName, record, lastError)) {
        FWriteFailed = false;
    } else if (!FWriteFailed) {
        // One notice, then the log stays quiet until a record gets through.
        FWriteFailed = true;
        if (!FFailureNoticed) {
            FFailureNoticed = true;
            AppMessageBox(Fmt(QStringLiteral("%s\r\n%s\r\nКод ошибки %d.\r\nСообщение для разработчика:\r\n%s"),
                              QStringLiteral("Error writing log file"), FFileName, lastError, FormatErrorMsg(lastError)),
                          CONFMSG_WARNING);
        }
    }
    if (flags & LF_SHOWMSGBOX)
        AppMessageBox(text, BoxSeverity(severity));
}

TSeverityCode TAppLogger::BoxSeverity(TSeverityCode severity)
{
    return severity == CONFMSG_QUESTION || severity == CONFMSG_USER ? CONFMSG_INFO : severity;
}

QString TAppLogger::ErrorText(const QString& className, QString message)
{
    if (className == QLatin1String("EFIBInterBaseError"))
        message = RepairUtf8Message(message);
    return LoggerText("Возникла ошибка в программе: %s\r\nсообщение:\r\n%s", className, message);
}

void TAppLogger::DebugMessage(const QString& caption, const QString& msg, TSeverityCode severity)
{
    if (LogLevel >= severity)
        AppMessageBox(msg, CONFMSG_INFO, TMsgButtons::Default, caption);
}

void TAppLogger::DebugAction(const TObjectProcedure& action, TSeverityCode severity)
{
    if (LogLevel >= severity && action)
        action();
}

QString TAppLogger::RefusalText(const std::exception& e)
{
    // A row a rule of the database refused, wherever it was written.
    if (const std::optional<QString> rule = DatabaseRuleRefusal(e))
        return *rule;
    return IsRefusal(e) ? ExceptionMessage(e) : QString();
}

QString TAppLogger::FailureText(const std::exception& e)
{
    const QString refusal = RefusalText(e);
    return refusal.isEmpty() ? ErrorText(ExceptionClassName(e), ExceptionMessage(e)) : refusal;
}

void TAppLogger::OnExceptionHandler(const std::exception& e)
{
    // Nothing may escape from here either.
    try {
        // The user's cancel: the log notes it, no box.
        if (IsSilentAbort(e)) {
            WriteMessage(ExceptionMessage(e), CONFMSG_INFO, LF_TIMESTAMP);
            return;
        }
        if (const QString refusal = RefusalText(e); !refusal.isEmpty()) {
            WriteMessage(ExceptionMessage(e), CONFMSG_INFO, LF_TIMESTAMP);
            AppMessageBox(refusal, CONFMSG_ERROR);
            return;
        }
    } catch (...) {
        std::cerr << e.what() << std::endl;
        return;
    }
    OnExceptionHandler(ExceptionClassName(e), ExceptionMessage(e));
}

void TAppLogger::OnExceptionHandler(const QString& className, QString message)
{
    // Called from handlers of last resort: nothing may escape from here.
    try {
        WriteMessage(ErrorText(className, message), CONFMSG_ERROR, LF_TIMESTAMP | LF_SHOWMSGBOX);
    } catch (...) {
        std::cerr << className.toStdString() << ": " << message.toStdString() << std::endl;
    }
}

void TAppLogger::ConnectToApplication()
{
    SetUnhandledErrorHandler([this](const std::exception& e) {
        // An exit raised inside the event loop ends the program with its code.
        if (const auto* exit = dynamic_cast<const EProgramExit*>(&e)) {
            ShowExitMessage(*exit);
            QCoreApplication::exit(exit->ExitCode());
            return;
        }
        OnExceptionHandler(e);
    });
}

void ShowExitMessage(const EProgramExit& exit)
{
    if (!exit.UserMessage().isEmpty())
        AppMessageBox(exit.UserMessage(), CONFMSG_ERROR, TMsgButtons::Ok, exit.Caption());
}

void ShowFailure(const std::exception& e)
{
    if (IsSilentAbort(e))
        return;
    const QString refusal = TAppLogger::RefusalText(e);
    AppMessageBox(refusal.isEmpty() ? ExceptionMessage(e) : refusal, CONFMSG_ERROR);
}

QString TAppLogger::FormatErrorMsg(int error)
{
    if (error == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(error)).left(1024) + QStringLiteral("\r\n");
}

void TAppLogger::NotifyError(const QString& userMsg)
{
    const int code = errno;
    const QString text = Fmt(QStringLiteral("%s\r\nКод ошибки %d.\r\nСообщение для разработчика:\r\n%s"),
                             userMsg, code, FormatErrorMsg(code));
    if (const TRunLog* log = TRunLog::Current(); !log || (!log->Presenter && !log->Hook)) {
        std::cout << text.toStdString() << std::endl;
        return;
    }
    PlainBox(text, TMsgIcon::Information);
}
