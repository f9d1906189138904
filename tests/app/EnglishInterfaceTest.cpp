// With English chosen, every window a user can open speaks English: the
// main window and every window its menus open (the list windows of the work
// area, the price lists, the users window, the settings and language
// dialogs ...), the windows and dialogs their commands open, and the recipe
// editor on a demo recipe with the windows of its commands. Each one is
// walked as the user sees it (every page of its tabs) and must show no
// Russian text of the program: window titles, labels, buttons, menus and
// their commands, tool bars, tab titles, column titles, group titles. What
// the database holds (the names of raw materials, products, recipes, units,
// price lists ...) is data and may stay Russian. Pictures of the archive,
// the editor, the users window and the language dialog go into the folder
// PABULON_SHOTS names, when it is set.
#include "AppDbTestSupport.h"
#include "tests/support/Shots.h"

#include "app/RootAppPanel.h"
#include "app/security/SecurityMemberUI.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransUIMgr.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <set>

namespace {

const QRegularExpression& Cyrillic()
{
    static const QRegularExpression re(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return re;
}

// The texts of the database: what a window shows of them is data, not the
// program's words. Every text column of the program's tables.
class TDataTexts {
public:
    explicit TDataTexts(TFbDatabase* db)
    {
        TFbTransaction tr(db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        std::vector<std::pair<QString, QString>> columns;
        {
            TFbQuery q(db, &tr);
            q.SetSQL(QStringLiteral(
                "select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf "
                "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null and f.RDB$FIELD_TYPE in (14, 37) "
                "and f.RDB$COMPUTED_BLR is null"));
            q.ExecQuery();
            for (; !q.Eof(); q.Next())
                columns.emplace_back(q.Fields(0).AsString(), q.Fields(1).AsString());
        }
        std::set<QString> texts;
        for (const auto& [table, column] : columns) {
            TFbQuery q(db, &tr);
            q.SetSQL(QStringLiteral("select distinct \"%1\" from \"%2\"").arg(column, table));
            q.ExecQuery();
            for (; !q.Eof(); q.Next()) {
                const QString text = q.Fields(0).AsString().trimmed();
                if (text.size() > 1 && text.contains(Cyrillic()))
                    texts.insert(text);
            }
        }
        tr.Commit();
        FTexts.assign(texts.begin(), texts.end());
        // The longest first: a name is taken whole before a shorter one inside it.
        std::sort(FTexts.begin(), FTexts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // What is left of a shown text without the data in it.
    QString WithoutData(QString text) const
    {
        if (!text.contains(Cyrillic()))
            return {};
        for (const QString& data : FTexts) {
            if (text.contains(data))
                text.replace(data, QStringLiteral(" "));
            if (!text.contains(Cyrillic()))
                return {};
        }
        return text;
    }

private:
    std::vector<QString> FTexts;
};

struct TShownText {
    QString Window;
    QString Where;
    QString Text;
};

// Walks the windows a user can open from a window, as the user would, and
// gathers the texts they show.
class TWindowWalker {
public:
    explicit TWindowWalker(std::function<bool(QAction*)> skip) : FSkip(std::move(skip))
    {
        // A window shown modally outside the program's modal show (a file
        // dialog, a box of Qt's own) would wait for a user: it is walked
        // and closed as the user would cancel it.
        FWatch.setInterval(100);
        QObject::connect(&FWatch, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || FWalking.count(modal))
                return;
            Walk(modal, 0);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        FWatch.start();
    }

    std::vector<TShownText> Texts;
    std::set<QString> Opened; // the classes of the windows seen
    // Called with each window as it is walked (pictures).
    std::function<void(QWidget*)> OnWindow;

    // The texts of `window` with every page of its tabs shown, then, while
    // `depth` allows, the windows its commands open.
    void Walk(QWidget* window, int depth)
    {
        if (!window || FWalking.count(window))
            return;
        FWalking.insert(window);
        const QString name = QString::fromLatin1(window->metaObject()->className());
        Opened.insert(name);
        QApplication::processEvents();
        if (OnWindow)
            OnWindow(window);
        Gather(window, name);
        // Every page of every tab the user may choose.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(window))
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i) || i == current)
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                Gather(tabs->widget(i), name);
            }
            tabs->setCurrentIndex(current);
        }
        // A command may rebuild the menus (a database chosen again): the
        // commands gone with them are passed over.
        if (depth > 0) {
            std::vector<QPointer<QAction>> commands;
            for (QAction* command : Commands(window))
                commands.emplace_back(command);
            for (const QPointer<QAction>& command : commands)
                if (command && !FSkip(command))
                    Open(window, command, depth - 1);
        }
        FWalking.erase(window);
    }

    // Runs a command the way a click does (through the event loop, where
    // the program's handler takes a failure) and walks every window it
    // opens: a modal dialog while it is shown, a new window of the work
    // area or of its own before it is closed again.
    void Open(QWidget* owner, QAction* command, int depth)
    {
        if (!command || !command->isEnabled())
            return;
        const std::set<QWidget*> before = Windows();
        TModalDriverScope driver([this, depth](QDialog& dialog) {
            dialog.resize(dialog.size().expandedTo(QSize(640, 480)));
            Walk(&dialog, depth);
        });
        QPointer<QAction> guarded(command);
        QTimer::singleShot(0, command, [guarded] {
            if (guarded)
                guarded->trigger();
        });
        QApplication::processEvents();
        QApplication::processEvents();
        for (QWidget* w : Windows())
            if (!before.count(w) && w != owner) {
                QPointer<QWidget> opened(w);
                Walk(w, depth);
                Close(opened);
            }
    }

private:
    // The windows open now: the top-level ones and those of the work areas.
    static std::set<QWidget*> Windows()
    {
        std::set<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->isWindow() && !w->inherits("QTipLabel"))
                windows.insert(w);
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QMdiArea* area : top->findChildren<QMdiArea*>())
                for (QMdiSubWindow* sub : area->subWindowList())
                    if (sub->widget())
                        windows.insert(sub->widget());
        return windows;
    }

    static void Close(const QPointer<QWidget>& window)
    {
        if (!window)
            return;
        QWidget* frame = window->parentWidget() && qobject_cast<QMdiSubWindow*>(window->parentWidget())
                             ? window->parentWidget()
                             : window.data();
        frame->close();
        QApplication::processEvents();
        if (window && window->isVisible())
            delete frame;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The commands of a window the user reaches: its menu bar's, its tool
    // bars' and its buttons' (in the order they stand).
    static std::vector<QAction*> Commands(QWidget* window)
    {
        std::vector<QAction*> commands;
        std::set<QAction*> seen;
        std::function<void(const QList<QAction*>&)> add = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (!a->isVisible() || a->isSeparator())
                    continue;
                if (a->menu()) {
                    add(a->menu()->actions());
                    continue;
                }
                if (!a->text().isEmpty() && seen.insert(a).second)
                    commands.push_back(a);
            }
        };
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            add(bar->actions());
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (bar->isVisibleTo(window))
                add(bar->actions());
        return commands;
    }

    void Add(const QString& window, const QObject* source, const char* what, const QString& text)
    {
        if (text.contains(Cyrillic()))
            Texts.push_back({window, source->objectName() + QStringLiteral(" (") + QLatin1String(what) + QLatin1Char(')'), text});
    }

    void AddActions(const QString& window, const QList<QAction*>& actions)
    {
        for (QAction* a : actions) {
            if (!a->isVisible())
                continue;
            Add(window, a, "command", a->text());
            if (a->menu())
                AddActions(window, a->menu()->actions());
        }
    }

    void Gather(QWidget* root, const QString& window)
    {
        if (root->isWindow())
            Add(window, root, "title", root->windowTitle());
        std::vector<QWidget*> widgets{root};
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisibleTo(root) || qobject_cast<QMenuBar*>(w))
                widgets.push_back(w);
        for (QWidget* w : widgets) {
            if (w != root && w->isWindow() && !qobject_cast<QMenu*>(w))
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                Add(window, w, "label", label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                Add(window, w, "button", button->text());
                // What the button says when the mouse rests on it.
                Add(window, w, "hint of the button", button->toolTip());
            }
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                Add(window, w, "group", group->title());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                Add(window, w, "hint in the edit", edit->placeholderText());
            else if (auto* dock = qobject_cast<QDockWidget*>(w))
                Add(window, w, "title", dock->windowTitle());
            if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabVisible(i))
                        Add(window, w->parentWidget() ? w->parentWidget() : w, "tab", tabs->tabText(i));
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                QHeaderView* header = nullptr;
                if (auto* table = qobject_cast<QTableView*>(w))
                    header = table->horizontalHeader();
                else if (auto* tree = qobject_cast<QTreeView*>(w))
                    header = tree->isHeaderHidden() ? nullptr : tree->header();
                if (header && !header->isHidden())
                    for (int c = 0; c < view->model()->columnCount(); ++c)
                        if (!header->isSectionHidden(c))
                            Add(window, w, "column title", view->model()->headerData(c, Qt::Horizontal).toString());
            }
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                AddActions(window, bar->actions());
            if (auto* bar = qobject_cast<QToolBar*>(w))
                AddActions(window, bar->actions());
        }
    }

    std::function<bool(QAction*)> FSkip;
    std::set<QWidget*> FWalking;
    QTimer FWatch;
};

class EnglishInterface : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo recipes";
        // The user chose English and started the program again.
        TSettingsStore reg(TRegRoot::CurrentUser);
        reg.OpenKey(QStringLiteral("Software\\qel\\Pabulon\\Multilang"), true);
        reg.WriteInteger(QStringLiteral("UILangID"), 2);
    }
    void TearDown() override
    {
        if (App && App->WindowList && Panel) {
            Boxes.SetAnswer(TMsgAnswer::No);
            App->WindowList->CloseAllWindows(Panel.get());
        }
        Panel.reset();
        AppDbTest::TearDown();
        TSettingsStore reg(TRegRoot::CurrentUser);
        reg.OpenKey(QStringLiteral("Software\\qel\\Pabulon\\Multilang"), true);
        reg.WriteInteger(QStringLiteral("UILangID"), 1);
    }
    void StartInEnglish()
    {
        Start();
        ASSERT_TRUE(Online());
        ASSERT_EQ(App->LangDct->UILangID(), 2);
        Panel = std::make_unique<TfmRootAppPanel>();
        Panel->resize(1400, 900);
        Panel->ShowAsLeft();
        QApplication::processEvents();
    }
    // The program's texts among those shown, the data taken out.
    QStringList Russian(const std::vector<TShownText>& shown)
    {
        QStringList found;
        for (const TShownText& t : shown) {
            if (IsProgramText(t.Text))
                found << t.Window + QStringLiteral(" / ") + t.Where + QStringLiteral(": ") + t.Text;
        }
        found.removeDuplicates();
        return found;
    }
    // Whether a text holds Russian words of the program, the data taken out.
    bool IsProgramText(const QString& text)
    {
        if (!FData) {
            const std::unique_ptr<TFbDatabase> db = OpenDb();
            FData = std::make_unique<TDataTexts>(db.get());
        }
        QString rest = FData->WithoutData(text);
        // A language is named in its own words.
        for (const TLang& lang : App->LangDct->Items())
            rest.remove(lang.Name);
        return rest.contains(Cyrillic());
    }
    // Every window translated while it lives notes the texts it was built
    // with (the hook the collecting script uses).
    class TBuiltTexts {
    public:
        TBuiltTexts() { qputenv("PABULON_COLLECT_FORM_TEXTS", File().toLocal8Bit()); }
        ~TBuiltTexts() { qunsetenv("PABULON_COLLECT_FORM_TEXTS"); }
        QString File() const { return FDir.filePath(QStringLiteral("texts.tsv")); }

    private:
        QTemporaryDir FDir;
    };
    // The Russian texts windows were built with that neither come from the
    // message table nor have their English in the language file's entry of
    // the window: built in English, a window has only such texts left
    // Russian, hidden or shown.
    QStringList WithoutEnglish(const TBuiltTexts& built)
    {
        const TTransPropList english(App->TransUIMgr->GetUITrans(2));
        // The escapes of a noted text: \t \r \n \\.
        const auto field = [](const QString& noted) {
            QString text;
            for (qsizetype i = 0; i < noted.size(); ++i) {
                QChar c = noted[i];
                if (c == QLatin1Char('\\') && i + 1 < noted.size()) {
                    c = noted[++i];
                    c = c == QLatin1Char('t') ? QLatin1Char('\t') : c == QLatin1Char('r') ? QLatin1Char('\r') : c == QLatin1Char('n') ? QLatin1Char('\n') : c;
                }
                text += c;
            }
            return text;
        };
        QFile file(built.File());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "no window noted its texts";
        QStringList found;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(QLatin1Char('\t'));
            if (parts.size() != 5)
                continue;
            const QString& cls = parts[0];
            const QString& form = parts[1];
            const QString& comp = parts[2];
            const QString& prop = parts[3];
            const QString text = field(parts[4]);
            // A window's title is its own to set (the walk checks it).
            if ((comp.isEmpty() && prop == QLatin1String("Caption")) || prop.endsWith(QLatin1String(".FieldName"))
                || !IsProgramText(text) || LCIndexOfDefault(text) >= 0)
                continue;
            const QString translation = english.GetTranslation(cls, comp.isEmpty() ? form : comp, prop, QString());
            if (translation.isEmpty() || translation.contains(Cyrillic()))
                found << cls + QStringLiteral(" / ") + comp + QLatin1Char('.') + prop + QStringLiteral(": ") + text;
        }
        found.removeDuplicates();
        return found;
    }
    static void Shot(QWidget* w, const char* name) { testing_support::SaveShot(w, name); }

    // Commands the walk leaves alone: those that end the session or the
    // program, reach out to the network or remove what other windows use.
    static bool Skipped(QAction* a)
    {
        static const QSet<QString> names{
            QStringLiteral("miExit"),           QStringLiteral("miLogin"),         QStringLiteral("miCheckForUpdate"),
            QStringLiteral("miVersionHistory"), QStringLiteral("miManageDB"),      QStringLiteral("acClose"),
            QStringLiteral("acExit"),           QStringLiteral("acDelete"),        QStringLiteral("acDel"),
            QStringLiteral("acDelSelRecords"),  QStringLiteral("acDelRcp"),        QStringLiteral("acDeleteRecord"),
        };
        return names.contains(a->objectName()) || a->objectName().startsWith(QStringLiteral("acDel"));
    }

    std::unique_ptr<TfmRootAppPanel> Panel;
    std::unique_ptr<TDataTexts> FData;
};

TEST_F(EnglishInterface, EveryWindowOfTheMenusAndTheirCommandsShowsNoRussianText)
{
    StartInEnglish();
    Boxes.SetAnswer(TMsgAnswer::No);
    // The archive the main window opened at its start goes: the users
    // window opens only when no other window is open.
    ASSERT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
    const TBuiltTexts built;
    TWindowWalker walker(&EnglishInterface::Skipped);
    bool privilegesInEnglish = false;
    int interfaceLanguages = -1;
    walker.OnWindow = [&](QWidget* w) {
        if (qobject_cast<TfmSecurityMember*>(w)) {
            Shot(w, "users-window-en");
            // The delivered privileges are named in the interface language.
            for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>())
                if (QAbstractItemModel* model = view->model())
                    for (int r = 0; r < model->rowCount() && !privilegesInEnglish; ++r)
                        for (int c = 0; c < model->columnCount(); ++c)
                            privilegesInEnglish |= model->index(r, c).data().toString() == QStringLiteral("Program settings");
        } else if (w->inherits("TfmLangSettingDlg")) {
            Shot(w, "language-dialog-en");
            if (auto* box = w->findChild<QComboBox*>(QStringLiteral("cbxUILang")))
                interfaceLanguages = box->count();
        } else if (w->inherits("TfmPriceList")) {
            Shot(w, "price-lists-en");
        }
    };
    walker.Walk(Panel.get(), 2);
    // The window list has a key (Alt+0), not a menu entry; the database
    // list comes last, as the program connects again after it.
    walker.Open(Panel.get(), Panel->findChild<QAction*>(QStringLiteral("acWindowListDlg")), 1);
    walker.Open(Panel.get(), Panel->findChild<QAction*>(QStringLiteral("miManageDB")), 1);
    for (const char* expected : {"TfmRootAppPanel", "TfmRcpListBrowser", "TfmRawDict", "TfmPriceList", "TfmSecurityMember",
                                 "TfmLangSettingDlg", "TfmPabulonConfDlg", "TfmDBListDlg", "TfmWindowListDlg"})
        EXPECT_TRUE(walker.Opened.count(QString::fromLatin1(expected))) << expected << " was not opened";
    EXPECT_TRUE(privilegesInEnglish) << "the privilege \"Program settings\"";
    EXPECT_EQ(interfaceLanguages, 2) << "the two delivered languages";
    const QStringList russian = Russian(walker.Texts);
    EXPECT_TRUE(russian.isEmpty()) << russian.size() << " Russian texts:\n" << russian.join(QLatin1Char('\n')).toStdString();
    const QStringList untranslated = WithoutEnglish(built);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts without English:\n"
                                        << untranslated.join(QLatin1Char('\n')).toStdString();
    std::vector<QString> opened(walker.Opened.begin(), walker.Opened.end());
    RecordProperty("windows", QStringList(opened.begin(), opened.end()).join(QLatin1Char(' ')).toStdString());
}

TEST_F(EnglishInterface, TheRecipeEditorAndTheWindowsOfItsCommandsShowNoRussianText)
{
    StartInEnglish();
    Boxes.SetAnswer(TMsgAnswer::No);
    QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmRcpListBrowser"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    QApplication::processEvents();
    auto* archive = qobject_cast<TfmRcpListBrowser*>(Panel->WorkArea->activeSubWindow()->widget());
    ASSERT_NE(archive, nullptr);
    ASSERT_GT(archive->DefaultDataSet()->RecordCount(), 0) << "the demo recipes";
    Shot(Panel.get(), "archive-en");
    // Enter on a demo recipe opens it in the editor, which keeps the
    // archive waiting until it closes: it is walked while it is open.
    const TBuiltTexts built;
    TWindowWalker walker(&EnglishInterface::Skipped);
    bool walked = false;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TfmRecipeEditor*>(w); editor && editor->isVisible()) {
                editor->resize(1400, 900);
                QApplication::processEvents();
                Shot(editor, "recipe-editor-en");
                // The price-list and archive pages, with their prices.
                if (auto* pages = editor->findChild<QTabWidget*>(QStringLiteral("pgcMain"))) {
                    for (const auto& [name, shot] : {std::pair{"tsHotRaw", "recipe-editor-price-lists-en"},
                                                     std::pair{"tsArchivFeed", "recipe-editor-archive-en"}})
                        if (auto* page = pages->findChild<QWidget*>(QString::fromLatin1(name))) {
                            pages->setCurrentWidget(page);
                            Shot(editor, shot);
                        }
                    pages->setCurrentIndex(0);
                }
                walker.Walk(editor, 1);
                walked = true;
                editor->close();
                return;
            }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(0, *poll);
    archive->dgrDDB->setFocus();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(walked) << "the editor did not open";
    EXPECT_GT(walker.Opened.size(), 3u) << "the editor's dialogs";
    const QStringList russian = Russian(walker.Texts);
    EXPECT_TRUE(russian.isEmpty()) << russian.size() << " Russian texts:\n" << russian.join(QLatin1Char('\n')).toStdString();
    const QStringList untranslated = WithoutEnglish(built);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts without English:\n"
                                        << untranslated.join(QLatin1Char('\n')).toStdString();
}

} // namespace
