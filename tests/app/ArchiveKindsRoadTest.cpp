// The ration and premix archives as the signed-in program opens them from
// the menu, offscreen on a copy of the distribution database with its demo
// archive: each lists the columns of its kind; the ration archive makes a
// ration the factorial way (Ctrl+Ins, its grid menu and its add button's
// drop-down), which opens on its animal's requirements, and a ration of the
// common norms (Ins), which opens on its nutrients; the ration editor
// offers the cattle economic sheet only. Each step leaves a picture when
// PABULON_SHOTS names a folder.
#include "app/AppServices.h"
#include "ArchiveRoadSupport.h"

#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "tests/support/GridInput.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"
#include "recipes/editors/forms/PrmxListBrowser.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/MultiBlendConcentrate.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/editors/forms/RecipeEconomics.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class ArchiveKindsRoad : public ArchiveRoadTest {
protected:
    bool WithDemoRecipes() const override { return true; }
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
        Boxes.SetAnswer(TMsgAnswer::No);
        ShowMainWindow();
    }
    // The titles of the list's shown columns, in order, and of its hidden ones.
    static QStringList Titles(const TDBGridEh* grid, bool visible)
    {
        QStringList titles;
        for (const auto& column : grid->Columns())
            if (column->Visible() == visible)
                titles << column->Title().Caption();
        return titles;
    }
    // The grid menu as it is when it opens over the control.
    static void OpenPopup(TfmAbstRcpBrowser* archive, QWidget* control)
    {
        control->setFocus();
        archive->SetActiveControl(control);
        QApplication::processEvents();
        emit archive->pmDefault->aboutToShow();
    }
};

TEST_F(ArchiveKindsRoad, TheRationArchiveListsTheRationColumns)
{
    auto* archive = OpenArchiveFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(archive, nullptr);
    ASSERT_GT(archive->fdsDct.RecordCount(), 0) << "the demo ration";
    EXPECT_EQ(Titles(archive->dgrDDB, true),
              QStringList({QStringLiteral("Выб."), QStringLiteral("Выраб."), QStringLiteral("№"), QStringLiteral("№ корм. прог."),
                           QStringLiteral("Тип рациона"), QStringLiteral("Статус"), QStringLiteral("Клиент"),
                           QStringLiteral("Дата"), QStringLiteral("Отпускная цена"), QStringLiteral("Комментарий"),
                           QStringLiteral("Дата изменения")}));
    EXPECT_EQ(Titles(archive->dgrDDB, false),
              QStringList({QStringLiteral("Внеш. ключ"), QStringLiteral("Код"), QStringLiteral("План, кг."),
                           QStringLiteral("Выработка, кг.")}));
    // The ration's number text names it; what was produced counts in kilograms.
    const int rcpID = archive->fdsDct.FieldByName(QStringLiteral("RCP_ID")).AsInteger();
    Exec(QStringLiteral("insert into \"QZW Rcp Make\" (ID, RCP_ID, XDATE, QNT, WGROUP_ID, UNIT_ID) "
                        "values (gen_id(QZW_RCP_MAKE_GEN, 1), ?, current_date, 640, 1, 1)"),
         {rcpID});
    // (The name the factorial calculation gives a ration.)
    Exec(QStringLiteral("update DOC_DCT set STRNUM = 'ДК 650 кг, удой 30 л.' where DOC_ID = ?"), {rcpID});
    archive->RefreshRcpList(rcpID);
    EXPECT_DOUBLE_EQ(archive->fdsDct.FieldByName(QStringLiteral("MAKED_QNT")).AsFloat(), 640);
    const int row = testing_support::GridRowOf(*archive->dgrDDB, FindGridColumn(archive->dgrDDB, QStringLiteral("DOC_NUM"))->Index(),
                                               archive->fdsDct.FieldByName(QStringLiteral("DOC_NUM")).AsString());
    ASSERT_GE(row, 0);
    EXPECT_EQ(testing_support::GridText(*archive->dgrDDB, row, FindGridColumn(archive->dgrDDB, QStringLiteral("STRNUM"))->Index()),
              QStringLiteral("ДК 650 кг, удой 30 л."));
    Shot(Panel.get(), "ration-archive");
}

TEST_F(ArchiveKindsRoad, ThePremixArchiveListsThePremixColumns)
{
    auto* archive = OpenArchiveFromMenu<TfmPrmxListBrowser>();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(Titles(archive->dgrDDB, true),
              QStringList({QStringLiteral("Выб."), QStringLiteral("Выраб."), QStringLiteral("№ корм. программы"),
                           QStringLiteral("№"), QStringLiteral("Код"), QStringLiteral("Тип продукции"), QStringLiteral("Статус"),
                           QStringLiteral("Клиент"), QStringLiteral("Дата"), QStringLiteral("План, т."),
                           QStringLiteral("Выработка, т."), QStringLiteral("ГОСТ"), QStringLiteral("Комментарий"),
                           QStringLiteral("Отпускная цена"), QStringLiteral("Дата изменения")}));
    Shot(Panel.get(), "premix-archive");
}

TEST_F(ArchiveKindsRoad, TheRationArchiveMakesARationTheFactorialWayOrByTheCommonNorms)
{
    auto* archive = OpenArchiveFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(archive, nullptr);
    QAction* factorial = archive->acNewRacionWCalculatedReq;
    EXPECT_EQ(factorial->text(), QStringLiteral("Новый рацион по факториальному принципу нормирования"));
    EXPECT_EQ(factorial->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_TRUE(archive->pmDefault->actions().contains(factorial));
    // The add button drops down both ways.
    ASSERT_EQ(archive->tbIns->menu(), archive->pmAdd);
    EXPECT_EQ(archive->pmAdd->actions(), QList<QAction*>({factorial, archive->acAdd}));

    // The grid menu over the folders adds a folder; over the list, rations.
    OpenPopup(archive, archive->dbtGroups);
    EXPECT_FALSE(factorial->isVisible());
    EXPECT_EQ(archive->acAdd->text(), QStringLiteral("Добавить"));
    OpenPopup(archive, archive->dgrDDB);
    EXPECT_TRUE(factorial->isVisible());
    EXPECT_TRUE(factorial->isEnabled());
    EXPECT_EQ(archive->acAdd->text(), QStringLiteral("Новый рацион по единым нормам кормления"));

    // A new ration of the demo ration's product (the product picker answered).
    const int product = archive->fdsDct.FieldByName(QStringLiteral("PROD_ID")).AsInteger();
    ASSERT_NE(product, 0);
    TRcpArchiveHost& host = AppRcpArchiveHost();
    const auto picker = host.SelectProduct;
    const auto restore = ScopeExit([&] { host.SelectProduct = picker; });
    host.SelectProduct = [product](int docTypeID) { return docTypeID == 24 ? product : 0; };
    const int before = Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 24")).toInt();
    const auto pageOfNewRation = [&](const std::function<void()>& command) {
        // The main window is the user's again once an editor has closed.
        QApplication::setActiveWindow(Panel.get());
        QApplication::processEvents();
        QWidget* page = nullptr;
        bool factorialPage = false;
        OnEditor<TfmRacionEditor>(
            [&](TfmRacionEditor& editor) {
                page = editor.pgcRcpQM->currentWidget();
                factorialPage = page == editor.tsRacionFactorial;
                if (factorialPage)
                    Shot(&editor, "ration-factorial-new");
            },
            TAfterWork::Close);
        command();
        QApplication::processEvents();
        EXPECT_NE(page, nullptr) << "the editor opened";
        return factorialPage;
    };
    EXPECT_TRUE(pageOfNewRation([&] {
        archive->dgrDDB->setFocus();
        QTest::keyClick(archive->dgrDDB, Qt::Key_Insert, Qt::ControlModifier);
    }));
    EXPECT_FALSE(archive->isCalculatedReq) << "only while the command runs";
    EXPECT_FALSE(pageOfNewRation([&] {
        archive->dgrDDB->setFocus();
        QTest::keyClick(archive->dgrDDB, Qt::Key_Insert);
    }));
    // Each was made, opened and, left unsaved, discarded again.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from DOC_DCT where DOC_TYPE_ID = 24")).toInt(), before);
}

TEST_F(ArchiveKindsRoad, TheRationEditorOffersTheCattleEconomicSheetOnly)
{
    auto* archive = OpenArchiveFromMenu<TfmRacionListBrowser>();
    ASSERT_NE(archive, nullptr);
    std::vector<TEconomicTypes> offered;
    bool worked = false;
    OnEditor<TfmRacionEditor>(
        [&](TfmRacionEditor& editor) {
            worked = true;
            TDialogDriver<TfmBeastEconomyDlg> driver([&](TfmBeastEconomyDlg& dlg) {
                offered.push_back(dlg.EconomicTypes());
                dlg.reject();
            });
            QAction* economics = editor.findChild<QAction*>(QStringLiteral("acBeastEconomy"));
            ASSERT_NE(economics, nullptr);
            economics->trigger();
            QApplication::processEvents();
        },
        TAfterWork::Close);
    archive->dgrDDB->setFocus();
    QTest::keyClick(archive->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(worked);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], TEconomicTypes({etCow}));
}

// A concentrate's editor shows the share it goes into a feed with ("% ввода:"),
// a compound feed's does not; the share typed there is the concentrate's.
TEST_F(ArchiveKindsRoad, AConcentrateIsEditedWithItsInputShare)
{
    const int rcpID = Scalar(QStringLiteral("select min(RCP_ID) from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID "
                                            "where d.DOC_TYPE_ID = 21"))
                          .toInt();
    ASSERT_NE(rcpID, 0);
    const int other = Scalar(QStringLiteral("select max(RCP_ID) from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID "
                                            "where d.DOC_TYPE_ID = 21"))
                          .toInt();
    ASSERT_NE(other, rcpID);
    Exec(QStringLiteral("update DOC_DCT set DOC_TYPE_ID = 23, DOC_GROUP_ID = 3 where DOC_ID = ?"), {rcpID});
    bool compound = false;
    OnEditor<TfmRecipeEditor>(
        [&](TfmRecipeEditor& editor) {
            compound = true;
            EXPECT_FALSE(editor.edtAttrConcPct->isVisible()) << "a compound feed";
        },
        TAfterWork::Close);
    auto* feeds = OpenArchiveFromMenu<TfmRcpListBrowser>();
    ASSERT_NE(feeds, nullptr);
    ASSERT_TRUE(feeds->fdsDct.Locate(QStringLiteral("RCP_ID"), other));
    feeds->dgrDDB->setFocus();
    QTest::keyClick(feeds->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(compound);

    double share = -1;
    QString label;
    OnEditor<TfmRecipeEditor>(
        [&](TfmRecipeEditor& editor) {
            ASSERT_TRUE(editor.edtAttrConcPct->isVisible());
            auto* form = editor.pnlMixAttributes->findChild<QFormLayout*>();
            ASSERT_NE(form, nullptr);
            label = qobject_cast<QLabel*>(form->labelForField(editor.edtAttrConcPct))->text();
            editor.edtAttrConcPct->setFocus();
            editor.edtAttrConcPct->selectAll();
            QTest::keyClicks(editor.edtAttrConcPct, QStringLiteral("30"));
            QTest::keyClick(editor.edtAttrConcPct, Qt::Key_Return);
            QApplication::processEvents();
            share = editor.MixDM().Concentrate().ConcentratePercent();
            Shot(&editor, "concentrate-input-share");
        },
        TAfterWork::Close);
    QApplication::setActiveWindow(Panel.get());
    auto* concentrates = OpenArchiveFromMenu<TfmConcListBrowser>();
    ASSERT_NE(concentrates, nullptr);
    ASSERT_TRUE(concentrates->fdsDct.Locate(QStringLiteral("RCP_ID"), rcpID));
    concentrates->dgrDDB->setFocus();
    QTest::keyClick(concentrates->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(label, QStringLiteral("% ввода:"));
    EXPECT_DOUBLE_EQ(share, 30);
}

} // namespace
