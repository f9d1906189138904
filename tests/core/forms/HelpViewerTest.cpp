// The help of a window: its own page, else the page of the kind of window it
// is made from, else the contents.
#include "core/forms/HelpViewer.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>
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

class TfmHelpDialog : public QDialog {
    Q_OBJECT
};

// The key as the user's press reaches the widget with the focus.
void PressF1(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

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

TEST(HelpViewer, FOneInADialogOpensItsPageUnlessTheWindowAnswersItItself)
{
    QTemporaryDir program;
    const QString help = program.filePath(QStringLiteral("help"));
    QDir().mkpath(help);
    for (const char* name : {"index.html", "TfmHelpDialog.html"})
        WritePage(help, QString::fromLatin1(name));
    InstallHelpKey([&program] { return program.path(); });
    TfmHelpDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(edit);
    dialog.show();
    edit->setFocus();
    PressF1(edit);
    ASSERT_NE(TfmHelpViewer::Current(), nullptr);
    EXPECT_EQ(QFileInfo(TfmHelpViewer::Current()->Browser()->source().toLocalFile()).fileName(),
              QStringLiteral("TfmHelpDialog.html"));
    delete TfmHelpViewer::Current();
    // A window with a help command of its own gets the key itself.
    dialog.setProperty(kOwnHelpKeyProperty, true);
    PressF1(edit);
    EXPECT_EQ(TfmHelpViewer::Current(), nullptr);
}

TEST(HelpViewer, TheContentsLeadToEveryShippedPageAndEveryLinkFindsItsPage)
{
    const QDir help(testing_support::ProgramDir() + QStringLiteral("/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
    QSet<QString> fromContents;
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << page.toStdString();
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            if (page == QStringLiteral("index.html"))
                fromContents.insert(target);
        }
    }
    for (const QString& page : pages)
        if (page != QStringLiteral("index.html"))
            EXPECT_TRUE(fromContents.contains(page)) << page.toStdString() << " is not in the contents";
}

} // namespace

#include "HelpViewerTest.moc"
