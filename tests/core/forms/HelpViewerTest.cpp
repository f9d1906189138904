// The help of a window: its own page, else the page of the kind of window it
// is made from, else the contents.
#include "core/forms/HelpViewer.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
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
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// These windows add nothing but a class name: Q_OBJECT gives each its own name at run time, by
// which the help can look for a page.
class TfmHelpKind : public QWidget {
    Q_OBJECT
};

// Gets no page in the test, so the help has to go on to TfmHelpKind.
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
    // sendEvent delivers the key before it returns, so the caller can look for the viewer on the
    // next line.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Returns void because ASSERT_TRUE leaves the function with a bare return; a failure ends this
// helper, not the test that called it. The page holds its own file name as text.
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
    // TfmHelpVariant.html is left out on purpose: the variant must fall back to its base class,
    // while the window with its own page must find that before the page of the base.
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
    // Neither the plain widget nor a null form leads to a page of its own, so both end at the
    // contents.
    EXPECT_EQ(shown(&plain), QStringLiteral("index.html"));
    EXPECT_EQ(shown(nullptr), QStringLiteral("index.html"));
    // The viewer outlives the request and would still be there for the next test, which judges by
    // whether one exists.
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
    // The key goes to the edit, not to the dialog, so the page must be found from the window
    // around it.
    PressF1(edit);
    ASSERT_NE(TfmHelpViewer::Current(), nullptr);
    EXPECT_EQ(QFileInfo(TfmHelpViewer::Current()->Browser()->source().toLocalFile()).fileName(),
              QStringLiteral("TfmHelpDialog.html"));
    delete TfmHelpViewer::Current();
    // A window with a help command of its own gets the key itself.
    dialog.setProperty(kOwnHelpKeyProperty, true);
    PressF1(edit);
    // The viewer of the first press was deleted above, so a null here means that this press opened
    // none.
    EXPECT_EQ(TfmHelpViewer::Current(), nullptr);
}

TEST(HelpViewer, TheContentsLeadToEveryShippedPageAndEveryLinkFindsItsPage)
{
    const QDir help(testing_support::ProgramDir() + QStringLiteral("/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Without this an empty or missing folder would pass, as the loops below would have nothing to
    // check.
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    // Takes a target only when the closing quote follows it directly: href="a.html" gives a.html,
    // while href="a.html#part" and href="#part" are passed over.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
    QSet<QString> fromContents;
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << page.toStdString();
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            // Targets are looked up as files from the help folder, so a link to a web address
            // would fail here.
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            if (page == QStringLiteral("index.html"))
                fromContents.insert(target);
        }
    }
    // A second pass, since the links of index.html are known only once the first has read it. Only
    // its direct links count: a page reached through another page is still reported.
    for (const QString& page : pages) {
        if (page != QStringLiteral("index.html")) {
            EXPECT_TRUE(fromContents.contains(page)) << page.toStdString() << " is not in the contents";
        }
    }
}


// What the sources say of one class. Bases keeps the order of declaration, and the first one is
// followed when a page is looked for.
struct TWindowClass {
    QStringList Bases;
    bool HasMeta = false; // Q_OBJECT: F1 knows the class by its own name
};

// The window classes of the program, read from its sources: every class
// made (at any depth) from a dialog, a main window or a widget.
std::map<QString, TWindowClass> WindowClassesOfTheSources()
{
    static const QRegularExpression lineComment(QStringLiteral("//[^\n]*"));
    // Lazy, so that it ends at the first closing mark; a greedy match would remove all the code
    // between the first comment of a file and the last.
    static const QRegularExpression blockComment(QStringLiteral(R"re(/\*.*?\*/)re"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    // Matches a class with a base list, such as class A final : public B {. Forward declarations
    // and classes without bases have no colon there and don't match. An enum class with an
    // underlying type does match, but is dropped later because it leads to no widget.
    static const QRegularExpression declaration(QStringLiteral(R"re(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]+)\{)re"));
    // The first group is the base's name without its access word, the second a template argument
    // if there is one: public B gives B, public W<B> gives W and B.
    static const QRegularExpression base(QStringLiteral(R"re((?:public|protected|private)?\s*([\w:]+)(?:<(\w+)>)?)re"));
    const QString root = QStringLiteral(PABULON_SOURCE_DIR);
    std::map<QString, TWindowClass> bases;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The 1 skips the slash after the root, which must therefore be given without one at its
        // end. The build prefix tested below has no slash, so folders such as build-debug are left
        // out too.
        const QString rel = path.mid(root.size() + 1);
        // The program only: not its tests, benchmarks, fuzzers, examples or a build.
        if (rel.startsWith(QLatin1Char('.')) || rel.startsWith(QLatin1String("build"))
            || rel.startsWith(QLatin1String("tests/")) || rel.startsWith(QLatin1String("bench/"))
            || rel.startsWith(QLatin1String("fuzz/")) || rel.startsWith(QLatin1String("examples/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString src = QString::fromUtf8(f.readAll());
        src.remove(blockComment).remove(lineComment);
        for (auto m = declaration.globalMatch(src); m.hasNext();) {
            const auto match = m.next();
            // Classes are kept by bare name: when two files declare the same name, their bases add
            // up and HasMeta is that of the last one read.
            TWindowClass& cls = bases[match.captured(1)];
            // Q_OBJECT is looked for only in the 80 characters after the opening brace, comments
            // already removed, so it has to stand near the top of the class.
            cls.HasMeta = src.mid(match.capturedEnd(), 80).contains(QLatin1String("Q_OBJECT"));
            QStringList& of = cls.Bases;
            for (const QString& part : match.captured(2).split(QLatin1Char(','))) {
                const auto b = base.match(part.trimmed());
                // A window template (TDctWindowOf<TfmAbstObjectBrowser>) is made from its argument.
                of << (b.captured(2).isEmpty() ? b.captured(1) : b.captured(2));
            }
        }
    }
    static const QStringList qtWindows = {QStringLiteral("QDialog"), QStringLiteral("QMainWindow"), QStringLiteral("QWidget")};
    // Follows all the bases up to a Qt window class. It is a std::function because the lambda has
    // to call itself; the depth limit ends the search if the names lead round in a circle.
    std::function<bool(const QString&, int)> isWindow = [&](const QString& name, int depth) {
        if (qtWindows.contains(name))
            return true;
        const auto found = bases.find(name);
        if (found == bases.end() || depth > 32)
            return false;
        return std::any_of(found->second.Bases.begin(), found->second.Bases.end(),
                           [&](const QString& b) { return isWindow(b, depth + 1); });
    };
    std::map<QString, TWindowClass> windows;
    // Done after all files are read, as a class may be met before its base.
    for (const auto& [name, cls] : bases)
        if (isWindow(name, 0))
            windows.emplace(name, cls);
    return windows;
}

// Window classes F1 never reaches as themselves: the kinds the program's
// windows are made from (never shown on their own), panels inside a window
// (F1 there belongs to their window) and windows that only show progress.
const std::map<QString, const char*> kNoPageOfTheirOwn = {
    {QStringLiteral("TfmAppDlg"), "kind"},
    {QStringLiteral("TfmContextDlg"), "kind"},
    {QStringLiteral("TfmAbstDctBrowser"), "kind"},
    {QStringLiteral("TfmAbstQltCertEditor"), "kind"},
    {QStringLiteral("TQltCertInfoPanel"), "panel"},
    {QStringLiteral("TQltSafetyRows"), "panel"},
    {QStringLiteral("TfmAbstObjectBrowser"), "kind"},
    {QStringLiteral("TfmGroupObjectBrowser"), "kind"},
    {QStringLiteral("TfmGroupDctBrowser"), "kind"},
    {QStringLiteral("TfmAbstDict"), "kind"},
    {QStringLiteral("TfmAbstGroupDict"), "kind"},
    {QStringLiteral("TfmAbstDctEditor"), "kind"},
    {QStringLiteral("TfmAbstDctEntryEditor"), "kind"},
    {QStringLiteral("TfmAbstGroupEntryEditor"), "kind"},
    {QStringLiteral("TfmAbstDctObjEditor"), "kind"},
    {QStringLiteral("TfmAbstProdDict"), "kind"},
    {QStringLiteral("TfmAbstProdTypesDct"), "kind"},
    {QStringLiteral("TfmAbstSearch"), "kind"},
    {QStringLiteral("TfmAbstMixEditor"), "kind"},
    {QStringLiteral("TGridFooter"), "panel"},
    {QStringLiteral("TListSearchBar"), "panel"},
    {QStringLiteral("TfrmGroups"), "panel"},
    {QStringLiteral("TfrmRawProps"), "panel"},
    {QStringLiteral("TfrmRawQlt"), "panel"},
    {QStringLiteral("TframeFmntAffected"), "panel"},
    {QStringLiteral("TfmFermentAddMXEntryEditor"), "panel"},
    {QStringLiteral("TfmQltTensorEntryEditor"), "panel"},
    {QStringLiteral("TfmQMScriptEditor"), "panel"},
    {QStringLiteral("TfmRacionScriptQltEditor"), "panel"},
    {QStringLiteral("TfrxPageView"), "panel"},
    {QStringLiteral("TSheetView"), "panel"},
    {QStringLiteral("TfmWinWait"), "progress only"},
    {QStringLiteral("TfmAppProgressWindow"), "progress only"},
};

// Windows that show the page of the kind they are made from, or the
// contents (the main window, whose page the contents are, the help itself
// and the picture of the program, which is also the about box).
const std::map<QString, QString> kSharedPages = {
    {QStringLiteral("TfmRootAppPanel"), QStringLiteral("index.html")},
    {QStringLiteral("TfmSplash"), QStringLiteral("index.html")},
    {QStringLiteral("TfmHelpViewer"), QStringLiteral("index.html")},
    {QStringLiteral("TfmRcpListBrowser"), QStringLiteral("TfmAbstRcpBrowser.html")},
    {QStringLiteral("TfmConcListBrowser"), QStringLiteral("TfmAbstRcpBrowser.html")},
    {QStringLiteral("TfmPrmxListBrowser"), QStringLiteral("TfmAbstRcpBrowser.html")},
    {QStringLiteral("TfmPrmxDosePerMixerDlg"), QStringLiteral("TfmPrmxDoseDlg.html")},
    {QStringLiteral("TfmPrmxDosePerQuantumDlg"), QStringLiteral("TfmPrmxDoseDlg.html")},
    {QStringLiteral("TfmRacionListBrowser"), QStringLiteral("TfmAbstRcpBrowser.html")},
    {QStringLiteral("TfmRacionPrgList"), QStringLiteral("TfmFeedPrgList.html")},
    {QStringLiteral("TfmPremixPrgList"), QStringLiteral("TfmFeedPrgList.html")},
    {QStringLiteral("TfmRcpProdEntryEditor"), QStringLiteral("TfmAbstProdEntryEditor.html")},
    {QStringLiteral("TfmPrmxProdEntryEditor"), QStringLiteral("TfmAbstProdEntryEditor.html")},
    {QStringLiteral("TfmRacionProdEntryEditor"), QStringLiteral("TfmAbstProdEntryEditor.html")},
    {QStringLiteral("TfmHotRawBaseQltList"), QStringLiteral("TfmRawBaseQltList.html")},
    {QStringLiteral("TfmRawQltTensorList"), QStringLiteral("TfmAbstQltTensorList.html")},
    {QStringLiteral("TfmPhytaseTensorList"), QStringLiteral("TfmAbstQltTensorList.html")},
    {QStringLiteral("TfmRawParametricAnalysys"), QStringLiteral("TfmAbstParametricAnalysys.html")},
    {QStringLiteral("TfmQltParametricAnalysys"), QStringLiteral("TfmAbstParametricAnalysys.html")},
    {QStringLiteral("TfmBalanceChart"), QStringLiteral("TfmAbstChart.html")},
    {QStringLiteral("TfmMixedFeedChart"), QStringLiteral("TfmAbstChart.html")},
    {QStringLiteral("TfmCoeffLossSetup"), QStringLiteral("TfmRcpLineSetup.html")},
    {QStringLiteral("TfmRoundDigitsSetup"), QStringLiteral("TfmRcpLineSetup.html")},
    {QStringLiteral("TfmSimpleGroupObjectBrowser"), QStringLiteral("TfmSimpleGroupPickerBase.html")},
    {QStringLiteral("TfmSimpleGroupsBrowser"), QStringLiteral("TfmSimpleGroupPickerBase.html")},
    {QStringLiteral("TfmPremixQltCertEditor"), QStringLiteral("TfmMixedFeedQltCertEditor.html")},
};

// F1 in every window of the program opens a page about that window: its
// own, or the page of its kind named above; never the contents by chance.
TEST(HelpViewer, EveryWindowOfTheProgramHasItsPage)
{
    const QString help = QDir(testing_support::ProgramDir()).filePath(QStringLiteral("help"));
    const auto windows = WindowClassesOfTheSources();
    ASSERT_GT(windows.size(), 100u) << "the sources were not found";
    // Only the names in the two lists are used, not the words beside them here; a renamed or
    // removed class fails until its entry is changed.
    for (const auto& [name, _] : kNoPageOfTheirOwn)
        EXPECT_TRUE(windows.count(name)) << name.toStdString() << " is no window class any more";
    for (const auto& [name, _] : kSharedPages)
        EXPECT_TRUE(windows.count(name)) << name.toStdString() << " is no window class any more";
    for (const auto& [name, cls] : windows) {
        if (kNoPageOfTheirOwn.count(name))
            continue;
        EXPECT_TRUE(cls.HasMeta) << name.toStdString() << " lacks Q_OBJECT: F1 would take it for the class it is made from";
        const auto shared = kSharedPages.find(name);
        // TfmRacionPrgList is in the shared list and expects TfmFeedPrgList.html; a class in
        // neither list, say TfmX, expects TfmX.html.
        const QString expected = shared != kSharedPages.end() ? shared->second : name + QStringLiteral(".html");
        if (!QFileInfo::exists(QDir(help).filePath(expected))) {
            // Reported once and left at that: with the page absent the walk below would fail as
            // well.
            ADD_FAILURE() << name.toStdString() << " has no page " << expected.toStdString();
            continue;
        }
        // The page F1 finds for the class (its own, else its kind's, else the contents).
        QString found = QStringLiteral("index.html");
        // Tries the class, then its first base, and so on. QDialog and its like are not in the
        // map, so kind becomes empty after them and the contents remain. If a class of the shared
        // list is given a page of its own, that page is found first and the test fails until the
        // entry is removed.
        for (QString kind = name; !kind.isEmpty();) {
            if (QFileInfo::exists(QDir(help).filePath(kind + QStringLiteral(".html")))) {
                found = kind + QStringLiteral(".html");
                break;
            }
            const auto b = windows.find(kind);
            kind = b != windows.end() ? b->second.Bases.value(0) : QString();
        }
        EXPECT_EQ(found.toStdString(), expected.toStdString()) << "F1 in " << name.toStdString();
    }
}

} // namespace

#include "HelpViewerTest.moc"
