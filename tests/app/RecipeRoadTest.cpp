// The road of a new user from the main window to a formulated, saved feed,
// offscreen on a copy of the distribution database, driven through the
// windows with the program's own defaults: the archive menu opens the
// compound-feed archive (the demo recipes listed), the archive takes the
// demo price list, Insert asks for the product (the broiler starter) and
// opens the new recipe composed from the price list in the editor, which
// optimises it as it stands to the demo set's least cost, offers the price
// list's raws group by group and saves it; the archive finds it by its
// number and opens it again with the values saved.
// Each step leaves a picture when PABULON_SHOTS names a folder.
#include "ArchiveRoadSupport.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "app/RootAppPanel.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WindowList.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/SimpleGroupPickers.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/WindowFit.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editing/forms/MixEditorSources.h"
#include "recipes/editors/forms/ArchiveList.h"
#include "recipes/editors/forms/ArchivePickerBar.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RcpBrowserKinds.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <limits>
#include <map>

namespace {

constexpr int kDemoPriceList = 2;
// RUB per tonne, as the demo set was checked.
constexpr double kBroilerStarterLeastCost = 28219.57;
// The raw group of the demo cereals.
constexpr int kDemoCereals = 2001;

class RecipeRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true)) << "the archive of a new user";
    }
    // The raw cost of the shares as the optimiser solved them, before they
    // took their digits.
    static double CostBeforeRounding(const TMixedFeedRcpData& rcp)
    {
        double cost = 0;
        for (const auto& line : rcp.RawList())
            cost += line->RawPctBeforeRounding() * line->RawPrice() / 100;
        return cost;
    }
    static void ClickTab(TMixEditorSourcePages& pages, QWidget* page)
    {
        QTabBar* bar = pages.pgcMain->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages.pgcMain->indexOf(page)).center());
        QApplication::processEvents();
        EXPECT_EQ(pages.pgcMain->currentWidget(), page);
    }
    // The shares of the active recipe's lines by raw.
    static std::map<int, double> Shares(const TMixedFeedRcpData& rcp)
    {
        std::map<int, double> shares;
        for (const auto& line : rcp.RawList())
            shares[line->RawID()] = line->RawPct();
        return shares;
    }
};

TEST_F(RecipeRoad, FromTheMenuToASavedOptimisedBroilerStarterFoundAndReopened)
{
    Start();
    ASSERT_TRUE(Online());
    Boxes.SetAnswer(TMsgAnswer::Yes);
    ShowMainWindow();
    Shot(Panel.get(), "01-main-window");

    // 1. The archive from the menu, with the demo recipes.
    QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmRcpListBrowser"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    entry->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Panel->WorkArea->subWindowList().size(), 1);
    auto* archive = qobject_cast<TfmRcpListBrowser*>(Panel->WorkArea->subWindowList()[0]->widget());
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->DefaultDataSet()->RecordCount(), 8) << "the demo recipes";
    Shot(Panel.get(), "02-archive");

    // 2. The demo price list for the archive's new recipes.
    TDialogDriver<TfmPriceTreeDlg> priceList([](TfmPriceTreeDlg& dlg) {
        dlg.frmGroups->SetSelGroupID(kDemoPriceList);
        EXPECT_EQ(dlg.bbOK->text(), QStringLiteral("Выбрать")) << "a picker saves nothing";
        Shot(&dlg, "03a-price-list-picker");
        dlg.bbOK->click();
    });
    archive->findChild<QAction*>(QStringLiteral("acSelectPriceList"))->trigger();
    ASSERT_EQ(priceList.Count, 1);
    EXPECT_EQ(archive->List().PriceListID(), kDemoPriceList);
    EXPECT_FALSE(archive->List().PickerBar()->edtPriceList->text().isEmpty());
    Shot(Panel.get(), "03-archive-price-list");

    // 3. Insert: the product picker, the broiler starter.
    const int brStart = Scalar(QStringLiteral("select p.RAW_ID from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID "
                                              "where r.EXTERNAL_ID = 'BR_START'"))
                            .toInt();
    ASSERT_NE(brStart, 0);
    const int brStartGroup = Scalar(QStringLiteral("select PROD_GROUP_ID from PROD_DICT where RAW_ID = ?"), {brStart}).toInt();
    TDialogDriver<TfmRcpProdDict> product([&](TfmRcpProdDict& picker) {
        picker.frmGroups->SetSelGroupID(brStartGroup);
        QApplication::processEvents();
        EXPECT_TRUE(picker.ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), brStart));
        QApplication::processEvents();
        Shot(&picker, "04-product-picker");
        // A picker confirms the choice, and its list shows its columns.
        EXPECT_EQ(picker.bbOk->text(), QStringLiteral("Выбрать"));
        for (int i = 0; i < picker.dgrDDB->Columns().Count(); ++i)
            if (const TColumnEh* column = picker.dgrDDB->Columns()[i]; column->Visible()) {
                EXPECT_GE(picker.dgrDDB->columnWidth(i), column->Width() / 2) << column->FieldName().toStdString();
            }
        picker.bbOk->click();
    });
    // 4. The editor: the recipe composed from the price list, optimised, saved.
    int newID = 0;
    double cost = 0;
    double costBeforeRounding = 0;
    std::map<int, double> saved;
    OnEditor([&](TfmRecipeEditor& editor) {
        TMixedFeedRcpData* rcp = editor.ActiveRcp();
        if (!rcp) {
            editor.close();
            return;
        }
        newID = rcp->RcpID();
        EXPECT_EQ(rcp->Header().ProdID(), brStart);
        EXPECT_EQ(rcp->Header().HotRawListID(), kDemoPriceList);
        EXPECT_GT(rcp->RawList().Count(), 5) << "composed from the demo price list";
        editor.resize(1400, 900);
        Shot(&editor, "05-editor-new-recipe");
        // Nothing set by hand: the recipe counts the vitamins of every raw
        // (the choline of choline chloride) as the product's demo recipe
        // does, and the demo premix is dosed to hundredths as every line.
        EXPECT_TRUE(editor.acCalcNativeBAV->isChecked());
        EXPECT_TRUE(rcp->Options().CalcNativeBAV());
        const size_t boxes = Boxes.Boxes().size();
        editor.acRcpOptimization->trigger();
        QApplication::processEvents();
        EXPECT_NE(rcp->Calc().CalcState(), rcsRcpNotCalc)
            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rcp->OptResult(), OptResults::Optimal)
            << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        for (size_t i = boxes; i < Boxes.Boxes().size(); ++i)
            EXPECT_TRUE(Boxes.Boxes()[i].Text.startsWith(rcp->OptMsgSuccess())) << Boxes.Boxes()[i].Text.toStdString();
        costBeforeRounding = CostBeforeRounding(*rcp);
        Shot(&editor, "06-editor-optimised");
        // The price-list page offers the raws of the demo price list, group by group.
        TMixEditorSourcePages* pages = editor.Commands().SourcePages;
        EXPECT_NE(pages, nullptr);
        if (pages) {
            ClickTab(*pages, pages->tsHotRaw);
            EXPECT_EQ(pages->Sources().fdsExistsRaw.RecordCount(), 38);
            const QModelIndex cereals = pages->dbtRawGroups->FindNode(kDemoCereals);
            pages->dbtRawGroups->scrollTo(cereals);
            QTest::mouseClick(pages->dbtRawGroups->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pages->dbtRawGroups->visualRect(cereals).center());
            EXPECT_EQ(pages->Sources().RawGroupID(), kDemoCereals);
            EXPECT_EQ(pages->Sources().fdsExistsRaw.RecordCount(), 6);
            Shot(&editor, "06a-editor-price-list-page");
            ClickTab(*pages, pages->tsFeedPrg);
        }
        editor.acSave->trigger();
        QApplication::processEvents();
        cost = rcp->RawCost();
        saved = Shares(*rcp);
        editor.close();
    });
    archive->dgrDDB->setFocus();
    QApplication::processEvents();
    archive->tbIns->click();
    QApplication::processEvents();
    ASSERT_EQ(product.Count, 1) << Boxes.Boxes().size();
    ASSERT_NE(newID, 0);
    EXPECT_NEAR(costBeforeRounding, kBroilerStarterLeastCost, 0.01) << "the demo set's least cost of the broiler starter";
    // Shares to hundredths move the cost by their rounding only.
    EXPECT_NEAR(cost, kBroilerStarterLeastCost, kBroilerStarterLeastCost * 5e-3);
    EXPECT_NE(Scalar(QStringLiteral("select CALC_STATE from RCPLIST where RCP_ID = ?"), {newID}).toInt(), 0)
        << "stored optimised";
    const int num = Scalar(QStringLiteral("select DOC_NUM from DOC_DCT where DOC_ID = ?"), {newID}).toInt();
    Shot(Panel.get(), "07-archive-after-save");

    // 5. Found by its number (F8) and opened again with the values saved.
    archive->fdsDct.First();
    TDialogDriver<TfmDlgPrompt> prompt([num](TfmDlgPrompt& dlg) {
        dlg.edPrompt->setText(QString::number(num));
        dlg.bbOK->click();
    });
    archive->dgrDDB->setFocus();
    qobject_cast<QToolButton*>(archive->tbrMain->widgetForAction(archive->acFindRcpByNum))->click();
    QApplication::processEvents();
    ASSERT_EQ(prompt.Count, 1);
    ASSERT_EQ(archive->fdsDct.FieldByName(QStringLiteral("RCP_ID")).AsInteger(), newID);
    Shot(Panel.get(), "08-archive-found");
    std::map<int, double> reopened;
    double reopenedCost = 0;
    OnEditor([&](TfmRecipeEditor& editor) {
        if (TMixedFeedRcpData* rcp = editor.ActiveRcp()) {
            reopened = Shares(*rcp);
            reopenedCost = rcp->RawCost();
            editor.resize(1400, 900);
            Shot(&editor, "09-editor-reopened");
        }
        editor.close();
    });
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(reopened, saved);
    EXPECT_NEAR(reopenedCost, cost, 0.005);
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}

// A demo recipe whose stored humidity limit became NaN under humidity
// normalisation once overflowed the stack when it was opened: Enter in the
// archive now says which recipe, value and field are damaged, no editor
// opens, and the archive stays as it was.
TEST_F(RecipeRoad, ADamagedRecipeIsRefusedNamingItsFieldAndNoEditorOpens)
{
    Start();
    ASSERT_TRUE(Online());
    ShowMainWindow();
    TfmRcpListBrowser* archive = OpenArchiveFromMenu();
    ASSERT_NE(archive, nullptr);
    archive->fdsDct.First();
    const int rcpID = archive->fdsDct.FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    ASSERT_NE(rcpID, 0);
    Exec(QStringLiteral("update RCPLIST set PROD_HUMIDITY_NORM = 1 where RCP_ID = ?"), {rcpID});
    Exec(QStringLiteral("update RCPCORRQ set QLT_MIN = ?, QLT_MAX = ? where RCP_ID = ? and QLT_ID = 17"),
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), rcpID});

    bool editorOpened = false;
    OnEditor([&](TfmRecipeEditor& editor) {
        editorOpened = true;
        editor.close();
    });
    Boxes.Clear();
    archive->dgrDDB->setFocus();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(editorOpened);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    const QString text = Boxes.Boxes()[0].Text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Рецепт (ID=%1) поврежден: недопустимое значение nan в поле RCPCORRQ.QLT_MIN")
                                    .arg(rcpID)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ERcp"))) << "no class name";
    EXPECT_EQ(archive->fdsDct.FieldByName(QStringLiteral("RCP_ID")).AsInteger(), rcpID);
    Shot(Panel.get(), "damaged-recipe-archive-stays");
    EXPECT_TRUE(App->WindowList->CloseAllWindows(Panel.get()));
}

} // namespace
