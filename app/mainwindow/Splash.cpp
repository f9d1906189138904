/*
 * Draws one frameless window in two modes, chosen by ShowedAtStart, and a dialog about a newer
 * version. At start-up, ShowSplash registers the window with the application, Initialize loads the
 * picture and installs the step handler, and each reported step then moves the bar and repaints
 * through StartupEvent. The destructor stores the step count reached and removes the handler,
 * which holds a pointer to the window. As an about box the window has no handler and closes on a
 * key or a mouse press. The dialog builds its page addresses from the host of the configured
 * what's-new request.
 */
#include "app/mainwindow/Splash.h"

#include "app/ThisApp.h"
#include "app/update/NewVersionCheck.h"
#include "core/AttributesList.h"
#include "core/VersionInfo.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/ui/AppForms.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared by Initialize, which places the bar, and paintEvent, which places the step text above it,
// so that both move together.
constexpr int kBarLeft = 274, kBarTop = 145, kBarWidth = 320;

// Without the program's picture the window draws a plain one of its own.
QImage PlainPicture()
{
    QImage image(640, 320, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, QColor(46, 110, 62));
    g.setColorAt(1, QColor(170, 206, 120));
    p.fillRect(image.rect(), g);
    QFont font(QStringLiteral("Segoe UI"), 28, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 40, image.width(), 70), Qt::AlignCenter, QStringLiteral("ПАБУЛОН"));
    return image;
}

} // namespace

TfmSplash::TfmSplash(TThisApp* app, bool showedAtStart)
    : QWidget(nullptr, Qt::FramelessWindowHint | (showedAtStart ? Qt::SplashScreen : Qt::Dialog)),
      ShowedAtStart(showedAtStart), App(app)
{
    setObjectName(QStringLiteral("TfmSplash"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Created in both modes but hidden; Initialize shows it only at start-up. The destructor and
    // StartupEvent use it without a null check.
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();
    // The application may be null; the version line then stays empty.
    if (App) {
        FProdName = App->FileVersion ? App->FileVersion->ProductName : App->AppSignature();
        const QString version = App->AppVersion ? App->AppVersion->AsString() : QString();
        FVersion = Fmt(LC("Версия %s."), version) + QStringLiteral(" (x64)");
        if (App->FileVersion && App->FileVersion->FileDate.isValid())
            FVersion += QLatin1Char(' ') + App->FileVersion->FileDate.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    FCred = QStringLiteral("© qel");
}

TfmSplash::~TfmSplash()
{
    // Without an application there is no count to store and no handler or pointer to clear.
    if (!App)
        return;
    // The next start scales the bar to the real number of steps.
    if (ShowedAtStart && App->VList && App->VList->VarByName(QStringLiteral("cCFGKey_StartupEventsCount"))
        && ProgressBar->maximum() != App->StartupEventsCount()) {
        // Saved only if the user variable exists and the count differs. With 20 stored and 23
        // steps reported, the maximum has grown to 23 and 23 is stored.
        App->SetStartupEventsCount(ProgressBar->maximum());
        App->VList->SaveUserVars();
    }
    // The handler captured this window, so a later step would call into a freed object if it
    // stayed set.
    if (ShowedAtStart)
        App->OnStartupEvent = nullptr;
    // The pointer is cleared only if it still refers to this window; an about box closing does not
    // disturb another window registered there.
    if (App->Splash == this)
        App->Splash = nullptr;
}

TfmSplash* TfmSplash::ShowSplash(TThisApp* app, bool showedAtStart)
{
    auto* splash = new TfmSplash(app, showedAtStart);
    // Set before Initialize; if that fails, the destructor run by the delete below clears it
    // again.
    if (app && showedAtStart)
        app->Splash = splash;
    if (!splash->Initialize()) {
        delete splash;
        return nullptr;
    }
    if (showedAtStart) {
        splash->show();
        // Lets the window be painted now, before the caller goes on with the start-up work.
        TAppForms::ProcessMessages();
        return splash;
    }
    // Nobody waits for or frees the about box: closing it deletes it, so the returned pointer is
    // valid only until then.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setWindowModality(Qt::ApplicationModal);
    splash->show();
    return splash;
}

bool TfmSplash::Initialize()
{
    const QString file = (App ? App->StartupDir : QString()) + QStringLiteral("splash.png");
    if (!QFileInfo::exists(file) || !PNG.load(file))
        PNG = PlainPicture();
    // The width is at least 400, so a picture 300 wide gives a window of 400, while the plain
    // picture keeps its 640.
    setFixedSize(std::max(400, PNG.width()), PNG.height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (ShowedAtStart && App) {
        // Triggered before this window's handler is installed below, so this first step does not
        // reach StartupEvent.
        App->TriggerStartupEvent(LC("Подготовка к загрузке"));
        FEventMessage.clear();
        ProgressBar->setGeometry(kBarLeft, kBarTop, kBarWidth, 14);
        // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
        // indicator instead of progress.
        ProgressBar->setMaximum(std::max(1, App->StartupEventsCount()));
        ProgressBar->show();
        App->OnStartupEvent = [this](int count, const QString& msg) { StartupEvent(count, msg); };
    }
    return true;
}

void TfmSplash::StartupEvent(int count, const QString& msg)
{
    int maximum = App ? std::max(1, App->StartupEventsCount()) : ProgressBar->maximum();
    // The maximum only grows here, so the bar does not run over when there are more steps than the
    // last start counted.
    maximum = std::max({maximum, ProgressBar->maximum(), count});
    // Set before the value, since QProgressBar ignores a value outside its range.
    ProgressBar->setMaximum(maximum);
    FEventMessage = msg;
    ProgressBar->setValue(count);
    ProgressBar->raise();
    update();
    // update() only queues the repaint; handling messages here makes the step visible before the
    // next one begins.
    TAppForms::ProcessMessages();
}

void TfmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, PNG);
    QFont font(QStringLiteral("Segoe UI"), 8, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(200, 230, FVersion);
    p.drawText(200, 260, FCred);
    if (ShowedAtStart) {
        p.setPen(Qt::white);
        // drawText takes the baseline, so the ascent is added to put the top of the text at 125,
        // which is 20 above the bar's 145.
        p.drawText(kBarLeft, kBarTop - 20 + p.fontMetrics().ascent(), FEventMessage);
    }
}

void TfmSplash::keyPressEvent(QKeyEvent* event)
{
    if (!ShowedAtStart)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TfmSplash::mousePressEvent(QMouseEvent* event)
{
    if (!ShowedAtStart)
        close();
    else
        QWidget::mousePressEvent(event);
}

// ---- TfmNewAppVersionDlg --------------------------------------------------------------

TfmNewAppVersionDlg::TfmNewAppVersionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmNewAppVersionDlg"));
    setWindowTitle(LC("Обновление программы"));
    auto* layout = new QGridLayout(this);
    auto* picture = new QLabel(this);
    // Expanding keeps the proportions and fills the square at least: 640 by 320 becomes 192 by 96.
    picture->setPixmap(QPixmap::fromImage(PlainPicture().scaled(96, 96, Qt::KeepAspectRatioByExpanding)));
    layout->addWidget(picture, 0, 0, 5, 1, Qt::AlignTop);
    auto* title = new QLabel(LC("На сайте разработчика обнаружена новая версия программы"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 1, 1, 2);
    layout->addWidget(new QLabel(LC("Новая версия:"), this), 1, 1);
    lblNewVersion = new QLabel(ThisApp ? ThisApp->NewAppVersion() : QString(), this);
    lblNewVersion->setObjectName(QStringLiteral("lblNewVersion"));
    layout->addWidget(lblNewVersion, 1, 2);
    layout->addWidget(new QLabel(LC("Текущая версия:"), this), 2, 1);
    lblCurrentVersion = new QLabel(ThisApp && ThisApp->AppVersion ? ThisApp->AppVersion->GetShortVersion() : QString(), this);
    lblCurrentVersion->setObjectName(QStringLiteral("lblCurrentVersion"));
    layout->addWidget(lblCurrentVersion, 2, 2);
    auto* hint = new QLabel(LC("Для установки обновления программы скачайте новую версию с веб-сайта разработчика, нажав кнопку \"Скачать\"."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint, 3, 1, 1, 2);
    // The "#" target is only a placeholder; the click arrives as linkActivated and the handler
    // works out the real address.
    auto* whatsNew = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(LC("Что нового?").toHtmlEscaped()), this);
    whatsNew->setObjectName(QStringLiteral("lblWhatsNew"));
    whatsNew->setCursor(Qt::PointingHandCursor);
    connect(whatsNew, &QLabel::linkActivated, this, [] { OpenWhatsNewPage(); });
    layout->addWidget(whatsNew, 4, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* download = buttons->addButton(LC("Скачать"), QDialogButtonBox::AcceptRole);
    download->setObjectName(QStringLiteral("btnDownload"));
    download->setDefault(true);
    buttons->addButton(LC("Закрыть"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 5, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        OpenDownloadPage();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TranslateForm(this);
}

int TfmNewAppVersionDlg::ShowModalDialog()
{
    TfmNewAppVersionDlg dlg(TAppForms::MainForm());
    return ExecModal(dlg);
}

QString TfmNewAppVersionDlg::MakerPage(const QString& path)
{
    const QUrl request(WhatsNewRequestFromSettings(ThisApp ? ThisApp->AppSignature() : QStringLiteral("Pabulon"), 0).URL);
    // A relative address can be valid and still have no host, so both are checked; the callers
    // take the empty result as "no page".
    if (!request.isValid() || request.host().isEmpty())
        return {};
    QUrl page;
    page.setScheme(request.scheme());
    page.setHost(request.host());
    // An address without a port gives -1, which setPort takes as no port.
    page.setPort(request.port());
    // The path has to begin with "/", since QUrl treats a relative path after a host as invalid.
    page.setPath(path);
    return page.toString();
}

bool TfmNewAppVersionDlg::OpenDownloadPage()
{
    const QString page = MakerPage(QStringLiteral("/Downloads/Pabulon/Latest/PabulonSetup.exe"));
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl(page));
}

bool TfmNewAppVersionDlg::OpenWhatsNewPage()
{
    const QString page = MakerPage(QStringLiteral("/whats-new/"));
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl(page));
}
