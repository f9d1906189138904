#include "tests/support/TestSupport.h"

#include <QFile>

#include <sys/stat.h>

namespace testing_support {

TMessageBoxRecorder::TMessageBoxRecorder(int answer) : FAnswer(answer)
{
    SetMessageBoxHook([this](const TMessageBoxRequest& req) {
        FBoxes.push_back(req);
        return FAnswerer ? FAnswerer(req) : FAnswer;
    });
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    // Back to the suite's default: answer every box with its first button.
    SetMessageBoxHook([](const TMessageBoxRequest& req) {
        const int buttons = req.Style & 0x0F;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    });
}

TLogCapture::TLogCapture() : FDir(MakeTempDir())
{
    FPrevious = AppLogger();
    FLogger = std::make_unique<TAppLogger>(nullptr, FDir->path() + QStringLiteral("/test"));
    SetAppLogger(FLogger.get());
}

TLogCapture::~TLogCapture() { SetAppLogger(FPrevious); }

QString TLogCapture::Text() const { return ReadUtf16File(FLogger->FileName()); }

QString ProgramDir()
{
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
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

QString ReadUtf16File(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return out;
}

} // namespace testing_support
