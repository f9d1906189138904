#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

namespace testing_support {

TMessageBoxRecorder::TMessageBoxRecorder(TMsgAnswer answer) : FAnswer(answer)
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
        const TMsgButtons buttons = req.Buttons;
        return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes : TMsgAnswer::Ok;
    });
}

namespace {

// The suite's default answer: every box with its first button.
TMsgAnswer FirstButton(const TMessageBoxRequest& req)
{
    const TMsgButtons buttons = req.Buttons;
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgAnswer::Yes : TMsgAnswer::Ok;
}

} // namespace

TModalMessageBoxes::TModalMessageBoxes(std::function<TMsgAnswer(const TMessageBoxRequest&)> answerer)
    : FAnswerer(std::move(answerer))
{
    SetMessageBoxHook([this](const TMessageBoxRequest& req) { return Show(req); });
}

TModalMessageBoxes::~TModalMessageBoxes() { SetMessageBoxHook(FirstButton); }

QString TModalMessageBoxes::Texts() const
{
    QStringList texts;
    for (const TMessageBoxRequest& box : FBoxes)
        texts << box.Text;
    return texts.join(QLatin1Char('\n'));
}

TMsgAnswer TModalMessageBoxes::Show(const TMessageBoxRequest& req)
{
    FBoxes.push_back(req);
    const TMsgAnswer answer = FAnswerer ? FAnswerer(req) : FirstButton(req);
    struct TButton {
        QMessageBox::StandardButton Button;
        TMsgAnswer Answer;
    };
    std::vector<TButton> buttons;
    switch (req.Buttons) {
    case TMsgButtons::OkCancel: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::YesNo: buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}}; break;
    case TMsgButtons::YesNoCancel:
        buttons = {{QMessageBox::Yes, TMsgAnswer::Yes}, {QMessageBox::No, TMsgAnswer::No}, {QMessageBox::Cancel, TMsgAnswer::Cancel}};
        break;
    case TMsgButtons::RetryCancel: buttons = {{QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Cancel, TMsgAnswer::Cancel}}; break;
    case TMsgButtons::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, TMsgAnswer::Abort}, {QMessageBox::Retry, TMsgAnswer::Retry}, {QMessageBox::Ignore, TMsgAnswer::Ignore}};
        break;
    case TMsgButtons::Default:
    case TMsgButtons::Ok: buttons = {{QMessageBox::Ok, TMsgAnswer::Ok}}; break;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(req.Caption);
    box.setText(req.Text);
    box.setWindowModality(Qt::ApplicationModal);
    QMessageBox::StandardButton pressed = buttons.front().Button;
    for (const TButton& b : buttons) {
        box.addButton(b.Button);
        if (b.Answer == answer)
            pressed = b.Button;
    }
    // Answered once it has taken the focus, as a user answers a box he sees.
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (box.isActiveWindow() || waited.elapsed() > kPatienceMs)
            if (QAbstractButton* button = box.button(pressed))
                button->click();
    });
    poll.start();
    box.exec();
    for (const TButton& b : buttons)
        if (b.Button == pressed)
            return b.Answer;
    return TMsgAnswer::None;
}

TLogCapture::TLogCapture() : FDir(MakeTempDir())
{
    FPrevious = AppLogger();
    FLogger = std::make_unique<TAppLogger>(nullptr, FDir->path() + QStringLiteral("/test"));
    SetAppLogger(FLogger.get());
}

TLogCapture::~TLogCapture() { SetAppLogger(FPrevious); }

QString TLogCapture::Text() const { return ReadUtf16File(FLogger->FileName()); }

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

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

QString LngProp(const char* name, const char* val)
{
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
    return QStringLiteral("<Form ClassName=\"%1\" Name=\"%2\"><Components>%3</Components><Properties>%4</Properties></Form>")
        .arg(QString::fromUtf8(cls), QString::fromUtf8(name), comps, props);
}

} // namespace testing_support
