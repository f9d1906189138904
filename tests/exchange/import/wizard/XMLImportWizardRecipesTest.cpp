// The import wizard on a package of a compound feed without a text number,
// whose one selling-price row is named by a cost item the receiving
// database does not know: what the user sees of both, and a decision
// chosen from the drop-down of "Что сделать?" that counts at once, so that
// "Импортировать" runs without another cell entered.
#include "core/forms/FormSupport.h"
#include "exchange/import/wizard/XMLConflictResolver.h"
#include "exchange/import/wizard/XMLImportWizard.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/WholeExchange.h"
#include "tests/support/GridInput.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using testing_support::ExecSql;
using testing_support::SaveShot;
using testing_support::ScalarSql;
using testing_support::TMessageBoxRecorder;
using testing_support::WaitUntil;

namespace {

// Two copies of the distribution database play sender and receiver: SetUp shapes one recipe in the
// first, makes the second's cost items unlike it, and exports the recipe to a package. Env then
// gives the wizard an importer on the receiving copy and answers the package dialog with that
// file. The test's handler works inside the open window with mouse clicks and reads each decision
// back from the importer's own objects. Once DoImport returns, SQL on the receiving copy shows
// what was written.
class WizardRecipesTest : public ::testing::Test {
protected:
    // The order matters: the source rows must have their final shape before the exporter reads
    // them, and both databases are opened from copies made just before. A failed ASSERT here ends
    // the set-up, and gtest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("src.fdb")), true, true));
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("dst.fdb")), false));
        Src = testing_support::OpenDb(Dir.filePath(QStringLiteral("src.fdb")));
        Dst = testing_support::OpenDb(Dir.filePath(QStringLiteral("dst.fdb")));
        // The recipe needs more than one sheet row, so that one can carry a naming and at least
        // one can stay without. With no such recipe min() still returns a row, holding null, which
        // is why the check below asks for isNull as well as isValid.
        const QVariant rcp = ScalarSql(Src.get(), QStringLiteral("select min(d.DOC_ID) from DOC_DCT d where d.DOC_TYPE_ID = 21 "
                                                                 "and (select count(*) from RCP_OVP o where o.RCP_ID = d.DOC_ID) > 1"));
        ASSERT_TRUE(rcp.isValid() && !rcp.isNull());
        Rcp = rcp.toInt();
        DocNum = ScalarSql(Src.get(), QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {Rcp}).toInt();
        // No text number; one sheet row named, the others without a naming.
        ExecSql(Src.get(), QStringLiteral("update DOC_DCT set STRNUM = '', COMMENT = 'Опыт' where DOC_ID = ?"), {Rcp});
        // Clearing comes before naming, since the other order would wipe the one naming again. For
        // a recipe of three rows the two statements leave one row with OAVN_ID 1, the row of the
        // lowest RCP_OVP_ID, and two with null.
        ExecSql(Src.get(), QStringLiteral("update RCP_OVP set OAVN_ID = null where RCP_ID = ?"), {Rcp});
        ExecSql(Src.get(), QStringLiteral("update RCP_OVP set OAVN_ID = 1 where RCP_OVP_ID = (select min(RCP_OVP_ID) from RCP_OVP where RCP_ID = ?)"),
                {Rcp});
        // Kept for two later checks: the text the resolver's grid must show, and the name by which
        // the imported row is looked up in the receiving database.
        Naming = ScalarSql(Src.get(), QStringLiteral("select NAMING from OVP_ALG_VAL_NAMING_LNG where OAVN_ID = 1 and LANG_ID = 1")).toString();
        ASSERT_FALSE(Naming.isEmpty());
        // The receiving database's cost items are other objects of other names.
        ExecSql(Dst.get(), QStringLiteral("update OVP_ALG_VAL_NAMING set GUID = uuid_to_char(gen_uuid())"));
        // A local naming "X" becomes "LX". With the identifiers replaced above as well, the
        // package's item should meet no local counterpart and so needs a decision from the user.
        ExecSql(Dst.get(), QStringLiteral("update OVP_ALG_VAL_NAMING_LNG set NAMING = 'L' || NAMING"));
        Package = Dir.filePath(QStringLiteral("recipe.pbq"));
        // The package file is opened first, then the recipe is registered as the root object, and
        // DoExport runs last over what was registered. The exporter is a local, so it is gone
        // before the wizard opens the file.
        TExporter run(etRcp, exchange_test::ContextOn(Src.get()), exchange_test::EveryExporter());
        ASSERT_TRUE(run.MakePkt(Package));
        run.RootExporter().AddObjID(etRcp, Rcp);
        run.DoExport();
    }

    // The lambdas capture the fixture and read Dst and Package when they are called, so the
    // environment must not outlive the test object.
    TXMLImportEnv Env()
    {
        TXMLImportEnv env;
        env.MakeImporter = [this] { return std::make_unique<TImporter>(exchange_test::ContextOn(Dst.get()), exchange_test::EveryImporter()); };
        env.DocumentsDir = Dir.path();
        // The parent and the start folder are ignored and the same path is returned at each call,
        // so no real file dialog opens.
        env.ChoosePackage = [this](QWidget*, const QString&) { return Package; };
        return env;
    }

    static int ColumnOf(TDBGridEh* grid, const char* field)
    {
        TColumnEh* column = grid->FindFieldColumn(QString::fromLatin1(field));
        return column ? column->Index() : -1;
    }

    // scrollTo has to come before visualRect: the rectangle is in viewport coordinates, and the
    // centre of a cell scrolled out of view would lie outside the widget that gets the click.
    static void ClickCell(TDBGridEh* grid, int row, int column)
    {
        const QModelIndex index = grid->Model()->index(row, column);
        static_cast<QTableView*>(grid)->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
        QApplication::processEvents();
    }

    // Declared before the databases because members are destroyed in reverse order: Src and Dst go
    // first, and the directory with their files is removed after them.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Src, Dst;
    int Rcp = 0, DocNum = 0;
    QString Naming, Package;
};

// DoImport blocks while the wizard is open, so the clicks are handed to the driver beforehand as a
// handler that runs inside that call. The database checks follow after it.
TEST_F(WizardRecipesTest, TheUserSeesWhatHeDecidesAboutAndAChoiceFromTheListCountsAtOnce)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Ok);
    const int namings = ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING")).toInt();
    // An ASSERT inside the handler returns from the handler alone, not from the test. The flag,
    // set just before the run, proves that the handler got that far.
    bool reached = false;
    TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
        ASSERT_TRUE(WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
        w.setWindowState(Qt::WindowNoState);
        w.resize(1280, 800);
        QApplication::processEvents();

        // The recipe without a text number shows its number, product and comment.
        const TImportingObjectHolder* recipe = w.DM().Importer()->GetImportingObjectsList(iotRcp).GetByID(Rcp);
        ASSERT_TRUE(recipe);
        // Package objects are looked up by their source IDs, so the product's ID is read from the
        // sending database and not from the receiving one.
        const int prod = ScalarSql(Src.get(), QStringLiteral("select PROD_ID from RCPLIST where RCP_ID = ?"), {Rcp}).toInt();
        const TImportingObjectHolder* product = w.DM().Importer()->GetImportingObjectsList(iotProd).GetByID(prod);
        ASSERT_TRUE(product);
        ASSERT_FALSE(product->Name().isEmpty());
        // For DOC_NUM 12 and a product "Корм" this gives "№12 Корм (Опыт)".
        const QString title = QStringLiteral("№%1 %2 (Опыт)").arg(DocNum).arg(product->Name());
        EXPECT_EQ(testing_support::GridText(*w.dgrImpObjects, 0, ColumnOf(w.dgrImpObjects, "NAME")), title);
        auto* splitter = qobject_cast<QSplitter*>(w.pnlImpObjects->parentWidget());
        if (splitter)
            splitter->setSizes({640, 640}); // wide enough for the whole name in the picture
        SaveShot(&w, "import-wizard-recipe-named");
        if (splitter)
            splitter->setSizes({330, 950}); // and the resolver's grid for the cost item's

        // The one cost item the package names; the rows without a naming bring none.
        TImportingObjectList& items = w.DM().Importer()->GetImportingObjectsList(iotOVPNaming);
        ASSERT_EQ(items.Count(), 1);
        // The source ID is the OAVN_ID that SetUp gave to the one named row.
        EXPECT_EQ(items[0]->SrcID(), 1);
        TfmXMLConflictResolver* page = w.ResolverOf(iotOVPNaming);
        ASSERT_TRUE(page);
        QTabBar* bar = w.pgcMain->tabBar();
        // The tab holds the widget that contains the resolver, not the resolver itself, so the
        // index is asked for its parent.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(w.pgcMain->indexOf(page->parentWidget())).center());
        QApplication::processEvents();
        TDBGridEh* grid = page->dgrBadImpObjects;
        ASSERT_EQ(testing_support::GridRows(*grid), 1);
        EXPECT_EQ(testing_support::GridText(*grid, 0, ColumnOf(grid, "NAME")), Naming);
        EXPECT_EQ(page->lbMatchObjects->text(), QStringLiteral("Объкты для сопоставления"));
        SaveShot(&w, "import-wizard-cost-item-named");

        // "Добавить как новый" chosen in the cell's drop-down; no other cell entered.
        const int actionColumn = ColumnOf(grid, "ACTION_ID");
        ClickCell(grid, 0, actionColumn);
        ClickCell(grid, 0, actionColumn); // a click into the current cell opens its editor
        // The editor is opened by hand only if the two clicks have not done so. The cast below
        // yields null both for no editor and for one that is not a combo box, and the ASSERT
        // catches either.
        if (!grid->InplaceEditor())
            grid->ShowEditor();
        auto* combo = qobject_cast<QComboBox*>(grid->InplaceEditor());
        ASSERT_TRUE(combo) << "the decision is chosen from a list";
        // findText gives -1 for a missing entry. Otherwise the same number serves as the row in
        // the popup's model below.
        const int added = combo->findText(LC("Добавить как новый"));
        ASSERT_GE(added, 0);
        // The list has to be on screen before its item rectangles can be used as click positions.
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = combo->view();
        const QRect item = list->visualRect(list->model()->index(added, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QApplication::processEvents();
        // Read straight from the importer's object, before any other cell or row is entered.
        EXPECT_EQ(items[0]->Action(), oaAddAsNew) << "the choice counts at once";
        EXPECT_TRUE(w.DM().IsAllObjectsHasAssignedAction());
        SaveShot(&w, "import-wizard-cost-item-added");

        reached = true;
        // Emptied so that the last box found after DoImport comes from the run.
        boxes.Clear();
        QTest::mouseClick(w.tbrMain->widgetForAction(w.acRunImport), Qt::LeftButton);
        QApplication::processEvents();
    });
    EXPECT_TRUE(TfmXMLImportWizard::DoImport(nullptr, iotUIRecipe, 0, Env()));
    EXPECT_TRUE(reached);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().Text, LC("Импортирование данных выполнено успешно!"));
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from OVP_ALG_VAL_NAMING")).toInt(), namings + 1)
        << "the cost item is added, and no nameless one";
    // A count of 1 shows that the naming reached one row only; had it spread over three rows, the
    // join would give 3.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP o join RCPLIST r on r.RCP_ID = o.RCP_ID "
                                                  "join OVP_ALG_VAL_NAMING_LNG n on n.OAVN_ID = o.OAVN_ID and n.LANG_ID = 1 "
                                                  "where n.NAMING = ?"),
                    {Naming})
                  .toInt(),
              1)
        << "the named row is named in the new recipe";
    // The source recipe had at least one row left with null, so at least one must arrive that way.
    EXPECT_GT(ScalarSql(Dst.get(), QStringLiteral("select count(*) from RCP_OVP where OAVN_ID is null")).toInt(), 0)
        << "the others stay without a naming";
}

} // namespace
