// The commands of the compound-feed archive and the recipe editor's save as
// a price list, offscreen on a copy of the distribution database with its
// demo set, through the program's own wiring: the main window opens the
// archive, keys and clicks run the commands, the dialogs are answered as a
// user answers them, and each effect is read back from the database.
// Each step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "app/ProcessContext.h"
#include "app/RootAppPanel.h"
#include "core/AttributesList.h"
#include "core/forms/WindowList.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/WindowFit.h"
#include "recipes/editing/forms/MixEditorDialogs.h"
#include "recipes/editing/forms/OVPSheetWindow.h"
#include "tests/support/GridInput.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QHeaderView>
#include <QToolBar>
#include <QMenu>
#include <algorithm>
#include <QToolButton>
#include <map>

namespace {

constexpr int kDemoPriceList = 2;
// The demo price list's folder and client ("Предприятие").
constexpr int kEnterpriseFolder = 1;
constexpr int kEnterpriseClient = 1;
// A folder below the compound-feed root, made for the copies.
constexpr int kCopiesFolder = 20;

class RecipeArchiveCommands : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the demo set";
        Exec(QStringLiteral("insert into DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID) "
                            "values (?, 2, 'Копии', 1)"),
             {kCopiesFolder});
        Start();
        ASSERT_TRUE(Online());
        ShowMainWindow();
        ASSERT_NE(OpenArchiveFromMenu(), nullptr);
        ASSERT_GE(Archive->fdsDct.RecordCount(), 3) << "the demo recipes";
        Archive->dgrDDB->setFocus();
        QApplication::processEvents();
    }
    // Works the next recipe editor that opens, once it is shown, and closes it.
    static void OnEditor(std::function<void(TfmRecipeEditor&)> work)
    {
        ArchiveRoadTest::OnEditor(std::move(work), TAfterWork::Close);
    }
    // A key pressed in the archive's list.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Archive->dgrDDB->setFocus();
        QTest::keyClick(Archive->dgrDDB, static_cast<Qt::Key>(key), mods);
        QApplication::processEvents();
    }
    // Space on the check box of a column in the row of a recipe.
    void ToggleCheck(const char* field, int rcpID)
    {
        TDBGridEh* grid = Archive->dgrDDB;
        ASSERT_TRUE(Archive->fdsDct.Locate(QStringLiteral("RCP_ID"), rcpID));
        grid->setFocus();
        const TColumnEh* column = FindGridColumn(grid, QLatin1String(field));
        ASSERT_NE(column, nullptr) << field;
        grid->SetSelectedIndex(column->Index());
        QTest::keyClick(grid, Qt::Key_Space);
        QApplication::processEvents();
    }
    int RowInt(const char* field) { return Archive->fdsDct.FieldByName(QLatin1String(field)).AsInteger(); }
    int Status(int rcpID) { return Scalar(QStringLiteral("select coalesce(RSL_ID, 0) from RCPLIST where RCP_ID = ?"), {rcpID}).toInt(); }
    // The stored rows of a price list: price by raw.
    std::map<int, double> ListRows(int listID)
    {
        std::map<int, double> rows;
        const std::unique_ptr<TFbDatabase> db = OpenDb();
        TFbTransaction tran(db.get());
        tran.StartTransaction();
        for (IGCFIBQuery q = ExecFIBSQL(db.get(), QStringLiteral("select RAW_ID, PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"),
                                        {listID}, &tran);
             !q->Eof(); q->Next())
            rows[q->Fields(0).AsInteger()] = q->Fields(1).AsDouble();
        tran.Commit();
        return rows;
    }
    // The raw lines of a recipe that a price list can hold: price by raw.
    static std::map<int, double> RawLines(const TMixedFeedRcpData& rcp)
    {
        std::map<int, double> lines;
        for (const auto& line : rcp.RawList())
            if (!line->IsNestedRecipe() && !line->IsVirtualConcentrate())
                lines[line->RawID()] = line->RawPrice();
        return lines;
    }
    static void ExpectSamePrices(const std::map<int, double>& stored, const std::map<int, double>& lines)
    {
        ASSERT_EQ(stored.size(), lines.size());
        for (const auto& [rawID, price] : lines) {
            ASSERT_TRUE(stored.count(rawID)) << rawID;
            EXPECT_NEAR(stored.at(rawID), price, 1e-6) << rawID;
        }
    }
};

// The editor's "Сохранить как прайс-лист": first a new list of a typed name
// in the folder of the recipe's list, then the recipe's own list replaced.
TEST_F(RecipeArchiveCommands, ARecipeSavedAsAPriceListMakesANewListTheUserMaySeeAndReplacesAListsRows)
{
    Archive->fdsDct.First();
    // (Typed keys are Latin: the test's keyboard has no other layout.)
    const QString name = QStringLiteral("Layers from recipe 5");
    std::map<int, double> lines;
    int dialogs = 0;
    int folderPicks = 0;
    OnEditor([&](TfmRecipeEditor& editor) {
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        ASSERT_NE(rcp, nullptr);
        ASSERT_EQ(rcp->Header().HotRawListID(), kDemoPriceList);
        lines = RawLines(*rcp);
        QAction* command = editor.findChild<QAction*>(QStringLiteral("acSaveAsHotRawList"));
        ASSERT_NE(command, nullptr);
        QMenu* prices = editor.findChild<QMenu*>(QStringLiteral("mnuPrices"));
        // 1. A new list: the mode, the name typed, the folder picked (the one it starts with).
        {
            TModalDriverScope drive([&](QDialog& dialog) {
                if (auto* tree = dynamic_cast<TfmPriceTreeDlg*>(&dialog)) {
                    ++folderPicks;
                    EXPECT_EQ(tree->SelectMode(), psmFolder);
                    tree->frmGroups->SetSelGroupID(kEnterpriseFolder);
                    tree->bbOK->click();
                    return;
                }
                auto* dlg = dynamic_cast<TfmRcpToPriceDlg*>(&dialog);
                if (!dlg)
                    return;
                ++dialogs;
                dlg->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
                EXPECT_EQ(dlg->edtOldPriceName->text(), QStringLiteral("Демонстрационный прайс-лист"));
                EXPECT_EQ(dlg->edtPriceFolderName->text(), QStringLiteral("Предприятие"))
                    << "a new list starts beside the recipe's list";
                // (On the button's mark: its row is wider than its text.)
                QTest::mouseClick(dlg->rbNewPrice, Qt::LeftButton, {}, QPoint(8, dlg->rbNewPrice->height() / 2));
                EXPECT_TRUE(dlg->edtNewPriceName->isEnabled());
                QTest::keyClicks(dlg->edtNewPriceName, name);
                QTest::mouseClick(dlg->btnPriceFolderName, Qt::LeftButton);
                SaveShot(*dlg, "rcp-to-price-new-list.png");
                QTest::mouseClick(dlg->bbOK, Qt::LeftButton);
            });
            ClickMenuItem(prices, command);
        }
        // 2. The existing list, as the dialog offers it first.
        {
            TDialogDriver<TfmRcpToPriceDlg> replace([&](TfmRcpToPriceDlg& dlg) {
                ++dialogs;
                dlg.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
                EXPECT_TRUE(dlg.rbOldPrice->isChecked());
                SaveShot(dlg, "rcp-to-price-existing-list.png");
                QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
            });
            ClickMenuItem(prices, command);
        }
    });
    Key(Qt::Key_Return);
    ASSERT_EQ(dialogs, 2);
    EXPECT_EQ(folderPicks, 1);
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        ADD_FAILURE() << "no message expected: " << box.Text.toStdString();
    ASSERT_FALSE(lines.empty());

    const QVariant newID = Scalar(QStringLiteral("select HOT_RAW_LIST_ID from HOT_RAW_LISTS where LIST_NAME = ?"), {name});
    ASSERT_FALSE(newID.isNull()) << "the new list is stored";
    const int listID = newID.toInt();
    EXPECT_EQ(Scalar(QStringLiteral("select PARENT from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {listID}).toInt(),
              kEnterpriseFolder);
    EXPECT_EQ(Scalar(QStringLiteral("select CLIENT_ID from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {listID}).toInt(),
              kEnterpriseClient);
    EXPECT_EQ(Scalar(QStringLiteral("select IS_GROUP from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {listID}).toInt(), 0);
    ExpectSamePrices(ListRows(listID), lines);
    EXPECT_GT(Scalar(QStringLiteral("select count(*) from HOT_RAW_QLT q join HOT_RAW_LIST r on r.HOT_RAW_ID = q.HOT_RAW_ID "
                                    "where r.HOT_RAW_LIST_ID = ?"),
                     {listID})
                  .toInt(),
              0)
        << "the lines' nutrient values go with them";
    // The price-list dictionary holds it, and the user may work with it.
    TPriceListDct* lists = AppPriceListDct(AppContext());
    ASSERT_NE(lists, nullptr);
    ASSERT_NE(lists->GetPriceList(listID), nullptr);
    EXPECT_EQ(lists->GetPriceList(listID)->Count(), static_cast<int>(lines.size()));
    EXPECT_EQ(BrowserHost().FolderAccessOf(aclPriceList, listID), atAllAccess);
    // The recipe's own list now holds exactly the recipe's lines.
    ExpectSamePrices(ListRows(kDemoPriceList), lines);
    EXPECT_EQ(lists->GetPriceList(kDemoPriceList)->Count(), static_cast<int>(lines.size()));
}

// F2 copies the current recipe into its folder; Ctrl+F2 copies the marked
// ones into a folder picked, which the archive remembers.
TEST_F(RecipeArchiveCommands, CopiesOfTheCurrentAndOfTheMarkedRecipesAreNewDocumentsBasedOnThem)
{
    Archive->fdsDct.First();
    const int first = RowInt("RCP_ID");
    const int folder = RowInt("DOC_GROUP_ID");
    const int count = Archive->fdsDct.RecordCount();
    ASSERT_TRUE(Archive->acCopy->isVisible());
    ASSERT_TRUE(Archive->acCopy->isEnabled());
    Key(Qt::Key_F2);
    const int copy = RowInt("RCP_ID");
    EXPECT_NE(copy, first) << "the list stands on the copy";
    EXPECT_EQ(Archive->fdsDct.RecordCount(), count + 1);
    EXPECT_EQ(Scalar(QStringLiteral("select BASED_ON from RCPLIST where RCP_ID = ?"), {copy}).toInt(), first);
    EXPECT_EQ(Scalar(QStringLiteral("select DOC_GROUP_ID from DOC_DCT where DOC_ID = ?"), {copy}).toInt(), folder);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {copy}).toInt(),
              Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {first}).toInt());
    EXPECT_NE(Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {copy}).toInt(),
              Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {first}).toInt());
    SaveShot(*Panel, "archive-after-copy.png");

    // Nothing marked: the command says so.
    Boxes.Clear();
    Key(Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите рецепты для копирования!"));

    Archive->fdsDct.First();
    Archive->fdsDct.Next();
    const int second = RowInt("RCP_ID");
    Archive->fdsDct.Next();
    const int third = RowInt("RCP_ID");
    ToggleCheck("SEL", second);
    ToggleCheck("SEL", third);
    EXPECT_EQ(Archive->GetMarkedRcpIDs(), (std::vector<int>{second, third}));
    int picks = 0;
    TDialogDriver<TfmSimpleGroupsBrowser> picker([&](TfmSimpleGroupsBrowser& dlg) {
        ++picks;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_TRUE(dlg.pnlOpenRcpAfterCopying->isVisible()) << "the choice to open the copy";
        const QModelIndex node = dlg.dbtGroups->FindNode(kCopiesFolder);
        ASSERT_TRUE(node.isValid());
        dlg.dbtGroups->SetNavigationDelay(0); // the folder's row follows the click at once
        dlg.dbtGroups->expand(node.parent());
        QApplication::processEvents();
        QTest::mouseClick(dlg.dbtGroups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dlg.dbtGroups->visualRect(node).center());
        QApplication::processEvents();
        SaveShot(dlg, "archive-copy-marked-folder.png");
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
    });
    Boxes.Clear();
    Archive->fdsDct.First();
    Archive->dgrDDB->setFocus();
    QApplication::processEvents();
    emit Archive->pmDefault->aboutToShow();
    ClickMenuItem(Archive->pmDefault, Archive->pmiCopySelRcp);
    ASSERT_EQ(picks, 1);
    EXPECT_TRUE(Boxes.Boxes().empty()) << Boxes.Boxes()[0].Text.toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT d join RCPLIST r on r.RCP_ID = d.DOC_ID "
                                    "where d.DOC_GROUP_ID = ? and r.BASED_ON in (?, ?)"),
                     {kCopiesFolder, second, third})
                  .toInt(),
              2);
    EXPECT_EQ(Archive->CurrentGroupID().toInt(), kCopiesFolder) << "the list shows the copies";
    EXPECT_EQ(Archive->fdsDct.RecordCount(), 2);
    EXPECT_EQ(BrowserHost().SettingsOrNull()->GetVarValues(QStringLiteral("TfmRcpListBrowser.LastSelectedCopyFolderID")).toInt(), kCopiesFolder);
    SaveShot(*Panel, "archive-copies-folder.png");
}

// Ctrl+F5 and the produced column's check box mark a calculated recipe
// produced (status 40) and clear it (0); a recipe not calculated is refused.
TEST_F(RecipeArchiveCommands, TheProducedMarkFollowsTheCalculationAndSetsTheStatus)
{
    Archive->fdsDct.First();
    const int rcpID = RowInt("RCP_ID");
    Exec(QStringLiteral("update RCPLIST set CALC_STATE = 1, RSL_ID = 30 where RCP_ID = ?"), {rcpID});
    Archive->RefreshRcpList(rcpID);
    ASSERT_TRUE(Archive->acQZWProcessRcp->isEnabled());
    EXPECT_EQ(Archive->acQZWProcessRcp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    Key(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Status(rcpID), 40) << "a confirmed recipe goes into production";
    EXPECT_EQ(RowInt("TRANSACTED"), 1);
    EXPECT_EQ(RowInt("RCP_ID"), rcpID);
    EXPECT_FALSE(Archive->acConfirmRcp->isEnabled()) << "no confirmation while produced";
    SaveShot(*Panel, "archive-produced.png");
    ToggleCheck("TRANSACTED", rcpID);
    EXPECT_EQ(Status(rcpID), 0) << "cleared by the check box";
    EXPECT_EQ(RowInt("TRANSACTED"), 0);

    Exec(QStringLiteral("update RCPLIST set CALC_STATE = 0 where RCP_ID = ?"), {rcpID});
    Boxes.Clear();
    ToggleCheck("TRANSACTED", rcpID);
    Key(Qt::Key_F5, Qt::ControlModifier);
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        EXPECT_EQ(box.Text, QStringLiteral("Рецепт не рассчитан!"));
    EXPECT_EQ(Status(rcpID), 0);
    EXPECT_EQ(RowInt("TRANSACTED"), 0);
    EXPECT_FALSE(Archive->fdsDct.IsEditing());
}

// F4 opens the compound-feed template's selling-price sheet from a raw cost
// of 1000; a row deleted there and OK store the template without it.
TEST_F(RecipeArchiveCommands, TheSellingPriceCommandEditsTheKindsTemplate)
{
    const QString rows = QStringLiteral("select count(*) from OVP_ALG_TEMPLATE_VALUES v join OVP_ALG_TEMPLATES t "
                                        "on t.OVP_ALG_TEMPLATE_ID = v.OVP_ALG_TEMPLATE_ID where t.DOC_TYPE_ID = 21 "
                                        "and t.IS_ACTIVE = 1");
    const int before = Scalar(rows).toInt();
    ASSERT_GT(before, 1);
    ASSERT_TRUE(Archive->acOVPrice->isVisible());
    ASSERT_TRUE(Archive->acOVPrice->isEnabled());
    EXPECT_EQ(Archive->acOVPrice->text(), QStringLiteral("Расчет отпускной цены"));
    int sheets = 0;
    TDialogDriver<TfmOVPBrowser> sheet([&](TfmOVPBrowser& dlg) {
        ++sheets;
        ASSERT_NE(dlg.Calculator(), nullptr);
        EXPECT_EQ(testing_support::GridRows(*dlg.dgrDDB), before);
        dlg.resize(900, 600);
        SaveShot(dlg, "archive-selling-price.png");
        // The last row that may be deleted (the result rows may not).
        for (int row = testing_support::GridRows(*dlg.dgrDDB) - 1; row > 0; --row) {
            ASSERT_NO_FATAL_FAILURE(testing_support::ClickGridCell(*dlg.dgrDDB, row, TfmOVPBrowser::colNaming));
            if (!dlg.CurrentItem()->NonDeleteable())
                break;
        }
        Boxes.SetAnswer(TMsgAnswer::Yes);
        dlg.acDelete->trigger();
        EXPECT_EQ(testing_support::GridRows(*dlg.dgrDDB), before - 1);
        dlg.accept();
    });
    Key(Qt::Key_F4);
    ASSERT_EQ(sheets, 1);
    EXPECT_EQ(Scalar(rows).toInt(), before - 1);
}

// The grid menu offers the commands under their own names; the
// confirmation item says what it does to the current recipe.
TEST_F(RecipeArchiveCommands, TheGridMenuNamesItsCommands)
{
    Archive->fdsDct.First();
    const int rcpID = RowInt("RCP_ID");
    emit Archive->pmDefault->aboutToShow();
    EXPECT_EQ(Archive->pmiConfirmRcp->text(), QStringLiteral("Утвердить рецепт"));
    EXPECT_EQ(Archive->miSelectAllRecipes->text(), QStringLiteral("Пометить все рецепты"));
    EXPECT_EQ(Archive->miDeselectAllRecipes->text(), QStringLiteral("Снять выделение со всех рецептов"));
    EXPECT_EQ(Archive->pmiCopySelRcp->text(), QStringLiteral("Копировать выбранные рецепты"));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ClickMenuItem(Archive->pmDefault, Archive->pmiConfirmRcp);
    EXPECT_EQ(Status(rcpID), 30);
    emit Archive->pmDefault->aboutToShow();
    EXPECT_EQ(Archive->pmiConfirmRcp->text(), QStringLiteral("Отправить на доработку"));
    ClickMenuItem(Archive->pmDefault, Archive->miSelectAllRecipes);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST")).toInt(), Archive->fdsDct.RecordCount());
    ClickMenuItem(Archive->pmDefault, Archive->miDeselectAllRecipes);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_RCPLIST")).toInt(), 0);
}

// The selling-price button drops down the kind's template and the
// concentrates'; Shift+Ctrl+F4 opens the concentrates' template from a
// raw cost of 1000.
TEST_F(RecipeArchiveCommands, TheSellingPriceButtonAlsoOffersTheConcentratesTemplate)
{
    auto* button = qobject_cast<QToolButton*>(Archive->tbrMain->widgetForAction(Archive->acOVPrice));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->menu(), Archive->pmOverPrice);
    QStringList items;
    for (QAction* a : Archive->pmOverPrice->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({QStringLiteral("Расчет отпускной цены"), QStringLiteral("Расчет отпускной цены концентрата")}));
    EXPECT_TRUE(Archive->miConcOverPrice->isVisible());
    EXPECT_EQ(Archive->miConcOverPrice->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F4));
    std::vector<int> docTypes;
    TDialogDriver<TfmOVPBrowser> sheet([&](TfmOVPBrowser& dlg) {
        docTypes.push_back(dlg.Calculator() ? dlg.Calculator()->DocTypeID() : 0);
        dlg.reject();
    });
    Key(Qt::Key_F4, Qt::ShiftModifier | Qt::ControlModifier);
    ClickMenuItem(Archive->pmOverPrice, Archive->miStandardOverPrice);
    EXPECT_EQ(docTypes, std::vector<int>({23, 21}));
}

// What was produced of a recipe, from the production records (kilograms),
// shows in tonnes beside its plan.
TEST_F(RecipeArchiveCommands, TheListShowsTheProducedTonnesOfEachRecipe)
{
    const TColumnEh* maked = FindGridColumn(Archive->dgrDDB, QStringLiteral("MAKED_QNT"));
    ASSERT_NE(maked, nullptr);
    EXPECT_EQ(maked->Title().Caption(), QStringLiteral("Выработка, т."));
    EXPECT_TRUE(maked->Visible());
    const TColumnEh* plan = FindGridColumn(Archive->dgrDDB, QStringLiteral("QNT"));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(maked->Index(), plan->Index() + 1);
    Archive->fdsDct.First();
    const int rcpID = RowInt("RCP_ID");
    for (const double kg : {1500.0, 1000.0})
        Exec(QStringLiteral("insert into \"QZW Rcp Make\" (ID, RCP_ID, XDATE, QNT, WGROUP_ID, UNIT_ID) "
                            "values (gen_id(QZW_RCP_MAKE_GEN, 1), ?, current_date, ?, 1, 1)"),
             {rcpID, kg});
    Archive->RefreshRcpList(rcpID);
    ASSERT_EQ(RowInt("RCP_ID"), rcpID);
    EXPECT_DOUBLE_EQ(Archive->fdsDct.FieldByName(QStringLiteral("MAKED_QNT")).AsFloat(), 2.5);
    const int row = testing_support::GridRowOf(*Archive->dgrDDB, FindGridColumn(Archive->dgrDDB, QStringLiteral("DOC_NUM"))->Index(),
                                               QString::number(RowInt("DOC_NUM")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(testing_support::GridText(*Archive->dgrDDB, row, maked->Index()), QStringLiteral("2,5"));
}

// The sort chosen by a click on a title is kept for the user and comes
// back, marked, when the archive opens again.
TEST_F(RecipeArchiveCommands, TheSortOfTheListIsKeptBetweenOpenings)
{
    TColumnEh* number = FindGridColumn(Archive->dgrDDB, QStringLiteral("DOC_NUM"));
    ASSERT_NE(number, nullptr);
    auto* bar = static_cast<QHeaderView*>(Archive->dgrDDB->horizontalHeader());
    const auto clickTitle = [&] {
        const int section = number->Index();
        QTest::mouseClick(bar->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar->sectionViewportPosition(section) + bar->sectionSize(section) / 2, bar->height() - 4));
        QApplication::processEvents();
    };
    const auto numbers = [](TfmRcpListBrowser* b) {
        std::vector<int> shown;
        for (int row = 0; row < b->fdsDct.Rows().DisplayRowCount(); ++row) {
            const TDataSet::TRecordScope scope(b->fdsDct, row);
            shown.push_back(b->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsInteger());
        }
        return shown;
    };
    clickTitle(); // ascending
    clickTitle(); // descending
    ASSERT_EQ(number->Title().SortMarker(), smDownEh);
    const std::vector<int> descending = numbers(Archive);
    ASSERT_GE(descending.size(), 3u);
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    TAbstAttributesList* vars = BrowserHost().SettingsOrNull();
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(vars->GetVarValues(QStringLiteral("TfmRcpListBrowser.ArchiveSortField")).toString(), QStringLiteral("DOC_NUM"));
    EXPECT_EQ(vars->GetVarValues(QStringLiteral("TfmRcpListBrowser.ArchiveSortFlag")).toInt(), 2);
    // Closed (the window goes), and opened again.
    for (QMdiSubWindow* window : Panel->WorkArea->subWindowList())
        window->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_NE(OpenArchiveFromMenu(), nullptr);
    EXPECT_EQ(numbers(Archive), descending);
    const TColumnEh* marked = FindGridColumn(Archive->dgrDDB, QStringLiteral("DOC_NUM"));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->Title().SortMarker(), smDownEh);
}

} // namespace
