/*
 * Shows the program's HTML help in a single window and opens it on F1. The key filter finds the
 * dialog or window around the widget, ShowHelpForForm picks a page by walking up its class chain,
 * and ShowPage finds or creates the viewer and loads the file. The viewer deletes itself when
 * closed, so no pointer to it is stored and Current() searches for it each time. Links, search
 * paths and the contents button all depend on FHelpDir, which Open sets from the page it is given.
 */
#include "core/forms/HelpViewer.h"

#include "localisation/LCStrings.h"
#include "platform/ui/AppForms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

TfmHelpViewer::TfmHelpViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmHelpViewer"));
    setWindowTitle(LC("Помощь"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("tbHelp"));
    // Pages of the help folder open here; addresses of the web go to the desktop's browser.
    FBrowser->setOpenLinks(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative()) {
            // Relative addresses count from the folder of the page last opened. The test below
            // compares canonical paths, so ".." and symbolic links are resolved first; the added
            // slash keeps a neighbour such as "help2" from matching "help".
            const QString file = url.isRelative() ? QDir(FHelpDir).filePath(url.path()) : url.toLocalFile();
            // Only pages of the help folder are shown.
            if (QFileInfo(file).canonicalFilePath().startsWith(QFileInfo(FHelpDir).canonicalFilePath() + QLatin1Char('/')))
                Open(file);
            return;
        }
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
    // The browser also signals this on moves through its history, so the title follows Back and
    // Forward as well as newly opened pages.
    connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = FBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? LC("Помощь") : title);
    });
    QAction* back = bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), LC("Назад"));
    back->setObjectName(QStringLiteral("acBack"));
    connect(back, &QAction::triggered, FBrowser, &QTextBrowser::backward);
    connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), LC("Вперёд"));
    forward->setObjectName(QStringLiteral("acForward"));
    connect(forward, &QAction::triggered, FBrowser, &QTextBrowser::forward);
    connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* contents = bar->addAction(QIcon::fromTheme(QStringLiteral("go-home")), LC("Содержание"));
    contents->setObjectName(QStringLiteral("acContents"));
    connect(contents, &QAction::triggered, this, [this] { Open(QDir(FHelpDir).filePath(QStringLiteral("index.html"))); });
    // No history exists yet and no signal has arrived, so both start disabled; the connections
    // above take over afterwards.
    back->setEnabled(false);
    forward->setEnabled(false);
    layout->addWidget(FBrowser);
    resize(820, 640);
}

void TfmHelpViewer::Open(const QString& file)
{
    FHelpDir = QFileInfo(file).absolutePath();
    // Set before the page is loaded, so that pictures and style sheets beside it are found during
    // loading.
    FBrowser->setSearchPaths({FHelpDir});
    FBrowser->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

TfmHelpViewer* TfmHelpViewer::Current()
{
    // The one help window is among the application's windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<TfmHelpViewer*>(window))
            return viewer;
    return nullptr;
}

// An empty class name would ask for a file called ".html", so it goes straight to the contents.
// The contents path is returned without a look at the disk; ShowPage makes that check.
QString TfmHelpViewer::PageFor(const QString& helpDir, const QString& className)
{
    const QString own = QDir(helpDir).filePath(className + QStringLiteral(".html"));
    if (!className.isEmpty() && QFileInfo::exists(own))
        return own;
    return QDir(helpDir).filePath(QStringLiteral("index.html"));
}

TfmHelpViewer* TfmHelpViewer::ShowPage(const QString& helpDir, const QString& page)
{
    const QString file = QFileInfo(page).isAbsolute() ? page : QDir(helpDir).filePath(page);
    // Tested before any window is made or changed, so a missing page leaves an open help window as
    // it was.
    if (!QFileInfo::exists(file))
        return nullptr;
    // Over a modal window the help window is that window's own, or it
    // could not be used while the modal window waits.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : TAppForms::MainForm();
    TfmHelpViewer* viewer = Current();
    // The help window can itself be the active modal one; it must not become its own parent and
    // keeps the one it has.
    if (viewer && owner == viewer)
        owner = viewer->parentWidget();
    // An open window is moved to the new owner instead of being made again, which keeps its
    // history. The flags are passed along because setParent without them would turn it into a
    // plain child inside the owner. Changing the parent hides the window, so the show() below is
    // needed in this case too.
    if (!viewer)
        viewer = new TfmHelpViewer(owner);
    else if (viewer->parentWidget() != owner)
        viewer->setParent(owner, viewer->windowFlags());
    viewer->Open(file);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

bool ShowHelpForForm(const QString& programDir, const QWidget* form)
{
    const QString helpDir = QDir(programDir).filePath(QStringLiteral("help"));
    QString page = TfmHelpViewer::PageFor(helpDir, QString());
    // The contents page stands for "no page of its own". If TfmB derives from TfmA and only
    // "TfmA.html" exists, TfmB yields the contents and is passed over, then TfmA yields its page
    // and ends the search.
    for (const QMetaObject* kind = form ? form->metaObject() : nullptr; kind; kind = kind->superClass())
        if (const QString own = TfmHelpViewer::PageFor(helpDir, QString::fromLatin1(kind->className())); own != page) {
            page = own;
            break;
        }
    return TfmHelpViewer::ShowPage(helpDir, page) != nullptr;
}

namespace {

const QString kHelpKeyName = QStringLiteral("HelpKeyFilter");

// Sees every key press of the program: F1 goes to the nearest dialog or
// window of the widget that has the focus.
class THelpKey : public QObject {
public:
    THelpKey(std::function<QString()> programDir, QObject* parent) : QObject(parent), FProgramDir(std::move(programDir)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Key presses also reach objects that are not widgets, such as the native window's object.
        // They are passed over, which also makes the cast to QWidget below valid.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Combinations such as Shift+F1 are left to whoever handles them.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        auto* form = static_cast<QWidget*>(watched);
        // Stops at a dialog even when it is embedded in another window, so the inner dialog's page
        // is preferred.
        while (form && !qobject_cast<QDialog*>(form) && !form->isWindow())
            form = form->parentWidget();
        // Returning false lets the press travel on to the window that answers it itself.
        if (!form || form->property(kOwnHelpKeyProperty).toBool())
            return false;
        ShowHelpForForm(FProgramDir ? FProgramDir() : QString(), form);
        // The press is consumed even if no page could be shown.
        return true;
    }

private:
    // Asked at each F1 press that opens help, not at installation, so the folder may become known
    // later.
    std::function<QString()> FProgramDir;
};

} // namespace

void InstallHelpKey(std::function<QString()> programDir)
{
    // The key's filter is a child of the application object: one for each
    // application, gone with it.
    if (!qApp || qApp->findChild<QObject*>(kHelpKeyName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new THelpKey(std::move(programDir), qApp);
    // The name is what the check above looks for; without it a second call would install a second
    // filter.
    filter->setObjectName(kHelpKeyName);
    qApp->installEventFilter(filter);
}
