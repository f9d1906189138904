/*
 * Holds the helpers shared by the test suites: scripted answers to message boxes, a captured log,
 * waiting with a live event loop, file inspection and small pieces of language-file XML. The
 * message box hook is global to the process, so a recorder affects every box shown during its
 * lifetime. The XML helpers nest as strings: properties go into components, and both go into a
 * form.
 */
#include "tests/support/TestSupport.h"


#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

namespace testing_support {

TMessageBoxRecorder::TMessageBoxRecorder(TMsgAnswer answer) : FAnswer(answer)
{
    // The hook keeps a pointer to this recorder, so it must be replaced before the recorder dies.
    // Recorders do not stack: when one ends, the default answer applies, not an earlier
    // recorder's.
    SetMessageBoxHook([this](const TMessageBoxRequest& req) {
        // Recorded before it is answered, so the box is already listed while the answerer runs.
        FBoxes.push_back(req);
        return FAnswerer ? FAnswerer(req) : FAnswer;
    });
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    // Back to the suite's default: answer every box with its first button.
    SetMessageBoxHook(FirstButtonAnswer);
}

TMsgAnswer FirstButtonAnswer(const TMessageBoxRequest& req)
{
    const TMsgButtons buttons = req.Buttons;
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes : TMsgAnswer::Ok;
}

TLogCapture::TLogCapture() : FDir(MakeTempDir())
{
    FLogger = std::make_unique<TAppLogger>(nullptr, FDir->path() + QStringLiteral("/test"));
}

TLogCapture::~TLogCapture() = default;

QString TLogCapture::Text() const { return ReadUtf16File(FLogger->FileName()); }

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // Checked only after the condition failed, so the condition is tried at least once even
        // with a timeout of 0.
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Yields the processor between rounds, since processEvents returns at once when nothing is
        // pending.
        QThread::msleep(5);
    }
    return true;
}

QString ProgramDir()
{
    // The environment overrides the folder compiled in, so the same test binary can run against
    // another program folder.
    const QString dir = qEnvironmentVariable("PABULON_PROGRAM_DIR");
    return dir.isEmpty() ? QStringLiteral(PABULON_TEST_PROGRAM_DIR) : dir;
}

std::unique_ptr<QTemporaryDir> MakeTempDir()
{
    auto dir = std::make_unique<QTemporaryDir>();
    dir->setAutoRemove(true);
    return dir;
}

int FileMode(const QString& path)
{
    struct stat st {};
    // lstat describes a symbolic link itself, not its target. The mask keeps the permission bits:
    // a regular file's 0100600 becomes 0600; a failure gives -1.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

QString ReadUtf16File(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QString out;
    // Joins byte pairs, low byte first: 41 04 becomes U+0441. The unsigned casts stop bytes from
    // 80 up from sign-extending into the high half. An odd last byte is ignored, and a byte order
    // mark stays in the text.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return out;
}

QString LngProp(const char* name, const char* val)
{
    // Both values are filled in one pass, so a "%1" inside val stays as it is. Nothing is escaped:
    // quotes and ampersands must come as XML entities.
    return QStringLiteral("<Property Name=\"%1\" PropKind=\"1\" Val=\"%2\" Hash=\"\"/>")
        .arg(QString::fromUtf8(name), QString::fromUtf8(val));
}

QString LngComp(const char* name, const QString& props)
{
    return QStringLiteral("<Component Name=\"%1\" ClassName=\"T\" IsFrame=\"false\"><Properties>%2</Properties></Component>")
        .arg(QString::fromUtf8(name), props);
}

QString LngForm(const char* cls, const char* name, const QString& comps, const QString& props)
{
    // comps and props are finished XML, several LngComp or LngProp results simply joined; either
    // may be empty.
    return QStringLiteral("<Form ClassName=\"%1\" Name=\"%2\"><Components>%3</Components><Properties>%4</Properties></Form>")
        .arg(QString::fromUtf8(cls), QString::fromUtf8(name), comps, props);
}

} // namespace testing_support
