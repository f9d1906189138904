/*
 * Collects the sign-in name and password from the command line and signs the program's user in to
 * the security model. ReadLoginCredentials takes the password from a file or directly from a
 * switch, and SignInProgramUser passes the credentials to TSecDM::Login, or skips them for the
 * automatic administrator logon. A refused password file raises ESecurityError, while a failed
 * sign-in is reported through the returned TOutcome.
 */
#include "app/security/SignIn.h"

#include "app/security/SecDM.h"
#include "app/ProgramCommandLine.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "-name:" exactly, so that "-user:" is not taken from "-user_fbclient_lib:".
bool SwitchValue(const QString& name, QString& value)
{
    return ProgramCmdLine().SwitchValue(name + QLatin1Char(':'), value);
}

[[noreturn]] void RefusePasswordFile(const QString& path)
{
    throw ESecurityError(Format(LC("Файл пароля %s не может быть использован: он должен принадлежать "
                                   "текущему пользователю и быть недоступен для чтения другим."),
                                {path}));
}

} // namespace

QString ReadPasswordFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symbolic link as the last path component. The checks below use this
    // descriptor rather than the path, so they concern the very file that is read.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        RefusePasswordFile(path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)) != 0) {
        ::close(fd);
        // This throws, so the descriptor has to be closed beforehand.
        RefusePasswordFile(path);
    }
    QByteArray content;
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buf, static_cast<int>(n));
        // Bounds the memory used: content ends at 4352 bytes at most, 4096 plus one buffer.
        if (content.size() > 4096)
            break;
    }
    ::close(fd);
    // Only the first line counts, without its line ending: "abc\r\nxyz" gives "abc".
    const int eol = content.indexOf('\n');
    if (eol >= 0)
        content.truncate(eol);
    if (content.endsWith('\r'))
        content.chop(1);
    return QString::fromUtf8(content);
}

TLoginCredentials ReadLoginCredentials(ILog* log)
{
    TLoginCredentials result;
    SwitchValue(QStringLiteral("user"), result.UserName);
    QString file;
    // The file wins when both switches are given; if it is refused, the exception leaves here and
    // -password is not tried.
    if (SwitchValue(QStringLiteral("password_file"), file)) {
        result.Password = ReadPasswordFile(file);
    } else if (SwitchValue(QStringLiteral("password"), result.Password)) {
        WriteTo(log,
                LC("Внимание: пароль, указанный в командной строке (-password), виден другим пользователям "
                   "компьютера. Используйте файл пароля, доступный только владельцу (-password_file)."),
                CONFMSG_WARNING);
    }
    return result;
}

TOutcome SignInProgramUser(TFbDatabase* mainDatabase, int checkLogin, const TLoginCredentials& credentials)
{
    TOutcome outcome;
    TSecDM* sec = TSecDM::Init(mainDatabase);
    if (checkLogin == 0) {
        sec->AutoAdminLogon();
        // AutoAdminLogon's success is judged by whether a current user exists afterwards.
        if (!sec->CurrentUser())
            outcome.Worsen(TOutcomeStatus::Error);
        return outcome;
    }
    const int result = sec->Login(credentials.UserName, credentials.Password);
    if (result == LOGIN_REFUSED)
        outcome.Fail(LC("Неверное имя пользователя или пароль."), CONFMSG_ERROR);
    else if (result != LOGIN_OK)
        outcome.Worsen(TOutcomeStatus::Error); // cancelled
    return outcome;
}
