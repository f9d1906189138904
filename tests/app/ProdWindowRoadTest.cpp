// The product window through the signed-in application: the template
// editor previewing its requirement print on the window's product, and the
// window as the main menu opens it in the main window's work area.
#include "tests/app/AppRawDbFixture.h"
#include "tests/support/Shots.h"
#include "app/ProcessContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "app/RootAppPanel.h"
#include "app/reports/ReportEditor.h"
#include "dictionaries/raw/forms/ProdEntryEditor.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "platform/base/ScopeGuard.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/ColumnEh.h"
#include "core/forms/GridUtils.h"
#include "platform/report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

using namespace DemoRaw;

constexpr int BrStart = 2101, DairyRation = 2109;
constexpr int EnergyQlt = 123, CholineQlt = 88;

class AppProdWindows : public AppRawDbTest {
protected:
    // Every user sees every animal kind (kind 1 is the root of the tree).
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("delete from USER_BEASTS"),
                QStringLiteral("insert into USER_BEASTS (USER_ID, BST_ID) select USER_ID, 1 from USERS")};
    }
    void TearDown() override
    {
        testing_support::DeleteOpenBrowsers();
        AppRawDbTest::TearDown();
    }
    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse)
    {
        return testing_support::OpenBrowser<T>(App->Context(), mode);
    }
    // Makes the product current and waits for its details.
    static void GoTo(TfmAbstProdDict* b, int prodID)
    {
        ASSERT_TRUE(b->ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), prodID)) << prodID;
        // The details follow the row after the navigation delays.
        testing_support::SettleNavigation(b);
        ASSERT_EQ(b->ProdDM()->CurrProd()->ID(), prodID);
    }
    static void CloseWithOk(TfmAbstDctBrowser* b)
    {
        b->bbOk->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool LocateQlt(TdmAbstProdDict* dm, int qltID, int qltID2 = 0)
    {
        return dm->mdsProdqreq.Locate(QStringLiteral("QLT_ID;QLT_ID_2"), QVariantList{qltID, qltID2});
    }
    // Sets a field of the current requirement row; the refusal's text, empty when taken.
    static QString SetQltField(TdmAbstProdDict* dm, const QString& field, double value)
    {
        try {
            dm->mdsProdqreq.Edit();
            dm->mdsProdqreq.FieldByName(field).SetValue(value);
            dm->mdsProdqreq.Post();
            return {};
        } catch (const EProdDictRefusal& e) {
            return ExceptionMessage(e);
        } catch (const EAbort&) {
            return QStringLiteral("abort");
        }
    }
    double StoredReq(int prodID, int qltID, const char* column, int qltID2 = 0)
    {
        return Scalar(QStringLiteral("select %1 from PRODQREQ where PROD_ID = ? and QLT_ID = ? and coalesce(QLT_ID_2, 0) = ?")
                          .arg(QString::fromLatin1(column)),
                      {prodID, qltID, qltID2})
            .toDouble();
    }
};

// A minimum typed into the requirement grid as a user types it (the
// figures, Down) is taken once and the row moves down.

// A window or a product that may not be changed takes no edit by any path.

} // namespace

namespace {

int TreeRoot(const TfmGroupObjectBrowser& b)
{
    const QTreeWidgetItem* root = b.frmGroups->dbtGroups->topLevelItem(0);
    return root ? root->data(0, GroupIDRole).toInt() : 0;
}

TEST_F(AppProdWindows, TheTemplateEditorPreviewsTheRequirementPrintOnTheWindowsProduct)
{
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    ASSERT_TRUE(LocateQlt(b->ProdDM(), CholineQlt));
    const QString product = b->ProdDM()->CurrProd()->Name();
    const QString choline = b->ProdDM()->mdsProdqreq.FieldByName(QStringLiteral("QLT_NAME")).AsString();
    ASSERT_FALSE(choline.isEmpty());
    TfmReportEditor editor(testing_support::ProgramDir() + QStringLiteral("/reports/"), QString(),
                           Dir.filePath(QStringLiteral("own/")), TfmReportEditor::WindowSources({b}));
    ASSERT_TRUE(editor.OpenTemplate(QStringLiteral("Dcts/ProdDictNutrReq.fr3")));
    QString page;
    {
        TDialogDriver<TfrxPreviewForm> preview([&page](TfrxPreviewForm& p) {
            page = p.PageTexts(0).join(QLatin1Char('\n'));
            p.reject();
        });
        editor.PreviewTemplate();
        EXPECT_EQ(preview.Count, 1);
    }
    EXPECT_TRUE(page.contains(product) && page.contains(choline)) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Образец"))) << page.toStdString();
    // The grid is back on its row.
    EXPECT_EQ(b->ProdDM()->CurrQltID(), CholineQlt);
}

} // namespace

namespace {

// The product window as the main menu opens it, in the main window's work
// area, worked by a user who may not change the shipped products.
class AppProdWindowInTheWorkArea : public AppProdWindows {
protected:
    void TearDown() override
    {
        if (Panel && App && App->WindowList)
            App->WindowList->CloseAllWindows(Panel.get());
        Panel.reset();
        AppProdWindows::TearDown();
    }
    TfmRcpProdDict* OpenFromTheMenu()
    {
        Panel = std::make_unique<TfmRootAppPanel>();
        Panel->resize(1400, 800);
        Panel->ShowAsLeft();
        QAction* entry = Panel->FindMenuItem(QStringLiteral("TfmRcpProdDict"));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* sub : Panel->WorkArea->subWindowList())
            if (auto* b = qobject_cast<TfmRcpProdDict*>(sub->widget())) {
                sub->showMaximized();
                return b;
            }
        ADD_FAILURE() << "the window is not in the work area";
        return nullptr;
    }
    // A picture of the widget as the step left it (PABULON_SHOTS unset: none).
    static void Shot(QWidget* w, const char* name) { testing_support::SaveShot(w, name); }
    static void ClickCell(TDBGridEh* grid, int row, const QString& field)
    {
        TColumnEh* column = FindGridColumn(grid, field);
        ASSERT_TRUE(column) << field.toStdString();
        const QRect cell = grid->visualRect(grid->Model()->index(row, column->Index()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    std::unique_ptr<TfmRootAppPanel> Panel;
};

TEST_F(AppProdWindowInTheWorkArea, ACopyGetsNoOtherProductsKeysAndInsInItsRequirementsAddsARequirement)
{
    auto* b = OpenFromTheMenu();
    ASSERT_NE(b, nullptr);
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    const QString code = AppProdDct(AppContext())->GetByID(BrStart)->KPROD();
    const QString key = AppProdDct(AppContext())->GetByID(BrStart)->ExternalID();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
    ClickCell(b->dgrDDB, dm->mdsDct.Rows().CurrentDisplayRow(), QStringLiteral("PROD_NAME"));
    ASSERT_EQ(b->ActiveControl(), b->dgrDDB);

    // F2: the copy opens in the property dialog without the source's
    // external key; the source's code is asked about, another product's
    // external key refused.
    QStringList shownKeys;
    TDialogDriver<TfmRcpProdEntryEditor> copy([&](TfmRcpProdEntryEditor& dlg) {
        shownKeys << dlg.edtExternalID->text();
        EXPECT_EQ(dlg.edtKProd->text(), code);
        dlg.edtName->setText(QStringLiteral("Бройлер старт: своя копия"));
        Boxes.Clear();
        Boxes.SetAnswer(TMsgAnswer::No);
        dlg.bbOK->click();
        EXPECT_TRUE(dlg.isVisible()) << "the shared code is not taken without a yes";
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Код \"%1\" уже есть у продукта").arg(code)))
            << Boxes.Boxes()[0].Text.toStdString();
        dlg.edtKProd->setText(QStringLiteral("КБ-1С"));
        dlg.edtExternalID->setText(key);
        Boxes.Clear();
        dlg.bbOK->click();
        EXPECT_TRUE(dlg.isVisible()) << "another product's external key is refused";
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text,
                  QStringLiteral("Внешний ключ \"%1\" уже есть у продукта \"%2\".").arg(key, AppProdDct(AppContext())->GetByID(BrStart)->Name()));
        dlg.edtExternalID->setText(QStringLiteral("BR_START_OWN"));
        Boxes.Clear();
        dlg.bbOK->click();
        EXPECT_FALSE(dlg.isVisible());
    });
    QTest::keyClick(b->dgrDDB, Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_EQ(copy.Count, 1);
    EXPECT_EQ(shownKeys, QStringList{QString()}) << "the copy starts without an external key";
    TProd* own = dm->CurrProd();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->ID(), BrStart);
    testing_support::SettleNavigation(b);
    const int requirements = dm->mdsProdqreq.RecordCount();
    ASSERT_GT(requirements, 0);

    // Ins in the copy's requirement grid adds a requirement: the kind is
    // chosen, then the nutrient (the nutrient window stands in here).
    // Nutrients the dairy ration asks for and the broiler starter does not.
    const QString others = QStringLiteral("select distinct r.QLT_ID from PRODQREQ r where r.PROD_ID = ? and r.QLT_ID_2 is null "
                                          "and r.QLT_ID not in (select QLT_ID from PRODQREQ where PROD_ID = ?) order by 1");
    const int added = Scalar(others, {DairyRation, BrStart}).toInt();
    ASSERT_NE(added, 0);
    dm->Pickers.ChooseNutrients = [added](int, std::vector<int>& ids) {
        ids = {added};
        return true;
    };
    TDialogDriver<TfmRcpProdEntryEditor> noProduct([](TfmRcpProdEntryEditor& dlg) { dlg.bbCancel->click(); });
    TDialogDriver<TfmChooseVariantDlg> kind([](TfmChooseVariantDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Добавить"));
        dlg.FVariants.at(0)->setChecked(true);
        dlg.bbOK->click();
    });
    // The main window is the active one again once the dialog is gone.
    Panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
    ClickCell(b->dgrProdQltReq, 0, QStringLiteral("QLT_NAME"));
    ASSERT_EQ(b->ActiveControl(), b->dgrProdQltReq) << "the click in the work area's window makes the grid active";
    QTest::keyClick(b->dgrProdQltReq, Qt::Key_Insert);
    QApplication::processEvents();
    EXPECT_EQ(noProduct.Count, 0) << "no new product";
    EXPECT_EQ(kind.Count, 1);
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), requirements + 1);
    EXPECT_EQ(dm->CurrQltID(), added) << "the new requirement's row is current";
    Shot(Panel.get(), "product-requirements-after-ins");
    // "Добавить" on the toolbar while the grid is active does the same.
    const int second = Scalar(QStringLiteral("select min(t.QLT_ID) from (%1) t where t.QLT_ID > ?").arg(QString(others).remove(QStringLiteral(" order by 1"))),
                              {DairyRation, BrStart, added})
                           .toInt();
    ASSERT_NE(second, 0);
    dm->Pickers.ChooseNutrients = [second](int, std::vector<int>& ids) {
        ids = {second};
        return true;
    };
    b->tbIns->click();
    QApplication::processEvents();
    EXPECT_EQ(noProduct.Count, 0);
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), requirements + 2);

    // Saved: the copy has its own code and key and the added requirements.
    const int ownID = own->ID();
    CloseWithOk(b);
    const int stored = Scalar(QStringLiteral("select RAW_ID from PROD_DICT where KPROD = 'КБ-1С'")).toInt();
    ASSERT_NE(stored, 0);
    EXPECT_NE(stored, BrStart);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_DICT where KPROD = ?"), {code}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT where EXTERNAL_ID = ?"), {key}), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select EXTERNAL_ID from RAW_DICT where RAW_ID = ?"), {stored}).toString(),
              QStringLiteral("BR_START_OWN"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ? and QLT_ID in (?, ?)"), {stored, added, second}), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ?"), {stored}), requirements + 2);
    (void)ownID;
}

} // namespace
