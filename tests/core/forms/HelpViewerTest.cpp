// The help of a window: its own page, else the page of the kind of window it
// is made from, else the contents.
#include "core/forms/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TfmHelpKind : public QWidget {
    Q_OBJECT
};

class TfmHelpVariant : public TfmHelpKind {
    Q_OBJECT
};

class TfmHelpOwnPage : public TfmHelpKind {
    Q_OBJECT
};

void WritePage(const QString& dir, const QString& name)
{
    QFile f(QDir(dir).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>" + name.toUtf8() + "</body></html>");
}

TEST(HelpViewer, AWindowWithoutAPageShowsThePageOfTheKindItIsMadeFrom)
{
    QTemporaryDir program;
    const QString help = program.filePath(QStringLiteral("help"));
    QDir().mkpath(help);
    for (const char* name : {"index.html", "TfmHelpKind.html", "TfmHelpOwnPage.html"})
        WritePage(help, QString::fromLatin1(name));
    const auto shown = [&](const QWidget* form) {
        EXPECT_TRUE(ShowHelpForForm(program.path(), form));
        return QFileInfo(TfmHelpViewer::Current()->Browser()->source().toLocalFile()).fileName();
    };
    TfmHelpVariant variant;
    TfmHelpOwnPage own;
    QWidget plain;
    EXPECT_EQ(shown(&variant), QStringLiteral("TfmHelpKind.html"));
    EXPECT_EQ(shown(&own), QStringLiteral("TfmHelpOwnPage.html"));
    EXPECT_EQ(shown(&plain), QStringLiteral("index.html"));
    EXPECT_EQ(shown(nullptr), QStringLiteral("index.html"));
    delete TfmHelpViewer::Current();
}

} // namespace

#include "HelpViewerTest.moc"
