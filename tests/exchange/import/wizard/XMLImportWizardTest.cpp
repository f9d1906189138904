// The import wizard driven offscreen as a user would: the package chosen in
// its dialog, the ticks clicked, every kind of decision made on the pages of
// units, nutrient groups and nutrients, the run, and the database compared
// before and after.
#include "core/AttributesList.h"
#include "core/forms/FormSupport.h"
#include "exchange/import/wizard/XMLConflictResolver.h"
#include "exchange/import/wizard/XMLImportWizard.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "tests/exchange/import/WizardPackage.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace wizard_test;
using testing_support::SaveShot;
using testing_support::TMessageBoxRecorder;
using testing_support::WaitUntil;

namespace {

// Each test opens the wizard through DoImport, acts in the open window from a TDialogDriver
// handler, and checks the receiving database or the recorded calls after DoImport returns. The
// fixture's Env is the link between them: package paths come from the Files queue, while start
// folders, dictionary reloads and broadcast messages are recorded. Files must therefore be filled
// before DoImport, and an empty queue acts as a cancelled dialog. The layout store keeps its
// values in memory under "section/name", so two windows opened one after the other can share a
// saved width.
class TMemoryLayoutStore : public IGridLayoutStore {
public:
    // operator[] adds an empty entry for an unknown key, so a layout never saved reads as an empty
    // string.
    QString ReadLayout(const QString& section, const QString& name) override { return Values[section + '/' + name]; }
    void WriteLayout(const QString& section, const QString& name, const QString& value) override { Values[section + '/' + name] = value; }
    std::map<QString, QString> Values;
};

// P supplies the package and the receiving database; the other members are the wizard's outside
// world, which a test prepares beforehand and inspects afterwards.
class WizardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(P.Make());
    }

    // The lambdas write into this fixture, so it has to live as long as the environment is used.
    // DoImport is called within the test body, which ensures that.
    TXMLImportEnv Env()
    {
        TXMLImportEnv env;
        env.MakeImporter = [this] { return NewImporter(P.Dst.get()); };
        env.Settings = &Vars;
        env.DocumentsDir = P.Dir.path();
        env.ReloadDictionaries = [this] { ++Reloads; };
        env.BroadcastMessage = [this](int m) { Messages.push_back(m); };
        // The start folder is noted before the answer is chosen, so a cancelled dialog leaves an
        // entry in Starts too. takeFirst consumes the path: two queued files answer two dialogs,
        // and a third would be cancelled.
        env.ChoosePackage = [this](QWidget*, const QString& start) {
            Starts << start;
            return Files.isEmpty() ? QString() : Files.takeFirst();
        };
        return env;
    }

    // A missing column ends this helper alone, with the field's name in the failure, and the
    // calling handler goes on. Scrolling precedes visualRect because a cell out of view has no
    // clickable place in the viewport.
    static void Click(TDBGridEh* grid, int row, const char* field)
    {
        TColumnEh* column = grid->FindFieldColumn(QString::fromLatin1(field));
        ASSERT_TRUE(column) << field;
        const QModelIndex index = grid->Model()->index(row, column->Index());
        static_cast<QTableView*>(grid)->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
        QApplication::processEvents();
    }

    // Typing that also carries letters outside ASCII.
    static void TypeText(QWidget* w, const QString& text)
    {
        // One press and release goes out per character, with no key code but with the character as
        // the event's text, which is what a line edit inserts. That is how the Cyrillic group
        // names get through.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // The display row of the row with that ID.
    static int RowOf(TDBGridEh* grid, int id)
    {
        // The result is a position in the present display, not an ID, so it has to be asked for
        // again after a search or another change of the shown rows. An ID that is not displayed
        // gives -1.
        TDataSet& ds = *grid->DataSet();
        for (int row = 0; row < ds.Rows().DisplayRowCount(); ++row) {
            // Field values are read from the row the scope selects, and each pass opens a scope of
            // its own.
            const TDataSet::TRecordScope scope(ds, row);
            if (ds.FieldByName(QStringLiteral("ID")).AsInteger() == id)
                return row;
        }
        return -1;
    }

    // Expects the widget that the tab holds. For a resolver that is its parentWidget(), not the
    // resolver.
    static void ClickTab(TfmXMLImportWizard& w, QWidget* page)
    {
        QTabBar* bar = w.pgcMain->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(w.pgcMain->indexOf(page)).center());
        QApplication::processEvents();
    }

    static QStringList TabCaptions(const TfmXMLImportWizard& w)
    {
        QStringList c;
        for (int i = 0; i < w.pgcMain->count(); ++i)
            c << w.pgcMain->tabText(i);
        return c;
    }

    TWizardPackage P;
    TAbstAttributesList Vars;
    // Files is used up from the front, one path per dialog; Starts grows by one per dialog.
    QStringList Files, Starts;
    int Reloads = 0;
    std::vector<int> Messages;
};

// Files stays empty, so the chooser returns an empty path. The handler clicks nothing and merely
// waits for the window to hide by itself.
TEST_F(WizardWindowTest, CancellingTheFirstDialogClosesTheWindowAndImportsNothing)
{
    const QString before = DictCounts(P.Dst.get());
    TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) { WaitUntil([&] { return !w.isVisible(); }); });
    EXPECT_FALSE(TfmXMLImportWizard::DoImport(nullptr, iotUIQlt, 0, Env()));
    EXPECT_EQ(driver.Count, 1);
    EXPECT_EQ(Starts, QStringList{P.Dir.path()}) << "the first dialog starts in the documents folder";
    EXPECT_EQ(DictCounts(P.Dst.get()), before);
    EXPECT_EQ(Reloads, 0);
}

// Grids, ticks and pages all act on the same importer objects, so after each step the handler
// reads the decision from those objects. The counts taken first are compared once the run is over.
TEST_F(WizardWindowTest, AUserTicksDecidesEveryKindOfObjectAndRunsTheImport)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Ok);
    const QString before = DictCounts(P.Dst.get());
    const int groups = ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt();
    const int units = ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt();
    Files << P.Package;
    bool reached = false;
    TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
        ASSERT_TRUE(WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Импортировать данные"));
        w.setWindowState(Qt::WindowNoState);
        w.resize(1280, 800); // a screen's size: the offscreen screen does not maximise
        QApplication::processEvents();
        EXPECT_EQ(w.edtXMLPackagePath->text(), QDir::toNativeSeparators(P.Package));
        EXPECT_TRUE(w.lbPackageHeader->isVisible());
        EXPECT_TRUE(w.lbPackageHeader->text().startsWith(QStringLiteral("Общие сведения: дата экспорта - ")));
        // The state is 3 with ticked objects loaded; the test that clears the ticks sees 1.
        EXPECT_EQ(w.ImportState(), 3);
        // Pages of the types in descending order: groups, nutrients, units.
        ASSERT_EQ(w.pgcMain->count(), 4);
        EXPECT_EQ(w.pgcMain->tabText(0), QStringLiteral("Анализ пакета"));
        TfmXMLConflictResolver* groupPage = w.ResolverOf(iotQltGroup);
        TfmXMLConflictResolver* qltPage = w.ResolverOf(iotQlt);
        TfmXMLConflictResolver* unitPage = w.ResolverOf(iotMeasureUnit);
        ASSERT_TRUE(groupPage && qltPage && unitPage);
        // The analysis page has index 0, so groups are at 1, nutrients at 2 and units at 3.
        EXPECT_EQ(w.pgcMain->indexOf(groupPage->parentWidget()), 1);
        EXPECT_EQ(w.pgcMain->indexOf(unitPage->parentWidget()), 3);
        SaveShot(&w, "import-wizard-loaded");

        // The tick of the second nutrient: cleared, then set again.
        TImportingObjectList& roots = w.DM().Importer()->GetImportingObjectsList(iotQlt);
        // The click on the name makes the row current first, so that the following click on SEL
        // works as a tick.
        Click(w.dgrImpObjects, RowOf(w.dgrImpObjects, 901), "NAME");
        Click(w.dgrImpObjects, RowOf(w.dgrImpObjects, 901), "SEL");
        // Clearing the tick is itself a decision: the object turns to oaIgnore and the count of
        // objects to import falls from 2 to 1. Setting it again brings back oaAddAsNew.
        EXPECT_EQ(roots.GetByID(901)->Action(), oaIgnore);
        EXPECT_EQ(w.DM().ImpObjCount(), 1);
        Click(w.dgrImpObjects, RowOf(w.dgrImpObjects, 901), "SEL");
        EXPECT_EQ(roots.GetByID(901)->Action(), oaAddAsNew);

        // Groups: the root mapped onto a local group found with the search box, the rest added as new.
        ClickTab(w, groupPage->parentWidget());
        ASSERT_TRUE(groupPage->DM().IsLoaded());
        Click(groupPage->dgrBadImpObjects, RowOf(groupPage->dgrBadImpObjects, 1), "NAME");
        // The name is read from the receiving database, so the search text fits whatever the local
        // root is called there.
        const QString localRoot = ScalarSql(P.Dst.get(), QStringLiteral("select QLT_GROUP_NAME from QLT_GROUPS_LNG where QLT_GROUP_ID = 1 "
                                                                        "and LANG_ID = 1"))
                                      .toString();
        TypeText(groupPage->edtSearchMatchObject, localRoot);
        QApplication::processEvents();
        // The search must leave at least one local group, or the click on the row below would have
        // no target.
        ASSERT_GE(groupPage->DM().mdsMatchObjects.RecordCount(), 1);
        Click(groupPage->dgrMatchObjects, RowOf(groupPage->dgrMatchObjects, 1), "NAME");
        // The button joins the current rows of both grids, which is why one row was clicked in
        // each. The two IDs of 1 belong to different databases: one is the package's group, the
        // other the local group that becomes DstID.
        QTest::mouseClick(groupPage->btnMapped, Qt::LeftButton);
        QApplication::processEvents();
        TImportingObjectHolder* root = w.DM().Importer()->GetImportingObjectsList(iotQltGroup).GetByID(1);
        EXPECT_EQ(root->Action(), oaMapOnExisting);
        EXPECT_EQ(root->DstID(), 1);
        QTest::mouseClick(groupPage->btnClearSearch, Qt::LeftButton);
        EXPECT_TRUE(groupPage->edtSearchMatchObject->text().isEmpty());
        // Runs after the mapping and must not undo it. The group count at the end, two more and
        // not three, and the new group's parent both depend on the root staying mapped.
        groupPage->acAddedAll->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.DM().Importer()->GetImportingObjectsList(iotQltGroup).GetByID(500)->Action(), oaAddAsNew);
        EXPECT_EQ(w.pgcMain->currentWidget(), groupPage->parentWidget()) << "a decision keeps the page";
        SaveShot(&w, "import-wizard-resolver-groups");

        // Nutrients: Esc takes back a choice being edited; ignoring clears the tick, adding sets it.
        ClickTab(w, qltPage->parentWidget());
        const int row = RowOf(qltPage->dgrBadImpObjects, 901);
        Click(qltPage->dgrBadImpObjects, row, "NAME");
        EXPECT_TRUE(qltPage->acIgnored->isEnabled()) << "nutrients can be ignored";
        // The value is set in an open edit and not posted, so the importer's object has not
        // changed yet. Esc in the grid drops the edit, and the decision stays oaAddAsNew with the
        // count at 2.
        qltPage->DM().mdsBadImpObjects.Edit();
        qltPage->DM().mdsBadImpObjects.FieldByName(QStringLiteral("ACTION_ID")).SetValue(int(oaIgnore));
        QTest::keyClick(qltPage->dgrBadImpObjects, Qt::Key_Escape);
        EXPECT_EQ(roots.GetByID(901)->Action(), oaAddAsNew) << "Esc cancels the current decision only";
        EXPECT_EQ(w.DM().ImpObjCount(), 2);
        // The same decision made through the action does count: the object becomes oaIgnore and
        // the count goes to 1. Adding it again restores 2, which the run needs in order to write
        // both nutrients.
        qltPage->acIgnored->trigger();
        QApplication::processEvents();
        EXPECT_EQ(roots.GetByID(901)->Action(), oaIgnore);
        EXPECT_EQ(w.DM().ImpObjCount(), 1) << "ignoring a main object clears its tick";
        qltPage->acAdded->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.DM().ImpObjCount(), 2);

        // Units: the one named as a local unit came mapped; the other is added as new.
        ClickTab(w, unitPage->parentWidget());
        // The state of the page's actions is checked with a unit as the current row.
        Click(unitPage->dgrBadImpObjects, RowOf(unitPage->dgrBadImpObjects, 500), "NAME");
        EXPECT_FALSE(unitPage->acIgnored->isEnabled()) << "units cannot be ignored";
        EXPECT_FALSE(unitPage->dgrBadImpObjects->FindFieldColumn(QStringLiteral("ACTION_ID"))->PickList().contains(LC("Игнорировать")))
            << "nor does their drop-down offer it";
        EXPECT_TRUE(qltPage->dgrBadImpObjects->FindFieldColumn(QStringLiteral("ACTION_ID"))->PickList().contains(LC("Игнорировать")));
        QTest::mouseClick(unitPage->btnUnAssigned, Qt::LeftButton);
        unitPage->acAdded->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.DM().Importer()->GetImportingObjectsList(iotMeasureUnit).GetByID(500)->Action(), oaAddAsNew);
        // Nothing was clicked for this unit. Its mapping is why the unit table grows by one and
        // not by two.
        EXPECT_EQ(w.DM().Importer()->GetImportingObjectsList(iotMeasureUnit).GetByID(501)->Action(), oaMapOnExisting);
        SaveShot(&w, "import-wizard-resolver-units");
        // With groups, nutrients and units decided, nothing is left that would keep the run from
        // starting.
        EXPECT_TRUE(w.DM().IsAllObjectsHasAssignedAction());

        // Set just before the run, because a failed ASSERT above leaves the handler but not the
        // test.
        reached = true;
        boxes.Clear();
        QTest::mouseClick(w.tbrMain->widgetForAction(w.acRunImport), Qt::LeftButton);
        QApplication::processEvents();
    });
    EXPECT_TRUE(TfmXMLImportWizard::DoImport(nullptr, iotUIQlt, 0, Env()));
    EXPECT_TRUE(reached);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().Text, LC("Импортирование данных выполнено успешно!"));
    EXPECT_EQ(Reloads, 1);
    // Comparing the whole vector also proves that the message was sent exactly once.
    EXPECT_EQ(Messages, std::vector<int>{1039}) << "the dictionary windows are told";
    // The mapped root adds no row. With 10 local groups before the run there must be 12 after it.
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_GROUPS")).toInt(), groups + 2);
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt(), units + 1);
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select count(*) from QLT_DICT_LNG where QLT_NAME in ('Фитаза новая', "
                                                    "'Ксиланаза новая') and LANG_ID = 1"))
                  .toInt(),
              2);
    // The parent must be the root's DstID, 1. A group linked by an ID that was not translated
    // would differ here as soon as the two databases number their groups differently.
    EXPECT_EQ(ScalarSql(P.Dst.get(), QStringLiteral("select g.PARENT from QLT_GROUPS g join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID "
                                                    "where l.QLT_GROUP_NAME = 'Ферменты'"))
                  .toInt(),
              1)
        << "the new group hangs under the local root it was mapped onto";
    EXPECT_NE(DictCounts(P.Dst.get()), before);
}

// Two paths are queued: the first is loaded when the window opens, the second is taken when the
// user chooses a package again. No import runs, so the dictionary counts must stay equal to those
// taken first.
TEST_F(WizardWindowTest, NothingSelectedOrAFailedSecondPackageIsToldAndKeepsNothingOfTheFirst)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Ok);
    const QString before = DictCounts(P.Dst.get());
    const QString broken = P.Dir.filePath(QStringLiteral("broken.pbq"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a package");
    // Closed before the wizard opens it, so that the bytes have reached the file.
    f.close();
    Files << P.Package << broken;
    TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
        ASSERT_TRUE(WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
        const QString loadedPath = w.edtXMLPackagePath->text();
        w.acClearAll->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.pgcMain->count(), 1) << "nothing to import, nothing to decide";
        EXPECT_EQ(w.ImportState(), 1);
        boxes.Clear();
        // A disabled QAction ignores trigger(), so the message also shows that the command stays
        // enabled with nothing ticked. After the failed package, by contrast, it must be disabled.
        w.acRunImport->trigger();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Text, LC("Количество выбранных объектов для импорта ноль.\r\nВыберите объекты для импортирования!"));

        w.acChoosePackage->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.edtXMLPackagePath->text(), loadedPath) << "the path box shows the package before";
        EXPECT_FALSE(w.DM().IsLoadedPackage());
        EXPECT_FALSE(w.pnlImpObjects->isVisible()) << "nothing of the first package is shown";
        EXPECT_EQ(w.pgcMain->count(), 1);
        EXPECT_FALSE(w.acRunImport->isEnabled());
        // The recorder is not cleared in between: one box is from the run with nothing ticked, the
        // second from the failed load.
        EXPECT_EQ(boxes.Boxes().size(), 2u) << "the package's fault is told";
        // DoImport returns only when the window closes, so the handler has to close it.
        w.reject();
    });
    EXPECT_FALSE(TfmXMLImportWizard::DoImport(nullptr, iotUINone, 0, Env()));
    EXPECT_EQ(DictCounts(P.Dst.get()), before);
    EXPECT_EQ(Starts.size(), 2);
    EXPECT_EQ(Starts.last(), P.Package) << "the second dialog starts at the package chosen before";
}

TEST_F(WizardWindowTest, TheWidthOfTheObjectListIsKeptForTheNextTime)
{
    // Declared before the services, which hold a pointer to it, so it is destroyed after them.
    TMemoryLayoutStore store;
    const TGridServicesScope services({.LayoutStore = &store});
    Files << P.Package << P.Package;
    // Declared outside the blocks because each handler fills one of them and the comparison comes
    // after both windows have closed.
    int kept = 0, shown = 0;
    {
        TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
            ASSERT_TRUE(WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
            auto* splitter = qobject_cast<QSplitter*>(w.pnlImpObjects->parentWidget());
            ASSERT_TRUE(splitter);
            splitter->setSizes({260, 700});
            QApplication::processEvents();
            // The splitter fits the requested sizes to its real width and to the minimum widths of
            // its panes. The width is therefore read back and not taken to be 260.
            kept = w.pnlImpObjects->width();
            // The window is cancelled, not run, and the width must be saved all the same.
            w.reject();
        });
        TfmXMLImportWizard::DoImport(nullptr, iotUIQlt, 0, Env());
    }
    // The width is stored as decimal text, so 260 pixels would be kept as "260".
    EXPECT_EQ(store.Values[QStringLiteral("TfmXMLImportWizard/pnlImpObjects.Width")], QString::number(kept));
    {
        // The first driver ended with its block, so this handler alone serves the second window.
        // It sets no size, and the width it sees has to come from the store.
        TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
            ASSERT_TRUE(WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
            QApplication::processEvents();
            shown = w.pnlImpObjects->width();
            w.reject();
        });
        TfmXMLImportWizard::DoImport(nullptr, iotUIQlt, 0, Env());
    }
    EXPECT_EQ(shown, kept);
}

} // namespace
