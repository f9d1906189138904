/*
 * Builds a support message and passes it to the desktop through three replaceable hooks:
 * RunProgram, OpenLink and AskSaveArchive. SendMailDeveloper is the entry: a wish ends at
 * OpenLink, while the other kinds first have the application create an archive and then go through
 * Send, which runs the command and turns its exit code into a message box. When the command fails,
 * Send falls back to OfferToSaveArchive, which reads the archive name from the application object
 * again, so the archive has to be created before Send is called.
 */
#include "app/mainwindow/SendMail.h"

#include "app/ThisApp.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

QStringList XdgEmailArguments(const TMailMessage& message)
{
    // Each option and its value are separate list elements, so spaces, quotes and line breaks in
    // the texts need no quoting. Empty texts leave out their option as well.
    QStringList args{QStringLiteral("--utf8")};
    if (!message.Subject.isEmpty())
        args << QStringLiteral("--subject") << message.Subject;
    if (!message.Body.isEmpty())
        args << QStringLiteral("--body") << message.Body;
    for (const QString& line : message.AttachedFiles)
        if (!line.trimmed().isEmpty())
            args << QStringLiteral("--attach") << line.trimmed();
    // Recipients carry no option name; they follow the options as plain arguments.
    for (const QString& to : message.Recipients)
        args << to;
    return args;
}

QUrl MailToLink(const QString& address, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    // Encoded in full: a "&", "#" or line break of the texts stays text.
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    // A body "A&B" is added as "A%26B", so the "&" does not start another query item.
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    return url;
}

namespace {

// xdg-email: 0 handed over; 1 syntax, 2 a file missing, 3 a tool missing, 4 failed.
int RunAndWait(const QString& program, const QStringList& arguments)
{
    // Looked up first, so a missing program returns -1 without a process being started.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return -1;
    QProcess process;
    process.start(path, arguments);
    // Both waits block the calling thread: up to 5 seconds for the start and up to 15 more for the
    // end.
    if (!process.waitForStarted(5000))
        return -1;
    // A client that stays in the foreground has taken the message.
    if (!process.waitForFinished(15000))
        return -2;
    // An exit code means nothing after a crash, so a crashed run returns -1, the same as one that
    // did not start.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TSendMail::TSendMail(TThisApp& app) : FApp(app)
{
    RunProgram = RunAndWait;
    OpenLink = [](const QUrl& link) { return QDesktopServices::openUrl(link); };
    AskSaveArchive = [](const QString& archive) {
        return QFileDialog::getSaveFileName(TAppForms::MainForm(), QString(), QFileInfo(archive).fileName(),
                                            QStringLiteral("*.zip"));
    };
}

QString TSendMail::MessageText() const
{
    // FileVersion may be null; the application signature then stands in the text as the product
    // name.
    const QString title = FApp.FileVersion ? FApp.FileVersion->ProductName : FApp.AppSignature();
    return LC("Копия базы данных ") + QLatin1Char('"') + title + LC("\" подготовлена для отправки разработчику. ")
        + QLatin1Char('\n') + LC("Ниже указаны реквизиты Вашего предприятия:") + QLatin1Char('\n')
        + LC(" Наименование предприятия: ") + FApp.Entprs.ClientFName + QLatin1Char('\n') + LC("Почтовый адрес: ")
        + FApp.Entprs.Address + QLatin1Char('\n') + LC("Телефон: ") + FApp.EnterprisePhones();
}

int TSendMail::SendMailDeveloper(TMailType kind)
{
    if (kind == mlWish) {
        if (OpenLink(MailToLink(FApp.SupportEMail(), LC("Комментарий к программе"), MessageText())))
            return 1;
        AppMessageBox(LC("При загрузке почтовой программы возникла ошибка.\r\nКод ошибки: ") + QStringLiteral("0."),
                      CONFMSG_ERROR);
        return 0;
    }
    TMailMessage message;
    message.Recipients << FApp.SupportEMail();
    message.Body = MessageText();
    // The database is the preset content, which is why the mlDB case below sets only a subject.
    TArchiveTypes contents = arhDB;
    switch (kind) {
    case mlBugRpt:
        message.Subject = LC("Отчет об ошибках");
        contents = arhBugRpt;
        break;
    case mlDB:
        message.Subject = LC("База данных для исследования.");
        break;
    default:
        message.Subject = LC("Отчеты об ошибках");
        contents = arhDB | arhBugRpt;
        break;
    }
    const int result = FApp.CreateArch(contents);
    // The name is attached only if the archive was begun; otherwise the message would point to a
    // file this call did not create.
    if (!(result & ARCH_NOT_BEGUN))
        message.AttachedFiles << FApp.ArchFileName;
    // ARCH_OK is compared as a whole value and ARCH_MISSING as a bit: an incomplete archive is
    // still sent, after a warning, even if other bits are set too.
    if (result == ARCH_OK || (result & ARCH_MISSING)) {
        if (result & ARCH_MISSING)
            AppMessageBox(LC("Часть данных необходимых для анализа разработчиком создать не удалось."), CONFMSG_WARNING);
        Send(message);
    } else {
        AppMessageBox(LC("Отправка письма отменена из-за ошибки создания данных необходимых для анализа разработчиком."),
                      CONFMSG_ERROR);
    }
    return result;
}

void TSendMail::Send(const TMailMessage& message)
{
    // Stored before the program runs, so it also holds a message whose sending failed.
    LastMessage = message;
    const int code = RunProgram(QStringLiteral("xdg-email"), XdgEmailArguments(message));
    if (code == 0 || code == -2)
        return;
    if (code == -1 || code == 3) {
        // No mail program on this computer (or none set up).
        AppMessageBox(LC("Для того чтобы письмо было отправлено, \r\n должна быть настроена почтовая программа."),
                      CONFMSG_ERROR);
        OfferToSaveArchive();
        return;
    }
    AppMessageBox(LC("Письмо не отправлено.\r\nКод ошибки: ") + QString::number(code) + QLatin1Char('.'), CONFMSG_ERROR);
    OfferToSaveArchive();
}

void TSendMail::OfferToSaveArchive()
{
    // The file is checked first, so the question does not appear when there is nothing to save.
    if (!QFileInfo::exists(FApp.ArchFileName)
        || AppMessageBox(Fmt(LC("Сохранить архив для разработчика (%s), чтобы отправить его самостоятельно?"),
                             QFileInfo(FApp.ArchFileName).fileName()),
                         CONFMSG_QUESTION)
               != TMsgAnswer::Yes)
        return;
    const QString target = AskSaveArchive ? AskSaveArchive(FApp.ArchFileName) : QString();
    if (target.isEmpty())
        return;
    // QFile::copy does not overwrite, so a file already at the chosen name has to go first.
    QFile::remove(target);
    if (!QFile::copy(FApp.ArchFileName, target))
        AppMessageBox(Fmt(LC("Не удалось сохранить файл %s."), target), CONFMSG_ERROR);
}
