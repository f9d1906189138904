#pragma once
// TfmSplash: the program's picture ("splash.png" of the program folder)
// with the version, the legal line, and, while the program starts, a
// progress bar and the text of the current start-up step; the same window
// is the about box. TfmNewAppVersionDlg tells of a newer version on the
// maker's site and opens its download and what's-new pages.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class TThisApp;

class TfmSplash : public QWidget {
    Q_OBJECT
public:
    TfmSplash(TThisApp* app, bool showedAtStart);
    ~TfmSplash() override;

    // Creates and shows the window (start-up: without waiting; about box:
    // modally, freed when closed). Null when it was not shown.
    static TfmSplash* ShowSplash(TThisApp* app, bool showedAtStart);
    // The picture and the start-up mode; false without a picture.
    bool Initialize();
    // One start-up step: the bar follows the step number.
    void StartupEvent(int count, const QString& msg);

    QProgressBar* ProgressBar;
    bool ShowedAtStart;
    QString EventMessage() const { return FEventMessage; }
    QString VersionLine() const { return FVersion; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TThisApp* App;
    QImage PNG;
    QString FVersion, FCred, FProdName, FEventMessage;
};

class TfmNewAppVersionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfmNewAppVersionDlg(QWidget* parent = nullptr);
    static int ShowModalDialog();
    // The maker's pages ("/Downloads/Pabulon/Latest/PabulonSetup.exe",
    // "/whats-new/") on the site the installation names; false without one.
    static bool OpenDownloadPage();
    static bool OpenWhatsNewPage();
    // The address of a page of the maker's site (empty without a site).
    static QString MakerPage(const QString& path);

    QLabel* lblNewVersion;
    QLabel* lblCurrentVersion;
};
